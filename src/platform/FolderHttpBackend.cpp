/*
 * Answers downloads from scripted replies or a folder, moving on only when polled. Start notes the
 * decoded path, looks for a scripted reply first and a file of the folder second, and otherwise
 * fails with a 404. In each case a SteppedTransfer does the work, and its polls write the body
 * share by share into the target file.
 */
#include "platform/FolderHttpBackend.h"

#include <cstdint>
#include <fstream>
#include <system_error>

#include "base/Strings.h"
#include "platform/Files.h"

namespace gh {
namespace {

// Sends a scripted reply, or a file of the folder read a piece at a time, as a server would: the whole body is never
// held in memory.
class SteppedTransfer : public HttpTransfer {
public:
    SteppedTransfer(FolderHttpBackend::Reply reply, const std::filesystem::path& file, int polls)
        : reply_(std::move(reply)),
          size_(reply_.body.size()),
          output_(file, std::ios::binary),
          polls_(static_cast<size_t>(polls)) {}
    SteppedTransfer(const std::filesystem::path& source, std::uintmax_t size, const std::filesystem::path& file,
                    int polls)
        : size_(size),
          input_(source, std::ios::binary),
          output_(file, std::ios::binary),
          polls_(static_cast<size_t>(polls)) {}

    HttpStatus Poll() override {
        // A failing or stalling reply stops once half the polls are used: with 24 polls, 12 pieces
        // are written and progress stays at 0.5, however often it is polled after that.
        const bool breaks = reply_.stalls || !reply_.error.empty();
        if (breaks && step_ >= polls_ / 2) {
            return {Progress(), !reply_.stalls, reply_.error};
        }
        if (step_ < polls_) {
            // Multiplying before dividing makes the last piece end exactly at the size: 10 bytes
            // in 4 polls go out as 2, 3, 2 and 3.
            const std::uintmax_t from = size_ * step_ / polls_;
            const std::uintmax_t to = size_ * ++step_ / polls_;
            if (!input_.is_open()) {
                output_.write(reply_.body.data() + from, static_cast<std::streamsize>(to - from));
            } else {
                piece_.resize(static_cast<size_t>(to - from));
                if (!input_.read(piece_.data(), static_cast<std::streamsize>(piece_.size()))) {
                    return {Progress(), true, "cannot read the file"};
                }
                output_.write(piece_.data(), static_cast<std::streamsize>(piece_.size()));
            }
            // Brings a failed write to light in this poll; left in the buffer, it could surface
            // after success was reported.
            output_.flush();
        }
        if (!output_) {
            return {Progress(), true, "cannot write the file"};
        }
        return {Progress(), step_ == polls_, ""};
    }

private:
    float Progress() const { return static_cast<float>(step_) / static_cast<float>(polls_); }

    // Declared before size_, whose initialiser reads the body from here.
    FolderHttpBackend::Reply reply_;
    std::uintmax_t size_;
    std::ifstream input_;  // open when a file is sent
    std::string piece_;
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
    const std::string& path = requested.emplace_back(PathOf(url));
    if (const auto scripted = replies.find(path); scripted != replies.end()) {
        return std::make_unique<SteppedTransfer>(scripted->second, file, pollsPerTransfer);
    }
    // The path is decoded by now, so a percent-encoded ".." is caught as well.
    const auto source = PathInside(folder_, path);
    std::error_code error;
    // A size of 0 may be an empty file, so source and error decide whether there is one.
    if (const auto size = source ? std::filesystem::file_size(*source, error) : 0; source && !error) {
        return std::make_unique<SteppedTransfer>(*source, size, file, pollsPerTransfer);
    }
    return std::make_unique<SteppedTransfer>(Reply{.error = "HTTP 404"}, file, pollsPerTransfer);
}

}  // namespace gh
