#include "lobby/MachineLobby.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Text.h"
#include "games/history/LobbyRecords.h"
#include "lobby/MachineNumberShow.h"
#include "lobby/tool/JackpotFigures.h"
#include "platform/Preferences.h"
#include "tests/support/SeatTest.h"

namespace gh {
namespace {

using testing::Contains;
using testing::HasSubstr;
class MachineLobbyTest : public SeatTest {
protected:
    // Opens a player's details in the lobby of `kind`, leaves, and has the details arrive while the link is still up.
    void HearAPlayerWhileLeaving(GameKind kind) {
        OpenLobby(kind);
        Tap("Player_3_1");
        WaitFor("Record");
        Tap("SeePlayerButton");
        WaitFor("Record");
        Sys().ExitGameServer();
        UserData player;
        player.Nickname = "Lin";
        player.Sex = 1;
        GameData reply(OperationCode::GetOtherGameData);
        reply.userData = player;
        SocketController::Get().GetOtherUserGamedataCompleted.Raise(reply);
    }
};

GameData RoomList(std::initializer_list<std::vector<std::string>> seats) {
    GameData list(OperationCode::GetAllRoomInfo);
    for (const auto& texts : seats) list.mRoomInfo.emplace_back().SeatArray = texts;
    return list;
}

TEST_F(MachineLobbyTest, SeatsThePlayerAndTakesThemBackToTheHall) {
    OpenLobby(GameKind::LadRegentHoard);
    TakeSeat(2);
    EXPECT_EQ(Scenes::CurrentName(), "Scean005_LadRegentHoard_Main");
    EXPECT_EQ(TextOf("RoomNumber"), "002");
    EXPECT_EQ(Server().account().dealer->roomIndex(), 1);
    EXPECT_EQ(Room().LineMaxLimit, 20);
    EXPECT_EQ(Room().MagnificationForm.at(14), 20);

    Tap("ExitButton");
    WaitFor("Seat_2_1");
    EXPECT_EQ(Server().account().dealer, nullptr);
    Tap("LobbyExitButton");
    WaitForScene(kHallScene);
    Wait(2);
    EXPECT_EQ(MainUser().InGameServer, Place::Hall);
    EXPECT_TRUE(Sys().ShowingTips().empty());
}

TEST_F(MachineLobbyTest, EachMachineShowsTheGamesPictureAndName) {
    if (!Server().Describe(GameKind::LadRegentHoard)) GTEST_SKIP() << "needs LadRegentHoard's pictures";
    OpenLobby(GameKind::LadRegentHoard);
    const Sprite title = WaitFor("Machine1/Cabinet/Game/Title").Get<Image>().sprite;
    EXPECT_TRUE(title);
    EXPECT_EQ(title.size, FindSprite("Title_LadRegentHoard").size);
}

TEST_F(MachineLobbyTest, TheBadgeShowsTheMachineOnlyWhileSeated) {
    OpenLobby(GameKind::LadRegentHoard);
    MachineNumberShow::Create();
    Frame();
    EXPECT_EQ(Scenes::FindNode("MachineNumber"), nullptr);
    TakeSeat(4);
    EXPECT_EQ(TextOf("MachineNumber"), "4");
}

TEST_F(MachineLobbyTest, TellsAboutAMachineAndItsPlayer) {
    OpenLobby(GameKind::LadRegentHoard);
    Tap("Player_3_1");
    WaitFor("Record");
    EXPECT_EQ(TextOf("MachineNo"), "003");
    EXPECT_EQ(TextOf("RollCounts"), std::to_string(Server().Rooms(GameKind::LadRegentHoard)[2]->roundCount));
    EXPECT_EQ(TextOf("Record/Detail"), "Super win");
    EXPECT_EQ(Scenes::FindNode("EnterButton"), nullptr);

    Tap("SeePlayerButton");
    WaitFor("Record");
    EXPECT_EQ(TextOf("MemberName"), "Mei / Female");
    EXPECT_EQ(TextOf("MemberRange"), "Award records");
    EXPECT_FALSE(Sys().IsLoadTipShown());
}

// A record the game has no words for keeps its row and its count; the next record takes the row after it.
TEST_F(MachineLobbyTest, ARecordWithoutWordsKeepsItsRow) {
    if (!Server().Describe(GameKind::VRQ_EastwardTrek)) GTEST_SKIP() << "needs EastwardTrek";
    OpenLobby(GameKind::VRQ_EastwardTrek);
    Tap("Seat_1_1");
    Wait(0.5);
    GameData reply(OperationCode::GetMachineGameData);
    MachineGameData counts;
    counts.AllRunCount = 40;
    reply.machineGameData = counts;
    for (const auto [type, count] : {std::pair(20, 2), std::pair(5, 7)}) {
        MachineRankStru& record = reply.machineRankStru.emplace_back();
        record.RankType = type;
        record.RankCount = count;
    }
    SocketController::Get().GetMachineGameDataCompleted.Raise(reply);
    std::vector<std::vector<std::string>> rows;
    for (const Node* row : Scenes::FindNode("Records")->Children()) {
        if (!row->ActiveSelf()) continue;
        rows.push_back({row->Child("Name").Get<Text>().GetText(), row->Child("Detail").Get<Text>().GetText(),
                        row->Child("Last").Get<Text>().GetText()});
    }
    EXPECT_THAT(
        rows, testing::ElementsAre(testing::ElementsAre("", "", "2"), testing::ElementsAre(testing::_, "主游戏", "7")));
}

// Leaving a game's own lobby waits for the link to close, and a player's details that come meanwhile are shown.
TEST_F(MachineLobbyTest, AGamesOwnLobbyShowsAPlayerWhileItLeaves) {
    HearAPlayerWhileLeaving(GameKind::VastAzure);
    EXPECT_EQ(TextOf("MemberName"), "Lin / Male");
    // A reply without awards adds no line of its own, and no picture stands beside the name.
    EXPECT_EQ(Scenes::FindNode("NoRecords"), nullptr);
    EXPECT_EQ(Scenes::FindNode("MemberInfo/Portrait"), nullptr);
}

// QuiverCub's lobby lets every reply go as it leaves, the other player's too.
TEST_F(MachineLobbyTest, QuiverCubsLobbyHearsNoPlayerOnceItLeaves) {
    HearAPlayerWhileLeaving(GameKind::QuiverCub);
    EXPECT_NE(TextOf("MemberName"), "Lin / Male");
}

// A machine that has given no awards yet shows its counts over an empty list, without a line in its place.
TEST_F(MachineLobbyTest, AMachineWithoutAwardsLeavesItsListEmpty) {
    OpenLobby(GameKind::LadRegentHoard);
    Tap("Seat_1_1");
    Wait(0.5);
    ASSERT_FALSE(Sys().IsLoadTipShown());
    EXPECT_EQ(TextOf("RollCounts"), std::to_string(Server().Rooms(GameKind::LadRegentHoard)[0]->roundCount));
    EXPECT_EQ(Scenes::FindNode("Record"), nullptr);
    EXPECT_EQ(Scenes::FindNode("NoRecords"), nullptr);
}

TEST_F(MachineLobbyTest, KeepsAFewCellsForHundredsOfMachines) {
    dealer.roomCount = 300;
    OpenLobby(GameKind::LadRegentHoard);
    WaitFor("Machine1");
    Scenes::Find<RoomManager>()->SetHorizontalPosition(1);
    EXPECT_EQ(TextOf("Machine300/Cabinet/Number"), "300");
    EXPECT_LT(Scenes::Current().FindAllInChildren<Machine>(true).size(), 10u);
    TakeSeat(300);
    EXPECT_EQ(MainUser().RoomIndex, 300);
}

TEST_F(MachineLobbyTest, ShowsSeatChangesAndLetsARefusedPlayerChooseAgain) {
    OpenLobby(GameKind::LadRegentHoard);
    Tap("Seat_1_1");
    Server().Rooms(GameKind::LadRegentHoard)[0]->SeatBot("Quick", 1, 0);
    Tap("EnterButton");
    Tap("MachineInfoCloseButton");
    WaitFor("Player_1_1");
    EXPECT_EQ(Scenes::Find<MachineLobby>()->JoinRoomResult, "Seat not free");
    EXPECT_EQ(MainUser().InGameServer, Place::Lobby);
    TakeSeat(2);
}

TEST_F(MachineLobbyTest, AMalformedOrShorterListDoesNotStopTheGame) {
    OpenLobby(GameKind::LadRegentHoard);
    WaitFor("Player_3_1");
    Push(RoomList({{"x,y"}, {"57"}, {"-1"}}));
    WaitFor("Seat_3_1");
    TakeSeat(4);
}

TEST_F(MachineLobbyTest, ATableJoinFindsTheSeatAmongSixteen) {
    dealer.seatCount = 16;
    dealer.room.MinStartRateLimit = 5;
    OpenLobby(GameKind::Goalfest2022);
    TakeSeat(1, 11);
    EXPECT_EQ(MainUser().SeatID, 11);
    EXPECT_THAT(TextOf("MinimumTotalBet"), HasSubstr(ScoreText(5)));
}

TEST_F(MachineLobbyTest, BothScenesSeatTidelord8) {
    dealer.seatCount = 4;
    OpenLobby(GameKind::Tidelord8, kSlotLobbyScene);
    TakeSeat(1, 3);
    Press(Key::Escape);
    Wait(2.8);
    EXPECT_EQ(Scenes::CurrentName(), "Scean005_Tidelord8_Main");
    WaitForScene(kArcadeLobbyScene);
    TakeSeat(2, 4);
    EXPECT_EQ(MainUser().SeatID, 4);
}

TEST_F(MachineLobbyTest, ReportsALostLink) {
    OpenLobby(GameKind::LadRegentHoard);
    Server().refusesConnections = true;
    Server().CloseLinks(server::LinkKind::Game);
    Wait(0.5);
    EXPECT_THAT(Sys().ShowingTips(), Contains(ErrorMessage::ConnetError));
    EXPECT_EQ(MainUser().InGameServer, Place::Hall);
}

TEST_F(MachineLobbyTest, AGamesOwnLobbyGoesHomeWithoutATip) {
    OpenLobby(GameKind::FairwayRally);
    EXPECT_EQ(TextOf("SignInState"), "Login Seccess" + MainUser().Nickname);
    // 400 by 20, 30 from the screen's left and 50 from its top.
    const Vec2 corner{-Screen::Size().x / 2, Screen::Size().y / 2};
    EXPECT_EQ(Screen::RectOf(*Sight::Find("SignInState")), (Rect{corner + Vec2{30, -70}, corner + Vec2{430, -50}}));
    Server().CloseLinks(server::LinkKind::Game);
    WaitForScene(kHallScene);
    EXPECT_TRUE(Sys().ShowingTips().empty());
}

// The layer and order of the nearest canvas above that gives one.
std::pair<SortingLayer, int> SortingOf(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        if (const Canvas* canvas = at->Find<Canvas>(); canvas != nullptr && canvas->layer) {
            return {*canvas->layer, canvas->order};
        }
    }
    return {SortingLayer::Default, 0};
}

// The marquees run along the lobby's top, over the records window's filters: the window covers them, and the tips
// cover the window.
TEST_F(MachineLobbyTest, TheRecordsWindowIsDrawnOverTheMarquees) {
    game.addToLobby = [](Node& lobby) {
        AddRecordsToLobby(lobby, {.read = [](const HistoryRow&) { return HistoryRound{}; }}, Tr("lobby.bet_records"));
    };
    OpenLobby(GameKind::RoadRush);
    Tap("RecordButton");
    const auto window = SortingOf(WaitFor("HistorySheet"));
    EXPECT_GT(window, SortingOf(WaitFor("CarouselMarqueeText")));
    EXPECT_LT(window, std::pair(SortingLayer::Sys, SysOrder::kTips));
}

// Some halls switch only their own sound and keep no choice; the others switch the game's too, and keep it.
class HallMuteTest : public MachineLobbyTest {
protected:
    void ExpectHallMute(GameKind kind, bool hallOnly) {
        OpenLobby(kind);
        WaitFor("Machine1");
        const std::string kept = Prefs().GetString(UserInterfaceInfo().GetMuteSettingName());
        const bool wasMute = UserInterfaceInfo().IsMute;
        Tap("MenuButton");
        Tap("MuteButton");
        EXPECT_NE(UserInterfaceInfo().IsMute, wasMute);
        EXPECT_EQ(HallAudio().Player().IsMute(), !wasMute);
        EXPECT_EQ(GameAudio().Player().IsMute(), hallOnly ? wasMute : !wasMute);
        EXPECT_EQ(Prefs().GetString(UserInterfaceInfo().GetMuteSettingName()) == kept, hallOnly);
    }
};

TEST_F(HallMuteTest, SomeHallsMuteOnlyTheirOwnSound) {
    ExpectHallMute(GameKind::LotusLadRisen, true);
}

TEST_F(HallMuteTest, OtherHallsMuteEverySoundAndKeepTheChoice) {
    ExpectHallMute(GameKind::LadRegentHoard, false);
}

// The shared lobby writes each jackpot at the top level, with all of its levels' increments; the halls of some games
// write the pools as the record has them, and some of those read them in single precision.
struct HallJackpots {
    GameKind kind;
    LobbyFigures figures;
};

class LobbyJackpotsTest : public MachineLobbyTest, public testing::WithParamInterface<HallJackpots> {};

TEST_P(LobbyJackpotsTest, TheBarWritesThemAsTheGamesHallDoes) {
    constexpr double kSuper = 20'000'001.37;
    JPInfo& jackpots = Server().jackpots.info;
    jackpots.Super = kSuper;
    jackpots.JPGetLevelCount = 2;
    const double single = static_cast<float>(kSuper);
    ASSERT_NE(ScoreText(single), ScoreText(kSuper));
    const double super = GetParam().figures == LobbyFigures::TopLevel      ? kSuper + 2 * jackpots.SuperBase
                         : GetParam().figures == LobbyFigures::AsTheyStand ? kSuper
                                                                           : single;
    OpenLobby(GetParam().kind);
    Wait(0.1);
    EXPECT_EQ(TextOf("SuperJackpot"), ScoreText(super));
}

INSTANTIATE_TEST_SUITE_P(Halls, LobbyJackpotsTest,
                         testing::Values(HallJackpots{GameKind::LadRegentHoard, LobbyFigures::TopLevel},
                                         HallJackpots{GameKind::VRQ_EastwardTrek, LobbyFigures::AsTheyStand},
                                         HallJackpots{GameKind::MaltPavilion, LobbyFigures::AsTheyStand},
                                         HallJackpots{GameKind::PorpoiseLagoon, LobbyFigures::AsTheyStand},
                                         HallJackpots{GameKind::RoadRush, LobbyFigures::AsTheyStandInSinglePrecision},
                                         HallJackpots{GameKind::VastAzure, LobbyFigures::AsTheyStandInSinglePrecision}),
                         [](const auto& info) { return std::string(EnumName(info.param.kind)); });

// Their room records have the line limits, and without them no bet could be played.
class SignInLineLobbyTest : public MachineLobbyTest, public testing::WithParamInterface<GameKind> {};

TEST_P(SignInLineLobbyTest, SeatsWithTheRoomsLineLimits) {
    Room().LineMaxLimit = 0;
    OpenLobby(GetParam());
    EXPECT_EQ(TextOf("SignInState"), "Login Seccess" + MainUser().Nickname);
    TakeSeat(1);
    EXPECT_EQ(Room().LineMaxLimit, 20);
}

INSTANTIATE_TEST_SUITE_P(OwnLobbies, SignInLineLobbyTest, testing::Values(GameKind::QuiverCub, GameKind::FairwayRally),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// A free game left in the store by an earlier seat is not played at a seat taken from a game's own lobby.
TEST_F(MachineLobbyTest, AGamesOwnLobbySeatsWithNoFreeGameLeftFromBefore) {
    OpenLobby(GameKind::VastAzure);
    Round().FreeGameAction = true;
    Round().FreeGameRoundTotal = 15;
    Round().FreeGameRound = 3;
    TakeSeat(1);
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameRoundTotal, 0);
    EXPECT_EQ(Round().FreeGameRound, 0);
}

}  // namespace
}  // namespace gh
