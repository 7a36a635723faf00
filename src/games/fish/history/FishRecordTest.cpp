/*
 * Runs result strings through ReadFishRecord with the default numbering and style, flattens the
 * lines of the first step into text and compares them with what is expected.
 */
#include "games/fish/history/FishRecord.h"

#include <gmock/gmock.h>

namespace gh::fish {
namespace {

// One shot's bet is 2 and a jackpot pays 500. A line without a win prints 0, and an empty label
// leaves two spaces.
std::vector<std::string> LinesOf(const std::string& result, int weapon = 1, const std::string& jackpot = "") {
    HistoryRow row;
    row.result = result;
    row.weaponType = std::to_string(weapon);
    row.bet = "2";
    row.jptype = jackpot;
    row.jpwin = "500";
    const HistoryRound round = ReadFishRecord(row, {});
    std::vector<std::string> lines;
    for (const HistoryLine& line : round.steps.at(0).lines) {
        const std::string label = line.label.IsKeyed() ? "words" : line.label.Str();
        const std::string times = line.winTimes > 1 ? fmt::format(" x{}", line.winTimes) : "";
        lines.push_back(fmt::format("{} {} {} {}{}", line.icon, label, line.odds, line.win.value_or(0), times));
    }
    return lines;
}

TEST(FishRecord, ReadsEachKindOfWin) {
    using testing::ElementsAre;
    // 8 is odds of 2 times the bet of 2 for two fish; the trailing "_" adds no line.
    EXPECT_THAT(LinesOf("0;7;1,2,8_17,1,200_"), ElementsAre("Fish_Gurnard x2 2 8", "Fish_Shark x1 100 200"));
    EXPECT_THAT(LinesOf("1;12;18", 1, "MAJOR"), ElementsAre("Fish_SawtoothShark  18 36", "Icon_Trophy MAJOR - 500"));
    // 90 is odds of 15 times the bet of 2, tripled; the bonus takes its own line.
    EXPECT_THAT(LinesOf("2;3;11,1,90;25.5", 25),
                ElementsAre("Fish_SeaTurtle x1 15 90 x3", "Fish_King_Octopus words 3 25.5"));
    EXPECT_THAT(LinesOf("2;1;30,1,40", 10), ElementsAre("Fish_JellyFish  20 40"));
    EXPECT_THAT(LinesOf("0;2;26,1,40_30,1,40"), ElementsAre("Fish_RainbowGunCrab x1 20 40", "Fish_JellyFish x1 20 40"))
        << "plain shots count every catch";
    // An empty count reads as one fish.
    EXPECT_THAT(LinesOf("3;2,,6"), ElementsAre("Fish_ClownFish x1 3 6"));
    EXPECT_THAT(LinesOf("1;0;5", 1, "MEGA"), ElementsAre("Icon_Trophy MEGA - 500")) << "no fish, but the jackpot";
    EXPECT_THAT(LinesOf("0;3;1,1,4_", 1, "GRAND"), ElementsAre("Fish_Gurnard x1 2 4")) << "no such jackpot";
    EXPECT_ANY_THROW(LinesOf("1;99;5"));
    EXPECT_ANY_THROW(LinesOf("nonsense"));
}

}  // namespace
}  // namespace gh::fish
