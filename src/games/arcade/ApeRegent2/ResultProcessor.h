// Turns the round that the room has stored, or a developer's test result, into the record that the show plays.
#pragma once

#include <optional>

#include "games/arcade/ApeRegent2/Rules.h"
#include "games/arcade/lampring/ResultProcessor.h"

namespace gh::ape_regent2 {

using ResultEditor = ResultEditorOf<RtBaseGame>;

class ResultProcessor {
public:
    // For ArcadeRoomOf: the ring's round, then the midas multiplier, the super round's foe and the song.
    static void StoreResult(const GameData& round);

    // The colour and the character come from the further lamps: the last that is a result decides. A round that
    // names none keeps those of the round before.
    RtBaseGame CalculateRealResult();
    // Here the first further lamp decides. Empty, with an error logged, when the editor has no results.
    std::optional<RtBaseGame> CalculateFakeResult(const ResultEditor& editor);

private:
    void TakeFrom(const LightDictionary& subLamps, bool lastDecides);
    void Fill(RtBaseGame& result) const;

    int colour_ = 0;
    EAnimalType animal_ = EAnimalType::StoneSage;
};

}  // namespace gh::ape_regent2
