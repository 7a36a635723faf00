#include "engine/Time.h"
#include "games/arcade/CabinetKeys.h"
#include "games/arcade/CountDownEvent.h"
#include "games/arcade/TableSteps.h"
#include "games/arcade/TouchManager.h"
#include "games/arcade/panel/BetPlaneController.h"
#include "games/arcade/panel/HistoryManager.h"
#include "games/arcade/panel/Planes.h"
#include "tests/support/WidgetTest.h"

namespace gh {
namespace {

using TableTest = WidgetTest;
using testing::ElementsAre;

TEST_F(TableTest, CountDownsRunOnceInOrderAndCanBeHeldOrStopped) {
    std::vector<int> ran;
    const auto note = [&ran](int number) { return [&ran, number] { ran.push_back(number); }; };
    CountDownEvent& service = CountDownEvent::Instance();
    service.SetCountDown({{2, note(3)}, {1, note(1)}, {1, note(2)}});
    service.SetCountDown(3, note(4));

    engine.Run(1.5);
    service.PauseAllCountDown();
    engine.Run(5);
    EXPECT_THAT(ran, ElementsAre(1, 2));

    service.ContinueAllCountDown();
    engine.Run(0.6);
    service.StopAllCountDown();
    engine.Run(5);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(TableTest, ATappedKeyBetsOnceAndAHeldOneRepeats) {
    CabinetKeys keys(kLampRingKeys);
    std::map<int, int> bets;
    Input::InjectKey(Key::R, true);
    Input::InjectKey(Key::J, true);
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step();
        keys.Poll(Time::Delta(), [&](int field) { ++bets[field]; });
        if (frame == 0) Input::InjectKey(Key::R, false);
    }
    EXPECT_THAT(bets, ElementsAre(std::pair(2, 1), std::pair(12, 6)));
}

TEST_F(TableTest, ATouchOnAColliderBeginsStaysAndLeaves) {
    auto& touches = screen.Add<TouchManager>();
    screen.AddChild("Spot").Add<Collider>(ColliderShape::Circle(50));
    std::string heard;
    touches.OnTouchDown.Subscribe([&] { heard += 'D'; });
    touches.OnTouchStay.Subscribe([&] { heard += 'S'; });
    touches.OnTouchUp.Subscribe([&] { heard += 'U'; });
    touches.OnTouchExit.Subscribe([&] { heard += 'X'; });
    Tap({10, 0});
    Pull({0, 0}, {120, 0}, 6);
    Release();
    EXPECT_THAT(heard, testing::MatchesRegex("DUDS+X"));
}

// Each frame moves one display unit of the win into the credit; less than one credit, or less than one unit, left
// settles at once, so the shown credit never passes the credit the count ends at.
TEST_F(TableTest, TheWinsCountMovesAUnitAFrameAndSettlesWhatIsLessThanAStep) {
    struct Case {
        double rate, win;
        std::vector<double> shownWins;  // after each frame, until the count is over
    };
    const Case cases[] = {{100, 0.5, {0}}, {1, 3, {2, 1, 0}}, {1, 3.5, {2.5, 1.5, 0.5, 0}}, {0.5, 3, {1, 0}}};
    const double rate = UserInterfaceInfo().Rate;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << ", win " << c.win);
        UserInterfaceInfo().Rate = c.rate;
        PLGameData& player = MainUser();
        player.SetCurCredit(100 + c.win);
        player.SetWinCredit(c.win);
        player.JPWinCredit = 0;
        player.SetArtCredit(100);
        WinTransfer count;
        EXPECT_EQ(count.Begin(), c.win);
        std::vector<double> shown;
        while (count.Update(0.02f) && shown.size() < 10) {
            EXPECT_LE(player.ArtCredit(), 100 + c.win);
            shown.push_back(player.ArtWinCredit());
        }
        EXPECT_EQ(shown, c.shownWins);
        EXPECT_EQ(player.ArtCredit(), 100 + c.win);
    }
    UserInterfaceInfo().Rate = rate;
}

// Half a jackpot from a total bet of 100, the whole from 300. Each row is one rebuild of the readouts.
TEST(JackpotShareEffect, AnnouncesEachShareOnceUntilTheBetFallsBelowHalf) {
    struct Step {
        double bet;
        bool shown;
    };
    const auto run = [](JackpotShareEffect effect, std::initializer_list<Step> steps) {
        for (const Step& step : steps) EXPECT_EQ(effect.Rebuild(step.bet, 100, 300), step.shown) << "bet " << step.bet;
    };
    // None, half, the whole; back to half and up again is no news; below half starts over.
    run({}, {{0, false},
             {99, false},
             {100, true},
             {299, false},
             {300, true},
             {350, false},
             {200, false},
             {300, false},
             {50, false},
             {100, true},
             {300, true}});
    // Straight from none to the whole: once.
    run({}, {{0, false}, {500, true}, {200, false}, {500, false}});
    // Before any bet below half, the first two at half both announce it.
    run({}, {{100, true}, {150, true}, {200, false}, {300, true}});
}

TEST(HistoryStrip, ShowsWhatFitsWithoutOverlap) {
    std::vector<StripEntry> entries(12);
    EXPECT_EQ(StripArrangement(BetPlaneVersion::Vertical, entries).size(), 10u);
    entries[0].special = true;
    EXPECT_EQ(StripArrangement(BetPlaneVersion::Vertical, entries).size(), 9u);

    // Along the row 14 units: the four special ones and six plain ones.
    entries[3].special = entries[5].special = entries[7].special = true;
    ASSERT_EQ(StripArrangement(BetPlaneVersion::Horizontal, entries).size(), 10u);
    entries[9].special = true;
    EXPECT_EQ(StripArrangement(BetPlaneVersion::Horizontal, entries).size(), 9u);
}

// Along the row the entries stand one step apart, the 1200 units less their spacings shared by their number: five
// plain ones leave 800 for five steps of 160. Ten plain ones leave 300 for ten steps of 30, closer than their own
// spacing of 100; a special one beside plain ones spaces them by 130, one among specials by 140.
TEST(HistoryStrip, RowStepsEvenlyByWhatTheSpacingsLeave) {
    const auto xs = [](std::size_t count) {
        std::vector<float> along;
        for (const Vec2 place : StripArrangement(BetPlaneVersion::Horizontal, std::vector<StripEntry>(count))) {
            along.push_back(place.x);
        }
        return along;
    };
    EXPECT_EQ(xs(5), (std::vector<float>{0, -160, -320, -480, -640}));
    EXPECT_EQ(xs(1), (std::vector<float>{0}));
    const std::vector<float> ten = xs(10);
    ASSERT_EQ(ten.size(), 10u);
    for (std::size_t index = 0; index < ten.size(); ++index) EXPECT_FLOAT_EQ(ten[index], -30.f * index);

    // Special, plain, special, special: spacings 130 + 130 + 140 leave 800, four steps of 200.
    std::vector<StripEntry> mixed(4);
    mixed[0].special = mixed[2].special = mixed[3].special = true;
    std::vector<float> along;
    for (const Vec2 place : StripArrangement(BetPlaneVersion::Horizontal, mixed)) along.push_back(place.x);
    EXPECT_EQ(along, (std::vector<float>{0, -200, -400, -600}));
}

// Three entries take slots 6 to 8 of ten, nine take 0 to 8, and a tenth fills the last; none takes none.
TEST(HistoryStrip, EndAlignedEntriesEndAtTheNinthSlot) {
    const std::vector<Vec2> ten = EndAligned(BetPlaneVersion::Vertical, 10);
    ASSERT_EQ(ten.size(), 10u);
    const std::vector<Vec2> three = EndAligned(BetPlaneVersion::Vertical, 3);
    ASSERT_EQ(three.size(), 3u);
    for (std::size_t index = 0; index < 3; ++index) EXPECT_EQ(three[index], ten[6 + index]);
    const std::vector<Vec2> nine = EndAligned(BetPlaneVersion::Horizontal, 9);
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_EQ(nine.front(), EndAligned(BetPlaneVersion::Horizontal, 10).front());
    EXPECT_EQ(EndAligned(BetPlaneVersion::Horizontal, 12).size(), 10u);
    EXPECT_TRUE(EndAligned(BetPlaneVersion::Vertical, 0).empty());
}

// Each entry takes the next of twelve cells from the first, special or not.
TEST(HistoryStrip, CellsHoldOneEntryEachFromTheFirst) {
    const std::vector<Vec2> twelve = InCells(BetPlaneVersion::Vertical, 12, 12);
    ASSERT_EQ(twelve.size(), 12u);
    for (std::size_t cell = 1; cell < twelve.size(); ++cell) {
        EXPECT_NEAR(twelve[cell - 1].y - twelve[cell].y, 840.f / 13, 0.01f);
    }
    const std::vector<Vec2> three = InCells(BetPlaneVersion::Vertical, 12, 3);
    EXPECT_EQ(three, std::vector(twelve.begin(), twelve.begin() + 3));
    EXPECT_EQ(InCells(BetPlaneVersion::Horizontal, 12, 14).size(), 12u);
}

TEST(RoomAndSeat, IsPaddedAsCabinetsShowIt) {
    EXPECT_EQ(RoomAndSeatText(7, 3), "07_03");
    EXPECT_EQ(RoomAndSeatText(42, 12), "042_12");
    EXPECT_EQ(RoomAndSeatText(120, 12), "120_012");
}

TEST(RoomAndSeat, PaddedWritesEachNumberWithAtLeastTwoDigits) {
    EXPECT_EQ(RoomAndSeatText(3, 5, RoomSeatStyle::Padded), "03_05");
    EXPECT_EQ(RoomAndSeatText(12, 10, RoomSeatStyle::Padded), "12_10");
    EXPECT_EQ(RoomAndSeatText(120, 7, RoomSeatStyle::Padded), "120_07");
    EXPECT_EQ(RoomAndSeatText(7, 3, RoomSeatStyle::Dashed), "007-03");
    EXPECT_EQ(RoomAndSeatText(120, 12, RoomSeatStyle::Dashed), "120-12");
    EXPECT_EQ(RoomAndSeatText(7, 3, RoomSeatStyle::Leading), "07_03");
    EXPECT_EQ(RoomAndSeatText(42, 12, RoomSeatStyle::Leading), "042_12");
    EXPECT_EQ(RoomAndSeatText(120, 12, RoomSeatStyle::Leading), "120_12");
    EXPECT_EQ(RoomAndSeatText(120, 7, RoomSeatStyle::Leading), "120_07");
}

}  // namespace
}  // namespace gh
