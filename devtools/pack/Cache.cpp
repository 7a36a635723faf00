/*
 * Stores results as one file per key in a single folder, and supplies the hashing and file reading
 * that the rest of the packer leans on. Find refreshes a file's time and Prune deletes by that
 * time, so both must go on using the same clock.
 */
#include "devtools/pack/Cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <cstdlib>
#include <span>

#include "devtools/pack/Recipe.h"
#include "platform/Files.h"

namespace gh::pack {

namespace fs = std::filesystem;

std::string Hash(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return fmt::format("{:02x}", fmt::join(std::span(digest).first<SHA256_DIGEST_LENGTH / 2>(), ""));
}

std::string ReadWhole(const fs::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) throw ContentError("cannot read " + file.string());
    return std::move(*bytes);
}

fs::path Cache::DefaultFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache != nullptr && *cache != '\0') return fs::path(cache) / "gamehall/rendered";
    return (home != nullptr ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "gamehall/rendered";
}

std::optional<std::string> Cache::Find(const std::string& key) const {
    std::error_code absent;
    // Marks the entry as used, which is what spares it in Prune. For a key that is not stored the
    // error is dropped and nothing is found.
    fs::last_write_time(folder_ / key, fs::file_time_type::clock::now(), absent);
    return ReadFile(folder_ / key);
}

void Cache::Store(const std::string& key, std::string_view bytes) const {
    // Another packer may be storing the same key, so each writes under a name of its own first.
    const fs::path own = folder_ / fmt::format("{}.{}", key, ::gettid());
    WriteFileAtomically(own, bytes);
    fs::rename(own, folder_ / key);
}

void Cache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::days(30);
    for (const fs::path& file : FilesIn(folder_)) {
        std::error_code gone;
        // When the time cannot be read, last_write_time returns the earliest time there is, so
        // `gone` must be checked too.
        if (fs::last_write_time(file, gone) < oldest && !gone) fs::remove(file, gone);
    }
}

}  // namespace gh::pack
