/*
 * Reads and writes whole files, lists folders, checks relative names and makes temporary folders.
 * WriteFileAtomically writes to the path from PartialFile and renames it into place, so a reader
 * finds either the old file or the complete new one. A reader from HeldFile keeps to the file it
 * opened, even after such a rename.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

namespace gh {
namespace fs = std::filesystem;
namespace {

// Returns 0, or the error number of the failed write.
int WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // May write fewer bytes than asked, so the loop goes on with the rest; an interrupted call
        // is tried again.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails if the file has shrunk since its size was taken. An empty file gives an empty string,
    // not nullopt.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

std::function<std::optional<std::string>()> HeldFile(const fs::path& file) {
    const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened < 0) return {};
    // Shared, because a std::function can be copied; the last copy to go closes the descriptor.
    const auto descriptor = std::shared_ptr<const int>(new int(opened), [](const int* held) {
        ::close(*held);
        delete held;
    });
    return [descriptor]() -> std::optional<std::string> {
        struct stat status{};
        if (::fstat(*descriptor, &status) != 0) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        for (std::size_t done = 0; done < bytes.size();) {
            // Reads at a given offset, so copies of the reader do not move each other's position.
            const ssize_t count =
                ::pread(*descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            // The end came before the size that fstat gave: the file was cut short meanwhile.
            if (count == 0) return std::nullopt;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) done += static_cast<std::size_t>(count);
        }
        return bytes;
    };
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, FileAccess access) {
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path());
    }
    const fs::path partial = PartialFile(file);
    ::unlink(partial.c_str());  // A leftover would keep its old permissions.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // O_EXCL refuses a path that exists, even a symbolic link, so the file is new and has this
    // mode, less the umask.
    const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
    }
    int error = WriteAll(descriptor, bytes);
    // Closing can report a late write error; an earlier error is kept.
    if (::close(descriptor) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(partial.c_str(), file.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(partial.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
    }
}

fs::path PartialFile(const fs::path& file) {
    return file.string() + ".part";
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name) {
    std::string portable(name);
    // Done first, so that "a\..\b" is caught by the check for ".." below.
    std::ranges::replace(portable, '\\', '/');
    const bool hasDrive = portable.size() > 1 && portable[1] == ':';
    if (portable.empty() || portable.front() == '/' || hasDrive || portable.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const fs::path relative(portable);
    // Compares whole parts of the path: "a/../b" is refused, while "a..b" is allowed.
    if (std::find(relative.begin(), relative.end(), "..") != relative.end()) {
        return std::nullopt;
    }
    return folder / relative;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            files.push_back(entry.path());
        }
    }
    // A directory is listed in no set order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "gamehall-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace gh
