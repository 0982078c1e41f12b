/*
 * Carries out one web request through libcurl without blocking the caller. The constructor either
 * takes an answer from `sStandIn` or opens a connection, and each poll then moves that connection
 * on. The connection writes into the transfer's own response: the body as it arrives, the status
 * and headers once the transfer ends. Having no connection is what marks a transfer as finished,
 * so polling again after the end is harmless.
 */
#include "engine/net/web_transfer.h"

#include <curl/curl.h>

#include "engine/base/error.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr long kFirstFailureStatus = 400;

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

}  // namespace

class WebTransfer::Connection {
public:
    Connection(const WebRequest& request, WebResponse& response) : mResponse(response), mMaxBytes(request.maxBytes) {
        if (!mEasy || !mMulti) throw Error("a web request could not be set up");
        // The list is released before the append, which returns the same head; otherwise the reset
        // would free the list still in use.
        for (const std::string& header : request.headers)
            mHeaders.reset(curl_slist_append(mHeaders.release(), header.c_str()));
        Set(CURLOPT_URL, request.url.c_str());
        // libcurl keeps this pointer without copying the list, so `mHeaders` is declared before
        // `mEasy` and outlives it.
        Set(CURLOPT_HTTPHEADER, mHeaders.get());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // libcurl takes 0 as no time limit, so a timeout that rounds to 0 ms, such as 0.0002 s,
        // becomes 1 ms.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeout * 1000)));
        Set(CURLOPT_QUICK_EXIT, 1L);  // Or abandoning a request would hold the frame until its name lookup ends.
        Set(CURLOPT_WRITEFUNCTION, &Connection::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.body) {
            // The size must be set before the body, since libcurl copies that many bytes at once;
            // without it the copy would stop at the first zero byte. An empty body still makes
            // this a POST.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
        }
        curl_multi_add_handle(mMulti.get(), mEasy.get());
    }
    // Parts the two handles before the members' destructors free them.
    ~Connection() { curl_multi_remove_handle(mMulti.get(), mEasy.get()); }

    /// Moves what can be moved without waiting. Returns whether the transfer has ended.
    bool Advance() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(mMulti.get(), &count); code != CURLM_OK) {
            mResponse.error = curl_multi_strerror(code);
            return true;
        }
        // The multi handle holds a single transfer, so one message is enough to tell that it has
        // ended.
        const CURLMsg* ended = curl_multi_info_read(mMulti.get(), &count);
        if (ended != nullptr) Conclude(ended->data.result);
        return ended != nullptr;
    }

private:
    // The underlying call is variadic and converts nothing, so numbers must be passed as long, or
    // as curl_off_t for the large options.
    void Set(CURLoption option, auto value) { curl_easy_setopt(mEasy.get(), option, value); }

    static size_t Receive(char* data, size_t /*always one*/, size_t size, void* connection) {
        Connection& self = *static_cast<Connection*>(connection);
        // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, 2 more are taken and 3 are refused, which ends the transfer with the
        // write error that `Conclude` reports.
        if (size > self.mMaxBytes - self.mResponse.body.size()) return CURL_WRITEFUNC_ERROR;
        self.mResponse.body.append(data, size);
        return size;
    }

    void Conclude(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &status);
        mResponse.status = static_cast<int>(status);
        constexpr int kLastRequest = -1;  // after any redirects
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(mEasy.get(), CURLH_HEADER, kLastRequest, header));)
            mResponse.headers[header->name] = header->value;
        // Transfer errors come before the status, which may be 0 if no answer came. A 404 is a
        // success to libcurl, so it becomes an error only here, and its body is kept.
        if (result == CURLE_WRITE_ERROR)
            mResponse.error = fmt::format("the answer is longer than {} bytes", mMaxBytes);
        else if (result != CURLE_OK)
            mResponse.error = curl_easy_strerror(result);
        else if (status >= kFirstFailureStatus)
            mResponse.error = fmt::format("HTTP status {}", status);
    }

    WebResponse& mResponse;
    size_t mMaxBytes;
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> mHeaders;
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> mEasy{curl_easy_init()};
    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> mMulti{curl_multi_init()};
};

WebTransfer::WebTransfer(const WebRequest& request) {
    if (auto answer = *sStandIn ? (*sStandIn)(request) : std::nullopt)
        mResponse = std::move(*answer);
    else
        mConnection = std::make_unique<Connection>(request, mResponse);
}

WebTransfer::~WebTransfer() = default;

bool WebTransfer::Poll() {
    if (mConnection && mConnection->Advance()) mConnection.reset();
    return !mConnection;
}

std::string EscapeUrl(std::string_view text) {
    // The copy supplies the ending zero that libcurl looks for when the length is 0.
    const std::unique_ptr<char, FreeWith<curl_free>> escaped(curl_easy_escape(nullptr, std::string(text).c_str(), 0));
    return escaped ? escaped.get() : "";
}

}  // namespace engine
