/*
 * Decodes the announcement text into a table by cutting it at ever finer separators.
 * AnnoPostDecodeTest splits off the settings and the posts, ReadPost reads a post's head, and
 * ReadLanguageBlock reads its lines in one language. A piece that fails comes back as an empty
 * optional, and its caller leaves it out and carries on.
 */
#include "core/notices/AnnouncePost.h"

#include <span>

#include "base/Log.h"
#include "base/Strings.h"

namespace gh {
namespace {

constexpr std::size_t kHeadFields = 3;

// Empty pieces are dropped, so a leading, trailing or doubled separator adds no section or post.
std::vector<std::string> PiecesBetween(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

// "1;0;1,2" gives Action true, BigWinBroadcastFg false and TypeSequence "1,2". With fewer than
// three fields TypeSequence stays unset, and the carousel then keeps its former rotation and
// posts.
AnnouncePostTable ReadSettings(std::string_view head) {
    const std::vector<std::string> fields = Split(head, ';');
    AnnouncePostTable table;
    table.Action = fields.front() == "1";
    table.BigWinBroadcastFg = fields.size() > 1 && fields[1] == "1";
    if (fields.size() >= kHeadFields) {
        table.TypeSequence = fields[2];
    } else {
        LogWarning("公告設定 字串解譯錯誤: {} of {} fields", fields.size(), kHeadFields);
    }
    return table;
}

// The block is cut into lines before their carriage returns go: a line of nothing but one stays, as an empty line.
std::optional<AnnPostLang> ReadLanguageBlock(std::string_view block) {
    const std::vector<std::string> lines = SplitNonEmpty(block, "\n");
    // The first line is the language number, so a block needs at least two lines to hold any text.
    const std::optional<int> language = lines.size() > 1 ? ParseInt(lines.front()) : std::nullopt;
    if (!language) {
        LogWarning("訊息語言包 解譯錯誤: a language number and a line are needed");
        return std::nullopt;
    }
    AnnPostLang result{static_cast<TargetLanguage>(*language), {}};
    for (const std::string& line : std::span(lines).subspan(1)) result.Msg.push_back(Replace(line, "\r", ""));
    return result;
}

std::optional<AnnoPostInfo> ReadPost(std::string_view text) {
    const std::vector<std::string> pieces = SplitNonEmpty(text, "\f");
    if (pieces.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> head = Split(pieces.front(), ';');
    // Pads a short head so that the three reads below stay in range; a padded field then fails to
    // parse and the post is dropped.
    head.resize(kHeadFields);
    const std::optional<int> type = ParseInt(head[0]);
    const std::optional<double> duration = ParseDouble(head[1]);
    const std::optional<int> mode = ParseInt(head[2]);
    if (!type || !duration || !mode) {
        LogWarning("公告資訊 字串解譯錯誤: a post's head needs three numbers");
        return std::nullopt;
    }

    AnnoPostInfo post{*type, *duration, *mode, {}};
    // A bad block costs only its own language. The post is returned even if no block could be
    // read.
    for (const std::string& block : std::span(pieces).subspan(1)) {
        if (auto lines = ReadLanguageBlock(block)) {
            post.LangList.push_back(std::move(*lines));
        }
    }
    return post;
}

}  // namespace

std::optional<AnnouncePostTable> AnnouncePost::AnnoPostDecodeTest(std::string_view text) {
    const std::vector<std::string> sections = PiecesBetween(text, "#PS#");
    // Settings without posts count as no table. Sections after the second are not read.
    if (sections.size() < 2) {
        return std::nullopt;
    }
    AnnouncePostTable table = ReadSettings(sections[0]);
    const std::vector<std::string> posts = PiecesBetween(sections[1], "#AP#");
    if (posts.empty()) {
        return std::nullopt;
    }
    for (const std::string& postText : posts) {
        if (auto post = ReadPost(postText)) {
            table.AnnoPostList.push_back(std::move(*post));
        }
    }
    return table;
}

std::map<int, AnnoPostInfo> PostsByType(const AnnouncePostTable& table) {
    std::map<int, AnnoPostInfo> posts;
    for (const AnnoPostInfo& post : table.AnnoPostList) {
        if (!posts.emplace(post.Type, post).second) {
            LogWarning("The announcements repeat post type {}; the rest is ignored", post.Type);
            // Stops instead of skipping the duplicate: types 1, 2, 1, 3 give posts 1 and 2, and 3
            // is left out too.
            break;
        }
    }
    return posts;
}

}  // namespace gh
