// The encryption of a frame's payload: AES-128 in CBC mode, filled with zero bytes, every payload from the same vector.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

using Payload = std::vector<std::uint8_t>;

class Cipher {
public:
    static constexpr std::size_t kBlockSize = 16;

    // What the settings hold unless a deployment changes them.
    static constexpr std::string_view kReferenceKey = "qepwtrazkmvuxlod";
    static constexpr std::string_view kReferenceVector = "a7c3e95f0b28d6147e3fa0c951d28b64";

    // Throws std::invalid_argument unless the key has 16 bytes and the vector 32 hexadecimal digits.
    Cipher(std::string_view key, std::string_view hexVector);
    static Cipher Reference() { return Cipher(kReferenceKey, kReferenceVector); }

    Payload Encrypt(std::string_view text) const;

    // The text without its fill. Throws if the payload is not made of whole blocks.
    std::string Decrypt(std::span<const std::uint8_t> payload) const;

private:
    std::array<std::uint8_t, kBlockSize> key_{};
    std::array<std::uint8_t, kBlockSize> vector_{};
};

}  // namespace gh
