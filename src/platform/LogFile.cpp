/*
 * Builds a spdlog logger over a rotating file and feeds it from a LogSink, which holds the logger
 * for as long as the LogFile lives.
 */
#include "platform/LogFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace gh {
namespace {

constexpr size_t kBytesPerFile = 2 * 1024 * 1024;
// Beside the current file, so the log takes about 4 x 2 MiB = 8 MiB at most.
constexpr size_t kOlderFiles = 3;

}  // namespace

LogFile::LogFile(const std::filesystem::path& folder) {
    try {
        auto files = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((folder / "gamehall.log").string(),
                                                                            kBytesPerFile, kOlderFiles);
        auto logger = std::make_shared<spdlog::logger>("gamehall", std::move(files));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %v");
        logger->flush_on(spdlog::level::info);  // The last lines before a crash are the ones that matter.
        sink_.emplace([logger](LogLevel level, std::string_view text) {
            if (level != LogLevel::Debug) {
                // Every line goes out at info level, which triggers the flush; its real level is
                // in the text.
                logger->info("{}: {}", LogLevelName(level), text);
            }
        });
    } catch (const spdlog::spdlog_ex& error) {
        LogWarning("No log file is kept: {}", error.what());
    }
}

}  // namespace gh
