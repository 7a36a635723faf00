/*
 * Downloads a URL into a file with libcurl, on one worker thread for each transfer. The
 * constructor makes the handles and starts the worker, which opens the file, runs the transfer and
 * leaves its outcome in error_ and saveFailed_ before it sets done_. Poll reads those two only
 * once done_ is set; until then it reports just the atomic progress_. Destroying a transfer
 * cancels it and waits for the worker. CurlBackend starts GETs, and PostForm sends a form through
 * the same class.
 */
#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "platform/Http.h"

namespace gh {
namespace {

// The download servers expect this browser's name.
constexpr const char* kUserAgent =
    "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/55.0.2883.87 Safari/537.36";
constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 32;
constexpr int kPollMilliseconds = 1000;

class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(std::string url, std::filesystem::path file, std::string form = {})
        : url_(std::move(url)), file_(std::move(file)), form_(std::move(form)) {
        // A static local, so the first transfer initialises libcurl, once, before any handle is
        // made.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
        easy_.reset(curl_easy_init());
        if (!multi_ || !easy_) {
            // Thrown before the worker starts, so no running thread is left behind without a
            // destructor to join it.
            throw std::bad_alloc();
        }
        worker_ = std::thread([this] {
            error_ = Run();
            // Set last: a Poll that sees it also sees the finished error_ and saveFailed_.
            done_ = true;
        });
    }

    ~CurlTransfer() override {
        // Set before the wakeup; the other way round, the worker could wake, see no cancellation
        // and wait again for up to a second. The join must come before the members go, since the
        // worker uses them.
        cancelled_ = true;
        curl_multi_wakeup(multi_.get());
        worker_.join();
    }

    HttpStatus Poll() override {
        if (!done_) {
            return {progress_, false, ""};
        }
        // Success reports 1 even when the server gave no length and progress_ stayed at 0.
        return {error_.empty() ? 1.0f : progress_.load(), true, error_, saveFailed_};
    }

private:
    static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        // The total is 0 while the length is unknown.
        if (total > 0) {
            static_cast<CurlTransfer*>(self)->progress_ = static_cast<float>(received) / static_cast<float>(total);
        }
        return 0;
    }

    // Returns the error, or nothing on success.
    std::string Run() {
        std::FILE* output = std::fopen(file_.c_str(), "wbe");
        if (output == nullptr) {
            saveFailed_ = true;
            return "cannot create the file";
        }
        Configure(output);
        const CURLcode result = Perform();
        // Closed before the outcome is judged, because buffered bytes may fail to reach the disk
        // only here.
        const bool written = std::fclose(output) == 0;

        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error passes through, so that it is reported by its status below, such as "HTTP
        // 404".
        if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
            saveFailed_ = result == CURLE_WRITE_ERROR;
            return curl_easy_strerror(result);
        }
        // CURLOPT_FAILONERROR covers only 400 and above; this also turns away a 304, say, since
        // 304 / 100 is 3.
        if (status / 100 != 2) {
            return "HTTP " + std::to_string(status);
        }
        saveFailed_ = !written;
        return written ? "" : "cannot write the file";
    }

    void Configure(std::FILE* output) {
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, NoProxyHosts().c_str());
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, output);
        // Without this libcurl never calls OnProgress.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        if (!form_.empty()) {
            // Makes the request a POST. libcurl does not copy these bytes, so form_ has to live as
            // long as the transfer.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, form_.c_str());
        }
    }

    // A proxy cannot reach a server on this machine, whatever the environment says.
    static std::string NoProxyHosts() {
        std::string hosts = "localhost,127.0.0.1,::1";
        for (const char* variable : {"no_proxy", "NO_PROXY"}) {
            if (const char* listed = std::getenv(variable)) {
                return std::string(listed) == "*" ? listed : hosts + "," + listed;
            }
        }
        return hosts;
    }

    // The multi interface, because its wait can be cut short when the transfer is cancelled.
    CURLcode Perform() {
        curl_multi_add_handle(multi_.get(), easy_.get());
        int running = 1;
        while (!cancelled_ && curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int queued = 0;
        // There is no message when the loop was cancelled or failed, which then counts as aborted.
        // The result is copied out before the handle is removed, as the message does not outlive
        // that.
        const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued);
        const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return result;
    }

    std::string url_;
    std::filesystem::path file_;
    std::string form_;  // Empty for a GET.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, &curl_multi_cleanup};
    // Declared after multi_ and so cleaned up before it, the order libcurl asks for.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, &curl_easy_cleanup};
    std::atomic<float> progress_ = 0;
    std::atomic<bool> cancelled_ = false;
    std::atomic<bool> done_ = false;
    std::string error_;  // The worker's until done_ is set, like saveFailed_.
    bool saveFailed_ = false;
    std::thread worker_;
};

class CurlBackend : public HttpBackend {
public:
    std::unique_ptr<HttpTransfer> Start(const std::string& url, const std::filesystem::path& file) override {
        return std::make_unique<CurlTransfer>(url, file);
    }
};

}  // namespace

// An empty form is sent as a GET, because Configure sets the POST fields only when there are some.
std::unique_ptr<HttpTransfer> PostForm(const std::string& url, const std::string& form,
                                       const std::filesystem::path& file) {
    return std::make_unique<CurlTransfer>(url, file, form);
}

std::shared_ptr<HttpBackend> MakeCurlBackend() {
    return std::make_shared<CurlBackend>();
}

}  // namespace gh
