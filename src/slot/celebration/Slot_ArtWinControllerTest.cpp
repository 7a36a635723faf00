#include "slot/celebration/Slot_ArtWinController.h"

#include "core/Stores.h"
#include "devtools/drive/Sight.h"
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

}  // namespace
}  // namespace gh
