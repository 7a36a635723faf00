// Wendimere: a tea party in a garden of playing cards, twenty-five lines over three rows. Wilds that lead a line make
// it a line of wilds, multiplied wilds add their value to the line they stand on, and cats that land two by two hold
// the reels after them back while a glow runs on to the right.
//
// Hearts open the heart game, and three cats the feature menu, which the heart game ends in too: the pocket-watch
// wheel (after hearts only), a quick prize, or free spins. Every round of the feature picked is a server round, asked
// for with the feature's kind as the bet's play mode.
#pragma once

#include "games/slots/Wendimere/Bonus.h"
#include "games/slots/Wendimere/Rules.h"
#include "games/slots/Wendimere/RulesWheel.h"
#include "games/slots/line_four/LineFourGame.h"
#include "slot/kit/HoldBoard.h"
#include "slot/kit/PrizeWheel.h"

namespace gh::wendimere {

class Wendimere_QvGM : public LineFourGame {
public:
    Wendimere_QvGM();

    void BuildScene(Node& scene);
    void 點擊命令() override;
    std::optional<Tap> NextFeatureTap() const override;

    WendimereBonusGameKind Kind() const { return wendimereBonusGameKind; }

    // The clip a heart of the heart game plays once as it is fixed.
    static constexpr std::string_view kHeartFixClip = "Fix";
    // The clip a standby symbol loops while the reels stand.
    static constexpr std::string_view kStandbyClip = "Standby";

private:
    using Kind_t = WendimereBonusGameKind;
    // How the menu opens: after the heart count, on three cats, or again for a player who comes back to it.
    enum class MenuPath { Hearts, Scatter, HeartsResumed, ScatterResumed };
    // What the scene takes up when it opens.
    enum class Reconnect { None, Menu, HeartMenu, Wheel, FreeSpins };
    enum class WheelStemp { None, Start, Transition, Playing, Award, AwardEnd, Settlement, End };

    void ShowFirstBoard() override;
    void Resume() override;
    Routine BeforeSpin() override;
    bool SpinsByItself() const override;
    void SendBet() override;
    AudioTag BackgroundSong() const override;
    void OnStart() override;
    void StartRound() override;
    void RollStart() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    void OnReelLanded(int reel) override;
    // A wheel or quick-prize round turns no reel, so it goes on to its show at once.
    float SettleTime() const override { return IsFeatureRound() ? 0 : LineFourGame::SettleTime(); }
    // A wheel or quick-prize round leaves the spin button's quick stop as it was.
    void OnRollEnded() override {
        if (!IsFeatureRound()) {
            LineFourGame::OnRollEnded();
        }
    }
    // The quick prize's count takes its step on each tick of the states, as they do.
    void TickStates(float dt) override;

    Routine ShowScore() override;
    void ShowWins() override;
    void PlayWinSound() const;
    // The standby symbols stir on and on; the next spin or feature stops them with the rest of the show.
    void StirStandby();
    void 關閉中獎動畫() override;
    // Shows the backdrop of the feature of this kind alone; any other kind shows none.
    void BonusGameBg(Kind_t kind);
    void PlayHitSounds(int reel);
    // The feature's rounds take no line show of their own.
    bool IsFeatureRound() const {
        return wendimereBonusGameKind == Kind_t::PocketWatchWheel || wendimereBonusGameKind == Kind_t::QuickPrize ||
               quickStep_ != QuickStep::None;
    }
    // Sets the shown win and credit to their final amounts at once.
    static void FinalAmounts(double win);
    void EndFeature();
    // The base game's touch hints: up in the base game and the free spins, away while a feature covers the reels.
    void BuildTouchHints(Node& stage);
    void ShowTouchHints(bool shown);

    // Hearts: three respins of the cells without a heart, then the count kind by kind.
    void BuildHeartGame(Node& stage);
    Routine HeartGame();
    // The heart respins are announced; a hearts menu taken up again is announced alike.
    Routine RespinsTransition();
    Routine CountHearts();
    // The spin's hearts as the respins begin, and each respin's own once it has landed.
    Routine FixHearts(const Cells& hearts);
    // The count panel stays up beside the menu while its prizes count up, and goes with the count-up's end.
    void PanelBesideMenu(bool beside);
    // The count panel fades out beside the menu, and goes back to the heart game once it has.
    void CloseCountPanel();
    void GreyHeartBoard();
    void GreyHeartCell(int cell);

    // The menu (Menu.cpp).
    void BuildMenu(Node& scene);
    void BuildMenuTitle(Node& row);
    // While the respins run, the three prizes wait beside the board, as the menu will open with them.
    void BuildPrizeColumn(Node& heartGame);
    Routine FeatureMenu(MenuPath path);
    void OpenMenu(bool wheelOffered);
    void ShowMenuScreen(bool shown);
    void ShowOffer(const BonusOffer& offer);
    Routine CountUpOffer();
    // `freeShown` is where the free spins' figure stands: it carries on from kind to kind, a kind passed over too.
    Routine CountOfferKind(int kind, double& freeShown);
    Routine CountDown();
    void ButtonEvent(Kind_t kind);
    void EnableButtons(bool enable);
    // What the pick leads to: the wheel's intro, the quick prize or the free spins' opening. In a round that is being
    // shown, the wheel's first spin and a quick prize after hearts are asked for and shown at once; otherwise the
    // next round brings them.
    Routine AfterPick(bool inRound);

    // The wheel (Wheel.cpp).
    void BuildWheel(Node& scene);
    void BuildWatchEffects(Node& stage);
    Routine WheelTransition();
    Routine WheelIntro();
    Routine WheelRound();
    Routine TurnWheel(float endAngle);
    Routine WheelAward(WheelGameAwardKinds kind);
    Routine WheelSettlement();
    Routine WheelSettlementLeaves();
    // While the wheel's game is up the score box is drawn over it, so that an award's win can be read.
    void ScoreOverWheel(bool over);

    // The quick prize and the free spins (Features.cpp).
    void BuildQuickPrize(Node& scene);
    void OpenQuickPrize();
    // The transition and the panel, on their own clock from the pick: they wait for no round data.
    Routine QuickPrizePanel();
    Routine QuickPrizeRound();
    // One step of the quick prize's count into the shown win and onto its panel; the count ends once it is done.
    void StepQuickCount();
    Routine FreeSpinsTransition();
    Routine FreeSpinScore();
    Routine FreeSpinsSettlement();
    // The quick prize's whole is celebrated at the level of its round's own win.
    Routine CelebrateWhole(double whole);
    void ReadFreeRecord();

    Ref<Image> catCharacter_;

    std::optional<Board> heartFinal_;  // the board after the respins, in a round that opens the heart game
    Ref<Node> heartGame_;
    Ref<HoldBoard> heartBoard_;
    Ref<Node> countPanel_;
    RoutineHandle countPanelOut_;
    std::array<Ref<Text>, 3> countTexts_;
    std::array<Ref<Animator>, 3> countHearts_;  // the panel's heart of each kind
    // Of the state's clock: the spin that opens the menu or the hearts holds the round this long, and a wheel's spin
    // played in that round again after its award.
    static constexpr float kFeatureSpinHold = 2;
    // Each kind's panel heart: its clip as a heart of it is counted, and its clip under the kind's count-up.
    static constexpr std::array<const char*, 3> kCountHeartIn{"in_xxxx", "in_xxx", "in_xxx"};
    static constexpr std::array<const char*, 3> kCountHeartPay{"pay2", "pay2", "pay2_1"};

    // The feature kind of the moment, sent as the play mode of every request.
    Kind_t wendimereBonusGameKind = Kind_t::none;
    Reconnect reconnect_ = Reconnect::None;
    std::array<HeartGameInfo, 3> heartStages_;  // the offer after each kind of heart
    BonusOffer offer_;                          // what the menu offers
    Wendimere_WheelGameInfo wheelInfo_;
    Wendimere_QuickGameInfo quickInfo_;
    Wendimere_FreeGameInfo freeInfo_;
    WheelStemp wheelStemp_ = WheelStemp::None;
    // False while the wheel's settlement leaves: its round has ended, and the next waits for it to have gone.
    bool isWheelGameEnd_ = true;

    // The menu.
    Ref<Node> menu_;
    Ref<Button> wheelButton_, quickButton_, freeButton_;
    Ref<Node> wheelLock_;
    Ref<Text> wheelSpinsText_, wheelMinText_, wheelMaxText_, quickMinText_, quickMaxText_, freeSpinsText_;
    Ref<Text> countDownText_;
    Ref<Animator> menuTitle_, menuCharacter_;
    bool isLockMenu_ = true;  // a pick has been taken, or none may be yet
    bool wheelOffered_ = false;
    int TimeCount = 0;
    std::vector<Ref<Node>> FingerTouchArea;

    // The wheel.
    Ref<Node> wheelGame_;
    // Behind the reels, one for each feature: the wheel, the quick prize, the free spins.
    std::array<Ref<Node>, 3> featureBackdrops_;
    Ref<PrizeWheel> wheel_;
    Ref<Node> wheelBurst_, wheelPointer_;
    Ref<Node> wheelSide_;  // the spins left and the prizes
    std::array<Ref<Node>, 2> watchEffects_;
    Ref<Text> wheelRoundsText_, wheelGameMinText_, wheelGameMaxText_;

    // The quick prize.
    Ref<Node> quickPanel_;
    // Picked; its panel up, counting; the panel gone. The round's show ends the prize once both the panel has gone and
    // the count is done.
    enum class QuickStep { None, Start, Settlement, End };
    QuickStep quickStep_ = QuickStep::None;
    Ref<Text> quickTotalText_;
    // The quick prize's count while it runs: its whole, its step, and what the panel reads.
    struct QuickCount {
        double target = 0;
        double stride = 0;
        double counted = 0;
    };
    std::optional<QuickCount> quickCount_;
};

void BuildScene(Node& scene);

}  // namespace gh::wendimere
