// Zip archives: reading from a file or from memory, extracting behind the path guard, and writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// Thrown by everything here: not a zip, truncated, a wrong checksum, a missing entry, a file that cannot be written.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipReader {
public:
    // Entries are read from the file as they are asked for. With a scramble byte other than 0, every byte of the file
    // is combined with it by exclusive-or on the way in.
    static ZipReader FromFile(const std::filesystem::path& file, std::uint8_t scramble = 0);
    static ZipReader FromBytes(std::string bytes);

    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;
    ~ZipReader();

    // In archive order. A folder's name ends with "/".
    const std::vector<std::string>& Names() const;
    bool Contains(std::string_view name) const;
    std::string Read(std::string_view name) const;

    // Streams entry `index` to its place below `folder`, creating folders as needed; the file appears only when whole.
    // Returns false, writing nothing, for a name that PathInside refuses.
    bool Extract(size_t index, const std::filesystem::path& folder) const;

private:
    struct Archive;
    explicit ZipReader(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> archive_;
};

struct ZipEntry {
    std::string name;  // Ends with "/" for a folder.
    std::string bytes = {};
    bool compress = true;  // False for what is compressed already: PNG, Ogg, another zip.
};

// The bytes of an archive of `entries`, in that order. The same entries always give the same bytes.
std::string WriteZip(const std::vector<ZipEntry>& entries);

}  // namespace gh
