#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

struct HttpOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    size_t maxReplyBytes = 1 << 20;
};

// One GET, shared between the client that drives it and whoever waits for it.
class HttpRequest {
public:
    bool IsDone() const { return done_; }
    // The transfer completed and the status is 2xx.
    bool Succeeded() const { return done_ && transferred_ && status_ >= 200 && status_ < 300; }
    // 0 until a reply line arrives.
    long Status() const { return status_; }
    const std::string& Body() const { return body_; }
    // Empty on success; otherwise what went wrong ("HTTP status 404", "timed out: ...",
    // "reply larger than N bytes", "cancelled", curl's message).
    const std::string& Error() const { return error_; }
    const std::string& Url() const { return url_; }

    // Stops the transfer: the request is done at once and failed with "cancelled".
    void Cancel();

private:
    friend class HttpClient;
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}
    void Fail(std::string error);

    std::string url_;
    bool done_ = false;
    bool transferred_ = false;
    long status_ = 0;
    std::string body_;
    std::string error_;
};

// Plain GETs through libcurl's multi interface. Nothing happens between calls to Poll, which the
// engine makes once a frame; no thread of ours is involved. Only http:// and https:// URLs are
// fetched, and redirects may not leave those schemes.
class HttpClient {
public:
    HttpClient();
    // Cancels every request still running.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Another scheme gives a request that has already failed, without reaching the network.
    std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options = {});
    // Moves every transfer along without blocking and completes the finished ones.
    void Poll();
    // Requests started and not yet done.
    size_t Pending() const;

private:
    struct Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace engine
