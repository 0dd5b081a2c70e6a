/*
 * Fetches URLs on the caller's thread with a libcurl that is loaded on demand. Get checks the URL,
 * sets up a Transfer and adds it to one shared multi handle; Poll then drives all of them, during
 * which curl passes arriving bytes to OnBodyBytes. When a transfer ends, Poll writes the outcome
 * into the HttpRequest that the caller also holds and frees the curl side. Failures are reported
 * through that request rather than by exception or null, and its done flag is what both sides go
 * by.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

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

// libcurl and the thirty-odd libraries it pulls in are loaded on the first request, not at start:
// most runs fetch nothing, and loading them cost a headless round more than a tenth of its time.
// The functions are looked up by name once; with no libcurl installed every request fails with a
// clear error instead of the game failing to start.
struct Curl {
    CURLcode (*globalInit)(long flags) = nullptr;
    const char* (*easyStrerror)(CURLcode code) = nullptr;
    CURL* (*easyInit)() = nullptr;
    // Being variadic, this call converts nothing for the caller: numeric options must be passed as
    // long (1L, not 1), or curl reads an argument of the wrong type.
    CURLcode (*easySetopt)(CURL* easy, CURLoption option, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
    void (*easyCleanup)(CURL* easy) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiAddHandle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multiPerform)(CURLM* multi, int* running) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM* multi, int* queued) = nullptr;
    CURLMcode (*multiCleanup)(CURLM* multi) = nullptr;
    const char* (*multiStrerror)(CURLMcode code) = nullptr;
};

// The pointer type is deduced from the field being filled, so each Curl field must match the
// signature of the function named.
template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The loaded library, or null (logged once) when it cannot be used.
const Curl* LoadCurl() {
    // The initialiser of a static runs once, so a failed load is remembered too and is not tried
    // again in this process.
    static const Curl* loaded = []() -> const Curl* {
        void* library = nullptr;
        for (const char* name : {"libcurl.so.4", "libcurl.so"}) {
            // RTLD_NOW resolves the library's symbols at once, so an unusable one fails here and
            // not in the middle of a request. RTLD_LOCAL keeps its symbols out of the lookup of
            // libraries loaded later.
            if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) {
                break;
            }
        }
        if (library == nullptr) {
            Log::Error(std::string("http: libcurl cannot be loaded; requests will fail: ") + dlerror());
            return nullptr;
        }
        // Static because the returned pointer is used for as long as clients exist.
        static Curl curl;
        const bool bound = Bind(library, "curl_global_init", curl.globalInit) &&
                           Bind(library, "curl_easy_strerror", curl.easyStrerror) &&
                           Bind(library, "curl_easy_init", curl.easyInit) &&
                           Bind(library, "curl_easy_setopt", curl.easySetopt) &&
                           Bind(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                           Bind(library, "curl_easy_cleanup", curl.easyCleanup) &&
                           Bind(library, "curl_multi_init", curl.multiInit) &&
                           Bind(library, "curl_multi_add_handle", curl.multiAddHandle) &&
                           Bind(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
                           Bind(library, "curl_multi_perform", curl.multiPerform) &&
                           Bind(library, "curl_multi_info_read", curl.multiInfoRead) &&
                           Bind(library, "curl_multi_cleanup", curl.multiCleanup) &&
                           Bind(library, "curl_multi_strerror", curl.multiStrerror);
        if (!bound) {
            Log::Error("http: the installed libcurl lacks functions the game needs; requests will fail");
            return nullptr;
        }
        // curl's global setup has to come before the first handle is created.
        const CURLcode code = curl.globalInit(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) {
            Log::Error(std::string("http: libcurl cannot start: ") + curl.easyStrerror(code));
            return nullptr;
        }
        return &curl;
    }();
    return loaded;
}

// One running GET: the easy handle and what arrives for it.
struct Transfer {
    CURL* easy = nullptr;
    // Shared ownership keeps the request alive while curl works, even if the caller drops its
    // pointer.
    std::shared_ptr<HttpRequest> request;
    std::string body;
    size_t maxBytes = 0;
    // Tells our own abort from other write failures, since curl reports both with the same code.
    bool tooLarge = false;
    // curl writes here while the transfer runs, so the buffer must live as long as the easy
    // handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

size_t OnBodyBytes(char* data, size_t size, size_t count, void* userData) {
    Transfer& transfer = *static_cast<Transfer*>(userData);
    const size_t bytes = size * count;
    // The body never grows past maxBytes, so the subtraction cannot wrap, whereas adding the sizes
    // might. With a limit of 100 and 90 bytes held, 10 more fit and 11 abort.
    if (bytes > transfer.maxBytes - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0;  // anything short of bytes makes curl abort the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

}  // namespace

struct HttpClient::Transfers {
    // Stays null until the first request with a web scheme; a non-null multi or a running transfer
    // implies that it is set.
    const Curl* curl = nullptr;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;

    // The handle must leave the multi set before it is cleaned up. Erasing destroys the Transfer,
    // so the reference passed in is dead on return.
    void Remove(Transfer& transfer) {
        curl->multiRemoveHandle(multi, transfer.easy);
        curl->easyCleanup(transfer.easy);
        running.erase(std::find_if(running.begin(), running.end(),
                                   [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; }));
    }
};

void HttpRequest::Fail(std::string error) {
    done_ = true;
    transferred_ = false;
    error_ = std::move(error);
}

// Only marks the request; the curl handle is released by the next Poll or by the client's
// destructor. A request that is already done keeps its result.
void HttpRequest::Cancel() {
    if (!done_) {
        Fail("cancelled");
    }
}

HttpClient::HttpClient() : transfers_(std::make_unique<Transfers>()) {}

// Requests can outlive the client, so each is cancelled first and no holder waits forever. The
// multi handle goes last, once no easy handle is attached to it.
HttpClient::~HttpClient() {
    while (!transfers_->running.empty()) {
        Transfer& transfer = *transfers_->running.back();
        transfer.request->Cancel();
        transfers_->Remove(transfer);
    }
    if (transfers_->multi != nullptr) {
        transfers_->curl->multiCleanup(transfers_->multi);
    }
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpOptions options) {
    ENGINE_ASSERT(options.connectTimeoutMs > 0 && options.totalTimeoutMs > 0 && options.maxReplyBytes > 0,
                  "HTTP timeouts and reply limit must be positive");
    // The constructor is private and open to HttpClient as a friend, which std::make_shared is
    // not.
    std::shared_ptr<HttpRequest> request(new HttpRequest(url));
    if (!HasWebScheme(url)) {
        request->Fail("unsupported URL '" + url + "': only http:// and https:// can be fetched");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->maxBytes = options.maxReplyBytes;
    if (transfers_->curl == nullptr) {
        transfers_->curl = LoadCurl();
        if (transfers_->curl == nullptr) {
            request->Fail("libcurl is not available");
            return request;
        }
    }
    const Curl& curl = *transfers_->curl;
    // One multi handle serves all requests. If creating it fails, the next Get tries again.
    if (transfers_->multi == nullptr && (transfers_->multi = curl.multiInit()) == nullptr) {
        Log::Error("http: libcurl cannot create a transfer set");
    }
    transfer->easy = curl.easyInit();
    if (transfer->easy == nullptr || transfers_->multi == nullptr) {
        // Either handle may be the missing one, so an easy handle that did get created is freed
        // here.
        if (transfer->easy != nullptr) {
            curl.easyCleanup(transfer->easy);
        }
        request->Fail("libcurl cannot start a transfer");
        return request;
    }
    CURL* easy = transfer->easy;
    curl.easySetopt(easy, CURLOPT_URL, url.c_str());
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect ends the transfer with an error.
    curl.easySetopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Without this curl may use signals for DNS timeouts, which a game must not receive.
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy, CURLOPT_USERAGENT, "Couchfest/" COUCHFEST_VERSION);
    // Lets curl refuse a reply whose declared length is over the limit; OnBodyBytes applies the
    // same limit to the bytes that really arrive.
    curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes));
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &OnBodyBytes);
    // curl keeps this raw pointer. Moving the unique_ptr into the running list later does not move
    // the Transfer, so the address holds until Remove.
    curl.easySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl.easySetopt(easy, CURLOPT_PRIVATE, transfer.get());
    const CURLMcode added = curl.multiAddHandle(transfers_->multi, easy);
    if (added != CURLM_OK) {
        // The handle never joined the multi set, so it is cleaned up directly and not through
        // Remove.
        curl.easyCleanup(easy);
        request->Fail(std::string("libcurl cannot start a transfer: ") + curl.multiStrerror(added));
        return request;
    }
    transfers_->running.push_back(std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    Transfers& t = *transfers_;
    // Walks backwards because Remove erases from the list. Doing this before multiPerform means a
    // cancelled transfer receives nothing more.
    for (size_t i = t.running.size(); i-- > 0;) {
        if (t.running[i]->request->IsDone()) {  // cancelled by its holder
            t.Remove(*t.running[i]);
        }
    }
    // Also covers a client that has never queued a transfer, whose curl pointer may still be null.
    if (t.running.empty()) {
        return;
    }
    int stillRunning = 0;
    const Curl& curl = *t.curl;
    curl.multiPerform(t.multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl.multiInfoRead(t.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        void* privateData = nullptr;
        // The pointer stored with CURLOPT_PRIVATE in Get leads from curl's handle back to our
        // Transfer.
        curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        Transfer& transfer = *static_cast<Transfer*>(privateData);
        HttpRequest& request = *transfer.request;
        // Copied now because the message is no longer valid once its handle is removed.
        const CURLcode result = message->data.result;
        // curl writes through a long pointer here, so the type must be exactly long. The value
        // stays 0 when no reply came.
        long status = 0;
        curl.easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        request.status_ = status;
        // The buffer holds curl's specific message when there is one; otherwise the general text
        // for the code is used.
        const std::string detail =
            transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl.easyStrerror(result);
        // Tested first because an abort by OnBodyBytes comes back as a plain write error. With the
        // default limit the message reads "reply larger than 1048576 bytes".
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
            // A reply with status 404 still counts as transferred and keeps its body, but it gets
            // an error text and Succeeded is false.
            if (status < 200 || status >= 300) {
                request.error_ = "HTTP status " + std::to_string(status);
            }
        }
        // Must come last: it destroys the Transfer and with it perhaps the last reference to the
        // request.
        t.Remove(transfer);
    }
}

// Cancelled requests stay in the list until the next Poll, so the list's size alone would count
// too many.
size_t HttpClient::Pending() const {
    return static_cast<size_t>(
        std::count_if(transfers_->running.begin(), transfers_->running.end(),
                      [](const std::unique_ptr<Transfer>& t) { return !t->request->IsDone(); }));
}

}  // namespace engine
