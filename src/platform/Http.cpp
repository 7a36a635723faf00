/*
 * Takes a download from the address check through a transfer into a partial file to the rename
 * over the target. A refused address or a folder that can't be made leaves transfer_ empty, and
 * then, as after the end, Poll just repeats the stored status.
 */
#include "platform/Http.h"

#include "base/Shared.h"
#include "platform/Files.h"
#include "platform/Links.h"

namespace gh {
namespace fs = std::filesystem;
namespace {

struct ChosenBackend : Shared<ChosenBackend> {
    std::shared_ptr<HttpBackend> backend;
};

HttpBackend& Backend() {
    auto& backend = ChosenBackend::Get().backend;
    if (!backend) {
        backend = MakeCurlBackend();
    }
    return *backend;
}

}  // namespace

// Downloads created later use it; after a null, the next one makes the curl backend again.
void UseHttpBackend(std::shared_ptr<HttpBackend> backend) {
    ChosenBackend::Get().backend = std::move(backend);
}

HttpDownload::HttpDownload(const std::string& url, fs::path target) : target_(std::move(target)) {
    if (!IsWebAddress(url)) {
        status_ = {0, true, "only http and https addresses can be downloaded"};
        return;
    }
    std::error_code error;
    fs::create_directories(target_.parent_path(), error);
    if (error) {
        status_ = {0, true, error.message(), true};
        return;
    }
    transfer_ = Backend().Start(url, PartialFile(target_));
}

HttpDownload::~HttpDownload() {
    if (transfer_) {
        Discard();
    }
}

const HttpStatus& HttpDownload::Poll() {
    if (!transfer_) {
        return status_;
    }
    status_ = transfer_->Poll();
    if (status_.Succeeded()) {
        std::error_code error;
        // Must come before Discard, which removes the partial file. A failed rename turns success
        // into failure.
        fs::rename(PartialFile(target_), target_, error);
        status_.error = error ? error.message() : "";
        status_.saveFailed = static_cast<bool>(error);
    }
    if (status_.done) {
        Discard();
    }
    return status_;
}

void HttpDownload::Discard() {
    // The transfer goes first, so that nothing writes to the file any more when it is removed.
    transfer_.reset();
    std::error_code ignored;
    fs::remove(PartialFile(target_), ignored);
}

}  // namespace gh
