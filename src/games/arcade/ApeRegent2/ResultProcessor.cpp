/*
 * Builds the record that the show plays, from the server's round or from the test editor's current
 * row. For a real round StoreResult has to fill the shared Round() first; CalculateRealResult then
 * reads it together with ServerLamps. Both ways end in TakeFrom and Fill, which share colour_ and
 * animal_, so a test result too can hand its colour and character on to a later round.
 */
#include "games/arcade/ApeRegent2/ResultProcessor.h"

#include "core/Stores.h"
#include "net/protocol/GameData.h"

namespace gh::ape_regent2 {

RtBaseGame ToRecord(const LampEditor& row) {
    RtBaseGame record{.gameType = row.gameType,
                      .mainResult = {{row.mainKey, row.mainValue}},
                      .OpenPrizeType = row.OpenPrizeType,
                      .LotteryBonus = row.LotteryBonus,
                      .MainLampDouble = row.MainLampDouble,
                      .mFighterlType = row.mFighterlType};
    for (std::size_t sub = 0; sub < row.subKey.size(); ++sub) record.subResult[row.subKey[sub]] = row.subValue[sub];
    return record;
}

void ResultProcessor::StoreResult(const GameData& round) {
    gh::ResultProcessor::StoreResult(round);
    const GameInfo& info = *round.gameInfo;
    // CalculateRealResult hands these on under other names: JpGameType as MainLampDouble, FreeType
    // as mFighterlType.
    Round().JpGameType = info.JpGameType;
    Round().FreeType = info.FreeGameType;
    Round().SubGameInfo = info.FreeGameMultiplier;
}

// Further lamps 8 and then 24 give colour 2 and MoWang when the last decides, but colour 1 and
// WuJing when the first does.
void ResultProcessor::TakeFrom(const LightDictionary& subLamps, bool lastDecides) {
    for (const auto& [result, value] : subLamps) {
        if (IsResult(result)) {
            colour_ = ColourOfResult(result);
            animal_ = AnimalOf(result);
        }
        if (!lastDecides) return;
    }
}

void ResultProcessor::Fill(RtBaseGame& result) const {
    result.resultColor = colour_;
    result.resultAnimal = animal_;
}

RtBaseGame ResultProcessor::CalculateRealResult() {
    RtBaseGame result{.gameType = static_cast<EGameType>(Round().Prize),
                      .mainResult = ServerLamps::Get().main,
                      .subResult = ServerLamps::Get().sub,
                      .OpenPrizeType = Round().OpenPrizeType,
                      .LotteryBonus = Round().Bonus,
                      .MainLampDouble = Round().JpGameType,
                      .mFighterlType = static_cast<EFighterlType>(Round().FreeType)};
    TakeFrom(result.subResult, true);
    Fill(result);
    return result;
}

std::optional<RtBaseGame> ResultProcessor::CalculateFakeResult(ResultEditor& editor) {
    editor.Save();
    const RtBaseGame* entry = editor.Current();
    if (!entry) return std::nullopt;
    // A copy, so that Fill writes into the played result and leaves the editor's entry as it is.
    RtBaseGame result = *entry;
    TakeFrom(result.subResult, false);
    Fill(result);
    return result;
}

}  // namespace gh::ape_regent2
