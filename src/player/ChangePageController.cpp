#include "player/ChangePageController.h"

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "engine/Scenes.h"
#include "engine/widgets/Layout.h"
#include "player/RewardInGui.h"
#include "player/tabs/MemberInfo.h"
#include "player/tabs/UserDayCheck.h"
#include "player/tabs/UserQuest.h"

namespace gh {
namespace {

using DayCheck = MyPlayerData_Enum::DayCheck;

struct TabLook {
    const char* name;
    const char* label;
    const char* icon;
};

constexpr TabLook kTabs[] = {{"CheckIn", "hall.checkIn", "Hall_CheckIn"},
                             {"Quests", "hall.quests", "Hall_Quests"},
                             {"Lottery", "hall.lottery", "Hall_Lottery"},
                             {"Member", "hall.member", "Hall_Member"}};

// Where each tab's title stands, from the middle of the screen, and how large it is drawn, by layout and language; its
// button stands on it.
struct TabTitle {
    Vec2 at;
    Vec2 size;
};
using TabTitles = std::array<TabTitle, ChangePageController::kTabCount>;
constexpr TabTitles kLyingEnglish{
    {{{-492.6f, 207}, {116, 35}}, {{-311.1f, 207}, {117, 32}}, {{-125.9f, 207}, {136, 35}}, {{57.4f, 207}, {154, 35}}}};
constexpr TabTitles kLyingChinese{
    {{{-492.6f, 207}, {150, 36}}, {{-311.1f, 207}, {151, 37}}, {{-125.9f, 207}, {152, 37}}, {{57.4f, 207}, {154, 37}}}};
constexpr TabTitles kUprightEnglish{
    {{{-239, 458.5f}, {116, 35}}, {{-82, 460}, {117, 32}}, {{70, 458.5f}, {136, 35}}, {{221, 457.5f}, {154, 35}}}};
constexpr TabTitles kUprightChinese{
    {{{-240, 461}, {150, 36}}, {{-85.5f, 460.5f}, {151, 37}}, {{69, 460.5f}, {152, 37}}, {{220, 460.5f}, {154, 37}}}};

const TabTitles& TitlesFor(PageLayout layout) {
    const bool chinese = Localization().CH;
    if (layout.portrait) return chinese ? kUprightChinese : kUprightEnglish;
    return chinese ? kLyingChinese : kLyingEnglish;
}

bool HasShownData(int tab) {
    switch (tab) {
        case ChangePageController::kDayCheck: return PanelFlags().dayCheck == DayCheck::GetDataEnd;
        case ChangePageController::kQuest: return PanelFlags().Quest == MyPlayerDataEnum::GetDataEnd;
        case ChangePageController::kLottery: return PanelFlags().Lottery == MyPlayerDataEnum::GetDataEnd;
        default: return true;
    }
}

}  // namespace

void ChangePageController::Build(Node& root) {
    SetSorting(root, SortingLayer::Sys, kSortingOrder);
    auto& panel = root.Add<ChangePageController>();
    panel.Pages = {UserDayCheck::Build, UserQuest::Build, nullptr, MemberInfo::Build};
    Sys().OnClosePlayerData.Subscribe(panel, &ChangePageController::CloseMyPlayerData);
    Scenes::Loaded().Subscribe(panel, &ChangePageController::CloseIfOpen);
}

void ChangePageController::OpneMyPlayerData(int tab) {
    if (tab < 0 || tab >= kTabCount || Pages[tab] == nullptr) return;
    StopAllRoutines();
    window_.Remove();
    pages_ = {};
    layout_ = PageLayout::Current();
    tab_ = tab;
    BuildTogether([this] { BuildWindow(); });
    RewardInGui::AddRewardSocket(*window_.root);
    // An opening leaves the marks of earlier requests as they stand: their five seconds may still close it.
    ChagePageEvent(tab, false);
    StartRoutine(WaitData());
}

void ChangePageController::BuildWindow() {
    window_ = PageWindow::Add(GetNode(), "PlayerData", layout_);
    window_.close->onClick.Subscribe(*this, &ChangePageController::CloseMyPlayerData);

    std::vector<look::Tab> tabs;
    for (const TabLook& tab : kTabs) tabs.push_back({fmt::format("{}Tab", tab.name), Tr(tab.label), tab.icon});
    const auto buttons = look::AddTabs(window_.head, "ChangePageButtons", tabs, {}, layout_({171, 52}, {164, 56}));
    Node& row = *buttons.front()->GetNode().Parent();
    PageWindow::PlaceTabs(row, layout_);
    // The row's place on the screen; its own scale narrows it upright.
    const Vec2 rowAt = layout_({-185, 205.5f}, {0, 460});
    const Vec2 unscaled{1 / row.scale.x, 1 / row.scale.y};
    for (int tab = 0; tab < kTabCount; ++tab) {
        const TabTitle& title = TitlesFor(layout_)[tab];
        Node& button = buttons[tab]->GetNode();
        button.GetOrAdd<IgnoreLayout>();
        button.position = Vec3((title.at - rowAt) * unscaled);
        if (Node* icon = button.FindChild("Icon")) icon->SetActive(false);
        Node& label = buttons[tab]->label->GetNode();
        label.position = {};
        label.size = title.size * unscaled;
        buttons[tab]->SetActive(offered_[tab] != 0 && Pages[tab] != nullptr);
        if (tab == tab_) buttons[tab]->SetOnWithoutNotify(true);
        buttons[tab]->onClick.Subscribe(*this, [this, tab] {
            HallAudio().PlaySound(Sound::ButtonClick);
            ChagePageEvent(tab, true);
        });
    }
}

// The page shown before is put away as it stands, and its routines end; a tab shown again comes back with what it
// showed, and its request refreshes it. A tab button first clears the marks of the tabs' requests, so that an older
// answer cannot stand for the new one.
void ChangePageController::ChagePageEvent(int tab, bool clearsMarks) {
    if (const Ref<PanelPage> shown = pages_[tab_]) {
        shown->StopAllRoutines();
        if (tab != tab_) {
            shown->OnLeft();
            shown->GetNode().SetActive(false);
        }
    }
    // A claim keeps its mark: only the checks clear it.
    if (clearsMarks) ClearFlags(false);
    tab_ = tab;
    if (!pages_[tab]) {
        Node& page = AddNode(window_.body, fmt::format("{}Page", kTabs[tab].name), {}, layout_.PageSize());
        BuildTogether([&] { pages_[tab] = Pages[tab](page, layout_); });
    }
    pages_[tab]->GetNode().SetActive(true);
    pages_[tab]->SendMessageToServer();
}

// Until the tab has shown its data, the tabs and the close button stand alone over the game: the window's back and
// the page are hidden, and come at once with the data.
Routine ChangePageController::WaitData() {
    Image& back = window_.panel->Get<Image>();
    Node& body = *window_.body;
    auto& input = body.GetOrAdd<InputGroup>();
    back.SetEnabled(false);
    body.alpha = 0;
    input.interactable = false;
    co_await Until([this] { return HasShownData(tab_); });
    back.SetEnabled(true);
    body.alpha = 1;
    input.interactable = true;
}

RoutineHandle ChangePageController::StartResponseCheck() {
    return After(kReplySeconds, [this] { Reset_GetDataEnum(); }, Clock::Real);
}

void ChangePageController::Reset_GetDataEnum() {
    Sys().SwitchLoadTip_B(false);
    MyPlayerData_Enum& flags = PanelFlags();
    if (flags.Reward == MyPlayerDataEnum::NoResponse) {
        StopAllRoutines();
        flags.Reward = MyPlayerDataEnum::None;
    }
    const bool unanswered = flags.dayCheck == DayCheck::NoResponse || flags.Quest == MyPlayerDataEnum::NoResponse ||
                            flags.Lottery == MyPlayerDataEnum::NoResponse ||
                            flags.Memebereck == MyPlayerDataEnum::NoResponse;
    if (unanswered) CloseMyPlayerData();
    ClearFlags();
}

void ChangePageController::ClearFlags(bool withClaim) {
    MyPlayerData_Enum& flags = PanelFlags();
    flags.dayCheck = DayCheck::None;
    flags.Quest = flags.Lottery = flags.Memebereck = MyPlayerDataEnum::None;
    if (withClaim) flags.Reward = MyPlayerDataEnum::None;
}

void ChangePageController::CloseMyPlayerData() {
    // The marks stay: the five seconds of a request still unanswered close the panel again when they end.
    if (MyPlayerDataOpening()) {
        StopAllRoutines();
        window_.Remove();
        pages_ = {};
        Sys().SwitchLoadTip_B(false);
    }
    // Heard whether or not the panel was up: leaving a game and the error paths close it as a matter of course.
    HallAudio().PlaySound(Sound::ButtonCancle);
    Closed.Raise();
}

void ChangePageController::CloseIfOpen() {
    if (MyPlayerDataOpening()) CloseMyPlayerData();
}

// Some games turn with the device.
void ChangePageController::OnFrame() {
    if (MyPlayerDataOpening() && layout_.portrait != PageLayout::Current().portrait) OpneMyPlayerData(tab_);
}

}  // namespace gh
