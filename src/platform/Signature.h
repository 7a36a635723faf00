// Checking a detached signature, before a downloaded package is installed.
#pragma once

#include <string_view>

namespace gh {

// True only when `signature` (raw bytes) signs `data` under the PEM public key: Ed25519, or RSA or ECDSA over SHA-256.
// A missing or malformed key verifies nothing.
bool VerifySignature(std::string_view data, std::string_view signature, std::string_view publicKeyPem);

}  // namespace gh
