// The check-in tab: the month with the days signed, today's button, and five awards that stars buy.
#pragma once

#include <array>

#include "player/PanelPage.h"

namespace gh {

class Animator;
class MoneyController;

class UserDayCheck : public PanelPage {
public:
    static PanelPage& Build(Node& page, PageLayout layout);

    void SendMessageToServer() override;
    // The star's flashes stop.
    void OnLeft() override;
    // The stars may change in the game behind the panel.
    void OnFrame() override;

private:
    static constexpr std::array kStarsForAward{1, 3, 5, 8, 10};

    void BuildSummary(PageLayout layout);
    void PlaceSummary(Image& card, PageLayout layout);
    void BuildMonth(PageLayout layout);
    void BuildAwards(PageLayout layout);
    void BuildEffects();
    void BuildStarFlashes();

    // The sign-in star has landed on the count.
    void StarEndEvent();

    Routine WaitGetData();
    void CheckPage();
    void CheckStar();
    // 0 signs in today; 1 to 5 claim that award.
    void Claim(int Count);
    Routine GetReward(int Count);
    // Today's button may be pressed, and its highlight shows, or neither.
    void SetSignInOpen(bool open);
    void TodaySignIn();
    void RewardEffect(int award, bool isMoney);

    std::vector<Ref<Node>> Days;
    std::array<Ref<Button>, kStarsForAward.size()> awardButton;
    Ref<Button> SignInButton;
    Ref<Text> starText;
    Ref<Text> MonthStarText;
    Ref<Animator> StarAnim;
    std::array<Ref<Node>, 2> FlashEffect;
    Ref<Animator> MoneyMessage_Anim;
    Ref<MoneyController> mMoneyController;
    // The star count shown.
    int shownStars_ = -1;
};

}  // namespace gh
