/*
 * Reads and writes zip archives through libzip, turning its error codes into ZipError. Both
 * factories wrap a file or a byte string in a libzip source, open it read-only with OpenSource and
 * hand it to the constructor, which lists the names. Read and Extract then pull an entry through
 * StreamEntry in pieces, into a string or into a partial file that is renamed once complete.
 * WriteZip goes the other way: it fills an archive over a memory source, closes it and reads the
 * source back. Ownership passes between the handles here and libzip at set points, so the order of
 * calls matters.
 */
#include "platform/Zip.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include "platform/Files.h"

namespace gh {
namespace fs = std::filesystem;
namespace {

// The size of one piece in StreamEntry; the buffer lies on the stack.
constexpr size_t kBufferSize = 64 * 1024;
constexpr zip_uint64_t kLargestEntryInMemory = 256 * 1024 * 1024;
// A DOS date keeps the day in bits 0 to 4, the month in bits 5 to 8 and the years since 1980 above
// them, so (1 << 5) | 1 is 33: year 0, month 1, day 1. One fixed date for each entry keeps the
// clock out of the written bytes.
constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;  // 1 January 1980.

using ArchiveHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using SourceHandle = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The archive takes a reference of its own to the source.
ArchiveHandle OpenSource(const SourceHandle& source, int flags) {
    // A source that could not be created arrives here as null, so the factories need no check of
    // their own.
    if (!source) {
        throw ZipError("the archive cannot be opened");
    }
    zip_error_t error;
    zip_error_init(&error);
    ArchiveHandle archive(zip_open_from_source(source.get(), flags, &error), &zip_discard);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        throw ZipError(reason);
    }
    // A successful open takes over the caller's reference. This adds a second one, so that the
    // archive and the SourceHandle can each release theirs. After a failed open the caller still
    // owns the only one, which is why this comes after the check.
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
    // A count of 0 ends the loop; -1 is non-zero and so reaches the check inside. An empty entry
    // never calls `consume`.
    while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (count < 0) {
            throw ZipError(fmt::format("{}: {}", entry.name, zip_file_strerror(file.get())));
        }
        total += static_cast<zip_uint64_t>(count);
        // The bytes are counted as they come out, because the declared size is only a claim: an
        // entry that declares 100 bytes and yields 65,536 stops at its first piece. The limit is
        // compared with the declared size, so an oversized entry also fails before any of it is
        // consumed.
        if (total > entry.size || entry.size > limit) {
            throw ZipError(fmt::format("{} is too large", entry.name));
        }
        consume(std::string_view(buffer.data(), static_cast<size_t>(count)));
    }
}

// Writes to a partial file beside the rename, so `target` is either absent, as it was before, or
// complete. An empty entry still makes a file, since opening the stream creates it.
void ExtractFile(zip_t* archive, size_t index, const fs::path& target) {
    fs::create_directories(target.parent_path());
    const fs::path partial = PartialFile(target);
    try {
        std::ofstream output(partial, std::ios::binary);
        // The free space on the target's disk serves as the limit, so an entry that cannot fit is
        // refused before its first piece is written.
        StreamEntry(archive, index, fs::space(target.parent_path()).available,
                    [&](std::string_view piece) { output << piece; });
        // Failed writes only mark the stream. Closing flushes what is still buffered, so the check
        // after it covers the whole file, and it must come before the rename.
        output.close();
        if (!output) {
            throw ZipError(fmt::format("cannot write {}", target.string()));
        }
        fs::rename(partial, target);
    } catch (...) {
        // The stream is already closed by unwinding. A failed removal is ignored so that the first
        // error is the one reported.
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
}

// libzip does not copy the bytes here (the last argument is 0) and reads them in zip_close, so
// `entry` must outlive the closing of the archive.
void AddEntry(zip_t* archive, const ZipEntry& entry) {
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
        // The archive owns the source only once zip_file_add succeeds; until then it has to be
        // freed here.
        zip_source_free(source);
        throw ZipError(fmt::format("{}: {}", entry.name, zip_strerror(archive)));
    }
    const auto index = static_cast<zip_uint64_t>(added);
    zip_set_file_compression(archive, index, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0);
}

// A file read through a function source, which unscrambles what it reads. It holds the file open from the start, so a
// file replaced or removed meanwhile is still read as it was.
class ScrambledFile {
public:
    // Takes ownership of `file`, which the destructor closes.
    ScrambledFile(std::FILE* file, zip_uint64_t size, std::uint8_t scramble)
        : file_(file), size_(size), scramble_(scramble) {
        zip_error_init(&error_);
    }
    ~ScrambledFile() {
        std::fclose(file_);
        zip_error_fini(&error_);
    }
    // A copy would close the same file twice.
    ScrambledFile(const ScrambledFile&) = delete;
    ScrambledFile& operator=(const ScrambledFile&) = delete;

    // libzip calls back through a plain function pointer; `state` is the object given to
    // zip_source_function_create.
    static zip_int64_t Serve(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        return static_cast<ScrambledFile*>(state)->Do(data, length, command);
    }

private:
    zip_int64_t Do(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
            // Opening only rewinds and closing does nothing, so libzip can open the source
            // repeatedly over the one file handle.
            case ZIP_SOURCE_OPEN: return Seek(0);
            case ZIP_SOURCE_READ: {
                const std::size_t count = std::fread(data, 1, length, file_);
                // A short count without an error is the end of the file and is returned as it is.
                if (count < length && std::ferror(file_)) return Failed(ZIP_ER_READ);
                auto* bytes = static_cast<std::uint8_t*>(data);
                // The same byte applies at every position, so reads after a seek need no extra
                // state. For example, 0x50 stored as 0x5F with a scramble of 0x0F comes back as
                // 0x5F ^ 0x0F = 0x50.
                for (std::size_t i = 0; i < count; ++i) bytes[i] ^= scramble_;
                return static_cast<zip_int64_t>(count);
            }
            case ZIP_SOURCE_CLOSE: return 0;
            case ZIP_SOURCE_STAT: {
                auto* stat = static_cast<zip_stat_t*>(data);
                zip_stat_init(stat);
                stat->size = size_;
                stat->valid |= ZIP_STAT_SIZE;
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
            // libzip sends this when the last reference goes. The object must not be touched
            // afterwards.
            case ZIP_SOURCE_FREE: delete this; return 0;
            case ZIP_SOURCE_SEEK: {
                // Turns an offset from the start, the current place or the end into an absolute
                // one and rejects any outside the file: -22 from the end of 1,000 bytes gives 978.
                // On failure it has already filled `error_`.
                const zip_int64_t at = zip_source_seek_compute_offset(static_cast<zip_uint64_t>(std::ftell(file_)),
                                                                      size_, data, length, &error_);
                return at < 0 ? -1 : Seek(at);
            }
            case ZIP_SOURCE_TELL: return std::ftell(file_);
            case ZIP_SOURCE_SUPPORTS:
                // The list must match the cases above and end with -1. Seek and tell have to be in
                // it, since a zip's directory lies at its end.
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                      ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                                      ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
            default: return Failed(ZIP_ER_OPNOTSUPP);
        }
    }

    zip_int64_t Seek(zip_int64_t at) { return std::fseek(file_, at, SEEK_SET) == 0 ? 0 : Failed(ZIP_ER_SEEK); }

    zip_int64_t Failed(int code) {
        zip_error_set(&error_, code, errno);
        return -1;
    }

    std::FILE* file_;
    zip_uint64_t size_;
    std::uint8_t scramble_;
    zip_error_t error_;
};

// Returns null when the file cannot be sized or opened, which OpenSource reports. On success the
// source owns `state` and deletes it through ZIP_SOURCE_FREE.
zip_source_t* ScrambledSource(const fs::path& file, std::uint8_t scramble) {
    std::error_code failed;
    const auto size = fs::file_size(file, failed);
    std::FILE* opened = failed ? nullptr : std::fopen(file.c_str(), "rb");
    if (!opened) return nullptr;
    auto* state = new ScrambledFile(opened, size, scramble);
    zip_source_t* source = zip_source_function_create(&ScrambledFile::Serve, state, nullptr);
    if (!source) delete state;
    return source;
}

// To be called after zip_close, when the source holds the finished archive and its size is known.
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

// Members are destroyed in reverse order, so `handle` lets go before `bytes`, which it reads from,
// is freed. Keep `bytes` declared first.
struct ZipReader::Archive {
    std::string bytes;  // What `handle` reads from, for an archive in memory.
    ArchiveHandle handle{nullptr, &zip_discard};
    std::vector<std::string> names;
};

ZipReader ZipReader::FromFile(const fs::path& file, std::uint8_t scramble) {
    auto archive = std::make_unique<Archive>();
    zip_source_t* source =
        scramble == 0 ? zip_source_file_create(file.c_str(), 0, -1, nullptr) : ScrambledSource(file, scramble);
    archive->handle = OpenSource({source, &zip_source_free}, ZIP_RDONLY);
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
    // The string is moved to its final place before its address is taken: a short string holds its
    // characters inside itself, so a pointer taken earlier would dangle. Moving the ZipReader
    // later moves only the pointer to the Archive.
    archive->bytes = std::move(bytes);
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, nullptr);
    archive->handle = OpenSource({source, &zip_source_free}, ZIP_RDONLY);
    return ZipReader(std::move(archive));
}

ZipReader::ZipReader(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {
    const zip_int64_t count = zip_get_num_entries(archive_->handle.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive_->handle.get(), static_cast<zip_uint64_t>(index), 0);
        // An entry without a name still gets an item, so positions in `names` stay equal to
        // libzip's indexes, as Extract relies on.
        archive_->names.emplace_back(name != nullptr ? name : "");
    }
}

// Defaulted here, where Archive is a complete type. A reader that has been moved from holds no
// archive and may only be assigned to or destroyed.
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
    // Room for the whole entry at once: a page of pictures grown piece by piece would take twice its size on the way.
    std::string bytes;
    // A declared size above the limit reserves nothing, so it cannot force a huge allocation;
    // StreamEntry then refuses the entry.
    if (zip_stat_t entry; zip_stat_index(archive_->handle.get(), static_cast<zip_uint64_t>(index), 0, &entry) == 0 &&
                          (entry.valid & ZIP_STAT_SIZE) != 0 && entry.size <= kLargestEntryInMemory) {
        bytes.reserve(entry.size);
    }
    StreamEntry(archive_->handle.get(), static_cast<zip_uint64_t>(index), kLargestEntryInMemory,
                [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

bool ZipReader::Extract(size_t index, const fs::path& folder) const {
    // An index beyond the names throws std::out_of_range from at(), not ZipError.
    const auto target = PathInside(folder, archive_->names.at(index));
    if (!target) {
        return false;
    }
    try {
        // A path ending in a slash has no filename: "Game/folder/" becomes a folder, "Game/empty"
        // a file.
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
    // Holds its own reference, because closing the archive drops the archive's and the result is
    // read from the source afterwards.
    const SourceHandle output(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    ArchiveHandle archive = OpenSource(output, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) {
        AddEntry(archive.get(), entry);
    }
    // The entries are compressed and written here. A failed close leaves the archive alive, so its
    // error text can be read and the handle discards it.
    if (zip_close(archive.get()) != 0) {
        throw ZipError(zip_strerror(archive.get()));
    }
    std::ignore = archive.release();  // zip_close has freed it.
    return ReadSource(output.get());
}

}  // namespace gh
