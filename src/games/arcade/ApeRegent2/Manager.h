// ApeRegent2's manager. Between the table's betting and its result it runs the ring's lamp show with its duel:
//
//     State_OpenAward -> (State_OASub, for a special prize after a duel) -> State_ScoardBoard
#pragma once

#include "games/arcade/ApeRegent2/ResultProcessor.h"
#include "games/arcade/ApeRegent2/RollController.h"
#include "games/arcade/ApeRegent2/Sounds.h"
#include "games/arcade/lampring/duel/DuelTable.h"

namespace gh::ape_regent2 {

class QvGM : public DuelTableOf<QvGM, RtBaseGame, RollController, ApeRegent2_Sound> {
public:
    QvGM();

    // The main lamp and the win, on the result plane.
    Ref<Node> YouWinBoard;
    ResultProcessor GetResultProc;

    // The bet song of the table's number.
    static void PlayRandomBetMusic();

    void ResetArt() override;
    void ShowHistory(const std::vector<HistoryInfo>& recent) override;
    void OnAllBetsIn() override;
    void OnResult() override;
    void OnCountUp() override;
    double WorkOutWin() const override;

    void OnCreate() override;
    // Key H fills the strip with made-up rounds at any moment of the round.
    void OnFrame() override;

private:
    RtBaseGame RealResult() override { return GetResultProc.CalculateRealResult(); }
    RtBaseGame TestResult() override {
        return GetResultProc.CalculateFakeResult(*mResultEditor).value_or(RtBaseGame());
    }
    void RandomHistory() override;
    bool MakesUpHistory() const override { return false; }
    void WriteSaveInfo() override;
};

// A round on the strip: a plain one's main lamp at the size of the room between two plain rounds, a special one's
// prize in a larger picture; a round of a kind the game doesn't know takes a special one's cell, without a picture.
StripEntry StripEntryOf(GameType kind, int mainLight);
// How many of the last rounds the strip shows: from the top, two plain rounds stand 90 apart, two special ones 125
// and a plain and a special one 110, over a length of 570; and they take no more than ten units of room, a special
// round two.
std::size_t ShownOnTheStrip(const std::vector<StripEntry>& rounds);
// Where those rounds stand on the strip, from its top: 90, 110 or 125 apart as above.
std::vector<Vec2> StripPlaces(const std::vector<StripEntry>& rounds);

void BuildScene(Node& scene);

}  // namespace gh::ape_regent2
