#include "core/TestLog.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudioHelper.h"
#include "devtools/drive/Sight.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Particles.h"
#include "games/slots/StoneSage/Manager.h"
#include "games/slots/StoneSage/ScaleWatcher.h"
#include "games/slots/StoneSage/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "slot/TestDraws.h"
#include "slot/kit/ValueLabels.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::stone_sage {
namespace {

class StoneSageRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("StoneSage");
    }

    std::vector<UserGameAccountData>& Records() { return Server().account().history[GameKind::StoneSage]; }
    // The rounds that the client has told the server it has shown.
    int GameEnds() {
        return static_cast<int>(std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate),
                                                   ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode));
    }
    static StoneSage_QvGM& Slot() { return *Scenes::Find<StoneSage_QvGM>(); }
};

using enum StoneSage_Sound;

// The plays of a sound and of its variants, whichever was drawn.
int PlaysOfAny(const SoundPlays& plays, StoneSage_Sound first, int variants) {
    int count = 0;
    for (int variant = 0; variant < variants; ++variant) {
        count += plays.Of(static_cast<StoneSage_Sound>(ToInt(first) + variant));
    }
    return count;
}

// Taken up again in a free game, over its stored result, the window opens on symbols drawn from all fifteen, not on
// that result.
TEST_F(StoneSageRound, TheWindowOpensOnRandomSymbolsOfEveryKind) {
    Deal("free-games");
    Stake();
    PlayUntil("a free spin", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; });
    KillClient();
    SignIn();
    TakeSeat("StoneSage");
    WaitUntil("the window", [] { return Scenes::Find<StoneSage_QvGM>() != nullptr; });
    ASSERT_EQ(std::ssize(Round().SlotInfo), 25) << "the store kept no result";
    int asStored = 0;
    int beyondThePlain = 0;
    for (int cell = 0; cell < 25; ++cell) {
        const int symbol = Slot().reels->Cell(cell).Symbol();
        EXPECT_GE(symbol, J);
        EXPECT_LE(symbol, RedStoneSage);
        asStored += symbol == Round().SlotInfo.at(cell);
        beyondThePlain += symbol > GoldenCudgel;
    }
    EXPECT_LT(asStored, 20) << "the stored result was shown";
    EXPECT_GT(beyondThePlain, 0) << "only plain symbols were drawn";
}

// The round's win stands over the reels until the next spin starts, and then fades out rather than going at once.
TEST_F(StoneSageRound, TheRoundsWinFadesOutAsTheNextSpinStarts) {
    Deal("win");
    Stake();
    PlayOut();
    const Node& amount = *Slot().winShow->GetNode().FindChild("RoundWinText");
    ASSERT_TRUE(amount.ActiveSelf());
    Stake();
    PlayUntil("the reels rolling", [] { return Slot().reels->ReelAt(0).IsSpinning(); });
    PlayFor(0.1);
    EXPECT_TRUE(amount.ActiveSelf()) << "the win went out at once";
    EXPECT_LT(amount.alpha, 1);
    PlayFor(0.3);
    EXPECT_FALSE(amount.ActiveSelf());
    Deal("win");
    PlayOut();
    Stake();
    PlayOut();
    EXPECT_TRUE(amount.ActiveSelf());
    EXPECT_FLOAT_EQ(amount.alpha, 1) << "a win shown again kept the fade";
}

// It comes up with a show of its own, fading in over a moment.
TEST_F(StoneSageRound, TheRoundsWinComesUpWithAShow) {
    Deal("win");
    Stake();
    const Node& amount = *Slot().winShow->GetNode().FindChild("RoundWinText");
    PlayUntil("the win", [&] { return amount.ActiveSelf(); });
    EXPECT_LT(amount.alpha, 1);
    PlayFor(0.4);
    EXPECT_FLOAT_EQ(amount.alpha, 1);
    PlayOut();
}

// Through the free game the win shows its total so far: set at each free spin's count, and kept as the next starts.
TEST_F(StoneSageRound, TheFreeGamesWinShowsItsTotalSoFar) {
    Deal("free-games");
    Stake();
    PlayUntil("a free spin counted", [] {
        return Round().FreeGameAction && Round().FreeGameRound >= 1 && Round().FreeGameTotalWin > 0 &&
               Round().FreeGameRound < Round().FreeGameRoundTotal && Slot().reels->rollEnd == 5 &&
               std::abs(MainUser().ArtWinCredit() - Round().FreeGameTotalWin) < 1e-9;
    });
    const double total = Round().FreeGameTotalWin;
    const int round = Round().FreeGameRound;
    PlayUntil("the next free spin rolling",
              [&] { return Round().FreeGameRound > round && Slot().reels->ReelAt(0).IsSpinning(); });
    EXPECT_NEAR(MainUser().ArtWinCredit(), total, 1e-9) << "a free spin started the win from nothing";
    PlayUntil("the free game's end", [] { return !Round().FreeGameAction || Slot().IsAtRest(); });
    PlayOut();
    EXPECT_NEAR(MainUser().ArtWinCredit(), Round().FreeGameTotalWin, 1e-9) << "the last free spin showed its own win";
    ExpectCreditSettled();
}

// The coin loop belongs to the respin's end: a big win is celebrated without it.
TEST_F(StoneSageRound, ABigWinIsCelebratedWithoutTheCoinLoop) {
    const StoneSage_QvGM& slot = *Scenes::Find<StoneSage_QvGM>();
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [&] { return slot.mBigWinArtController->IsOpen; });
    EXPECT_FALSE(GameAudio().IsSoundPlaying(StoneSage_Sound::SS_snd_coin_loop));
    PlayOut();
    ExpectCreditSettled();
}

// Untouched, a big win's celebration closes by itself as its time is up, and the round ends a moment later; the money's
// loop stops with it.
TEST_F(StoneSageRound, ACelebrationClosesByItselfAsItsTimeIsUp) {
    StoneSage_QvGM& slot = Slot();
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [&] { return slot.mBigWinArtController->IsOpen; });
    const double open = Time::Now();
    const int type = GetAwardShowType(MainUser().ArtWinCredit());
    ASSERT_GE(type, kFirstCelebratedType);
    PlayUntil("its close", [&] { return !slot.mBigWinArtController->IsOpen; }, 60);
    EXPECT_NEAR(Time::Now() - open, GetAwardShowTime(type), 0.1);
    EXPECT_FALSE(HallAudio().IsSoundPlaying(Sound::MoneySound));
    PlayUntil("the round's end", [] { return !UserInterfaceInfo().IsPlaying; });
    EXPECT_LT(Time::Now() - open, GetAwardShowTime(type) + 0.25);
    ExpectCreditSettled();
}

// A line win's figure is set as the lines light, with no count, and stands half a second before the round ends; a
// win too small to be celebrated holds it no longer.
TEST_F(StoneSageRound, ALineWinIsSetAtOnceAndStandsHalfASecond) {
    Deal("win");
    Stake();
    PlayUntil("the reels at rest", [] { return UserInterfaceInfo().IsPlaying && Slot().reels->rollEnd == 5; });
    const double rested = Time::Now();
    PlayUntil("the win", [] { return MainUser().ArtWinCredit() > 0; });
    PlayFor(0.05);
    EXPECT_LT(Time::Now() - rested, 0.4);
    EXPECT_NEAR(MainUser().ArtWinCredit(), Records().back().TotalWin, 1e-9) << "the win counted up";
    const double set = Time::Now();
    PlayUntil("the round's end", [] { return !UserInterfaceInfo().IsPlaying; });
    EXPECT_GE(Time::Now() - set, 0.5);
    EXPECT_LT(Time::Now() - set, 0.8) << "a small win held the round as a celebration would";
    ExpectCreditSettled();
}

// A tap closes a big win's celebration at once, and its buzz with it; the lit lines stay on the darkened grid until the
// next spin's clear-down.
TEST_F(StoneSageRound, ATapClosesACelebrationAtOnce) {
    const StoneSage_QvGM& slot = *Scenes::Find<StoneSage_QvGM>();
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [&] { return slot.mBigWinArtController->IsOpen; });
    PlayFor(0.2);
    const Cells lit = slot.winShow->Lit();
    ASSERT_FALSE(lit.empty());
    Tap("SpinButton");
    PlayFor(0.1);
    EXPECT_FALSE(slot.mBigWinArtController->IsOpen);
    EXPECT_EQ(slot.winShow->Lit(), lit) << "the tap put the lines out";
    PlayOut();
    ExpectCreditSettled();
}

// The respin's three boards come with the spin that starts it: they are played without a request or a stake, and the
// exit opens once the last has been shown.
TEST_F(StoneSageRound, ARespinIsPlayedBackFromOneResult) {
    const double before = Server().account().balance;
    const double bet = MainUser().TotalBet;
    Deal("respin-3");
    Stake();
    PlayUntil("the respin", [] { return Round().RightRollActor == 3; });
    const double after = Server().account().balance;
    PlayOut();
    ASSERT_EQ(Records().size(), 1u) << "one request";
    EXPECT_NEAR(Records().front().TotalBet, bet, 1e-9);
    EXPECT_NEAR(after, before - bet + Records().front().TotalWin, 1e-6) << "the whole respin is paid at once";
    EXPECT_EQ(Round().RightRollActor, 0);
    ExpectCreditSettled();
    Wait(1);
    EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr);
}

// Taken up again half way through a respin, its boards wait for a spin press and are played once more without a
// request or a charge. The seat's store keeps no peach values: the peaches show none, and the win shown at the end is
// the respin's whole award as the server paid it.
TEST_F(StoneSageRound, ARespinLeftHalfWayIsPlayedAgainAtAPressWithBarePeaches) {
    Deal("respin-3");
    Stake();
    PlayUntil("the respin going on", [] { return Round().RightRollActor == 3 && UserInterfaceInfo().IsPlaying; });
    PlayFor(3);
    const double paid = Server().account().balance;
    const int dealt = RoundsDealt();
    const double award = Round().JpBonusPoint;
    KillClient();
    SignIn();
    TakeSeat("StoneSage");
    WaitUntil("the game's controls", [this] {
        TryTap("InformationEnterButton");
        return Sight::FindTappable("SpinButton") != nullptr;
    });
    Wait(8);
    EXPECT_FALSE(UserInterfaceInfo().IsPlaying) << "the respin started without a press";
    EXPECT_EQ(Round().RightRollActor, 3);
    Tap("SpinButton");
    bool valueShown = false;
    WaitUntil(
        "the respin's end",
        [&] {
            const StoneSage_QvGM& game = *Scenes::Find<StoneSage_QvGM>();
            for (int cell = 0; cell < heist::kCells; ++cell) {
                valueShown = valueShown || !game.reels->Front(cell).label->GetText().empty();
            }
            return Game().IsAtRest();
        },
        kRoundTimeout);
    EXPECT_FALSE(valueShown) << "a value was made up for a peach";
    EXPECT_EQ(RoundsDealt(), dealt) << "the respin asked the server again";
    EXPECT_NEAR(Server().account().balance, paid, 1e-6) << "the respin was charged again";
    EXPECT_NEAR(MainUser().ArtWinCredit(), award, 1e-6);
    EXPECT_EQ(Round().RightRollActor, 0);
    ExpectCreditSettled();
}

// With the extra bet on, a spin costs half its bet again: shown at the start, and charged by the server alike.
TEST_F(StoneSageRound, TheExtraBetCostsHalfTheBetAgain) {
    const double bet = MainUser().TotalBet;
    const double before = Server().account().balance;
    UserInterfaceInfo().IsExtraBet = true;
    Deal("lose");
    Stake();
    PlayUntil("the reels", [] { return UserInterfaceInfo().IsPlaying; });
    EXPECT_NEAR(MainUser().ArtCredit(), before - 1.5 * bet, 1e-6);
    PlayOut();
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_NEAR(Records().front().TotalBet, 1.5 * bet, 1e-6);
    EXPECT_NEAR(Server().account().balance, before - 1.5 * bet, 1e-6);
    ExpectCreditSettled();
}

// The testers' mixed panel decides each spin's extra bet: drawn on at 100 % it goes out with the extra bet's level,
// and with only the buy part on it goes out without, though the player had chosen it.
TEST_F(StoneSageRound, TheTestersMixedPanelSetsEachSpinsExtraBet) {
    auto& mixed = Scenes::AddPersistent("EBIFMixTest").Add<EBIFMixTest>();
    for (const bool extraBet : {true, false}) {
        mixed.extraBet = {.on = extraBet, .percent = 100};
        mixed.buy = {.on = !extraBet, .percent = 100};
        UserInterfaceInfo().IsExtraBet = !extraBet;
        Deal("lose");
        Stake();
        PlayOut();
        const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
        const auto bet = std::ranges::find_if(requests.rbegin(), requests.rend(), [](const GameData& request) {
            return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo;
        });
        ASSERT_NE(bet, requests.rend());
        EXPECT_EQ(bet->betInfo->PlayMode, extraBet ? MainUser().ExtraBetUnitIndex + 1 : 0) << extraBet;
        EXPECT_EQ(UserInterfaceInfo().IsExtraBet, extraBet);
        ExpectCreditSettled();
    }
}

// The information pages greet the player as the seat is taken; the opening film waits for them to be closed, and no
// round can be staked meanwhile.
TEST_F(StoneSageRound, ThePagesGreetThePlayerAndTheOpeningFollowsThem) {
    Leave();
    TakeSeat("StoneSage");
    WaitFor("InformationEnterButton");
    EXPECT_FALSE(Game().IsAtRest());
    EXPECT_EQ(Sight::Find("OpeningLogo"), nullptr) << "the film began under the pages";
    Tap("InformationEnterButton");
    WaitFor("OpeningLogo");
    EXPECT_EQ(Sight::Find("InformationEnterButton"), nullptr);
    Play();
    ExpectCreditSettled();
}

// The blue monkeys eat as each peach opens on its plate and sends an ingot to every one of them; their takes count up
// peach by peach to the sum of all, and they laugh once they have it. Each stays eating until it laughs, and laughing
// until the grid is cleared.
TEST_F(StoneSageRound, TheMonkeysEatAndLaughThroughASteal) {
    const auto game = [] { return Scenes::Find<StoneSage_QvGM>(); };
    const auto posing = [&](std::string_view clip) {
        for (int cell = 0; cell < heist::kCells; ++cell) {
            const Skeleton* figure = game()->reels->Front(cell).Figure();
            if (figure != nullptr && figure->AnimationName() == clip) return true;
        }
        return false;
    };
    Deal("big-steal");
    Stake();
    const auto posesOfBlue = [&] {
        std::set<std::string> poses;
        for (const int cell : game()->Award().blue.cells) {
            const Skeleton* figure = game()->reels->Front(cell).Figure();
            poses.insert(figure != nullptr ? std::string(figure->AnimationName()) : std::string());
        }
        return poses;
    };
    PlayUntil("the monkeys eating", [&] { return posing("SS_Symbol_Eat"); });
    bool opened = false;
    std::set<std::string> counted;
    std::set<std::string> beforeTheLaugh;
    PlayUntil("the monkeys laughing", [&] {
        beforeTheLaugh.merge(posesOfBlue());
        opened = opened || Sight::Find("PeachBig") != nullptr;
        counted.insert(std::string(game()->reels->Front(game()->Award().blue.cells.front()).label->GetText()));
        return posing("SS_Symbol_Laugh");
    });
    EXPECT_TRUE(opened) << "no peach opened";
    double sum = 0;
    for (const heist::Strongroom& peach : game()->Award().strongrooms) {
        sum += peach.value;
        EXPECT_TRUE(counted.contains(CellValueText(sum, 10000))) << "the take did not pass " << sum;
    }
    for (const int cell : game()->Award().blue.cells) {
        EXPECT_EQ(game()->reels->Front(cell).label->GetText(), CellValueText(sum, 10000));
    }
    EXPECT_FALSE(beforeTheLaugh.contains("SS_Symbol_Idle")) << "a monkey stopped eating before its laugh";
    PlayUntil("the round's end", [] { return !UserInterfaceInfo().IsPlaying; });
    EXPECT_EQ(posesOfBlue(), std::set<std::string>{"SS_Symbol_Laugh"}) << "a monkey stopped laughing";
    PlayOut();
    ExpectCreditSettled();
}

// The information pages stand half as large again upright as lying down, and a second turn the same way changes
// nothing.
TEST_F(StoneSageRound, TheInformationPagesGrowHalfAgainUpright) {
    Leave();
    TakeSeat("StoneSage");
    WaitFor("InformationEnterButton");
    const InformationPanelCtrl& panel = *Slot().information;
    ASSERT_FALSE(panel.items.empty());
    const auto scales = [&panel] {
        std::vector<float> all;
        for (const Ref<Node>& page : panel.items) all.push_back(page->scale.x);
        return all;
    };
    const std::vector<float> lying = scales();
    Window& window = Presenter::Get().GetWindow();
    for (const Vec2 size : {Vec2(1080, 1920), Vec2(1200, 2000)}) {
        window.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        Wait(1);
        ASSERT_TRUE(Screen::IsPortrait());
        for (std::size_t page = 0; page < lying.size(); ++page) {
            EXPECT_FLOAT_EQ(scales()[page], lying[page] * 1.5f) << size.y;
        }
    }
    window.Resize(1920, 1080);
    Wait(1);
    EXPECT_EQ(scales(), lying);
    EXPECT_LT(lying.front(), 1) << "lying down, the pages are smaller than the window onto them";
}

// A respin of three: fire and one of the opening sounds as it opens, fire and a peach hit on each of its spins, and at
// its end the total's sounds with the coins' loop, which stops as the figure has flown. The spin that starts it shows
// its wins half a second after the reels rest, and the red monkey comes up a second after them; the songs stop at
// once, without fading.
TEST_F(StoneSageRound, ARespinOpensAndEndsWithItsOwnSoundsAndTimes) {
    SoundPlays plays;
    const int buzzes = VibrationRequests();
    Deal("respin-3");
    Stake();
    PlayUntil("the reels at rest", [] { return UserInterfaceInfo().IsPlaying && Slot().reels->rollEnd == 5; });
    const double rested = Time::Now();
    const bool lines = !Slot().outcome.wins.empty();
    PlayUntil("the red monkey", [&] { return PlaysOfAny(plays, SS_snd_respinStart, 2) > 0; });
    EXPECT_GE(Time::Now() - rested, 0.5 + (lines ? 2.5 : 0) + 1) << "lines: " << lines;
    EXPECT_EQ(VibrationRequests(), buzzes + 1) << "the jump buzzes once";
    EXPECT_TRUE(GameAudio().Player().SoundingNow(AudioInfo::AudioType::music).empty())
        << "the base game's song stops at once as the red monkey jumps";
    PlayUntil("the respin's end", [&] { return plays.Of(SS_snd_respinEnd) > 0; });
    EXPECT_TRUE(GameAudio().IsSoundPlaying(SS_snd_coin_loop));
    EXPECT_TRUE(GameAudio().Player().SoundingNow(AudioInfo::AudioType::music).empty())
        << "the respin's song stops at once at its end";
    PlayOut();
    EXPECT_EQ(PlaysOfAny(plays, SS_snd_respinAnimStart, 2), 1);
    EXPECT_EQ(PlaysOfAny(plays, SS_snd_respinPeachHit, 3), 3);
    EXPECT_EQ(plays.Of(SS_snd_fire), 4);
    for (const StoneSage_Sound once : {SS_snd_respin_out, SS_snd_respinEndAnim, SS_snd_coin_loop, SS_snd_respin_out2}) {
        EXPECT_EQ(plays.Of(once), 1) << EnumName(once);
    }
    EXPECT_FALSE(GameAudio().IsSoundPlaying(SS_snd_coin_loop));
    ExpectCreditSettled();
}

// The respin panel through a respin of three: its entry as the respin opens, its collect entry on each of the three
// spins, and its end, whose award reaches the server's total three seconds in and goes as the monkey king flies off
// a second and a half later. The panel is gone once the respin is over.
TEST_F(StoneSageRound, TheRespinPanelComesInAtEachStepOfARespin) {
    Deal("respin-3");
    Stake();
    const auto panel = [] { return Slot().respinCtrl; };
    std::map<std::string, int> entries;
    std::string was;
    double endAt = -1;
    double awardAt = -1;
    PlayUntil("the monkey king flying off", [&] {
        const Animator& figure = *panel()->fullbodyStoneSage;
        const std::string now = figure.GetNode().ActiveInHierarchy() ? std::string(figure.StateName()) : "";
        if (now != was && !now.empty()) {
            ++entries[now];
            EXPECT_TRUE(panel()->baseBlack->GetNode().ActiveInHierarchy()) << now << " without the cover";
            endAt = now == "SS_Eat_End" ? Time::Now() : endAt;
        }
        was = now;
        if (endAt >= 0 && awardAt < 0 && panel()->AwardText->GetText() == ScoreText(Round().JpBonusPoint, 0)) {
            awardAt = Time::Now();
        }
        return now == "SS_Flying_Respin";
    });
    EXPECT_EQ(entries["SS_Look_Respin"], 1);
    EXPECT_EQ(entries["SS_Laugh_Respin"], 3);
    EXPECT_EQ(entries["SS_Eat_End"], 1);
    EXPECT_EQ(entries["SS_Laugh"], 0);
    EXPECT_NEAR(awardAt - endAt, 3, 0.1);
    EXPECT_NEAR(Time::Now() - endAt, 4.5, 0.1);
    EXPECT_FALSE(panel()->AwardText->GetNode().ActiveSelf());
    PlayOut();
    Wait(0.5);
    for (const Node* layer : {&panel()->baseBlack->GetNode(), &panel()->BGFX->GetNode(),
                              &panel()->fullbodyStoneSage->GetNode(), &panel()->fireParticle->GetNode()}) {
        EXPECT_FALSE(layer->ActiveSelf()) << layer->name;
    }
    ExpectCreditSettled();
}

// The red monkey jumps as the respin starts and stays as its jump left it while the respin panel comes in and stands;
// only then does it settle, looking about, in a puff of smoke with its sound, before the first respin spin.
TEST_F(StoneSageRound, TheRedMonkeyHoldsItsJumpUntilTheRespinPanelHasStood) {
    Deal("respin");
    Stake();
    const auto redPose = [] {
        const int red = Slot().Award().red.Cell();
        const Skeleton* figure = red >= 0 ? Slot().reels->Front(red).Figure() : nullptr;
        return figure != nullptr ? std::string(figure->AnimationName()) : std::string();
    };
    PlayUntil("the red monkey's jump", [&] { return redPose() == "SS_Jump_Respin"; });
    const double jumpedAt = Time::Now();
    SoundPlays plays;
    PlayUntil("the respin panel", [] { return Slot().respinCtrl->fullbodyStoneSage->GetNode().ActiveInHierarchy(); });
    PlayUntil("the red monkey settling", [&] {
        EXPECT_TRUE(redPose() == "SS_Jump_Respin" || redPose() == "SS_Symbol_Look_Respin") << redPose();
        return redPose() == "SS_Symbol_Look_Respin";
    });
    EXPECT_GT(Time::Now() - jumpedAt, 5) << "the monkey settled before the panel had stood its time";
    EXPECT_EQ(plays.Of(SS_snd_symbolSmoke), 1) << "it settles in its own puff of smoke";
    EXPECT_EQ(plays.Of(SS_snd_reel_spin_1), 0) << "it settles before the first respin spin";
    PlayOut();
    ExpectCreditSettled();
}

// After each collection the red monkey stays as its laugh left it until it has climbed; one row higher it looks about.
TEST_F(StoneSageRound, TheRedMonkeyHoldsItsLaughUntilItClimbs) {
    Deal("respin-3");
    Stake();
    const auto red = [] {
        for (int cell = 0; cell < heist::kCells; ++cell) {
            const CellView& view = Slot().reels->Front(cell);
            if (&view != &Slot().reels->Cell(cell) && view.Symbol() == RedStoneSage && view.Figure() != nullptr) {
                return std::pair(cell, std::string(view.Figure()->AnimationName()));
            }
        }
        return std::pair(-1, std::string());
    };
    int laughedAt = -1;
    int climbs = 0;
    PlayUntil("the respin's end", [&] {
        const auto [cell, pose] = red();
        if (pose == "SS_Symbol_Laugh_Respin") {
            laughedAt = cell;
        } else if (laughedAt >= 0 && cell == laughedAt) {
            ADD_FAILURE() << "the red monkey went from its laugh to " << pose << " before it climbed";
            laughedAt = -1;
        } else if (laughedAt >= 0 && cell == laughedAt - 1) {
            EXPECT_EQ(pose, "SS_Symbol_Look_Respin");
            ++climbs;
            laughedAt = -1;
        }
        return Round().RightRollActor == 0 && Slot().IsAtRest();
    });
    EXPECT_EQ(climbs, 2);
    ExpectCreditSettled();
}

// The red monkey jumps and eats as a big monkey, placed off its cell's middle, over the red background, each pose its
// own big picture; as it looks about or laughs, and as a blue monkey eats and laughs, each pose has its own picture at
// its cell's size, with no red background.
TEST_F(StoneSageRound, TheRedMonkeyJumpsAndEatsAsABigMonkeyOverItsRedBackground) {
    struct Dress {
        bool red;
        Sprite picture;
        Vec2 at;
    };
    const auto dressOf = [](int cell) -> std::optional<Dress> {
        const Skeleton* figure = Slot().reels->Front(cell).Figure();
        if (figure == nullptr) return std::nullopt;
        const Node& node = figure->GetNode();
        const Node* back = node.FindChild("RedBack");
        const Node& body = node.Child("Body");
        return Dress{back != nullptr && back->ActiveSelf(), body.Get<Image>().sprite, body.position.XY()};
    };
    const auto posedRed = [&](std::string_view clip) {
        const int red = Slot().Award().red.Cell();
        const Skeleton* figure = red >= 0 ? Slot().reels->Front(red).Figure() : nullptr;
        return figure != nullptr && figure->AnimationName() == clip;
    };
    Deal("respin");
    Stake();
    const struct {
        const char* clip;
        bool big;
        const char* picture;
    } poses[] = {{"SS_Jump_Respin", true, "IdleMonkey"},
                 {"SS_Symbol_Look_Respin", false, "RedMonkeyLook"},
                 {"SS_Eat_Respin", true, "BigMonkeyEat"},
                 {"SS_Symbol_Laugh_Respin", false, "RedMonkeyLaugh"}};
    for (const auto& pose : poses) {
        PlayUntil(pose.clip, [&] { return posedRed(pose.clip); });
        const std::optional<Dress> dress = dressOf(Slot().Award().red.Cell());
        ASSERT_TRUE(dress) << pose.clip;
        EXPECT_EQ(dress->red, pose.big) << pose.clip;
        EXPECT_TRUE(dress->picture == FindSprite(pose.picture)) << pose.clip;
        // Off its place by no more than the pose's own motion so far.
        EXPECT_NEAR(dress->at.x, pose.big ? 16.4f : 0, 5) << pose.clip;
    }
    PlayOut();
    Deal("steal");
    Stake();
    for (const auto& [clip, picture] : {std::pair{"SS_Symbol_Eat", "MonkeyEat"}, {"SS_Symbol_Laugh", "MonkeyLaugh"}}) {
        PlayUntil(clip, [&] {
            for (const int cell : Slot().Award().blue.cells) {
                if (const Skeleton* figure = Slot().reels->Front(cell).Figure();
                    figure != nullptr && figure->AnimationName() == clip) {
                    const std::optional<Dress> dress = dressOf(cell);
                    EXPECT_FALSE(dress->red) << clip;
                    EXPECT_TRUE(dress->picture == FindSprite(picture)) << clip;
                    return true;
                }
            }
            return false;
        });
    }
    PlayOut();
    ExpectCreditSettled();
}

// As the red monkey climbs a row its take goes up with it as it was written, in silver or gold alike, through every
// climb of a respin.
TEST_F(StoneSageRound, TheRedMonkeysTakeKeepsItsColourAsItClimbs) {
    Deal("respin-3");
    Stake();
    // The pinned red monkey: its cell, what its take reads, and in which colour.
    struct Take {
        int cell = -1;
        std::string text;
        TextStyle look;
    };
    const auto red = [] {
        for (int cell = 0; cell < heist::kCells; ++cell) {
            const CellView& view = Slot().reels->Front(cell);
            if (&view != &Slot().reels->Cell(cell) && view.Symbol() == RedStoneSage) {
                return Take{cell, view.label->GetText(), view.label->style};
            }
        }
        return Take{};
    };
    Take before = red();
    int climbs = 0;
    PlayUntil("the respin's end", [&] {
        const Take now = red();
        if (before.cell >= 0 && now.cell == before.cell - 1 && !before.text.empty()) {
            ++climbs;
            EXPECT_EQ(now.text, before.text);
            EXPECT_EQ(now.look.color, before.look.color) << "climb " << climbs;
            EXPECT_EQ(now.look.gradient, before.look.gradient) << "climb " << climbs;
        }
        before = now;
        return Round().RightRollActor == 0 && Slot().IsAtRest();
    });
    EXPECT_EQ(climbs, 2);
    ExpectCreditSettled();
}

// The idle monkey that a steal sends off comes back as the next spin starts, but not as a respin starts; after a
// respin it comes back only if its last spin was a steal.
TEST_F(StoneSageRound, TheIdleMonkeyComesBackAfterAStealUnlessARespinStarts) {
    const auto idle = [] { return Slot().idleSS->ActiveSelf(); };
    const auto started = [] { return UserInterfaceInfo().IsPlaying && Slot().reels->rollEnd == 0; };
    Deal("steal");
    Play();
    EXPECT_FALSE(idle());
    Deal("lose");
    SoundPlays plays;
    Stake();
    PlayUntil("the spin", started);
    EXPECT_TRUE(idle()) << "back after the steal";
    EXPECT_EQ(plays.Of(SS_snd_symbolSmoke), 0) << "its puff of smoke is silent";
    PlayOut();
    Deal("steal");
    Play();
    Deal("respin");
    Stake();
    PlayUntil("the spin", started);
    EXPECT_FALSE(idle()) << "back as the respin started";
    PlayOut();
    const bool stole = Slot().Award().steal;
    Deal("lose");
    Stake();
    PlayUntil("the spin", started);
    EXPECT_EQ(idle(), stole);
    PlayOut();
    ExpectCreditSettled();
}

// The spin that starts a respin lights its line wins alone, and its three scatters once the lines are cleared, before
// the red monkey jumps.
TEST_F(StoneSageRound, ARespinsFirstSpinLightsItsScattersAfterItsLines) {
    SoundPlays plays;
    Deal("scattered-respin");
    Stake();
    PlayUntil("the reels at rest", [] { return UserInterfaceInfo().IsPlaying && Slot().reels->rollEnd == 5; });
    const Cells scatters = Slot().outcome.scatters.cells;
    ASSERT_EQ(scatters.size(), 3u);
    const auto lit = [](int cell) { return std::ranges::count(Slot().winShow->Lit(), cell) > 0; };
    const auto scattersLit = [&] { return std::ranges::all_of(scatters, lit); };
    if (!Slot().outcome.wins.empty()) {
        PlayUntil("the lines", [] { return !Slot().winShow->Lit().empty(); });
        EXPECT_FALSE(std::ranges::any_of(scatters, lit)) << "the scatters lit with the lines";
    }
    PlayUntil("the scatters", scattersLit);
    EXPECT_EQ(PlaysOfAny(plays, SS_snd_respinStart, 2), 0);
    PlayOut();
    ExpectCreditSettled();
}

// The last free spin's wins show as its reels rest and stand half a second before the count; the end panel follows half
// a second after it. Its line wins light without the payout sound, and so without its end at the count.
TEST_F(StoneSageRound, TheLastFreeSpinsWinsStandHalfASecondBeforeTheEndPanel) {
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the last free spin at rest", [] {
        return Round().FreeGameAction && Round().FreeGameRound == Round().FreeGameRoundTotal &&
               UserInterfaceInfo().IsPlaying && Slot().reels->rollEnd == 5;
    });
    const double rested = Time::Now();
    const bool steal = Slot().Award().steal;
    const int payouts = plays.Of(SS_snd_payout_1) + plays.Of(SS_snd_payout_1_end);
    PlayUntil("the end panel", [&] { return plays.Of(SS_snd_FreeEnd) > 0; });
    if (!steal) {
        // 0.1 s from the reels' rest to the shows, 0.5 s to the count, 0.5 s to the panel.
        EXPECT_NEAR(Time::Now() - rested, 1.1, 0.1);
        ASSERT_FALSE(Slot().Award().outcome.wins.empty()) << "the scenario's last free spin wins on its lines";
        EXPECT_EQ(plays.Of(SS_snd_payout_1) + plays.Of(SS_snd_payout_1_end), payouts);
    }
    PlayOut();
    ExpectCreditSettled();
}

// The end panel writes the free game's totals as the server last sent them, its own spins' win being the total less the
// feature win, whatever the client counted; the celebration that follows is of that total.
TEST_F(StoneSageRound, TheEndPanelWritesTheServersTotals) {
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the last free spin at rest", [] {
        return Round().FreeGameAction && Round().FreeGameRound == Round().FreeGameRoundTotal &&
               UserInterfaceInfo().IsPlaying && Slot().reels->rollEnd == 5;
    });
    constexpr double kTotal = 123.45;
    constexpr double kFeature = 20.25;
    Round().FreeGameTotalWin = kTotal;
    Round().FeatureWin = kFeature;
    PlayUntil("the end panel", [&] { return plays.Of(SS_snd_FreeEnd) > 0; });
    ASSERT_NE(Slot().banner->Headline(), nullptr);
    EXPECT_EQ(Slot().banner->Headline()->GetText(), ScoreText(kTotal));
    std::vector<std::string> values;
    for (const Node* value : Sight::FindAll("BannerValue")) {
        values.push_back(value->Get<Text>().GetText());
    }
    EXPECT_EQ(values, (std::vector{ScoreText(kTotal - kFeature), ScoreText(kFeature)}));
    EXPECT_EQ(Slot().freeGame.bonusWin, kTotal) << "the free game's celebration is of the server's total";
    PlayOut();
}

// Upright the idle monkey sits over the reels; on a screen taller than 1366 pixels it grows with the height, up to
// twice its upright size, once the screen is resized after the turn. Lying down it has its own size again.
TEST_F(StoneSageRound, TheIdleMonkeyGrowsWithATallUprightScreen) {
    Window& window = Presenter::Get().GetWindow();
    const auto scale = [] { return Slot().idleSS->scale.x; };
    window.Resize(1080, 2400);
    Wait(1);
    ASSERT_TRUE(Screen::IsPortrait());
    EXPECT_NE(Sight::Find("IdleMonkey"), nullptr);
    EXPECT_FLOAT_EQ(scale(), 0.8f) << "it grew before the screen was resized";
    window.Resize(1200, 2732);
    Wait(0.1);
    EXPECT_FLOAT_EQ(scale(), 1.6f);
    window.Resize(2400, 1080);
    Wait(1);
    EXPECT_FLOAT_EQ(scale(), 1);
    window.Resize(1080, 3600);
    Wait(1);
    window.Resize(1200, 4000);
    Wait(0.1);
    EXPECT_FLOAT_EQ(scale(), 2) << "it grows to twice its size at most";
}

// As the screen turns, the main canvas' scale is published, and goes to the testers' log, when it changes: the
// screen's width over the reference width, the small scale at 0.9 or less, at most 1. It is worked out twice: with the
// reference that the game gives the canvas (1366 lying down, 1820 on a 3:4 screen and 1520 on a 10:16 screen upright,
// else the screen's own), then with the screen's own reference for the orientation (1366 lying down, 768 upright),
// which its layout gives every canvas back in between. A factor above 1 is held against the 1 published, so it is
// published again each time.
TEST_F(StoneSageRound, EachNewScaleOfTheCanvasGoesToTheTestersLog) {
    TestLog::TestLogEnable(true);
    TestLog::ClearText();
    std::vector<std::string> published;
    const Object listener;
    StoneSage_CanvasScaleWatcher::OnCanvasScaleChanged.Subscribe(
        listener, [&published](float scale) { published.push_back(fmt::format("縮小至: {}", scale)); });
    Window& window = Presenter::Get().GetWindow();
    const auto written = [] {
        std::vector<std::string> lines;
        std::istringstream text(TestLog::InfoText());
        for (std::string line; std::getline(text, line);) {
            if (const auto at = line.find("縮小至: "); at != std::string::npos) lines.push_back(line.substr(at));
        }
        return lines;
    };
    window.Resize(600, 1000);  // upright, 600 / 768 both times: the small scale, published once
    Wait(1);
    EXPECT_THAT(written(), testing::ElementsAre("縮小至: 0.56222"));
    window.Resize(2400, 1080);
    Wait(1);
    EXPECT_THAT(written(), testing::ElementsAre("縮小至: 0.56222", "縮小至: 1", "縮小至: 1"));
    window.Resize(1800, 2400);  // a 3:4 screen upright: 1800 / 1820, then 1800 / 768
    Wait(1);
    EXPECT_THAT(written(), testing::ElementsAre("縮小至: 0.56222", "縮小至: 1", "縮小至: 1",
                                                fmt::format("縮小至: {}", 1800.f / 1820), "縮小至: 1"));
    window.Resize(2400, 1080);
    Wait(1);
    window.Resize(1080, 2400);  // a tall phone upright: 1080 / 768 both times
    Wait(1);
    EXPECT_EQ(written().size(), 9);
    EXPECT_EQ(written().back(), "縮小至: 1");
    EXPECT_EQ(published, written());
    TestLog::TestLogEnable(false);
}

// Each new scale of the canvas sizes every particle effect of the scene to it, a hidden one's too. A phone's upright
// screen, wider than nine tenths of the upright reference, leaves them at their size.
TEST_F(StoneSageRound, TheSceneParticleEffectsTakeEachNewScaleOfTheCanvas) {
    const std::vector<Particles*> effects = Scenes::Current().FindAllInChildren<Particles>(true);
    ASSERT_GE(effects.size(), 3u);
    ASSERT_TRUE(
        std::ranges::any_of(effects, [](const Particles* effect) { return !effect->GetNode().ActiveInHierarchy(); }));
    Window& window = Presenter::Get().GetWindow();
    // Found again at each look: an effect that has played out meanwhile is gone from the scene.
    const auto expectScaled = [](float scale) {
        for (const Particles* effect : Scenes::Current().FindAllInChildren<Particles>(true)) {
            EXPECT_FLOAT_EQ(effect->GetNode().scale.x, scale) << effect->GetNode().name;
            EXPECT_FLOAT_EQ(effect->GetNode().scale.z, scale) << effect->GetNode().name;
        }
    };
    window.Resize(600, 1000);
    Wait(1);
    expectScaled(StoneSage_CanvasScaleWatcher::kSmallScale);
    window.Resize(2400, 1080);
    Wait(1);
    expectScaled(1);
    window.Resize(1080, 2400);
    Wait(1);
    expectScaled(1);
    window.Resize(1000, 600);
    Wait(1);
    expectScaled(StoneSage_CanvasScaleWatcher::kSmallScale);  // 1000 / 1366 lying down
}

// Upright screens of 3:4 and of 10:16 keep the idle monkey at its plain upright size, however tall they are.
TEST_F(StoneSageRound, TheIdleMonkeyKeepsItsSizeOnA3By4Or10By16UprightScreen) {
    Window& window = Presenter::Get().GetWindow();
    for (const Vec2 size : {Vec2{1536, 2048}, Vec2{1600, 2560}}) {
        window.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        Wait(1);
        ASSERT_TRUE(Screen::IsPortrait());
        window.Resize(static_cast<int>(size.x) + 4, static_cast<int>(size.y) + 4);
        Wait(0.1);
        EXPECT_FLOAT_EQ(Slot().idleSS->scale.x, 0.8f) << size.x << "x" << size.y;
        window.Resize(2400, 1080);
        Wait(1);
    }
}

// On a tall upright screen the smoke in which the idle monkey goes grows with the height as the monkey does.
TEST_F(StoneSageRound, TheIdleMonkeysSmokeGrowsWithATallUprightScreen) {
    Window& window = Presenter::Get().GetWindow();
    window.Resize(1080, 1800);
    Wait(1);
    window.Resize(1200, 2000);
    Wait(0.1);
    ASSERT_FLOAT_EQ(Slot().idleSS->scale.x, 0.8f * 2000 / 1366);
    Node& beside = *Slot().idleSS->Parent();
    Deal("steal");
    Stake();
    PlayUntil("the monkey gone", [] { return !Slot().idleSS->ActiveSelf(); });
    const Node* puff = beside.FindChild("Fog");
    ASSERT_NE(puff, nullptr);
    EXPECT_FLOAT_EQ(puff->scale.x, 2000.f / 1366);
    PlayOut();
    ExpectCreditSettled();
}

// The box counts the spins left as each spin was asked for: all of them through the first free spin, one through the
// last.
TEST_F(StoneSageRound, TheSpinsLeftStandThroughEachFreeSpin) {
    Deal("free-games");
    Stake();
    const auto shown = [] { return Sight::TextOf(*Sight::Find("FreeSpinsLeft")); };
    const auto atRest = [](int round) {
        return [round] {
            return Round().FreeGameAction && Round().FreeGameRound == round && UserInterfaceInfo().IsPlaying &&
                   Slot().reels->rollEnd == 5;
        };
    };
    PlayUntil("the first free spin at rest", atRest(1));
    const int total = Round().FreeGameRoundTotal;
    ASSERT_GT(total, 1);
    EXPECT_EQ(shown(), std::to_string(total));
    PlayUntil("the second free spin at rest", atRest(2));
    EXPECT_EQ(shown(), std::to_string(total - 1));
    PlayUntil("the last free spin at rest", atRest(total));
    EXPECT_EQ(shown(), "1");
    PlayOut();
    ExpectCreditSettled();
}

// The spins left are the round's counters as they stand, even where the played spins would pass the total.
TEST_F(StoneSageRound, TheSpinsLeftAreNotHeldAtZero) {
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin at rest", [] {
        return Round().FreeGameAction && Round().FreeGameRound == 1 && UserInterfaceInfo().IsPlaying &&
               Slot().reels->rollEnd == 5;
    });
    Round().FreeGameRound = Round().FreeGameRoundTotal + 2;
    PlayUntil("the next free spin", [] { return !Slot().reels->AtRest(); });
    EXPECT_EQ(Sight::TextOf(*Sight::Find("FreeSpinsLeft")), "-2");
    PlayOut();
}

// The free game's backdrop, reel frame and box of spins left are up at once with its start panel, and stay through the
// end panel until it goes out, six seconds into its seven. The panel's soldier comes on at two seconds.
TEST_F(StoneSageRound, TheFreeGamesSceneryStandsUntilTheEndPanelGoesOut) {
    SoundPlays plays;
    Deal("free-games");
    Stake();
    const auto freeScenery = [] {
        const Node* frame = Slot().reels->GetNode().Parent()->FindChild("Frame");
        return std::tuple(Sight::Find("FreeBackdrop") != nullptr, Sight::Find("FreeGameBox") != nullptr,
                          frame->Get<Image>().sprite == FindSprite("FreeReelFrame"));
    };
    PlayUntil("the start panel", [&] { return plays.Of(SS_snd_FreeStart) > 0; });
    PlayFor(0.05);
    EXPECT_NE(Sight::Find("StartBoom"), nullptr) << "the start panel opened without its burst";
    EXPECT_TRUE(Sight::Find("FreeBackdrop") != nullptr);
    EXPECT_EQ(Sight::Find("FreeBackdrop")->alpha, 1) << "the backdrop faded in";
    EXPECT_EQ(std::get<2>(freeScenery()), true);
    PlayUntil("the end panel", [&] { return plays.Of(SS_snd_FreeEnd) > 0; });
    PlayFor(1.9);
    EXPECT_EQ(Sight::Find("EndSoldier"), nullptr) << "the soldier came on early";
    PlayFor(0.2);
    EXPECT_NE(Sight::Find("EndSoldier"), nullptr);
    EXPECT_NE(Sight::Find("EndSparkle"), nullptr);
    PlayFor(3.8);
    EXPECT_EQ(freeScenery(), std::tuple(true, true, true));
    EXPECT_TRUE(Slot().banner->IsOpen());
    PlayFor(0.2);
    EXPECT_EQ(freeScenery(), std::tuple(false, false, false));
    EXPECT_FALSE(Slot().banner->IsOpen());
    PlayOut();
    EXPECT_EQ(freeScenery(), std::tuple(false, false, false));
    ExpectCreditSettled();
}

// The monkeys take the peaches, in a steal and on a respin spin, without darkening the cells that take no part.
TEST_F(StoneSageRound, TheMonkeysTakeThePeachesOnAnUndarkenedGrid) {
    for (const char* scenario : {"steal", "respin-3"}) {
        SCOPED_TRACE(scenario);
        SoundPlays plays;
        Deal(scenario);
        Stake();
        PlayUntil("the peaches' turns", [&] { return plays.Of(SS_snd_coin_move) > 0; });
        for (int cell = 0; cell < heist::kCells; ++cell) {
            EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, kWhite) << "cell " << cell;
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// The spin that starts a respin: once its line wins have stood, their cells stay lit on the darkened grid as the red
// monkey jumps, with the lines' paths gone.
TEST_F(StoneSageRound, TheRespinStartsOverItsLitLineWins) {
    SoundPlays plays;
    Deal("lined-respin");
    Stake();
    PlayUntil("the red monkey's jump", [&] { return PlaysOfAny(plays, SS_snd_respinStart, 2) > 0; });
    Cells won;
    for (const Win& win : Slot().Award().outcome.wins) {
        won.insert(won.end(), win.cells.begin(), win.cells.end());
    }
    ASSERT_FALSE(won.empty());
    const int red = Slot().Award().red.Cell();
    for (int cell = 0; cell < heist::kCells; ++cell) {
        const bool lit = std::ranges::count(won, cell) > 0;
        EXPECT_EQ(std::ranges::count(Slot().winShow->Lit(), cell) > 0, lit) << "cell " << cell;
        if (cell != red) {
            EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color == kWhite, lit) << "cell " << cell;
        }
    }
    PlayOut();
    ExpectCreditSettled();
}

// After a steal the round's win stands over the reels with a burst of coins, and no line is lit or sounds.
TEST_F(StoneSageRound, AStealLeavesTheRoundsWinOverTheReelsWithABurstOfCoins) {
    SoundPlays plays;
    Deal("steal");
    Play();
    EXPECT_TRUE(Slot().Award().steal);
    EXPECT_TRUE(Slot().winShow->ShowsAmount());
    EXPECT_EQ(plays.Of(SS_snd_coin_pump), 1);
    EXPECT_EQ(plays.Of(SS_snd_payout_1), 0);
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    ExpectCreditSettled();
}

// The spin that wins the free game: its scatter sound, a buzz for each scatter past the second, and three seconds
// later the start panel, which stands six seconds and half a second more before the spin ends. More free spins won
// inside it are not announced; its box counts spins and no win.
TEST_F(StoneSageRound, TheFreeGameOpensAfterItsScattersAndAnnouncesNoMoreSpins) {
    SoundPlays plays;
    const int before = VibrationRequests();
    Deal("retrigger");
    Stake();
    PlayUntil("the scatters", [&] { return plays.Of(SS_snd_scatterhit) > 0; });
    const double scattered = Time::Now();
    PlayFor(0.7);
    EXPECT_EQ(VibrationRequests() - before, Slot().outcome.scatters.Count() - 2);
    const int ends = GameEnds();
    PlayUntil("the start panel", [&] { return plays.Of(SS_snd_FreeStart) > 0; });
    EXPECT_NEAR(Time::Now() - scattered, 3, 0.05);
    EXPECT_EQ(GameEnds(), ends) << "the spin ended before its start panel";
    PlayUntil("the spin's end", [&] { return GameEnds() > ends; });
    EXPECT_NEAR(Time::Now() - scattered, 3 + 6 + 0.5 + 0.1, 0.1);
    PlayOut();
    EXPECT_EQ(plays.Of(SS_snd_FreeStart), 1) << "more free spins were announced";
    EXPECT_EQ(plays.Of(SS_snd_scatterhit), 1);
    EXPECT_EQ(plays.Of(SS_snd_FreeEnd), 1);
    EXPECT_EQ(plays.Of(SS_snd_soldier_swipe), 1);
    EXPECT_EQ(Sight::Find("FreeGameWin"), nullptr);
    ExpectCreditSettled();
}

// The exit locks as soon as the result of the spin that wins a free game has come in: the player can't leave during
// its show, before the free game has opened.
TEST_F(StoneSageRound, TheExitLocksAsTheFreeGamesResultComesIn) {
    const auto locked = [] { return MainPlaneManager::Instance()->ExitButton.IsLock; };
    Deal("free-games");
    Stake();
    PlayUntil("the result", [] { return UserInterfaceInfo().IsPlaying; });
    ASSERT_TRUE(Round().FreeGameAction);
    EXPECT_TRUE(locked()) << "as the reels run";
    PlayUntil("the trigger's show", [] { return Slot().reels->rollEnd == 5; });
    PlayFor(3);
    EXPECT_FALSE(TryTap("ExitButton")) << "the player left in the middle of the spin that won the free game";
    PlayOut();
    EXPECT_FALSE(locked()) << "the exit stays locked after the free game";
    ExpectCreditSettled();
}

// The free game's song stops at once at the end panel, with no fade-out, as every song of the game does.
TEST_F(StoneSageRound, TheFreeGamesSongStopsAtOnceAtTheEndPanel) {
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the free game's song", [] { return GameAudio().IsSpecialSongPlaying(StoneSage_Song::SS_bgm_FreeGame); });
    PlayUntil("the end panel", [&] { return plays.Of(SS_snd_FreeEnd) > 0; });
    PlayFor(0.1);
    EXPECT_TRUE(GameAudio().Player().SoundingNow(AudioInfo::AudioType::music).empty())
        << "the free game's song fades out";
    PlayOut();
    ExpectCreditSettled();
}

// A steal on the spin that wins the free game is not shown, but its line wins' round win comes with the burst of
// coins, before the scatters.
TEST_F(StoneSageRound, AStealOnTheFreeGamesTriggerBurstsCoinsWithItsLineWins) {
    SoundPlays plays;
    Deal("stolen-free-games");
    Stake();
    PlayUntil("the scatters", [&] { return plays.Of(SS_snd_scatterhit) > 0; });
    EXPECT_TRUE(Slot().Award().steal);
    EXPECT_FALSE(Slot().outcome.wins.empty());
    EXPECT_EQ(plays.Of(SS_snd_coin_pump), 1);
    EXPECT_EQ(plays.Of(SS_snd_fire), 0) << "the steal was shown";
    PlayOut();
    ExpectCreditSettled();
}

// The blue monkeys eat once the steal's entry has stood its three seconds, and each eats and laughs in a puff of
// smoke, as the idle monkey leaves in one.
TEST_F(StoneSageRound, AStealsMonkeysEatAfterItsEntryInPuffsOfSmoke) {
    SoundPlays plays;
    Deal("steal");
    Stake();
    PlayUntil("the steal's entry", [&] { return plays.Of(SS_snd_fire) > 0; });
    const double entered = Time::Now();
    const Animator& king = *Slot().respinCtrl->fullbodyStoneSage;
    EXPECT_TRUE(king.GetNode().ActiveInHierarchy() && king.IsIn("SS_Laugh")) << "the monkey king laughs at the entry";
    PlayUntil("the monkeys eating", [] {
        const Skeleton* figure = Slot().reels->Front(Slot().Award().blue.cells.front()).Figure();
        return figure != nullptr && figure->AnimationName() == "SS_Symbol_Eat";
    });
    EXPECT_GE(Time::Now() - entered, 2.95);
    EXPECT_FALSE(king.GetNode().ActiveSelf()) << "the panel goes as the peaches open";
    PlayOut();
    // Each monkey's eating and laughing sounds its smoke; the idle monkey's puff as it leaves is silent.
    EXPECT_EQ(plays.Of(SS_snd_symbolSmoke), 2 * static_cast<int>(Slot().Award().blue.cells.size()));
    ExpectCreditSettled();
}

// On the first respin spin the peaches and blue monkeys of the spin that started the respin stay in sight while the
// rest of the grid rolls.
TEST_F(StoneSageRound, TheFirstRespinSpinHoldsItsPeachesAndMonkeys) {
    Deal("respin-3");
    Stake();
    PlayUntil("the respin's start", [] { return Slot().Place().runs && Slot().reels->rollEnd == 5; });
    const Board start = Slot().reels->mResult;
    PlayUntil("the first respin spin", [] { return Slot().Place().step == 1 && UserInterfaceInfo().IsPlaying; });
    PlayFor(0.3);
    int held = 0;
    for (int cell = 0; cell < heist::kCells; ++cell) {
        const bool holds = start[cell] == Peach || start[cell] == StoneSage;
        const CellView& front = Slot().reels->Front(cell);
        const bool pinned = &front != &Slot().reels->Cell(cell);
        held += holds ? 1 : 0;
        if (holds) {
            EXPECT_TRUE(pinned && front.Symbol() == start[cell]) << "cell " << cell;
        } else if (start[cell] != RedStoneSage) {
            EXPECT_FALSE(pinned) << "cell " << cell << " held";
        }
    }
    EXPECT_GT(held, 0);
    PlayOut();
    ExpectCreditSettled();
}

// A respin spin rolls and lands in the symbols' respin pictures, the red monkey's cell showing its background alone;
// the spin that starts the respin keeps the ordinary ones.
TEST_F(StoneSageRound, ARespinSpinIsDrawnInItsRespinPictures) {
    const auto painted = [](int cell, std::string_view prefix) {
        const int symbol = Slot().reels->mResult.at(cell);
        const std::string name =
            symbol == RedStoneSage && prefix == "RespinSymbol" ? "RedSymbolBG" : fmt::format("{}{}", prefix, symbol);
        return Slot().reels->Cell(cell).icon->sprite == FindSprite(name);
    };
    Deal("respin-3");
    Stake();
    PlayUntil("the respin's start", [] { return Slot().Place().runs && Slot().reels->rollEnd == 5; });
    for (int cell = 0; cell < heist::kCells; ++cell) {
        EXPECT_TRUE(painted(cell, "Symbol")) << "cell " << cell;
    }
    PlayUntil("the first respin spin", [] { return Slot().Place().step == 1 && UserInterfaceInfo().IsPlaying; });
    PlayFor(0.3);
    const Reel& rolling = Slot().reels->ReelAt(4);
    ASSERT_TRUE(rolling.IsSpinning());
    int respinPictures = 0;
    for (int index = 0; index < rolling.PasserCount(); ++index) {
        const Sprite& shown = rolling.PasserAt(index).sprite;
        for (int symbol = J; symbol <= RedStoneSage; ++symbol) {
            respinPictures += shown == FindSprite(fmt::format("RespinSymbol{}_Blur", symbol));
        }
    }
    EXPECT_GT(respinPictures, 0) << "rolling";
    PlayUntil("its landing", [] { return Slot().reels->rollEnd == 5; });
    for (int cell = 0; cell < heist::kCells; ++cell) {
        EXPECT_TRUE(painted(cell, "RespinSymbol")) << "cell " << cell;
    }
    PlayOut();
}

// Between respin spins the red monkey rises 110 units over a second, and then takes his place on the row above.
TEST_F(StoneSageRound, TheRedMonkeyRisesARowOverASecond) {
    SoundPlays plays;
    Deal("respin-3");
    Stake();
    // Where he stands until the climb begins.
    float from = 0;
    PlayUntil("the climb", [&] {
        if (plays.Of(SS_snd_up) > 0) {
            return true;
        }
        if (const int red = Slot().Award().red.Cell(); red >= 0) {
            from = Slot().reels->Front(red).GetNode().position.y;
        }
        return false;
    });
    const int cell = Slot().Award().red.Cell();
    ASSERT_GT(heist::kGrid.RowOf(cell), 0);
    const float height = Slot().reels->CellSize().y;
    // His red background rises with him: the cell he leaves shows nothing under him, until the reels turn again.
    EXPECT_EQ(Slot().reels->Cell(cell).Symbol(), 0);
    PlayFor(0.5);
    // Easing out, he is some three quarters of the way up at half the time.
    EXPECT_NEAR(Slot().reels->Front(cell).GetNode().position.y - from, 0.75 * 110, height / 8);
    // The height he has risen by as he takes his place above.
    float risen = 0;
    for (int frame = 0; frame < 60 && Slot().reels->Front(cell - 1).Symbol() != RedStoneSage; ++frame) {
        risen = Slot().reels->Front(cell).GetNode().position.y - from;
        PlayFor(0.02);
    }
    EXPECT_NEAR(risen, 110, 0.5);
    EXPECT_EQ(Slot().reels->Front(cell - 1).Symbol(), RedStoneSage);
    EXPECT_EQ(&Slot().reels->Front(cell), &Slot().reels->Cell(cell));
    EXPECT_EQ(Slot().reels->Cell(cell).Symbol(), 0);
    PlayOut();
    ExpectCreditSettled();
}

// A peach's ingots wait over its middle, and each flies from there to its monkey.
TEST_F(StoneSageRound, APeachsIngotsLeaveFromOverItsMiddle) {
    Deal("steal");
    Stake();
    PlayUntil("the first ingot", [] { return Sight::Find("HeistCoin") != nullptr; });
    const Node& ingot = *Sight::Find("HeistCoin");
    const Node& peach = Slot().reels->Front(Slot().Award().strongrooms.front().cell).GetNode();
    const Vec2 home = peach.ToWorld({0, 73.4f});
    EXPECT_NEAR(ingot.WorldPosition().x, home.x, 0.5);
    EXPECT_NEAR(ingot.WorldPosition().y, home.y, 0.5);
    PlayOut();
    ExpectCreditSettled();
}

// A monkey's take is written 28.5 under its middle, from its first count up to its climb one row higher; a peach's
// value stays in the middle.
TEST_F(StoneSageRound, AMonkeysTakeStandsUnderItsMiddle) {
    const auto takeAt = [](int cell) { return Slot().reels->Front(cell).label->GetNode().position; };
    Deal("steal");
    Stake();
    PlayUntil("the round's end", [] { return !UserInterfaceInfo().IsPlaying; });
    for (const int cell : Slot().Award().blue.cells) {
        ASSERT_FALSE(Slot().reels->Front(cell).label->GetText().empty());
        EXPECT_EQ(takeAt(cell), Vec3(0, -28.5f, 0)) << "blue monkey at " << cell;
    }
    Deal("respin-3");
    Stake();
    PlayUntil("the peaches of the respin's start", [] { return Slot().Place().runs; });
    for (const heist::Strongroom& peach : Slot().Award().strongrooms) {
        EXPECT_EQ(takeAt(peach.cell), Vec3()) << "peach at " << peach.cell;
    }
    SoundPlays plays;
    PlayUntil("the climb", [&] { return plays.Of(SS_snd_up) > 0; });
    const int red = Slot().Award().red.Cell();
    ASSERT_GT(heist::kGrid.RowOf(red), 0);
    EXPECT_EQ(takeAt(red), Vec3(0, -28.5f, 0));
    PlayUntil("the red monkey one row higher", [&] { return Slot().reels->Front(red - 1).Symbol() == RedStoneSage; });
    EXPECT_EQ(takeAt(red - 1), Vec3(0, -28.5f, 0));
    PlayOut();
    ExpectCreditSettled();
}

// A peach that rolls by carries a made-up value of one to ten total bets and a tenth.
TEST_F(StoneSageRound, RollingPeachesCarryValues) {
    const double bet = MainUser().TotalBet;
    int seen = 0;
    Deal("lose");
    Stake();
    PlayUntil("the reels at rest", [&] {
        for (int reel = 0; reel < Slot().reels->ReelCount(); ++reel) {
            const Reel& column = Slot().reels->ReelAt(reel);
            for (int passer = 0; passer < column.PasserCount(); ++passer) {
                const Node* value = column.PasserAt(passer).GetNode().FindChild("Value");
                if (column.PasserAt(passer).GetNode().ActiveInHierarchy() && value && value->ActiveSelf()) {
                    ++seen;
                    const double shown = std::stod(std::string(value->Get<Text>().GetText()));
                    EXPECT_GE(shown, 1.1 * bet - 1e-9);
                    EXPECT_LE(shown, 10.9 * bet + 1e-9);
                }
            }
        }
        return UserInterfaceInfo().IsPlaying && Slot().reels->rollEnd == 5;
    });
    EXPECT_GT(seen, 0);
    PlayOut();
}

// The stop sound goes with the word to stop, not with the landing: one for each reel at the slower speeds, one for all
// at the faster ones and at a press while the reels roll.
TEST_F(StoneSageRound, TheStopSoundsAsTheReelsAreToldToStop) {
    struct Case {
        int level;
        bool press;
        int sounds;
    };
    for (const Case& each : {Case{0, false, 5}, Case{2, false, 1}, Case{3, false, 1}, Case{0, true, 1}}) {
        UserInterfaceInfo().IsQuick = each.level > 0;
        UserInterfaceInfo().QuickSpeedLevel = each.level;
        Object listener;
        std::vector<double> told;
        std::vector<double> heard;
        Slot().reels->onToldToStop.Subscribe(listener, [&](int) {
            if (told.empty() || told.back() != Time::Now()) told.push_back(Time::Now());
        });
        SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
            if (info.clip.name == AudioTag(SS_snd_reel_stop).name) heard.push_back(Time::Now());
        });
        Deal("lose");
        Stake();
        if (each.press) {
            PlayUntil("the reels rolling", [] { return Slot().reels->ReelAt(0).IsSpinning(); });
            PlayFor(0.1);
            Tap("SpinButton");
        }
        PlayOut();
        EXPECT_EQ(std::ssize(heard), each.sounds) << "level " << each.level << " press " << each.press;
        EXPECT_EQ(heard, told) << "level " << each.level << " press " << each.press;
    }
    ExpectCreditSettled();
}

// At the two slower speeds the reels stop one by one, a fifth of the next speed's time apart; turbo too.
TEST_F(StoneSageRound, TheReelsStopOneByOneAtBothSpeeds) {
    for (const auto& [quick, gap] : {std::pair{false, 0.3}, std::pair{true, 0.2}}) {
        UserInterfaceInfo().IsQuick = quick;
        UserInterfaceInfo().QuickSpeedLevel = quick ? 1 : 0;
        Deal("lose");
        Stake();
        const auto told = [](int reel) { return Slot().reels->ReelAt(reel).IsToldToStop(); };
        PlayUntil("the first reel", [&] { return UserInterfaceInfo().IsPlaying && told(0); });
        const double first = Time::Now();
        PlayUntil("the last reel", [&] { return told(4); });
        EXPECT_NEAR(Time::Now() - first, 4 * gap, 0.1) << "turbo " << quick;
        PlayOut();
    }
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::stone_sage
