#include "platform/Zip.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <fstream>

#include "platform/Files.h"

namespace gh {
namespace fs = std::filesystem;
namespace {

constexpr size_t kBufferSize = 64 * 1024;
constexpr zip_uint64_t kLargestEntryInMemory = 256 * 1024 * 1024;
constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;  // 1 January 1980.

using ArchiveHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using SourceHandle = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The archive takes a reference of its own to the source.
ArchiveHandle OpenSource(const SourceHandle& source, int flags) {
    if (!source) {
        throw ZipError("the archive cannot be opened");
    }
    zip_error_t error;
    zip_error_init(&error);
    ArchiveHandle archive(zip_open_from_source(source.get(), flags, &error), &zip_discard);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        throw ZipError(reason);
    }
    zip_source_keep(source.get());
    return archive;
}

// Hands the entry to `consume` piece by piece. Reading to the end is what verifies the checksum.
template <typename Consumer>
void StreamEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t limit, Consumer consume) {
    zip_stat_t entry;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!file || zip_stat_index(archive, index, 0, &entry) != 0) {
        throw ZipError(zip_strerror(archive));
    }
    std::array<char, kBufferSize> buffer;
    zip_uint64_t total = 0;
    while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (count < 0) {
            throw ZipError(fmt::format("{}: {}", entry.name, zip_file_strerror(file.get())));
        }
        total += static_cast<zip_uint64_t>(count);
        if (total > entry.size || entry.size > limit) {
            throw ZipError(fmt::format("{} is too large", entry.name));
        }
        consume(std::string_view(buffer.data(), static_cast<size_t>(count)));
    }
}

void ExtractFile(zip_t* archive, size_t index, const fs::path& target) {
    fs::create_directories(target.parent_path());
    const fs::path partial = PartialFile(target);
    try {
        std::ofstream output(partial, std::ios::binary);
        StreamEntry(archive, index, fs::space(target.parent_path()).available,
                    [&](std::string_view piece) { output << piece; });
        output.close();
        if (!output) {
            throw ZipError(fmt::format("cannot write {}", target.string()));
        }
        fs::rename(partial, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
}

void AddEntry(zip_t* archive, const ZipEntry& entry) {
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
        zip_source_free(source);
        throw ZipError(fmt::format("{}: {}", entry.name, zip_strerror(archive)));
    }
    const auto index = static_cast<zip_uint64_t>(added);
    zip_set_file_compression(archive, index, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0);
}

std::string ReadSource(zip_source_t* source) {
    zip_stat_t written;
    if (zip_source_stat(source, &written) != 0 || zip_source_open(source) != 0) {
        throw ZipError("the written archive cannot be read back");
    }
    std::string bytes(written.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

struct ZipReader::Archive {
    std::string bytes;  // What `handle` reads from, for an archive in memory.
    ArchiveHandle handle{nullptr, &zip_discard};
    std::vector<std::string> names;
};

ZipReader ZipReader::FromFile(const fs::path& file) {
    auto archive = std::make_unique<Archive>();
    archive->handle = OpenSource({zip_source_file_create(file.c_str(), 0, -1, nullptr), &zip_source_free}, ZIP_RDONLY);
    // libzip would take an empty file for an empty archive.
    if (std::error_code error; fs::file_size(file, error) == 0) {
        throw ZipError("the archive is empty");
    }
    return ZipReader(std::move(archive));
}

ZipReader ZipReader::FromBytes(std::string bytes) {
    if (bytes.empty()) {
        throw ZipError("the archive is empty");
    }
    auto archive = std::make_unique<Archive>();
    archive->bytes = std::move(bytes);
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, nullptr);
    archive->handle = OpenSource({source, &zip_source_free}, ZIP_RDONLY);
    return ZipReader(std::move(archive));
}

ZipReader::ZipReader(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {
    const zip_int64_t count = zip_get_num_entries(archive_->handle.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive_->handle.get(), static_cast<zip_uint64_t>(index), 0);
        archive_->names.emplace_back(name != nullptr ? name : "");
    }
}

ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

const std::vector<std::string>& ZipReader::Names() const {
    return archive_->names;
}

bool ZipReader::Contains(std::string_view name) const {
    return zip_name_locate(archive_->handle.get(), std::string(name).c_str(), 0) >= 0;
}

std::string ZipReader::Read(std::string_view name) const {
    const zip_int64_t index = zip_name_locate(archive_->handle.get(), std::string(name).c_str(), 0);
    if (index < 0) {
        throw ZipError(fmt::format("the archive has no entry {}", name));
    }
    std::string bytes;
    StreamEntry(archive_->handle.get(), static_cast<zip_uint64_t>(index), kLargestEntryInMemory,
                [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

bool ZipReader::Extract(size_t index, const fs::path& folder) const {
    const auto target = PathInside(folder, archive_->names.at(index));
    if (!target) {
        return false;
    }
    try {
        if (target->has_filename()) {
            ExtractFile(archive_->handle.get(), index, *target);
        } else {
            fs::create_directories(*target);
        }
    } catch (const fs::filesystem_error& error) {
        throw ZipError(error.what());
    }
    return true;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
    if (entries.empty()) {
        // libzip writes nothing at all for these; an empty archive is its 22-byte end record.
        return std::string("PK\x05\x06").append(18, '\0');
    }
    const SourceHandle output(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    ArchiveHandle archive = OpenSource(output, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) {
        AddEntry(archive.get(), entry);
    }
    if (zip_close(archive.get()) != 0) {
        throw ZipError(zip_strerror(archive.get()));
    }
    std::ignore = archive.release();  // zip_close has freed it.
    return ReadSource(output.get());
}

}  // namespace gh
