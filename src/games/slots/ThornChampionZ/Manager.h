// ThornChampionZ: 243 ways on 5x3, roses that open on a credit, a jackpot or free games, a pool of roses that a golden
// rose fills again, five jackpots of the game's own, free games with extra games, and a bought free game.
#pragma once

#include "engine/motion/Particles.h"
#include "games/slots/ThornChampionZ/Figures.h"
#include "games/slots/ThornChampionZ/Meter.h"
#include "games/slots/ThornChampionZ/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/SingleBetGame.h"

namespace gh::thorn_champion {

// The roses of each colour still to come, as the server counts them: blue, red, orange, golden.
class ThornChampionZ_RoseLeftCtrl : public Component {
public:
    std::array<Ref<Text>, kRoseTypes> leftText;
    // Each colour's rose: it plays "show_sj_3" as one of its roses lands, and then rests in "idle_sj".
    std::array<Ref<Animator>, kRoseTypes> icon;
    // The whole panel's "ResetPrizeAmount", as a golden rose fills the pool again.
    Ref<Animator> animator;

    // Takes the server's counts: as the game opens, comes back to its seat, or a golden rose fills the pool.
    void ResetDefaultPrizePool(const std::vector<int>& counts);
    // One rose of the colour has landed: its rose plays at once, its count drops a third of a second later.
    void AmountMinus(TCZ_RoseType type);
    // The panel takes the pool again: its animation and sound.
    void ResetAnim();
    int Left(TCZ_RoseType type) const { return leftNum_.at(Index(type)); }

private:
    static std::size_t Index(TCZ_RoseType type) { return static_cast<std::size_t>(type) - 1; }
    std::array<int, kRoseTypes> leftNum_{};
};

// The golden rose's states in its show: it opens and then rests; as the show ends it opens once more and holds.
inline constexpr const char* kGoldenOpen = "opean_jackpot_qiyong";
inline constexpr const char* kGoldenIdle = "idle";
inline constexpr const char* kGoldenOpenOnce = "opean_jackpot_qiyong_once";

class ThornChampionZ_QvGM : public SingleBetGame {
public:
    ThornChampionZ_QvGM();

    Ref<ThornChampionZ_RoseLeftCtrl> roseLeftCtrl;
    Ref<BuyPanel> indepMgr;
    Ref<Text> indepPrice;  // the buy button's price: white while the button is offered, grey otherwise
    Ref<Node> boughtMark;
    Ref<Image> meterRose;
    Ref<ThornChampionZ_EnergyRoseController> energyRoseController;
    std::array<Ref<Animator>, kJackpotLevels> jackpotBoards;  // Mini first, over the reels
    // The full-screen jackpot board behind the banner that writes the level and counts its amount: a background in
    // the level's colour, sparks that start in it and stars in the level's star colour.
    Ref<Node> jackpotCanvas;
    Ref<Image> jackpotTint;
    Ref<Particles> jackpotSparks;
    Ref<Particles> jackpotStars;
    Ref<Animator> bigWinAnim;  // the big win's light over the reels
    // The big win's effects over the reels, its light, its coins and its roses: they loop while it shows, and play out
    // as it closes.
    std::array<Ref<Particles>, 3> bigWinEffects;
    // The golden rose's show as it fills the pool again: its rose opens and rests, stars rise over it, and as it goes
    // the stars rise again with its petals.
    Ref<Node> findGolden;
    Ref<Animator> findGoldenRose;
    Ref<Particles> findGoldenStar;
    Ref<Particles> findGoldenPetals;
    Ref<Node> reelFrame;           // greys through the scatter show, until the reels spin again
    Ref<Animator> goldenParticle;  // sparkles over a golden rose from its opening until the reels spin again
    Ref<Animator> bigWinShake;     // the reels' "BigWinShake", and their "New State"
    // Crosses the reels, now and then, while a free game is being won: its face, its hair and its hat.
    Ref<Node> previewNode;
    std::array<Ref<Skeleton>, kPreviewParts> preview;

    std::vector<TCZ_RoseInfo> roseInfos;

    void OnStart() override;
    void ReelRoll() override;
    void QuickResult() override;

    // The jackpot of the level at this total bet: the server's multiple of it.
    static double JackpotOf(TCZ_Jackpot level, double bet);
    // A jackpot's credit text, in thousands from 10^8.
    static std::string JackpotText(double amount);

private:
    void ShowFirstBoard() override;
    void OnIdle() override;
    void StartRound() override;
    // A new bet prices the buy button again: its price is white while the credit covers it and the bet may buy.
    void 押注變更() override;
    void PaintPrice(bool offered);
    // A free round goes on from the win shown so far; the spin that wins the free game starts it from nothing.
    void RollStart() override;
    // In a free game the win shown is the free game's whole win so far.
    bool CheckArtWinCredit(bool End, double SlowTime = 1) override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    bool Anticipates(int reel) const override;
    void LocalUpdate() override;
    void ReConnect() override;
    bool CheckBGM() override;
    // A bought round's price leaves the shown credit as its request goes out; the round's start then takes nothing.
    void SendBet() override;
    double CreditDeducten() override;

    void ShowWins() override;
    // A big win's celebration makes the phone vibrate through it.
    void CelebratAnim_Start(int type, float seconds, double win) override;
    // A tap ends the celebration, as its time does: its art goes, and the ways' lights and the win over the reels stay
    // until the next spin.
    bool SkipClosesShow() const override { return false; }
    void CloseCelebration();
    Routine HoldAward(double win, bool freshPress);
    AudioTag WinSound() const override { return {}; }
    // The round's wins, ways and roses, reach ten times the total bet: the big win's show in place of a win sound.
    bool ScoreJudge() const;
    void PlayAwardSound();
    // The win sounds give way to their endings.
    static void StopWinSounds();
    // The round's win over the reels, held so long, and the win sounds' endings.
    Routine ShowRoundWin(float hold, bool bigWin);
    // A round that wins free games or adds some: the scatters stand out of the grey reels, the phone pulses.
    Routine ScatterShow();
    void BigWin();
    void BigWinClose();
    Routine HoldEnd() override;
    void GreyCell(int cell, bool grey);
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    Routine ShowSettlement() override;
    // What the cells' figures play: the first pose of their idle at rest, their appearance as their reel stops, their
    // win, and a rose's changes.
    Skeleton* FigureAt(int cell);
    void StoppingPlay(int cell);
    void PlayWin(int cell);
    void BloomRose(const TCZ_RoseInfo& rose);
    void BloomedRose(int cell, TCZ_RoseType type);
    void RoseClip(int cell, const std::string& clip, std::string_view then = {}, bool loop = true);
    // A rose shows its prize in a loop, or rests in its idle; a rose put back to its symbol opens again in its idle.
    void RoseShowAward(int cell);
    void RoseIdle(int cell);
    // The ways take the reels: a rose, its prize with it, a scatter and a logo that plays in no way go back to their
    // symbols at rest; the scatter show does so again for the roses before it lights its scatters.
    void CloseFeatureCells(bool roses, bool others);
    void RestRose(int cell);
    std::vector<int> restingRoses_;
    // A winning wild and a rose in its shows are drawn above the reels, the one raised last over the others, until
    // the reels spin again.
    void UpLayer(int cell);
    void DownLayers();
    bool raised_ = false;

    Routine ScatterPreview();
    Routine ReelStop() override;
    Routine StopInTurn();
    Routine ShowScore() override;
    Routine WildDraw();
    // A mote flies from the cell to the meter along a half circle, and stays there a moment.
    Routine MoteFlight(int cell);
    Routine RoseBloom();
    Routine RosePrizes();
    Routine JackpotShow(TCZ_Jackpot level);

    // Over each cell, for its rose: the overlay's states ("Blue" ... as it opens, "ShowLoop", "IdleLoop") and its two
    // effect images, which grow in ("Scale0to1") or follow the colour's delay ("DelayP", "DelayR", "DelayG").
    // Its show particle sparkles while the prize loops, in the colours its bloom gave it; its bloom particle bursts
    // as the rose blooms, and its award particle as the rose opens on its prize.
    struct RoseEffects {
        Ref<Animator> overlay;
        std::array<Ref<Animator>, 2> images;
        Ref<Particles> show;
        Ref<Particles> bloom;
        Ref<Particles> award;
    };
    void AddRoseEffects();
    void RoseEffectsShow(int cell, TCZ_RoseType type);
    void RoseEffectsOpen(int cell, TCZ_RoseType type);
    std::vector<RoseEffects> roseEffects_;

    // A tap in the round, while the reels spun or since: the win's figure then holds no time, and the round ends at
    // once.
    bool Tapped() const { return tapped_ || Flags().跳過滾動紀錄; }
    bool tapped_ = false;

    TCZ_EnergyMeter meter_;
    bool previewShows_ = false;
    std::int64_t reelStopFrame_ = -1;  // the reels told to stop in one frame, all at once, sound one stop
    bool boardHidesBuy_ = false;
    bool priceTaken_ = false;    // the shown credit has paid for the round that is out
    RoutineHandle bigWinHides_;  // the end board keeps the buy button away until it closes
};

void BuildScene(Node& scene);

}  // namespace gh::thorn_champion
