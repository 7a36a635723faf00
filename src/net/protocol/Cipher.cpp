#include "net/protocol/Cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace gh {
namespace {

enum Direction { kDecrypt = 0, kEncrypt = 1 };

void TransformInPlace(std::span<std::uint8_t> blocks, const std::uint8_t* key, const std::uint8_t* vector,
                      Direction direction) {
    if (blocks.empty()) return;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const int size = static_cast<int>(blocks.size());
    int written = 0;
    const bool done = context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key, vector, direction) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_CipherUpdate(context.get(), blocks.data(), &written, blocks.data(), size);
    if (!done || written != size) throw std::runtime_error("the cipher failed");
}

}  // namespace

Cipher::Cipher(std::string_view key, std::string_view hexVector) {
    if (key.size() != kBlockSize) throw std::invalid_argument("the cipher key must have 16 letters");
    std::ranges::copy(key, key_.begin());

    bool valid = hexVector.size() == 2 * kBlockSize;
    for (std::size_t i = 0; valid && i < kBlockSize; ++i) {
        const char* digits = hexVector.data() + 2 * i;
        valid = std::from_chars(digits, digits + 2, vector_[i], 16).ptr == digits + 2;
    }
    if (!valid) throw std::invalid_argument("the cipher vector must have 32 hexadecimal digits");
}

Payload Cipher::Encrypt(std::string_view text) const {
    Payload blocks((text.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    std::ranges::copy(text, blocks.begin());
    TransformInPlace(blocks, key_.data(), vector_.data(), kEncrypt);
    return blocks;
}

std::string Cipher::Decrypt(std::span<const std::uint8_t> payload) const {
    if (payload.size() % kBlockSize != 0) throw std::runtime_error("the payload is not made of whole blocks");
    std::string text(payload.begin(), payload.end());
    TransformInPlace({reinterpret_cast<std::uint8_t*>(text.data()), text.size()}, key_.data(), vector_.data(),
                     kDecrypt);
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

}  // namespace gh
