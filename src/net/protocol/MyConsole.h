// The servers' console, which writes into the log.
#pragma once

#include "base/Log.h"
#include "net/protocol/Codes.h"

namespace gh {

struct MyConsole {
    // Release leaves the general messages out.
    ConsoleMode consoleMode = ConsoleMode::Debug;

    void WriteLine(std::string_view text, MessageType type = MessageType::General) const {
        if (type == MessageType::Error) {
            WriteLog(LogLevel::Error, text);
        } else if (type == MessageType::Warning) {
            WriteLog(LogLevel::Warning, text);
        } else if (consoleMode == ConsoleMode::Debug) {
            WriteLog(LogLevel::Info, text);
        }
    }
};

}  // namespace gh
