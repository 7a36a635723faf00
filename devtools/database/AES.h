// Encrypts a text to Base64 and back, as the developers' test pages do: AES-256 in ECB mode with PKCS#7 padding. It has
// nothing to do with the cipher of the game's messages.
#pragma once

#include <string>
#include <string_view>

namespace gh::AES {

// The setting GAMEHALL_AES_KEY of the environment.
std::string ConfiguredKey();

// Both throw std::runtime_error: for a key that is not 32 bytes, and for a text that this key did not encrypt.
std::string myEncrypt(std::string_view data, std::string_view key = ConfiguredKey());
std::string myDecrypt(std::string_view data, std::string_view key = ConfiguredKey());

}  // namespace gh::AES
