#include <cmath>

#include "base/Strings.h"
#include "core/audio/GameMusic.h"
#include "core/audio/SysAudio.h"
#include "core/store/SysPlayerController.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "games/slots/NovaLounge/Manager.h"
#include "games/slots/NovaLounge/Sounds.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/panel/BetController.h"
#include "tests/support/BuyButtonChecks.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::nova_lounge {
namespace {

class NovaLoungeRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("NovaLounge");
    }

    const std::vector<UserGameAccountData>& Rows() { return Server().account().history[GameKind::NovaLounge]; }

    double Staked() {
        double staked = 0;
        for (const auto& row : Rows()) staked += row.TotalBet;
        return staked;
    }

    // The requests of each kind that the client has sent in the game: bets, and ends of the rounds it has shown.
    int Requests(ActorUpdataCode code) {
        return static_cast<int>(std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate), code,
                                                   &GameData::actorUpdataCode));
    }

    // The boards of the last row's spin and respins.
    std::vector<Board> ChainOfLastRow() {
        std::vector<Board> boards;
        const std::vector<std::string> parts = Split(Rows().back().Result, ';');
        for (const std::string& spin : Split(parts.at(2), '~')) {
            Board board;
            for (const std::string& cell : Split(Split(spin, '|').at(0), ',')) board.push_back(std::stoi(cell));
            boards.push_back(board);
        }
        return boards;
    }
};

TEST_F(NovaLoungeRound, AChainIsStakedOnceAndEachRespinMovesTheWinningReelsDown) {
    const double bet = MainUser().TotalBet;
    Deal("respin-chain");
    Stake();
    PlayOut();
    ExpectCreditSettled();
    EXPECT_NEAR(Staked(), bet, 1e-6);

    const std::vector<Board> chain = ChainOfLastRow();
    ASSERT_GE(chain.size(), 3U) << "the queens on top win again on the middle and the bottom rows";
    for (std::size_t spin = 1; spin < chain.size(); ++spin) {
        SCOPED_TRACE(spin);
        const ReelMarks respun = AwardCal(chain[spin - 1], {.totalBet = bet, .lines = 10}).deepLine;
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const int top = kGrid.Cell(reel, 0);
            if (respun[reel]) {
                EXPECT_EQ(chain[spin][top + 1], chain[spin - 1][top]);
                EXPECT_EQ(chain[spin][top + 2], chain[spin - 1][top + 1]);
            } else {
                EXPECT_EQ(Cells(chain[spin].begin() + top, chain[spin].begin() + top + 3),
                          Cells(chain[spin - 1].begin() + top, chain[spin - 1].begin() + top + 3));
            }
        }
    }
    EXPECT_FALSE(AwardCal(chain.back(), {.totalBet = bet, .lines = 10}).RespinFollows()) << "the chain ends on no win";
    Leave();
}

// Turbo stops a spin's reels at once, and so does a press of the spin button, but a respin's reels run their motion as
// long as without them.
TEST_F(NovaLoungeRound, TurboAndAPressLeaveARespinsMotionAsItIs) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    const auto respinTime = [&](bool press = false) {
        Deal("respin-chain");
        Stake();
        WaitUntil("the respin", [&game] { return game.respin && game._S->Is<Slot_State_RollRun>(); });
        const double started = Time::Now();
        if (press) {
            Wait(0.1);
            Tap("SpinButton");
        }
        WaitUntil("its show", [&game] { return game._S->Is<Slot_State_ScoreAnimation>(); });
        const double seconds = Time::Now() - started;
        PlayOut();
        return seconds;
    };
    const double plain = respinTime();
    UserInterfaceInfo().IsQuick = true;
    const double turbo = respinTime();
    UserInterfaceInfo().IsQuick = false;
    const double pressed = respinTime(true);
    EXPECT_GT(plain, 1);
    EXPECT_NEAR(turbo, plain, 0.05);
    EXPECT_NEAR(pressed, plain, 0.05);
}

// A confirmed purchase waits for the spin button.
// The spin button shows its stop face from the tap that spins until the reels have stopped; a respin that goes out by
// itself leaves it as it is.
TEST_F(NovaLoungeRound, TheSpinButtonShowsStopFromTheTapUntilTheReelsHaveStopped) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    const auto stopFace = [&game] {
        return game.mBetController->GetNode().Get<Image>().sprite == FindSprite("Bet_Stop");
    };
    Deal("respin-chain");
    Stake();
    WaitUntil("the roll", [&game] { return game._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(stopFace());
    WaitUntil("the show", [&game] { return game._S->Is<Slot_State_ScoreAnimation>(); });
    Wait(0.1);
    EXPECT_FALSE(stopFace());
    WaitUntil("the respin", [&game] { return game.respin && game._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(stopFace());
    PlayOut();
}

TEST_F(NovaLoungeRound, ABoughtFreeGameChargesItsPriceOnceAndItsSpinsNothing) {
    const double bet = MainUser().TotalBet;
    const int dealt = RoundsDealt();
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_NE(Sight::Find("BoughtMark"), nullptr) << "from the purchase on, the game wears its mark";
    EXPECT_NE(Sight::Find("IndepTransitional"), nullptr) << "the confirmed purchase plays its transition";
    const Button& buy = *Scenes::Find<NovaLounge_QvGM>()->indepGameManager->button;
    const auto unmaskedButDead = [&buy] { return !buy.interactable && !buy.dimsWhenLocked; };
    EXPECT_TRUE(unmaskedButDead()) << "a confirmed purchase is not bought again, and its button stands unmasked";
    Wait(3);
    EXPECT_EQ(Sight::Find("IndepTransitional"), nullptr) << "once";
    EXPECT_EQ(RoundsDealt(), dealt) << "nothing is spun until the player asks";
    Tap("SpinButton");
    PlayUntil("the free game", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; });
    EXPECT_NE(Sight::Find("BoughtMark"), nullptr);
    EXPECT_NE(Sight::Find("BuyReelBack"), nullptr) << "the reels have the bought game's background";
    EXPECT_TRUE(unmaskedButDead());
    PlayUntil("the multiplier's burst as a free spin starts", [] { return Sight::Find("MultiplierBurst") != nullptr; });
    PlayOut();
    ExpectCreditSettled();
    EXPECT_NEAR(Staked(), bet * Room().IndepGameBetMulti, 1e-6);
    EXPECT_GT(Rows().size(), 2U) << "the free spins were played";
    EXPECT_EQ(Sight::Find("BoughtMark"), nullptr) << "the mark goes with the bought game";
    EXPECT_EQ(Sight::Find("BuyReelBack"), nullptr);
    EXPECT_TRUE(buy.dimsWhenLocked) << "the mask is back over a button that can't be pressed";
    Leave();
}

// Every request of a bought free game goes out as bought, with its price, the free spins' too, while the credit
// covers the price; one that it doesn't cover goes out plain, and so does the spin after the settlement.
TEST_F(NovaLoungeRound, EveryRequestOfABoughtFreeGameGoesOutAsBoughtWithItsPrice) {
    const auto bets = [this] {
        std::vector<std::pair<int, double>> sent;  // the game mode and the price
        for (const GameData& request : Server().Requests(OperationCode::RoomActorActionUpdate)) {
            if (request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo)
                sent.emplace_back(request.betInfo->GameMode, request.betInfo->IndepPlayInfo);
        }
        return sent;
    };
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Tap("SpinButton");
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    PlayUntil("the second free spin's show", [&game] { return Round().FreeGameRound == 2 && game.reels->AtRest(); });
    const std::size_t short_ = bets().size();  // the next request, with a credit short of the price
    MainUser().SetCurCredit(price - 0.01);
    PlayOut();
    const std::vector<std::pair<int, double>> series = bets();
    ASSERT_GT(series.size(), short_) << "the free spins after the second";
    for (std::size_t spin = 0; spin < series.size(); ++spin) {
        const bool covered = spin != short_;
        EXPECT_EQ(series[spin].first, covered ? 1 : 0) << "spin " << spin;
        EXPECT_DOUBLE_EQ(series[spin].second, covered ? price : 0) << "spin " << spin;
    }
    ExpectCreditSettled();
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_EQ(bets().back(), std::pair(0, 0.0)) << "the spin after the settlement";
    Leave();
}

// Endless auto play started over a bought free game ends with it, as its base look comes back.
TEST_F(NovaLoungeRound, TheEndOfABoughtFreeGameEndsTheAutoPlayThatRanThroughIt) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    Deal("buy");
    Stake();
    UserInterfaceInfo().AutoStart_LOOP();
    PlayUntil("the bought free game", [&game] { return game.freeGame.bonusTime; });
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto());
    PlayUntil("its end", [&game] { return !game.freeGame.bonusTime; });
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    EXPECT_EQ(game.mBetController->NowMode, BetButtonMode::Nomal);
    UserInterfaceInfo().AutoReset();  // so that a failure doesn't play on for ever
    PlayOut();
    ExpectCreditSettled();
    Leave();
}

// With buying again switched on (the test panel's "Buy feature"), a bought free game's settlement leaves the purchase
// standing: the auto play that ran through it runs on, and its next spin buys the free game again at the price.
TEST_F(NovaLoungeRound, WithBuyingAgainOnTheSpinAfterABoughtFreeGameBuysAgain) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    const auto lastBet = [this] {
        std::pair<int, double> sent{-1, -1};  // the game mode and the price
        for (const GameData& request : Server().Requests(OperationCode::RoomActorActionUpdate)) {
            if (request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo)
                sent = {request.betInfo->GameMode, request.betInfo->IndepPlayInfo};
        }
        return sent;
    };
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    UserInterfaceInfo().IsBuyIndepGame = true;
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Tap("SpinButton");
    UserInterfaceInfo().AutoStart_LOOP();
    PlayUntil("the bought free game", [&game] { return game.freeGame.bonusTime; });
    PlayUntil("its settlement", [&game] { return !game.freeGame.bonusTime; });
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto()) << "auto play runs on";
    EXPECT_EQ(Sight::Find("BuyReelBack"), nullptr) << "the reels' background is the base game's again";
    Deal("lose");
    PlayUntil("the next spin", [&game] { return !game.freeGame.bonusTime && game.purchase > 0; });
    EXPECT_EQ(lastBet(), std::pair(1, price)) << "the spin after the settlement buys again";
    UserInterfaceInfo().IsBuyIndepGame = false;
    UserInterfaceInfo().AutoReset();
    PlayOut();
    ExpectCreditSettled();
    Leave();
}

// Between rounds the credit shown is the one the server reported with the round; until a round has been played here,
// and after a jackpot, it is the balance.
TEST_F(NovaLoungeRound, BetweenRoundsTheCreditShownIsTheOneReportedWithTheRound) {
    Round().JPGameGrandShow = 123;  // another game's figure
    Leave();
    Enter("NovaLounge");
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), MainUser().CurCredit());

    for (const char* scenario : {"win", "jackpot"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the show", [&game] { return game._S->Is<Slot_State_ScoreAnimation>(); });
        const double reported = MainUser().CurCredit() + 5;
        Round().JPGameGrandShow = reported;
        PlayUntil("the next round's wait", [&game] { return game._S->Is<Slot_State_Reset>(); });
        if (std::string_view(scenario) == "win") {
            EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), reported);
            Round().JPGameGrandShow = MainUser().CurCredit();
        } else {
            PlayOut();
            EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), MainUser().CurCredit());
        }
    }
    ExpectCreditSettled();
}

// A respin costs nothing: it goes out before auto play is looked at, so auto play runs on through a chain whatever
// the credit, and ends with it once the credit no longer covers a bet.
TEST_F(NovaLoungeRound, AutoPlayRunsOnThroughAChainThatTheCreditNoLongerCovers) {
    Deal("respin-chain");
    Stake();
    PlayOut();
    Server().account().balance = MainUser().TotalBet;
    Leave();
    Enter("NovaLounge");
    const NovaLounge_QvGM& again = *Scenes::Find<NovaLounge_QvGM>();
    Deal("respin-chain");
    Stake();
    UserInterfaceInfo().AutoStart_LOOP();
    PlayUntil("the first spin's show", [&again] { return again._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_LT(MainUser().CurCredit(), MainUser().TotalBet) << "the credit no longer covers a bet";
    PlayUntil("the respin", [&again] { return again.respin && !again.reels->AtRest(); });
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto()) << "auto play goes on through the chain";
    UserInterfaceInfo().AutoReset();  // so that a failure doesn't play on for ever
    PlayOut();
    ExpectCreditSettled();
}

// The cups of one board fill together, 0.7 s after their symbols light; a board they fill is taken in 1.6 s after its
// symbols lit. A respun reel lands without the reel stop's sound.
TEST_F(NovaLoungeRound, TheCupsOfABoardFillTogetherAndAFullBoardIsTakenIn) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    EXPECT_EQ(TextOf("SpinsToWin"), "2 FREE GAMES") << "the board tells the free games from the start";
    Deal("cups-over-a-chain");
    Stake();
    PlayUntil("the first spin's show", [&game] { return game._S->Is<Slot_State_ScoreAnimation>(); });
    const double shown = Time::Now();
    PlayUntil("its cups", [&game] { return game.cups->Lit() > 0; });
    EXPECT_NEAR(Time::Now() - shown, 0.7, 0.1);
    EXPECT_EQ(game.cups->Lit(), 2) << "both at once";
    EXPECT_EQ(TextOf("Collected"), "2");
    EXPECT_EQ(TextOf("SpinsToWin"), "2 FREE GAMES") << "the free games the cups give are told between rounds";

    SoundPlays plays;
    PlayUntil("the respin", [&game] { return game.respin && !game.reels->AtRest(); });
    EXPECT_EQ(plays.Of(NovaLounge_Sound::NL_respin), 0) << "the respin's sound is its reels' landing";
    PlayUntil("the respun reels' landing", [&game] { return game.reels->AtRest(); });
    EXPECT_FALSE(GameAudio().IsSoundPlaying(NovaLounge_Sound::NL_reelstop));
    EXPECT_EQ(plays.Of(NovaLounge_Sound::NL_respin), 1) << "once for the reels that land together";
    PlayUntil("the third cup", [&game] { return game.cups->Lit() == 3; });
    const double full = Time::Now();
    EXPECT_EQ(TextOf("Collected"), "3");
    EXPECT_EQ(TextOf("SpinsToWin"), "6 FREE GAMES") << "as it read when the respin began";
    // The chain ends on its fill, and the free game's opening closes the show before the full board is taken in:
    // it stands full until the first free spin empties it.
    PlayUntil("the free game's board", [&game] { return game.banner->IsOpen(); });
    EXPECT_LT(Time::Now() - full, 0.5);
    EXPECT_EQ(game.cups->Lit(), 3);
    PlayUntil("the board emptied", [&game] { return game.cups->Lit() == 0; });
    EXPECT_TRUE(game.freeGame.bonusTime);
    PlayOut();
    ExpectCreditSettled();
    Leave();
}

// A board that a respin's cup fills is taken in only if the round stays on it: the next respin closes the show first,
// and the full board stands until it is taken in or a new spin empties it.
TEST_F(NovaLoungeRound, AFullBoardThatTheNextRespinCutsShortStandsFull) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    Deal("board-filled-mid-chain");
    Stake();
    PlayUntil("the third cup", [&game] { return game.cups->Lit() == 3; });
    PlayUntil("the fourth", [this] { return TextOf("Collected") == "4"; });
    EXPECT_EQ(game.cups->Lit(), 3) << "the board was not taken in";
    PlayOut();
    ExpectCreditSettled();
}

// A tap before a spin's cups have filled ends the show: the counter takes them all, and the cups stay as they stood.
TEST_F(NovaLoungeRound, ASkipCountsTheCupsAndLeavesThemUnfilled) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    Deal("cups-over-a-chain");
    Stake();
    PlayUntil("the first spin's show", [&game] { return game._S->Is<Slot_State_ScoreAnimation>(); });
    Tap("SpinButton");
    Wait(1);
    EXPECT_EQ(TextOf("Collected"), "2");
    EXPECT_EQ(game.cups->Lit(), 0);
    PlayOut();
    ExpectCreditSettled();
}

// A spin without a win or a cup has nothing to count up or fill: its round ends a tenth of a second into the show,
// and the result stays lit on its own time.
TEST_F(NovaLoungeRound, ASpinWithoutAWinOrACupEndsItsRoundAtOnce) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    Deal("lose");
    Stake();
    PlayUntil("the show", [&game] { return game._S->Is<Slot_State_ScoreAnimation>(); });
    const double shown = Time::Now();
    PlayUntil("the end", [&game] { return !game._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_NEAR(Time::Now() - shown, 0.1, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// The big win's sound fades both songs out; the music comes back only once the next spin, or the buy dialog, has
// closed the big win.
TEST_F(NovaLoungeRound, ABigWinSilencesTheMusicUntilTheNextSpinClosesIt) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    const auto music = [] { return GameAudio().IsSpecialSongPlaying(NovaLounge_Song::NL_NormalGameBGM); };
    ASSERT_TRUE(music());
    Deal("big-win");
    Stake();
    PlayUntil("the big win", [&game] { return game.mBigWinArtController->IsOpen; });
    EXPECT_TRUE(GameAudio().IsSoundPlaying(NovaLounge_Sound::NL_megawin));
    PlayUntil("the song faded out", [&music] { return !music(); }, 1.1);
    PlayOut();
    EXPECT_FALSE(music()) << "the big win is still showing";
    Tap("BuyButton");
    EXPECT_FALSE(game.mBigWinArtController->IsOpen);
    EXPECT_TRUE(music()) << "the buy dialog closes the big win, and the song comes back with it";
    Tap("BuyCancel");
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_TRUE(music());
    EXPECT_FALSE(GameAudio().IsSoundPlaying(NovaLounge_Sound::NL_megawin));
    ExpectCreditSettled();
    Leave();
}

// The title and the canopy stand on the system's own node over the top of the reels, and go with the game.
TEST_F(NovaLoungeRound, TheTitleAndTheCanopyStandOnTheSystemsNodeUntilTheGameIsLeft) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    ASSERT_TRUE(game.Title && game.Canopy);
    const Node* system = Scenes::Root().FindChild("SysManager");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(game.Title->Parent(), system);
    EXPECT_EQ(game.Canopy->Parent(), system);
    EXPECT_EQ(game.Title->position, Vec3(2.5f, 281.5f, 0));
    EXPECT_EQ(game.Canopy->position, Vec3(0, 275.5f, 0));
    const Ref<Node> title = game.Title;
    const Ref<Node> canopy = game.Canopy;
    Leave();
    EXPECT_FALSE(title);
    EXPECT_FALSE(canopy);
}

// A bird may call in the last physics step of every 550 of the game's time, and once at most.
TEST_F(NovaLoungeRound, ABirdCallsAtMostOnceInEveryElevenSecondsOfTheGamesTime) {
    constexpr double kCycle = 550 * Time::kFixedStep;
    std::vector<double> calls;
    const Object listener;
    SysAudio::onPlay.Subscribe(listener, [&calls](const AudioInfo& info) {
        if (info.clip.name.starts_with("NL_bird")) calls.push_back(Time::Now());
    });
    PlayFor(5 * kCycle);
    ASSERT_FALSE(calls.empty()) << "one in four windows is silent, five in a row hardly ever";
    EXPECT_LE(std::ssize(calls), 5);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_GT(std::fmod(calls[i], kCycle), kCycle - 2 * Time::kFixedStep) << "call " << i;
        if (i > 0) EXPECT_GT(calls[i] - calls[i - 1], kCycle / 2) << "call " << i;
    }
    Leave();
}

// A cup that moves down in a respin loses its glow; the one that enters the top row keeps it.
TEST_F(NovaLoungeRound, ACupThatMovesDownInARespinLosesItsGlow) {
    NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    game.reels->mResult =
        BoardFromRows({{Q + kCupMark, K, A, K, Q}, {Q + kCupMark, A, CoffeeBeans, Q, A}, {A, Q, K + kCupMark, A, K}});
    game.respin = true;
    game.beforeDeepLine = {true, false, false, false, false};
    for (const int cell : {0, 1, 8}) game.reels->Repaint(cell);
    EXPECT_EQ(game.reels->Cell(0).icon->sprite, FindSprite("Symbol11"));
    EXPECT_EQ(game.reels->Cell(1).icon->sprite, FindSprite("Symbol11_Spent"));
    EXPECT_EQ(game.reels->Cell(8).icon->sprite, FindSprite("Symbol12")) << "reel 2 did not move";
    game.respin = false;
}

// The board the scene opens on shows its symbols without their cups.
TEST_F(NovaLoungeRound, TheOpeningBoardShowsTheBaseSymbols) {
    Deal("free-games");
    Stake();
    PlayUntil("the chain's cups", [] { return Round().Prize >= kCupsToStart; });
    const Board stored = SymbolsOf(Round().SlotInfo);
    ASSERT_TRUE(std::ranges::any_of(stored, HasCup));
    KillClient();
    std::optional<Cells> cupped;
    afterFrame = [&](double) {
        const NovaLounge_QvGM* game = Scenes::Find<NovaLounge_QvGM>();
        if (game == nullptr || !game->_S || cupped) return;
        cupped.emplace();
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const std::string base = fmt::format("Symbol{}", BaseOf(stored[cell]));
            if (!(game->reels->Cell(cell).icon->sprite == FindSprite(base))) cupped->push_back(cell);
        }
    };
    SignIn();
    Enter("NovaLounge");
    afterFrame = nullptr;
    ASSERT_TRUE(cupped.has_value());
    EXPECT_THAT(*cupped, testing::IsEmpty());
    PlayOut();
    ExpectCreditSettled();
}

// The count-up ends on the win and the credit that the server reported with the round, whatever the client made of
// them.
TEST_F(NovaLoungeRound, TheCountUpEndsOnTheWinAndTheCreditTheServerReported) {
    Slot_QvGM_Base& game = *Scenes::Find<NovaLounge_QvGM>();
    const double reported = Round().JPGameGrandShow;
    const double won = MainUser().GameWinCredit();
    Round().JPGameGrandShow = 1234.5;
    MainUser().SetWinCredit(12.5);
    EXPECT_FALSE(game.CheckArtWinCredit(false)) << "it counts up towards the server's win";
    game.CheckArtWinCredit(true);
    EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), 1234.5);
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), 12.5);
    Round().JPGameGrandShow = reported;
    MainUser().SetWinCredit(won);
    game.CheckArtWinCredit(true);
}

// The free game comes in steps: the title board alone, then the wave, heard as it sweeps, which brings the panel with
// its multiplier and the reels' own background; the settlement's wave takes both away again.
// The lines are multiplied as soon as the round is in a free game, before its first free spin is played; a multiplier
// of 0 from the server is taken as 1 and stays 1 in the round.
TEST_F(NovaLoungeRound, TheLinesAreMultipliedFromTheSpinThatWinsTheFreeGame) {
    NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    GameInfoGlobal& store = Round();
    struct Case {
        bool freeGame;
        int round, sent;
        double multiplier;
        int stored;
    };
    for (const Case& c :
         {Case{false, 0, 4, 1, 4}, Case{true, 0, 4, 4, 4}, Case{true, 3, 4, 4, 4}, Case{true, 0, 0, 1, 1}}) {
        store.FreeGameAction = c.freeGame;
        store.FreeGameRound = c.round;
        store.FreeGameMultiplier = c.sent;
        EXPECT_EQ(game.LineMultiplier(), c.multiplier) << c.freeGame << c.round << c.sent;
        EXPECT_EQ(store.FreeGameMultiplier, c.stored) << c.freeGame << c.round << c.sent;
    }
    store.FreeGameAction = false;
    store.FreeGameRound = store.FreeGameMultiplier = 0;
}

TEST_F(NovaLoungeRound, TheFreeGameComesAndGoesWithTheWave) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    Deal("free-games");
    Stake();
    PlayUntil("the title board", [&game] { return game.banner->IsOpen(); });
    EXPECT_EQ(TextOf("BannerHeadline"), std::to_string(FreeGamesFor(Round().Prize)));
    EXPECT_EQ(Sight::Find("BannerNote"), nullptr) << "the board tells the games won, and nothing of the multiplier";
    EXPECT_EQ(Sight::Find("FreeGameBox"), nullptr) << "the panel waits for the wave";
    EXPECT_EQ(Sight::Find("FreeReelBack"), nullptr);
    PlayUntil("the wave", [] { return Sight::Find("Wave") != nullptr; });
    const double waved = Time::Now();
    EXPECT_TRUE(GameAudio().IsSoundPlaying(NovaLounge_Sound::NL_Wave));
    EXPECT_NE(Sight::Find("SpinsToWin"), nullptr) << "the base game's title stays whole until the panel comes";
    PlayUntil("the free game's panel", [] { return Sight::Find("FreeGameBox") != nullptr; });
    EXPECT_NEAR(Time::Now() - waved, 1.5, 0.1);
    EXPECT_EQ(Sight::Find("SpinsToWin"), nullptr) << "what the cups would win is the base game's";
    EXPECT_EQ(TextOf("FreeGameMultiplier"), fmt::format("{}X", std::max(Round().FreeGameMultiplier, 1)));
    EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(Round().FreeGameRoundTotal));
    EXPECT_EQ(Sight::Find("FreeReelBack"), nullptr) << "the reels' background comes half a second after the panel";
    PlayUntil("the free game's reel background", [] { return Sight::Find("FreeReelBack") != nullptr; });
    EXPECT_NEAR(Time::Now() - waved, 2, 0.1);
    PlayUntil("the settlement", [] { return Round().FreeGameRound == Round().FreeGameRoundTotal; });
    PlayUntil("the settlement's board", [&game] { return game.banner->IsOpen(); });
    PlayUntil("the settlement's wave", [] { return Sight::Find("Wave") != nullptr; });
    EXPECT_EQ(Sight::Find("SpinsToWin"), nullptr) << "hidden through the whole free game";
    EXPECT_EQ(game.horizontalTitleSpin->GetText(), "8 FREE GAMES") << "as the title board told it";
    PlayUntil("the base game's panel", [] { return Sight::Find("FreeGameBox") == nullptr; });
    EXPECT_EQ(TextOf("SpinsToWin"), fmt::format("{} FREE GAMES", FreeGamesFor(Round().Prize)))
        << "the collect board tells again what the last chain's cups would give";
    PlayOut();
    ExpectCreditSettled();
    EXPECT_EQ(Sight::Find("FreeGameBox"), nullptr);
    EXPECT_EQ(Sight::Find("FreeReelBack"), nullptr);
    Leave();
}

// Each free spin flares the multiplier and takes it from the server again; one that has reached 99 neither flares nor
// changes any more.
TEST_F(NovaLoungeRound, AMultiplierOf99IsKeptAndNoLongerFlares) {
    NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; });
    PlayUntil("its burst", [] { return Sight::Find("MultiplierBurst") != nullptr; });
    EXPECT_EQ(game.freeGame.mutiplier, Round().FreeGameMultiplier);
    game.freeGame.mutiplier = 99;
    game.horizontalMultiplierSFX->SetActive(false);
    const int played = Round().FreeGameRound;
    PlayUntil("the next free spin", [played] { return Round().FreeGameRound > played; });
    Wait(0.2);
    EXPECT_EQ(Sight::Find("MultiplierBurst"), nullptr);
    EXPECT_EQ(game.freeGame.mutiplier, 99);
    PlayOut();
    Leave();
}

// The buy button is unmasked from the start of the show of a round that ends its chain, and masked through the shows
// of a chain's winning spins.
TEST_F(NovaLoungeRound, TheLastSpinOfAChainMayBeBoughtFromAsItsShowStarts) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    const Button& buy = *game.indepGameManager->button;
    Deal("respin-chain");
    Stake();
    int shows = 0;
    int buyable = 0;
    PlayUntil("the chain's end", [&] {
        if (game._S->Is<Slot_State_ScoreAnimation>()) {
            ++shows;
            buyable += buy.interactable;
        }
        return game.IsAtRest();
    });
    EXPECT_GT(shows, 0);
    EXPECT_GT(buyable, 0) << "the last spin's show";
    EXPECT_LT(buyable, shows) << "the winning spins' shows";
    PlayOut();
    ExpectCreditSettled();
}

// Once the buy button is unmasked in a round's show it stays so, through the round's end, until the game is at rest:
// it is never masked for a frame as the show gives way to the next round, won or lost.
TEST_F(NovaLoungeRound, TheBuyButtonStaysUnmaskedFromTheShowToTheRest) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    const Button& buy = *game.indepGameManager->button;
    for (const char* scenario : {"lose", "win"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the show", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); });
        WaitUntil("the button", [&] { return buy.interactable; });
        int maskedFrames = 0;
        WaitUntil("the rest", [&] {
            maskedFrames += buy.interactable ? 0 : 1;
            return game.IsAtRest();
        });
        EXPECT_EQ(maskedFrames, 0);
        EXPECT_TRUE(buy.interactable);
    }
}

// The settlement opens only once the last free spin's round, respins and all, has ended and the server has heard so;
// the next spin may start half a second into the free game's celebration, with the base game's song back.
TEST_F(NovaLoungeRound, TheSettlementFollowsTheEndOfTheLastFreeSpinsRound) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    for (const char* scenario : {"free-games", "respin-on-last-spin"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the last free spin", [] { return Round().FreeGameAction && IsLastFreeSpin(); });
        PlayUntil("the settlement's board", [&game] { return game.banner->IsOpen(); });
        const double opened = Time::Now();
        EXPECT_EQ(Requests(ActorUpdataCode::UpdateGameState), Requests(ActorUpdataCode::UpdateBetInfo))
            << "every round shown has been reported";
        const Button& buy = *game.indepGameManager->button;
        double buyable = -1;
        const auto seeBuyable = [&] {
            if (buyable < 0 && buy.interactable) buyable = Time::Now();
        };
        PlayUntil(
            "the next idle",
            [&] {
                seeBuyable();
                return game.IsAtRest();
            },
            20);
        EXPECT_NEAR(Time::Now() - opened, 8.5, 0.1);
        Wait(0.1);
        seeBuyable();
        EXPECT_NEAR(buyable - opened, 8.5, 0.15) << "buying comes back with the exit, not with the base game's panel";
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(NovaLounge_Song::NL_NormalGameBGM));
        PlayOut();
        ExpectCreditSettled();
    }
}

// Each spin's win counts up to the server's win of that spin, a respin's and a free spin's included; in a free game the
// box shows each spin's line win from its win show on, and nothing until then or for a spin whose lines win nothing.
TEST_F(NovaLoungeRound, TheWinShownIsTheServersAndTheBoxShowsTheSpinsLineWin) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    std::vector<std::string> faults;
    bool scoring = false;
    int shows = 0;
    // As each spin's show ends, the win shown is the server's win of the spin.
    const auto watch = [&] {
        const bool now = game._S->Is<Slot_State_ScoreAnimation>();
        if (scoring && !now) {
            ++shows;
            const double shown = MainUser().ArtWinCredit();
            if (std::abs(shown - MainUser().GameWinCredit()) > 1e-6) {
                faults.push_back(fmt::format("showed {} for a win of {}", shown, MainUser().GameWinCredit()));
            }
        }
        scoring = now;
    };
    Deal("respin-chain");
    Stake();
    PlayUntil("the chain's end", [&] {
        watch();
        return game.IsAtRest();
    });
    EXPECT_NE(Rows().back().Result.find('~'), std::string::npos);
    EXPECT_GE(shows, 3) << "a spin and its two respins were shown";
    EXPECT_NEAR(MainUser().ArtWinCredit(), MainUser().GameWinCredit(), 1e-6);
    EXPECT_NEAR(MainUser().GameWinCredit(), Rows().back().TotalWin, 1e-6) << "the server's win is the chain's";

    Deal("respin-in-free-game");
    Stake();
    int boxShown = 0;
    PlayUntil("the free game's end", [&] {
        if (!game.freeGame.bonusTime) {
            return boxShown > 0 && game.IsAtRest();
        }
        watch();
        // The box shows no figure while a spin's reels roll; from its win show on, its line win if it has one.
        if (Sight::Find("FreeGameBox") == nullptr) return false;
        const bool rolling = game._S->Is<Slot_State_RollRun>();
        if (!rolling && !game._S->Is<Slot_State_ScoreAnimation>()) return false;
        double lines = 0;
        for (const Win& line : game.outcome.wins) lines += line.amount;
        const Node* win = Sight::Find("FreeGameWin");
        if (win == nullptr) return false;
        if (rolling || lines <= 0) {
            const std::string fault = fmt::format("the box showed {} while {}", TextOf("FreeGameWin"),
                                                  rolling ? "the reels rolled" : "the spin won nothing on its lines");
            if (faults.empty() || faults.back() != fault) faults.push_back(fault);
            return false;
        }
        if (TextOf("FreeGameWin") != ScoreText(lines) || TextOf("FreeGameWinCaption") != "WIN") {
            faults.push_back(fmt::format("the box showed {} {} for lines of {}", TextOf("FreeGameWinCaption"),
                                         TextOf("FreeGameWin"), lines));
        }
        ++boxShown;
        return false;
    });
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(boxShown, 0) << "no free spin's line win was shown";
    ExpectCreditSettled();
}

// A chain that wins the free game on its last respin is the feature's win as a whole: the settlement writes it as the
// triggering spin's, and the free spins' win beside it, as the server counts them.
TEST_F(NovaLoungeRound, TheSettlementWritesTheWholeChainThatWonTheFreeGame) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    Deal("cups-over-a-chain");
    Stake();
    PlayUntil("the free game", [&game] { return game.freeGame.bonusTime; });
    const double chain = Rows().back().TotalWin;
    ASSERT_GT(chain, 0) << "the chain's first spin wins";
    EXPECT_NEAR(game.freeGame.FeatureWin, chain, 1e-6);
    PlayUntil("the settlement's board",
              [&game] { return game.banner->IsOpen() && Round().FreeGameRound == Round().FreeGameRoundTotal; });
    EXPECT_NEAR(Round().FeatureWin, chain, 1e-6);
    double freeSpins = 0;
    for (std::size_t row = Rows().size() - Round().FreeGameRoundTotal; row < Rows().size(); ++row) {
        freeSpins += Rows()[row].TotalWin;
    }
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(chain + freeSpins));
    PlayOut();
    ExpectCreditSettled();
}

// A free game taken up with one spin left shows its count rising from 0 to 1, and a free game played through never.
TEST_F(NovaLoungeRound, TheBoxFlaresAsItsSpinsRiseFromNoneToOne) {
    int flares = 0;
    std::string spinsLeft;
    afterFrame = [&](double) {
        const NovaLounge_QvGM* game = Scenes::Find<NovaLounge_QvGM>();
        if (game == nullptr || !game->spinPlus->ActiveSelf() || flares++ > 0) return;
        spinsLeft = game->freeGamePanel->GetNode().Child("FreeGameBox/FreeSpinsLeft").Get<Text>().GetText();
    };
    Deal("free-games");
    Stake();
    PlayUntil("the last free spin but one", [] {
        return Round().FreeGameRound == Round().FreeGameRoundTotal - 1 &&
               Scenes::Find<NovaLounge_QvGM>()->_S->Is<Slot_State_ScoreAnimation>();
    });
    EXPECT_EQ(flares, 0);
    KillClient();
    SignIn();
    Enter("NovaLounge");
    PlayOut();
    afterFrame = nullptr;
    EXPECT_GT(flares, 0);
    EXPECT_EQ(spinsLeft, "1");
    ExpectCreditSettled();
}

// The sound of added free games is heard over the music turned down by half, which comes back 3.2 s later, just
// before the next free spin.
TEST_F(NovaLoungeRound, TheMusicIsTurnedDownWhileAddedGamesAreAnnounced) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    Deal("more-free-games");
    Stake();
    PlayUntil("the added games' board", [&game] { return game.freeGame.bonusTime && game.banner->IsOpen(); });
    EXPECT_EQ(TextOf("BannerHeadline"), std::to_string(FreeGamesFor(Round().Prize)))
        << "as the title board writes them";
    EXPECT_FLOAT_EQ(GameMusicVolume(), 1);
    PlayUntil("the added games' sound", [] { return GameMusicVolume() < 1; }, 1.1);
    EXPECT_FLOAT_EQ(GameMusicVolume(), 0.5f);
    const double down = Time::Now();
    PlayUntil("the music's full volume", [] { return GameMusicVolume() == 1; });
    EXPECT_NEAR(Time::Now() - down, 3.2, 0.05);
    PlayOut();
    ExpectCreditSettled();
    EXPECT_FLOAT_EQ(GameMusicVolume(), 1);
    Leave();
}

// The added games' board closes on the spins left with the added games, and the next free spin counts down from them.
TEST_F(NovaLoungeRound, TheSpinsLeftTakeTheAddedGamesAsTheirBoardCloses) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    const auto spinsLeft = [&game] {
        return game.freeGamePanel->GetNode().Child("FreeGameBox/FreeSpinsLeft").Get<Text>().GetText();
    };
    Deal("more-free-games");
    Stake();
    PlayUntil("the added games' board", [&game] { return game.freeGame.bonusTime && game.banner->IsOpen(); });
    const int before = std::stoi(spinsLeft());
    const int left = Round().FreeGameRoundTotal - Round().FreeGameRound;
    ASSERT_GT(left, before) << "the server has added games";
    PlayUntil("the board's closing", [&game] { return !game.banner->IsOpen(); });
    EXPECT_EQ(spinsLeft(), std::to_string(left));
    PlayUntil("the next free spin", [] { return Scenes::Find<NovaLounge_QvGM>()->_S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(spinsLeft(), std::to_string(left - 1));
    PlayOut();
    ExpectCreditSettled();
}

// Without the server the game draws its own boards, moves the winning reels down on a respin, and pays itself.
TEST_F(NovaLoungeRound, OfflineItDrawsItsBoardsAndMovesTheWinningReelsDown) {
    NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    const Board before = BoardFromRows({{Q, K, A, K, Q}, {K, A, CoffeeBeans, Q, A}, {A, Q, K, A, K}});
    game.reels->mResult = before;
    game.respin = true;
    game.beforeDeepLine = {true, false, true, false, false};
    game.coutnumber = -1;  // every drawn symbol carries a cup
    const Board after = game.SetResult();
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const int top = kGrid.Cell(reel, 0);
        if (game.beforeDeepLine[reel]) {
            EXPECT_TRUE(HasCup(after[top])) << reel;
            EXPECT_EQ(after[top + 1], before[top]);
            EXPECT_EQ(after[top + 2], before[top + 1]);
        } else {
            EXPECT_EQ(Cells(after.begin() + top, after.begin() + top + 3),
                      Cells(before.begin() + top, before.begin() + top + 3));
        }
    }
    game.respin = false;
    game.coutnumber = 10;  // no cups
    for (const int cell : game.SetResult()) {
        EXPECT_GE(cell, Q);
        EXPECT_LE(cell, Waitress);
    }

    Sys().IsRealResult = false;
    game.TsetStaticVar = true;
    const int dealt = RoundsDealt();
    Stake();
    PlayOut();
    EXPECT_EQ(RoundsDealt(), dealt);
    EXPECT_NEAR(game.LocalWin(), game.ServerWin(), 1e-6);
}

// A buy button that can be pressed as a big win's celebration opens stands clear of its shade from its first frame.
TEST_F(NovaLoungeRound, TheBuyButtonStandsClearOfTheCelebrationFromItsFirstFrame) {
    const NovaLounge_QvGM& game = *Scenes::Find<NovaLounge_QvGM>();
    ExpectClearOfTheCelebration(*this, game, "big-win", *game.indepGameManager);
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::nova_lounge
