/*
 * Runs one libcurl transfer on a multi handle, so that the caller can move it on without blocking.
 * The constructor sets it up, Poll advances it, and Wait repeats Poll until it ends. Each ending
 * goes through Finish, which drops mTransfer, the mark of a request still running, and records the
 * error, if any.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace fw {
namespace {

constexpr long kMaxRedirects = 8;
constexpr int kWaitMilliseconds = 50;

// curl calls this for each chunk that arrives. The element size it passes is always 1, so count is
// in bytes, and returning another number would abort the transfer.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

struct WebRequest::Transfer {
    ~Transfer() {
        // The request has to leave the driver before either of them is cleaned up.
        curl_multi_remove_handle(Driver, Request);
        curl_easy_cleanup(Request);
        curl_multi_cleanup(Driver);
    }

    CURL* Request = curl_easy_init();
    CURLM* Driver = curl_multi_init();
};

WebRequest::WebRequest(const std::string& link, float timeLimit) : mTransfer(std::make_unique<Transfer>()) {
    CURL* request = mTransfer->Request;
    // One refused option fails the request, so it never runs without, say, its limits on
    // redirects.
    const CURLcode results[] = {
        curl_easy_setopt(request, CURLOPT_URL, link.c_str()),
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "file,http,https"),
        // A server must not be able to point the game at a local file.
        curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"),
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L),
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects),
        curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L),
        curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L),
        curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L),
        // A limit of 0 would mean none.
        curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(timeLimit * 1000), 1L)),
        // Without this, a name look-up that hangs is waited for beyond the limit.
        curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L),
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append),
        curl_easy_setopt(request, CURLOPT_WRITEDATA, &mBody),
    };
    const bool isSetUp = std::ranges::all_of(results, [](CURLcode result) { return result == CURLE_OK; });
    if (!isSetUp || curl_multi_add_handle(mTransfer->Driver, request) != CURLM_OK) {
        Finish("The request could not be set up");
    }
}

// Defined here because unique_ptr needs the complete Transfer to delete it.
WebRequest::~WebRequest() = default;

std::string WebRequest::LinkTo(const std::filesystem::path& file) {
    std::string link = "file://";
    for (const unsigned char byte : std::filesystem::absolute(file).string()) {
        // Bytes other than ASCII letters, digits and slashes are escaped one by one: a space
        // becomes %20, and a UTF-8 "é" becomes %C3%A9.
        link += byte == '/' || (byte < 128 && std::isalnum(byte)) ? std::string(1, static_cast<char>(byte))
                                                                  : fmt::format("%{:02X}", byte);
    }
    return link;
}

bool WebRequest::Poll() {
    if (!mTransfer) return true;
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(mTransfer->Driver, &count); code != CURLM_OK) {
        Finish(curl_multi_strerror(code));
    } else if (const CURLMsg* done = curl_multi_info_read(mTransfer->Driver, &count)) {
        // An HTTP status of 400 or more also arrives here as an error code, because of
        // CURLOPT_FAILONERROR.
        Finish(done->data.result == CURLE_OK ? "" : curl_easy_strerror(done->data.result));
    }
    return !mTransfer;
}

// Between polls it sleeps until a socket has news, for at most kWaitMilliseconds.
bool WebRequest::Wait() {
    while (!Poll()) curl_multi_poll(mTransfer->Driver, nullptr, 0, kWaitMilliseconds, nullptr);
    return mError.empty();
}

void WebRequest::Finish(std::string error) {
    mTransfer.reset();
    mError = std::move(error);
    // Drops what had arrived before the failure.
    if (!mError.empty()) mBody.clear();
}

}  // namespace fw
