// The hall's announcements, which the servers send as one text:
//   carousel;big wins;rotation #PS# post #AP# post ...
// A post is "type;seconds;mode" and then, each after a form feed, a language number and its lines.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/TargetLanguage.h"

namespace gh {

struct AnnPostLang {
    TargetLanguage LangEm = TargetLanguage::None;
    std::vector<std::string> Msg;
};

struct AnnoPostInfo {
    int Type = -1;               // 1 opens the carousel after a sign-in; 2 is the announcement panel's text
    double DisplayDuration = 0;  // seconds each line rests
    int DisplayMode = 0;         // 1: one line drawn at random; otherwise all in order
    std::vector<AnnPostLang> LangList;
};

struct AnnouncePostTable {
    bool Action = false;  // the carousel runs
    bool BigWinBroadcastFg = false;
    std::optional<std::string> TypeSequence;  // post types joined by ","
    std::vector<AnnoPostInfo> AnnoPostList;
};

namespace AnnouncePost {

// Nothing when the text holds no posts. Pieces that cannot be read are logged and dropped.
std::optional<AnnouncePostTable> AnnoPostDecodeTest(std::string_view text);

}  // namespace AnnouncePost

// The posts by type, up to the first that repeats a type.
std::map<int, AnnoPostInfo> PostsByType(const AnnouncePostTable& table);

}  // namespace gh
