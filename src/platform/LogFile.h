// Copies the log into rotating files, for as long as it lives.
#pragma once

#include <filesystem>
#include <optional>

#include "base/Log.h"

namespace gh {

class LogFile {
public:
    // Writes "gamehall.log" and a few older ones in `folder`. When that cannot be done, warns and writes nothing.
    explicit LogFile(const std::filesystem::path& folder);

private:
    std::optional<LogSink> sink_;
};

}  // namespace gh
