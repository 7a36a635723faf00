// LuckyMaru3's decoder logs what a round brings only while its manager asks for it.
#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Shared.h"
#include "core/Stores.h"
#include "games/slots/LuckyMaru3/Manager.h"
#include "rooms/GameDescriptor.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {
// Game.cpp defines this; the declaration here must keep the same signature.
GameDescriptor DescribeLuckyMaru3();

namespace lucky_maru3 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LuckyMaru3Decoder : public testing::Test {
protected:
    void TearDown() override {
        // The flag is static and outlives the fixture, so a test that sets it would otherwise make
        // the next one log.
        LuckyMaru3_QvGM::IsDebug = false;
        DropSharedState();
    }

    // The lines the room logs for a broadcast, as the frame hands it on: every one to the look, a valid one to the
    // decoder.
    static std::vector<std::string> Lines(const GameData& round) {
        std::vector<std::string> lines;
        const LogSink sink([&lines](LogLevel level, std::string_view line) {
            // The level goes in front of the text, so the expectations check both.
            lines.push_back(fmt::format("{} {}", LogLevelName(level), line));
        });
        const RoomDescriptor room = DescribeLuckyMaru3().room;
        // This hook runs before the decoder, which puts the error code ahead of the board's lines.
        room.onEveryRound(round);
        if (round.errorCode == ErrorCode::Ok) room.decode(round);
        return lines;
    }
    static GameData FreeRound() {
        GameData round;
        // The decoder dereferences gameInfo without a check, so a round meant for it must carry
        // one.
        round.userData = UserData{};
        // FreeGameAction 1 is what makes the decoder write its two free game lines; the 2, 4 and
        // 10 here come back in the first of them.
        round.gameInfo = GameInfo{.LeftRollActor = 2,
                                  .SlotIcon = {3, 12, 5},
                                  .FreeGameAction = 1,
                                  .FreeGameTotalRound = 10,
                                  .FreeGameRound = 4};
        return round;
    }
};

TEST_F(LuckyMaru3Decoder, LogsTheRoundOnlyInDebug) {
    GameData refused = FreeRound();
    refused.errorCode = ErrorCode::GameServerNotWork;
    // With the flag still off, the valid round is decoded in full and yet leaves no line.
    EXPECT_THAT(Lines(FreeRound()), IsEmpty());
    EXPECT_THAT(Lines(refused), IsEmpty());

    LuckyMaru3_QvGM::IsDebug = true;
    EXPECT_THAT(Lines(refused),
                ElementsAre(fmt::format("{} game.errorCode：GameServerNotWork", LogLevelName(LogLevel::Info))));
    // Both error lines contain this text.
    const ExpectedErrors logged("FreeGame");
    EXPECT_THAT(
        Lines(FreeRound()),
        ElementsAre(fmt::format("{} game.errorCode：Ok", LogLevelName(LogLevel::Info)),
                    fmt::format("{} SlotInfo: 3,12,5,", LogLevelName(LogLevel::Info)),
                    fmt::format("{} FreeGame[1] 中獎局數=2, 已玩局數=4, 總局數=10", LogLevelName(LogLevel::Error)),
                    fmt::format("{} GameInfoGlobal.FreeGameAction 已開啟", LogLevelName(LogLevel::Error))));
}

}  // namespace
}  // namespace lucky_maru3
}  // namespace gh
