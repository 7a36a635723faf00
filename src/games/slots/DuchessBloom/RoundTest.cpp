#include "core/text/CreditDisplay.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "games/slots/DuchessBloom/Manager.h"
#include "net/protocol/GameKind.h"
#include "platform/Device.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"

namespace gh::duchess_bloom {
namespace {

class DuchessBloomRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("DuchessBloom");
    }
};

TEST_F(DuchessBloomRound, TheGoldRoseAwardIsWrittenInTheShownUnit) {
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    Deal("gold-rose");
    Stake();
    PlayUntil("the gold-rose award", [] { return Sight::Find("GoldFlowerScore") != nullptr; });
    EXPECT_EQ(TextOf("GoldFlowerScore"), ScoreText(Round().RBonus));
    PlayOut();
    ExpectCreditSettled();
}

// A line win lights its line and plays its symbols over the filter; no cell is framed.
TEST_F(DuchessBloomRound, ALineWinShowsItsLineAndNoFrames) {
    Deal("win");
    Stake();
    const SlotGame& game = *Scenes::Find<SlotGame>();
    const auto& paths = Scenes::FindNode("Lines")->Get<LineArt>().paths;
    PlayUntil("the line", [&] { return !paths.empty(); });
    for (int cell = 0; cell < game.reels->grid().CellCount(); ++cell) {
        EXPECT_FALSE(game.reels->FrontCell(cell).GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
    }
    PlayOut();
}

// A round whose respin rose lies on a run of three rose reels, but which brings no second screen, ends without a
// respin.
TEST_F(DuchessBloomRound, ARespinRoseWithoutAScreenToRespinOntoEndsTheRound) {
    Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence});
    Tap("SpinButton");
    WaitUntil("the bet", [] { return Flags().WaitServerLock; });
    GameData round(OperationCode::GameProcessBroadcast);
    round.gameServerCode = GameServerCodeOf(GameKind::DuchessBloom);
    round.userData = Server().account().ToUserData();
    const Board board = BoardFromRows({{Respin, Q, K, A, K}, {Hight, Hight, Hight, A, K}, {K, A, Q, K, A}});
    round.gameInfo = GameInfo{.SlotIcon = board,
                              .WildMultiplier = std::vector<int>(kCellsPerScreen, 2),
                              .LeftWild_X = std::vector<int>(kPoolCount + 1, 10),
                              .ExtData2 = std::vector{0.0, 0.0}};
    Server().account().gameLink->Send(round);
    WaitUntil("the round's end", [] { return Scenes::Find<DuchessBloom_QvGM>()->IsAtRest(); }, kRoundTimeout);
    EXPECT_EQ(Scenes::Find<DuchessBloom_QvGM>()->mResult.size(), std::size_t{kCellsPerScreen});
}

// The developer's key replays the end of the free games' banners; a second press starts a second run beside the
// first, which still hides the total when its own time is up.
TEST_F(DuchessBloomRound, EachPressOfTheTestKeyRunsItsOwnSequence) {
    const auto shown = [](const char* view) {
        const Node* node = Sight::Find(view);
        return node != nullptr && node->ActiveInHierarchy();
    };
    Input::InjectKey(Key::F9, true);
    Wait(0.1);
    Input::InjectKey(Key::F9, false);
    EXPECT_TRUE(shown("Transition17"));
    Wait(0.9);
    Input::InjectKey(Key::F9, true);
    Wait(0.1);
    Input::InjectKey(Key::F9, false);
    Wait(4.2);
    EXPECT_FALSE(shown("Transition17")) << "the first run hid it after five seconds";
}

// The phone gives a pulse as the free games open and as more are won during them.
TEST_F(DuchessBloomRound, TheFreeGamesOpeningAndRetriggerEachPulse) {
    auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    Deal("retrigger");
    Stake();
    const int before = VibrationRequests();
    PlayUntil("the free games", [&] { return game.freeGame.bonusTime; });
    EXPECT_EQ(VibrationRequests(), before + 1);
    const int total = Round().FreeGameRoundTotal;
    PlayUntil("more free games", [&] { return game.freeGame.total > total; });
    EXPECT_EQ(VibrationRequests(), before + 2);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::duchess_bloom
