// The free game as the player meets it: the spin that opens it tells the server nothing and every free spin tells
// it once, the client's own count of spins runs out where the server's does, and a seat taken up inside the free game
// opens the windows and the multiple where they stood.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "core/SceneNames.h"
#include "core/audio/SysAudioHelper.h"
#include "core/store/SysPlayerController.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/GalleryCaper/Manager.h"
#include "games/slots/GalleryCaper/Sounds.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

constexpr double kGameTimeout = 600;

class GalleryCaperRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("GalleryCaper");
    }

    static gallery_caper::GalleryCaper_QvGM* Manager() { return Scenes::Find<gallery_caper::GalleryCaper_QvGM>(); }

    // The bets and the ends of rounds that have gone out so far.
    std::pair<int, int> BetsAndEnds() {
        int bets = 0;
        int ends = 0;
        for (const GameData& request : Server().Requests(OperationCode::RoomActorActionUpdate)) {
            bets += request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo ? 1 : 0;
            ends += request.actorUpdataCode == ActorUpdataCode::UpdateGameState ? 1 : 0;
        }
        return {bets, ends};
    }
};

TEST_F(GalleryCaperRound, TheOpeningSpinTellsTheServerNothingAndEveryFreeSpinOnce) {
    const auto [betsBefore, endsBefore] = BetsAndEnds();
    Deal("retrigger");
    Tap("SpinButton");
    WaitUntil("the free game", [] { return Manager() && Manager()->OnFreeGame; }, kGameTimeout);
    WaitUntil("its end", [this] { return !Manager()->OnFreeGame && Game().IsAtRest(); }, kGameTimeout);
    const auto [bets, ends] = BetsAndEnds();
    const int spins = bets - betsBefore - 1;
    EXPECT_GE(spins, gallery_caper::kFreeSpinsAtStart + gallery_caper::kFreeSpinsPerScatterSpin)
        << "five spins, and three more for the one that showed a window";
    EXPECT_EQ(ends - endsBefore, spins);
    EXPECT_EQ(Manager()->FreeGameLeft, 0);
    EXPECT_EQ(Manager()->GetFGScatterArrayOpenNum(), 0) << "the windows close with the free game";
    EXPECT_EQ(Manager()->FreeGameRubyMultiple, 1);
    EXPECT_FALSE(Manager()->mUIManager->BG_Window_Light->GetNode().ActiveSelf()) << "the window light goes out";
    ExpectCreditSettled();
}

TEST_F(GalleryCaperRound, AFreeGameTakenUpAgainOpensItsWindowsAndItsMultiple) {
    Deal("free-games-4");
    Tap("SpinButton");
    WaitUntil(
        "a free spin", [] { return Manager() && Manager()->OnFreeGame && Manager()->FreeGameLeft < 5; }, kGameTimeout);
    const int left = Manager()->FreeGameLeft;
    const gallery_caper::Windows open = Manager()->FGScatterArray;
    KillClient();
    SignIn();
    TakeSeat("GalleryCaper");
    WaitUntil("the game", [] { return Manager() != nullptr; }, kGameTimeout);
    EXPECT_TRUE(Manager()->OnFreeGame);
    EXPECT_EQ(Manager()->FGScatterArray, open);
    EXPECT_EQ(Manager()->ScatterCount, 4);
    EXPECT_EQ(Manager()->FreeGameRubyMultiple, 5);
    EXPECT_LE(Manager()->FreeGameLeft, left) << "the spin that was dealt is not played again";
    WaitUntil("its end", [this] { return !Manager()->OnFreeGame && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// Three windows on two reels won the free game at the multiple of three windows, and the server pays its rubies so;
// taken up again, it keeps that multiple, though only two reels stand open.
TEST_F(GalleryCaperRound, AFreeGameTakenUpAgainKeepsTheMultipleItWonOnFewerReels) {
    Deal("tease-two-open-reels");
    Tap("SpinButton");
    WaitUntil(
        "a free spin", [] { return Manager() && Manager()->OnFreeGame && Manager()->FreeGameLeft < 5; }, kGameTimeout);
    KillClient();
    SignIn();
    TakeSeat("GalleryCaper");
    WaitUntil("the game", [] { return Manager() != nullptr; }, kGameTimeout);
    ASSERT_TRUE(Manager()->OnFreeGame);
    EXPECT_EQ(Manager()->ScatterCount, 2);
    EXPECT_EQ(Manager()->FreeGameRubyMultiple, 3);
    WaitUntil("its end", [this] { return !Manager()->OnFreeGame && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// Scatters that shared their reels leave two windows open: every spin without a scatter teases one or both of them.
TEST_F(GalleryCaperRound, WithTwoOpenReelsEverySpinWithoutAWindowTeasesOnlyThem) {
    Deal("tease-two-open-reels");
    Tap("SpinButton");
    WaitUntil("the free game", [] { return Manager() && Manager()->OnFreeGame; }, kGameTimeout);
    std::set<int> teasedSpins;
    bool elsewhere = false;
    WaitUntil(
        "its end",
        [&] {
            for (const Ref<Animator>& omen : Manager()->mUIManager->ThiefOmen) {
                const std::string_view clip = omen->StateName();
                if (!omen->GetNode().ActiveInHierarchy() || !clip.ends_with("_off")) continue;
                teasedSpins.insert(Manager()->FreeGameLeft);
                const int reel = clip.front() - '1';
                elsewhere = elsewhere || !Manager()->FGScatterArray.at(reel);
            }
            return !Manager()->OnFreeGame && Game().IsAtRest();
        },
        kGameTimeout);
    EXPECT_EQ(teasedSpins.size(), std::size_t{gallery_caper::kFreeSpinsAtStart});
    EXPECT_FALSE(elsewhere) << "an omen teased a closed reel";
    ExpectCreditSettled();
}

// Taken up after the last free spin was dealt and before it was shown to its end: no spin is left, so the seat
// closes the free game with its whole total and asks for nothing more.
TEST_F(GalleryCaperRound, AFreeGameTakenUpWithNoSpinsLeftCloses) {
    Deal("free-games-3");
    Tap("SpinButton");
    WaitUntil(
        "the last free spin", [] { return Manager() && Manager()->OnFreeGame && Manager()->FreeGameLeft == 0; },
        kGameTimeout);
    const double total = Server().account().balance;
    KillClient();
    const int betsBefore = BetsAndEnds().first;
    SignIn();
    TakeSeat("GalleryCaper");
    WaitUntil("the closing", [] { return Manager() != nullptr && Manager()->OnFreeGame; }, kGameTimeout);
    EXPECT_EQ(Manager()->FreeGameLeft, 0);
    WaitUntil("its end", [this] { return !Manager()->OnFreeGame && Game().IsAtRest(); }, kGameTimeout);
    EXPECT_EQ(BetsAndEnds().first, betsBefore) << "no spin went out";
    EXPECT_EQ(Server().account().balance, total);
    Wait(1);  // past the celebration's song fading out
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(gallery_caper::GalleryCaper_Song::bgm_normal_reel))
        << "the main game's song comes back with the idle";
    ExpectCreditSettled();
}

// The windows that open the free game are shown first: the level's text lights 1.7 s after their hit, and the free
// game opens at 3.33 s.
TEST_F(GalleryCaperRound, TheWindowsStandBeforeTheFreeGameOpens) {
    constexpr double kFrame = 0.03;
    SoundPlays plays;
    Deal("free-games-3");
    Tap("SpinButton");
    WaitUntil(
        "the windows' hit", [&] { return plays.Of(gallery_caper::GalleryCaper_Sound::snd_scatter_hit) > 0; },
        kGameTimeout);
    const double hit = Time::Now();
    const Animator& bonus = *Manager()->mUIManager->WindowText(3);
    WaitUntil("the level's text", [&] { return bonus.StateName() == "loop"; }, kGameTimeout);
    EXPECT_NEAR(Time::Now() - hit, 1.7, kFrame);
    EXPECT_FALSE(Manager()->OnFreeGame);
    WaitUntil("the free game", [] { return Manager()->OnFreeGame; }, kGameTimeout);
    EXPECT_NEAR(Time::Now() - hit, 3.33, kFrame);
}

// The spin counter stands at its full size from the moment the opening shows it, and until the closing hides it.
TEST_F(GalleryCaperRound, TheSpinCounterIsShownAtOnce) {
    const Node& box = *Scenes::FindNode("FreeGameBox", true);
    Deal("free-games-3");
    Tap("SpinButton");
    WaitUntil("the counter", [&] { return box.ActiveInHierarchy(); }, kGameTimeout);
    EXPECT_FLOAT_EQ(box.scale.x, 1);
    Wait(0.1);
    EXPECT_FLOAT_EQ(box.scale.x, 1);
    PlayOut();
    EXPECT_FALSE(box.ActiveInHierarchy());
}

// The closing writes the free game's total alone, as a credit, under the level of the windows it ended with.
TEST_F(GalleryCaperRound, TheClosingWritesTheTotalAloneAsACredit) {
    Deal("free-games-3");
    Tap("SpinButton");
    const auto title = [] {
        const Node* node = Scenes::FindNode("BannerTitle");
        return node != nullptr ? Sight::TextOf(*node) : std::string();
    };
    WaitUntil("the closing", [&] { return title() == "THE HEIST IS DONE"; }, kGameTimeout);
    const double total = Manager()->FreeGameWin + Manager()->FreeGameFeatureWin;
    EXPECT_EQ(Sight::TextOf(*Scenes::FindNode("BannerHeadline")), CreditText(total));
    EXPECT_EQ(Scenes::FindNode("BannerCaption"), nullptr) << "no rows of what made the total";
    const char* const levels[] = {"BONUS · rubies ×3", "MEGA · rubies ×5", "ULTRA · rubies ×10"};
    const int open = Manager()->GetFGScatterArrayOpenNum();
    ASSERT_GE(open, 3);
    const Node* note = Scenes::FindNode("Banner/BannerRoot")->FindDescendant("BannerNote");
    ASSERT_NE(note, nullptr) << "the closing names the level";
    EXPECT_EQ(note->Get<Text>().GetText(), levels[open - 3]);
    WaitUntil("its end", [this] { return !Manager()->OnFreeGame && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// Through the free game its box counts the spins left and nothing else: no win figure, no multiple.
TEST_F(GalleryCaperRound, TheFreeGamesBoxCountsOnlyTheSpinsLeft) {
    Deal("free-games-4");
    Tap("SpinButton");
    WaitUntil(
        "a free spin", [] { return Manager() && Manager()->OnFreeGame && Manager()->FreeGameLeft < 5; }, kGameTimeout);
    const Node* box = Scenes::FindNode("FreeGameBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->ActiveInHierarchy());
    EXPECT_EQ(Sight::TextOf(*Scenes::FindNode("FreeSpinsLeft")), std::to_string(Manager()->FreeGameLeft));
    for (const char* hidden : {"FreeGameWin", "FreeGameWinCaption"}) {
        const Node* node = Scenes::FindNode(hidden, true);
        EXPECT_TRUE(node == nullptr || !node->ActiveInHierarchy()) << hidden;
    }
    EXPECT_EQ(Sight::TextOf(*Scenes::FindNode("FreeGameMultiplier", true)), "");
    const Node* night = Manager()->freeGamePanel->scenery.Get();
    ASSERT_NE(night, nullptr);
    EXPECT_TRUE(night->ActiveInHierarchy());
    EXPECT_EQ(night->alpha, 1);
    WaitUntil("the closing's end", [] { return !Manager()->mUIManager->ReelBG_FG->ActiveSelf(); }, kGameTimeout);
    EXPECT_FALSE(night->ActiveInHierarchy()) << "the gallery by day comes back with the reels' back at once";
    WaitUntil("its end", [this] { return !Manager()->OnFreeGame && Game().IsAtRest(); }, kGameTimeout);
}

// Each paying ruby plays the pay of its odds: the small pay below 11, the big pay's "hit_1" to 20, "hit_2" to 50 and
// "hit_3" above; paid, it shines on until the next spin.
TEST_F(GalleryCaperRound, EachRubyPlaysThePayOfItsOdds) {
    const std::pair<const char*, const char*> cases[] = {{"rubies-up-to-10", "hit"},
                                                         {"rubies-up-to-20", "hit_1"},
                                                         {"rubies-up-to-50", "hit_2"},
                                                         {"rubies-over-50", "hit_3"}};
    for (const auto& [scenario, largest] : cases) {
        Deal(scenario);
        Tap("SpinButton");
        std::vector<int> cells;
        WaitUntil(
            "the rubies' pay",
            [&] {
                cells.clear();
                for (const auto& [cell, symbol] : Round().SlotInfo) {
                    if (symbol == gallery_caper::ruby) cells.push_back(cell);
                }
                const Animator* pay = cells.empty() ? nullptr : Manager()->RubyPayFigure(cells.front());
                return pay != nullptr && pay->StateName().starts_with("hit");
            },
            kGameTimeout);
        std::set<std::string> clips;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const int odds = Round().RightWild_X.at(k);
            const std::string expected = odds < 11 ? "hit" : odds < 21 ? "hit_1" : odds <= 50 ? "hit_2" : "hit_3";
            const Animator* pay = Manager()->RubyPayFigure(cells[k]);
            ASSERT_NE(pay, nullptr) << scenario << " cell " << cells[k];
            EXPECT_EQ(pay->StateName(), expected) << scenario << " odds " << odds;
            clips.insert(expected);
        }
        EXPECT_EQ(clips.count(largest), 1u) << scenario;
        WaitUntil("the round", [this] { return Game().IsAtRest(); }, kGameTimeout);
        EXPECT_EQ(Manager()->RubyPayFigure(cells.front())->StateName(), "after_pay") << scenario;
    }
}

// Before their pay every ruby plays its award once, in the free game after its odds have been multiplied, and in the
// main game as soon as six or more of them pay.
TEST_F(GalleryCaperRound, EveryRubyPlaysItsAwardBeforeItsPay) {
    for (const char* scenario : {"free-spin-rubies", "rubies-up-to-10"}) {
        Deal(scenario);
        Tap("SpinButton");
        if (std::string_view(scenario).starts_with("free")) {
            WaitUntil("the free game", [] { return Manager() && Manager()->OnFreeGame; }, kGameTimeout);
        }
        std::vector<int> cells;
        const auto awarded = [&] {
            return std::ranges::all_of(cells, [](int cell) {
                const Animator* moves = Manager()->reels->Cell(cell).face->Find<Animator>();
                return moves != nullptr && moves->StateName() == "hit";
            });
        };
        WaitUntil(
            "the rubies' award or their pay",
            [&] {
                cells.clear();
                for (const auto& [cell, symbol] : Round().SlotInfo) {
                    if (symbol == gallery_caper::ruby) cells.push_back(cell);
                }
                return !cells.empty() && (awarded() || Manager()->RubyPayFigure(cells.front()) != nullptr);
            },
            kGameTimeout);
        EXPECT_TRUE(awarded()) << scenario;
        EXPECT_EQ(Manager()->RubyPayFigure(cells.front()), nullptr) << scenario << ": the award comes before the pay";
        WaitUntil("the round", [this] { return Game().IsAtRest(); }, kGameTimeout);
    }
}

// A free spin's windows come after its rubies' pay: the paid rubies stay lit with the windows, the rest dims.
TEST_F(GalleryCaperRound, AfterTheRubiesPayTheWindowsShowBesideThem) {
    SoundPlays plays;
    Deal("free-spin-rubies-and-window");
    Tap("SpinButton");
    WaitUntil("the free game", [] { return Manager() && Manager()->OnFreeGame; }, kGameTimeout);
    const int before = plays.Of(gallery_caper::GalleryCaper_Sound::snd_scatter_hit);
    WaitUntil(
        "the free spin's windows",
        [&] { return plays.Of(gallery_caper::GalleryCaper_Sound::snd_scatter_hit) > before; }, kGameTimeout);
    ASSERT_TRUE(Manager()->OnFreeGame);
    for (const auto& [cell, symbol] : Round().SlotInfo) {
        const Color tint = Manager()->reels->Cell(cell).icon->GetNode().color;
        const bool lit = symbol == gallery_caper::ruby || symbol == gallery_caper::Scatter;
        EXPECT_EQ(tint == kWhite, lit) << "cell " << cell << " of symbol " << symbol;
    }
    WaitUntil("its end", [this] { return !Manager()->OnFreeGame && Game().IsAtRest(); }, kGameTimeout);
}

// Once the extra spins are announced the windows wait without their overlay, which stays away while the spins are
// added to the counter.
TEST_F(GalleryCaperRound, TheWindowsOverlayIsPutAwayWhileTheExtraSpinsAreAnnounced) {
    SoundPlays plays;
    Deal("retrigger");
    Tap("SpinButton");
    WaitUntil("the free game", [] { return Manager() && Manager()->OnFreeGame; }, kGameTimeout);
    const int before = plays.Of(gallery_caper::GalleryCaper_Sound::snd_scatter_hit);
    WaitUntil(
        "a free spin's windows", [&] { return plays.Of(gallery_caper::GalleryCaper_Sound::snd_scatter_hit) > before; },
        kGameTimeout);
    ASSERT_TRUE(Manager()->OnFreeGame);
    std::vector<int> windows;
    for (const auto& [cell, symbol] : Round().SlotInfo) {
        if (symbol == gallery_caper::Scatter) windows.push_back(cell);
    }
    ASSERT_FALSE(windows.empty());
    for (const int cell : windows) {
        EXPECT_TRUE(Manager()->reels->Cell(cell).GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
    }
    const int left = Manager()->FreeGameLeft;
    WaitUntil("the extra spins", [&] { return Manager()->FreeGameLeft > left; }, kGameTimeout);
    for (const int cell : windows) {
        EXPECT_FALSE(Manager()->reels->Cell(cell).GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
    }
    WaitUntil("its end", [this] { return !Manager()->OnFreeGame && Game().IsAtRest(); }, kGameTimeout);
}

// A free spin's rubies show their multiple over a darkened board: from the moment it is announced the other cells dim.
TEST_F(GalleryCaperRound, AFreeSpinsRubiesShowTheirMultipleOverADimmedBoard) {
    SoundPlays plays;
    Deal("free-spin-rubies");
    Tap("SpinButton");
    WaitUntil("the free game", [] { return Manager() && Manager()->OnFreeGame; }, kGameTimeout);
    WaitUntil(
        "the rubies' multiple", [&] { return plays.Of(gallery_caper::GalleryCaper_Sound::snd_multiple) > 0; },
        kGameTimeout);
    ASSERT_TRUE(Manager()->OnFreeGame);
    int rubies = 0;
    for (const auto& [cell, symbol] : Round().SlotInfo) {
        const bool lit = Manager()->reels->Cell(cell).icon->GetNode().color == kWhite;
        rubies += symbol == gallery_caper::ruby ? 1 : 0;
        EXPECT_EQ(lit, symbol == gallery_caper::ruby) << "cell " << cell << " of symbol " << symbol;
    }
    EXPECT_GT(rubies, 0);
    WaitUntil("its end", [this] { return !Manager()->OnFreeGame && Game().IsAtRest(); }, kGameTimeout);
}

// The multiple's flourish rises over each ruby's rim, clear of the odds written across it, which stay readable.
TEST_F(GalleryCaperRound, TheMultiplesFlourishLeavesTheRubysOddsInSight) {
    SoundPlays plays;
    Deal("free-spin-rubies");
    Tap("SpinButton");
    WaitUntil(
        "the rubies' multiple", [&] { return plays.Of(gallery_caper::GalleryCaper_Sound::snd_multiple) > 0; },
        kGameTimeout);
    Wait(0.4);  // the flourish has popped up to its full size
    int flourishes = 0;
    for (const Ref<gallery_caper::GalleryCaper_VFXpool>& pool : Manager()->mUIManager->multiplePools) {
        for (const Ref<Node>& flourish : pool->AllObj) {
            if (!flourish->ActiveSelf()) continue;
            ++flourishes;
            for (const auto& [cell, symbol] : Round().SlotInfo) {
                if (symbol != gallery_caper::ruby) continue;
                const Node& odds = Manager()->reels->Cell(cell).label->GetNode();
                EXPECT_FALSE(flourish->WorldRect().Overlaps(odds.WorldRect())) << "cell " << cell;
            }
        }
    }
    EXPECT_GT(flourishes, 0);
    WaitUntil("its end", [this] { return !Manager()->OnFreeGame && Game().IsAtRest(); }, kGameTimeout);
}

// The opening names the level of its windows and its rubies' multiple; a count of windows that is no level names none,
// and the rubies keep a multiple of 1.
TEST_F(GalleryCaperRound, TheOpeningNamesALevelOnlyForThreeFourOrFiveWindows) {
    const std::pair<const char*, double> cases[] = {{"free-games-4", 5}, {"six-windows", 1}};
    for (const auto& [scenario, multiple] : cases) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Tap("SpinButton");
        WaitUntil(
            "the opening",
            [] { return Manager() && Manager()->OnFreeGame && Scenes::FindNode("Banner/BannerRoot") != nullptr; },
            kGameTimeout);
        EXPECT_EQ(Manager()->FreeGameRubyMultiple, multiple);
        const Node* note = Scenes::FindNode("Banner/BannerRoot")->FindDescendant("BannerNote");
        EXPECT_EQ(note != nullptr, multiple > 1);
        if (note != nullptr) {
            EXPECT_EQ(note->Get<Text>().GetText(), "MEGA · rubies ×5");
        }
        WaitUntil("its end", [this] { return !Manager()->OnFreeGame && Game().IsAtRest(); }, kGameTimeout);
    }
}

// Rubies too few to pay rest lit over the dimming of the lines' show, as the cells of the lines do.
TEST_F(GalleryCaperRound, RubiesThatPayNothingRestLitOverTheLinesDimming) {
    Deal("line-and-rubies");
    Tap("SpinButton");
    WaitUntil("the spin", [this] { return !Game().IsAtRest(); }, kGameTimeout);
    WaitUntil("the round", [this] { return Game().IsAtRest(); }, kGameTimeout);
    int rubies = 0;
    int dimmed = 0;
    for (const auto& [cell, symbol] : Round().SlotInfo) {
        const bool lit = Manager()->reels->Cell(cell).icon->GetNode().color == kWhite;
        if (symbol == gallery_caper::ruby) {
            ++rubies;
            EXPECT_TRUE(lit) << "ruby in cell " << cell;
        }
        dimmed += lit ? 0 : 1;
    }
    EXPECT_GT(rubies, 0);
    EXPECT_GT(dimmed, 0) << "the lines' show dims the cells off its lines";
}

// Two windows open nothing: the thief goes on to the loop of his leap once the leap has played through, and a leap
// whose name holds a 3 has no loop after it.
TEST_F(GalleryCaperRound, TheThiefLoopsHisLeapOnceItHasPlayedThrough) {
    constexpr int kRounds = 8;
    const Animator& thief = *Manager()->mUIManager->BG_Thief;
    int loops = 0;
    for (int round = 0; round < kRounds && loops < 2; ++round) {
        Deal("two-windows");
        Tap("SpinButton");
        WaitUntil("the spin", [this] { return !Game().IsAtRest(); }, kGameTimeout);
        std::string before(thief.StateName());
        float last = thief.NormalizedTime();
        const auto watch = [&] {
            const std::string now(thief.StateName());
            if (now != before && now.ends_with("_loop")) {
                EXPECT_EQ(now, before + "_loop");
                EXPECT_GE(last, 0.95f) << before << " was cut at " << last;
                EXPECT_EQ(before.find('3'), std::string::npos) << before;
                ++loops;
            }
            before = now;
            last = thief.NormalizedTime();
        };
        WaitUntil("the round", [&] { return watch(), Game().IsAtRest(); }, kGameTimeout);
        WaitUntil("the leap's end", [&] { return watch(), last > 1.2f || before.ends_with("_loop"); }, kGameTimeout);
    }
    EXPECT_GE(loops, 1);
}

// The dog's next idle waits for the end of the loop he is in.
TEST_F(GalleryCaperRound, TheDogsNextIdleFollowsTheEndOfHisLoop) {
    Animator& dog = *Manager()->mUIManager->BG_Dog;
    int changes = 0;
    std::string before(dog.StateName());
    float last = dog.NormalizedTime();
    WaitUntil(
        "three changes of idle",
        [&] {
            const std::string now(dog.StateName());
            if (now != before) {
                EXPECT_GE(last, 0.9f) << before << " was cut at " << last << " of its loop";
                EXPECT_LT(last - std::floor(last), 0.1f) << before << " was cut at " << last << " of its loop";
                ++changes;
                before = now;
            }
            last = dog.NormalizedTime();
            return changes >= 3;
        },
        kGameTimeout);
}

TEST_F(GalleryCaperRound, TheDevelopersOverlayShowsTheLastRoundsCellsAndRubyOdds) {
    Manager()->DebugMode = true;
    Deal("rubies-up-to-20");
    Tap("SpinButton");
    WaitUntil("the round", [this] { return Game().IsAtRest(); }, kGameTimeout);
    const auto line = [](const char* name) { return Sight::TextOf(*Scenes::FindNode(name, true)); };
    std::string cells;
    for (const auto& [cell, symbol] : Round().SlotInfo) {
        cells += std::to_string(symbol) + ",";
    }
    std::string odds;
    for (const int each : Round().RightWild_X) {
        odds += std::to_string(each) + ",";
    }
    EXPECT_GE(Round().RightWild_X.size(), 6u) << "the scenario lays six rubies at least";
    EXPECT_EQ(line("Variable1"), cells);
    EXPECT_EQ(line("Variable7"), odds);
    EXPECT_EQ(line("Variable2"), "");
    EXPECT_EQ(line("Receive"), "SocketReceive: Has Received");
}

// Each level's plaque shows its name and its multiple side by side, both inside the plaque's rim.
TEST_F(GalleryCaperRound, EachLevelsNameAndMultipleStandApartInsideTheirPlaque) {
    constexpr float kRim = 4;
    for (const char* level : {"BG_Winddow_bonus_Text", "BG_Winddow_mega_Text", "BG_Winddow_ultra_Text"}) {
        const Node* plaque = Scenes::FindNode(level, true);
        ASSERT_NE(plaque, nullptr) << level;
        const Rect inside{plaque->WorldRect().min + Vec2(kRim, kRim), plaque->WorldRect().max - Vec2(kRim, kRim)};
        const Rect name = plaque->Child("Level").WorldRect();
        const Rect multiple = plaque->Child("Multiple").WorldRect();
        for (const Rect& part : {name, multiple}) {
            EXPECT_TRUE(inside.Contains(part.min) && inside.Contains(part.max)) << level;
        }
        EXPECT_FALSE(name.Overlaps(multiple)) << level;
    }
}

// The counted win stands beside the reels, clear of the cells it counts, of the free game's box and multiple, and of
// the spin button under it.
TEST_F(GalleryCaperRound, TheCountedWinStandsClearOfTheReelsAndTheRightColumn) {
    const Rect plate = Scenes::FindNode("CountWin", true)->WorldRect();
    for (const char* piece : {"ReelsWindow", "FreeGameBox", "FreeGameMultiplier", "SpinButton"}) {
        const Node* node = Scenes::FindNode(piece, true);
        ASSERT_NE(node, nullptr) << piece;
        EXPECT_FALSE(plate.Overlaps(node->WorldRect())) << piece;
    }
}

// A seat taken up on a round of the main game shows its board, and after a moment the idle takes the spin button.
TEST_F(GalleryCaperRound, AMainGameRoundTakenUpAgainGivesTheSpinButtonBack) {
    KillClient();
    SignIn();
    const Object owner;
    Scenes::Loaded().Subscribe(owner, [](const std::string& scene) {
        if (scene != GameScense(GameKind::GalleryCaper)) return;
        for (int cell = 0; cell < gallery_caper::kCells; ++cell) Round().SlotInfo[cell] = gallery_caper::J + cell % 10;
    });
    TakeSeat("GalleryCaper");
    WaitUntil("the game", [] { return Manager() != nullptr; }, kGameTimeout);
    Wait(1);
    EXPECT_TRUE(Flags().準備完成) << "the spin button takes a tap";
    const int bets = BetsAndEnds().first;
    Deal("line");
    Tap("SpinButton");
    WaitUntil("the spin", [&] { return BetsAndEnds().first > bets; }, kGameTimeout);
    WaitUntil("its end", [this] { return Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh
