#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

bool HasWebScheme(const std::string& url) {
    auto startsWith = [&](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char p, char u) {
                   return p == (u >= 'A' && u <= 'Z' ? static_cast<char>(u - 'A' + 'a') : u);
               });
    };
    return startsWith("http://") || startsWith("https://");
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) {
            Log::Error(std::string("http: libcurl cannot start: ") + curl_easy_strerror(code));
        }
    });
}

// One running GET: the easy handle and what arrives for it.
struct Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

size_t OnBodyBytes(char* data, size_t size, size_t count, void* userData) {
    Transfer& transfer = *static_cast<Transfer*>(userData);
    const size_t bytes = size * count;
    if (bytes > transfer.maxBytes - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0;  // anything short of bytes makes curl abort the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

}  // namespace

struct HttpClient::Transfers {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;

    void Remove(Transfer& transfer) {
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        running.erase(std::find_if(running.begin(), running.end(),
                                   [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; }));
    }
};

void HttpRequest::Fail(std::string error) {
    done_ = true;
    transferred_ = false;
    error_ = std::move(error);
}

void HttpRequest::Cancel() {
    if (!done_) {
        Fail("cancelled");
    }
}

HttpClient::HttpClient() : transfers_(std::make_unique<Transfers>()) {
    InitCurlOnce();
    transfers_->multi = curl_multi_init();
    if (transfers_->multi == nullptr) {
        Log::Error("http: libcurl cannot create a transfer set; requests will fail");
    }
}

HttpClient::~HttpClient() {
    while (!transfers_->running.empty()) {
        Transfer& transfer = *transfers_->running.back();
        transfer.request->Cancel();
        transfers_->Remove(transfer);
    }
    if (transfers_->multi != nullptr) {
        curl_multi_cleanup(transfers_->multi);
    }
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpOptions options) {
    ENGINE_ASSERT(options.connectTimeoutMs > 0 && options.totalTimeoutMs > 0 && options.maxReplyBytes > 0,
                  "HTTP timeouts and reply limit must be positive");
    std::shared_ptr<HttpRequest> request(new HttpRequest(url));
    if (!HasWebScheme(url)) {
        request->Fail("unsupported URL '" + url + "': only http:// and https:// can be fetched");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->maxBytes = options.maxReplyBytes;
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr || transfers_->multi == nullptr) {
        if (transfer->easy != nullptr) {
            curl_easy_cleanup(transfer->easy);
        }
        request->Fail("libcurl cannot start a transfer");
        return request;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Without this curl may use signals for DNS timeouts, which a game must not receive.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Couchfest/" COUCHFEST_VERSION);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBodyBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    const CURLMcode added = curl_multi_add_handle(transfers_->multi, easy);
    if (added != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->Fail(std::string("libcurl cannot start a transfer: ") + curl_multi_strerror(added));
        return request;
    }
    transfers_->running.push_back(std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    Transfers& t = *transfers_;
    for (size_t i = t.running.size(); i-- > 0;) {
        if (t.running[i]->request->IsDone()) {  // cancelled by its holder
            t.Remove(*t.running[i]);
        }
    }
    if (t.running.empty()) {
        return;
    }
    int stillRunning = 0;
    curl_multi_perform(t.multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(t.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        void* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        Transfer& transfer = *static_cast<Transfer*>(privateData);
        HttpRequest& request = *transfer.request;
        const CURLcode result = message->data.result;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        request.status_ = status;
        const std::string detail =
            transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result);
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            request.Fail("reply larger than " + std::to_string(transfer.maxBytes) + " bytes");
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            request.Fail("timed out: " + detail);
        } else if (result != CURLE_OK) {
            request.Fail(detail);
        } else {
            // Only a complete reply hands its body over; a broken one could be mistaken for data.
            request.body_ = std::move(transfer.body);
            request.done_ = true;
            request.transferred_ = true;
            if (status < 200 || status >= 300) {
                request.error_ = "HTTP status " + std::to_string(status);
            }
        }
        t.Remove(transfer);
    }
}

size_t HttpClient::Pending() const {
    return static_cast<size_t>(
        std::count_if(transfers_->running.begin(), transfers_->running.end(),
                      [](const std::unique_ptr<Transfer>& t) { return !t->request->IsDone(); }));
}

}  // namespace engine
