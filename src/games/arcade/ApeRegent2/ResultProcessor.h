// Turns the round that the room has stored, or a developer's test result, into the record that the show plays.
#pragma once

#include <optional>

#include "games/arcade/ApeRegent2/Rules.h"
#include "games/arcade/lampring/ResultProcessor.h"

namespace gh::ape_regent2 {

using ResultEditor = ResultEditorOf<RtBaseGame>;

// A developer's test round: the server's prize kind, the main lamp and the further lamps with their values (as many
// values as lamps, each lamp once), the open-prize flag, and the kind's own figures: the linked bonus, the midas
// multiplier and the foe of the duel.
struct LampEditor {
    EGameType gameType = EGameType::一般獎;
    int mainKey = 1;
    int mainValue = 0;
    std::vector<int> subKey{};
    std::vector<int> subValue{};
    bool OpenPrizeType = false;
    double LotteryBonus = 0;
    int MainLampDouble = 0;
    EFighterlType mFighterlType = EFighterlType::Princess;
};

RtBaseGame ToRecord(const LampEditor& row);

class ResultProcessor {
public:
    // For ArcadeRoomOf: the ring's round, then the midas multiplier, the super round's foe and the song.
    static void StoreResult(const GameData& round);

    // The colour and the character come from the further lamps: the last that is a result decides. A round that
    // names none keeps those of the round before.
    RtBaseGame CalculateRealResult();
    // Here the first further lamp alone decides, if it is a result. Empty, with an error logged, when the editor has no
    // results. The editor makes its list afresh first, so that a row changed while the game runs is played as it now
    // is.
    std::optional<RtBaseGame> CalculateFakeResult(ResultEditor& editor);

private:
    void TakeFrom(const LightDictionary& subLamps, bool lastDecides);
    void Fill(RtBaseGame& result) const;

    int colour_ = 0;
    EAnimalType animal_ = EAnimalType::StoneSage;
};

}  // namespace gh::ape_regent2
