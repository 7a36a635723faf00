#include "player/ChangePageController.h"

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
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
    ChagePageEvent(tab);
    StartRoutine(WaitData());
}

void ChangePageController::BuildWindow() {
    window_ = PageWindow::Add(GetNode(), "PlayerData", layout_);
    window_.close->onClick.Subscribe(*this, &ChangePageController::CloseMyPlayerData);

    std::vector<look::Tab> tabs;
    for (const TabLook& tab : kTabs) tabs.push_back({fmt::format("{}Tab", tab.name), Tr(tab.label), tab.icon});
    const auto buttons = look::AddTabs(window_.head, "ChangePageButtons", tabs, {}, layout_({171, 52}, {164, 56}));
    PageWindow::PlaceTabs(*buttons.front()->GetNode().Parent(), layout_);
    for (int tab = 0; tab < kTabCount; ++tab) {
        buttons[tab]->SetActive(offered_[tab] != 0 && Pages[tab] != nullptr);
        if (tab == tab_) buttons[tab]->SetOnWithoutNotify(true);
        buttons[tab]->onClick.Subscribe(*this, [this, tab] {
            HallAudio().PlaySound(Sound::ButtonClick);
            ChagePageEvent(tab);
        });
    }
}

// The page shown before is put away as it stands, and its routines end; a tab shown again comes back with what it
// showed, and its request refreshes it.
void ChangePageController::ChagePageEvent(int tab) {
    if (const Ref<PanelPage> shown = pages_[tab_]) {
        shown->StopAllRoutines();
        if (tab != tab_) {
            shown->OnLeft();
            shown->GetNode().SetActive(false);
        }
    }
    // A claim keeps its mark: only the checks clear it.
    ClearFlags(false);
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

void ChangePageController::StartResponseCheck() {
    After(kReplySeconds, [this] { Reset_GetDataEnum(); }, Clock::Real);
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
    const bool wasOpen = MyPlayerDataOpening();
    if (wasOpen) {
        StopAllRoutines();
        window_.Remove();
        pages_ = {};
        ClearFlags();
        Sys().SwitchLoadTip_B(false);
    }
    // Heard whether or not the panel was up: leaving a game and the error paths close it as a matter of course.
    HallAudio().PlaySound(Sound::ButtonCancle);
    if (wasOpen) Closed.Raise();
}

void ChangePageController::CloseIfOpen() {
    if (MyPlayerDataOpening()) CloseMyPlayerData();
}

// Some games turn with the device.
void ChangePageController::OnFrame() {
    if (MyPlayerDataOpening() && layout_.portrait != PageLayout::Current().portrait) OpneMyPlayerData(tab_);
}

}  // namespace gh
