// The player-data panel: one overlay with four tabs, opened from the hall and from the floating button in the games.
// Its window is built at each opening, for the orientation of that moment.
#pragma once

#include <array>

#include "player/PanelPage.h"

namespace gh {

class ChangePageController : public Component, public Singleton<ChangePageController> {
public:
    enum Tab { kDayCheck, kQuest, kLottery, kMemberInfo, kTabCount };
    using PageBuilder = PanelPage& (*)(Node& page, PageLayout layout);
    static constexpr int kSortingOrder = 6;

    static void Build(Node& root);

    // The lottery's is set by the layer above; a tab without one is not offered.
    std::array<PageBuilder, kTabCount> Pages{};
    Event<> Closed;
    Event<> CheckedIn;

    bool MyPlayerDataOpening() const { return static_cast<bool>(window_.root); }
    void OpneMyPlayerData(int tab);
    // Sounds the cancel even when the panel is shut.
    void CloseMyPlayerData();
    // Silent when the panel is shut.
    void CloseIfOpen();
    // Non-zero offers that tab.
    void ChangePageButtonsActiveCtrl(const std::array<int, kTabCount>& offered) { offered_ = offered; }

    // Each request has its own five seconds, which outlast the tab that sent it unless that tab stops them, and look
    // at the marks as they stand when they end: one started by an earlier request closes the panel on a later one that
    // is still unanswered, and each clears every mark.
    RoutineHandle StartResponseCheck();

    void OnFrame() override;

private:
    void BuildWindow();
    void ChagePageEvent(int tab, bool clearsMarks);
    Routine WaitData();
    void Reset_GetDataEnum();
    void ClearFlags(bool withClaim = true);

    std::array<int, kTabCount> offered_{1, 1, 1, 1};
    PageWindow window_;
    PageLayout layout_;
    // Built as each tab is first shown in this opening.
    std::array<Ref<PanelPage>, kTabCount> pages_;
    int tab_ = kDayCheck;
};

}  // namespace gh
