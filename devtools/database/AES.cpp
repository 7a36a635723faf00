/*
 * Wraps OpenSSL's AES-256 in Base64. Encrypting transforms first and encodes after; decrypting
 * goes the other way, and both share Transform.
 */
#include "devtools/database/AES.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace gh::AES {
namespace {

constexpr std::size_t kKeySize = 32, kBlockSize = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Transform(std::string_view input, std::string_view key, bool encrypt) {
    if (key.size() != kKeySize) throw std::runtime_error("the AES key must be 32 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so a 16-byte text becomes 32. The spare block leaves room for
    // it, and the string is cut to the written size at the end.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0, tail = 0;
    // The null context is tested first, as the calls after it need one. ECB takes no
    // initialisation vector. When decrypting, the final call checks the padding.
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(cipher.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Room(output) + body, &tail)) {
        throw std::runtime_error("the text has the wrong length or padding");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string ConfiguredKey() {
    const char* key = std::getenv("GAMEHALL_AES_KEY");
    return key != nullptr ? key : "";
}

std::string myEncrypt(std::string_view data, std::string_view key) {
    const std::string encrypted = Transform(data, key, true);
    // Three bytes become four characters, and EVP_EncodeBlock adds a closing zero: 32 bytes need
    // 45, cut to 44.
    std::string text((encrypted.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(encrypted), static_cast<int>(encrypted.size())));
    return text;
}

std::string myDecrypt(std::string_view data, std::string_view key) {
    std::string encrypted(data.size(), '\0');
    // The size comes in whole threes: 44 characters give 33 bytes, and one "=" takes off the last.
    const int size = EVP_DecodeBlock(Room(encrypted), Bytes(data), static_cast<int>(data.size()));
    if (size <= 0) throw std::runtime_error("the text is not Base64");
    // The decoder gives a zero byte for each "=".
    encrypted.resize(size - data.ends_with("=") - data.ends_with("=="));
    return Transform(encrypted, key, false);
}

}  // namespace gh::AES
