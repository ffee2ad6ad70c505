#include "engine/net/Http.h"

#include <curl/curl.h>

#include <memory>

#include "engine/net/Jobs.h"

namespace engine {
namespace {

struct Receiver {
    std::string& body;
    std::size_t longest;
};

/// Taking less than it is given makes the transport fail.
std::size_t write_data_callback(char* bytes, std::size_t size, std::size_t count, void* receiver) {
    auto& [body, longest] = *static_cast<Receiver*>(receiver);
    if (size * count > longest - body.size()) return 0;
    body.append(bytes, size * count);
    return size * count;
}

int abortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

void describe(CURL* transfer, const HttpRequest& request) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    curl_easy_setopt(transfer, CURLOPT_CONNECT_ONLY, static_cast<long>(request.connectOnly));
    // Refused at once when the server says beforehand how long it will be.
    curl_easy_setopt(transfer, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.longestBody));
    if (!request.body) return;
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body->c_str());
}

}  // namespace

HttpResponse fetch(const HttpRequest& request, std::stop_token stop) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_ALL);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    HttpResponse response;
    Receiver receiver{response.body, request.longestBody};
    describe(transfer.get(), request);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, write_data_callback);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &receiver);
    curl_easy_setopt(transfer.get(), CURLOPT_XFERINFOFUNCTION, abortWhenStopped);
    curl_easy_setopt(transfer.get(), CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(transfer.get(), CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(transfer.get());
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.transferResult = result;
    response.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
        response.body.clear();
    }
    return response;
}

void sendHttpRequest(HttpRequest request, std::function<void(const HttpResponse&)> onResponse) {
    runJob<HttpResponse>(
        [request = std::move(request)](std::stop_token stop) { return fetch(request, stop); },
        std::move(onResponse));
}

}  // namespace engine
