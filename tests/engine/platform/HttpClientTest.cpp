/*
 * Runs HttpClient against a server on the loopback address, so no outside network is needed. Get
 * hands back a shared request, and calls to Poll then move it forward until it is done, with
 * status, body and error left to read on the request. Pending counts the requests still running
 * and must drop to zero however they end: by reply, limit, timeout, cancellation or immediate
 * refusal. Misused options are the exception, as they throw from Get.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "engine/platform/HttpClient.h"

namespace engine {
namespace {

// Polls the way the engine does, once a "frame", until the request is done or a bound passes.
bool PollUntilDone(HttpClient& client, const HttpRequest& request) {
    // Ten seconds is far above the timeouts used in the table, so reaching it means the request is
    // stuck. The test then fails instead of hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return request.IsDone();
}

// An empty errorFragment demands an empty error, not just any text. Otherwise the fragment only
// has to occur somewhere in the message, which leaves room for wording that comes from elsewhere.
struct ReplyCase {
    const char* name;
    const char* path;
    HttpOptions options;
    bool succeeded;
    long status;
    std::string body;
    std::string errorFragment;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

// Members are destroyed in reverse order, so the client goes first and drops its connections while
// the server still exists.
class HttpReplies : public ::testing::TestWithParam<ReplyCase> {
protected:
    LoopbackServer server_;
    HttpClient client_;
};

TEST_P(HttpReplies, CompleteWithStatusBodyAndError) {
    const ReplyCase& c = GetParam();
    std::shared_ptr<HttpRequest> request = client_.Get(server_.Url(c.path), c.options);
    // Get must return before the reply is in; only polling can complete a request for an accepted
    // address.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(client_.Pending(), 1u);
    ASSERT_TRUE(PollUntilDone(client_, *request));
    EXPECT_EQ(request->Succeeded(), c.succeeded);
    EXPECT_EQ(request->Status(), c.status);
    EXPECT_EQ(request->Body(), c.body);
    if (c.errorFragment.empty()) {
        EXPECT_EQ(request->Error(), "");
    } else {
        EXPECT_NE(request->Error().find(c.errorFragment), std::string::npos) << request->Error();
    }
    EXPECT_EQ(client_.Pending(), 0u);
}

const HttpOptions kSmallLimit{.maxReplyBytes = 1000};
const HttpOptions kShortTimeout{.connectTimeoutMs = 200, .totalTimeoutMs = 200};

// The limit is inclusive: 1000 bytes pass and 1001 fail. The unsized paths cover replies that do
// not announce their length, where the excess shows only while reading. A 404 counts as failed but
// keeps its page as body, while a reply over the limit keeps status 200 with an empty body. A
// timeout before any reply leaves status 0, and a refused redirect leaves the 302.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpReplies,
    ::testing::Values(ReplyCase{"Ok", "/ok", {}, true, 200, "hello", ""},
                      ReplyCase{"NotFound", "/missing", {}, false, 404, "no such page", "HTTP status 404"},
                      ReplyCase{"ExactlyTheLimit", "/bytes/1000", kSmallLimit, true, 200,
                                std::string(1000, 'x'), ""},
                      ReplyCase{"DeclaredOverTheLimit", "/bytes/1001", kSmallLimit, false, 200, "",
                                "reply larger than 1000 bytes"},
                      ReplyCase{"UndeclaredOverTheLimit", "/unsized/100000", kSmallLimit, false, 200, "",
                                "reply larger than 1000 bytes"},
                      ReplyCase{"UndeclaredUnderTheLimit", "/unsized/999", kSmallLimit, true, 200,
                                std::string(999, 'x'), ""},
                      ReplyCase{"SlowReply", "/slow", kShortTimeout, false, 0, "", "timed out"},
                      ReplyCase{"RedirectWithinHttp", "/redirect-ok", {}, true, 200, "hello", ""},
                      ReplyCase{"RedirectToFtp", "/redirect-ftp", {}, false, 302, "", "ftp"}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST(HttpClient, ARefusedConnectionFails) {
    HttpClient client;
    std::shared_ptr<HttpRequest> request =
        client.Get("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/ok");
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_FALSE(request->Succeeded());
    // Status 0 means that no HTTP reply arrived, which tells this failure from an error page.
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST(HttpClient, OtherSchemesFailAtOnceWithoutTheNetwork) {
    HttpClient client;
    const char* urls[] = {
        "ftp://127.0.0.1/file", "file:///etc/passwd", "", "127.0.0.1/ok", "http://", "javascript:alert(1)",
        "httpx://host/",        " http://host/"};
    for (const char* url : urls) {
        std::shared_ptr<HttpRequest> request = client.Get(url);
        EXPECT_TRUE(request->IsDone()) << url;
        EXPECT_FALSE(request->Succeeded()) << url;
        EXPECT_NE(request->Error().find("only http:// and https://"), std::string::npos) << request->Error();
        EXPECT_EQ(client.Pending(), 0u) << url;
    }
}

TEST(HttpClient, SchemesAreCaseInsensitiveAndRequestsRunTogether) {
    LoopbackServer server;
    HttpClient client;
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 3; ++i) {
        std::string url = server.Url("/ok");
        // Replaces the four letters of the scheme and leaves the rest of the address alone.
        url.replace(0, 4, "HTTP");
        requests.push_back(client.Get(url));
    }
    EXPECT_EQ(client.Pending(), 3u);
    for (const auto& request : requests) {
        // Poll serves all requests of the client, so waiting for the first also advances the
        // others, and later waits may end at once.
        ASSERT_TRUE(PollUntilDone(client, *request));
        EXPECT_EQ(request->Body(), "hello");
    }
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(HttpClient, CancelEndsTheRequestAtOnce) {
    LoopbackServer server;
    HttpClient client;
    std::shared_ptr<HttpRequest> request = client.Get(server.Url("/slow"));
    // A few polls let the transfer get under way, so that a running request is cancelled and not
    // merely a waiting one.
    for (int frame = 0; frame < 5; ++frame) {
        client.Poll();
    }
    request->Cancel();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "cancelled");
    EXPECT_EQ(client.Pending(), 0u);
    // Polling once more shows that nothing left over from the transfer overwrites the final state.
    client.Poll();
    EXPECT_EQ(request->Error(), "cancelled");
}

TEST(HttpClient, DestroyingTheClientCancelsWhatIsRunning) {
    LoopbackServer server;
    std::shared_ptr<HttpRequest> request;
    {
        // The inner scope ends the client while the caller still holds the request. The request
        // must reach a final state then, since no later Poll could finish it.
        HttpClient client;
        request = client.Get(server.Url("/slow"));
        client.Poll();
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "cancelled");
}

TEST(HttpClient, NonPositiveOptionsAreAProgrammerError) {
    HttpClient client;
    EXPECT_THROW(client.Get("http://127.0.0.1/", HttpOptions{.totalTimeoutMs = 0}), std::logic_error);
    EXPECT_THROW(client.Get("http://127.0.0.1/", HttpOptions{.maxReplyBytes = 0}), std::logic_error);
}

}  // namespace
}  // namespace engine
