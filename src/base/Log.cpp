/*
 * Both WriteLog forms end in one place, which counts errors, writes to standard error and passes
 * the line to each living LogSink. One mutex guards the sink list and keeps lines from different
 * threads whole.
 */
#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "base/Object.h"

namespace gh {
namespace {

std::mutex sinkMutex;
std::vector<const LogSink::Function*> sinks;
std::atomic<LogLevel> consoleLevel = LogLevel::Warning;
std::atomic<int> errorCount = 0;

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ++errorCount;
    const std::lock_guard lock(sinkMutex);
    if (level >= consoleLevel) std::fputs(fmt::format("[{}] {}\n", LogLevelName(level), text).c_str(), stderr);
    // Sinks run with the mutex held. One that logged would lock it a second time on the same
    // thread, which std::mutex does not allow.
    for (const auto* sink : sinks) (*sink)(level, text);
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    WriteLog(level, fmt::vformat(format, args));
}

LogSink::LogSink(Function write) : write_(std::move(write)) {
    const std::lock_guard lock(sinkMutex);
    // The list holds the address of a member, which stays put because a LogSink can't be copied or
    // moved.
    sinks.push_back(&write_);
}

LogSink::~LogSink() {
    const std::lock_guard lock(sinkMutex);
    std::erase(sinks, &write_);
}

void SetConsoleLogLevel(LogLevel level) {
    consoleLevel = level;
}

std::string_view LogLevelName(LogLevel level) {
    constexpr std::string_view kNames[] = {"debug", "info", "warning", "error"};
    return kNames[static_cast<int>(level)];
}

int LoggedErrorCount() {
    return errorCount;
}

void LogCurrentException(const char* where) {
    try {
        // Rethrows to learn the type, so this must run inside a catch block; with no current
        // exception, `throw` ends the program.
        throw;
    } catch (const std::exception& failure) {
        LogError("{}: {}", ReadableTypeName(where), failure.what());
    } catch (...) {
        LogError("{}: unknown failure", ReadableTypeName(where));
    }
}

}  // namespace gh
