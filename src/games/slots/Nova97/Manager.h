// Nova97: nine cells that stop row by row, three jackpots for a board of one family, and a free game with a multiplier
// that the server grants out of the blue.
#pragma once

#include "games/history/HistoryRound.h"
#include "games/slots/Nova97/MultiplierBoard.h"
#include "games/slots/Nova97/Rules.h"
#include "games/slots/classic/ClassicSlot.h"
#include "lobby/HistoryPage.h"

namespace gh::nova97 {

// "ALL SEVENS" and so on.
Phrase JackpotName(int jackpot);
// What the records window shows of a round.
HistoryRound ReadRecord(const HistoryRow& row);

class Nova97_QvGM : public classic::ClassicSlot {
public:
    Nova97_QvGM();

    Ref<MultiplierBoard> multiplierBoard;
    std::array<Ref<Text>, kJackpotCount> jackpotTexts;
    // "*" and the multiplier, from the multiplier board's stop until the settlement turns back.
    Ref<Text> Text_Multi;

    void OnStart() override;
    void ReelRoll() override;
    void 關閉中獎動畫() override;

protected:
    void 局數計數() override;

private:
    void Resume() override;
    Routine OpenFreeGame() override;
    Outcome Evaluate(const Board& board) override;
    void OnReelLanded(int reel) override;

    Routine ShowScore() override;
    void ShowWins() override;
    AudioTag WinSound() const override;
    Routine ShowFeatures() override;
    Routine ShowSpecialTitle();
    Routine ShowSettlement() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;

    void UpdatJpScore();
    // Hands auto play to the free game for its rounds, and back.
    void FreeGameBetController(bool on, int rounds);
    void WearFreeFace(bool on);
    void ShowMultiplier(std::string_view clip);

    std::array<double, kJackpotCount> FakeOdds{};  // the factors that the jackpots keep while a spin runs
    std::optional<TextStyle> countStyle_;          // of the spin button's count, out of the free game
    bool isAutoLoop = false;                       // endless auto play was on as the free game took auto play over
    // From the multiplier board's end until the next board opens: the jackpots are multiplied while a free game lasts,
    // its closing and the celebration of its total included.
    bool jackpotsMultiplied_ = false;
};

}  // namespace gh::nova97
