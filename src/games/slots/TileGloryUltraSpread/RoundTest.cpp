#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/Build.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "games/slots/TileGloryUltraSpread/Manager.h"
#include "games/slots/TileGloryUltraSpread/Rules.h"
#include "games/slots/TileGloryUltraSpread/Sounds.h"
#include "hall/panels/InformationPanelCtrl.h"
#include "platform/Device.h"
#include "slot/RoundFlags.h"
#include "slot/SlotStates.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::tile_glory {
namespace {

using testing::Each;
using testing::Le;

class TileGloryRound : public SlotRoundTest<TileGloryUltraSpread_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("TileGloryUltraSpread");
    }

    static TileGloryUltraSpread_QvGM& Slot() { return *Scenes::Find<TileGloryUltraSpread_QvGM>(); }
    double& Balance() { return Server().account().balance; }
};

// A bet unit for each line and half of it again: the server takes it, and the shown credit loses it.
TEST_F(TileGloryRound, TheExtraBetCostsHalfTheBetMore) {
    const double unit = Room().GetBetUnitValue();
    const double before = Balance();
    UserInterfaceInfo().IsExtraBet = true;
    Deal("lose");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_NEAR(Balance(), before - unit * MainUser().LineCount * 1.5, 1e-9);
    EXPECT_NEAR(MainUser().ArtCredit(), Balance(), 1e-9);
    PlayOut();
    UserInterfaceInfo().IsExtraBet = false;
}

// As a spin starts, the tiles resting on the reels take their running look at once and run out of the window in it;
// the tiles that land are sharp again.
TEST_F(TileGloryRound, TheRestingTilesRunOutBlurred) {
    const auto looks = [](bool blurred) {
        const ReelSet& reels = *Slot().reels;
        for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
            const CellView& view = reels.Cell(cell);
            const Sprite expected = blurred ? BlurredSymbolSprite(view.Symbol()) : SymbolSprite(view.Symbol());
            EXPECT_EQ(view.icon->sprite, expected) << cell << (blurred ? " sharp as it runs" : " blurred at rest");
        }
    };
    for (const char* scenario : {"lose", "tease"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the reels to start", [] { return Slot().reels->ReelAt(0).IsSpinning(); });
        ASSERT_NE(BlurredSymbolSprite(1), SymbolSprite(1));
        looks(true);
        PlayOut();
        looks(false);
    }
}

// Counted auto play: the spin that wins the free game takes its stake but leaves the rounds left as they were, and
// auto play stands through the free spins, which go on by themselves before it is looked at: a credit that no longer
// covers the bet doesn't end it there.
TEST_F(TileGloryRound, TheFreeGameUsesNoRoundOfAutoPlayAndAutoPlayStandsThroughIt) {
    InterfaceInfomation& display = UserInterfaceInfo();
    Deal("lose");
    Deal("free-games");
    Stake();
    WaitForState<Slot_State_RollRun>();
    display.AutoStart_Times(3);
    WaitUntil("the trigger's reels", [] { return Round().FreeGameAction && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(display.AutoTime, 3) << "the trigger used a round of auto play";
    Balance() = 0;
    MainUser().SetCurCredit(0);
    WaitUntil(
        "the first free spin's reels", [] { return Round().FreeGameRound >= 1 && Slot()._S->Is<Slot_State_RollRun>(); },
        kRoundTimeout);
    EXPECT_TRUE(display.CheckAuto()) << "at the first free spin";
    WaitUntil(
        "the last free spin", [] { return Round().FreeGameRound >= Round().FreeGameRoundTotal - 1; }, kRoundTimeout);
    EXPECT_TRUE(display.CheckAuto()) << "through the free spins";
    EXPECT_EQ(display.AutoTime, 3);
    display.AutoReset();
    PlayOut();
    ExpectCreditSettled();
}

// The super scatter's prize is in the server's win of the spin, but the shown credit and win leave it out until the
// free game's award counts it into both. From then on it stays in: the free spins add to it, and the settlement ends
// on the server's balance.
TEST_F(TileGloryRound, TheSuperScattersPrizeWaitsForItsAwardAndThenStaysIn) {
    Deal("super-scatter-1");
    Stake();
    WaitUntil("the award", [] { return Slot().superScatterPanel->ActiveSelf(); });
    const double prize = 50 * MainUser().TotalBet;
    const double credit = MainUser().CurCredit();
    EXPECT_NEAR(MainUser().ArtCredit(), credit - prize, 1e-9);
    const double winBefore = MainUser().ArtWinCredit();
    WaitUntil("the award to close", [] { return !Slot().superScatterPanel->ActiveSelf(); }, 20);
    EXPECT_NEAR(MainUser().ArtCredit(), credit, 1e-9);
    EXPECT_NEAR(MainUser().ArtWinCredit(), winBefore + prize, 1e-9);
    double lowest = MainUser().ArtCredit();
    PlayUntil("the free game's end", [&] {
        lowest = std::min(lowest, MainUser().ArtCredit());
        return !Round().FreeGameAction && Game().IsAtRest();
    });
    EXPECT_NEAR(lowest, credit, 1e-9) << "the prize was taken out again";
    ExpectCreditSettled();
}

// The award counts up in single precision: every figure that the panel writes in passing is one a float holds, and the
// shown win rises by it.
TEST_F(TileGloryRound, TheSuperScattersAwardCountsUpInSinglePrecision) {
    Deal("super-scatter-1");
    Stake();
    WaitUntil("the award", [] { return Slot().superScatterPanel->ActiveSelf(); });
    const double prize = 50 * MainUser().TotalBet;
    const double winBefore = MainUser().ArtWinCredit();
    int passing = 0;
    while (Slot().superScatterPanel->ActiveSelf() && Slot().superScatterWin->Value() < prize) {
        Wait(0.25);
        const double shown = Slot().superScatterWin->Value();
        if (shown > 0 && shown < prize) {
            ++passing;
            EXPECT_EQ(shown, static_cast<double>(static_cast<float>(shown))) << "a figure in passing";
            EXPECT_NEAR(MainUser().ArtWinCredit(), winBefore + shown, 1e-9);
        }
    }
    EXPECT_GT(passing, 10);
    EXPECT_EQ(Slot().superScatterWin->Value(), static_cast<double>(static_cast<float>(prize)));
    PlayOut();
}

// Upright the frame reaches the screen's sides; the dragons on its corners stay whole on the screen.
TEST_F(TileGloryRound, TheDragonsStandInViewUpright) {
    const Vec2 lying = Screen::WindowSize();
    Presenter::Get().GetWindow().Resize(lying.y, lying.x);
    WaitUntil("the upright layout", [] { return UserInterfaceInfo().GameOientation == Orientation::Vertical; });
    Wait(0.1);
    const Rect screen = Rect::Around({}, Screen::Size());
    for (const Ref<Node>& dragon : Slot().dragons) {
        const Rect place = Screen::RectOf(*dragon);
        EXPECT_TRUE(screen.Contains(place.min) && screen.Contains(place.max)) << "a dragon leaves the screen";
    }
    Presenter::Get().GetWindow().Resize(lying.x, lying.y);
}

// The free spins left stand where the buy button stood, which gives way to them through the free game, lying down
// and upright.
TEST_F(TileGloryRound, TheFreeSpinsLeftStandInTheBuyButtonsPlace) {
    const Node& button = Slot().buyPanel->button->GetNode();
    const Node& box = Slot().freeGamePanel->GetNode();
    const Vec2 lying = Screen::WindowSize();
    const std::array<Vec2, 2> windows{lying, Vec2(lying.y, lying.x)};
    const auto centreOf = [this](const Node& node, Vec2 window) {
        Presenter::Get().GetWindow().Resize(window.x, window.y);
        Wait(0.1);
        return Screen::RectOf(node).Centre();
    };
    std::array<Vec2, 2> buttonAt{};
    for (int turn = 0; turn < 2; ++turn) buttonAt[turn] = centreOf(button, windows[turn]);
    Presenter::Get().GetWindow().Resize(lying.x, lying.y);
    Deal("free-games");
    Stake();
    WaitUntil("the free game", [] { return Slot().freeGame.bonusTime; }, 20);
    Wait(0.1);
    EXPECT_TRUE(box.ActiveInHierarchy());
    EXPECT_FALSE(button.ActiveInHierarchy());
    for (int turn = 0; turn < 2; ++turn) {
        const Vec2 gap = centreOf(box, windows[turn]) - buttonAt[turn];
        EXPECT_NEAR(gap.x, 0, 0.5) << (turn == 0 ? "lying" : "upright");
        EXPECT_NEAR(gap.y, 0, 0.5) << (turn == 0 ? "lying" : "upright");
    }
    Presenter::Get().GetWindow().Resize(lying.x, lying.y);
    PlayOut();
}

// The frame and its dragons are red and gold in the base game and turn jade and green with the free game's dressing, on
// a free game taken up again too, and change back once it is settled.
TEST_F(TileGloryRound, TheGameBoxAndItsDragonsTurnGreenForTheFreeGame) {
    const auto dressedIn = [](std::string_view look) {
        for (int side = 0; side < 2; ++side) {
            const std::string name = fmt::format("{}Dragon{}", look, side == 0 ? "Left" : "Right");
            if (Slot().dragons[side]->Find<Image>()->sprite != FindSprite(name)) return false;
        }
        return Slot().reelFrame->sprite == FindSprite(look == "Green" ? "FreeReelFrame" : "ReelFrame");
    };
    // As their colour changes, the dragons begin their stir from its start.
    const auto stirAfresh = [] {
        return std::ranges::all_of(Slot().dragons, [](const Ref<Node>& dragon) {
            const Animator& animator = dragon->Get<Animator>();
            return animator.IsIn("STAY") && animator.NormalizedTime() < 0.01f;
        });
    };
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "taken up again" : "played on");
        EXPECT_TRUE(dressedIn("Red"));
        Deal("free-games");
        Stake();
        PlayUntil("the free game's dressing", [] { return Slot().freeGame.bonusTime; });
        EXPECT_TRUE(dressedIn("Green"));
        EXPECT_TRUE(stirAfresh());
        if (leaves) {
            KillClient();
            SignIn();
            TakeSeat("TileGloryUltraSpread");
            ASSERT_TRUE(Slot().freeGame.bonusTime) << "the free game taken up";
            EXPECT_TRUE(dressedIn("Green"));
        }
        PlayUntil("the settlement", [] { return !Slot().freeGame.bonusTime; });
        EXPECT_TRUE(dressedIn("Red")) << "the dressing changes back as the settlement closes";
        EXPECT_TRUE(stirAfresh());
        EXPECT_FALSE(Slot().banner->IsOpen());
        PlayOut();
        EXPECT_TRUE(dressedIn("Red"));
    }
}

// At a winning step the dragons leave their stir and rear up three times, together, then stir again from the start.
TEST_F(TileGloryRound, TheDragonsRearUpThreeTimesAtAWinningStep) {
    const auto stirs = [] {
        return std::ranges::all_of(Slot().dragons, [](const Ref<Node>& dragon) {
            const Animator& animator = dragon->Get<Animator>();
            return animator.IsIn("STAY") && animator.NormalizedTime() < 0.5f;
        });
    };
    Deal("win");
    Stake();
    WaitUntil("a winning step", [] { return !Slot().steps.empty() && Slot().steps.front().IsWin(); }, 10);
    int rears = 0;
    float last = 2;
    bool together = true;
    for (int frame = 0; frame < 600 && (rears == 0 || Slot().dragons[0]->Get<Animator>().IsIn("WIN")); ++frame) {
        Frame();
        const Animator& left = Slot().dragons[0]->Get<Animator>();
        const Animator& right = Slot().dragons[1]->Get<Animator>();
        together = together && left.IsIn("WIN") == right.IsIn("WIN");
        if (left.IsIn("WIN") && left.NormalizedTime() < last) ++rears;
        last = left.IsIn("WIN") ? left.NormalizedTime() : 2;
    }
    EXPECT_EQ(rears, 3);
    EXPECT_TRUE(together);
    EXPECT_TRUE(stirs()) << "the stir begins again";
    PlayOut();
}

// A wild stands a little lower than its tile and a tenth taller, the tiles around it as they are, also as one turns
// from gold and as one waits above a reel.
TEST_F(TileGloryRound, TheWildStandsLowerAndTallerThanItsTile) {
    const auto placed = [](const CellView& view) {
        const Node& icon = view.icon->GetNode();
        const bool wild = view.Symbol() == kWild;
        const float drop = 20.f / 134.f * view.GetNode().size.y;
        return icon.position.y == (wild ? -drop : 0) && icon.scale.y == (wild ? 1.1f : 1) && icon.scale.x == 1;
    };
    const auto allPlaced = [&] {
        for (int cell = 0; cell < kTiles.grid.CellCount(); ++cell) {
            // A scatter running out of the window in its running look is drawn larger.
            const CellView& view = Slot().reels->Cell(cell);
            const bool runningScatter = (view.Symbol() == kScatter || view.Symbol() == kSuperScatter) &&
                                        Slot().reels->ReelAt(kTiles.grid.ReelOf(cell)).IsSpinning();
            if (!runningScatter && !placed(view)) return false;
        }
        for (int reel = 0; reel < kTiles.grid.Reels(); ++reel) {
            for (int place = 0; place < kTiles.grid.Rows(reel); ++place) {
                if (!placed(Slot().columns->Waiting(reel, place))) return false;
            }
        }
        return true;
    };
    Deal("gold-to-wild");
    Stake();
    bool wildSeen = false;
    for (int frame = 0; frame < 1500 && !(wildSeen && Slot().IsAtRest()); ++frame) {
        Frame();
        EXPECT_TRUE(allPlaced()) << "at frame " << frame;
        if (!allPlaced()) break;
        wildSeen = wildSeen || std::ranges::count(Slot().reels->mResult, kWild) > 0;
    }
    EXPECT_TRUE(wildSeen);
}

// The dragons on the frame stir at half their pace while the information is up, at 0.3 of it once the game waits for
// the player, and at their own through the round.
TEST_F(TileGloryRound, TheDragonsStirByWhatTheGameIsDoing) {
    const auto pace = [] {
        std::set<float> paces;
        for (const Ref<Node>& dragon : Slot().dragons) paces.insert(dragon->Get<Animator>().speed);
        return paces;
    };
    Leave();
    TakeSeat("TileGloryUltraSpread");
    WaitUntil("the information", [] { return Sight::Find("InformationEnterButton") != nullptr; });
    Wait(0.5);
    EXPECT_EQ(pace(), std::set<float>{0.5f});
    Tap("InformationEnterButton");
    WaitUntil("the wait for the player", [] { return Slot().IsAtRest(); }, 10);
    Frame();
    EXPECT_EQ(pace(), std::set<float>{0.3f}) << "before the first spin too";
    Deal("lose");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(pace(), std::set<float>{1});
    PlayOut();
    Frame();
    EXPECT_EQ(pace(), std::set<float>{0.3f});
}

// Lying down the information shows each page's heading and no logo; upright the logo stands over the pages, which go
// without their headings. The opening's skip switch stands 100 above the middle of the screen's lower edge lying down,
// and 100 below the middle of its upper edge upright.
TEST_F(TileGloryRound, TheInformationAndTheOpeningFollowTheLayout) {
    const Vec2 window = Screen::WindowSize();
    const auto turn = [this](Vec2 size, Orientation orientation) {
        Presenter::Get().GetWindow().Resize(size.x, size.y);
        WaitUntil("the layout", [=] { return UserInterfaceInfo().GameOientation == orientation; });
        Wait(0.05);
    };
    Leave();
    TakeSeat("TileGloryUltraSpread");
    WaitUntil("the information", [] { return Sight::Find("InformationEnterButton") != nullptr; });
    EXPECT_FALSE(Sight::Find("Title"));
    EXPECT_TRUE(Sight::Find("Heading"));
    turn({window.y, window.x}, Orientation::Vertical);
    EXPECT_TRUE(Sight::Find("Title"));
    EXPECT_FALSE(Sight::Find("Heading"));
    turn(window, Orientation::Horizontal);

    Tap("InformationEnterButton");
    WaitUntil("the opening", [] { return Sight::Find("OpeningSkipToggle") != nullptr; }, 3);
    // It hangs by its edge nearest the screen's: lying down its lower edge stands 100 above the screen's lower edge,
    // upright its upper edge 100 below the screen's upper edge.
    const auto switchRect = [] { return Screen::RectOf(*Sight::Find("OpeningSkipToggle")); };
    EXPECT_NEAR(switchRect().Centre().x, 0, 0.5);
    EXPECT_NEAR(switchRect().min.y, 100 - 768 / 2.f, 0.5);
    turn({window.y, window.x}, Orientation::Vertical);
    ASSERT_TRUE(Sight::Find("OpeningSkipToggle"));
    EXPECT_NEAR(switchRect().Centre().x, 0, 0.5);
    EXPECT_NEAR(switchRect().max.y, 1366 / 2.f - 100, 0.5);
    EXPECT_FLOAT_EQ(Sight::Find("OpeningSkipToggle")->scale.x, 1) << "the switch keeps its size upright";
    turn(window, Orientation::Horizontal);
}

// Lying down the backdrop is 1820 x 768, the enter button stands 32 above the screen's lower edge, the game's pages at
// 0.55 and the adverts at 0.8, in a window as high as a page. Upright the backdrop is 768 x 1820, the logo stands 750
// above the middle at 3.5 times its size, beyond a screen 1366 high, the button 600 below the middle under the skip
// switch, the game's pages at 1 and the adverts at 1.2, in a window that reaches 250 further up and down; a page's card
// stays within the screen's width.
TEST_F(TileGloryRound, TheInformationPlacesItsLogoButtonAndPagesByOrientation) {
    const Vec2 window = Screen::WindowSize();
    const auto turn = [this](Vec2 size, Orientation orientation) {
        Presenter::Get().GetWindow().Resize(size.x, size.y);
        WaitUntil("the layout", [=] { return UserInterfaceInfo().GameOientation == orientation; });
        Wait(0.05);
    };
    Leave();
    TakeSeat("TileGloryUltraSpread");
    WaitUntil("the information", [] { return Sight::Find("InformationEnterButton") != nullptr; });
    InformationPanelCtrl& panel = *Slot().information;
    const auto pageScales = [&panel] {
        std::map<std::string, float> scales;
        for (const Ref<Node>& page : panel.items) scales[page->name] = page->scale.x;
        return scales;
    };
    Node& enter = panel.btn_enter->GetNode();
    const Node& backdrop = panel.basePanel->GetNode();
    EXPECT_NEAR(Screen::RectOf(enter).min.y, -384 + 32, 0.5);
    EXPECT_EQ(backdrop.size, Vec2(1820, 768));
    EXPECT_EQ(panel.GetNode().size.y, InformationPanelCtrl::kPageSize.y);
    for (const auto& [name, scale] : pageScales()) {
        EXPECT_FLOAT_EQ(scale, name.starts_with("AdsSprite_") ? 0.8f : 0.55f) << name;
    }

    turn({window.y, window.x}, Orientation::Vertical);
    Node& logo = panel.titleImage->GetNode();
    EXPECT_TRUE(logo.ActiveInHierarchy());
    EXPECT_NEAR(Screen::RectOf(logo).Centre().y, 750, 0.5);
    EXPECT_FLOAT_EQ(logo.scale.x, 3.5f);
    EXPECT_EQ(backdrop.size, Vec2(768, 1820));
    EXPECT_EQ(panel.GetNode().size.y, InformationPanelCtrl::kPageSize.y + 500);
    EXPECT_NEAR(Screen::RectOf(enter).Centre().y, -600, 0.5);
    EXPECT_GT(Screen::RectOf(panel.toggle_DSNT->GetNode()).min.y, Screen::RectOf(enter).max.y);
    for (const auto& [name, scale] : pageScales()) {
        EXPECT_FLOAT_EQ(scale, name.starts_with("AdsSprite_") ? 1.2f : 1) << name;
    }
    const Rect card = Screen::RectOf(panel.items.front()->Child("Content/Card"));
    EXPECT_GE(card.min.x, -384);
    EXPECT_LE(card.max.x, 384);
    turn(window, Orientation::Horizontal);
}

// The switch goes at nine tenths of the opening's film, which takes 3.1 s.
TEST_F(TileGloryRound, TheOpeningsSwitchGoesAtNineTenthsOfTheFilm) {
    Leave();
    TakeSeat("TileGloryUltraSpread");
    WaitUntil("the information", [] { return Sight::Find("InformationEnterButton") != nullptr; });
    Tap("InformationEnterButton");
    WaitUntil("the opening", [] { return Sight::Find("OpeningSkipToggle") != nullptr; }, 3);
    const double shown = Time::Now();
    WaitUntil("the switch to go", [] { return Sight::Find("OpeningSkipToggle") == nullptr; }, 5);
    EXPECT_NEAR(Time::Now() - shown, 0.9 * 3.1, 0.05);
    WaitUntil("the opening to end", [] { return Slot().opening->IsOver(); }, 5);
    EXPECT_NEAR(Time::Now() - shown, 3.1, 0.05);
}

// The step's win stands 249.5 below the middle of the screen at 0.7 of its size lying down, and 472 above its lower
// edge at 0.9 upright. Upright on a screen less than 1.8 times as tall as it is wide, the logo is not shown.
TEST_F(TileGloryRound, TheStepsWinAndTheLogoTakeTheirPlacesByTheLayout) {
    const Vec2 window = Screen::WindowSize();
    ASSERT_LT(std::max(window.x, window.y) / std::min(window.x, window.y), 1.8f);
    const auto turn = [this](Vec2 size, Orientation orientation) {
        Presenter::Get().GetWindow().Resize(size.x, size.y);
        WaitUntil("the layout", [=] { return UserInterfaceInfo().GameOientation == orientation; });
        Wait(0.05);
    };
    Deal("step");
    Stake();
    WaitUntil("the step's win", [] { return Sight::Find("StepScoreText") != nullptr; });
    Wait(0.3);  // past its pop
    const Node& score = Slot().stepScore->GetNode();
    const float full = score.FindChild("StepScorePlate/Plate")->size.x;
    const auto width = [&score] { return Screen::RectOf(*score.FindChild("StepScorePlate/Plate")).Size().x; };
    EXPECT_NEAR(Screen::FromLocal(score).x, 1.2, 0.01);
    EXPECT_NEAR(Screen::FromLocal(score).y, -249.5, 0.01);
    EXPECT_NEAR(width(), 0.7 * full, 0.5);
    EXPECT_TRUE(Sight::Find("Logo"));
    turn({window.y, window.x}, Orientation::Vertical);
    EXPECT_NEAR(Screen::FromLocal(score).x, 0, 0.01);
    EXPECT_NEAR(Screen::FromLocal(score).y, 472 - 1366 / 2.f, 0.01);
    EXPECT_NEAR(width(), 0.9 * full, 0.5);
    EXPECT_FALSE(Sight::Find("Logo"));
    turn(window, Orientation::Horizontal);
    EXPECT_TRUE(Sight::Find("Logo"));
    PlayOut();
}

// The purchase's question stands in the middle of the screen lying down, and 145 above it upright.
TEST_F(TileGloryRound, ThePurchasesQuestionStandsHigherUpright) {
    const Vec2 window = Screen::WindowSize();
    const auto question = [] { return Screen::FromLocal(*Sight::Find("BuyQuestion")->Parent()); };
    Tap("BuyButton");
    WaitUntil("the question", [] { return Sight::Find("BuyQuestion") != nullptr; });
    EXPECT_NEAR(question().y, 0, 0.5);
    Presenter::Get().GetWindow().Resize(window.y, window.x);
    WaitUntil("the upright layout", [] { return UserInterfaceInfo().GameOientation == Orientation::Vertical; });
    Wait(0.05);
    EXPECT_NEAR(question().x, 0, 0.5);
    EXPECT_NEAR(question().y, 145, 0.5);
    Presenter::Get().GetWindow().Resize(window.x, window.y);
    WaitUntil("the layout", [] { return UserInterfaceInfo().GameOientation == Orientation::Horizontal; });
    Tap("BuyCancel");
}

// The free game's dressing, its ladder and the count of its spins come as the free spins' panel has popped open. The
// panel stands 100 below the middle of the screen, and its words fade in over half a second.
TEST_F(TileGloryRound, TheFreeGameDressesOnceItsPanelHasPoppedOpen) {
    Deal("free-games");
    Stake();
    PlayUntil("the free spins' panel", [] { return Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    const Node& card = *Slot().banner->Headline()->GetNode().Parent();
    EXPECT_NEAR(Screen::FromLocal(card).y, -100, 0.5);
    EXPECT_LT(card.alpha, 0.1f);
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(Slot().ladder->IsFree());
    Wait(0.25);
    EXPECT_NEAR(card.alpha, 0.5f, 0.06f);
    WaitUntil("the dressing", [] { return Slot().freeGame.bonusTime; });
    EXPECT_NEAR(Time::Now() - opened, 0.4, 0.05);
    EXPECT_TRUE(Slot().ladder->IsFree());
    EXPECT_TRUE(Sight::Find("FreeSpinsLeft"));
    WaitUntil("the words", [&card] { return card.alpha >= 1; });
    EXPECT_NEAR(Time::Now() - opened, 0.5, 0.05);
    PlayOut();
}

// An amount is drawn smaller as it is written longer.
TEST(TileGloryAmounts, AreScaledByTheirLength) {
    const std::vector<std::pair<std::string, float>> cases{{"", 0.25f},
                                                           {"1", 0.75f},
                                                           {"1,234.", 0.75f},
                                                           {"1,234.5", 0.6f},
                                                           {"12,345.6", 0.6f},
                                                           {"123,456.7", 0.5f},
                                                           {"1,234,567.", 0.5f},
                                                           {"1,234,567.8", 0.4f},
                                                           {"12,345,678.9", 0.4f},
                                                           {"123,456,789.0", 0.3f},
                                                           {"1,234,567,890.", 0.3f},
                                                           {"1,234,567,890.1", 0.25f},
                                                           {"12,345,678,901,234.56", 0.25f}};
    for (const auto& [text, scale] : cases) {
        EXPECT_FLOAT_EQ(tile_cascade::LengthScale(text), scale) << text;
    }
}

// The panels' amounts keep to their length's share of a short amount's size as they are written again.
TEST_F(TileGloryRound, ALongerAmountIsDrawnSmaller) {
    Text& amount = AddText(Slot().GetNode(), "Amount", "1,234,567.8", {}, {400, 80});
    amount.StartRoutine(tile_cascade::ScaleByLength(amount));
    Wait(0.05);
    EXPECT_FLOAT_EQ(amount.GetNode().scale.x, 0.4f / 0.75f);
    amount.SetText("12.50");
    Wait(0.05);
    EXPECT_FLOAT_EQ(amount.GetNode().scale.x, 1);
    amount.GetNode().Destroy();
}

// As the tease begins the scatters that have landed stir, and they go on until the next spin.
TEST_F(TileGloryRound, TheScattersOfATeaseStirUntilTheNextSpin) {
    Deal("tease");
    Stake();
    WaitUntil("the result", [] { return !Slot().steps.empty(); });
    const int second = Slot().steps.front().scatters.secondReel;
    ASSERT_GT(second, 0);
    ReelSet& reels = *Slot().reels;
    const auto scatters = [&] {
        std::vector<int> cells;
        for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
            if (kTiles.IsScatter(reels.mResult.at(cell))) cells.push_back(cell);
        }
        return cells;
    };
    const auto stirring = [&](int cell) {
        const Animator* moves = reels.Cell(cell).face->Find<Animator>();
        return moves != nullptr && moves->IsIn("Stir");
    };
    WaitUntil("the tease", [] { return Slot().teaseShade->ActiveSelf(); });
    ASSERT_THAT(scatters(), testing::SizeIs(2));
    for (int cell : scatters()) EXPECT_TRUE(stirring(cell)) << "cell " << cell << " as the tease begins";
    WaitUntil("the round's end", [this] { return Game().IsAtRest(); }, kRoundTimeout);
    for (int cell : scatters()) EXPECT_TRUE(stirring(cell)) << "cell " << cell << " at rest";
    const std::vector<int> stirred = scatters();
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    for (int cell : stirred) EXPECT_FALSE(stirring(cell)) << "cell " << cell << " in the next spin";
    PlayOut();
}

// The scatters that a tease stirs go on stirring while the winning step's tiles fall, and settle once they have landed.
TEST_F(TileGloryRound, TheScattersOfATeaseStirUntilTheTilesHaveFallen) {
    Deal("tease-step");
    Stake();
    ReelSet& reels = *Slot().reels;
    const auto stirring = [&] {
        int cells = 0;
        for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
            const Animator* moves = reels.Cell(cell).face->Find<Animator>();
            cells += moves != nullptr && moves->IsIn("Stir") ? 1 : 0;
        }
        return cells;
    };
    WaitUntil("the winning tiles", [] { return !Slot().winShow->Lit().empty(); }, kRoundTimeout);
    const int stirred = stirring();
    EXPECT_GE(stirred, 2);
    WaitUntil("the drop", [] { return Slot().winShow->Lit().empty(); });
    const double dropped = Time::Now();
    Wait(0.55);
    EXPECT_EQ(stirring(), stirred) << "while the tiles fall";
    WaitUntil("the scatters settle", [&] { return stirring() == 0; });
    EXPECT_NEAR(Time::Now() - dropped, 0.7, 0.1) << "as the tiles have landed";
    PlayOut();
}

// A super scatter that stands landed as the tease begins breathes; one that lands under the tease throbs.
TEST_F(TileGloryRound, ASuperScatterLoopsBeforeTheTeaseAndRingsUnderIt) {
    Deal("tease-super");
    Stake();
    ReelSet& reels = *Slot().reels;
    const auto in = [&](int reel, std::string_view clip) {
        for (int cell : reels.CellsOf(reel)) {
            if (reels.mResult.at(cell) != kTiles.superScatter) continue;
            const Animator* moves = reels.Cell(cell).face->Find<Animator>();
            return moves != nullptr && moves->IsIn(clip);
        }
        return false;
    };
    WaitUntil("the tease", [] { return Slot().teaseShade->ActiveSelf(); }, kRoundTimeout);
    EXPECT_TRUE(in(1, "SuperLoop")) << "landed before the tease";
    WaitUntil("the teased reel's super scatter", [&] { return in(2, "SuperBingo"); });
    EXPECT_TRUE(in(1, "SuperLoop")) << "the first keeps its loop";
    PlayOut();
}

// Where a node is drawn among those of its layer: the order of the nearest canvas above it that sets one.
int DrawOrder(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        const Canvas* canvas = at->Find<Canvas>();
        if (canvas != nullptr && canvas->Enabled() && canvas->overrideSorting) return canvas->order;
    }
    return 0;
}

// From the second scatter's reel on, a shade lies over the whole window, and a frame lights up
// round them. Each reel after it runs on alone over the shade under its spotlight, slowing to 0.3 of its pace;
// the reels waiting their turn and the landed tiles lie under the shade, but for the scatters, which are lifted over
// it. At rest the shade, the frame and the lights are gone, and every reel and tile is back in its place.
TEST_F(TileGloryRound, TheTeaseLightsEachReelAfterTheSecondScatterInTurn) {
    Deal("tease");
    Stake();
    WaitUntil("the result", [] { return !Slot().steps.empty(); });
    const int second = Slot().steps.front().scatters.secondReel;
    ASSERT_GT(second, 0);
    const ReelSet& reels = *Slot().reels;
    const Node& shade = *Slot().teaseShade;
    // Drawn after the reels and everything in them, at their order.
    ASSERT_EQ(shade.Parent(), reels.GetNode().Parent());
    ASSERT_GT(shade.SiblingIndex(), reels.GetNode().SiblingIndex());
    ASSERT_LT(shade.SiblingIndex(), Slot().teaseFrame->SiblingIndex());
    ASSERT_EQ(DrawOrder(shade), 0);
    const auto overShade = [](const Node& node) { return DrawOrder(node) > 0; };
    std::set<int> lifted;
    std::set<int> slowed;
    std::set<int> waitedUnder;  // still spinning under the shade while a reel before them was lifted
    bool shadedEarly = false;
    bool framedApart = false;
    bool litApart = false;
    bool scattersOver = true;
    bool tilesUnder = true;
    bool scatterSeen = false;
    bool hinted = false;
    WaitUntil("the reels to rest", [&] {
        const bool shaded = shade.ActiveInHierarchy();
        for (int reel = 0; reel < reels.ReelCount(); ++reel) hinted = hinted || reels.HintShown(reel);
        shadedEarly = shadedEarly || (reels.ReelAt(second).IsSpinning() && shaded);
        framedApart = framedApart || shaded != Slot().teaseFrame->ActiveSelf();
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            const Reel& column = reels.ReelAt(reel);
            const bool up = overShade(column.PasserAt(0).GetNode());
            if (up) {
                lifted.insert(reel);
                litApart = litApart || !shaded || !Slot().spotlights[reel]->ActiveSelf() ||
                           !overShade(*Slot().spotlights[reel]);
                if (column.pace < 0.31f) slowed.insert(reel);
                for (int later = reel + 1; later < reels.ReelCount(); ++later) {
                    if (reels.ReelAt(later).IsSpinning() && !overShade(reels.ReelAt(later).PasserAt(0).GetNode()))
                        waitedUnder.insert(later);
                }
                continue;
            }
            if (!shaded || column.IsSpinning()) continue;
            for (const int cell : reels.CellsOf(reel)) {
                const bool scatter = kTiles.IsScatter(reels.mResult.at(cell));
                scatterSeen = scatterSeen || scatter;
                (scatter ? scattersOver : tilesUnder) &= scatter == overShade(reels.Front(cell).GetNode());
            }
        }
        return reels.AtRest() && !Slot()._S->Is<Slot_State_RollRun>();
    });
    std::set<int> after;
    for (int reel = second + 1; reel < reels.ReelCount(); ++reel) after.insert(reel);
    EXPECT_EQ(lifted, after);
    EXPECT_EQ(slowed, after);
    std::set<int> waiting(after);
    waiting.erase(second + 1);
    EXPECT_EQ(waitedUnder, waiting) << "the reels that wait their turn";
    EXPECT_FALSE(shadedEarly) << "before the second scatter's reel has stopped";
    EXPECT_FALSE(framedApart) << "the frame comes and goes with the shade";
    EXPECT_FALSE(litApart) << "a lifted reel runs under its light, over the shade";
    EXPECT_FALSE(hinted) << "no frame of its own rings a teased reel: its spotlight alone marks it";
    EXPECT_TRUE(scatterSeen);
    EXPECT_TRUE(scattersOver) << "the landed scatters are lifted over the shade";
    EXPECT_TRUE(tilesUnder) << "the other landed tiles lie under it";
    EXPECT_FALSE(shade.ActiveSelf());
    EXPECT_FALSE(Slot().teaseFrame->ActiveSelf());
    for (const Ref<Node>& light : Slot().spotlights) EXPECT_FALSE(light->ActiveSelf());
    for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
        EXPECT_FALSE(overShade(reels.Front(cell).GetNode())) << "cell " << cell;
    }
    PlayOut();
}

// The first reel is drawn last and the last first, each with its light just over it, which reaches over the reels
// beside it: where a reel or its fading light overlaps a neighbour, the reel to the left lies on top.
TEST_F(TileGloryRound, EachReelAndItsLightAreDrawnOverTheReelToTheRight) {
    const ReelSet& reels = *Slot().reels;
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        const Node& column = reels.ReelAt(reel).GetNode();
        const Node& light = *Slot().spotlights.at(reel);
        ASSERT_EQ(light.Parent(), column.Parent());
        EXPECT_EQ(light.SiblingIndex(), column.SiblingIndex() + 1) << "reel " << reel;
        EXPECT_GT(light.size.x, column.size.x);
        if (reel + 1 < reels.ReelCount()) {
            EXPECT_GT(column.SiblingIndex(), Slot().spotlights[reel + 1]->SiblingIndex()) << "reel " << reel;
        }
    }
}

// A reel under its spotlight slows evenly to 0.3 of its pace over 0.467 s, and as its tiles reach their rows its light
// fades out evenly over half a second, while the reel still settles.
TEST_F(TileGloryRound, TheTeasedReelSlowsAndItsLightFadesEvenly) {
    constexpr double kSlowDown = 0.467;
    constexpr double kFade = 0.5;
    Deal("tease");
    Stake();
    int reel = -1;
    WaitUntil("a reel under the spotlight", [&reel] {
        const auto& lights = Slot().spotlights;
        const auto lit = std::ranges::find_if(lights, [](const Ref<Node>& light) { return light->ActiveSelf(); });
        reel = lit == lights.end() ? -1 : static_cast<int>(lit - lights.begin());
        return reel >= 0;
    });
    Reel& column = Slot().reels->ReelAt(reel);
    const float from = column.pace;
    ASSERT_GT(from, 0.5f);
    const double lit = Time::Now();
    WaitUntil("half the slow-down", [lit] { return Time::Now() >= lit + kSlowDown / 2; });
    EXPECT_NEAR(column.pace, from + (0.3 - from) * (Time::Now() - lit) / kSlowDown, 0.03);
    std::optional<double> landed;
    Object probe;
    column.onCellsIn.Subscribe(probe, [&landed] { landed = Time::Now(); });
    const Node& light = *Slot().spotlights[reel];
    EXPECT_EQ(light.color, kWhite) << "lit opaque white";
    WaitUntil("the tiles to reach their rows", [&landed] { return landed.has_value(); }, 10);
    EXPECT_TRUE(column.IsSpinning()) << "it settles still";
    WaitUntil("the light to fade", [&light] { return light.alpha < 1; });
    EXPECT_LE(Time::Now() - *landed, 0.05) << "the light goes out as the tiles land, not once the reel rests";
    WaitUntil("half the fade", [&landed] { return Time::Now() >= *landed + kFade / 2; });
    EXPECT_TRUE(light.ActiveSelf());
    EXPECT_NEAR(light.alpha, 1 - (Time::Now() - *landed) / kFade, 0.06);
    WaitUntil("the light to go", [&light] { return !light.ActiveSelf(); });
    EXPECT_NEAR(Time::Now() - *landed, kFade, 0.05);
    PlayOut();
}

// A quick stop in the tease takes the shade away at once and puts every reel and scatter back in its place; every
// reel lands at the quick stop's pace, the one that was slowing down under its spotlight too, and the next spin runs
// at the speed level's own.
TEST_F(TileGloryRound, AQuickStopInTheTeaseTakesTheShadeAway) {
    Deal("tease");
    Stake();
    WaitUntil("a reel under the spotlight", [] {
        return std::ranges::any_of(Slot().spotlights, [](const Ref<Node>& light) { return light->ActiveSelf(); });
    });
    const ReelSet& reels = *Slot().reels;
    const float fullSpeed = reels.ReelAt(0).speed;
    const double lit = Time::Now();
    WaitUntil("the reel to slow down", [lit] { return Time::Now() > lit + 0.2; });
    std::vector<int> running;
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        if (reels.ReelAt(reel).IsSpinning()) running.push_back(reel);
    }
    ASSERT_FALSE(running.empty());
    Slot().QuickResult();
    EXPECT_FALSE(Slot().teaseShade->ActiveSelf());
    EXPECT_FALSE(Slot().teaseFrame->ActiveSelf());
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        EXPECT_EQ(DrawOrder(reels.ReelAt(reel).PasserAt(0).GetNode()), 0) << "reel " << reel;
        for (const int cell : reels.CellsOf(reel)) EXPECT_EQ(DrawOrder(reels.Front(cell).GetNode()), 0);
    }
    std::vector<float> slowest(reels.ReelCount(), 10);
    WaitUntil("the reels to rest", [&] {
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            if (reels.ReelAt(reel).IsSpinning()) slowest[reel] = std::min(slowest[reel], reels.ReelAt(reel).pace);
        }
        return reels.AtRest();
    });
    for (const int reel : running) EXPECT_EQ(slowest[reel], 1.5f) << "reel " << reel;
    PlayOut();
    Deal("lose");
    Stake();
    WaitUntil("the next spin", [&] { return reels.ReelAt(0).IsSpinning(); });
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        EXPECT_EQ(reels.ReelAt(reel).pace, 1) << "reel " << reel;
        EXPECT_EQ(reels.ReelAt(reel).speed, fullSpeed);
    }
    PlayOut();
}

// The tease is called as its shade comes up, once the second scatter's reel rests; a quick stop before that brings
// neither the shade nor the call.
TEST_F(TileGloryRound, TheTeaseIsCalledAsItsShadeComesUp) {
    using enum TileGloryUltraSpread_Sound;
    for (const bool quickStop : {false, true}) {
        SCOPED_TRACE(quickStop ? "quick stop" : "no quick stop");
        Deal("tease");
        SoundPlays plays;
        Stake();
        const ReelSet& reels = *Slot().reels;
        if (quickStop) {
            WaitUntil("the spin", [&reels] { return reels.ReelAt(1).IsSpinning(); });
            Slot().QuickResult();
        } else {
            WaitUntil("the shade", [] { return Slot().teaseShade->ActiveSelf(); });
            EXPECT_EQ(plays.Of(TGUS_snd_ready_hand), 1) << "with the shade";
        }
        WaitUntil("the reels to rest", [&reels] { return reels.AtRest(); });
        EXPECT_EQ(plays.Of(TGUS_snd_ready_hand), quickStop ? 0 : 1);
        PlayOut();
    }
}

// The reels run at the speed level's pace, and settle at 0.3 of their own at the slowest level and under a spotlight
// (should the deal bring a tease), at their own at the other levels, and at 1.5 after a quick stop, which they land at
// as well.
TEST_F(TileGloryRound, TheReelsRunAndSettleAtTheirSpeedLevelsPace) {
    struct Case {
        int level;
        bool quickStop;
        float runs, settles;
    };
    const ReelSet& reels = *Slot().reels;
    std::vector<float> settles(reels.ReelCount(), 0);
    std::vector<float> expected(reels.ReelCount(), 0);
    float settle = 0;
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        Reel& column = reels.ReelAt(reel);
        column.onCellsIn.Subscribe(Slot(), [&settles, &expected, &settle, &column, reel] {
            settles[reel] = column.pace;
            expected[reel] = Slot().spotlights[reel]->ActiveSelf() ? 0.3f : settle;
        });
    }
    for (const Case& test :
         {Case{0, false, 1, 0.3f}, Case{1, false, 1, 1}, Case{3, false, 1.8f, 1}, Case{2, true, 1.5f, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << "level " << test.level << (test.quickStop ? ", quick stop" : ""));
        UserInterfaceInfo().QuickSpeedLevel = test.level;
        settle = test.settles;
        Deal("lose");
        Stake();
        WaitUntil("the spin", [&] { return reels.ReelAt(4).IsSpinning(); });
        if (test.quickStop) Slot().QuickResult();
        for (int reel = 0; reel < reels.ReelCount(); ++reel) EXPECT_EQ(reels.ReelAt(reel).pace, test.runs);
        WaitUntil("the reels to rest", [&] { return reels.AtRest(); });
        EXPECT_EQ(settles, expected);
        PlayOut();
    }
    UserInterfaceInfo().QuickSpeedLevel = 0;
}

// After a winning step the waiting tiles fall into the gaps as they are, and then every reel is home again with the
// next step's tiles: the next board on the reels, and above them, out of sight, what waits in that step.
TEST_F(TileGloryRound, TheWaitingTilesFallInAndTheNextStepWaitsAboveTheReels) {
    Deal("long-cascade");
    Stake();
    const tile_cascade::TileColumns& columns = *Slot().columns;
    const int reels = Slot().reels->ReelCount();
    int step = 0;
    int checked = 0;
    bool fell = false;
    WaitUntil("the cascade's end", [&] {
        for (int reel = 0; reel < reels; ++reel) {
            const int rows = Slot().reels->ReelAt(reel).Rows();
            for (int place = 0; place < rows; ++place) {
                const float home = columns.Home(reel, static_cast<float>(-1 - place)).y;
                fell = fell || columns.Waiting(reel, place).GetNode().position.y < home - 1;
            }
        }
        if (Slot().BingoTimes > step) {
            step = Slot().BingoTimes;
            ++checked;
            EXPECT_EQ(Slot().reels->mResult, Slot().steps.at(step).board);
            for (int reel = 0; reel < reels; ++reel) {
                const auto& waiting = columns.Plans().at(reel).waiting.at(step);
                for (int place = 0; place < std::ssize(waiting); ++place) {
                    const CellView& view = columns.Waiting(reel, place);
                    EXPECT_EQ(view.Symbol(), waiting[place]) << "reel " << reel << ", place " << place;
                    EXPECT_EQ(view.GetNode().position.XY(), columns.Home(reel, static_cast<float>(-1 - place)));
                }
            }
        }
        return !Slot()._S->Is<Slot_State_RollRun>() && Game().IsAtRest();
    });
    EXPECT_GE(checked, 2) << "the steps that followed a drop";
    EXPECT_TRUE(fell);
    EXPECT_TRUE(columns.Waiting(0, 0).GetNode().ActiveInHierarchy()) << "above the short first reel";
}

// A last board that still wins, which the server is not meant to send, drops its tiles too: what is left falls and
// the waiting tiles fill the rows above it, and then the show is over.
TEST_F(TileGloryRound, ALastBoardThatStillWinsDropsItsTiles) {
    const int cellsPerStep = kTiles.CellsPerStep();
    Deal("step");
    bool cut = false;
    bool early = false;
    Slot().發出開始訊號();
    // The server's first board alone: it wins, and no board follows it.
    WaitUntil("the cells", [&] {
        if (std::ssize(Round().SlotInfo) < 2 * cellsPerStep) return false;
        early = Slot()._S->Is<Slot_State_RollRun>();
        for (auto cell = Round().SlotInfo.begin(); cell != Round().SlotInfo.end();) {
            cell = cell->first >= cellsPerStep ? Round().SlotInfo.erase(cell) : std::next(cell);
        }
        cut = true;
        return true;
    });
    ASSERT_TRUE(cut);
    ASSERT_FALSE(early) << "the round began before its cells were cut";
    WaitForState<Slot_State_ScoreAnimation>();
    ASSERT_EQ(Slot().steps.size(), 1u);
    const tile_cascade::Step step = Slot().steps.front();
    ASSERT_TRUE(step.IsWin());
    const tile_cascade::TileColumns& columns = *Slot().columns;
    const Board expected = columns.Fallen(Slot().reels->mResult, step.removed, 0);
    bool fell = false;
    WaitUntil("the show's end", [&] {
        for (int reel = 0; reel < Slot().reels->ReelCount(); ++reel) {
            const float home = columns.Home(reel, -1).y;
            fell = fell || columns.Waiting(reel, 0).GetNode().position.y < home - 1;
        }
        return !Slot()._S->Is<Slot_State_ScoreAnimation>();
    });
    EXPECT_TRUE(fell) << "the waiting tiles fell in";
    EXPECT_NE(expected, step.board);
    EXPECT_EQ(Slot().reels->mResult, expected);
    // On each reel that lost tiles, the lowest waiting tile stands on the row just above what is left.
    for (int reel = 0; reel < Slot().reels->ReelCount(); ++reel) {
        const Cells cells = Slot().reels->CellsOf(reel);
        const auto gone =
            std::ranges::count_if(cells, [&](int cell) { return std::ranges::count(step.removed, cell); });
        if (gone == 0) continue;
        EXPECT_EQ(Slot().reels->mResult.at(cells.at(gone - 1)), columns.Plans().at(reel).waiting.at(0).at(0))
            << "reel " << reel;
    }
    PlayOut();
}

// The short first and last reels draw nothing outside their own panels: the tiles beyond them are clipped to the reel
// at rest and out of sight while it spins, when the reel's own pictures run in its panel only. The tall reels keep
// the tiles beyond them off their own window instead.
TEST_F(TileGloryRound, TheShortReelsDrawNothingOutsideTheirPanels) {
    const tile_cascade::TileColumns& columns = *Slot().columns;
    constexpr std::array kShort{0, 4};
    for (const int reel : kShort) {
        EXPECT_EQ(Slot().reels->ReelAt(reel).RowsBeyond(), 0) << reel;
        EXPECT_TRUE(columns.ClipsToTheReel(reel)) << reel;
        EXPECT_EQ(columns.Strip(reel).Parent()->size, Slot().reels->ReelAt(reel).GetNode().size) << reel;
    }
    EXPECT_FALSE(columns.ClipsToTheReel(1));
    Deal("free-games");
    Stake();
    WaitUntil("the spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); });
    bool shownWhileSpinning = false;
    bool tallClipped = true;
    WaitUntil("the reels to rest", [&] {
        for (const int reel : kShort) {
            if (Slot().reels->ReelAt(reel).IsSpinning()) {
                shownWhileSpinning = shownWhileSpinning || columns.Strip(reel).ActiveSelf();
            }
        }
        if (Slot().reels->ReelAt(1).IsSpinning() && std::abs(columns.Strip(1).position.y) > 1) {
            tallClipped = tallClipped && columns.ClipsOffTheReel(1);
        }
        return Slot().reels->AtRest() && !Slot()._S->Is<Slot_State_RollRun>();
    });
    EXPECT_FALSE(shownWhileSpinning);
    EXPECT_TRUE(tallClipped);
    for (const int reel : kShort) {
        EXPECT_TRUE(columns.ClipsToTheReel(reel)) << reel;
        ASSERT_TRUE(columns.Strip(reel).ActiveSelf());
        EXPECT_EQ(columns.Strip(reel).position.XY(), Vec2());
    }
    PlayOut();
}

bool ShowsScatter(const Image& picture) {
    return std::ranges::any_of(std::array{kScatter, kSuperScatter}, [&picture](int tile) {
        return picture.sprite == SymbolSprite(tile) || picture.sprite == BlurredSymbolSprite(tile);
    });
}

// A winning step's tiles stay lit under the shade, with the frame lit round the reels and the ladder still, for 0.984
// s; then its coins come and the shade and the frame go, the ladder climbs half a second later, and half a second after
// that the step's win closes as the next tiles drop.
TEST_F(TileGloryRound, AWinningStepKeepsItsOwnTimes) {
    const ReelSet& reels = *Slot().reels;
    const auto shaded = [&] {
        for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
            if (reels.Front(cell).icon->GetNode().color != kWhite) return true;
        }
        return false;
    };
    Deal("step");
    Stake();
    WaitUntil("the winning tiles", [] { return !Slot().winShow->Lit().empty(); });
    const double lit = Time::Now();
    EXPECT_TRUE(shaded());
    EXPECT_TRUE(Slot().teaseFrame->ActiveSelf()) << "the frame lights round the reels";
    Node& lowestRung = Slot().ladder->GetNode().Child("Rung0");
    bool flared = false;
    WaitUntil("the coins", [&] {
        flared = flared || Tweens::IsTweening(lowestRung);
        return Slot().bursts->ChildCount() > 0;
    });
    EXPECT_FALSE(flared) << "the ladder stands still until it climbs";
    EXPECT_NEAR(Time::Now() - lit, 0.984, 0.03);
    EXPECT_FALSE(Slot().winShow->Lit().empty()) << "the winners are still lit";
    EXPECT_FALSE(shaded());
    EXPECT_FALSE(Slot().teaseFrame->ActiveSelf());
    WaitUntil("the ladder", [] { return Slot().ladder->Level() > 0; });
    EXPECT_NEAR(Time::Now() - lit, 1.484, 0.03);
    WaitUntil("the drop", [] { return Slot().winShow->Lit().empty(); });
    EXPECT_NEAR(Time::Now() - lit, 1.984, 0.03);
    PlayOut();
}

// A step's win counts up in single precision: every figure in passing is one a float holds, and the last is the win
// itself, 0.3 exactly too. The shown win rises with it.
TEST_F(TileGloryRound, TheStepsWinCountsUpInSinglePrecisionAndEndsOnTheWin) {
    WaitUntil("rest", [this] { return Game().IsAtRest(); });
    for (const double amount : {1'234'567.89, 0.3}) {
        MainUser().SetArtWinCredit(0);
        Slot().stepScore->Count(amount);
        int passing = 0;
        for (double shown = 0; shown < amount * 0.999; shown = MainUser().ArtWinCredit()) {
            Wait(0.05);
            const double now = MainUser().ArtWinCredit();
            if (now > 0 && now < amount * 0.999) {
                ++passing;
                EXPECT_NEAR(now, static_cast<float>(now), 1e-6) << "a figure in passing: " << now;
            }
        }
        EXPECT_GT(passing, 3) << amount;
        EXPECT_NEAR(MainUser().ArtWinCredit(), amount, 1e-9) << amount;
        Slot().stepScore->ScoreEnd();
    }
}

// As a step's coins come, its gold tiles turning wild sound first, then the coins rise.
TEST_F(TileGloryRound, GoldTurningWildSoundsBeforeTheCoins) {
    using enum TileGloryUltraSpread_Sound;
    std::vector<std::string> heard;
    Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) { heard.push_back(info.clip.name); });
    Deal("gold-to-wild");
    Play();
    const auto toWild = std::ranges::find(heard, std::string(EnumName(TGUS_snd_card_bingo_to_wild)));
    ASSERT_NE(toWild, heard.end());
    ASSERT_NE(toWild + 1, heard.end());
    EXPECT_EQ(toWild[1], EnumName(TGUS_snd_coin_rise));
}

// The ladder's first rung lights up at once and a rung goes out at once; any other rung plays its light each time it
// is lit, once more for a step beyond the last rung too.
TEST_F(TileGloryRound, TheLaddersRungsLightAsTheyAreReached) {
    tile_cascade::MultiplierLadder& ladder = *Slot().ladder;
    const auto rung = [&](int index) -> Node& { return ladder.GetNode().Child(fmt::format("Rung{}", index)); };
    ladder.Set(3, false);
    Wait(1);
    EXPECT_FALSE(Tweens::IsTweening(rung(3)));
    ladder.Set(3, false);
    EXPECT_TRUE(Tweens::IsTweening(rung(3))) << "lit again for a later step";
    EXPECT_FLOAT_EQ(rung(3).scale.x, 1);
    ladder.Set(0, false);
    EXPECT_FALSE(Tweens::IsTweening(rung(0)));
    EXPECT_FALSE(Tweens::IsTweening(rung(3)));
    EXPECT_GT(rung(0).scale.x, 1);
    EXPECT_FLOAT_EQ(rung(3).scale.x, 1);
}

// Running past blurred, a scatter is drawn at 1.2 of its tile, a super scatter at 1.025 by 1.120549 and a wild at 1 by
// 1.1, the wild 20 lower on rows 134 apart; every other picture, and every sharp one, at its own size and place.
// Every tile stands at 0.98 of its width and 0.9 of its height: on the board, above and below the reels, and after a
// cascade has dropped them.
TEST_F(TileGloryRound, EveryTileStandsAtItsOwnProportions) {
    const Vec3 tile{0.98f, 0.9f, 1};
    ReelSet& reels = *Slot().reels;
    for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
        EXPECT_EQ(reels.Cell(cell).GetNode().scale, tile) << "cell " << cell;
    }
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        for (int place = 0; place < reels.ReelAt(reel).Rows(); ++place) {
            EXPECT_EQ(Slot().columns->Waiting(reel, place).GetNode().scale, tile) << reel << " waiting " << place;
        }
        EXPECT_EQ(Slot().columns->Above(reel).GetNode().scale, tile) << reel << " above";
        EXPECT_EQ(Slot().columns->Below(reel).GetNode().scale, tile) << reel << " below";
    }
    Deal("long-cascade");
    Stake();
    PlayOut();
    EXPECT_EQ(reels.Cell(0).GetNode().scale, tile) << "after a cascade";
    EXPECT_EQ(Slot().columns->Waiting(0, 0).GetNode().scale, tile) << "after a cascade";
}

TEST_F(TileGloryRound, TheBlurredScattersAndWildRunLarger) {
    Reel& reel = Slot().reels->ReelAt(2);
    const Vec3 tile{0.98f, 0.9f, 1};
    const float drop = 20.f / 134.f * tile.y * Slot().reels->CellSize().y;
    struct Case {
        int tile;
        Vec3 scale;
        float lower = 0;
    };
    const Node& picture = reel.PasserAt(0).GetNode();
    const auto centre = [&picture] { return Screen::RectOf(picture).Centre(); };
    const Vec2 home = centre();
    for (const Case& c : {Case{kScatter, {1.2f, 1.2f, 1}}, Case{kSuperScatter, {1.025f, 1.120549f, 1}},
                          Case{kWild, {1, 1.1f, 1}, drop}, Case{4, {1, 1, 1}}, Case{14, {1, 1, 1}}}) {
        reel.PasserAt(0).SetSprite(BlurredSymbolSprite(c.tile));
        Slot().reels->dressPasser(2, 0, c.tile);
        EXPECT_EQ(picture.scale, (Vec3{tile.x * c.scale.x, tile.y * c.scale.y, 1})) << c.tile;
        EXPECT_NEAR(centre().y, home.y - c.lower, 0.5) << c.tile;
        EXPECT_NEAR(centre().x, home.x, 0.5) << c.tile;
        reel.PasserAt(0).SetSprite(SymbolSprite(c.tile));
        Slot().reels->dressPasser(2, 0, c.tile);
        EXPECT_EQ(picture.scale, tile) << "sharp " << c.tile;
        EXPECT_NEAR(centre().y, home.y, 0.5) << "sharp " << c.tile;
    }
}

// Through a spin the buy button can't be pressed, but keeps the colour of its price: lit while the shown credit covers
// it, and with its words and its price grey 0.5 once it doesn't.
TEST_F(TileGloryRound, TheBuyButtonKeepsTheColourOfItsPriceThroughASpin) {
    const Node& button = Slot().buyPanel->button->GetNode();
    const auto colours = [&] {
        return std::set<float>{button.color.r, button.Child("BuyCaption").color.r, button.Child("BuyPrice").color.r};
    };
    Frame();
    EXPECT_EQ(colours(), std::set<float>{1});
    Deal("lose");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Frame();
    EXPECT_EQ(colours(), std::set<float>{1}) << "covered";
    EXPECT_FALSE(Slot().buyPanel->button->interactable);
    const double shown = MainUser().ArtCredit();
    MainUser().SetArtCredit(Slot().buyPanel->Price() - 0.01);
    Frame();
    EXPECT_EQ(colours(), std::set<float>{0.5f}) << "a cent short";
    EXPECT_FALSE(Slot().buyPanel->button->interactable);
    MainUser().SetArtCredit(shown);
    PlayOut();
    Frame();
    EXPECT_EQ(colours(), std::set<float>{1});
    EXPECT_TRUE(Slot().buyPanel->button->interactable);
}

// At rest the buy button goes by the credit shown, not the player's: a shown credit a cent short greys and locks it
// though the credit would pay, and one that covers the price lights it though the credit falls short.
TEST_F(TileGloryRound, TheBuyButtonGoesByTheShownCredit) {
    const Node& button = Slot().buyPanel->button->GetNode();
    const double price = Slot().buyPanel->Price();
    struct Case {
        double credit, shown;
        bool lit;
    };
    for (const auto& [credit, shown, lit] : {Case{price + 100, price - 0.01, false}, Case{price - 0.01, price, true}}) {
        MainUser().SetCurCredit(credit);
        MainUser().SetArtCredit(shown);
        Frame();
        EXPECT_EQ(Slot().buyPanel->button->interactable, lit) << shown;
        EXPECT_EQ(button.color.r, lit ? 1 : 0.5f) << shown;
    }
}

// The question's confirm button follows the buy button's rule: a shown credit a cent short of the price greys it 0.5
// and locks it while the question is open. Through the purchase's show it can't be pressed again, and it greys once
// the price has left a shown credit that then no longer covers it again.
TEST_F(TileGloryRound, TheConfirmButtonGreysWhileTheShownCreditFallsShort) {
    const double price = Slot().buyPanel->Price();
    Tap("BuyButton");
    WaitUntil("the buy panel", [] { return Slot().buyPanel->IsOpen(); });
    const Button& confirm = Sight::Find("BuyConfirm")->Get<Button>();
    Frame();
    EXPECT_TRUE(confirm.interactable);
    EXPECT_EQ(confirm.GetNode().color.r, 1);
    MainUser().SetArtCredit(price - 0.01);
    Frame();
    EXPECT_FALSE(confirm.interactable) << "a cent short";
    EXPECT_EQ(confirm.GetNode().color.r, 0.5f);
    Balance() = 1.5 * price;
    MainUser().SetCurCredit(1.5 * price);
    MainUser().SetArtCredit(1.5 * price);
    Frame();
    EXPECT_TRUE(confirm.interactable);
    Deal("buy");
    Tap("BuyConfirm");
    Wait(0.3);
    ASSERT_TRUE(Slot().buyPanel->IsOpen()) << "under the show";
    EXPECT_FALSE(confirm.interactable) << "through the show";
    EXPECT_EQ(confirm.GetNode().color.r, 0.5f) << "half the price left on the shown credit";
    WaitUntil("the bought spin", [] { return Slot().IsBuySpin() || !Slot()._S->Is<Slot_State_Reset>(); }, 3);
    PlayOut();
}

// Under its open question, and through the purchase's show, the buy button keeps its colour while the shown credit
// covers the price; a shown credit a cent short greys it, open question or not.
TEST_F(TileGloryRound, TheBuyButtonKeepsItsColourUnderItsQuestion) {
    const Node& button = Slot().buyPanel->button->GetNode();
    const auto colours = [&] {
        return std::set<float>{button.color.r, button.Child("BuyCaption").color.r, button.Child("BuyPrice").color.r};
    };
    const auto open = [] { return Slot().buyPanel->IsOpen(); };
    Tap("BuyButton");
    WaitUntil("the buy panel", open);
    Frame();
    EXPECT_EQ(colours(), std::set<float>{1}) << "open";
    const double credit = MainUser().ArtCredit();
    MainUser().SetArtCredit(Slot().buyPanel->Price() - 0.01);
    Frame();
    EXPECT_EQ(colours(), std::set<float>{0.5f}) << "a cent short";
    MainUser().SetArtCredit(credit);
    Frame();
    Deal("buy");
    Tap("BuyConfirm");
    Wait(0.6);
    ASSERT_TRUE(open()) << "under the show";
    EXPECT_EQ(colours(), std::set<float>{1}) << "through the show";
    WaitUntil("the bought spin", [] { return Slot().IsBuySpin() || !Slot()._S->Is<Slot_State_Reset>(); }, 3);
    PlayOut();
}

// Confirmed, the buy panel clicks and stays open under the purchase's show, a whirl that makes no sound of its own; it
// clicks again as it closes, and the bought spin starts.
TEST_F(TileGloryRound, TheBuyPanelStaysOpenThroughThePurchasesShow) {
    const auto open = [] { return Slot().buyPanel->IsOpen(); };
    Deal("buy");
    Tap("BuyButton");
    WaitUntil("the buy panel", open);
    SoundPlays plays;
    Object listener;
    std::set<std::string> heard;
    SysAudio::onPlay.Subscribe(listener, [&heard](const AudioInfo& info) { heard.insert(info.clip.name); });
    Tap("BuyConfirm");
    EXPECT_NE(Sight::Find("Tornado"), nullptr);
    EXPECT_EQ(plays.Of(TileGloryUltraSpread_Sound::TGUS_snd_click_buypanel), 1);
    EXPECT_EQ(plays.Of(TileGloryUltraSpread_Sound::TGUS_snd_buy_indepgame), 1);
    Wait(0.6);
    EXPECT_TRUE(open()) << "under the show";
    EXPECT_TRUE(Slot().fireworks->ActiveSelf());
    WaitUntil("the panel closes", [&] { return !open(); }, 3);
    EXPECT_EQ(plays.Of(TileGloryUltraSpread_Sound::TGUS_snd_click_buypanel), 2);
    EXPECT_EQ(heard, (std::set<std::string>{"TGUS_snd_buy_indepgame", "TGUS_snd_click_buypanel"}));
    WaitUntil("the bought spin", [] { return Slot().IsBuySpin() || !Slot()._S->Is<Slot_State_Reset>(); }, 3);
    PlayOut();
}

// A purchase that the credit no longer covers as its spin goes out is played as an ordinary spin at the bet: the price
// comes back to the shown credit, nothing is bought, and the server charges the bet alone.
TEST_F(TileGloryRound, ALapsedPurchaseGoesOutAsAnOrdinarySpin) {
    ExpectALapsedPurchaseGoesOutAsAnOrdinarySpin();
}

// A reel that lands with a scatter sounds it. Otherwise a reel sounds its stop at the two slowest levels, and after
// running on alone in the tease, unless the player has stopped the spin short; the second reel always does. A reel
// sounds as its tiles reach their rows, while it still settles; one that has run on alone under its spotlight once it
// rests.
TEST_F(TileGloryRound, TheReelsSoundAsTheyLandByTheSpeedLevel) {
    using enum TileGloryUltraSpread_Sound;
    struct Case {
        std::string deal;
        int level;
        bool quickStop;
    };
    const ReelSet& reels = *Slot().reels;
    for (const Case& test : {Case{"lose", 0, false}, Case{"lose", 1, false}, Case{"lose", 2, false},
                             Case{"lose", 3, false}, Case{"lose", 0, true}, Case{"tease", 3, false}}) {
        SCOPED_TRACE(testing::Message() << test.deal << " at level " << test.level
                                        << (test.quickStop ? ", quick stop" : ""));
        UserInterfaceInfo().QuickSpeedLevel = test.level;
        Deal(test.deal);
        SoundPlays plays;
        Object listener;
        std::vector<double> heard;
        SysAudio::onPlay.Subscribe(listener, [&heard](const AudioInfo& info) {
            if (info.clip.name == EnumName(TGUS_snd_reel_stop) || info.clip.name == EnumName(TGUS_snd_scatter_appear)) {
                heard.push_back(Time::Now());
            }
        });
        std::vector<double> tilesIn(reels.ReelCount(), -1);
        std::vector<double> rests(reels.ReelCount(), -1);
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            Reel& column = Slot().reels->ReelAt(reel);
            column.onCellsIn.Subscribe(listener, [&tilesIn, reel] { tilesIn[reel] = Time::Now(); });
            column.onLanded.Subscribe(listener, [&rests, reel] { rests[reel] = Time::Now(); });
        }
        Stake();
        WaitUntil("the spin", [&] { return reels.ReelAt(4).IsSpinning(); });
        if (test.quickStop) Slot().QuickResult();
        WaitUntil("the reels to rest", [&] { return reels.AtRest(); });
        const int second = Slot().steps.front().scatters.secondReel;
        int stops = 0;
        int scatterReels = 0;
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            const bool scatter = std::ranges::any_of(
                reels.CellsOf(reel), [&](int cell) { return kTiles.IsScatter(reels.mResult.at(cell)); });
            const bool teased = second > 0 && reel > second;
            const bool sounds = scatter || ((test.level <= 1 || teased) && !test.quickStop) || reel == 1;
            scatterReels += scatter;
            stops += !scatter && sounds;
            if (sounds) {
                const double at = teased && !test.quickStop ? rests[reel] : tilesIn[reel];
                EXPECT_TRUE(std::ranges::any_of(heard, [at](double time) { return std::abs(time - at) < 1e-6; }))
                    << "reel " << reel << (teased ? " sounds as it rests" : " sounds as its tiles reach their rows");
            }
        }
        if (test.deal == "tease") EXPECT_GT(stops, 1);
        EXPECT_EQ(plays.Of(TGUS_snd_reel_stop), stops);
        EXPECT_EQ(plays.Of(TGUS_snd_scatter_appear), scatterReels);
        PlayOut();
    }
    UserInterfaceInfo().QuickSpeedLevel = 0;
}

// As a trigger's scatters swell, a shade lies over the reels with the scatters lifted above it, and the device pulses
// once, however many reels show one. The scatters go on showing their win under the free spins' panel, until the first
// free spin.
TEST_F(TileGloryRound, ATriggersScattersSwellOverAShadeWithOnePulse) {
    using enum TileGloryUltraSpread_Sound;
    Deal("free-games-4");
    SoundPlays plays;
    Stake();
    WaitUntil("the reels to rest", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, 20);
    const int vibrations = VibrationRequests();
    WaitUntil("the trigger", [&] { return plays.Of(TGUS_snd_scatter_trriger) > 0; });
    Frame();
    EXPECT_TRUE(Slot().teaseShade->ActiveSelf());
    const ReelSet& reels = *Slot().reels;
    int lifted = 0;
    for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
        const bool scatter = kTiles.IsScatter(reels.mResult.at(cell));
        EXPECT_EQ(DrawOrder(reels.Front(cell).GetNode()) > 0, scatter) << "cell " << cell;
        lifted += scatter;
    }
    EXPECT_EQ(lifted, 4);
    WaitUntil("the free spins' panel", [] { return Slot().banner->IsOpen(); }, 10);
    EXPECT_FALSE(Slot().teaseShade->ActiveSelf());
    EXPECT_EQ(VibrationRequests() - vibrations, 1);
    const auto winning = [&] {
        int cells = 0;
        for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
            const Animator* animator = reels.Cell(cell).face->Find<Animator>();
            cells += animator != nullptr && animator->IsIn("Win");
        }
        return cells;
    };
    EXPECT_EQ(winning(), 4);
    WaitUntil("the first free spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); }, 20);
    EXPECT_EQ(winning(), 0);
    PlayOut();
}

// The first free spin turns the middle reel gold under a glow, which fades out a second after the reel has turned, as
// the reels begin to stop; the free spins after it run without one.
TEST_F(TileGloryRound, TheGoldReelsGlowFadesOnceTheReelHasTurned) {
    Deal("gold-reel");
    Stake();
    const Node& glow = *Slot().goldGlow;
    PlayUntil("the glow", [&] { return glow.ActiveSelf(); });
    const double shown = Time::Now();
    // The reel's own spotlight, lit yellow, rising evenly over half a second and fading out evenly likewise.
    EXPECT_EQ(glow.Get<Image>().sprite, Slot().spotlights.at(2)->Get<Image>().sprite);
    EXPECT_EQ(glow.color, (Color{1, 1, 0, 1})) << "opaque yellow";
    WaitUntil("half the glow's rise", [&] { return Time::Now() >= shown + 0.25; });
    EXPECT_NEAR(glow.alpha, (Time::Now() - shown) / 0.5, 0.06);
    const Node& dragon = *Slot().goldDragon;
    WaitUntil("the gold dragon", [&] { return dragon.ActiveSelf(); }, 5);
    EXPECT_NEAR(Time::Now() - shown, 1, 0.05);
    WaitUntil("the gold dragon to go", [&] { return !dragon.ActiveSelf(); }, 5);
    EXPECT_NEAR(Time::Now() - shown, 1 + 4 / 3.0, 0.05);
    const double fading = shown + 2.2 + 1;
    WaitUntil("half the glow's fade", [&] { return Time::Now() >= fading + 0.25; }, 5);
    EXPECT_NEAR(glow.alpha, 1 - (Time::Now() - fading) / 0.5, 0.06);
    WaitUntil("the glow to go", [&] { return !glow.ActiveSelf(); }, 10);
    EXPECT_NEAR(Time::Now() - shown, 2.2 + 1 + 0.5, 0.05);
    bool again = false;
    PlayUntil("the free game's end", [&] {
        again = again || glow.ActiveSelf();
        return !Round().FreeGameAction && Game().IsAtRest();
    });
    EXPECT_FALSE(again);
    ExpectCreditSettled();
}

// The middle reel spins with the usual tiles, gold only now and then, until the dragon has turned it; from then on it
// draws only gold ones.
TEST_F(TileGloryRound, TheMiddleReelDrawsOnlyGoldOnceTheDragonHasTurnedIt) {
    Deal("gold-reel");
    Stake();
    const auto plainDraws = [] {
        int plain = 0;
        for (int draw = 0; draw < 400; ++draw) {
            plain += kTiles.IsPlain(Slot().reels->spinSymbol(2)) ? 1 : 0;
        }
        return plain;
    };
    PlayUntil("the glow", [] { return Slot().goldGlow->ActiveSelf(); });
    EXPECT_GT(plainDraws(), 0) << "as the glow rises";
    const Node& dragon = *Slot().goldDragon;
    WaitUntil("the gold dragon", [&] { return dragon.ActiveSelf(); }, 5);
    EXPECT_GT(plainDraws(), 0) << "as the dragon rises";
    WaitUntil("the gold dragon to go", [&] { return !dragon.ActiveSelf(); }, 5);
    EXPECT_EQ(plainDraws(), 0) << "once it has turned the reel";
    PlayOut();
}

// The first free spin's reels stop at the speed level it started at: a faster level chosen while the reel turns gold
// leaves them stopping one after another.
TEST_F(TileGloryRound, TheFirstFreeSpinStopsAtTheLevelItStartedAt) {
    Deal("gold-reel");
    Stake();
    PlayUntil("the glow", [] { return Slot().goldGlow->ActiveSelf(); });
    ASSERT_EQ(UserInterfaceInfo().QuickSpeedLevel, 0);
    UserInterfaceInfo().QuickSpeedLevel = kSpeedLevels - 1;
    UserInterfaceInfo().IsQuick = true;
    std::array<double, 5> landed{};
    WaitUntil(
        "the reels to land",
        [&] {
            for (int reel = 0; reel < std::ssize(landed); ++reel) {
                if (landed[reel] == 0 && !Slot().reels->ReelAt(reel).IsSpinning()) landed[reel] = Time::Now();
            }
            return std::ranges::none_of(landed, [](double at) { return at == 0; });
        },
        10);
    for (int reel = 1; reel < std::ssize(landed); ++reel) {
        // 0.2 s apart, the short last reel settling a little sooner.
        EXPECT_GE(landed[reel] - landed[reel - 1], 0.12) << "reel " << reel + 1;
    }
    UserInterfaceInfo().QuickSpeedLevel = 0;
    UserInterfaceInfo().IsQuick = false;
    PlayOut();
}

// The free spins' box counts the spins left and shows no win; on the last spin it says so in place of the count. The
// free game's ladder shows no rungs under its opening panel, though it stands there. Half a second into the first free
// spin its line draws itself along it for half a second; 0.8 s later the line is gone and the rungs come in. The
// ladder goes with the free game.
TEST_F(TileGloryRound, TheFreeGameCountsItsSpinsAndItsLadderComesInWithTheFirst) {
    const auto rungsShown = [] {
        const Node& ladder = Slot().ladder->GetNode();
        return std::ranges::count_if(ladder.Children(), [](const Node* rung) { return rung->ActiveSelf(); });
    };
    Deal("free-games");
    Stake();
    PlayUntil("the free spins' panel", [] { return Slot().freeGame.bonusTime && Slot().banner->IsOpen(); });
    EXPECT_EQ(rungsShown(), 0);
    EXPECT_TRUE(Slot().ladder->IsFree());
    const Node& bar = *Slot().freeLadderBar;
    EXPECT_TRUE(bar.ActiveInHierarchy()) << "the free game's ladder stands under its panel";
    WaitUntil("the first free spin", [] { return Slot().reels->ReelAt(2).IsSpinning(); }, 20);
    const double spun = Time::Now();
    EXPECT_EQ(rungsShown(), 0);
    const Node& line = *Slot().freeLadderLine;
    WaitUntil("the ladder's line", [&] { return line.ActiveSelf(); }, 5);
    EXPECT_NEAR(Time::Now() - spun, 0.5, 0.05);
    WaitUntil("the line drawn", [&] { return line.scale.x >= 1; }, 5);
    EXPECT_NEAR(Time::Now() - spun, 1, 0.05);
    WaitUntil("the rungs", [&] { return rungsShown() > 0; }, 5);
    EXPECT_NEAR(Time::Now() - spun, 1.8, 0.05);
    EXPECT_FALSE(line.ActiveSelf());
    EXPECT_EQ(rungsShown(), 4);
    EXPECT_TRUE(bar.ActiveInHierarchy());
    EXPECT_FALSE(Sight::Find("FreeGameWin"));
    EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(Slot().freeGame.spins));
    PlayUntil("the last free spin", [] { return Slot().freeGame.bonusTime && Slot().freeGame.spins == 0; });
    EXPECT_FALSE(Sight::Find("FreeSpinsLeft"));
    EXPECT_EQ(TextOf("FreeSpinsLeftCaption"), "LAST SPIN");
    PlayOut();
    EXPECT_FALSE(bar.ActiveInHierarchy()) << "the base game's ladder has no free game's bar";
    ExpectCreditSettled();
}

// A running column shows one scatter at most, its resting tiles and the tiles beside a short reel included, until the
// reel knows its new tiles: here three pictures in four would be scatters, and the first two reels land with one.
TEST_F(TileGloryRound, ARunningColumnShowsOneScatterAtMost) {
    int draws = 0;
    Slot().reels->spinSymbol = [&draws](int) { return ++draws % 4 == 0 ? 1 : kScatter; };
    const ReelSet& reels = *Slot().reels;
    std::vector<bool> landing(reels.ReelCount(), false);
    Slot().reels->onMayStop.Subscribe(Slot(), [&landing](int reel) { landing.at(reel) = true; });
    const float row = reels.CellSize().y;
    std::vector<int> most(reels.ReelCount(), 0);
    int framesWithADrawnScatter = 0;
    Deal("tease");
    Stake();
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); });
    WaitUntil("the reels to land", [&] {
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            const Reel& column = reels.ReelAt(reel);
            if (!column.IsSpinning() || landing[reel]) continue;
            int scatters = 0;
            for (int index = 0; index < column.PasserCount(); ++index) {
                const Image& picture = column.PasserAt(index);
                if (picture.GetNode().ActiveInHierarchy() && ShowsScatter(picture)) ++scatters;
            }
            framesWithADrawnScatter += scatters > 0 ? 1 : 0;
            // The resting tiles count while any of them is within the reach of the reel's mask.
            const float reach = column.GetNode().size.y / 2 + static_cast<float>(column.RowsBeyond()) * row / 2;
            const Node& cells = column.GetNode().Child("Result");
            for (int at = 0; at < column.Rows(); ++at) {
                const float y = cells.position.y + column.RowPosition(static_cast<float>(at)).y;
                if (std::abs(y) < reach + row / 2 && kTiles.IsScatter(column.Cell(at).Symbol())) ++scatters;
            }
            most[reel] = std::max(most[reel], scatters);
        }
        return reels.AtRest();
    });
    EXPECT_THAT(most, Each(Le(1)));
    EXPECT_GT(framesWithADrawnScatter, 10) << "scatters still run past";
    PlayOut();
}

// At the fastest speed the tile below a short reel takes the face that the lowest waiting tile showed as the spin
// started.
TEST_F(TileGloryRound, AtTheFastestSpeedTheTileBelowAShortReelTakesTheLowestWaitingFace) {
    tile_cascade::TileColumns& columns = *Slot().columns;
    const std::array kShort{0, 4};
    UserInterfaceInfo().QuickSpeedLevel = kSpeedLevels - 1;
    // Plain faces, which no rule of scatters redraws.
    const std::vector<int> lowest{3, 7};
    for (int index = 0; index < std::ssize(kShort); ++index) columns.Waiting(kShort[index], 0).Show(lowest[index]);
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); });
    WaitUntil("the reels to land", [] { return Slot().reels->AtRest(); });
    for (int index = 0; index < std::ssize(kShort); ++index) {
        const int reel = kShort[index];
        EXPECT_EQ(columns.Below(reel).Symbol(), lowest[index]) << "reel " << reel;
        EXPECT_EQ(columns.Plans().at(reel).below, lowest[index]);
    }
    PlayOut();
    UserInterfaceInfo().QuickSpeedLevel = 0;
}

// Nor is the tile that lands below a short reel a second scatter of its running column: here the lowest waiting tile
// shows a scatter as a spin at the fastest speed starts, so the tile below is to take it, but scatters run past as the
// reel starts landing, and a plain tile lands there instead.
TEST_F(TileGloryRound, TheTileThatLandsBelowAShortReelIsNoSecondScatterOfItsColumn) {
    int draws = 0;
    Slot().reels->spinSymbol = [&draws](int) { return ++draws % 4 == 0 ? 1 : kScatter; };
    tile_cascade::TileColumns& columns = *Slot().columns;
    UserInterfaceInfo().QuickSpeedLevel = kSpeedLevels - 1;
    // The reel rests with no scatter, whatever board the room opened with, so that scatters are drawn as it runs.
    for (const int cell : kTiles.grid.CellsOf(0)) Slot().reels->Cell(cell).Show(1);
    columns.Waiting(0, 0).Show(kScatter);
    const auto scatter = [](int tile) { return kTiles.IsScatter(tile); };
    bool shown = false;
    Slot().reels->onMayStop.Subscribe(Slot(), [&](int landing) {
        if (landing == 0) shown = std::ranges::any_of(Slot().reels->ReelAt(0).ColumnBeside(-1), scatter);
    });
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); });
    // As the plan gives it, unless the reel's own boards hold a scatter.
    columns.SetBelow(0, kScatter);
    WaitUntil("the reels to land", [] { return Slot().reels->AtRest(); });
    ASSERT_TRUE(shown) << "the waiting scatter ran in the column as the reel started landing";
    EXPECT_FALSE(scatter(columns.Below(0).Symbol()));
    PlayOut();
    UserInterfaceInfo().QuickSpeedLevel = 0;
}

// Each reel keeps what it showed in each step of the cascade.
TEST_F(TileGloryRound, EachReelKeepsItsStepsForTheDeveloper) {
    Deal("long-cascade");
    Play();
    const Board cells = SymbolsOf(Round().SlotInfo);
    const int steps = static_cast<int>(cells.size()) / kTiles.CellsPerStep();
    ASSERT_EQ(Slot().DebugReel_Result.size(), 5u);
    for (int reel = 0; reel < 5; ++reel) {
        ASSERT_EQ(std::ssize(Slot().DebugReel_Result[reel]), steps);
        const std::vector<int>& last = Slot().DebugReel_Result[reel].back().Result;
        ASSERT_EQ(std::ssize(last), kTiles.grid.Rows(reel));
        EXPECT_EQ(last.front(), cells[(steps - 1) * kTiles.CellsPerStep() + kTiles.grid.Cell(reel, 0)]);
    }
}

// Nothing crosses the screen as the free game opens and closes: the dressing changes under the free spins' panel. A
// retrigger shows that panel again, with its sound, the spins it adds and its six seconds once it has popped open; the
// spins join the count as it has.
TEST_F(TileGloryRound, ARetriggerShowsTheFreeSpinsPanelAgainAndNothingSweeps) {
    using enum TileGloryUltraSpread_Sound;
    SoundPlays plays;
    Deal("retrigger");
    Stake();
    bool swept = false;
    bool dressedUnderThePanel = false;
    PlayUntil("the free game's dressing", [&] {
        swept = swept || Slot().sweep->ActiveSelf();
        dressedUnderThePanel = Slot().freeGame.bonusTime && Slot().banner->IsOpen();
        return Slot().freeGame.bonusTime;
    });
    EXPECT_TRUE(dressedUnderThePanel);
    EXPECT_EQ(plays.Of(TGUS_snd_freegame_start2), 1);
    const int told = Slot().freeGame.total;
    PlayUntil("the retrigger", [&] {
        swept = swept || Slot().sweep->ActiveSelf();
        return Slot().freeGame.NewSpins() > 0 && Slot().banner->IsOpen();
    });
    const int added = Slot().freeGame.NewSpins();
    const int left = std::stoi(TextOf("FreeSpinsLeft"));
    const double opened = Time::Now();
    EXPECT_EQ(plays.Of(TGUS_snd_freegame_start2), 2);
    EXPECT_EQ(TextOf("BannerHeadline"), std::to_string(added));
    WaitUntil("the spins to join the count", [&] { return std::stoi(TextOf("FreeSpinsLeft")) == left + added; });
    EXPECT_NEAR(Time::Now() - opened, 0.4, 0.05) << "as the panel has popped open";
    WaitUntil("the panel to close", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 6.4, 0.1);
    EXPECT_GT(Slot().freeGame.total, told);
    PlayUntil("the free game's end", [&] {
        swept = swept || Slot().sweep->ActiveSelf();
        return !Round().FreeGameAction && Game().IsAtRest();
    });
    EXPECT_FALSE(swept);
    ExpectCreditSettled();
}

// The round goes on as the settlement's celebration starts: under auto play the next spin is asked for at once, and
// as it starts it takes the celebration away. Without auto play the game is ready for a spin under the celebration.
TEST_F(TileGloryRound, UnderAutoPlayTheNextSpinGoesOutAsTheFreeGamesCelebrationStarts) {
    Deal("super-scatter-1");
    Deal("lose");
    Tap("AutoButton");
    const Node& celebration = Slot().closeCelebration->GetNode();
    WaitUntil(
        "the free game's celebration", [&] { return celebration.ActiveSelf() && !Round().FreeGameAction; },
        kRoundTimeout);
    const int paid = Game().PaidRounds();
    const double shown = Time::Now();
    ASSERT_TRUE(UserInterfaceInfo().CheckAuto());
    WaitUntil("the next paid spin", [&] { return Game().PaidRounds() > paid; }, 1);
    EXPECT_LT(Time::Now() - shown, 0.5) << "the spin waited for the celebration";
    WaitUntil("the next spin's reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(celebration.ActiveSelf()) << "the celebration stays over the next spin";
    Tap("AutoButton");
    PlayOut();
    ExpectCreditSettled();

    Deal("super-scatter-1");
    Stake();
    WaitUntil(
        "the free game's celebration", [&] { return celebration.ActiveSelf() && !Round().FreeGameAction; },
        kRoundTimeout);
    WaitUntil("the game to wait for a spin", [] { return Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成; }, 1);
    EXPECT_TRUE(celebration.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// The super scatters' award and the free game's total on its settlement are written again as the display turns
// between money and score, and drawn smaller as they are written longer. The award's panel stands 100 below the
// middle of the screen, and its words fade in over half a second.
TEST_F(TileGloryRound, ThePanelsFiguresFollowTheDisplay) {
    InterfaceInfomation& display = UserInterfaceInfo();
    display.Rate = 100;
    display.RateType = 2;
    const auto turned = [&](const std::string& node) {
        const std::string before = TextOf(node);
        display.IsRate = !display.IsRate;
        Wait(0.05);
        const std::string after = TextOf(node);
        display.IsRate = !display.IsRate;
        Wait(0.05);
        return after != before && TextOf(node) == before;
    };
    Deal("super-scatter-1");
    Stake();
    WaitUntil("the award", [] { return Slot().superScatterPanel->ActiveSelf(); });
    const Node& card = *Slot().superScatterOdds->GetNode().Parent();
    EXPECT_NEAR(Screen::FromLocal(card).y, -100, 0.5) << "where the panel stands";
    EXPECT_LT(card.alpha, 0.1f) << "its words fade in";
    Wait(0.5);
    EXPECT_FLOAT_EQ(card.alpha, 1);
    Tap("SuperScatterSkip");
    Wait(0.1);
    EXPECT_TRUE(turned("SuperScatter_Win"));
    const auto scaledByLength = [](const std::string& name) {
        const Node& node = *Sight::Find(name);
        return node.scale.x == tile_cascade::LengthScale(node.Get<Text>().GetText()) / 0.75f;
    };
    EXPECT_TRUE(scaledByLength("SuperScatter_Win"));
    PlayUntil("the settlement", [] { return Slot().banner->IsOpen() && !Round().FreeGameAction; });
    EXPECT_TRUE(turned("BannerHeadline"));
    Wait(0.05);
    EXPECT_TRUE(scaledByLength("BannerHeadline"));
    PlayOut();
}

// A super-scatter award that counts to its end has its own sound stand for the free spins' panel's; one that the
// player skips stops its sound, and the panel's comes after it.
TEST_F(TileGloryRound, TheFreeSpinsSoundFollowsASuperScatterAwardOnlyWhenItIsSkipped) {
    using enum TileGloryUltraSpread_Sound;
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "counted out");
        Deal("super-scatter-2");
        SoundPlays plays;
        Stake();
        WaitUntil("the award", [] { return Slot().superScatterPanel->ActiveSelf(); });
        if (skip) Tap("SuperScatterSkip");
        // Waited for, not played: a player's taps would skip the award.
        WaitUntil("the free game's dressing", [] { return Slot().freeGame.bonusTime; }, 30);
        EXPECT_EQ(plays.Of(TGUS_snd_freegame_supperscatter), 1);
        EXPECT_EQ(plays.Of(TGUS_snd_freegame_start2), skip ? 1 : 0);
        PlayOut();
    }
}

// The help's page number stands 290 below the middle of its window.
TEST_F(TileGloryRound, TheHelpPageNumberStands290BelowTheMiddle) {
    EXPECT_EQ(HelpPageNumberFromTheMiddle(), Vec2(0, -290));
}

}  // namespace
}  // namespace gh::tile_glory
