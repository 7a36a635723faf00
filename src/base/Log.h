// The log. An error means a fault in this program and fails any test that did not ask for it; what the outside
// world may legitimately cause is a warning. Safe to call from any thread.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace gh {

enum class LogLevel { Debug, Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view text);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

// Receives every line for as long as it lives. The function must not log.
class LogSink {
public:
    using Function = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Function write);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Function write_;
};

// Lines below this level stay off standard error. It starts at Warning.
void SetConsoleLogLevel(LogLevel level);
std::string_view LogLevelName(LogLevel level);
// How many errors this process has logged.
int LoggedErrorCount();

// Logs the exception being handled as an error. `where` may be a mangled type name.
void LogCurrentException(const char* where);

// Runs one callback, so that its failure ends only itself. Returns whether it ran to its end.
template <class Callback>
bool Guarded(const char* where, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        LogCurrentException(where);
        return false;
    }
}

}  // namespace gh
