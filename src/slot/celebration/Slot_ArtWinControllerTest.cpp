#include "slot/celebration/Slot_ArtWinController.h"

#include <algorithm>
#include <cmath>

#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Particles.h"
#include "tests/support/CoreTest.h"

namespace gh {
namespace {

class CelebrationTest : public CoreTest {
protected:
    Slot_ArtWinController& Show(const CelebrationLook& look = {}) {
        Slot_ArtWinController& show = Slot_ArtWinController::AddTo(Scenes::Root().AddChild("Scene"), look);
        engine.Step();
        return show;
    }
};

// The show writes the win whole as it opens, in every tier; a game may have it count up from 0 instead.
TEST_F(CelebrationTest, WritesTheWinWholeFromItsFirstFrameUnlessAskedToCount) {
    const double win = 1234.5;
    const std::pair<CelebrationLook, bool> looks[] = {{{}, false}, {{.countsUp = true}, true}};
    for (const auto& [look, counts] : looks) {
        SCOPED_TRACE(counts ? "counting" : "the default");
        Slot_ArtWinController& show = Show(look);
        for (const WinKind kind : {WinKind::YouWin_Golden, WinKind::BigWin, WinKind::MegaWin, WinKind::SuperWin}) {
            show.PlayAward(kind, win);
            engine.Step();
            EXPECT_EQ(TextOf("BigWinText") == ScoreText(win), !counts) << EnumName(kind) << " " << TextOf("BigWinText");
            show.StopShow();
        }
        show.GetNode().Parent()->Destroy();
        engine.Step();
    }
}

// A win of 0 shows the tier without the amount; a silver win is not celebrated at all.
TEST_F(CelebrationTest, NoAmountForANothingWinAndNoShowForASilverOne) {
    Slot_ArtWinController& show = Show();
    show.PlayAward(WinKind::YouWin_Silver, 50);
    engine.Step();
    EXPECT_FALSE(show.IsOpen);
    EXPECT_EQ(Sight::Find("Celebration"), nullptr);

    show.PlayAward(WinKind::BigWin, 0);
    engine.Step();
    EXPECT_TRUE(show.IsOpen);
    EXPECT_NE(Sight::Find("Word"), nullptr);
    EXPECT_EQ(Sight::Find("BigWinText"), nullptr);
}

// The amount and the two coin showers stand at their places from the middle of the screen, wide and upright.
TEST_F(CelebrationTest, TheAmountAndTheCoinsStandAtTheirPlacesInEitherOrientation) {
    struct Case {
        bool upright;
        Vec2 amount, fountain, rain;
    };
    const Case cases[] = {{false, {0, -140}, {0, -180}, {0, 70}}, {true, {0, -230}, {0, -460}, {0, 70}}};
    Slot_ArtWinController& show = Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upright ? "upright" : "wide");
        Screen::SetPortrait(c.upright);
        show.PlayAward(WinKind::SuperWin, 500);
        engine.Step();
        const Vec3 middle = show.GetNode().FindDescendant("Celebration")->WorldPosition();
        const auto at = [&middle](const char* name) {
            const Vec3 place = Sight::Find(name)->WorldPosition();
            return Vec2{place.x - middle.x, place.y - middle.y};
        };
        EXPECT_NEAR(at("MoneyPlate").x, c.amount.x, 0.01);
        EXPECT_NEAR(at("MoneyPlate").y, c.amount.y, 0.01);
        EXPECT_NEAR(at("CoinRain").y, c.rain.y, 0.01);
        show.StopShow();
        show.PlayAward(WinKind::YouWin_Golden, 500);
        engine.Step();
        EXPECT_NEAR(at("CoinFountain").y, c.fountain.y, 0.01);
        EXPECT_EQ(Sight::Find("CoinRain"), nullptr);
        show.StopShow();
    }
    Screen::SetPortrait(false);
}

// A turn of the screen while the show is open moves the word to its height for the new orientation, 100 below the
// middle upright and 8 wide; the amount and the coins keep the places the show opened with.
TEST_F(CelebrationTest, ATurnDuringTheShowMovesOnlyTheWord) {
    Slot_ArtWinController& show = Show();
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "opened upright" : "opened wide");
        Screen::SetPortrait(upright);
        show.PlayAward(WinKind::YouWin_Golden, 500);
        engine.Step();
        const Vec3 middle = show.GetNode().FindDescendant("Celebration")->WorldPosition();
        const auto y = [&middle](const char* name) { return Sight::Find(name)->WorldPosition().y - middle.y; };
        const float amount = y("MoneyPlate"), fountain = y("CoinFountain");
        EXPECT_NEAR(y("Word"), upright ? -100 : -8, 0.01);
        Screen::SetPortrait(!upright);
        engine.Step();
        EXPECT_NEAR(y("Word"), upright ? -8 : -100, 0.01);
        EXPECT_NEAR(y("MoneyPlate"), amount, 0.01);
        EXPECT_NEAR(y("CoinFountain"), fountain, 0.01);
        show.StopShow();
    }
    Screen::SetPortrait(false);
}

// Each firework bursts within the width of the screen as it is at that moment, 700 to either side wide and 350
// upright, so a turn during the show changes where the next ones go.
TEST_F(CelebrationTest, EachFireworkBurstsWithinTheScreenAsItStandsThen) {
    Slot_ArtWinController& show = Show();
    for (const bool openedUpright : {false, true}) {
        SCOPED_TRACE(openedUpright ? "opened upright" : "opened wide");
        Screen::SetPortrait(openedUpright);
        show.PlayAward(WinKind::SuperWin, 500);
        engine.Step();
        Screen::SetPortrait(!openedUpright);
        engine.Run(2.1);  // the fireworks from before the turn are out
        const Node& box = *show.GetNode().FindDescendant("FireWorkBox");
        float widest = 0;
        for (int frame = 0; frame < 500; ++frame) {  // 10 s: some twenty fireworks
            engine.Step();
            for (const Node* fireWork : box.Children()) widest = std::max(widest, std::abs(fireWork->position.x));
        }
        const float reach = openedUpright ? 700 : 350;
        EXPECT_LE(widest, reach);
        EXPECT_GT(widest, reach * 0.75f);
        show.StopShow();
    }
    Screen::SetPortrait(false);
}

// Upright, the fountain's coins are two-thirds of their wide size, from a cone of 17 degrees to either side of up where
// the wide one has 20, and from a mouth 0.85/3 as wide; turning back restores the wide fountain.
TEST_F(CelebrationTest, TheFountainThrowsSmallerCoinsFromANarrowerMouthUpright) {
    Slot_ArtWinController& show = Show();
    const auto fountain = [&show]() -> const ParticleStyle& {
        return show.GetNode().FindDescendant("CoinFountain")->Get<Particles>().style;
    };
    show.PlayAward(WinKind::YouWin_Golden, 500);
    engine.Step();
    const ParticleStyle wide = fountain();
    show.StopShow();

    for (const bool upright : {true, false}) {
        SCOPED_TRACE(upright ? "upright" : "wide again");
        Screen::SetPortrait(upright);
        show.PlayAward(WinKind::YouWin_Golden, 500);
        engine.Step();
        const float size = upright ? 1 / 1.5f : 1, cone = upright ? 17.0f / 20 : 1, mouth = upright ? 0.85f / 3 : 1;
        EXPECT_FLOAT_EQ(fountain().size.low, wide.size.low * size);
        EXPECT_FLOAT_EQ(fountain().size.high, wide.size.high * size);
        EXPECT_FLOAT_EQ(fountain().direction.low - 90, (wide.direction.low - 90) * cone);
        EXPECT_FLOAT_EQ(fountain().direction.high - 90, (wide.direction.high - 90) * cone);
        EXPECT_FLOAT_EQ(fountain().area.x, wide.area.x * mouth);
        show.StopShow();
    }
    Screen::SetPortrait(false);
}

}  // namespace
}  // namespace gh
