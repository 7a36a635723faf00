// The records window of CorsairHoard and MekongKitchen: the round in play, a busy server and a closing window.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/Input.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::two_way {
namespace {

struct Game {
    std::string name;
    GameKind kind;
};

class TwoWayHistoryWindow : public HistoryWindowTest, public testing::WithParamInterface<Game> {
protected:
    void SetUp() override {
        SignIn();
        Enter(GetParam().name);
    }

    static GameHistory& Window() { return *Scenes::Find<GameHistory>(true); }

    // Copies of one played round, numbered from 1 for the newest.
    void Record(int count) {
        Play();
        std::vector<UserGameAccountData>& records = Server().account().history[GetParam().kind];
        records.resize(count, records.front());
        for (UserGameAccountData& record : records) record.SerialNo = std::to_string(count--);
    }
    void Ask(const std::string& button = "HistorySearchButton") {
        Tap(button);
        Wait(0.2);
    }
    // A touch on the shade, which closes the tip on show.
    void TouchAside() {
        Input::InjectPointerDown({8, 8});
        Frame();
        Input::InjectPointerUp({8, 8});
        Frame();
    }
};

TEST_P(TwoWayHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    Record(120);
    OpenTheRecords();
    Ask();
    UserInterfaceInfo().IsPlaying = true;
    Ask("HistoryNextButton");
    EXPECT_EQ(TextOf("HistoryPageText"), "2/3");
    EXPECT_EQ(Window().RowCount(), 49);
    EXPECT_EQ(TextOf("HistoryRow0/serial"), "52");
    UserInterfaceInfo().IsPlaying = false;
}

// The busy reply frees the search at once; the query still waits out its five seconds, and then says so again.
TEST_P(TwoWayHistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    Record(3);
    OpenTheRecords();
    Server().Fail(OperationCode::GetUserAccountData);
    Ask();
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
    Wait(0.2);
    TouchAside();
    Wait(0.2);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Wait(4.7);
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
    TouchAside();
    Ask();
    EXPECT_EQ(Window().RowCount(), 3) << "the search was free again";
}

INSTANTIATE_TEST_SUITE_P(Games, TwoWayHistoryWindow,
                         testing::Values(Game{"CorsairHoard", GameKind::CorsairHoard},
                                         Game{"MekongKitchen", GameKind::MekongKitchen}),
                         [](const testing::TestParamInfo<Game>& info) { return info.param.name; });

class TwoWayHistoryClosing : public HistoryWindowTest, public testing::WithParamInterface<std::string> {};

TEST_P(TwoWayHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Games, TwoWayHistoryClosing, testing::Values("CorsairHoard", "MekongKitchen"));

}  // namespace
}  // namespace gh::two_way
