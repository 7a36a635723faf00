// What the tool plane pops up over a game: its bet limits, the jackpot's smallest bet, an unfinished game, and the
// marks of demo play.
#pragma once

#include "core/traits/Families.h"
#include "engine/widgets/Text.h"

namespace gh {

class ToolNotices : public Component {
public:
    explicit ToolNotices(GameKind kind) : kind_(kind) {}

    // The player asks to leave the demo.
    Event<> LeaveDemo;
    // The seat is set up: only then does a spent demo credit show the demo's end.
    bool seatReady = false;

    bool ShowsBetLimits() const { return betLimits_->ActiveSelf(); }
    // They stay hidden in a build that has them switched off.
    void ShowBetLimits(bool shown);
    void ShowStartBet(bool shown);
    void ShowUnfinishedGame(bool shown);

    void OnCreate() override;
    void OnFrame() override;

private:
    void BuildBetLimits();
    void BuildUnfinishedGame();
    void BuildDemoMarks();

    GameKind kind_;
    Ref<Node> betLimits_;
    Ref<Text> minimumBet_;
    Ref<Text> maximumBet_;
    Ref<Text> minimumTotal_;
    Ref<Node> startBet_;
    Ref<Text> startBetText_;
    Ref<Node> unfinished_;
    Ref<Text> unfinishedBet_;
    Ref<Text> unfinishedWin_;
    Ref<Node> demoTip_;
    Ref<Node> uprightDemoTip_;
    Ref<Node> demoMask_;
};

}  // namespace gh
