// The developers' log on screen, off unless the test switchboard enables it. Key L shows or hides it, key C copies it.
#pragma once

#include <string>
#include <string_view>

namespace gh::TestLog {

// Creates the window the first time. Switching it off keeps the window and its text.
void TestLogEnable(bool active);
bool IsEnabled();

// Both do nothing while the log is off. An entry is a line with the time, then the text.
void ShowText(std::string_view text);
void ClearText();

const std::string& InfoText();

}  // namespace gh::TestLog
