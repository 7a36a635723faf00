#include <gmock/gmock.h>

#include "base/Math.h"
#include "base/Strings.h"
#include "core/EnergyBar.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "devtools/drive/Sight.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "games/arcade/MarqueesTest.h"
#include "games/arcade/lamp24/Game.h"
#include "games/arcade/lamp24/History.h"
#include "games/arcade/lamp24/States.h"
#include "games/arcade/lampring/ResultProcessor.h"
#include "games/arcade/panel/ReadoutsTest.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/help/Instruction.h"
#include "rooms/ArcadeRoom.h"
#include "slot/jackpot/State_JPAward.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SoundPlays.h"

namespace gh::lamp24 {
namespace {

// Motrix writes the line "Error" on each verdict on the player's bet: one at every bet time that ends without a stake.
std::optional<ExpectedErrors> MotrixVerdicts(std::string_view game) {
    if (game != EnumName(GameKind::Motrix3D)) return std::nullopt;
    return std::optional<ExpectedErrors>(std::in_place, "Error", ExpectedErrors::Match::Whole,
                                         ExpectedErrors::Need::Optional);
}

class Lamp24Test : public ClientTest {
protected:
    void SetUp() override {
        if (!BuildsAll({GameKind::Corvane, GameKind::MightyNugget, GameKind::Motrix3D})) {
            GTEST_SKIP() << "the rings of 24 lamps are tested with Corvane, MightyNugget and Motrix3D built together";
        }
        ClientTest::SetUp();
    }
    void Sit() {
        SignIn();
        Enter("MightyNugget");
    }
    Lamp24Game& game() { return static_cast<Lamp24Game&>(Game()); }
    // Game seconds from now until it holds.
    double Until(const std::string& what, const std::function<bool()>& done) {
        const double start = Time::Now();
        PlayUntil(what, done);
        return Time::Now() - start;
    }
    // A record of the game entered, of one stake on field 3 and odds of 8 on every field.
    HistoryRound Record(const std::string& result) {
        return ReadRecord(game().row,
                          {.result = result, .bet = "0,0,2,0,0,0,0,0,0,0,0,0", .odds = "8,8,8,8,8,8,8,8,8,8,8,8"});
    }
    // The result plane's fields that wear their win frame now.
    std::vector<int> Framed() {
        std::vector<int> fields;
        for (int field = 1; field <= kResultKeys; ++field) {
            const Node* cell = game().ResultPlane->GetNode().FindDescendant(fmt::format("Result{}", field));
            if (cell->Child("WinMark").ActiveSelf()) fields.push_back(field);
        }
        return fields;
    }
    // What a record's painter draws: its pictures by name, and its words ("" without).
    struct Painted {
        std::vector<std::string> pictures;
        std::string words;
    };
    Painted Paint(const HistoryPainter& painter) {
        Node& area = AddNode(game().GetNode(), "Area", {}, {300, 100});
        painter(area);
        Painted painted;
        for (const Node* child : area.Children()) {
            if (child->name == "Words") {
                painted.words = child->Get<Text>().GetText();
            } else {
                painted.pictures.push_back(child->name);
            }
        }
        area.Destroy();
        return painted;
    }
};

// The shots come 9, 14 and 19 s into the sub-show, each lighting one more after the ring's chase of 3 s, when its
// entry comes on the board; the ring then rests on the main stop.
TEST_F(Lamp24Test, AShootLightShootsEveryFiveSecondsAndTheRingRestsOnTheStop) {
    Sit();
    Deal("shoot-light");
    Stake();
    PlayUntil("the sub-show", [&] { return game()._s.Is<State_OASub>(); });
    const RoundRecord record = *game().record;
    ASSERT_FALSE(record.subLamp.empty());
    EXPECT_EQ(Round().BankerPlayer, record.mainLamp.back());
    EXPECT_TRUE(game().ring->IsLit(record.mainLamp.back()));
    const double start = Time::Now();
    for (int shot = 1; shot <= std::ssize(record.subLamp); ++shot) {
        const std::string entry = fmt::format("Shot{}", shot);
        PlayUntil(entry, [&] { return Sight::Find(entry) != nullptr; });
        EXPECT_NEAR(Time::Now() - start, 9 + 5 * (shot - 1) + 3, 0.1) << entry;
        PlayFor(0.7);  // the first dark half of the blink
        EXPECT_TRUE(game().ring->IsLit(record.mainLamp.back())) << entry;
        for (int lit = 0; lit < shot; ++lit) EXPECT_TRUE(game().ring->IsLit(record.subLamp[lit])) << entry;
    }
    PlayOut();
    ExpectCreditSettled();
    PlayUntil("the next bet time", [&] { return game()._s.Is<State_BetTime>(); });
    for (int lamp = 0; lamp < kLamps24; ++lamp) EXPECT_EQ(game().ring->IsLit(lamp), lamp == record.mainLamp.back());
}

// MightyNugget's stop leaves its frame over the stopped lamp, as a part of the lamp's halo: through the shots' blinks
// the frame goes and comes with the halo.
TEST_F(Lamp24Test, MightyNuggetsStopFrameShowsOnlyOverALitHalo) {
    SignIn();
    Enter("MightyNugget");
    Deal("shoot-light");
    Stake();
    PlayUntil("the sub-show", [&] { return game()._s.Is<State_OASub>(); });
    const int main = game().record->mainLamp.back();
    PlayUntil("the first shot", [&] { return Sight::Find("Shot1") != nullptr; });
    for (const auto& [at, lit] : {std::pair{0.25, false}, {0.5, true}, {0.5, false}}) {
        PlayFor(at);
        EXPECT_EQ(game().ring->IsLit(main), lit);
        EXPECT_EQ(game().ring->FrameShown(main), lit);
    }
    PlayOut();
    ExpectCreditSettled();
}

// A shot's chase lights the ring in the two halves of its pattern 0,1,1,1,0,0: MightyNugget its 0-lamps first, Corvane
// its 1-lamps.
TEST_F(Lamp24Test, TheShotsChaseLightsTheHalvesOfItsPatternInTheGamesOrder) {
    SignIn();
    for (const auto& [name, onesFirst] : {std::pair{"MightyNugget", false}, std::pair{"Corvane", true}}) {
        SCOPED_TRACE(name);
        Enter(name);
        Deal("shoot-light");
        Stake();
        PlayUntil("the sub-show", [&] { return game()._s.Is<State_OASub>(); });
        const auto showsHalf = [&](bool ones) {
            for (int lamp = 0; lamp < kLamps24; ++lamp) {
                const bool one = lamp % 6 >= 1 && lamp % 6 <= 3;
                if (game().ring->IsLit(lamp) != (one == ones)) return false;
            }
            return true;
        };
        PlayUntil("the chase", [&] { return showsHalf(false) || showsHalf(true); });
        EXPECT_TRUE(showsHalf(onesFirst));
        PlayFor(0.1);
        EXPECT_TRUE(showsHalf(!onesFirst));
        PlayOut();
        ExpectCreditSettled();
        Leave();
    }
}

// The door opens on the prize's board a second in, and the run starts as it closes; all prizes light the whole ring
// first, lamp by lamp from the one after the resting lamp.
TEST_F(Lamp24Test, TheDoorShowsItsPrizeAndAllPrizesLightTheRing) {
    Sit();
    for (const char* scenario : {"lightning", "all-prizes"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
        const GameType kind = game().AwardKind();
        const double board = Until("the prize's board", [&] { return game().prizeBoard->ShowsBonusBoard(kind); });
        EXPECT_GT(board, 1);
        EXPECT_LT(board, 4.8);
        Until("the door's closing", [&] { return !game().prizeBoard->ShowsBonusBoard(kind); });
        if (kind == GameType::AllPrizes) {
            const int first = (Lamp24Game::RestingLamp() + 1) % kLamps24;
            PlayFor(0.05);
            EXPECT_TRUE(game().ring->HighlightOn(first));
            PlayFor(2.4);
            for (int lamp = 0; lamp < kLamps24; ++lamp) EXPECT_TRUE(game().ring->HighlightOn(lamp)) << lamp;
            PlayUntil("the score board", [&] { return game()._s.Is<State_ScoreBoard>(); });
            for (int lamp = 0; lamp < kLamps24; ++lamp) EXPECT_FALSE(game().ring->HighlightOn(lamp)) << lamp;
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// A shot's entry writes the pay table's odds of its field, the main entry the round's; the super bonus writes its
// extra on its own board and adds it to the main odds.
TEST_F(Lamp24Test, ThePrizeBoardWritesTheShotsPayTableOddsAndTheSuperBonusExtra) {
    SignIn();
    for (const char* kind : {"MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(kind);
        Enter(kind);
        for (int index = 0; index < kResultKeys; ++index) Room().MagnificationForm[index] = 100 + index;
        PrizeBoard& board = *game().prizeBoard;
        Node& shots = board.GetNode().Child("ShootLightMagnificationan");
        // Result 14 is field 2, results 3 and 24 fields 3 and 12.
        board.SetShootLightMagnificationan(14, {3, 24}, 7);
        const std::vector<std::pair<int, int>> entries{{2, 7}, {3, 102}, {12, 111}};
        for (std::size_t entry = 0; entry < entries.size(); ++entry) {
            const Node& shot = shots.Child(fmt::format("Shot{}", entry));
            EXPECT_EQ(shot.Child("Icon").Get<Image>().sprite, FindSprite(fmt::format("Icon{}", entries[entry].first)));
            EXPECT_THAT(Sight::TextOf(shot.Child("Odds")), testing::EndsWith(std::to_string(entries[entry].second)))
                << entry;
        }
        if (std::string_view(kind) == "Motrix3D") {
            board.SetSuperBonusMagnificationan(20, 10);
            const Node& bonus = board.GetNode().Child(fmt::format("Bonus{}", ToInt(GameType::SuperBonus)));
            EXPECT_EQ(Sight::TextOf(bonus.Child("Extra")), "20");
            EXPECT_THAT(Sight::TextOf(board.GetNode().Child("MainLampMagnificationan").Child("Odds")),
                        testing::EndsWith("30"));
        }
        Leave();
    }
}

// Corvane's prize board writes its figures as they are: the main odds, each shot's odds and the all-prizes multiplier,
// without a times sign.
TEST_F(Lamp24Test, CorvanesPrizeBoardWritesBareFigures) {
    SignIn();
    Enter("Corvane");
    for (int index = 0; index < kResultKeys; ++index) Room().MagnificationForm[index] = 100 + index;
    PrizeBoard& board = *game().prizeBoard;
    const Node& node = board.GetNode();
    board.SetMainMagnificationan(5, 45);
    EXPECT_EQ(Sight::TextOf(node.Child("MainLampMagnificationan").Child("Odds")), "45");
    board.SetShootLightMagnificationan(14, {3}, 7);
    const Node& shots = node.Child("ShootLightMagnificationan");
    EXPECT_EQ(Sight::TextOf(shots.Child("Shot0").Child("Odds")), "7");
    EXPECT_EQ(Sight::TextOf(shots.Child("Shot1").Child("Odds")), "102");
    board.SetAllPrizesMagnificationan(6);
    EXPECT_EQ(Sight::TextOf(node.Child("AllPrizesMagnificationan").Child("Odds")), "6");
}

// Each game's bet panel writes a stake of 0 as brightly as a stake and covers no field.
TEST_F(Lamp24Test, NoBetPanelDimsTheFieldsWithoutAStake) {
    SignIn();
    for (const char* name : {"Corvane", "MightyNugget", "Motrix3D"}) {
        Enter(name);
        BetForm form = MainUser().EastwardTrek_BetForm;
        for (auto& [field, stake] : form) stake = field == 3 ? 2 : 0;
        game().mBetPlaneController->board->SetBetForm(form);
        const Node& board = game().mBetPlaneController->board->GetNode();
        for (const int field : {1, 3}) {
            const Node& cell = board.Child(fmt::format("Bet{}", field));
            EXPECT_FALSE(cell.Child("Cover").ActiveSelf()) << name << " field " << field;
            EXPECT_EQ(cell.Child("Stake").alpha, 1) << name << " field " << field;
        }
        Leave();
    }
}

// Corvane's run leaves only its stop lamp lit once its trail has closed up, the lamp past it never; the stop's blink
// then puts that out too.
TEST_F(Lamp24Test, CorvanesRunLeavesOnlyItsStopLit) {
    SignIn();
    Enter("Corvane");
    Deal("normal");
    Stake();
    PlayUntil("the stop", [&] { return game().ring->MainRunHasStopped(); });
    const int stop = Round().BankerPlayer;
    const double stopped = Time::Now();
    const auto litBesideTheStop = [&] {
        for (int lamp = 0; lamp < kLamps24; ++lamp) {
            if (lamp != stop && game().ring->HaloOf(lamp).GetNode().ActiveSelf()) return lamp;
        }
        return -1;
    };
    PlayUntil("the trail's close", [&] { return Time::Now() >= stopped + 0.5; });
    while (Time::Now() < stopped + 3) {
        ASSERT_EQ(litBesideTheStop(), -1) << Time::Now() - stopped;
        PlayFor(0.05f);
    }
    PlayUntil("the blink's end", [&] { return Time::Now() >= stopped + 9; });
    EXPECT_EQ(litBesideTheStop(), -1);
    EXPECT_FALSE(game().ring->HaloOf(stop).GetNode().ActiveSelf());
}

// Corvane's trail is two lamps shorter once seven whole rounds are done; MightyNugget's from six and a half, the
// seventh round to the nearest.
TEST_F(Lamp24Test, TheTrailShortensFromTheSeventhRoundAsEachGameCountsIt) {
    SignIn();
    for (const auto& [name, shortAt] : {std::pair{"Corvane", 168.f}, std::pair{"MightyNugget", 157.f}}) {
        SCOPED_TRACE(name);
        Enter(name);
        for (const float distance : {150.f, 157.f, 167.f, 168.f}) {
            Lamp lamp(0, 2, {.amount = kLamps24, .round = 8, .maxSpeed = 25, .trailLength = 5});
            lamp.totalDistance = 8 * kLamps24 + 2;
            lamp.currDistance = distance;
            lamp.trail = {distance, lamp.Distance2Position(distance)};
            lamp.position = lamp.Distance2Position(distance);
            lamp.location = static_cast<int>(lamp.position);
            int lit = 0;
            for (int index = 0; index < kLamps24; ++index) lit += lamp.Lights(index, game().row.trail) ? 1 : 0;
            EXPECT_EQ(lit, distance >= shortAt ? 4 : 6) << distance;
        }
        Leave();
    }
}

// The run leaves the lamp that the ring rested on through the bets, though the room has written the round's own lamp
// into the store by then, and travels its whole turns and the way from there to the stop.
TEST_F(Lamp24Test, TheRunLeavesTheLampTheRingRestedOnThroughTheBets) {
    SignIn();
    for (const char* name : {"Corvane", "MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        Enter(name);
        Deal("normal");
        Stake();
        const int rest = Lamp24Game::RestingLamp();
        ASSERT_TRUE(game().ring->IsLit(rest));
        PlayUntil("the run", [&] { return !game().ring->lamps.GetLamps().empty(); });
        const Lamp& run = *game().ring->lamps.GetLamps().front();
        const int stop = game().record->mainLamp.front();
        ASSERT_NE(stop, rest) << "the round must stop elsewhere for the start to tell";
        EXPECT_EQ(run.location, rest);
        EXPECT_EQ(run.EndLamp(), stop);
        EXPECT_EQ(static_cast<int>(run.totalDistance) % kLamps24, Wrap(stop - rest, kLamps24));
        PlayUntil("the stop", [&] { return game().ring->MainRunHasStopped(); });
        EXPECT_EQ(Round().BankerPlayer, stop);
        PlayOut();
        Leave();
    }
}

// The chases begin from the lamp the ring rests on, not from the round's stop: MightyNugget's start chase lights the
// five lamps from it, and Corvane's all-prizes chase turns the lamp after it first.
TEST_F(Lamp24Test, TheChasesBeginAtTheLampTheRingRestsOn) {
    SignIn();
    for (const auto& [name, scenario] : {std::pair{"MightyNugget", "normal"}, {"Corvane", "all-prizes"}}) {
        SCOPED_TRACE(name);
        Enter(name);
        // A round shown in whole first, so that the ring rests where the table's last run stopped.
        Deal("normal");
        Stake();
        PlayOut();
        Deal(scenario);
        Stake();
        const int rest = Lamp24Game::RestingLamp();
        const bool lamps = std::string_view(name) == "MightyNugget";
        const auto first = [&] {
            for (int lamp = 0; lamp < kLamps24; ++lamp) {
                if (lamps ? lamp != rest && game().ring->IsLit(lamp) : game().ring->HighlightOn(lamp)) return lamp;
            }
            return -1;
        };
        PlayUntil("the chase", [&] { return first() >= 0; });
        ASSERT_NE(game().record->mainLamp.front(), rest) << "the round must stop elsewhere for the start to tell";
        EXPECT_EQ(first(), (rest + 1) % kLamps24);
        EXPECT_TRUE(game().ring->lamps.GetLamps().empty()) << "the run starts after the chase";
        PlayOut();
        Leave();
    }
}

// As a run's trail closes up on the stop, the lamp past the stop is never lit, neither then nor through the award.
TEST_F(Lamp24Test, TheLampPastTheStopStaysDarkAsTheRunEnds) {
    SignIn();
    for (const char* name : {"MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        Enter(name);
        Deal("normal");
        Stake();
        PlayUntil("the stop", [&] { return game().ring->MainRunHasStopped(); });
        const int past = (Round().BankerPlayer + 1) % kLamps24;
        const double stopped = Time::Now();
        while (Time::Now() < stopped + 4) {
            ASSERT_FALSE(game().ring->HaloOf(past).GetNode().ActiveSelf()) << Time::Now() - stopped;
            PlayFor(1.f / 60);
        }
        Leave();
    }
}

// The ring of every game stands under the bet panel while bets are taken, resting on its lamp, and the school swims
// in the ring's middle, with no pond beside the title. MightyNugget's and Motrix's panel is the lower part of the
// screen: every one of its pieces stands inside it, clear of the others, and the fish are in sight above it for the
// whole bet time. Corvane's panel covers the ring and slides away to show them; the others' is put away as the bets
// close.
TEST_F(Lamp24Test, TheSchoolSwimsInSightAboveTheLowBetPanel) {
    SignIn();
    for (const char* name : {"MightyNugget", "Motrix3D", "Corvane"}) {
        SCOPED_TRACE(name);
        const std::optional<ExpectedErrors> verdicts = MotrixVerdicts(name);
        Enter(name);
        PlayUntil("the bet time", [&] { return game()._s.Is<State_BetTime>(); });
        PlayFor(3);
        EXPECT_TRUE(game().awardObject->ActiveSelf());
        EXPECT_GT(game().mBetPlaneController->GetNode().SiblingIndex(), game().awardObject->SiblingIndex())
            << "the panel stands over the ring";
        EXPECT_TRUE(game().ring->IsLit(Lamp24Game::RestingLamp()));
        const Node* middle = &game().awardObject->Child("Middle");
        EXPECT_EQ(Sight::Find("Pond"), &middle->Child("Pond")) << "no pond beside the title";
        const RandomFishMovement& school = *game().mRandomFishMovement;
        ASSERT_FALSE(school.Fish.empty());
        const Node* above = school.Fish.front()->Parent();
        while (above != nullptr && above != middle) above = above->Parent();
        EXPECT_EQ(above, middle) << "the fish swim in the ring's middle";
        if (game().row.slidesBetPanel) {
            Tap("ClosePlane");
            PlayFor(1);
            EXPECT_NE(Sight::Find("AwardObject/Middle/Pond/Fish"), nullptr);
            Leave();
            continue;
        }
        const Rect panel = game().mBetPlaneController->GetNode().WorldRect();
        const Rect ring = game().awardObject->WorldRect();
        const Rect sea = middle->WorldRect();
        EXPECT_FLOAT_EQ(panel.min.y, ring.min.y) << "the panel is the lower part";
        EXPECT_LT(panel.max.y, sea.max.y - 100) << "the top of the ring's middle stays in sight";
        std::vector<std::pair<std::string, Rect>> pieces;
        std::vector<std::string> names{"V_History",    "BetTime", "AutoButton", "CancelButton",
                                       "RepeatButton", "Unit",    "RoomAndSeat"};
        for (int field = 1; field <= kResultKeys; ++field) names.push_back(fmt::format("Bet{}", field));
        for (int seat = game().row.seatsWithoutWholeTable ? 1 : 0; seat <= kTableSeats; ++seat) {
            names.push_back(fmt::format("SeatPage{}", seat));
        }
        for (const std::string& piece : names) {
            const Node* shown = Sight::FindTappable(piece);
            if (shown == nullptr) shown = Sight::Find(piece);
            ASSERT_NE(shown, nullptr) << piece;
            pieces.emplace_back(piece, shown->WorldRect());
            EXPECT_TRUE(panel.Contains(pieces.back().second.min) && panel.Contains(pieces.back().second.max))
                << piece << " stands inside the panel";
        }
        for (int field = 1; field <= kResultKeys; ++field) {
            EXPECT_NE(Sight::FindTappable(fmt::format("Bet{}", field)), nullptr) << field;
        }
        for (std::size_t one = 0; one < pieces.size(); ++one) {
            for (std::size_t other = one + 1; other < pieces.size(); ++other) {
                EXPECT_FALSE(pieces[one].second.Overlaps(pieces[other].second))
                    << pieces[one].first << " and " << pieces[other].first;
            }
        }
        // Every second of the bet time, each fish in the middle swims clear of the panel.
        int fewestSeen = school.fishCount, under = 0;
        while (game()._s.Is<State_BetTime>()) {
            int seen = 0;
            for (const Ref<Node>& fish : school.Fish) {
                if (!fish->ActiveInHierarchy()) continue;
                const Rect body = fish->Child("Body").Child("Picture").WorldRect();
                if (!body.Overlaps(sea)) continue;
                ++seen;
                if (body.Overlaps(panel)) ++under;
            }
            fewestSeen = std::min(fewestSeen, seen);
            PlayFor(1);
        }
        EXPECT_GT(fewestSeen, 0) << "fish in sight throughout";
        EXPECT_EQ(under, 0) << "fish under the panel";
        Deal("normal");
        Stake();
        PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
        EXPECT_FALSE(game().mBetPlaneController->BetPlaneState()) << "the panel is put away";
        PlayFor(0.5);
        EXPECT_NE(Sight::Find("AwardObject/Middle/Pond"), nullptr) << "the ring's middle is seen";
        Leave();
    }
}

// Motrix has no door: the super bonus's board blinks from the run's start for 8.2 s, and the game end comes a second
// after the win has been counted.
TEST_F(Lamp24Test, MotrixShowsItsSuperBonusAndEndsTheGameASecondAfterTheCount) {
    SignIn();
    Enter("Motrix3D");
    Deal("super-bonus");
    Stake();
    PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
    EXPECT_EQ(game().AwardKind(), GameType::SuperBonus);
    PlayFor(1.6);
    EXPECT_TRUE(game().prizeBoard->ShowsBonusBoard(GameType::SuperBonus));
    EXPECT_FALSE(game().ring->MainRunHasStopped());
    PlayUntil("the score board", [&] { return game()._s.Is<State_ScoreBoard>(); });
    PlayFor(9);
    EXPECT_FALSE(game().prizeBoard->ShowsBonusBoard(GameType::SuperBonus));

    const auto gameEnds = [this] {
        const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
        return std::ranges::count(requests, ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode);
    };
    PlayUntil("the win", [&] { return game()._s.Is<State_RelutCalculation>() && MainUser().ArtWinCredit() > 0; });
    PlayUntil("the count's end", [&] { return MainUser().ArtWinCredit() <= 0; });
    const auto before = gameEnds();
    const double counted = Time::Now();
    PlayUntil("the game end", [&] { return gameEnds() > before; });
    EXPECT_NEAR(Time::Now() - counted, 1, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// The nugget tells the server the round is over in the second frame after its count is seen to end, whether it
// counted a win or had none to count.
TEST_F(Lamp24Test, MightyNuggetsGameEndGoesTheFrameAfterTheCountIsSeenToEnd) {
    SignIn();
    Enter("MightyNugget");
    const auto gameEnds = [this] {
        const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
        return std::ranges::count(requests, ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode);
    };
    for (const std::string scenario : {"win", "lose"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
        const auto before = gameEnds();
        // Without a win the count ends as soon as the result plane has stood its time.
        const double countFrom = Time::Now() + 6;
        PlayUntil("the count's end", [&] { return Time::Now() > countFrom && MainUser().ArtWinCredit() <= 0; });
        int frames = 0;
        while (gameEnds() == before && frames < 10) {
            PlayFor(Time::kFrame);
            ++frames;
        }
        EXPECT_EQ(frames, 2);
        PlayOut();
    }
}

// The cars' score board wears the round's picture on its main award, the shoot light's or all prizes' emblem or the
// stopped lamp's figure; the nugget's keeps its plate and shows the figure on it.
TEST_F(Lamp24Test, TheCarsScoreBoardWearsTheRoundsPicture) {
    struct Case {
        GameType kind;
        std::string picture;  // of the main award, with the cars
        bool figure;          // the figure on the nugget's plate
    };
    const Case cases[] = {{GameType::ShootLight, AwardOf(GameType::ShootLight), false},
                          {GameType::AllPrizes, AwardOf(GameType::AllPrizes), false},
                          {GameType::Normal, IconOf(17), true},
                          {GameType::MaxOdds, IconOf(17), true},
                          {GameType::None, "", false}};
    SignIn();
    for (const GameKind kind : BuiltKindsAmong({GameKind::Motrix3D, GameKind::MightyNugget})) {
        SCOPED_TRACE(EnumName(kind));
        Enter(std::string(EnumName(kind)));
        const bool cars = kind == GameKind::Motrix3D;
        ScoreBoard24& board = *game().scoreBoard;
        const Node& award = *board.GetNode().FindDescendant("MainLamp");
        for (const Case& round : cases) {
            SCOPED_TRACE(ToInt(round.kind));
            board.SetScoreBoard(round.kind, 17, 3);
            const std::string picture = cars ? round.picture : "Board";
            EXPECT_EQ(award.Get<Image>().sprite, picture.empty() ? Sprite() : FindSprite(picture));
            EXPECT_EQ(award.Child("Icon").ActiveSelf(), !cars && round.figure);
        }
        Leave();
    }
}

// Corvane's score board stands its main award on a backing by the round: the stopped lamp's colour, the shoot light's
// or all prizes' own, and none for a kind without a board. The lamp's figure stands on it by its logo alone, the same
// picture in each colour.
TEST_F(Lamp24Test, CorvanesScoreBoardStandsTheAwardOnTheRoundsBacking) {
    struct Case {
        GameType kind;
        int result;
        std::string backing;
        std::string logo;  // none for a kind that shows a figure text
    };
    const Case cases[] = {{GameType::Normal, 1, "BoardRed", "BigLogo1"},
                          {GameType::MaxOdds, 14, "BoardGreen", "BigLogo1"},
                          {GameType::LightningBonus, 6, "BoardYellow", "BigLogo2"},
                          {GameType::FlameDoubled, 22, "BoardRed", "BigLogo4"},
                          {GameType::Normal, 9, "BoardYellow", "BigLogo3"},
                          {GameType::ShootLight, 5, "BoardShootLight", ""},
                          {GameType::AllPrizes, 5, "BoardAllPrizes", ""},
                          {GameType::None, 5, "", ""}};
    SignIn();
    Enter("Corvane");
    ScoreBoard24& board = *game().scoreBoard;
    const Node& award = *board.GetNode().FindDescendant("MainLamp");
    const Node& logo = *award.FindDescendant("Icon");
    for (const Case& round : cases) {
        SCOPED_TRACE(testing::Message() << ToInt(round.kind) << " on " << round.result);
        board.SetScoreBoard(round.kind, round.result, 3);
        EXPECT_EQ(award.Get<Image>().sprite, round.backing.empty() ? Sprite() : FindSprite(round.backing));
        EXPECT_EQ(logo.ActiveSelf(), !round.logo.empty());
        if (!round.logo.empty()) EXPECT_EQ(logo.Get<Image>().sprite, FindSprite(round.logo));
    }
}

// Corvane's win show, which the round never starts, stands ready: the big win has its title and coins, no amount
// for a win of 0, and no fireworks; the super win sets one off every half second, each living 3.5 s, and its stop
// puts them all out.
TEST_F(Lamp24Test, CorvanesWinShowSetsOffFireworksOnlyFromTheMegaWin) {
    SignIn();
    Enter("Corvane");
    ASSERT_TRUE(game().mArtWinController);
    Slot_ArtWinController& show = *game().mArtWinController;
    const Node& box = *show.GetNode().FindDescendant("FireWorkBox");
    const auto fireworks = [&box] { return std::ssize(box.Children()); };
    show.PlayAward(WinKind::BigWin, 0);
    Wait(3);
    EXPECT_NE(Sight::Find("Word"), nullptr);
    EXPECT_NE(Sight::Find("CoinRain"), nullptr);
    EXPECT_EQ(Sight::Find("BigWinText"), nullptr);
    EXPECT_EQ(fireworks(), 0);
    show.StopShow();
    show.PlayAward(WinKind::SuperWin, 100);
    Wait(1.2);
    EXPECT_EQ(fireworks(), 2);
    Wait(5);
    EXPECT_EQ(fireworks(), 7) << "as many as 3.5 s of them";
    show.StopShow();
    Wait(0.1);
    EXPECT_EQ(fireworks(), 0);
}

// The score boards show the seats by their status: a free seat shows its mark alone, a taken or locked one its
// occupant and win over it, and the player's own seat goes without the mark. Corvane's mark is the seat panel's plate,
// MightyNugget's and Motrix's a dark cover.
TEST_F(Lamp24Test, TheScoreBoardsShowTheSeatsByTheirStatus) {
    SignIn();
    for (const auto& [name, mark, other] :
         {std::tuple{"Corvane", "Plate", "Free"}, std::tuple{"MightyNugget", "Free", "Plate"},
          std::tuple{"Motrix3D", "Free", "Plate"}}) {
        SCOPED_TRACE(name);
        Enter(name);
        const ArcadeRoom& room = *ArcadeRoom::Instance();
        int locked = 0;
        for (int seat = 1; seat <= kTableSeats && locked == 0; ++seat) {
            if (room.NeighborAt(seat) == nullptr) locked = seat;
        }
        ASSERT_NE(locked, 0);
        ASSERT_NE(room.NeighborAt(MainUser().SeatID), nullptr);
        Players().NeighborBetInfo[locked].mSeatStatus = SeatStatus::Lock;
        ScoreBoard24& board = *game().scoreBoard;
        board.Reset();
        board.SeatPictureScoreBoardSetting();
        for (int seat = 1; seat <= kTableSeats; ++seat) {
            SCOPED_TRACE(seat);
            const Node& row = *board.GetNode().FindDescendant(fmt::format("Player{}", seat));
            const bool taken = Players().NeighborBetInfo[seat].mSeatStatus != SeatStatus::NoneSeat;
            EXPECT_EQ(taken, room.NeighborAt(seat) != nullptr || seat == locked);
            EXPECT_EQ(row.Child(mark).ActiveSelf(), seat != MainUser().SeatID);
            EXPECT_FALSE(row.Child(other).ActiveSelf());
            EXPECT_EQ(row.Child("Avatar").ActiveSelf(), taken);
            EXPECT_EQ(row.Child("Score").ActiveSelf(), taken);
            EXPECT_EQ(row.Child("Score").color, kWhite);
        }
        Players().NeighborBetInfo[locked].mSeatStatus = SeatStatus::NoneSeat;
        Leave();
    }
}

// The animals' and the cars' seat row is the sixteen seats alone, centred under the panel's middle; Corvane's keeps
// the whole table's page before them.
TEST_F(Lamp24Test, TheSeatRowHoldsOnePlatePerSeat) {
    SignIn();
    for (const auto& [name, wholeTable] :
         {std::pair{"MightyNugget", false}, std::pair{"Motrix3D", false}, std::pair{"Corvane", true}}) {
        SCOPED_TRACE(name);
        Enter(name);
        PlayUntil("the bet time", [&] { return game()._s.Is<State_BetTime>(); });
        EXPECT_EQ(Sight::Find("SeatPage0") != nullptr, wholeTable);
        for (int seat = 1; seat <= kTableSeats; ++seat)
            EXPECT_NE(Sight::Find(fmt::format("SeatPage{}", seat)), nullptr);
        if (!wholeTable) {
            const float first = Sight::Find("SeatPage1")->WorldRect().Centre().x;
            const float last = Sight::Find(fmt::format("SeatPage{}", kTableSeats))->WorldRect().Centre().x;
            EXPECT_NEAR((first + last) / 2, game().mBetPlaneController->board->GetNode().WorldRect().Centre().x, 2);
        }
        Leave();
    }
}

// Corvane has no door either: the lightning's board stands from 1 s to 5 s into the award, and the run starts then.
TEST_F(Lamp24Test, CorvaneShowsTheLightningsBoardFourSecondsBeforeTheRun) {
    SignIn();
    Enter("Corvane");
    Deal("lightning");
    Stake();
    PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
    const double start = Time::Now();
    PlayUntil("the board", [&] { return game().prizeBoard->ShowsBonusBoard(GameType::LightningBonus); });
    EXPECT_NEAR(Time::Now() - start, 1, 0.05);
    EXPECT_EQ(Sight::Find("CenterDoor"), nullptr);
    PlayUntil("the run", [&] { return !game().ring->lamps.GetLamps().empty(); });
    EXPECT_NEAR(Time::Now() - start, 5, 0.05);
    EXPECT_FALSE(game().prizeBoard->ShowsBonusBoard(GameType::LightningBonus));
    PlayOut();
    ExpectCreditSettled();
}

// Corvane's count-up plays its count sound while the win moves over, starting it again only once it has played out,
// and stops it for the coins when the count ends.
TEST_F(Lamp24Test, CorvaneCountsTheWinWithItsSounds) {
    SignIn();
    Enter("Corvane");
    Deal("win");
    Stake();
    PlayUntil("the count",
              [&] { return game()._s.Is<State_RelutCalculation>() && GameAudio().IsSoundPlaying("Corvane_GetWin"); });
    EXPECT_GT(MainUser().ArtWinCredit(), 0);
    EXPECT_FALSE(GameAudio().IsSoundPlaying("Corvane_GetWinEnd"));
    const SoundPlays plays;
    // A step a frame, and the sound starts again only once it has played out.
    int steps = 0;
    double shownWin = MainUser().ArtWinCredit();
    PlayUntil("the count's end", [&] {
        if (MainUser().ArtWinCredit() < shownWin) ++steps;
        shownWin = MainUser().ArtWinCredit();
        return MainUser().ArtWinCredit() <= 0;
    });
    const int counted = plays.Of("Corvane_GetWin");
    EXPECT_GT(steps, 20);
    EXPECT_GE(counted, 1);
    EXPECT_LT(counted, steps / 4) << "the sound is not started again while it plays";
    EXPECT_FALSE(GameAudio().IsSoundPlaying("Corvane_GetWin"));
    EXPECT_TRUE(GameAudio().IsSoundPlaying("Corvane_GetWinEnd"));
    PlayOut();
    ExpectCreditSettled();
}

// One tip waits for the result with the seat, from the close of bets until the result is in, and none stands over the
// result plane.
TEST_F(Lamp24Test, EachGameWaitsUnderOneTipAndShowsTheResultWithoutOne) {
    SignIn();
    for (const char* name : {"Corvane", "MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        Enter(name);
        Deal("win");
        Stake();
        PlayUntil("the close of bets", [&] { return !game().mBetPlaneController->IsBet; });
        EXPECT_EQ(game().Status->Shown(), TipStatus::WaittingPlayer);
        // The seats stay in sight under it, as they are kept up to date through the wait.
        const Rect tip = Screen::RectOf(game().Status->GetNode().Child("Banner"));
        for (const Node* page : game().mPlayerInfo->GetNode().Children()) {
            if (page->ActiveInHierarchy()) EXPECT_FALSE(tip.Overlaps(Screen::RectOf(*page))) << page->name;
        }
        PlayUntil("the round-up", [&] { return Room().state >= GameStateCode::GetAllBetInfo; });
        PlayFor(0.05);
        if (Room().state < GameStateCode::SetGameInfo) EXPECT_EQ(game().Status->Shown(), TipStatus::WaittingPlayer);
        PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
        EXPECT_EQ(game().Status->Shown(), std::nullopt);
        PlayOut();
        ExpectCreditSettled();
        Leave();
    }
}

// Corvane's bet music starts only when it is not playing already, and stops as the bets close.
TEST_F(Lamp24Test, CorvanesBetMusicPlaysOnceAndStopsAsTheBetsClose) {
    SignIn();
    Enter("Corvane");
    const AudioTag music = game().row.cues.betBGM;
    Deal("lose");
    Stake();
    // As a longer clip would be.
    GameAudio().PlaySound(music);
    SoundPlays plays;
    game().OnBetTime();
    EXPECT_EQ(plays.Of(music), 0) << "started again";
    PlayUntil("the close of bets", [&] { return !game().mBetPlaneController->IsBet; });
    GameAudio().PlaySound(music);
    PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
    EXPECT_FALSE(GameAudio().IsSoundPlaying(music));
    PlayOut();
    ExpectCreditSettled();
}

// Corvane's strip follows the room's list while the next bet time is awaited, so that a round that the room reports
// then is shown at once; the marker of its first round stands without blinking.
TEST_F(Lamp24Test, CorvanesStripFollowsTheRoomWhileItWaits) {
    SignIn();
    Enter("Corvane");
    Deal("lose");
    Play();
    PlayUntil("the wait", [&] { return game()._s.Is<State_ArtReset>(); });
    Room().mHistroyInfo = {{.MainLamp = {20}, .PrizType = 1}};
    PlayFor(0.1);
    const Node* newest = game().mHistoryManager->GetNode().FindDescendant("Past0");
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->Child("Picture").Get<Image>().sprite, FindSprite(IconOf(20)));
    EXPECT_EQ(game().mHistoryManager->GetNode().FindDescendant("Past1"), nullptr);
    EXPECT_TRUE(newest->Child("Newest").ActiveSelf());
    EXPECT_EQ(newest->Child("Newest").Find<Animator>(), nullptr) << "the first round's marker stands still";
}

// MightyNugget's and Motrix's strips, too, follow the room's list in every frame of the wait for the next bet time, and
// their first round's marker stands still too.
TEST_F(Lamp24Test, TheStripsFollowTheRoomWhileTheyWait) {
    SignIn();
    for (const char* name : {"MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        const std::optional<ExpectedErrors> verdicts = MotrixVerdicts(name);
        Enter(name);
        Deal("lose");
        Play();
        PlayUntil("the wait", [&] { return game()._s.Is<State_ArtReset>(); });
        Room().mHistroyInfo = {{.MainLamp = {20}, .PrizType = 1}};
        PlayFor(0.1);
        const Node* newest = game().mHistoryManager->GetNode().FindDescendant("Past0");
        ASSERT_NE(newest, nullptr);
        EXPECT_EQ(newest->Child("Picture").Get<Image>().sprite, FindSprite(IconOf(20)));
        EXPECT_EQ(game().mHistoryManager->GetNode().FindDescendant("Past1"), nullptr);
        EXPECT_EQ(newest->Child("Newest").Find<Animator>(), nullptr) << "the first round's marker stands still";
        PlayOut();
        Leave();
    }
}

// Each game's repeat button takes its look as bet time opens, from last round's stakes, and keeps it until the next;
// before the first bet time there is no round to repeat.
TEST_F(Lamp24Test, TheRepeatIsReadyFromTheBetTimeAfterARoundWithStakes) {
    SignIn();
    for (const char* name : {"Corvane", "MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        // The round without stakes below ends in a verdict that Motrix writes down.
        const std::optional<ExpectedErrors> verdicts = MotrixVerdicts(name);
        // Every frame drawn from the table's opening to its first bet time.
        Object watch;
        int framesBefore = 0, readyBefore = 0;
        Engine::Current().layout.Subscribe(watch, [&] {
            auto* table = dynamic_cast<Lamp24Game*>(Sight::Game());
            if (table == nullptr || !table->mBetPlaneController || table->mBetPlaneController->IsBet) return;
            const Node* repeat = table->mBetPlaneController->GetNode().FindDescendant("RepeatButton");
            if (repeat == nullptr || !repeat->ActiveInHierarchy()) return;
            ++framesBefore;
            readyBefore += repeat->Get<Button>().interactable;
        });
        Enter(name);
        Engine::Current().layout.Unsubscribe(watch);
        EXPECT_GT(framesBefore, 0);
        EXPECT_EQ(readyBefore, 0) << "ready before the first bet time, with no round to repeat";
        const auto ready = [&] {
            return game().mBetPlaneController->GetNode().FindDescendant("RepeatButton")->Get<Button>().interactable;
        };
        EXPECT_FALSE(ready()) << "with no round before";
        Deal("lose");
        Stake();
        EXPECT_FALSE(ready());
        PlayUntil("the wait", [&] { return game()._s.Is<State_ArtReset>(); });
        PlayFor(0.1);
        EXPECT_FALSE(ready()) << "before the bet time";
        PlayUntil("the bet time", [&] { return game().mBetPlaneController->IsBet; });
        EXPECT_TRUE(ready());
        // A round without stakes keeps the look through its wait, until the bet time after it.
        PlayUntil("the bets' close", [&] { return !game().mBetPlaneController->IsBet; });
        PlayUntil("the next wait", [&] { return game()._s.Is<State_ArtReset>(); });
        PlayFor(0.1);
        EXPECT_TRUE(ready()) << "through the wait";
        PlayUntil("the next bet time", [&] { return game().mBetPlaneController->IsBet; });
        EXPECT_FALSE(ready());
        PlayOut();
        Leave();
    }
}

// The readouts' own jackpots are the pools as they stand at the share that the bet wins, the bet read through its
// text, never with a level's increment on top and with no sparkles of the table's own; the tool plane's bar keeps its
// own figures.
class Lamp24Jackpots : public Lamp24Test, public testing::WithParamInterface<GameKind> {};

TEST_P(Lamp24Jackpots, AreThePoolsAtTheShareTheBetWins) {
    SignIn();
    Enter(std::string(EnumName(GetParam())));
    PlayUntil("the bet time", [&] { return game().IsAtRest(); });
    WaitForTheRegularBroadcast();
    ExpectTheReadoutsOwnJackpotLabels(*this, true);
    EXPECT_FALSE(game().mUIManager->IsEffect());
    MainUser().TotalBet = 0;
    PlayOut();
}

INSTANTIATE_TEST_SUITE_P(Lamps, Lamp24Jackpots,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::Corvane, GameKind::MightyNugget,
                                                            GameKind::Motrix3D})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Lamp24Jackpots);

// A bet that the server refuses leaves the player watching the round: Motrix says so in the log with the bet and the
// smallest start, MightyNugget writes nothing of it.
class Lamp24SitOut : public Lamp24Test, public testing::WithParamInterface<GameKind> {};

TEST_P(Lamp24SitOut, IsLoggedByMotrixAlone) {
    std::optional<ExpectedErrors> verdict;
    if (GetParam() == GameKind::Motrix3D) verdict.emplace("Error", ExpectedErrors::Match::Whole);
    SignIn();
    Enter(std::string(EnumName(GetParam())));
    std::vector<std::string> lines;
    const LogSink sink([&lines](LogLevel, std::string_view line) {
        if (line.find("押注分數") != std::string_view::npos || line.find("smallest start") != std::string_view::npos) {
            lines.emplace_back(line);
        }
    });
    Deal("refused");
    Stake();
    const double bet = MainUser().TotalBet;
    PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
    ASSERT_EQ(MainUser().TotalBet, 0);
    const std::vector<std::string> motrix = {fmt::format(
        "押注分數：{}低於押分下限：{},回到state_ArtReset等待其他玩家完成....", bet, Room().MinStartRateLimit)};
    EXPECT_EQ(lines, GetParam() == GameKind::Motrix3D ? motrix : std::vector<std::string>{});
    PlayOut();
}

INSTANTIATE_TEST_SUITE_P(Lamps, Lamp24SitOut,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::MightyNugget, GameKind::Motrix3D})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Lamp24SitOut);

// The tool plane goes with the bet panel for the show, and the big-win and carousel strips move up out of its way;
// the system messages' strip keeps the game's place, and where the panel comes back by itself the two come back too.
class Lamp24Marquees : public Lamp24Test, public testing::WithParamInterface<GameKind> {};

TEST_P(Lamp24Marquees, MakeWayForTheShowButTheSystemStripStays) {
    SignIn();
    Enter(std::string(EnumName(GetParam())));
    PlayUntil("the bet time", [&] { return game().IsAtRest(); });
    const Vec2 own = PlaceOf(SystemMarqueeManager::Instance());
    ASSERT_EQ(PlaceOf(MarqueeManager::Instance()), own);
    Stake();
    PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
    ExpectMarqueesAside({0, 220}, own, "the show");
    if (!game().mBetPlaneController->Slides()) {
        PlayUntil("the next bet time", [&] { return game().IsAtRest(); });
        ExpectMarqueesAside(own, own, "the next bet time");
    }
    PlayOut();
}

INSTANTIATE_TEST_SUITE_P(Lamps, Lamp24Marquees,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::Corvane, GameKind::MightyNugget,
                                                            GameKind::Motrix3D})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Lamp24Marquees);

// Corvane's wait for the next bet time writes 0 on the bet clock.
TEST_F(Lamp24Test, CorvanesWaitWritesNoSecondsOnTheClock) {
    SignIn();
    Enter("Corvane");
    Deal("lose");
    Stake();
    PlayUntil("the show", [&] { return game()._s.Is<State_OpenAward>(); });
    game().mBetClock->SetTime(7);
    PlayUntil("the wait", [&] { return game()._s.Is<State_ArtReset>(); });
    EXPECT_EQ(game().mBetClock->GetNode().FindDescendant("BetSeconds")->Get<Text>().GetText(), "0");
    PlayOut();
}

// Each game's bet clock writes the seconds alone: through the last seconds and the wait the digits stay white and
// still, and no ring counts them down. Corvane's wait writes 0.
TEST_F(Lamp24Test, TheClocksWriteTheSecondsAlone) {
    SignIn();
    for (const char* name : {"Corvane", "MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        Enter(name);
        Deal("lose");
        Stake();
        const Node& clock = game().mBetClock->GetNode();
        const Node& digits = *clock.FindDescendant("BetSeconds");
        const auto expectPlain = [&](std::optional<std::string> seconds) {
            if (seconds) EXPECT_EQ(digits.Get<Text>().GetText(), *seconds);
            EXPECT_EQ(digits.color, kWhite);
            EXPECT_FALSE(digits.Get<Animator>().IsIn("Tick"));
            EXPECT_FALSE(clock.FindDescendant("Ring")->ActiveInHierarchy());
        };
        PlayUntil("the last seconds", [&] { return game()._s.Is<State_BetTime>() && Room().BetTime == 3; });
        PlayFor(0.1);
        expectPlain("3");
        PlayUntil("the wait", [&] { return game()._s.Is<State_ArtReset>(); });
        PlayFor(0.1);
        expectPlain(std::string_view(name) == "Corvane" ? std::optional<std::string>("0") : std::nullopt);
        PlayOut();
        Leave();
    }
}

// Each wait of the cars' for the next bet time writes 0 on the bet clock, empties the pay table and asks for it again;
// the nugget's wait leaves both as they were.
TEST_F(Lamp24Test, TheCarsWaitClearsTheClockAndAsksForThePayTableAgain) {
    SignIn();
    for (const GameKind kind : BuiltKindsAmong({GameKind::Motrix3D, GameKind::MightyNugget})) {
        SCOPED_TRACE(EnumName(kind));
        const bool cars = kind == GameKind::Motrix3D;
        Enter(std::string(EnumName(kind)));
        Deal("lose");
        Stake();
        PlayUntil("the show", [&] { return game()._s.Is<State_OpenAward>(); });
        game().mBetClock->SetTime(7);
        constexpr int kStray = 99;
        Room().MagnificationForm[kStray] = 1;
        PlayUntil("the wait", [&] { return game()._s.Is<State_ArtReset>(); });
        EXPECT_EQ(game().mBetClock->GetNode().FindDescendant("BetSeconds")->Get<Text>().GetText(), cars ? "0" : "7");
        EXPECT_EQ(Room().MagnificationForm.contains(kStray), !cars);
        PlayUntil("the next bet time", [&] { return game().mBetPlaneController->IsBet; });
        PlayFor(0.5);
        EXPECT_EQ(std::ssize(Room().MagnificationForm), kResultKeys) << "the pay table came again";
        PlayOut();
        Leave();
    }
}

// Corvane opens under a cover whose bar fills by a sixtieth of the seconds since its start each frame, faster and
// faster, and goes once it is full. How long that takes rests on the frame rate: after n frames of d seconds the bar
// holds d * n * (n + 1) / 120, so about 1.5 s at 50 frames a second and 85 frames, 1.42 s, at 60.
TEST_F(Lamp24Test, CorvaneOpensUnderACoverThatFillsFasterAndFaster) {
    SignIn();
    Enter("Corvane");
    const LoadingCover* opened = Scenes::Find<LoadingCover>(true);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->IsShown()) << "gone before the game is played";
    int frames = 1;
    while (Time::kFrame * frames * (frames + 1) / 120 < 1) ++frames;
    const double start = Time::Now();
    const LoadingCover& cover = LoadingCover::AddTo(*game().GetNode().Parent());
    PlayFor(0.02);
    ASSERT_TRUE(cover.IsShown());
    std::vector<float> fills{cover.Filled()};
    while (cover.IsShown() && Time::Now() - start < 3) {
        PlayFor(0.02);
        fills.push_back(cover.Filled());
    }
    EXPECT_FALSE(cover.IsShown());
    EXPECT_NEAR(Time::Now() - start, frames * Time::kFrame, 0.05);
    ASSERT_GE(fills.size(), 4u);
    EXPECT_GT(fills[3] - fills[2], fills[2] - fills[1]) << "faster and faster";
}

// The nugget and the cars open under the same cover; the cars' has a car that drives along the bar with its fill,
// from the bar's left end to its right.
class Lamp24Covers : public Lamp24Test, public testing::WithParamInterface<GameKind> {};

TEST_P(Lamp24Covers, OpenUnderTheCoverWhoseCarDrivesWithTheFill) {
    SignIn();
    Enter(std::string(EnumName(GetParam())));
    const LoadingCover* opened = Scenes::Find<LoadingCover>(true);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->IsShown()) << "gone before the game is played";
    const bool car = GetParam() == GameKind::Motrix3D;
    EXPECT_EQ(opened->GetNode().FindDescendant("LoadingCar") != nullptr, car);
    if (!car) return PlayOut();
    const LoadingCover& cover = LoadingCover::AddTo(*game().GetNode().Parent(), "LoadingCar");
    const float from = cover.CarAt();
    const float to = cover.GetNode().FindDescendant("LoadingEnd")->position.x;
    ASSERT_LT(from, to);
    std::vector<std::pair<float, float>> fillsAndCars;
    while (cover.IsShown()) {
        PlayFor(0.02);
        fillsAndCars.emplace_back(cover.Filled(), cover.CarAt());
    }
    ASSERT_GE(fillsAndCars.size(), 4u);
    for (const auto& [fill, at] : fillsAndCars) EXPECT_NEAR(at, from + (to - from) * fill, 0.01f);
    EXPECT_FLOAT_EQ(fillsAndCars.back().second, to) << "at the end as the bar is full";
    PlayOut();
}

INSTANTIATE_TEST_SUITE_P(Lamps, Lamp24Covers,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::MightyNugget, GameKind::Motrix3D})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Lamp24Covers);

// With TsetStaticVar on, Corvane counts bet time down itself from 15 s, whatever the server's seconds, its seats show
// the player's own stakes, and key H fills the strip with nine made-up rounds.
TEST_F(Lamp24Test, CorvanesDeveloperRoomCountsItsOwnBetTimeAndMakesUpItsStrip) {
    UseAsset("settings.json", R"({"TsetStaticVar": true})");
    SignIn();
    Enter("Corvane");
    PlayUntil("the wait", [&] { return game()._s.Is<State_ArtReset>(); });
    PlayUntil("the next bet time", [&] { return game().mBetPlaneController->IsBet; });
    const double start = Time::Now();
    PlayUntil("its close", [&] { return !game().mBetPlaneController->IsBet; });
    EXPECT_NEAR(Time::Now() - start, 15, 0.1);
    PlayUntil("the next bet time", [&] { return game().mBetPlaneController->IsBet; });
    MainUser().EastwardTrek_BetForm[4] = 7;
    PlayFor(0.05);
    const Node& seats = *game().mBetPlaneController->board->Cell(4).FindDescendant("SeatStake");
    EXPECT_THAT(seats.Get<Text>().GetText(), testing::HasSubstr("7")) << "the player's own stake";
    MainUser().EastwardTrek_BetForm[4] = 0;
    Press(Key::H);
    PlayFor(0.1);
    const Node& strip = game().mHistoryManager->GetNode();
    EXPECT_NE(strip.FindDescendant("Past8"), nullptr);
    EXPECT_EQ(strip.FindDescendant("Past9"), nullptr);
    PlayOut();
}

// The detail, opened again on the record it shows, is only shown again, as it was left; another record is drawn
// afresh.
TEST_F(Lamp24Test, TheDetailOpenedAgainOnItsRecordStaysAsItWasLeft) {
    SignIn();
    for (const char* name : {"Corvane", "MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        Enter(name);
        for (int round = 0; round < 2; ++round) {
            Deal("win");
            Play();
        }
        Tap("MenuButton");
        Tap("HistoryButton");
        Tap("HistorySearchButton");
        PlayFor(1);
        Tap("HistoryRow0");
        PlayFor(0.2);
        const Ref<Node> page = *Scenes::FindNode("Page");
        Tap("HistoryDetailCloseButton");
        Tap("HistoryRow0");
        PlayFor(0.2);
        ASSERT_TRUE(page) << "drawn again";
        EXPECT_TRUE(page->ActiveInHierarchy());
        Tap("HistoryDetailCloseButton");
        Tap("HistoryRow1");
        PlayFor(0.2);
        EXPECT_FALSE(page) << "another record";
        Leave();
    }
}

// Corvane's history strip takes the round when its result plane shows, not at the next bet time.
TEST_F(Lamp24Test, CorvaneShowsTheRoundInItsHistoryWithTheResult) {
    SignIn();
    Enter("Corvane");
    Deal("win");
    Stake();
    PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
    game().mHistoryManager->SetHistory({});
    PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
    const Node* newest = game().mHistoryManager->GetNode().FindDescendant("Past0");
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->Child("Picture").Get<Image>().sprite, FindSprite(IconOf(game().record->mMainLight)));
    PlayOut();
    ExpectCreditSettled();
}

// Corvane's strip shows every round's main lamp, the left and right halves alike; a special prize adds its emblem and
// its figure, and the max odds add nothing.
TEST_F(Lamp24Test, CorvanesStripShowsTheMainLampAndAPrizesFigure) {
    SignIn();
    Enter("Corvane");
    struct Case {
        int kind;
        int main;
        GameType mark;
        std::string figure;
    };
    const std::vector<Case> cases{{1, 16, GameType::None, ""},
                                  {5, 4, GameType::FlameDoubled, "X2"},
                                  {2, 7, GameType::ShootLight, "3"},
                                  {3, 20, GameType::LightningBonus, "+5"},
                                  {4, 1, GameType::AllPrizes, "12"}};
    std::vector<HistoryInfo> recent;
    for (const Case& round : cases) {
        recent.push_back(
            {.BankPlayer = 3, .MainLamp = {round.main}, .PrizType = round.kind, .JP1 = 5, .JP2 = 12, .JP3 = 2});
    }
    Room().mHistroyInfo = recent;
    game().ShowHistory(recent);
    PlayFor(0.1);  // the earlier slots go at the frame's end
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        const Node* slot = game().mHistoryManager->GetNode().FindDescendant(fmt::format("Past{}", index));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->Child("Picture").Get<Image>().sprite, FindSprite(IconOf(cases[index].main)));
        const Sprite mark = slot->Child("Mark").Get<Image>().sprite;
        if (cases[index].mark == GameType::None) {
            EXPECT_FALSE(mark);
            EXPECT_EQ(slot->FindChild("Figure"), nullptr);
        } else {
            EXPECT_EQ(mark, FindSprite(AwardOf(cases[index].mark)));
            EXPECT_EQ(slot->Child("Figure").Get<Text>().GetText(), cases[index].figure);
        }
    }
    EXPECT_EQ(game().mHistoryManager->GetNode().FindDescendant("Past0")->Child("Picture").Get<Image>().sprite,
              FindSprite(IconOf(4)))
        << "16 and 4 are the same field";
}

// MightyNugget's strip draws each animal to its own outline, whichever half of the ring and colour its lamp has.
TEST_F(Lamp24Test, MightyNuggetsStripDrawsEachAnimalToItsOutline) {
    SignIn();
    Enter("MightyNugget");
    // Crocodile (2 and its twin 14), elephant, lion, tiger.
    const int mains[] = {2, 14, 5, 9, 24};
    std::vector<HistoryInfo> recent;
    for (const int main : mains) recent.push_back({.MainLamp = {main}, .PrizType = 1});
    game().ShowHistory(recent);
    PlayFor(0.1);
    const auto size = [this](int index) {
        return game().mHistoryManager->GetNode().FindDescendant(fmt::format("Past{}", index))->Child("Picture").size;
    };
    const Vec2 crocodile = size(0);
    EXPECT_EQ(size(1), crocodile);
    EXPECT_NEAR(crocodile.y / crocodile.x, 141.f / 193, 1e-3);
    EXPECT_NEAR(size(2).x / crocodile.x, 183.f / 193, 1e-3);
    EXPECT_NEAR(size(2).y / crocodile.x, 143.f / 193, 1e-3);
    EXPECT_NEAR(size(3).x / crocodile.x, 156.f / 193, 1e-3);
    EXPECT_NEAR(size(3).y / crocodile.x, 167.f / 193, 1e-3);
    EXPECT_NEAR(size(4).x / crocodile.x, 159.f / 193, 1e-3);
    EXPECT_NEAR(size(4).y / crocodile.x, 157.f / 193, 1e-3);
}

// A Corvane record's prize picture carries its figure: the shots, the lightning's extra, the multiplier or the
// doubling.
TEST_F(Lamp24Test, CorvanesRecordsShowAPrizesFigure) {
    SignIn();
    Enter("Corvane");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"2;3;5,18;0;0;0", "2"}, {"3;3;;5;0;0", "+5"}, {"4;3;;0;20;0", "20"}, {"5;3;;0;0;3", "X3"}, {"1;3;;0;0;0", ""}};
    for (const auto& [result, figure] : cases) {
        SCOPED_TRACE(result);
        const HistoryRound round = Record(result);
        ASSERT_EQ(round.steps.size(), 1u);
        Node& area = AddNode(game().GetNode(), "Area", {}, {300, 100});
        round.steps[0].picture(area);
        const Node* words = area.FindChild("Words");
        if (figure.empty()) {
            EXPECT_EQ(words, nullptr);
        } else {
            ASSERT_NE(words, nullptr);
            EXPECT_EQ(words->Get<Text>().GetText(), figure);
        }
        area.Destroy();
    }
}

// Corvane's auto button clicks and its repeat sounds its own call; while bets are not taken, the panel standing
// between rounds, the repeat is silent and places nothing. A round with stakes first has the repeat ready.
TEST_F(Lamp24Test, CorvanesToolsSoundTheirOwnAndOnlyWhileBetting) {
    SignIn();
    Enter("Corvane");
    Deal("lose");
    Play();
    Deal("lose");
    Stake();
    SoundPlays plays;
    Tap("AutoButton");
    Tap("AutoButton");
    EXPECT_EQ(plays.Of("Corvane_ButtonClick"), 2);
    EXPECT_EQ(plays.Of("Corvane_CancelBetClick"), 0);
    EXPECT_FALSE(UserInterfaceInfo().Auto);
    PlayUntil("the wait for bet time", [&] { return game()._s.Is<State_ArtReset>(); });
    ASSERT_EQ(MainUser().CalTotalBet(), 0);
    plays.Clear();
    Tap("RepeatButton");
    PlayFor(0.1);
    EXPECT_EQ(plays.Of("Corvane_ReBetClick"), 0);
    EXPECT_EQ(plays.Of("Corvane_CancelBetClick"), 0);
    EXPECT_EQ(MainUser().CalTotalBet(), 0);
    PlayUntil("the next bet time", [&] { return game()._s.Is<State_BetTime>() && game().mBetPlaneController->IsBet; });
    Tap("RepeatButton");
    EXPECT_EQ(plays.Of("Corvane_ReBetClick"), 1);
    EXPECT_EQ(plays.Of("Corvane_CancelBetClick"), 0);
    EXPECT_GT(MainUser().CalTotalBet(), 0);
    PlayOut();
    ExpectCreditSettled();
}

// Corvane's repeat needs the credit for the whole of last round's stakes, not only for what the room's limit leaves of
// them; within the credit it places them cut to the limit.
TEST_F(Lamp24Test, RepeatNeedsTheCreditForLastRoundsWholeStakes) {
    SignIn();
    for (const char* name : {"Corvane", "MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        Enter(name);
        // The repeat is ready only from a bet time after a round with stakes.
        Play();
        PlayUntil("the bet time", [&] { return game().IsAtRest(); });
        const double credit = MainUser().CurCredit();
        const double limit = Room().MaxRateLimit;
        Room().MaxRateLimit = 10;
        MainUser().EastwardTrek_BeforeBetForm[1] = credit + 1;
        Tap("RepeatButton");
        EXPECT_EQ(MainUser().CalTotalBet(), 0);
        MainUser().EastwardTrek_BeforeBetForm[1] = credit;
        Tap("RepeatButton");
        EXPECT_EQ(MainUser().EastwardTrek_BetForm[1], 10);
        Room().MaxRateLimit = limit;
        PlayOut();
        ExpectCreditSettled();
        Leave();
    }
}

// Each of Corvane's shots shows its entry on the prize board with its call, once the ring's chase has found its lamp:
// 12, 17, ... s into the sub-show; the earlier entries stay.
TEST_F(Lamp24Test, CorvanesShotEntryShowsAfterTheChase) {
    SignIn();
    Enter("Corvane");
    Deal("shoot-light");
    Stake();
    PlayUntil("the sub-show", [&] { return game()._s.Is<State_OASub>(); });
    const int shots = static_cast<int>(game().record->subLamp.size());
    ASSERT_GT(shots, 0);
    const double start = Time::Now();
    for (int shot = 1; shot <= shots; ++shot) {
        const std::string entry = fmt::format("Shot{}", shot);
        PlayUntil(entry, [&] { return Sight::Find(entry) != nullptr; });
        EXPECT_NEAR(Time::Now() - start, 12 + 5 * (shot - 1), 0.1) << entry;
        for (int earlier = 0; earlier < shot; ++earlier) {
            EXPECT_NE(Sight::Find(fmt::format("Shot{}", earlier)), nullptr) << entry << " " << earlier;
        }
    }
    PlayOut();
    ExpectCreditSettled();
}

// Corvane's stop blinks four times quickly before the result's icon turns on the prize board, 2.2 s in, and the icon
// goes with the blink's end, 8.8 s in.
TEST_F(Lamp24Test, CorvanesResultIconTurnsAfterTheQuickBlinks) {
    SignIn();
    Enter("Corvane");
    Deal("win");
    Stake();
    PlayUntil("the stop", [&] { return game().ring->MainRunHasStopped(); });
    EXPECT_FALSE(game().prizeBoard->ShowsMainPicture());
    const double shown = Until("the icon", [&] { return game().prizeBoard->ShowsMainPicture(); });
    EXPECT_NEAR(shown, 2.2, 0.05);
    const double gone = Until("the blink's end", [&] { return !game().prizeBoard->ShowsMainPicture(); });
    EXPECT_NEAR(shown + gone, 8.8, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// Corvane's records list shows a plain round's main lamp, and a special prize's emblem alone: the lightning with "+"
// and its extra, the flame with "X" and its doubling, the shots and all prizes bare.
TEST_F(Lamp24Test, CorvanesRecordsListShowsThePrizeAlone) {
    SignIn();
    Enter("Corvane");
    struct Case {
        std::string result;
        std::string picture;
        std::string words;
    };
    const std::vector<Case> cases{{"1;8;;0;0;0", IconOf(8), ""},
                                  {"2;5;3,7;;;", AwardOf(GameType::ShootLight), ""},
                                  {"3;8;;5;0;0", AwardOf(GameType::LightningBonus), "+5"},
                                  {"4;3;;0;20;0", AwardOf(GameType::AllPrizes), ""},
                                  {"5;3;;0;0;3", AwardOf(GameType::FlameDoubled), "X3"}};
    for (const Case& record : cases) {
        SCOPED_TRACE(record.result);
        const HistoryRound round = Record(record.result);
        ASSERT_TRUE(round.thumbnail);
        const Painted list = Paint(round.thumbnail);
        EXPECT_EQ(list.pictures, std::vector{record.picture});
        EXPECT_EQ(list.words, record.words);
    }
}

// MightyNugget's and Motrix's records list shows a plain round's main lamp, and a special prize's emblem alone:
// MightyNugget's lightning with "+" and its extra and its flame with "X" and its doubling, Motrix's super bonus with
// its extra bare, the shots and all prizes bare.
TEST_F(Lamp24Test, TheRecordsListShowsThePrizeAloneAsEachGameWritesIt) {
    struct Case {
        std::string game, result, picture, words;
    };
    const std::vector<Case> cases{{"MightyNugget", "1;8;;0;0;0", IconOf(8), ""},
                                  {"MightyNugget", "2;5;3,7;;;", AwardOf(GameType::ShootLight), ""},
                                  {"MightyNugget", "3;8;;12;0;0", AwardOf(GameType::LightningBonus), "+12"},
                                  {"MightyNugget", "4;3;;0;20;0", AwardOf(GameType::AllPrizes), ""},
                                  {"MightyNugget", "5;3;;0;0;3", AwardOf(GameType::FlameDoubled), "X3"},
                                  {"Motrix3D", "1;8;;0;0", IconOf(8), ""},
                                  {"Motrix3D", "2;3;5;0;0", AwardOf(GameType::ShootLight), ""},
                                  {"Motrix3D", "3;3;;5;0", AwardOf(GameType::SuperBonus), "5"},
                                  {"Motrix3D", "4;3;;0;20", AwardOf(GameType::AllPrizes), ""}};
    SignIn();
    std::string entered;
    for (const Case& record : cases) {
        SCOPED_TRACE(record.game + " " + record.result);
        if (entered != record.game) {
            if (!entered.empty()) Leave();
            Enter(entered = record.game);
        }
        const HistoryRound round = Record(record.result);
        ASSERT_TRUE(round.thumbnail);
        const Painted list = Paint(round.thumbnail);
        EXPECT_EQ(list.pictures, std::vector{record.picture});
        EXPECT_EQ(list.words, record.words);
    }
}

// The detail stacks a row's stars in one column, with room for the main star and two others; every shot on the row
// still wins. MightyNugget's and Motrix's records name results, so that 15 stands for field 3; Corvane's name bet
// fields, and 15 marks no line.
TEST_F(Lamp24Test, TheDetailStacksARowsStarsWithRoomForTwoShots) {
    struct Case {
        std::string game;
        std::size_t mainRow, shotsRow;  // stars on field 3, the main lamp's, and on field 5, shot three times
        int shotsOnMainRow;
    };
    const Case cases[] = {{"MightyNugget", 3, 2, 3}, {"Motrix3D", 3, 2, 3}, {"Corvane", 3, 2, 2}};
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Enter(c.game);
        const std::string result = c.game == "Motrix3D" ? "2;3;3,15,3,5,5,5;0;0" : "2;3;3,15,3,5,5,5;0;0;0";
        const HistoryRound round = ReadRecord(
            game().row, {.result = result, .bet = "0,0,2,0,1,0,0,0,0,0,0,0", .odds = "8,8,8,8,8,8,8,8,8,8,8,8"});
        const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[2].badges.size(), c.mainRow);
        EXPECT_EQ(lines[2].badges.front(), "WinStarMain");
        EXPECT_EQ(lines[4].badges.size(), c.shotsRow);
        EXPECT_TRUE(lines[2].badgesStacked);
        EXPECT_EQ(lines[2].win.value_or(0), 2 * 8 + c.shotsOnMainRow * 2 * 8);
        EXPECT_EQ(lines[4].win.value_or(0), 3 * 8);
        Leave();
    }
}

// Corvane's record names bet fields: a main value or a shot beyond 12 marks no line, and the server writes the shots
// of the left half by their fields.
TEST_F(Lamp24Test, CorvanesRecordsNameBetFields) {
    SignIn();
    Enter("Corvane");
    const HistoryRound beyond = Record("2;15;16;0;0;0");
    for (const HistoryLine& line : beyond.steps.at(0).lines) {
        EXPECT_TRUE(line.badges.empty());
        EXPECT_FALSE(line.lit);
    }
    Deal("shoot-light");
    Play();
    const std::vector<UserGameAccountData>& records = Server().account().history[GameKind::Corvane];
    ASSERT_FALSE(records.empty());
    const std::vector<std::string> parts = Split(records.front().Result, ';');
    ASSERT_GE(parts.size(), 3u);
    for (const std::string& value : Split(parts[1] + "," + parts[2], ',')) {
        SCOPED_TRACE(records.front().Result);
        EXPECT_THAT(ParseInt(value).value_or(0), testing::AllOf(testing::Ge(1), testing::Le(kResultKeys)));
    }
    ExpectCreditSettled();
}

// Each game's result plane frames every winner of all prizes and blinks them till 5.3 s, and again from 6 s. The
// frames stay dark for the first half second, where the other kinds' winners stand framed.
class Lamp24AllPrizesFrames : public Lamp24Test, public testing::WithParamInterface<GameKind> {};

TEST_P(Lamp24AllPrizesFrames, WaitForTheFirstBlink) {
    SignIn();
    Enter(std::string(EnumName(GetParam())));
    Deal("all-prizes");
    Stake();
    PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
    const auto framed = [&] { return static_cast<int>(Framed().size()); };
    const double start = Time::Now();
    const auto at = [&](double seconds) { PlayFor(seconds - (Time::Now() - start)); };
    EXPECT_EQ(framed(), 0) << "all prizes' frames wait for the blink";
    at(0.4);
    EXPECT_EQ(framed(), 0);
    at(0.6);
    EXPECT_EQ(framed(), kResultKeys);
    at(0.8);
    EXPECT_EQ(framed(), 0);
    at(5.5);
    EXPECT_EQ(framed(), 0);
    at(6.1);
    EXPECT_EQ(framed(), kResultKeys);
    PlayOut();
    ExpectCreditSettled();
}

INSTANTIATE_TEST_SUITE_P(Lamps, Lamp24AllPrizesFrames,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::Corvane, GameKind::MightyNugget,
                                                            GameKind::Motrix3D})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Lamp24AllPrizesFrames);

// Each game puts the result plane's win frames out as its count ends, before the jackpot's show, where they would still
// blink.
class Lamp24JackpotFrames : public Lamp24Test, public testing::WithParamInterface<GameKind> {};

TEST_P(Lamp24JackpotFrames, GoOutBeforeTheJackpot) {
    SignIn();
    Enter(std::string(EnumName(GetParam())));
    Deal("jackpot");
    Stake();
    PlayUntil("the result's count", [&] { return game()._s.Is<State_RelutCalculation>(); });
    EXPECT_FALSE(game().WinningFields().empty());
    // A step of the count as large as the win ends the count at once, well inside the 5.6 s of its blinks.
    UserInterfaceInfo().Rate = 1e-4;
    PlayUntil("the jackpot", [&] { return game()._s.Is<State_JPAward>(); });
    for (int step = 0; step < 30; ++step) {
        EXPECT_THAT(Framed(), testing::IsEmpty());
        PlayFor(0.1);
    }
    PlayOut();
    ExpectCreditSettled();
}

INSTANTIATE_TEST_SUITE_P(Lamps, Lamp24JackpotFrames,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::Corvane, GameKind::MightyNugget,
                                                            GameKind::Motrix3D})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Lamp24JackpotFrames);

// Corvane's ring takes its bonus frames for the lightning's run, once the board has gone, and all prizes' at the end
// of their chase; the flame keeps the plain ones, and the plain ones are back by the result. The lightning and all
// prizes frame the halos alike, and the ring's corners come in two kinds: its four outer ones and the four of its
// middle.
TEST_F(Lamp24Test, CorvanesRingFramesFollowTheBonus) {
    SignIn();
    Enter("Corvane");
    const auto expectFrames = [&](const char* halo, const char* outer, const char* inner) {
        const auto& corners = game().ring->Corners();
        ASSERT_EQ(corners.size(), 8u);
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            EXPECT_EQ(corners[corner]->sprite, FindSprite(corner < 4 ? outer : inner)) << corner;
        }
        for (int lamp = 0; lamp < kLamps24; ++lamp) EXPECT_EQ(game().ring->HaloOf(lamp).sprite, FindSprite(halo));
        EXPECT_EQ(Sight::Find("AwardObject/Lamps/BackLamps/Plate"), nullptr) << "no plates behind the lamps";
    };
    expectFrames("BackLamp0", "BackLamp1", "BackLamp2");
    for (const auto& [scenario, set] : {std::pair{"lightning", 1}, {"flame-doubled", 0}, {"all-prizes", 2}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
        EXPECT_EQ(game().ring->BackLampSet(), 0);
        PlayUntil("the main run", [&] { return !game().ring->lamps.GetLamps().empty(); });
        EXPECT_EQ(game().ring->BackLampSet(), set);
        if (set == 0) {
            expectFrames("BackLamp0", "BackLamp1", "BackLamp2");
        } else {
            expectFrames("BackLamp3", "BackLamp4", "BackLamp5");
        }
        PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
        EXPECT_EQ(game().ring->BackLampSet(), 0);
        PlayOut();
    }
    ExpectCreditSettled();
}

// Corvane's lamps light in their own colour, red, green or yellow as the lamp, and all of them in all prizes' colour
// once their chase has gone round.
TEST_F(Lamp24Test, CorvanesLampsLightInTheirOwnColour) {
    SignIn();
    Enter("Corvane");
    const Ring24& ring = *game().ring;
    // Lamp i shows result i, lamp 0 result 24: lamp 1 is red, 2 green, 3 yellow, 0 yellow.
    const std::pair<int, const char*> lamps[] = {{1, "LampColourRed"},
                                                 {2, "LampColourGreen"},
                                                 {3, "LampColourYellow"},
                                                 {0, "LampColourYellow"},
                                                 {13, "LampColourRed"}};
    for (const auto& [lamp, colour] : lamps) EXPECT_EQ(ring.LampColourOf(lamp), FindSprite(colour)) << lamp;
    Deal("all-prizes");
    Stake();
    PlayUntil("the main run", [&] { return !game().ring->lamps.GetLamps().empty(); });
    for (int lamp = 0; lamp < kLamps24; ++lamp) EXPECT_EQ(ring.LampColourOf(lamp), FindSprite("LampColourAllPrizes"));
    PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
    EXPECT_EQ(ring.LampColourOf(2), FindSprite("LampColourGreen"));
    PlayOut();
    ExpectCreditSettled();
}

// Corvane's stop blink takes the stopped lamp's colour back away with its light, and the shoot light every lamp's but
// the main one's, until the next bet time gives them back.
TEST_F(Lamp24Test, CorvanesBlinksTakeTheColourBacksAway) {
    SignIn();
    Enter("Corvane");
    const Ring24& ring = *game().ring;
    const auto bare = [&ring] {
        int count = 0;
        for (int lamp = 0; lamp < kLamps24; ++lamp) count += ring.HasColourBack(lamp) ? 0 : 1;
        return count;
    };
    EXPECT_EQ(bare(), 0);
    Deal("normal");
    Stake();
    PlayUntil("the stop's blink", [&] { return bare() == 1; });
    const int stop = Round().BankerPlayer;
    EXPECT_FALSE(ring.HasColourBack(stop));
    PlayUntil("the blink's on", [&] { return bare() == 0; });
    PlayOut();

    Deal("shoot-light");
    Stake();
    PlayUntil("the shots", [&] { return game()._s.Is<State_OASub>() && bare() == kLamps24 - 1; });
    EXPECT_TRUE(ring.HasColourBack(game().record->mainLamp.back()));
    PlayUntil("the next bet time", [&] { return game()._s.Is<State_BetTime>(); });
    PlayFor(0.1);
    EXPECT_EQ(bare(), 0);
    PlayOut();
    ExpectCreditSettled();
}

// Corvane's stop blinks the stopped lamp's own halo, off and on, with no frame over it, and the lamp goes out as the
// blink ends, 8.8 s after the stop; the next bet time lights it again as the lamp the ring rests on.
TEST_F(Lamp24Test, CorvanesStopBlinksTheLampsHaloAndPutsItOut) {
    SignIn();
    Enter("Corvane");
    Deal("normal");
    Stake();
    PlayUntil("the stop", [&] { return game()._s.Is<State_OpenAward>() && game().ring->MainRunHasStopped(); });
    const double stop = Time::Now();
    const int lamp = Round().BankerPlayer;
    const Node& frame = *game().ring->GetNode().FindDescendant(fmt::format("Lamp{}", lamp))->FindDescendant("Blink");
    // Seconds after the stop, and whether the halo is lit: on for 0.6 s, then 0.2 s off and on four times.
    for (const auto& [at, lit] :
         {std::pair{0.1, true}, {0.7, false}, {0.9, true}, {1.1, false}, {8.6, true}, {8.9, false}}) {
        PlayFor(stop + at - Time::Now());
        EXPECT_EQ(game().ring->IsLit(lamp), lit) << at;
        EXPECT_FALSE(frame.ActiveSelf()) << at;
    }
    PlayUntil("the next bet time", [&] { return game()._s.Is<State_BetTime>(); });
    PlayFor(0.1);
    EXPECT_TRUE(game().ring->IsLit(lamp));
    PlayOut();
    ExpectCreditSettled();
}

// Corvane's lamps wear an overlay over their faces. A shot's blink takes it away from the main lamp and the lamps
// shot so far, half a second off and half a second on, while their halos stay lit; every reset shows it on every
// lamp again and gives each face its own colours.
TEST_F(Lamp24Test, CorvanesShotsBlinkTheOverlaysAndTheResetShowsThem) {
    SignIn();
    Enter("Corvane");
    const Ring24& ring = *game().ring;
    ASSERT_TRUE(ring.HasOverlays());
    for (int lamp = 0; lamp < kLamps24; ++lamp) EXPECT_TRUE(ring.OverlayShown(lamp)) << lamp;
    Deal("shoot-light");
    Stake();
    PlayUntil("the sub-show", [&] { return game()._s.Is<State_OASub>(); });
    const RoundRecord record = *game().record;
    ASSERT_GE(record.subLamp.size(), 2u);
    const int main = record.mainLamp.back();
    PlayUntil("the first shot", [&] { return Sight::Find("Shot1") != nullptr; });
    PlayFor(0.25);
    const auto expectBlink = [&](bool off) {
        for (int lamp = 0; lamp < kLamps24; ++lamp) {
            const bool blinking = lamp == main || lamp == record.subLamp[0];
            EXPECT_EQ(ring.OverlayShown(lamp), !(off && blinking)) << lamp;
            EXPECT_EQ(ring.IsLit(lamp), blinking) << lamp;
        }
        EXPECT_EQ(ring.HasColourBack(main), !off);
    };
    expectBlink(true);
    PlayFor(0.5);
    expectBlink(false);
    PlayFor(0.5);
    expectBlink(true);

    // Whatever a show left on the lamps, the reset puts right.
    Node& face = const_cast<Node&>(ring.FaceOf(5));
    face.color = Gray(0.4f);
    face.SetActive(false);
    game().ring->ResetLamp(false);
    EXPECT_FALSE(ring.OverlayShown(5));
    PlayUntil("the wait for bet time", [&] { return game()._s.Is<State_ArtReset>(); });
    EXPECT_TRUE(face.ActiveSelf());
    EXPECT_EQ(face.color, kWhite);
    for (int lamp = 0; lamp < kLamps24; ++lamp) EXPECT_TRUE(ring.OverlayShown(lamp)) << lamp;
    PlayOut();
    ExpectCreditSettled();
}

// Corvane's bet panel slides down out of sight for the show, with a click, and the whole tool plane goes with it, the
// floating button stepping aside; the panel and the plane come back with the result plane, with another click.
TEST_F(Lamp24Test, CorvanesBetPanelSlidesAwayForTheShowWithTheWholeToolPlane) {
    SignIn();
    Enter("Corvane");
    std::vector<Vec3> places;
    Object watcher;
    EnergyBar::Get().Moved.Subscribe(watcher, [&](Vec3 place) { places.push_back(place); });
    BetPlaneController& panel = *game().mBetPlaneController;
    const float standing = panel.GetNode().position.y;
    const auto toolShown = [] { return Sys().Tool->ActiveSelf(); };
    Deal("win");
    Stake();
    EXPECT_TRUE(toolShown());
    SoundPlays plays;
    PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
    EXPECT_FALSE(panel.BetPlaneState());
    EXPECT_FALSE(toolShown());
    EXPECT_EQ(plays.Of("Corvane_ButtonClick"), 1);
    EXPECT_EQ(places, std::vector{Vec3(610, -325, 0)});
    PlayFor(0.5);
    EXPECT_TRUE(panel.GetNode().ActiveSelf()) << "slid away, not hidden";
    EXPECT_LT(panel.GetNode().position.y, standing - 600);
    PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
    EXPECT_TRUE(panel.BetPlaneState());
    EXPECT_TRUE(toolShown());
    EXPECT_EQ(plays.Of("Corvane_ButtonClick"), 2);
    EXPECT_EQ(places, (std::vector{Vec3(610, -325, 0), Vec3(590, -305, 0)}));
    PlayFor(0.5);
    EXPECT_FLOAT_EQ(panel.GetNode().position.y, standing);
    PlayUntil("the wait for bet time", [&] { return game()._s.Is<State_ArtReset>(); });
    EXPECT_TRUE(panel.BetPlaneState());
    EXPECT_FALSE(panel.IsBet);
    PlayOut();
    ExpectCreditSettled();
}

// The player's buttons slide Corvane's panel at any time, the show's too, each press with its click; a panel that is
// already where it is sent is left there.
TEST_F(Lamp24Test, CorvanesPanelSlidesAtThePlayersButtons) {
    SignIn();
    Enter("Corvane");
    BetPlaneController& panel = *game().mBetPlaneController;
    Deal("win");
    Stake();
    SoundPlays plays;
    Tap("ClosePlane");
    EXPECT_FALSE(panel.BetPlaneState());
    EXPECT_FALSE(Sys().Tool->ActiveSelf());
    PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
    EXPECT_FALSE(panel.BetPlaneState());
    EXPECT_EQ(plays.Of("Corvane_ButtonClick"), 2) << "the show's close only clicks";
    Tap("OpenPlane");
    EXPECT_TRUE(panel.BetPlaneState());
    EXPECT_TRUE(Sys().Tool->ActiveSelf());
    EXPECT_EQ(plays.Of("Corvane_ButtonClick"), 3);
    PlayOut();
    ExpectCreditSettled();
}

// Each game of the ring enters on the second chip without a sound, and its one chip button takes the room's units in
// turn, back to the first after the last, with a click each.
TEST_F(Lamp24Test, TheChipButtonStepsThroughTheUnits) {
    SignIn();
    for (const std::string name : {"Corvane", "MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        SoundPlays plays;
        Enter(name);
        const std::string click = name + "_ButtonClick";
        EXPECT_EQ(MainUser().BetUnitIndex, 1);
        EXPECT_EQ(plays.Of(click), 0);
        const int units = static_cast<int>(Room().BetUnit.size());
        ASSERT_GT(units, 2);
        std::vector<int> chosen;
        for (int press = 0; press < units; ++press) {
            Tap("Unit");
            chosen.push_back(MainUser().BetUnitIndex);
        }
        std::vector<int> expected;
        for (int press = 0; press < units; ++press) expected.push_back((press + 2) % units);
        EXPECT_EQ(chosen, expected);
        EXPECT_EQ(plays.Of(click), units);
        EXPECT_EQ(game().mBetPlaneController->GetNode().FindDescendant("Chip0"), nullptr) << "no row of chips";
        Leave();
    }
}

// The result plane writes bare odds: MightyNugget the pay table's, Motrix those of its round, the super bonus's
// extra added to every field and the all-prizes multiplier on each. Each field writes 0 as its stake, whatever the
// player staked on it.
TEST_F(Lamp24Test, TheResultPlaneShowsTheOddsOfItsGame) {
    const auto shownOdds = [this] {
        std::vector<std::string> texts;
        Node& board = game().ResultPlane->GetNode();
        for (int field = 1; field <= kResultKeys; ++field) {
            texts.push_back(Sight::TextOf(board.FindDescendant(fmt::format("Result{}", field))->Child("Odds")));
        }
        return texts;
    };
    const auto tableOdds = [](int extra) {
        std::vector<std::string> texts;
        for (int index = 0; index < kResultKeys; ++index) {
            const auto odds = Room().MagnificationForm.find(index);
            texts.push_back(odds == Room().MagnificationForm.end() ? "-" : std::to_string(odds->second + extra));
        }
        return texts;
    };
    const auto toTheResult = [this] {
        PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
        return game().record.value();
    };

    Sit();
    Deal("lightning");
    Stake();
    EXPECT_GT(toTheResult().ExtraBonus, 0);
    EXPECT_EQ(shownOdds(), tableOdds(0));
    EXPECT_EQ(shownOdds()[0].find("×"), std::string::npos);
    for (int field = 1; field <= kResultKeys; ++field) {
        const Node& stake =
            game().ResultPlane->GetNode().FindDescendant(fmt::format("Result{}", field))->Child("Stake");
        EXPECT_EQ(Sight::TextOf(stake), StakeText(0)) << field;
    }
    EXPECT_GT(MainUser().EastwardTrek_BetForm[1], 0);
    PlayOut();
    Leave();

    Enter("Motrix3D");
    Deal("super-bonus");
    Stake();
    const int extra = toTheResult().ExtraBonus;
    EXPECT_GT(extra, 0);
    EXPECT_EQ(shownOdds(), tableOdds(extra));
    PlayOut();

    Deal("all-prizes");
    Stake();
    const int multiplier = toTheResult().AllPrizeMagnificationan;
    EXPECT_GT(multiplier, 0);
    EXPECT_EQ(shownOdds(), std::vector<std::string>(kResultKeys, std::to_string(multiplier)));
    PlayOut();
    ExpectCreditSettled();
}

// Each game's result plane writes 0 as every field's stake, at the full brightness of a stake, whatever the player
// staked.
class Lamp24ResultStakes : public Lamp24Test, public testing::WithParamInterface<GameKind> {};

TEST_P(Lamp24ResultStakes, AreWrittenAsZero) {
    SignIn();
    Enter(std::string(EnumName(GetParam())));
    Deal("normal");
    Stake();
    PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
    EXPECT_GT(MainUser().CalTotalBet(), 0);
    const std::vector<int> winners = game().WinningFields();
    for (int field = 1; field <= kResultKeys; ++field) {
        const Node& stake =
            game().ResultPlane->GetNode().FindDescendant(fmt::format("Result{}", field))->Child("Stake");
        EXPECT_EQ(Sight::TextOf(stake), StakeText(0)) << field;
        // Only a lost field's cover fades it.
        if (std::ranges::count(winners, field) > 0) EXPECT_EQ(stake.alpha, 1) << field;
    }
    PlayOut();
    ExpectCreditSettled();
}

INSTANTIATE_TEST_SUITE_P(Lamps, Lamp24ResultStakes,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::Corvane, GameKind::MightyNugget,
                                                            GameKind::Motrix3D})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Lamp24ResultStakes);

// MightyNugget's and Motrix's bet panels slide down out of sight for the lamp show only, with a click, taking the whole
// tool plane with them and the floating button to its second place, and slide back up with the result plane and the
// round in their history strip, with another click. No button of the player's slides them.
TEST_F(Lamp24Test, TheBetPanelIsAwayOnlyForTheShowAndBackWithTheRoundInItsStrip) {
    SignIn();
    for (const std::string name : {"MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        Enter(name);
        const std::string click = name + "_ButtonClick";
        std::vector<Vec3> places;
        Object watcher;
        EnergyBar::Get().Moved.Subscribe(watcher, [&](Vec3 place) { places.push_back(place); });
        BetPlaneController& panel = *game().mBetPlaneController;
        const float standing = panel.GetNode().position.y;
        EXPECT_EQ(Sight::Find("ClosePlane"), nullptr) << "only the round slides it";
        Deal("win");
        Stake();
        EXPECT_TRUE(Sys().Tool->ActiveSelf());
        PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
        EXPECT_FALSE(panel.BetPlaneState());
        EXPECT_TRUE(GameAudio().IsSoundPlaying(click));
        EXPECT_FALSE(Sys().Tool->ActiveSelf()) << "the tool plane goes with the panel";
        EXPECT_EQ(places, std::vector{Vec3(610, -325, 0)});
        PlayFor(0.5);
        EXPECT_TRUE(panel.GetNode().ActiveSelf()) << "slid away, not hidden";
        EXPECT_LT(panel.GetNode().position.y, standing - 600);
        game().mHistoryManager->SetHistory({});
        PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
        EXPECT_TRUE(panel.BetPlaneState());
        EXPECT_TRUE(GameAudio().IsSoundPlaying(click));
        EXPECT_TRUE(Sys().Tool->ActiveSelf());
        EXPECT_EQ(places, (std::vector{Vec3(610, -325, 0), Vec3(590, -305, 0)}));
        PlayFor(0.5);
        EXPECT_FLOAT_EQ(panel.GetNode().position.y, standing);
        const Node* newest = game().mHistoryManager->GetNode().FindDescendant("Past0");
        ASSERT_NE(newest, nullptr);
        EXPECT_EQ(newest->Child("Picture").Get<Image>().sprite, FindSprite(IconOf(game().record->mMainLight)));
        PlayUntil("the wait for bet time", [&] { return game()._s.Is<State_ArtReset>(); });
        EXPECT_TRUE(game().mBetPlaneController->GetNode().ActiveSelf());
        PlayOut();
        ExpectCreditSettled();
        Leave();
    }
}

// Each game of the ring writes its fields' odds on the bet panel as bare numbers, and its seats show their pictures
// alone, without a name or a number. No seat's plate is shaded.
TEST_F(Lamp24Test, TheBetPanelsWriteBareOddsAndTheirSeatsPicturesAlone) {
    SignIn();
    for (const char* name : {"Corvane", "MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        Enter(name);
        PlayUntil("the bet time", [&] { return game()._s.Is<State_BetTime>(); });
        PlayFor(0.2);
        const Node& board = game().mBetPlaneController->board->GetNode();
        const int odds = Room().MagnificationForm.at(0);
        EXPECT_EQ(Sight::TextOf(board.Child("Bet1").Child("Odds")), std::to_string(odds));
        const NeighborData& neighbour = ArcadeRoom::Instance()->NeighborList.back();
        const Node& page = *Sight::Find(fmt::format("SeatPage{}", neighbour.Seat));
        EXPECT_EQ(Sight::TextOf(page.Child("Name")), "");
        EXPECT_EQ(page.Child("Picture").Get<Image>().sprite, FindSprite(neighbour.Sex >= 1 ? "Seat1" : "Seat0"));
        // The player's own seat shows the player's picture, without the seat's plate.
        const Node& own = *Sight::Find(fmt::format("SeatPage{}", MainUser().SeatID));
        EXPECT_FALSE(static_cast<bool>(own.Get<Image>().sprite));
        for (int seat = 1; seat <= kTableSeats; ++seat) {
            const Node& dimmer = Sight::Find(fmt::format("SeatPage{}", seat))->Child("Dimmer");
            EXPECT_EQ(dimmer.alpha, 0) << seat;
        }
        Leave();
    }
}

// The seats follow the table while the next bet time is awaited too, showing the newcomer's picture.
TEST_F(Lamp24Test, TheSeatsFollowTheTableBetweenRounds) {
    SignIn();
    for (const bool corvane : {false, true}) {
        SCOPED_TRACE(corvane ? "Corvane" : "MightyNugget");
        Enter(corvane ? "Corvane" : "MightyNugget");
        Deal("win");
        Stake();
        PlayUntil("the wait for bet time", [&] { return game()._s.Is<State_ArtReset>(); });
        ArcadeRoom& room = *ArcadeRoom::Instance();
        int seat = 1;
        while (seat <= kTableSeats && room.NeighborAt(seat) != nullptr) ++seat;
        ASSERT_LE(seat, kTableSeats);
        const Node& page = *Sight::Find(fmt::format("SeatPage{}", seat));
        EXPECT_EQ(page.Child("Picture").Get<Image>().sprite, FindSprite("Table_SeatFree"));
        room.NeighborList.push_back(
            {.MemberUniquelID = 777, .Nickname = "Newcomer", .Sex = 1, .Room = 1, .Seat = seat});
        PlayFor(0.1);
        ASSERT_TRUE(game()._s.Is<State_ArtReset>());
        EXPECT_EQ(page.Child("Picture").Get<Image>().sprite, FindSprite("Seat1"));
        std::erase_if(room.NeighborList,
                      [](const NeighborData& neighbour) { return neighbour.MemberUniquelID == 777; });
        PlayOut();
        ExpectCreditSettled();
        Leave();
    }
}

// Corvane's seats show their occupants in the score board's pictures, by sex; a locked seat counts as taken and shows
// the picture of whoever the room has on it, the first one without.
TEST_F(Lamp24Test, CorvanesSeatsShowTheScoreBoardsPicturesAndALockedSeatAsTaken) {
    SignIn();
    Enter("Corvane");
    PlayUntil("the bet time", [&] { return game()._s.Is<State_BetTime>(); });
    PlayFor(0.1);
    const ArcadeRoom& room = *ArcadeRoom::Instance();
    ASSERT_FALSE(room.NeighborList.empty());
    for (const NeighborData& neighbour : room.NeighborList) {
        const Node& page = *Sight::Find(fmt::format("SeatPage{}", neighbour.Seat));
        EXPECT_EQ(page.Child("Picture").Get<Image>().sprite, FindSprite(neighbour.Sex >= 1 ? "Seat1" : "Seat0"))
            << neighbour.Seat;
    }
    PlayerInfoController& seats = *game().mPlayerInfo;
    int free = 1;
    while (free <= kTableSeats && room.NeighborAt(free) != nullptr) ++free;
    ASSERT_LE(free, kTableSeats);
    const NeighborData& taken = room.NeighborList.front();
    for (const auto& [seat, picture] : {std::pair{free, "Seat0"}, {taken.Seat, taken.Sex >= 1 ? "Seat1" : "Seat0"}}) {
        Players().WriteInfo(seat, SeatStatus::Lock);
        EXPECT_EQ(seats.PictureOf(seat), picture) << seat;
    }
    Players().WriteInfo(free, SeatStatus::NoneSeat);
    EXPECT_EQ(seats.PictureOf(free), "Table_SeatFree");
    PlayOut();
    ExpectCreditSettled();
}

// Repeat clicks its own sound and auto the button's, each only as it acts: a repeat beyond the credit places
// nothing, sends nothing and is silent, and after the bets close the tools are silent too.
TEST_F(Lamp24Test, MightyNuggetsToolsSoundTheirOwnCuesOnlyWhenTheyAct) {
    Sit();
    Deal("win");
    Stake();
    PlayOut();
    const auto sends = [this] { return Server().Requests(OperationCode::RoomActorActionUpdate).size(); };
    const auto heard = [](const char* sound) { return GameAudio().IsSoundPlaying(sound); };
    const auto quiet = [this, &heard] {
        PlayFor(1.5);
        return !heard("MightyNugget_ReBetClick") && !heard("MightyNugget_ButtonClick") &&
               !heard("MightyNugget_CancelBetClick");
    };

    ASSERT_TRUE(quiet());
    Tap("RepeatButton");
    EXPECT_GT(MainUser().TotalBet, 0);
    EXPECT_TRUE(heard("MightyNugget_ReBetClick"));
    EXPECT_FALSE(heard("MightyNugget_CancelBetClick"));
    ASSERT_TRUE(quiet());
    Tap("AutoButton");
    EXPECT_TRUE(UserInterfaceInfo().Auto);
    EXPECT_TRUE(heard("MightyNugget_ButtonClick"));
    EXPECT_FALSE(heard("MightyNugget_CancelBetClick"));
    ASSERT_TRUE(quiet());
    const auto beforeCancel = sends();
    Tap("CancelButton");
    EXPECT_EQ(MainUser().TotalBet, 0);
    EXPECT_TRUE(heard("MightyNugget_CancelBetClick"));
    EXPECT_EQ(sends(), beforeCancel + 1) << "the empty form is sent once";
    EXPECT_EQ(MainUser().ArtCredit(), MainUser().CurCredit());

    ASSERT_TRUE(quiet());
    const double credit = MainUser().CurCredit();
    MainUser().SetCurCredit(0.01);
    const auto sent = sends();
    Tap("RepeatButton");
    EXPECT_EQ(MainUser().TotalBet, 0);
    EXPECT_EQ(sends(), sent);
    EXPECT_FALSE(heard("MightyNugget_ReBetClick"));
    MainUser().SetCurCredit(credit);

    Tap("RepeatButton");
    PlayUntil("the bets' close", [&] { return !game().mBetPlaneController->IsBet; });
    ASSERT_TRUE(quiet());
    if (game().mBetPlaneController->GetNode().ActiveInHierarchy()) {
        Tap("CancelButton");
        EXPECT_GT(MainUser().TotalBet, 0);
        EXPECT_FALSE(heard("MightyNugget_CancelBetClick"));
    }
    PlayOut();
    ExpectCreditSettled();
}

// The table's stakes under the fields take the small size from seven characters on.
TEST_F(Lamp24Test, TheTablesStakesTakeTheSmallSizeFromSevenCharacters) {
    Sit();
    BetBoard& board = *game().mBetPlaneController->board;
    const auto size = [&](int field) { return board.Cell(field).Child("SeatStake").Get<Text>().style.size; };
    const float full = size(1);
    // The large size is the panel's large print, near the player's own stake above it.
    EXPECT_GE(full, 0.8f * board.Cell(1).Child("Stake").Get<Text>().style.size);
    board.SetSeatForm({{1, 999.99}, {2, 1234.5}, {3, 12.5}});
    EXPECT_EQ(board.Cell(1).Child("SeatStake").Get<Text>().GetText(), "999.99");
    EXPECT_FLOAT_EQ(size(1), full);
    EXPECT_FLOAT_EQ(size(3), full);
    EXPECT_LT(size(2), full) << board.Cell(2).Child("SeatStake").Get<Text>().GetText();
    board.SetSeatForm({{2, 12.5}});
    EXPECT_FLOAT_EQ(size(2), full);
}

// A bet on MightyNugget's panel kicks its field and sends no coins to it.
TEST_F(Lamp24Test, MightyNuggetsBetOnlyKicksItsField) {
    Sit();
    PlayUntil("the bet time", [&] { return game().IsAtRest(); });
    Tap("Bet1");
    EXPECT_GT(MainUser().TotalBet, 0);
    PlayFor(0.3);
    EXPECT_EQ(game().mBetPlaneController->GetNode().Child("BetCoins").ChildCount(), 0);
    PlayOut();
    ExpectCreditSettled();
}

// The stop's blink lights the prize board as each game does it. MightyNugget blinks the main odds and turns the
// picture from the last quick blink (2.4 s) to the blink's end (9 s), and all prizes turn their board for 8.7 s;
// Motrix blinks its whole board, all prizes' too, for 8.6 s; Corvane turns the picture, and all prizes' board, from
// the end of its quick blinks (2.2 s) to the blink's end (8.8 s).
TEST_F(Lamp24Test, TheStopsBlinkLightsThePrizeBoardAsEachGameDoes) {
    struct Look {
        double at;  // seconds after the stop
        bool picture, odds, allPrizes;
    };
    struct Case {
        std::string game, scenario;
        std::vector<Look> looks;
    };
    const std::vector<Case> cases{
        {"MightyNugget", "normal", {{0.1, false, true, false}, {2.6, true, true, false}, {9.1, false, false, false}}},
        {"MightyNugget",
         "all-prizes",
         {{0.1, false, false, true}, {8.6, false, false, true}, {8.8, false, false, false}}},
        {"Motrix3D",
         "normal",
         {{0.1, true, true, false}, {0.75, false, false, false}, {1.0, true, true, false}, {8.7, false, false, false}}},
        {"Motrix3D",
         "all-prizes",
         {{0.1, false, false, true}, {0.75, false, false, false}, {8.7, false, false, false}}},
        {"Corvane", "normal", {{0.1, false, true, false}, {2.3, true, false, false}, {8.9, false, false, false}}},
        {"Corvane",
         "all-prizes",
         {{0.1, false, false, false},
          {2.3, false, false, true},
          {8.7, false, false, true},
          {8.9, false, false, false}}}};
    SignIn();
    for (const Case& round : cases) {
        SCOPED_TRACE(round.game + " " + round.scenario);
        Enter(round.game);
        Deal(round.scenario);
        Stake();
        PlayUntil("the stop", [&] { return game()._s.Is<State_OpenAward>() && game().ring->MainRunHasStopped(); });
        const double stop = Time::Now();
        for (const Look& look : round.looks) {
            PlayFor(stop + look.at - Time::Now());
            SCOPED_TRACE(look.at);
            EXPECT_EQ(game().prizeBoard->ShowsMainPicture(), look.picture);
            EXPECT_EQ(game().prizeBoard->ShowsMainOdds(), look.odds);
            EXPECT_EQ(game().prizeBoard->ShowsAllPrizes(), look.allPrizes);
        }
        PlayOut();
        ExpectCreditSettled();
        Leave();
    }
}

// Motrix's super bonus writes its extra on its board and the odds with it on the main board; the board blinks from
// half a second after it is called and is gone 8.2 s after.
TEST_F(Lamp24Test, MotrixsSuperBonusWritesItsExtraAndBlinks) {
    SignIn();
    Enter("Motrix3D");
    Deal("super-bonus");
    Stake();
    PlayUntil("the award", [&] { return game()._s.Is<State_OpenAward>(); });
    const double start = Time::Now();
    const RoundRecord& round = *game().record;
    ASSERT_TRUE(round.MainLightMagnification);
    EXPECT_EQ(Sight::TextOf(*game().prizeBoard->GetNode().FindDescendant("Extra")), std::to_string(round.ExtraBonus));
    EXPECT_EQ(Sight::TextOf(game().prizeBoard->GetNode().Child("MainLampMagnificationan").Child("Odds")),
              std::to_string(*round.MainLightMagnification + round.ExtraBonus));
    const auto shownAt = [&](double at) {
        PlayFor(start + at - Time::Now());
        return game().prizeBoard->ShowsBonusBoard(GameType::SuperBonus);
    };
    EXPECT_FALSE(shownAt(1.3));
    EXPECT_TRUE(shownAt(1.6));
    EXPECT_FALSE(shownAt(1.8));
    EXPECT_TRUE(shownAt(9.1));
    EXPECT_FALSE(shownAt(9.3));
    PlayOut();
    ExpectCreditSettled();
}

// MightyNugget's result plane frames every winner, staked or not: the frames stand half a second, blink twelve times,
// are gone by 5.3 s, and blink again as the win is counted from 6 s.
TEST_F(Lamp24Test, TheResultPlaneFramesEveryWinnerInTwoRunsOfBlinks) {
    Sit();
    Deal("shoot-light");
    Stake();
    PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
    const double start = Time::Now();
    const std::vector<int> winners = game().WinningFields();
    ASSERT_GE(winners.size(), 2u);
    const auto framed = [&](double at) {
        PlayFor(start + at - Time::Now());
        const std::vector<int> fields = Framed();
        for (const int field : fields) {
            if (std::ranges::count(winners, field) == 0) ADD_FAILURE() << "field " << field << " is framed at " << at;
        }
        return std::ssize(fields);
    };
    EXPECT_EQ(framed(0.3), std::ssize(winners));
    EXPECT_EQ(framed(0.6), std::ssize(winners));
    EXPECT_EQ(framed(0.8), 0);
    EXPECT_EQ(framed(5.0), std::ssize(winners));
    EXPECT_EQ(framed(5.6), 0);
    EXPECT_EQ(framed(6.1), std::ssize(winners));
    PlayOut();
    ExpectCreditSettled();
}

// MightyNugget's strip and Motrix's show each round's main lamp with a special prize's emblem and figure, the super
// bonus's bare; the entries end at the ninth slot, of ten in MightyNugget and of nine in Motrix, which shows no tenth.
TEST_F(Lamp24Test, MightyNuggetsAndMotrixsStripsMarkAPrizesFigure) {
    struct Case {
        int kind;
        GameType mark;
        std::string figure;
    };
    const std::vector<std::pair<std::string, std::vector<Case>>> games{
        {"MightyNugget",
         {{1, GameType::None, ""},
          {2, GameType::ShootLight, "3"},
          {3, GameType::LightningBonus, "+5"},
          {4, GameType::AllPrizes, "12"},
          {5, GameType::FlameDoubled, "X2"}}},
        {"Motrix3D", {{3, GameType::SuperBonus, "5"}, {2, GameType::ShootLight, "3"}, {4, GameType::AllPrizes, "12"}}}};
    SignIn();
    for (const auto& [name, cases] : games) {
        SCOPED_TRACE(name);
        Enter(name);
        std::vector<HistoryInfo> recent;
        for (int index = 0; index < 10; ++index) {
            const int kind = index < std::ssize(cases) ? cases[index].kind : 1;
            recent.push_back({.BankPlayer = 3, .MainLamp = {14}, .PrizType = kind, .JP1 = 5, .JP2 = 12, .JP3 = 2});
        }
        game().ShowHistory(recent);
        PlayFor(0.1);  // the earlier slots go at the frame's end
        const Node& strip = game().mHistoryManager->GetNode();
        for (std::size_t index = 0; index < cases.size(); ++index) {
            SCOPED_TRACE(index);
            const Node* slot = strip.FindDescendant(fmt::format("Past{}", index));
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->Child("Picture").Get<Image>().sprite, FindSprite(IconOf(2)));
            if (cases[index].mark == GameType::None) {
                EXPECT_EQ(slot->FindChild("Figure"), nullptr);
            } else {
                EXPECT_EQ(slot->Child("Mark").Get<Image>().sprite, FindSprite(AwardOf(cases[index].mark)));
                EXPECT_EQ(slot->Child("Figure").Get<Text>().GetText(), cases[index].figure);
            }
        }
        EXPECT_EQ(strip.FindDescendant("Past9") != nullptr, name == "MightyNugget");
        recent.resize(3);
        game().ShowHistory(recent);
        PlayFor(0.1);
        const Vec3 last = strip.FindDescendant("Past2")->position;
        game().ShowHistory(std::vector<HistoryInfo>(9, recent.front()));
        PlayFor(0.1);
        EXPECT_EQ(strip.FindDescendant("Past8")->position, last) << "the entries end at the ninth slot";
        Leave();
    }
}

// A record's detail gives the prize's picture its figure; the list gives it only to the lightning, the super bonus
// and the flame. MightyNugget's flame doubles the main lamp's odds on every row.
TEST_F(Lamp24Test, ARecordsDetailCarriesThePrizesFigureAndItsListTheBonuses) {
    struct Case {
        std::string game, result, detail, list;
    };
    const std::vector<Case> cases{
        {"MightyNugget", "2;3;5,18;0;0;0", "2", ""}, {"MightyNugget", "3;3;;5;0;0", "+5", "+5"},
        {"MightyNugget", "4;3;;0;20;0", "20", ""},   {"MightyNugget", "5;3;;0;0;3", "X3", "X3"},
        {"MightyNugget", "5;3;;0;0;", "X0", "X"},    {"MightyNugget", "1;3;;0;0;0", "", ""},
        {"Motrix3D", "3;3;;5;0", "5", "5"},          {"Motrix3D", "2;3;5;0;0", "1", ""}};
    const std::vector<GameKind> built = BuiltKindsAmong({GameKind::MightyNugget, GameKind::Motrix3D});
    SignIn();
    std::string entered;
    for (const Case& record : cases) {
        SCOPED_TRACE(record.game + " " + record.result);
        if (std::ranges::none_of(built, [&](GameKind kind) { return EnumName(kind) == record.game; })) continue;
        if (entered != record.game) {
            if (!entered.empty()) Leave();
            Enter(entered = record.game);
        }
        const HistoryRound round = Record(record.result);
        ASSERT_EQ(round.steps.size(), 1u);
        EXPECT_EQ(Paint(round.steps[0].picture).words, record.detail);
        EXPECT_EQ(Paint(round.thumbnail ? round.thumbnail : round.steps[0].picture).words, record.list);
    }
}

// A tap on a seat chooses nothing, and the board keeps the whole table's stakes.
TEST_F(Lamp24Test, ATapOnASeatChoosesNothing) {
    SignIn();
    for (const char* name : {"MightyNugget", "Motrix3D", "Corvane"}) {
        SCOPED_TRACE(name);
        Enter(name);
        PlayUntil("the bet time", [&] { return game().IsAtRest(); });
        const int own = MainUser().SeatID;
        Tap(fmt::format("SeatPage{}", own));
        EXPECT_EQ(game().mPlayerInfo->PointIndex(), 0);
        Leave();
    }
}

// A record's detail marks a winning row with stars: the main lamp's, then one of the other kind for each shot on it.
TEST_F(Lamp24Test, ARecordsDetailMarksTheWinningRowsWithStars) {
    SignIn();
    for (const char* name : {"MightyNugget", "Corvane"}) {
        SCOPED_TRACE(name);
        Enter(name);
        // Corvane's record names the two shots on field 3 by the field.
        const HistoryRound round = Record(std::string(name) == "Corvane" ? "2;3;3,3,5;0;0;0" : "2;3;3,15,5;0;0;0");
        const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_THAT(lines[2].badges, testing::ElementsAre("WinStarMain", "WinStarSide", "WinStarSide"));
        EXPECT_THAT(lines[4].badges, testing::ElementsAre("WinStarSide"));
        EXPECT_TRUE(lines[0].badges.empty());
        EXPECT_TRUE(lines[2].label.IsEmpty());
        for (const char* star : {"WinStarMain", "WinStarSide"}) EXPECT_TRUE(TryFindSprite(star)) << star;
        Leave();
    }
}

// A record's detail writes the odds paid times the flame's doubling, all prizes' too; the main lamp wins them doubled
// but for all prizes, and each shot on a field wins them once more, undoubled.
TEST_F(Lamp24Test, ARecordsDetailWritesTheOddsPaidAndTheShotsWinThem) {
    SignIn();
    Enter("MightyNugget");
    struct Case {
        std::string result;
        std::string odds;  // of every field
        double win3, win5;
    };
    const Case cases[] = {
        {"4;3;5;0;8;3", "24", 2 * 8, 1 * 8 * 2},       // all prizes with a doubling: every field wins 8, the shot again
        {"4;3;;0;8;0", "8", 2 * 8, 1 * 8},             // all prizes alone
        {"3;3;3,5;12;0;0", "20", 2 * 20 * 2, 1 * 20},  // the lightning's extra, and shots on fields 3 and 5
        {"5;3;3;0;0;3", "24", 2 * 8 * 3 + 2 * 8, 0},   // the flame doubles the main lamp, not its shot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        const HistoryRound round = ReadRecord(
            game().row, {.result = c.result, .bet = "0,0,2,0,1,0,0,0,0,0,0,0", .odds = "8,8,8,8,8,8,8,8,8,8,8,8"});
        const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
        ASSERT_EQ(lines.size(), 12u);
        for (const HistoryLine& line : lines) EXPECT_EQ(line.odds, c.odds);
        EXPECT_EQ(lines[2].win.value_or(0), c.win3);
        EXPECT_EQ(lines[4].win.value_or(0), c.win5);
    }
}

// Half a second after a max-odds stop, the award and its sub-show each call the main lamp, together; the cars call
// nothing.
TEST_F(Lamp24Test, AMaxOddsRoundCallsItsMainLampFromTheAwardAndTheSubShow) {
    SignIn();
    for (const auto& [name, calls] :
         {std::pair{"MightyNugget", 2}, std::pair{"Corvane", 2}, std::pair{"Motrix3D", 0}}) {
        SCOPED_TRACE(name);
        Enter(name);
        Deal("max-odds");
        Stake();
        PlayUntil("the sub-show", [&] { return game()._s.Is<State_OASub>(); });
        const AudioTag call = game().row.cues.vocals.at(FieldOf24(game().record->mMainLight) - 1);
        SoundPlays plays;
        PlayFor(0.4);
        EXPECT_EQ(plays.Of(call), 0);
        PlayFor(0.2);
        EXPECT_EQ(plays.Of(call), calls);
        PlayUntil("the score board", [&] { return game()._s.Is<State_ScoreBoard>(); });
        EXPECT_EQ(plays.Of(call), calls);
        PlayOut();
        ExpectCreditSettled();
        Leave();
    }
}

// On the score board every row wears a dark plate but the player's own: a free seat shows only the plate, another
// player's seat its avatar and score on the plate.
// Corvane lays its seats on plates of its own (CorvanesScoreBoardLaysItsSeatsOnPlates).
TEST_F(Lamp24Test, TheScoreBoardLeavesOnlyThePlayersOwnRowWithoutItsPlate) {
    SignIn();
    for (const char* name : {"MightyNugget", "Motrix3D"}) {
        SCOPED_TRACE(name);
        Enter(name);
        Deal("win");
        Stake();
        PlayUntil("the score board", [&] { return game()._s.Is<State_ScoreBoard>(); });
        const ArcadeRoom& room = *ArcadeRoom::Instance();
        int others = 0;
        for (int seat = 1; seat <= kTableSeats; ++seat) {
            SCOPED_TRACE(seat);
            const Node& row = *game().scoreBoard->GetNode().FindDescendant(fmt::format("Player{}", seat));
            const bool taken = room.NeighborAt(seat) != nullptr, own = seat == MainUser().SeatID;
            others += taken && !own;
            EXPECT_EQ(row.Child("Free").ActiveSelf(), !own);
            EXPECT_EQ(row.Child("Avatar").ActiveSelf(), taken);
            EXPECT_EQ(row.Child("Score").ActiveSelf(), taken);
        }
        EXPECT_GT(others, 0);
        PlayOut();
        ExpectCreditSettled();
        Leave();
    }
}

// A round whose result the ring can't show goes to the result plane, and is settled.
TEST_F(Lamp24Test, ARoundThatCannotBeShownIsSettled) {
    Sit();
    Deal("win");
    Stake();
    PlayUntil("the result", [&] { return Room().state == GameStateCode::SetGameInfo; });
    ServerLamps::Get().main.clear();
    PlayOut();
    EXPECT_FALSE(game().record);
    ExpectCreditSettled();
}

// The help button at the left of the readouts opens the help. MightyNugget's and Motrix's open it without a sound, as
// the tool plane's help does; Corvane's clicks.
TEST_F(Lamp24Test, TheHelpButtonClicksOnlyInCorvane) {
    SignIn();
    const std::pair<GameKind, int> cases[] = {
        {GameKind::MightyNugget, 0}, {GameKind::Motrix3D, 0}, {GameKind::Corvane, 1}};
    for (const auto& [kind, clicks] : cases) {
        const std::string name(EnumName(kind));
        Enter(name);
        PlayUntil("the bet time", [&] { return game().IsAtRest(); });
        const SoundPlays plays;
        Tap("HelpButton");
        EXPECT_TRUE(Instruction::IsOpen()) << name;
        EXPECT_EQ(plays.Of(name + "_ButtonClick"), clicks) << name;
        Tap("HelpCloseButton");
        Leave();
    }
}

}  // namespace
}  // namespace gh::lamp24
