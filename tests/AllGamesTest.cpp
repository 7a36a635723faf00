// Walks every built game and every scenario of its dealer through the real screens.
#include <optional>
#include <set>

#include "base/Strings.h"
#include "core/EnergyBar.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/CreditDisplay.h"
#include "core/traits/Families.h"
#include "core/ui/Look.h"
#include "devtools/drive/Sight.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "games/history/GameHistory.h"
#include "player/floating/ButtonPlaces.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {
namespace {

constexpr double kHalfCent = 0.005;
constexpr double kPause = 0.25;
constexpr double kFloatingButtonMoves = 1.2;
constexpr int kMostHelpPages = 20;
constexpr int kRestingLooks = 24;

struct GameCase {
    std::string game;
    std::string scenario;
    server::Entry entry;
    std::vector<std::string> scenarios;  // all the dealer has
};

std::vector<GameCase> Cases(bool perScenario) {
    std::vector<GameCase> cases;
    for (const auto& dealer : server::BuiltDealers()) {
        for (const GameKind kind : dealer.kinds) {
            for (const auto& scenario : perScenario ? dealer.scenarios : std::vector<std::string>(1)) {
                cases.push_back({EnumName(kind), scenario, dealer.entry, dealer.scenarios});
            }
        }
    }
    return cases;
}

std::string NameOf(const testing::TestParamInfo<GameCase>& info) {
    const GameCase& game = info.param;
    return game.scenario.empty() ? game.game : game.game + "_" + Replace(game.scenario, "-", "_");
}

class GameTest : public ClientTest, public testing::WithParamInterface<GameCase> {
protected:
    void SetUp() override {
        SignIn();
        Enter(GetParam().game);
    }

    void ExpectRoundSettled() {
        ExpectCreditSettled();
        EXPECT_NEAR(Game().LocalWin(), Game().ServerWin(), kHalfCent) << "the game's win is not the server's";
    }

    // Every record that the dealer has written is drawn, with each page of its detail.
    void ExpectHistoryReadable() {
        GameHistory* history = Scenes::Find<GameHistory>(true);
        if (history == nullptr) return;
        history->SetActive(true);
        history->SearchResult();
        WaitUntil("the history", [] { return !HistoryPage::Get().SearchType; });
        for (int row = 0; row < history->RowCount(); ++row) {
            history->OpenDetail(row);
            while (Sight::FindTappable("HistoryNextStep") != nullptr) Tap("HistoryNextStep");
        }
        EXPECT_EQ(history->Misreadings(), 0) << "the warnings above name the records";
        history->SetActive(false);
    }

    // Leaves the game for the machine lobby, or waits to be sent there. Once the game has gone, every frame shows the
    // server's balance, the frames before the lobby's credit label is up included. A game that keeps its exit shut
    // (a series of spins that the server still owes) is not left. False when it stays.
    bool GoToTheMachineLobby(bool sentAway = false) {
        constexpr double kLongestShutExit = 10;
        std::optional<double> wrong;
        const double start = Time::Now();
        bool exitSeen = sentAway;
        WaitUntil("the machine lobby", [&] {
            exitSeen = exitSeen || Sight::FindTappable("ExitButton") != nullptr;
            if (!exitSeen && Time::Now() - start > kLongestShutExit) return true;
            if (Sight::Game() == nullptr && !wrong &&
                std::abs(Sight::ShownCredit() - Server().account().balance) > kHalfCent) {
                wrong = Sight::ShownCredit();
            }
            if (MainUser().InGameServer == Place::Lobby && Sight::Find("LobbyExitButton") != nullptr) return true;
            // A seat left owed a spin, such as a respin that waits for its tap, sends the player to the hall instead.
            if (MainUser().InGameServer == Place::Hall && Sight::Game() == nullptr &&
                server::HasOwedSeat(Server().account(), Server().account().game)) {
                return true;
            }
            if (!sentAway && Sight::Game() != nullptr) {
                for (const char* button : {"ExitConfirmButton", "ExitButton", "MenuButton"}) {
                    if (!TryTap(button)) continue;
                    // A menu that opens takes a moment before its buttons can be tapped.
                    Wait(kPause);
                    break;
                }
            }
            return false;
        });
        if (MainUser().InGameServer != Place::Lobby) return false;
        EXPECT_FALSE(wrong) << "on the way to the machine lobby the shown credit was " << *wrong;
        ExpectCreditSettled();
        return true;
    }

    void OpenAndClose(const std::string& opener, const std::string& closer) {
        if (Sight::FindTappable(opener) == nullptr) Tap("MenuButton");
        Tap(opener);
        WaitFor(closer);
        Wait(1);
        Tap(closer);
        WaitUntilGone(closer);
        Wait(1);
    }
};

using Scenario = GameTest;
using EveryGame = GameTest;

TEST_P(Scenario, PlaysToRest) {
    // A climbing race's table short of its orders is the server's slip, told as an error.
    std::optional<ExpectedErrors> shortTable;
    if (GetParam().scenario == "short-pay-table") shortTable.emplace("獲取倍率表Error!");
    // Motrix writes the line "Error" on each verdict that the server gives on the player's bet.
    std::optional<ExpectedErrors> verdicts;
    const bool judged = GetParam().scenario == "refused" || GetParam().scenario == "over-balance";
    if (GetParam().game == EnumName(GameKind::Motrix3D) && judged)
        verdicts.emplace("Error", ExpectedErrors::Match::Whole);
    Deal(GetParam().scenario);
    if (GetParam().scenario == "no-round") {
        SCOPED_TRACE("a spin answered with an error and no round keeps the game waiting, and takes nothing");
        const double balance = Server().account().balance;
        Tap("SpinButton");
        Wait(3);
        EXPECT_TRUE(Server().account().scenarios.empty()) << "the scenario was not dealt";
        EXPECT_NEAR(Server().account().balance, balance, kHalfCent);
        EXPECT_NEAR(MainUser().ArtCredit(), balance, kHalfCent) << "the stake is not shown spent";
        return;
    }
    Stake();
    if (GetParam().scenario == "over-balance") {
        SCOPED_TRACE("a stake refused as beyond the balance costs the seat, and nothing else");
        const double shownWithStake = MainUser().ArtCredit();
        EXPECT_TRUE(GoToTheMachineLobby(true));
        EXPECT_NEAR(MainUser().CurCredit(), Server().account().balance, kHalfCent);
        // The table goes as it stood, its credit not written back; the lobby shows the balance.
        EXPECT_NEAR(MainUser().ArtCredit(), shownWithStake, kHalfCent) << "the table's credit was written back";
        WaitUntil("the lobby's credit", [] { return Sight::Find("CreditText") != nullptr; });
        EXPECT_EQ(TextOf("CreditText"), LimitedCreditText(Server().account().balance)) << "the lobby's credit";
        EXPECT_TRUE(Server().account().scenarios.empty()) << "the scenario was not dealt";
        return;
    }
    const double start = Time::Now();
    PlayOut();
    const double length = Time::Now() - start;
    EXPECT_TRUE(Server().account().scenarios.empty()) << "the scenario was not dealt";
    ExpectRoundSettled();
    ExpectHistoryReadable();
    if (GetParam().entry != server::Entry::MachineLobby || HasFailure()) return;
    {
        SCOPED_TRACE("back in the machine lobby");
        if (!GoToTheMachineLobby()) return;
        Leave();
        Enter(GetParam().game);
    }

    SCOPED_TRACE("killed half way through, and started again");
    Deal(GetParam().scenario);
    Stake();
    PlayFor(length / 2);
    KillClient();
    const double atKill = Server().account().balance;
    SignIn();
    Enter(GetParam().game);
    ExpectCreditSettled();
    Wait(10);
    EXPECT_GE(Server().account().balance, atKill - kHalfCent) << "taken up again, the game staked a spin unasked";
    Play();
    ExpectRoundSettled();
}

TEST_P(EveryGame, PlaysRandomRoundsShowsHistoryAndHelpAndIsLeft) {
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        Play();
        ExpectRoundSettled();
    }
    OpenAndClose("HistoryButton", "HistoryCloseButton");
    OpenAndClose("HelpButton", "HelpCloseButton");
    Leave();

    Enter(GetParam().game);
    Play();
    ExpectRoundSettled();
}

// Free spins cost nothing, so a slot's free game plays to its end with the credit gone.
TEST_P(EveryGame, PlaysAFreeGameOutWithoutCredit) {
    const auto& scenarios = GetParam().scenarios;
    const auto free = std::ranges::find_if(scenarios, [](const std::string& name) { return name.starts_with("free"); });
    if (free == scenarios.end() || Sight::Find("SpinButton") == nullptr) GTEST_SKIP();
    Deal(*free);
    Stake();
    PlayUntil("the free game", [] { return Round().FreeGameAction; });
    Server().account().balance = 0;
    MainUser().SetCurCredit(0);
    PlayOut();
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameRound, Round().FreeGameRoundTotal);
    ExpectRoundSettled();
}

// The floating button rests at its scene's place, or where the game last put it, and stays there whatever comes up
// under it: a panel that a control opens, a round, the auto-play settings. Games that turn with the device place it
// for their layout as they enter.
TEST_P(EveryGame, RestsTheFloatingButtonAtItsPlaceWhateverComesUpUnderIt) {
    Wait(kFloatingButtonMoves);
    Vec3 home = WaitFor("浮動按鈕").position;
    const auto place = FloatingButtonPlace(Scenes::CurrentName());
    if (place && !kDeviceFollowingGames.Contains(Sys().mGameKind)) EXPECT_EQ(home.XY(), *place);
    Object watcher;
    EnergyBar::Get().Moved.Subscribe(watcher, [&home](Vec3 at) { home = Vec3(at.XY()); });
    EnergyBar::Get().Anchored.Subscribe(
        watcher, [&home](Vec2 anchor, Vec3 at) { home = Vec3(Rect::Around({}, Screen::Size()).At(anchor) + at.XY()); });
    const auto expectHome = [this, &home](std::string_view when) {
        Wait(kFloatingButtonMoves);
        EXPECT_EQ(WaitFor("浮動按鈕").position, home) << when;
    };
    // Fish swim and coins fly under it as well.
    for (int look = 0; look < kRestingLooks; ++look) Wait(kPause);
    expectHome("at rest");
    if (Sight::FindTappable("BetButton")) {
        Tap("BetButton");
        expectHome("with the bet panel open");
        Tap("BetButton");
    }
    Play();
    expectHome("after a round");
    if (!Sight::FindTappable("MenuButton")) return;
    Tap("MenuButton");
    if (Sight::FindTappable("AutoSettingButton")) {
        Tap("AutoSettingButton");
        expectHome("with the auto-play settings open");
    }
}

// A game that the placement table leaves out has its floating button start from the game manager's corner.
TEST_P(EveryGame, StartsTheFloatingButtonFromTheManagersCornerWithoutAPlaceOfItsOwn) {
    if (FloatingButtonPlace(Scenes::CurrentName())) GTEST_SKIP() << "has a place of its own";
    EXPECT_EQ(EnergyBar::Get().anchorLandscape, Vec3(620, -340));
    EXPECT_EQ(EnergyBar::Get().anchorPortrait, Vec3(270, 420));
}

// What a player must read is drawn at 12 px or more, on the screen's own scale: the game at rest and every page of
// its help.
TEST_P(EveryGame, WritesNothingTooSmallToRead) {
    std::vector<std::string> small;
    const auto look = [&small](std::string_view where) {
        const float scale = Screen::WindowSize().y / Screen::Size().y;
        std::vector<const Node*> roots{&Scenes::Current()};
        if (Sys().Tool) roots.push_back(&*Sys().Tool);
        for (const Node* root : roots) {
            for (const Text* text : root->FindAllInChildren<Text>()) {
                if (text->GetText().empty() || text->FittedSize() * scale >= look::kSmallestLetters) continue;
                small.push_back(fmt::format("{}: {} \"{}\" at {:.1f}", where, text->GetNode().Path(), text->GetText(),
                                            text->FittedSize() * scale));
            }
        }
    };
    Wait(kPause);
    look("at rest");
    if (Sight::FindTappable("HelpButton") == nullptr) Tap("MenuButton");
    Tap("HelpButton");
    WaitFor("HelpCloseButton");
    for (int page = 1; page <= kMostHelpPages; ++page) {
        Wait(kPause);
        look(fmt::format("help page {}", page));
        // "page / pages"
        const auto number = Split(Sight::Find("HelpPageNumber") ? TextOf("HelpPageNumber") : "", '/');
        const bool last = number.size() != 2 || Trim(number[0]) == Trim(number[1]);
        if (last || !Sight::FindTappable("HelpNextButton")) break;
        Tap("HelpNextButton");
    }
    EXPECT_THAT(small, testing::IsEmpty());
}

// A game that turns with the device lays itself out upright when the device stands, with its controls on the screen,
// plays there, and lies down again.
TEST_P(EveryGame, TurnsWithTheDeviceAndPlaysUpright) {
    if (!kDeviceFollowingGames.Contains(Sys().mGameKind)) GTEST_SKIP();
    const Vec2 lying = Screen::WindowSize();
    Presenter::Get().GetWindow().Resize(lying.y, lying.x);
    WaitUntil("the upright layout", [] { return UserInterfaceInfo().GameOientation == Orientation::Vertical; });
    // A daily opening may cover the game at first.
    WaitUntil("the game's controls", [] { return Sight::FindTappable("SpinButton") != nullptr; });
    Wait(kPause);
    const Rect screen = Rect::Around({}, Screen::Size()).Grown(1);
    for (const char* control : {"ExitButton", "MenuButton", "SpinButton"}) {
        const Node* button = Sight::FindTappable(control);
        ASSERT_NE(button, nullptr) << "no " << control << " upright";
        const Rect place = Screen::RectOf(*button);
        EXPECT_TRUE(screen.Contains(place.min) && screen.Contains(place.max))
            << "the " << control << " leaves the screen";
    }
    Play();
    ExpectRoundSettled();
    Presenter::Get().GetWindow().Resize(lying.x, lying.y);
    WaitUntil("the lying layout", [] { return UserInterfaceInfo().GameOientation == Orientation::Horizontal; });
    Play();
    ExpectRoundSettled();
}

INSTANTIATE_TEST_SUITE_P(Games, Scenario, testing::ValuesIn(Cases(true)), NameOf);
INSTANTIATE_TEST_SUITE_P(Games, EveryGame, testing::ValuesIn(Cases(false)), NameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryGame);

}  // namespace
}  // namespace gh
