#include "platform/FolderHttpBackend.h"

#include <fstream>

#include "base/Strings.h"
#include "platform/Files.h"

namespace gh {
namespace {

class SteppedTransfer : public HttpTransfer {
public:
    SteppedTransfer(FolderHttpBackend::Reply reply, const std::filesystem::path& file, int polls)
        : reply_(std::move(reply)), output_(file, std::ios::binary), polls_(static_cast<size_t>(polls)) {}

    HttpStatus Poll() override {
        const bool breaks = reply_.stalls || !reply_.error.empty();
        if (breaks && step_ >= polls_ / 2) {
            return {Progress(), !reply_.stalls, reply_.error};
        }
        if (step_ < polls_) {
            const size_t from = reply_.body.size() * step_ / polls_;
            const size_t to = reply_.body.size() * ++step_ / polls_;
            output_.write(reply_.body.data() + from, static_cast<std::streamsize>(to - from)).flush();
        }
        if (!output_) {
            return {Progress(), true, "cannot write the file"};
        }
        return {Progress(), step_ == polls_, ""};
    }

private:
    float Progress() const { return static_cast<float>(step_) / static_cast<float>(polls_); }

    FolderHttpBackend::Reply reply_;
    std::ofstream output_;
    size_t polls_;
    size_t step_ = 0;
};

std::string PathOf(const std::string& url) {
    const size_t slash = url.find('/', url.find("//") + 2);
    return slash == std::string::npos ? "" : PercentDecode(url.substr(slash + 1));
}

}  // namespace

std::unique_ptr<HttpTransfer> FolderHttpBackend::Start(const std::string& url, const std::filesystem::path& file) {
    requested.push_back(PathOf(url));
    return std::make_unique<SteppedTransfer>(ReplyFor(requested.back()), file, pollsPerTransfer);
}

FolderHttpBackend::Reply FolderHttpBackend::ReplyFor(const std::string& path) const {
    if (const auto scripted = replies.find(path); scripted != replies.end()) {
        return scripted->second;
    }
    const auto file = PathInside(folder_, path);
    auto body = file ? ReadFile(*file) : std::nullopt;
    return body ? Reply{.body = std::move(*body)} : Reply{.error = "HTTP 404"};
}

}  // namespace gh
