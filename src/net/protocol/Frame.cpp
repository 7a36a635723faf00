#include "net/protocol/Frame.h"

namespace gh {

std::vector<std::uint8_t> MakeFrame(std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> frame;
    frame.reserve(kFrameHeaderSize + payload.size());
    for (std::size_t i = 0; i < kFrameHeaderSize; ++i) {
        frame.push_back(static_cast<std::uint8_t>(payload.size() >> (8 * i)));
    }
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

void FrameCutter::Append(std::span<const std::uint8_t> bytes) {
    if (corrupt_) return;
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset_));
    offset_ = 0;
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<std::span<const std::uint8_t>> FrameCutter::Next() {
    const auto unread = std::span<const std::uint8_t>(buffer_).subspan(offset_);
    if (unread.size() < kFrameHeaderSize) return std::nullopt;

    // Read as unsigned, a negative length is a huge one.
    std::size_t length = 0;
    for (std::size_t i = 0; i < kFrameHeaderSize; ++i) length |= std::size_t{unread[i]} << (8 * i);
    corrupt_ = length > kMaxPayloadSize;
    if (corrupt_ || unread.size() - kFrameHeaderSize < length) return std::nullopt;

    offset_ += kFrameHeaderSize + length;
    return unread.subspan(kFrameHeaderSize, length);
}

}  // namespace gh
