// The fixture for tests of one table game through its screens: its seat, its manager, its states and its records.
//
//     class RapidoraTest : public TableGameTest<QvGM> {
//     protected:
//         RapidoraTest() : TableGameTest("Rapidora") {}
//     };
#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/notices/Marquees.h"
#include "devtools/drive/Sight.h"
#include "engine/Assets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "games/arcade/MarqueesTest.h"
#include "games/arcade/TableGame.h"
#include "games/arcade/panel/ReadoutsTest.h"
#include "games/history/GameHistory.h"
#include "lobby/MainPlaneManager.h"
#include "net/protocol/GameData.h"
#include "rooms/ArcadeRoom.h"
#include "tests/support/ClientTest.h"

namespace gh {

template <class Manager>
class TableGameTest : public ClientTest {
protected:
    explicit TableGameTest(const char* name) : name_(name) {}

    void Sit() {
        SignIn();
        Enter(name_);
    }

    Manager& game() { return static_cast<Manager&>(Game()); }

    template <class S>
    void PlayTo() {
        PlayUntil("a state", [this] { return game()._s.template Is<S>(); });
    }

    // Opens the records from the menu, waits for `rows` of them and opens each one's detail: none is misread.
    void ExpectRecordsRead(int rows) {
        Tap("MenuButton");
        Tap("HistoryButton");
        auto& history = MainPlaneManager::Instance()->historyObj->template Get<GameHistory>();
        history.SearchResult();
        WaitUntil("the records", [&] { return history.RowCount() == rows; });
        for (int row = 0; row < history.RowCount(); ++row) history.OpenDetail(row);
        EXPECT_EQ(history.Misreadings(), 0);
    }

    // Plays `scenario` up to its result, spoils the stored round with each fault in turn, and checks that the round
    // still ends and pays what the server paid.
    void ExpectEachFaultSettles(const std::string& scenario, std::span<const std::function<void()>> faults) {
        for (const auto& fault : faults) {
            Deal(scenario);
            Stake();
            PlayUntil("the result", [] { return Room().state == GameStateCode::SetGameInfo; });
            fault();
            PlayOut();
            ExpectCreditSettled();
        }
    }

    // A hall sound still playing as the table opens plays on, and only the hall's song stops.
    void ExpectHallSoundPlaysOnAsTheTableOpens() {
        SignIn();
        ASSERT_TRUE(HallAudio().IsSpecialSongPlaying(Song::MainMusic));
        // It loops, so that it would still be playing once the table has opened.
        MainSoundController::PlayJPSound();
        Enter(name_);
        EXPECT_FALSE(HallAudio().IsSpecialSongPlaying(Song::MainMusic));
        EXPECT_TRUE(HallAudio().IsSoundPlaying(Sound::JPLight));
        MainSoundController::CloseJPSound();
    }

    // The tip of the wait for the next bet time: after a round whose stake was refused as short of the table's smallest
    // start, and after one played.
    void ExpectResetTips(TipStatus afterRefused, TipStatus afterPlayed) {
        Sit();
        for (const auto& [scenario, tip] : {std::pair("refused", afterRefused), {"lose", afterPlayed}}) {
            SCOPED_TRACE(scenario);
            Deal(scenario);
            Stake();
            PlayTo<State_RelutCalculation>();
            PlayTo<State_ArtReset>();
            EXPECT_EQ(game().Status->Shown(), tip);
        }
    }

    // The tips once betting has closed: until all bets are in, and then until the result is.
    void ExpectClosedBetsTips(TipStatus untilAllBetsIn, TipStatus untilResult) {
        Sit();
        Deal("lose");
        Stake();
        PlayTo<State_BetTime>();
        std::vector<TipStatus> tips;
        PlayUntil("the show", [&] {
            if (const auto shown = game().Status->Shown(); shown && (tips.empty() || tips.back() != *shown)) {
                tips.push_back(*shown);
            }
            return !game()._s.template Is<State_BetTime>();
        });
        EXPECT_EQ(tips, (std::vector{untilAllBetsIn, untilResult}));
        PlayOut();
    }

    // In a duel the hero keeps his own look under the foe's blows, and a foe struck by him gives way to its three
    // pieces ("Foe<n>Piece1" to 3), its figure hidden, untinted, until its turn ends; at its fall it stays in pieces.
    void ExpectHeroUnhurtAndStruckFoeInPieces() {
        Sit();
        for (const char* scenario : {"duel-lost", "duel-won"}) {
            SCOPED_TRACE(scenario);
            Deal(scenario);
            Stake();
            const Node& stage = game().mFightController->GetNode().Child("FightStage");
            PlayUntil("the duel", [&] { return stage.ActiveSelf(); });
            const Node& foe = stage.Child("LeftFighter");
            const Node& hero = stage.Child("RightFighter");
            int kind = 0;
            while (FindSprite(fmt::format("Foe{}", kind)) != foe.Child("Figure").Get<Image>().sprite) ++kind;
            for (int piece = 1; piece <= 3; ++piece) {
                EXPECT_EQ(foe.Child(fmt::format("Pieces/Piece{}", piece)).Get<Image>().sprite,
                          FindSprite(fmt::format("Foe{}Piece{}", kind, piece)));
            }
            bool heroHurt = false, foeBroken = false, foeWhole = false, foeTinted = false;
            for (int frame = 0; frame < 3600 && stage.ActiveSelf(); ++frame) {
                heroHurt = heroHurt || hero.Child("Hurt").ActiveSelf() || hero.Child("Figure").color != kWhite;
                const bool broken = foe.Child("Pieces").ActiveSelf();
                EXPECT_NE(broken, foe.Child("Figure").ActiveSelf());
                foeBroken = foeBroken || broken;
                foeWhole = foeWhole || (foeBroken && !broken);
                foeTinted = foeTinted || foe.Child("Hurt").ActiveSelf() || foe.Child("Figure").color != kWhite;
                PlayFor(1 / 60.f);
            }
            EXPECT_FALSE(heroHurt);
            EXPECT_FALSE(foeTinted);
            EXPECT_TRUE(foeBroken);
            EXPECT_TRUE(foeWhole) << "a turn's end puts the figure back";
            PlayOut();
        }
    }

    struct ResultCell {
        int field;
        bool cover, winFrame;
        std::optional<bool> plainFrame{};  // where the table frames an unstaked hit
    };

    // The result plane of a round that hit fields 3 and 7 with field 3 alone staked: how each cell given shows.
    void ExpectResultCellsWithOneStake(std::span<const ResultCell> cells) {
        Sit();
        Deal("lose");
        Stake();
        PlayTo<State_RelutCalculation>();
        BetForm& form = MainUser().EastwardTrek_BetForm;
        const BetForm played = form;
        for (auto& [field, stake] : form) stake = 0;
        form[3] = 1;
        game().ResultPlane->SetBetInfo({3, 7});
        const Node& board = game().ResultPlane->GetNode().Child("ResultBoard");
        for (const ResultCell& expected : cells) {
            const Node& cell = board.Child(fmt::format("Result{}", expected.field));
            EXPECT_EQ(cell.Child("Cover").ActiveSelf(), expected.cover) << expected.field;
            EXPECT_EQ(cell.Child("WinMark").ActiveSelf(), expected.winFrame) << expected.field;
            if (expected.plainFrame) {
                EXPECT_EQ(cell.Child("HitFrame").ActiveSelf(), *expected.plainFrame) << expected.field;
            }
        }
        form = played;
        PlayOut();
        ExpectCreditSettled();
    }

    // Taking every stake back tells the server of the empty form `times` times.
    void ExpectCancelSendsTheEmptyForm(int times) {
        Sit();
        PlayTo<State_BetTime>();
        Tap("Bet1");
        PlayFor(0.1f);
        ASSERT_GT(MainUser().TotalBet, 0);
        const std::size_t before = Server().requests().size();
        Tap("CancelButton");
        PlayFor(0.1f);
        int updates = 0;
        for (std::size_t k = before; k < Server().requests().size(); ++k) {
            const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
            if (request == nullptr || !request->betInfo) continue;
            ++updates;
            EXPECT_THAT(request->betInfo->Info, testing::Each(0.0));
        }
        EXPECT_EQ(updates, times);
        EXPECT_EQ(MainUser().TotalBet, 0);
        EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), MainUser().CurCredit());
    }

    // Last round's stakes beyond what is left of the credit: whether the repeat button is enabled. Pressed, it places
    // nothing.
    void ExpectRepeatBeyondTheCredit(bool enabled) {
        Server().account().balance = 3.5;
        Sit();
        Deal("lose");
        // Whatever unit the deck opens on.
        while (MainUser().TotalBet < 3) Tap("Bet4");
        ASSERT_EQ(MainUser().TotalBet, 3);
        PlayTo<State_RelutCalculation>();
        PlayTo<State_BetTime>();
        PlayFor(0.1f);
        ASSERT_EQ(MainUser().CurCredit(), 0.5);
        EXPECT_EQ(Sight::Find("RepeatButton")->template Get<Button>().interactable, enabled);
        if (enabled) Tap("RepeatButton");
        PlayFor(0.5f);
        EXPECT_EQ(MainUser().CalTotalBet(), 0);
    }

    // For a game whose repeat weighs last round's stakes before the room's limit cuts them: with auto on, stakes of
    // twice the limit are not placed again on a credit of one and a half, though the cut stakes would fit; the repeat
    // button is ready all the same, since last round had stakes.
    void ExpectAutoRepeatsOnlyWhatTheCreditCoversUncut() {
        Sit();
        PlayTo<State_RelutCalculation>();
        PlayTo<State_ArtReset>();
        UserInterfaceInfo().Auto = true;
        const double limit = Room().MaxRateLimit;
        ASSERT_GT(limit, 0);
        MainUser().EastwardTrek_BeforeBetForm[4] = 2 * limit;
        MainUser().SetCurCredit(1.5 * limit);
        PlayTo<State_BetTime>();
        PlayFor(0.5f);
        EXPECT_EQ(MainUser().CalTotalBet(), 0);
        EXPECT_TRUE(Sight::Find("RepeatButton")->template Get<Button>().interactable);
        UserInterfaceInfo().Auto = false;
    }

    // The readouts' own jackpots are worth the share the bet wins, with no sparkles of the table's own, and the tool
    // plane's bar keeps its figures (`ExpectTheReadoutsOwnJackpotLabels`).
    void ExpectJackpotsWorthTheShareTheBetWins(bool throughTexts = false) {
        Sit();
        PlayUntil("the bet time", [&] { return game().IsAtRest(); });
        WaitForTheRegularBroadcast();
        ExpectTheReadoutsOwnJackpotLabels(*this, throughTexts);
        EXPECT_FALSE(game().mUIManager->IsEffect());
        MainUser().TotalBet = 0;
        PlayOut();
    }

    // A chip's value is drawn narrowed by its length: to `shortWidth` of its width up to three characters, and to 0.6
    // from four.
    void ExpectChipValuesNarrowed(float shortWidth) {
        Sit();
        PlayTo<State_BetTime>();
        Room().BetUnit.front() = 1000;  // "1k"
        Tap("Chip1");
        Tap("Chip0");
        ASSERT_LE(TextOf("Chip0/Value").size(), 3u);
        ASSERT_GE(TextOf("Chip1/Value").size(), 4u);
        EXPECT_FLOAT_EQ(Sight::Find("Chip0/Value")->scale.x, shortWidth) << TextOf("Chip0/Value");
        EXPECT_FLOAT_EQ(Sight::Find("Chip1/Value")->scale.x, 0.6f) << TextOf("Chip1/Value");
        PlayOut();
    }

    // A seat's page shows only whether it is taken, in one picture for everybody, and its number.
    void ExpectSeatsShowOnlyWhetherTaken() {
        Sit();
        PlayTo<State_BetTime>();
        PlayFor(0.1f);
        int taken = 0;
        for (int seat = 1; seat <= kTableSeats; ++seat) {
            const Node& page = *Sight::Find(fmt::format("SeatPage{}", seat));
            const SeatStatus status = Players().NeighborBetInfo.at(seat).mSeatStatus;
            taken += status == SeatStatus::Seat;
            const char* picture = status == SeatStatus::Seat   ? "Table_SeatTaken"
                                  : status == SeatStatus::Lock ? "Icon_Lock"
                                                               : "Table_SeatFree";
            EXPECT_EQ(page.Child("Picture").template Get<Image>().sprite, FindSprite(picture)) << seat;
            EXPECT_EQ(Sight::TextOf(page.Child("Name")), std::to_string(seat));
        }
        EXPECT_GT(taken, 1) << "the player and somebody else";
        PlayOut();
    }

    // The bet panel writes each field's odds as a bare number.
    void ExpectBareBettingOdds() {
        Sit();
        PlayUntil("the pay table", [] { return !Room().MagnificationForm.empty(); });
        PlayFor(0.1f);
        for (int field = 1; field <= kResultKeys; ++field) {
            EXPECT_EQ(TextOf(fmt::format("Bet{}/Odds", field)), std::to_string(Room().MagnificationForm.at(field - 1)));
        }
        PlayOut();
    }

    // With the developer's setting on, key H fills the strip with made-up rounds, in the show `Show` as in bet time.
    template <class Show>
    void ExpectKeyHFillsTheStripAtAnyMoment() {
        const auto filled = [this] { return game().mHistoryManager->GetNode().FindDescendant("Past0") != nullptr; };
        Sit();
        game().TsetStaticVar = true;
        Deal("lose");
        Stake();
        PlayTo<Show>();
        game().ShowHistory({});
        PlayFor(0.05f);  // the old entries go at the frame's end
        ASSERT_FALSE(filled());
        Press(Key::H);
        EXPECT_TRUE(filled());
        PlayOut();
        game().ShowHistory({});
        PlayFor(0.05f);
        ASSERT_FALSE(filled());
        Press(Key::H);
        EXPECT_TRUE(filled()) << "in bet time";
        game().TsetStaticVar = false;
    }

private:
    const char* name_;
};

}  // namespace gh
