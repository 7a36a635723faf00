// Rendered pictures and sounds, kept by the hash of what they were made from. Several packers may share one at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gh::pack {

// 32 hexadecimal digits.
std::string Hash(std::string_view bytes);

// A hash of the packer's own sources, from cmake/Content.cmake.
const char* PackerFingerprint();

// Throws ContentError when the file cannot be read.
std::string ReadWhole(const std::filesystem::path& file);

class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Below $XDG_CACHE_HOME.
    static std::filesystem::path DefaultFolder();

    std::optional<std::string> Find(const std::string& key) const;
    void Store(const std::string& key, std::string_view bytes) const;
    // Removes what nobody has used for a month.
    void Prune() const;

private:
    std::filesystem::path folder_;
};

}  // namespace gh::pack
