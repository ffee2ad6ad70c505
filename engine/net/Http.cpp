/*
 * Performs blocking HTTP transfers through libcurl, which is loaded at run time and called through
 * a table of function pointers. fetch sets up a transfer, lets callbacks collect the body and
 * watch for a stop, and turns the outcome into a response. sendHttpRequest runs fetch as a job and
 * has the response handed over on the game thread.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/net/Jobs.h"

namespace engine {
namespace {

constexpr const char* kCurlLibrary = "libcurl.so.4";

/// The transport, loaded at the first request rather than before `main`: nothing downloads in ordinary play,
/// and it brings two dozen libraries of its own.
struct Curl {
    decltype(&curl_easy_init) init;
    decltype(&curl_easy_setopt) setopt;
    decltype(&curl_easy_perform) perform;
    decltype(&curl_easy_getinfo) getinfo;
    decltype(&curl_easy_cleanup) cleanup;
    decltype(&curl_easy_strerror) strerror;
};

template <class Function>
Function symbol(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

std::optional<Curl> loadCurl() {
    // The handle is not closed after success, so the function pointers stay valid.
    void* const library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    // Without a library globalInit is null and the check below fails, whatever dlsym finds for a
    // null handle, which on glibc stands for the whole program.
    const auto globalInit =
        library ? symbol<decltype(&curl_global_init)>(library, "curl_global_init") : nullptr;
    const Curl curl{symbol<decltype(&curl_easy_init)>(library, "curl_easy_init"),
                    symbol<decltype(&curl_easy_setopt)>(library, "curl_easy_setopt"),
                    symbol<decltype(&curl_easy_perform)>(library, "curl_easy_perform"),
                    symbol<decltype(&curl_easy_getinfo)>(library, "curl_easy_getinfo"),
                    symbol<decltype(&curl_easy_cleanup)>(library, "curl_easy_cleanup"),
                    symbol<decltype(&curl_easy_strerror)>(library, "curl_easy_strerror")};
    if (!globalInit || !curl.init || !curl.setopt || !curl.perform || !curl.getinfo || !curl.cleanup ||
        !curl.strerror) {
        logError("{} cannot be loaded: nothing can be downloaded", kCurlLibrary);
        return std::nullopt;
    }
    globalInit(CURL_GLOBAL_ALL);
    return curl;
}

/// Null if it cannot be loaded. Safe on any thread.
const Curl* curl() {
    // A static local is initialised once even when workers race, so the global initialisation runs
    // a single time. A failure is remembered and not tried again.
    static const std::optional<Curl> loaded = loadCurl();
    return loaded ? &*loaded : nullptr;
}

struct Receiver {
    std::string& body;
    std::size_t longest;
};

/// Taking less than it is given makes the transport fail.
std::size_t write_data_callback(char* bytes, std::size_t size, std::size_t count, void* receiver) {
    auto& [body, longest] = *static_cast<Receiver*>(receiver);
    // The body never grows past longest, so the subtraction cannot wrap. With longest 10 and 8
    // bytes held, 2 more fit and 3 end the transfer.
    if (size * count > longest - body.size()) return 0;
    body.append(bytes, size * count);
    return size * count;
}

int abortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

// setopt is variadic, so each number must have exactly the type libcurl reads, long or curl_off_t.
// libcurl copies the URL but not the POST body, so the request must outlive the transfer.
void describe(const Curl& curl, CURL* transfer, const HttpRequest& request) {
    curl.setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl.setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which does not suit transfers on worker
    // threads.
    curl.setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl.setopt(transfer, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    curl.setopt(transfer, CURLOPT_CONNECT_ONLY, static_cast<long>(request.connectOnly));
    // Refused at once when the server says beforehand how long it will be.
    curl.setopt(transfer, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.longestBody));
    if (!request.body) return;
    curl.setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    curl.setopt(transfer, CURLOPT_POSTFIELDS, request.body->c_str());
}

}  // namespace

HttpResponse fetch(const HttpRequest& request, std::stop_token stop) {
    const Curl* const curl = engine::curl();
    if (!curl) return {.transferResult = CURLE_FAILED_INIT, .error = "no transport"};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl->init(), curl->cleanup);
    HttpResponse response;
    Receiver receiver{response.body, request.longestBody};
    describe(*curl, transfer.get(), request);
    curl->setopt(transfer.get(), CURLOPT_WRITEFUNCTION, write_data_callback);
    curl->setopt(transfer.get(), CURLOPT_WRITEDATA, &receiver);
    curl->setopt(transfer.get(), CURLOPT_XFERINFOFUNCTION, abortWhenStopped);
    curl->setopt(transfer.get(), CURLOPT_XFERINFODATA, &stop);
    // Progress callbacks are off by default, and without them a stop request would go unnoticed.
    curl->setopt(transfer.get(), CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl->perform(transfer.get());
    // getinfo writes a long here. With connectOnly no reply arrives, so the status stays 0 and
    // succeeded is false even after a good connection.
    long status = 0;
    curl->getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.transferResult = result;
    response.status = static_cast<int>(status);
    // A 404 is still CURLE_OK and keeps its body; only a failed transfer drops what had arrived.
    if (result != CURLE_OK) {
        response.error = curl->strerror(result);
        response.body.clear();
    }
    return response;
}

// The job owns the request, so the caller need not keep anything alive. If cancelJobs runs before
// the response is applied, onResponse is not called.
void sendHttpRequest(HttpRequest request, std::function<void(const HttpResponse&)> onResponse) {
    runJob<HttpResponse>(
        [request = std::move(request)](std::stop_token stop) { return fetch(request, stop); },
        std::move(onResponse));
}

}  // namespace engine
