/*
 * Runs the app's HTTP helpers against a server on the loopback and checks which transfers reach
 * their callers, and in what form. Transfers run as jobs whose results wait as posted tasks, so
 * nothing arrives until the test calls `deliver`. The fixture is itself the delegate of the push
 * requests, and both its callbacks and the downloads' lambdas write to `answers`.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/net/NetworkHelper.h"
#include "app/net/PushHttpRequest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

class Http : public testing::Test, public PushHttpRequestDelegate {
protected:
    // Members are initialized before this body runs, so `longBody` is ready although it is
    // declared further down.
    Http() {
        server.serve("/long", longBody);
        server.serve("/short", "stars");
        server.serve("/empty", "");
        server.serve("/lost", "a page about being lost", 404);
    }

    void requestFinish(std::string_view body, std::string_view tag) override {
        answers.push_back(fmt::format("{} finished: {}", tag, body));
    }

    void requestFailed(std::string_view error, std::string_view tag) override {
        answers.push_back(fmt::format("{} failed: {}", tag, error));
    }

    // The order matters: the jobs must end before their tasks are all posted, and the pool is
    // drained last, after the tasks have run.
    static void deliver() {
        awaitJobs();
        runPostedTasks();
        drainPool();
    }

    /// It arrives in many chunks, and a reader that stops at a zero byte loses most of it.
    const std::string longBody = [] {
        // The explicit length keeps the zero byte and what follows it, which a plain literal would
        // cut off.
        std::string body("a\0b", 3);
        body.append(200'000, 'c');
        return body;
    }();
    LoopbackServer server;
    std::vector<std::string> answers;
};

/// Whether the transport's library is mapped into this process.
bool transportLoaded() {
    std::ifstream maps("/proc/self/maps");
    return std::string(std::istreambuf_iterator<char>(maps), {}).find("libcurl") != std::string::npos;
}

TEST_F(Http, TheTransportIsLoadedOnlyAtTheFirstRequest) {
    // This needs a process in which no request was made before, since the library stays mapped
    // once it is loaded.
    EXPECT_FALSE(transportLoaded());
    EXPECT_EQ(fetch({.url = server.url("/short")}).body, "stars");
    EXPECT_TRUE(transportLoaded());
}

TEST_F(Http, ADownloadIsAppliedOnTheGameThreadAndOnlyWithStatus200AndABody) {
    // Only the first may be applied: the others have an empty body, status 404, no connection, and
    // a scheme that is not HTTP.
    for (const std::string& url : {server.url("/long"), server.url("/empty"), server.url("/lost"),
                                   LoopbackServer::refusingUrl(), std::string("file:///etc/passwd")}) {
        download(url, [&](const std::string& body) { answers.push_back(body); });
    }
    awaitJobs();
    // The jobs have ended, yet their results are only posted: the callback must not run on the
    // job's thread.
    EXPECT_TRUE(answers.empty());
    deliver();
    EXPECT_TRUE(answers == std::vector{longBody});
}

TEST_F(Http, ABodyAboveTheLongestReplyIsAFailedDownload) {
    // The limit is inclusive: a body of exactly this length arrives, and one byte more fails the
    // whole transfer.
    const std::string longest(kLongestReply, 'x');
    server.serve("/longest", longest);
    server.serve("/too-long", longest + 'x');
    for (const char* path : {"/too-long", "/longest"}) {
        download(server.url(path), [&](const std::string& body) { answers.push_back(body); });
    }
    deliver();
    EXPECT_TRUE(answers == std::vector{longest});

    const HttpResponse refused = fetch({.url = server.url("/too-long")});
    EXPECT_FALSE(refused.succeeded());
    // What had arrived before the limit was passed is not handed out as a shortened body.
    EXPECT_TRUE(refused.body.empty());
}

TEST_F(Http, TheBlockingHelperTellsARefusalFromAnErrorPage) {
    NetworkHelper lost(server.url("/lost"));
    EXPECT_TRUE(lost.CheckConnection());
    // The check counts the server as reachable without sending it a request.
    EXPECT_TRUE(server.requests().empty());
    // Zero means that the transfer itself worked. An error page is told by its status alone.
    EXPECT_EQ(lost.getData().transferResult, 0);
    EXPECT_EQ(lost.getData().status, 404);

    NetworkHelper refused(LoopbackServer::refusingUrl());
    EXPECT_FALSE(refused.CheckConnection());
    EXPECT_NE(refused.getData().transferResult, 0);
}

TEST_F(Http, ARequestThatNobodyHoldsStillAnswersUnderItsTag) {
    const Weak<PushHttpRequest> request = PushHttpRequest::create();
    request->getUrlString(server.url("/short"), this, "a");
    request->getUrlString(server.url("/lost"), this, "b");
    request->getUrlString(LoopbackServer::refusingUrl(), this, "c");
    // Drops the pool's hold on the request while its transfers may still be under way, so they
    // must keep it alive themselves until the last answer.
    drainPool();
    deliver();
    // The transfers may end in any order. An error page has no error text, while a refused
    // connection brings the transport's message.
    EXPECT_THAT(answers,
                UnorderedElementsAre("a finished: stars", "b failed: ", MatchesRegex("c failed: .+")));
    EXPECT_FALSE(request);
}

TEST_F(Http, AForgottenDelegateAndACancelledJobHearNothing) {
    auto* request = PushHttpRequest::create();
    request->getUrlString(server.url("/short"), this, "forgotten");
    request->destoryTarget();
    deliver();

    download(server.url("/short"), [&](const std::string& body) { answers.push_back(body); });
    awaitJobs();
    // The job is already done here, so this must also drop a result that is waiting to be
    // delivered.
    cancelJobs();
    deliver();
    // Both requests did reach the server, so the silence comes from the forgetting and the
    // cancelling.
    EXPECT_THAT(server.requests(), ElementsAre("/short", "/short"));
    EXPECT_TRUE(answers.empty());
}

}  // namespace
