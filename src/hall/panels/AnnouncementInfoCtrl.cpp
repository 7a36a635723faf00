/*
 * Polls the stored announcement each frame and, when its serial number changes, copies the
 * notice's lines by language into lines_. AnnouncementSetting then picks the line to show, and
 * runs again from the copy whenever TheEvent fires.
 */
#include "hall/panels/AnnouncementInfoCtrl.h"

#include "core/Stores.h"
#include "core/text/LocalizationManager.h"
#include "engine/Node.h"
#include "engine/widgets/Text.h"

namespace gh {
namespace {

constexpr int kNoticePost = 2;

// The languages a notice is written in; a block of any other number is never shown, not even with no language chosen.
bool IsNoticeLanguage(TargetLanguage language) {
    return language >= TargetLanguage::English && language <= TargetLanguage::Bengali;
}

}  // namespace

void AnnouncementInfoCtrl::OnCreate() {
    Localization().TheEvent.Subscribe(*this, &AnnouncementInfoCtrl::AnnouncementSetting);
}

void AnnouncementInfoCtrl::OnFrame() {
    const AnnouncementInfo& announcement = Players().AnnoInfo;
    // The number is stored before the checks below, so a notice without this post is looked at
    // once and leaves the text as it was.
    if (std::exchange(SerialNumber, announcement.SerialNumber) == announcement.SerialNumber) return;
    if (!announcement.announcePostTable || !announcement.AnnoPostInfoes.contains(kNoticePost)) return;
    lines_.clear();
    for (const AnnPostLang& block : announcement.AnnoPostInfoes.at(kNoticePost).LangList) {
        // If two blocks carry the same language, the later one wins.
        if (IsNoticeLanguage(block.LangEm)) lines_[block.LangEm] = block.Msg;
    }
    AnnouncementSetting();
}

void AnnouncementInfoCtrl::AnnouncementSetting() {
    const auto firstLine = [this](TargetLanguage language) {
        // Indexing adds an empty entry for a missing language, which then reads as having no line.
        return lines_[language].empty() ? std::string() : lines_[language].front();
    };
    const std::string own = firstLine(Localization().currentLanguage);
    GetNode().Get<Text>().SetText(own.empty() ? firstLine(TargetLanguage::English) : own);
}

}  // namespace gh
