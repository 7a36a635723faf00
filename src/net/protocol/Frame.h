// Frames on the stream: a signed 32-bit little-endian length, then that many bytes of payload.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gh {

inline constexpr std::size_t kFrameHeaderSize = 4;
inline constexpr std::size_t kMaxPayloadSize = 16 << 20;

std::vector<std::uint8_t> MakeFrame(std::span<const std::uint8_t> payload);

// Cuts payloads out of a stream that may arrive in any pieces.
class FrameCutter {
public:
    void Append(std::span<const std::uint8_t> bytes);

    // The next whole payload, valid until the next Append.
    std::optional<std::span<const std::uint8_t>> Next();

    // A frame announced a negative or an absurd length. Nothing after it can be trusted.
    bool IsCorrupt() const { return corrupt_; }

private:
    std::vector<std::uint8_t> buffer_;
    std::size_t offset_ = 0;
    bool corrupt_ = false;
};

}  // namespace gh
