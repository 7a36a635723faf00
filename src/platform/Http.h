// HTTP downloads into a file. The transfer runs in the background; the main thread polls it once a frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace gh {

struct HttpStatus {
    float progress = 0;  // 0 to 1.
    bool done = false;
    std::string error;        // Empty unless it failed. Never holds the address.
    bool saveFailed = false;  // It failed because the body could not be kept in its file.

    bool Succeeded() const { return done && error.empty(); }
};

// One running GET. Destroying it cancels it, after which it no longer touches its file.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    virtual HttpStatus Poll() = 0;
};

class HttpBackend {
public:
    virtual ~HttpBackend() = default;
    virtual std::unique_ptr<HttpTransfer> Start(const std::string& url, const std::filesystem::path& file) = 0;
};

// Real transfers, over http and https only, redirects included.
std::shared_ptr<HttpBackend> MakeCurlBackend();
void UseHttpBackend(std::shared_ptr<HttpBackend> backend);

// Really posts a percent-encoded form, whatever the backend, and writes the reply to the file.
std::unique_ptr<HttpTransfer> PostForm(const std::string& url, const std::string& form,
                                       const std::filesystem::path& file);

// Downloads under a temporary name and renames when the body is whole, so `target` is either untouched or complete.
// Missing folders are created. Destroying it cancels the download.
class HttpDownload {
public:
    HttpDownload(const std::string& url, std::filesystem::path target);
    ~HttpDownload();
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;

    const HttpStatus& Poll();
    const HttpStatus& Status() const { return status_; }

private:
    void Discard();

    std::filesystem::path target_;
    std::unique_ptr<HttpTransfer> transfer_;
    HttpStatus status_;
};

}  // namespace gh
