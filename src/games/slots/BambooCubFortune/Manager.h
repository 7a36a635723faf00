// BambooCubFortune: twenty lines on which the bamboo cub stands in for every symbol. Jackpot symbols anywhere add up
// units, and three or more win the jackpot of that grade. Tai-Chi on three reels open eight free games, before which
// the player picks one of three bamboos: it puts a wild of x1, x3 or x5 on the centre cell for every free game, and
// the pick goes out with every bet from then on. A small game can follow a round: three of fifteen blessings are
// opened, and their jackpot symbols add up to the level that the server awarded.
#pragma once

#include "games/slots/BambooCubFortune/Rules.h"
#include "slot/kit/PickBoard.h"
#include "slot/kit/SlotScene.h"

namespace gh::bamboo_cub {

class BambooCub_QvGM : public SlotGame {
public:
    BambooCub_QvGM();

    // In the stand-alone test mode the game has a room of its own.
    void OnCreate() override;
    void OnStart() override;
    std::optional<Tap> NextFeatureTap() const override;

    Ref<PickBoard> bamboos;    // the free game's pick
    Ref<PickBoard> blessings;  // the small game
    // A jackpot's and the small game's settlements: beside the free game's, which stands on `banner`.
    Ref<Banner> gradeBanner;
    Ref<Node> jackpots;  // the seven grades, 3 to 9 from the left
    Ref<Image> bowl;
    Ref<Image> coin;  // on the free game's box
    Ref<Node> mascot;

    BambooCubFortune_FreeType FreeType() const { return bambooCubFortune_FreeType; }
    // The amount of grade 3 to 9 as the row shows it.
    double JackpotText(int grade) const;

protected:
    void SendBet() override;
    // In the test mode the round starts a tenth of a second after the press, on a board of its own.
    Routine WaitServer() override;
    Board ResultBoard() const override;

private:
    void Resume() override;
    bool CheckBGM() override;
    Routine OpenFreeGame() override;
    Routine ShowSettlement() override;
    void StartRound() override;

    Outcome Evaluate(const Board& board) override;
    bool Anticipates(int reel) const override;
    void OnReelLanded(int reel) override;
    void FollowTaiChi(int reel, bool hurried);

    Routine ShowScore() override;
    void ShowWins() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;
    void 關閉中獎動畫() override;
    bool SpinsByItself() const override { return false; }  // a free spin waits for a press, or auto play
    // The round's celebration of `win`, or without `celebrated` only its time, and the hold that follows it.
    Routine CelebrateRound(double win, bool celebrated);

    Routine PickBamboo();
    Routine ShowJackpot();
    Routine ShowSmallGame();
    Routine SparkleBlessings();
    // The grade's banner, left open; the small game's stands higher than a jackpot's.
    Routine ShowGradeSettlement(int grade, double win, bool smallGame);
    void CloseJackpotSettlement();
    void LightGrade(int grade, bool on, double credit = 0);
    Routine UpdatJpScore();
    double JackpotSetting(std::size_t index) const;
    bool FreePlay() const { return freeGame.bonusTime && bambooCubFortune_FreeType != BambooCubFortune_FreeType::None; }

    BambooCubFortune_FreeType bambooCubFortune_FreeType = BambooCubFortune_FreeType::None;
    JackPotInformation jackpot_;
    bool resumedOpening_ = false;  // the free game to open was taken up with the seat
    bool picking_ = false;         // from the free game's intro until its bamboo is picked, the box waits
    // The seat's record named a pick: its coin shows through the rest of a free game taken up, and on its settlement.
    bool seatCoin_ = false;
    bool isBonus_ = false;
    bool isGameStar_ = false;
    bool jackpotSettlementUp_ = false;
    int taiChiLanded_ = 0;  // the reels of the round's Tai-Chi, in turn, that have landed unhurried
    std::array<double, kGrades> shown_{};
    std::array<std::optional<double>, kGrades> framed_{};
    std::array<float, kGrades> fakeOdds_{};
};

void BuildScene(Node& scene);
// The stand-alone test mode's room: forty bet units, twenty lines and no fewer, a score of a cent, and credit to play
// with.
void UseTestRoom();

}  // namespace gh::bamboo_cub
