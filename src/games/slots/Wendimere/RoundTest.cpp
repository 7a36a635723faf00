// Wendimere's menu through the real screens: each pick asks for its rounds with its own play mode and pays what the
// server dealt; a menu, a wheel or free spins left open are taken up again, asking once for each round still owed.
#include <map>
#include <set>

#include "base/Numbers.h"
#include "core/Stores.h"
#include "engine/Scenes.h"
#include "engine/draw/Canvas.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "games/slots/Wendimere/Manager.h"
#include "games/slots/Wendimere/RulesOffer.h"
#include "games/slots/Wendimere/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"
#include "slot/kit/HoldBoard.h"
#include "slot/kit/PrizeWheel.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

constexpr int kQuickPrize = 2;
constexpr int kWheelSpins = 4;  // of the scenario that deals each award once

class WendimereRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Wendimere");
    }

    void ExpectAtRestAndPaid() {
        WaitUntil("the base game", [this] { return Game().IsAtRest(); }, kRoundTimeout);
        ExpectCreditSettled();
        EXPECT_NEAR(Game().LocalWin(), Game().ServerWin(), 1e-6);
        EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
    }
};

// The hearts feature greys every cell without a heart: the spin's board as its hearts are lit, unframed, and the
// respins' cells, turning and landed, each as it lands while the columns after it still turn.
TEST_F(WendimereRound, TheHeartsStandOutOfAGreyBoard) {
    const Color grey = Gray(0.4f);
    SoundPlays plays;
    Deal("hearts");
    Stake();
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    const ReelSet& respins = *Scenes::FindNode("HeartBoard", true)->Get<HoldBoard>().reels;
    const auto expectGreyBut = [&](const ReelSet& board, const char* when) {
        for (int cell = 0; cell < board.grid().CellCount(); ++cell) {
            const bool heart = wendimere::IsHeart(board.Cell(cell).Symbol());
            EXPECT_EQ(board.Cell(cell).icon->GetNode().color, heart ? kWhite : grey) << when << ", cell " << cell;
        }
    };
    WaitUntil("the hearts lit", [&] { return plays.Of(wendimere::Wendimere_Sound::HeartAward) > 0; }, kRoundTimeout);
    expectGreyBut(reels, "lit");
    ASSERT_FALSE(Scenes::Find<SlotGame>()->winShow->Lit().empty());
    for (const int cell : Scenes::Find<SlotGame>()->winShow->Lit()) {
        EXPECT_FALSE(reels.Cell(cell).GetNode().Child("Frame").ActiveSelf()) << "a lit heart is not framed, " << cell;
    }
    WaitUntil("a respin", [&] { return !respins.AtRest(); }, kRoundTimeout);
    int greyPassers = 0;
    for (int reel = 0; reel < respins.ReelCount(); ++reel) {
        const Reel& cell = respins.ReelAt(reel);
        for (int passer = 0; passer < cell.PasserCount(); ++passer) {
            greyPassers += cell.PasserAt(passer).GetNode().color == grey;
        }
    }
    EXPECT_GT(greyPassers, 0) << "turning";
    const auto firstColumnLanded = [&] {
        for (const int cell : respins.grid().CellsOf(0)) {
            if (respins.ReelAt(cell).IsSpinning()) {
                return false;
            }
        }
        return true;
    };
    WaitUntil("the first column landed", firstColumnLanded, kRoundTimeout);
    ASSERT_FALSE(respins.AtRest());
    for (const int cell : respins.grid().CellsOf(0)) {
        const bool heart = wendimere::IsHeart(respins.Cell(cell).Symbol());
        EXPECT_EQ(respins.Cell(cell).icon->GetNode().color, heart ? kWhite : grey) << "just landed, cell " << cell;
    }
    WaitUntil("its board", [&] { return respins.AtRest(); }, kRoundTimeout);
    expectGreyBut(respins, "landed");
    PlayOut();
}

// Each heart that a respin reveals beats as its own cell lands, while the columns after it still turn; the spin's
// hearts, fixed from the start, beat no more.
TEST_F(WendimereRound, ARespinsHeartsBeatAsTheyLand) {
    SoundPlays plays;
    Deal("hearts");
    Stake();
    const ReelSet& respins = *Scenes::FindNode("HeartBoard", true)->Get<HoldBoard>().reels;
    using Sound = wendimere::Wendimere_Sound;
    int beats = 0, whileTurning = 0, heard = 0;
    Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo&) {
        if (std::exchange(heard, plays.Of(Sound::HeartHit)) == heard || plays.Of(Sound::RespinOpening) == 0 ||
            plays.Of(Sound::BarAppear) > 0) {
            return;
        }
        ++beats;
        whileTurning += !respins.AtRest();
    });
    WaitUntil("the count", [&] { return plays.Of(Sound::BarAppear) > 0; }, kRoundTimeout);
    const std::vector<int> cells = SymbolsOf(Round().SlotInfo);
    ASSERT_GE(cells.size(), 30u);
    int revealed = 0;
    for (int cell = 0; cell < 15; ++cell) {
        revealed += wendimere::IsHeart(cells[15 + cell]) && cells[15 + cell] != cells[cell];
    }
    ASSERT_GT(revealed, 0);
    EXPECT_EQ(beats, revealed);
    EXPECT_GT(whileTurning, 0) << "every heart beat only once its respin had landed whole";
    PlayOut();
}

// The respins' announcement comes over the spin's lit hearts and grey board, which stay until it has ended; the
// respins' board takes their place as it ends.
TEST_F(WendimereRound, TheSpinsHeartsStayLitUnderTheRespinsAnnouncement) {
    using Sound = wendimere::Wendimere_Sound;
    SoundPlays plays;
    Deal("hearts");
    Stake();
    const SlotGame& game = *Scenes::Find<SlotGame>();
    const Node& boardWindow = *Scenes::FindNode("HeartBoardWindow", true);
    WaitUntil("the announcement", [&] { return plays.Of(Sound::RespinOpening) > 0; }, kRoundTimeout);
    Wait(1);
    ASSERT_EQ(plays.Of(Sound::HeartFix), 0) << "the announcement is still up";
    EXPECT_FALSE(game.winShow->Lit().empty()) << "the hearts put out under the announcement";
    for (const int cell : game.winShow->Lit()) {
        EXPECT_TRUE(game.reels->Cell(cell).face->Get<Animator>().IsIn("Win")) << "cell " << cell;
    }
    EXPECT_FALSE(boardWindow.ActiveInHierarchy());
    WaitUntil("the spin's hearts fixed", [&] { return plays.Of(Sound::HeartFix) > 0; }, kRoundTimeout);
    EXPECT_TRUE(game.winShow->Lit().empty());
    EXPECT_TRUE(boardWindow.ActiveInHierarchy());
    PlayOut();
}

// No heart of the heart game loops: a heart that a respin reveals plays its hit once as it lands, and each heart, the
// spin's as the respins begin and a respin's once it has landed, plays its fixing clip once as HeartFix sounds, and
// then stands still to the count.
TEST_F(WendimereRound, TheHeartGamesHeartsPlayTheirHitAndTheirFixOnce) {
    using Sound = wendimere::Wendimere_Sound;
    SoundPlays plays;
    Deal("hearts");
    Stake();
    HoldBoard& board = Scenes::FindNode("HeartBoard", true)->Get<HoldBoard>();
    const ReelSet& respins = *board.reels;
    const auto animator = [&](int cell) { return respins.Cell(cell).face->Find<Animator>(); };
    std::vector<std::set<int>> fixes;
    std::vector<int> caughtNotHit;
    int loopingFrames = 0;
    Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name != AudioTag(Sound::HeartFix).name) {
            return;
        }
        std::set<int>& fixed = fixes.emplace_back();
        for (int cell = 0; cell < respins.grid().CellCount(); ++cell) {
            const Animator* moves = animator(cell);
            if (moves != nullptr && moves->IsIn(wendimere::Wendimere_QvGM::kHeartFixClip) &&
                moves->NormalizedTime() < 0.01f) {
                fixed.insert(cell);
            }
        }
    });
    board.onCaught.Subscribe(listener, [&](int cell) {
        if (const Animator* moves = animator(cell); moves == nullptr || !moves->IsIn("Land")) {
            caughtNotHit.push_back(cell);
        }
    });
    WaitUntil(
        "the count",
        [&] {
            for (int cell = 0; cell < respins.grid().CellCount(); ++cell) {
                if (const Animator* moves = animator(cell); moves != nullptr && moves->IsIn("Win")) {
                    ++loopingFrames;
                    break;
                }
            }
            return plays.Of(Sound::BarAppear) > 0;
        },
        kRoundTimeout);
    const std::vector<int> cells = SymbolsOf(Round().SlotInfo);
    ASSERT_GE(cells.size(), 30u);
    std::set<int> spinHearts, revealed;
    for (int cell = 0; cell < 15; ++cell) {
        if (wendimere::IsHeart(cells[cell])) {
            spinHearts.insert(cell);
        } else if (wendimere::IsHeart(cells[15 + cell])) {
            revealed.insert(cell);
        }
    }
    ASSERT_FALSE(revealed.empty());
    EXPECT_EQ(loopingFrames, 0) << "a heart looped its win pulse";
    EXPECT_TRUE(caughtNotHit.empty()) << caughtNotHit.size() << " hearts caught without their hit";
    ASSERT_GE(fixes.size(), 2u);
    EXPECT_EQ(fixes.front(), spinHearts) << "the spin's hearts as the respins begin";
    std::multiset<int> fixedLater;
    for (std::size_t fix = 1; fix < fixes.size(); ++fix) {
        EXPECT_FALSE(fixes[fix].empty()) << "HeartFix without a heart fixed";
        fixedLater.insert(fixes[fix].begin(), fixes[fix].end());
    }
    EXPECT_EQ(fixedLater, std::multiset<int>(revealed.begin(), revealed.end())) << "each revealed heart fixed once";
    PlayOut();
}

// A landing reel's hearts beat with one sound for the reel, two hearts on it as well as one.
TEST_F(WendimereRound, EachLandingReelsHeartsAreHeardOnce) {
    using Sound = wendimere::Wendimere_Sound;
    SoundPlays plays;
    Deal("hearts-stacked");
    Stake();
    WaitUntil("the hearts lit", [&] { return plays.Of(Sound::HeartAward) > 0; }, kRoundTimeout);
    EXPECT_EQ(plays.Of(Sound::HeartHit), 2) << "two rubies on the first reel, one on the last";
    PlayOut();
}

// A landing heart plays its hit once and then stands, where a landing cat goes on beating.
TEST_F(WendimereRound, ALandingHeartPlaysItsHitOnce) {
    Deal("hearts-stacked");
    Stake();
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); }, kRoundTimeout);
    WaitUntil("the first reel", [&] { return !reels.ReelAt(0).IsSpinning(); }, kRoundTimeout);
    const auto state = [&](int cell) {
        const Animator* animator = reels.Cell(cell).face->Find<Animator>();
        return animator != nullptr && animator->IsIn("Land") ? "Land" : animator && animator->IsIn("Win") ? "Win" : "";
    };
    EXPECT_STREQ(state(0), "Land");
    EXPECT_STREQ(state(1), "Land");
    PlayOut();
}

// The quick prize's transition plays over its shade before its panel comes up; the shade goes with the transition,
// and the panel's sounds start with the panel.
TEST_F(WendimereRound, TheQuickPrizesPanelFollowsItsTransition) {
    SoundPlays plays;
    Deal("quick-prize");
    Stake();
    Tap("QuickButton");
    const Node& transition = *Scenes::FindNode("QuickTransition", true);
    const Node& shade = *Scenes::FindNode("QuickShade", true);
    const Node& card = *Scenes::FindNode("QuickCard", true);
    WaitUntil("the transition", [&] { return transition.ActiveInHierarchy(); }, kRoundTimeout);
    EXPECT_TRUE(shade.ActiveInHierarchy());
    EXPECT_FALSE(card.ActiveInHierarchy());
    EXPECT_EQ(plays.Of(wendimere::Wendimere_Sound::QuickPrizeRise), 0);
    WaitUntil("the panel", [&] { return card.ActiveInHierarchy(); }, kRoundTimeout);
    EXPECT_FALSE(transition.ActiveInHierarchy());
    EXPECT_FALSE(shade.ActiveInHierarchy());
    EXPECT_EQ(plays.Of(wendimere::Wendimere_Sound::QuickPrizeRise), 1);
    ExpectAtRestAndPaid();
}

// The panel waits for no round: with the prize's round held back it still comes up at the transition's end reading 0,
// plays its whole sequence and goes, and the base game's backdrop comes back.
TEST_F(WendimereRound, TheQuickPrizesPanelRunsWithoutItsRound) {
    SoundPlays plays;
    Deal("quick-prize");
    Stake();
    WaitUntil("the menu", [] { return Scenes::FindNode("QuickButton", true)->ActiveInHierarchy(); }, kRoundTimeout);
    // The round's end and the prize's bet go on the same operation: neither is answered.
    Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence, .times = 5});
    Tap("QuickButton");
    const Node& card = *Scenes::FindNode("QuickCard", true);
    WaitUntil("the panel", [&] { return card.ActiveInHierarchy(); }, kRoundTimeout);
    EXPECT_NE(Round().FreeType, kQuickPrize) << "the prize's round came in";
    EXPECT_EQ(TextOf("QuickPrizeTotal"), "0");
    EXPECT_EQ(plays.Of(wendimere::Wendimere_Sound::QuickPrizeRise), 1);
    WaitUntil(
        "the last ending", [&] { return plays.Of(wendimere::Wendimere_Sound::QuickPrizeEnding2) > 0; }, kRoundTimeout);
    WaitUntil("the panel gone", [] { return !Scenes::FindNode("QuickPrize", true)->ActiveInHierarchy(); }, 1);
    EXPECT_FALSE(Scenes::FindNode("QuickBackdrop", true)->ActiveInHierarchy());
    EXPECT_NE(Round().FreeType, kQuickPrize) << "the prize's round came in";
}

// Between its two endings the panel breathes the whole three seconds, its loop over and over, not once and then still.
TEST_F(WendimereRound, TheQuickPrizesPanelBreathesUntilItsLastEnding) {
    SoundPlays plays;
    Deal("quick-prize");
    Stake();
    Tap("QuickButton");
    const Node& card = *Scenes::FindNode("QuickCard", true);
    WaitUntil(
        "the first ending", [&] { return plays.Of(wendimere::Wendimere_Sound::QuickPrizeEnding1) > 0; }, kRoundTimeout);
    constexpr float kPastOneLoop = 1.5f;
    Wait(0.75f + kPastOneLoop);
    float widest = 0;
    for (int frame = 0; frame < 60 && plays.Of(wendimere::Wendimere_Sound::QuickPrizeEnding2) == 0; ++frame) {
        widest = std::max(widest, card.scale.x);
        Wait(1.f / 60);
    }
    EXPECT_EQ(plays.Of(wendimere::Wendimere_Sound::QuickPrizeEnding2), 0);
    EXPECT_GT(widest, 1.01f) << "the panel stood still a second and a half into its loop";
    ExpectAtRestAndPaid();
}

// Through the respins the three prizes stand beside the board with the menu's cleared figures, bounds too.
TEST_F(WendimereRound, TheRespinsShowThePrizesAsTheMenuOpensThem) {
    Deal("hearts");
    Stake();
    WaitUntil("the prizes", [] { return Scenes::FindNode("PrizeColumn", true)->ActiveInHierarchy(); }, kRoundTimeout);
    for (const auto& [text, cleared] : {std::pair{"PrizeWheel/Value", "1"},
                                        {"PrizeWheel/Bounds", "0 - 0"},
                                        {"PrizeQuick/Bounds", "0 - 0"},
                                        {"PrizeFree/Value", "0"}}) {
        EXPECT_EQ(TextOf(text), cleared) << text;
    }
    ExpectAtRestAndPaid();
}

// As the menu goes after a quick-prize pick its transition is already playing over the shade, with the prize's song
// asked for and its backdrop up, on either path: nothing waits for the prize's round to come in.
TEST_F(WendimereRound, TheQuickPrizesTransitionTakesOverFromTheMenu) {
    for (const char* scenario : {"quick-prize", "hearts-quick-prize"}) {
        SCOPED_TRACE(scenario);
        SoundPlays plays;
        Deal(scenario);
        Stake();
        Tap("QuickButton");
        const Node& menu = *Scenes::FindNode("FeatureMenu", true);
        WaitUntil("the menu to go", [&] { return !menu.ActiveInHierarchy(); }, kRoundTimeout);
        EXPECT_TRUE(Scenes::FindNode("QuickTransition", true)->ActiveInHierarchy());
        EXPECT_TRUE(Scenes::FindNode("QuickBackdrop", true)->ActiveInHierarchy());
        EXPECT_EQ(plays.Of(wendimere::Wendimere_Song::QuickGame), 1);
        ExpectAtRestAndPaid();
    }
}

// The wheel's song starts with its pick, and the free spins' backdrop comes up behind the menu as they are picked.
TEST_F(WendimereRound, APickBringsItsSongOrItsBackdropAtOnce) {
    for (const char* button : {"WheelButton", "FreeButton"}) {
        SCOPED_TRACE(button);
        SoundPlays plays;
        Deal("hearts");
        Stake();
        Tap(button);
        Wait(0.1);
        if (std::string_view(button) == "WheelButton") {
            EXPECT_EQ(plays.Of(wendimere::Wendimere_Song::WheelGame), 1);
        } else {
            EXPECT_TRUE(Scenes::FindNode("FreeSpinsBackdrop", true)->ActiveInHierarchy());
            EXPECT_TRUE(Scenes::FindNode("FeatureMenu", true)->ActiveInHierarchy());
        }
        ExpectAtRestAndPaid();
    }
}

// A pick locks its own card alone: the other two keep their look, and a tap on them takes nothing.
TEST_F(WendimereRound, APickLocksItsOwnCardAlone) {
    Deal("hearts");
    Stake();
    Tap("QuickButton");
    Wait(0.1);
    const auto card = [](const char* name) -> const Button& { return Scenes::FindNode(name, true)->Get<Button>(); };
    EXPECT_FALSE(card("QuickButton").interactable);
    for (const char* other : {"WheelButton", "FreeButton"}) {
        EXPECT_TRUE(card(other).interactable) << other;
        EXPECT_FLOAT_EQ(Scenes::FindNode(other, true)->alpha, 1) << other;
    }
    Tap("FreeButton");
    EXPECT_EQ(Scenes::Find<wendimere::Wendimere_QvGM>()->Kind(), wendimere::WendimereBonusGameKind::QuickPrize);
    ExpectAtRestAndPaid();
}

// The wheel's intro comes two seconds after its pick has been shown, the spins won crossing the screen meanwhile.
TEST_F(WendimereRound, TheWheelComesTwoSecondsAfterItsPickHasBeenShown) {
    Deal("wheel-one");
    Stake();
    Tap("WheelButton");
    const Node& menu = *Scenes::FindNode("FeatureMenu", true);
    WaitUntil("the menu to go", [&] { return !menu.ActiveInHierarchy(); }, kRoundTimeout);
    const double gone = Time::Now();
    const Node& wheel = *Scenes::FindNode("WheelGame", true);
    WaitUntil("the wheel", [&] { return wheel.ActiveInHierarchy(); }, kRoundTimeout);
    EXPECT_NEAR(Time::Now() - gone, 2, 0.1);
    ExpectAtRestAndPaid();
}

// The heart game's song plays on until the menu's takes over: the base game's is not heard between them.
TEST_F(WendimereRound, TheHeartGamesSongPlaysOnIntoTheMenus) {
    using Song = wendimere::Wendimere_Song;
    SoundPlays plays;
    Deal("hearts");
    Stake();
    WaitUntil("the heart game's song", [&] { return plays.Of(Song::Heart) > 0; }, kRoundTimeout);
    const int normal = plays.Of(Song::NormalGame);
    WaitUntil("the menu's song", [&] { return plays.Of(Song::Menu) > 0; }, kRoundTimeout);
    EXPECT_EQ(plays.Of(Song::NormalGame), normal);
    PlayOut();
}

// The menu opens as the last counted kind's heart has gone out: 0.3 s for its last heart, then the heart's way out,
// and no hold after it; also when the diamonds are passed over.
TEST_F(WendimereRound, TheMenuFollowsTheCountAtOnce) {
    using Sound = wendimere::Wendimere_Sound;
    for (const char* scenario : {"hearts", "hearts-no-sapphire"}) {
        SCOPED_TRACE(scenario);
        double counted = -1, opened = -1;
        Object listener;
        SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
            const auto is = [&info](Sound sound) { return info.clip.name == AudioTag(sound).name; };
            if (is(Sound::BlueCount) || is(Sound::RedCount) || is(Sound::DiamondCount)) {
                counted = Time::Now();
            } else if (is(Sound::MenuOpening) && opened < 0) {
                opened = Time::Now();
            }
        });
        Deal(scenario);
        Stake();
        WaitUntil("the menu", [&] { return opened >= 0; }, kRoundTimeout);
        ASSERT_GE(counted, 0);
        EXPECT_NEAR(opened - counted, 0.3 + 0.5, 0.05);
        PlayOut();
    }
}

// Each kind's panel heart beats with its own clip as its hearts are counted, the sapphire's "in_xxxx" and the
// others' "in_xxx"; as each kind's prizes count up, its panel heart plays "pay2" ("pay2_1" for the diamond) and the
// three cards "dia_up1" ("dia_up2" for the diamond).
TEST_F(WendimereRound, EachKindsCountUpPlaysItsOwnAnimations) {
    using Sound = wendimere::Wendimere_Sound;
    SoundPlays plays;
    Deal("hearts");
    Stake();
    const Animator& card = Scenes::FindNode("WheelButton", true)->Get<Animator>();
    std::vector<const Animator*> hearts;
    for (const Node* node : Scenes::FindNode("HeartCountPanel", true)->Children()) {
        if (node->name == "HeartAnim") {
            hearts.push_back(&node->Get<Animator>());
        }
    }
    ASSERT_EQ(hearts.size(), 3u);
    const Sound counts[] = {Sound::SpinCount1, Sound::SpinCount2, Sound::SpinCount3};
    std::array<std::set<std::string>, 3> cardStates, heartStates, everyHeartState;
    WaitUntil(
        "the diamonds' count-up",
        [&] {
            for (int kind = 0; kind < 3; ++kind) {
                everyHeartState[kind].insert(std::string(hearts[kind]->StateName()));
            }
            for (int kind = 2; kind >= 0; --kind) {
                if (plays.Of(counts[kind]) > 0) {
                    cardStates[kind].insert(std::string(card.StateName()));
                    heartStates[kind].insert(std::string(hearts[kind]->StateName()));
                    break;
                }
            }
            return !heartStates[2].empty();
        },
        kRoundTimeout);
    const char* const cardClips[] = {"dia_up1", "dia_up1", "dia_up2"};
    const char* const heartClips[] = {"pay2", "pay2", "pay2_1"};
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(cardStates[kind], std::set<std::string>{cardClips[kind]}) << "kind " << kind;
        // The heart stands "on" again once its kind has counted up.
        EXPECT_TRUE(heartStates[kind].contains(heartClips[kind])) << "kind " << kind;
        EXPECT_FALSE(heartStates[kind].contains(kind == 2 ? "pay2" : "pay2_1")) << "kind " << kind;
        EXPECT_TRUE(everyHeartState[kind].contains(kind == 0 ? "in_xxxx" : "in_xxx")) << "kind " << kind;
        EXPECT_FALSE(everyHeartState[kind].contains(kind == 0 ? "in_xxx" : "in_xxxx")) << "kind " << kind;
    }
    PlayOut();
}

// A winning multiplied wild swells with its multiplier before it pulses, framed in its own kind's colour; the line's
// other cells pulse at once, and only a wild is framed.
TEST_F(WendimereRound, AWinningMultipliedWildSwellsBeforeItPulses) {
    Deal("multiplied-wild");
    Stake();
    const auto& game = *Scenes::Find<SlotGame>();
    WaitUntil("the win", [&] { return !game.winShow->Lit().empty(); }, kRoundTimeout);
    int wild = -1, plain = -1;
    for (const int cell : game.winShow->Lit()) {
        const int symbol = game.reels->Cell(cell).Symbol();
        if (symbol >= wendimere::Wildx2 && symbol <= wendimere::Wildx5) {
            wild = cell;
        } else if (!wendimere::IsWild(symbol)) {
            plain = cell;
        }
    }
    ASSERT_GE(wild, 0);
    ASSERT_GE(plain, 0);
    const auto state = [&](int cell) { return game.reels->Cell(cell).face->Get<Animator>().StateName(); };
    const auto frame = [&](int cell) -> const Node& { return game.reels->Cell(cell).GetNode().Child("Frame"); };
    EXPECT_EQ(state(wild), "Add");
    EXPECT_EQ(state(plain), "Win");
    EXPECT_TRUE(frame(wild).ActiveSelf());
    EXPECT_NE(frame(wild).color, kWhite);
    EXPECT_FALSE(frame(plain).ActiveSelf()) << "only a wild is framed";
    Wait(0.6);
    EXPECT_EQ(state(wild), "Win");
    PlayOut();
}

// The heart game hands over to the menu with its opening sound; cats open it with their crossing alone.
TEST_F(WendimereRound, TheMenuOpensWithTheSoundsOfItsPath) {
    using Sound = wendimere::Wendimere_Sound;
    for (const auto& [scenario, hearts] : {std::pair{"hearts", true}, std::pair{"free-spins", false}}) {
        SCOPED_TRACE(scenario);
        SoundPlays plays;
        Deal(scenario);
        Stake();
        WaitUntil("the pick", [] { return Sight::FindTappable("FreeButton") != nullptr; }, kRoundTimeout);
        EXPECT_EQ(plays.Of(Sound::MenuOpening), hearts ? 1 : 0);
        EXPECT_EQ(plays.Of(Sound::CatTransition), hearts ? 0 : 1);
        Tap("FreeButton");
        ExpectAtRestAndPaid();
    }
}

// Cats bring the prizes up at once with their figures, under the crossing; the menu's screen and its song follow as
// the crossing ends, two seconds on.
TEST_F(WendimereRound, TheCatsMenuShowsItsPrizesUnderTheCrossingAndItsScreenAfter) {
    SoundPlays plays;
    Deal("free-spins");
    Stake();
    WaitUntil(
        "the cats' crossing", [&] { return plays.Of(wendimere::Wendimere_Sound::CatTransition) > 0; }, kRoundTimeout);
    const Node& title = *Scenes::FindNode("MenuTitleGroup", true);
    EXPECT_TRUE(Scenes::FindNode("FeatureMenu", true)->ActiveInHierarchy());
    EXPECT_EQ(TextOf("FreeSpins"), FormatNumber(static_cast<int>(Round().JPGameInfo.at(4)), "N0"));
    Wait(1.8);
    EXPECT_FALSE(title.ActiveInHierarchy());
    EXPECT_EQ(plays.Of(wendimere::Wendimere_Song::Menu), 0);
    Wait(0.4);
    EXPECT_TRUE(title.ActiveInHierarchy());
    EXPECT_EQ(plays.Of(wendimere::Wendimere_Song::Menu), 1);
    Tap("FreeButton");
    ExpectAtRestAndPaid();
}

// The count panel stays up beside the menu while the prizes count up, and goes out as the buttons come alive; the
// next heart game counts on it again from nought.
TEST_F(WendimereRound, TheCountPanelStaysBesideTheMenuThroughItsCountUp) {
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        SoundPlays plays;
        Deal("hearts");
        Stake();
        const Node& panel = *Scenes::FindNode("HeartCountPanel", true);
        WaitUntil(
            "the first count", [&] { return plays.Of(wendimere::Wendimere_Sound::BlueCount) > 0; }, kRoundTimeout);
        EXPECT_TRUE(panel.ActiveInHierarchy());
        WaitUntil(
            "the prizes' count", [&] { return plays.Of(wendimere::Wendimere_Sound::SpinCount1) > 0; }, kRoundTimeout);
        EXPECT_TRUE(panel.ActiveInHierarchy());
        EXPECT_TRUE(Scenes::FindNode("FeatureMenu", true)->ActiveInHierarchy());
        WaitUntil("the pick", [] { return Sight::FindTappable("FreeButton") != nullptr; }, kRoundTimeout);
        EXPECT_TRUE(panel.ActiveInHierarchy() && panel.Get<Animator>().IsIn("Out")) << "it goes out as they do";
        WaitUntil("the panel gone", [&] { return !panel.ActiveInHierarchy(); }, 1);
        Tap("FreeButton");
        ExpectAtRestAndPaid();
    }
}

// Hearts and cats alike: the quick prize is one more round, paid as the server dealt it; free spins are as many more
// as were offered.
TEST_F(WendimereRound, EachPickPlaysItsOwnRounds) {
    struct Case {
        const char* scenario;
        const char* button;
    };
    for (const Case each : {Case{"hearts", "QuickButton"}, Case{"free-spins", "QuickButton"},
                            Case{"hearts", "FreeButton"}, Case{"free-spins", "FreeButton"}}) {
        SCOPED_TRACE(std::string(each.scenario) + " " + each.button);
        const int before = RoundsDealt();
        Deal(each.scenario);
        Stake();
        Tap(each.button);
        const std::vector<double> offer = Round().JPGameInfo;
        ExpectAtRestAndPaid();
        if (std::string_view(each.button) == "QuickButton") {
            EXPECT_EQ(RoundsDealt(), before + 2);
            EXPECT_EQ(Round().FreeType, kQuickPrize);
            EXPECT_GT(Game().ServerWin(), 0);
        } else {
            const int offered = static_cast<int>(offer.size() > 20 ? offer[20] : offer.at(4));
            EXPECT_EQ(RoundsDealt(), before + 1 + offered);
        }
    }
}

// Neither the spin that opens the menu, by hearts or by cats, nor the wheel's or the free spins' whole is celebrated:
// the menu and the settlements show them.
TEST_F(WendimereRound, NeitherTheSpinThatOpensTheMenuNorTheWheelsOrTheFreeSpinsWholeIsCelebrated) {
    bool celebrated = false;
    const auto watching = [&celebrated](const std::function<bool()>& done) {
        return [&celebrated, done] {
            celebrated = celebrated || Scenes::Find<wendimere::Wendimere_QvGM>()->winShow->AwardEnd;
            return done();
        };
    };
    const auto picking = [] { return Sight::FindTappable("QuickButton") != nullptr; };
    for (const char* scenario : {"hearts", "free-spins", "wheel-awards"}) {
        SCOPED_TRACE(scenario);
        celebrated = false;
        Deal(scenario);
        Stake();
        WaitUntil("the pick", watching(picking), kRoundTimeout);
        EXPECT_FALSE(celebrated) << "the spin that opened the menu";
        const bool wheel = std::string_view(scenario) == "wheel-awards";
        Tap(wheel ? "WheelButton" : "FreeButton");
        WaitUntil("the base game", watching([this] { return Game().IsAtRest(); }), kRoundTimeout);
        EXPECT_FALSE(celebrated) << (wheel ? "the wheel" : "the free spins");
        ExpectAtRestAndPaid();
    }
}

// The menu opens cleared, and its figures stay where the count left them. The wheel's bounds count with the sapphire
// alone: without one they keep the "0" the menu opened with, while the spins and the free spins reach the diamond's
// offer.
TEST_F(WendimereRound, AMenuAfterHeartsKeepsTheFiguresWhereItsCountLeftThem) {
    for (const char* scenario : {"hearts", "hearts-no-sapphire"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the menu", [] { return Scenes::FindNode("FeatureMenu", true)->ActiveInHierarchy(); }, kRoundTimeout);
        for (const auto& [text, cleared] : {std::pair{"WheelSpins", "1"},
                                            {"WheelMin", "0"},
                                            {"WheelMax", "0"},
                                            {"QuickMin", "0"},
                                            {"QuickMax", "0"},
                                            {"FreeSpins", "0"}}) {
            EXPECT_EQ(TextOf(text), cleared) << "as the menu opens";
        }
        WaitUntil("the pick", [] { return Sight::FindTappable("QuickButton") != nullptr; }, kRoundTimeout);
        const std::vector<double> offer = Round().JPGameInfo;
        ASSERT_GE(offer.size(), 21u);
        const bool sapphire = offer[0] > 0;
        EXPECT_EQ(sapphire, std::string(scenario) == "hearts");
        EXPECT_EQ(TextOf("WheelSpins"), FormatNumber(static_cast<int>(offer[15]), "N0"));
        EXPECT_EQ(TextOf("WheelMin"), sapphire ? FormatNumber(offer[2], "N1") : "0");
        EXPECT_EQ(TextOf("WheelMax"), sapphire ? FormatNumber(offer[3], "N1") : "0");
        EXPECT_EQ(TextOf("FreeSpins"), FormatNumber(static_cast<int>(offer[20]), "N0"));
        Tap("WheelButton");
        ExpectAtRestAndPaid();
    }
}

// Without a sapphire the ruby's free spins count up from nothing, not from the sapphire's offer, which never showed.
TEST_F(WendimereRound, TheFreeSpinsCountFromWhereTheirFigureStood) {
    SoundPlays plays;
    Deal("hearts-no-sapphire");
    Stake();
    WaitUntil("the ruby's count", [&] { return plays.Of(wendimere::Wendimere_Sound::SpinCount2) > 0; }, kRoundTimeout);
    const double sapphire = Round().JPGameInfo.at(6);
    ASSERT_GT(sapphire, 0);
    Wait(0.5);  // before the figures move
    double lowest = 1e9;
    for (int frame = 0; frame < 25; ++frame) {
        Wait(0.02);
        lowest = std::min(lowest, std::stod(TextOf("FreeSpins")));
    }
    EXPECT_LT(lowest, sapphire);
    PlayOut();
}

// A menu open when the client went is opened again with its offer, the wheel only after hearts, and one pick plays it.
// A hearts menu announces the heart respins again before it opens.
TEST_F(WendimereRound, AMenuLeftOpenIsOfferedAgain) {
    for (const auto& [scenario, hearts] : {std::pair{"hearts", true}, std::pair{"free-spins", false}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitFor("QuickButton");
        WaitUntil("the pick", [] { return Sight::FindTappable("QuickButton") != nullptr; }, kRoundTimeout);
        const int dealt = RoundsDealt();
        KillClient();
        SignIn();
        TakeSeat("Wendimere");
        WaitUntil("the pick", [] { return Sight::FindTappable("QuickButton") != nullptr; }, kRoundTimeout);
        const Node* announced = Scenes::FindNode("BannerTitle", true);
        ASSERT_NE(announced, nullptr);
        EXPECT_EQ(announced->Get<Text>().GetText(), hearts ? "Heart respins" : "The cats bring the prizes");
        const bool wheelOffered = hearts;
        EXPECT_EQ(Sight::FindTappable("WheelButton") != nullptr, wheelOffered);
        Tap("QuickButton");
        ExpectAtRestAndPaid();
        EXPECT_EQ(RoundsDealt(), dealt + 1);
    }
}

// Taken up in its second round, a wheel or free spins ask for the rounds still owed, each once.
TEST_F(WendimereRound, AFeatureLeftUnderWayAsksOnceForEachRoundLeft) {
    for (const auto& [scenario, mode] : {std::pair{"wheel-awards", 1}, std::pair{"free-spins", 3}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the second round", [mode] { return Round().FreeType == mode && Round().FreeGameRound >= 2; });
        const int dealt = RoundsDealt();
        const int left = Round().FreeGameRoundTotal - Round().FreeGameRound;
        if (mode == 1) {
            EXPECT_EQ(Round().FreeGameRoundTotal, kWheelSpins);
        }
        KillClient();
        SignIn();
        TakeSeat("Wendimere");
        ExpectAtRestAndPaid();
        EXPECT_EQ(RoundsDealt(), dealt + left);
    }
}

// Free spins taken up again open with the transition's sound, as the pick that opened them did.
TEST_F(WendimereRound, ResumedFreeSpinsOpenWithTheTransitionsSound) {
    Deal("free-spins");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeType == 3 && Round().FreeGameRound >= 2; });
    KillClient();
    SignIn();
    SoundPlays plays;
    TakeSeat("Wendimere");
    WaitUntil("the free spins' opening", [] { return Sight::Find("BannerHeadline") != nullptr; });
    EXPECT_EQ(plays.Of(wendimere::Wendimere_Sound::FreespinOpening), 1);
    ExpectAtRestAndPaid();
}

// The game welcomes the player with a sound of its own as it starts.
class WendimereStart : public ClientTest {};

TEST_F(WendimereStart, TheGameWelcomesThePlayer) {
    SignIn();
    SoundPlays plays;
    Enter("Wendimere");
    EXPECT_EQ(plays.Of(wendimere::Wendimere_Sound::Welcome), 1);
}

// Each feature shows its own backdrop behind the reels while it plays, and the base game none.
TEST_F(WendimereRound, EachFeatureShowsItsOwnBackdrop) {
    struct Case {
        const char* scenario;
        const char* button;
        const char* backdrop;
    };
    const char* const backdrops[] = {"WheelBackdrop", "QuickBackdrop", "FreeSpinsBackdrop"};
    const auto shown = [](const char* name) { return Scenes::FindNode(name, true)->ActiveSelf(); };
    for (const Case each :
         {Case{"wheel-one", "WheelButton", "WheelBackdrop"}, Case{"quick-prize", "QuickButton", "QuickBackdrop"},
          Case{"free-spins", "FreeButton", "FreeSpinsBackdrop"}}) {
        SCOPED_TRACE(each.scenario);
        Deal(each.scenario);
        Stake();
        WaitUntil("the pick", [&] { return Sight::FindTappable(each.button) != nullptr; }, kRoundTimeout);
        EXPECT_FALSE(shown(each.backdrop));
        Tap(each.button);
        WaitUntil("the feature's backdrop", [&] { return shown(each.backdrop); }, kRoundTimeout);
        for (const char* other : backdrops) {
            EXPECT_EQ(shown(other), other == std::string_view(each.backdrop)) << other;
        }
        ExpectAtRestAndPaid();
        for (const char* other : backdrops) {
            EXPECT_FALSE(shown(other)) << other << " after the feature";
        }
    }
}

// After its fling the wheel closes in on its stop from where its rotation reads, 0 to 360, so that it goes on turning
// the way it was flung, and never passes its stop to turn back onto it: only a stop of the hundred, at 0 to 12, may
// lie ahead of it the other way.
TEST_F(WendimereRound, TheWheelClosesInOnItsStopTheWayItWasFlung) {
    using enum wendimere::Wendimere_Sound;
    constexpr double kFling = 0.25;  // seconds
    SoundPlays plays;
    Deal("wheel-awards");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("WheelButton") != nullptr; }, kRoundTimeout);
    Tap("WheelButton");
    const PrizeWheel& wheel = *Scenes::Find<PrizeWheel>(true);
    for (int spin = 0; spin < kWheelSpins; ++spin) {
        SCOPED_TRACE(spin);
        WaitUntil("a spin", [&] { return plays.Of(WheelSpinStart) > spin; }, kRoundTimeout);
        const bool hundred = Round().Prize == 1;
        Wait(kFling);
        float lowest = wheel.Angle();
        WaitUntil(
            "its stop",
            [&] {
                lowest = std::min(lowest, wheel.Angle());
                return plays.Of(WheelSpinStop1) + plays.Of(WheelSpinStop2) > spin;
            },
            kRoundTimeout);
        if (!hundred) EXPECT_GE(lowest, wheel.Angle() - 1);
    }
    ExpectAtRestAndPaid();
}

// The hundred's and the twenty's light bursts 6.367 s and then glows on, through the end of the award, until the next
// spin's round has come in and the wheel turns again; the other two segments light nothing. Every award's show covers
// the pointer, which comes back on top once the award has played.
TEST_F(WendimereRound, TheHundredsAndTheTwentysLightGlowsOnUntilTheNextSpin) {
    using enum wendimere::Wendimere_Sound;
    SoundPlays plays;
    Deal("wheel-awards");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("WheelButton") != nullptr; }, kRoundTimeout);
    Tap("WheelButton");
    const Node& light = *Scenes::FindNode("WheelBurst", true);
    const Node& pointer = *light.Parent()->FindChild("Pointer");
    const auto pointerOnTop = [&] { return pointer.SiblingIndex() > light.SiblingIndex(); };
    const SlotGame& game = *Scenes::Find<SlotGame>();
    int lit = 0;
    for (int spin = 0; spin < kWheelSpins - 1; ++spin) {
        SCOPED_TRACE(spin);
        WaitUntil(
            "its stop", [&] { return plays.Of(WheelSpinStop1) + plays.Of(WheelSpinStop2) > spin; }, kRoundTimeout);
        const bool lights = Round().Prize == 1 || Round().Prize == 3;
        lit += lights;
        Frame();
        EXPECT_EQ(light.ActiveInHierarchy(), lights);
        EXPECT_FALSE(pointerOnTop());
        if (lights) {
            Wait(6.2);
            EXPECT_TRUE(light.Get<Animator>().IsIn("Hit"));
            Wait(0.3);
            EXPECT_TRUE(light.Get<Animator>().IsIn("On"));
        }
        WaitUntil("the round's end", [&] { return !game._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
        EXPECT_EQ(light.ActiveInHierarchy(), lights);
        EXPECT_TRUE(pointerOnTop());
        WaitUntil("the next spin", [&] { return plays.Of(WheelSpinStart) > spin + 1; }, kRoundTimeout);
        EXPECT_FALSE(light.ActiveInHierarchy());
    }
    EXPECT_GT(lit, 0);
    ExpectAtRestAndPaid();
}

// The wheel's lower and upper prizes are the menu's offer in total bets, to one decimal, and nothing more.
TEST_F(WendimereRound, TheWheelWritesItsPrizesAsFigures) {
    SoundPlays plays;
    Deal("wheel-awards");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("WheelButton") != nullptr; }, kRoundTimeout);
    const wendimere::BonusOffer offer = wendimere::HeartStages(Round().JPGameInfo)[2].offer;
    Tap("WheelButton");
    WaitUntil("a spin", [&] { return plays.Of(wendimere::Wendimere_Sound::WheelSpinStart) > 0; }, kRoundTimeout);
    EXPECT_EQ(TextOf("WheelGameMin"), FormatNumber(RoundHalfEven(offer.WheelGameMinTB, 1)));
    EXPECT_EQ(TextOf("WheelGameMax"), FormatNumber(RoundHalfEven(offer.WheelGameMaxTB, 1)));
    ExpectAtRestAndPaid();
}

// Between the wheel's spins nothing looks at auto play: auto play that the bet no longer passes goes on through the
// wheel, and only the base game's idle after it ends it.
TEST_F(WendimereRound, AutoPlayIsNotLookedAtBetweenTheWheelsSpins) {
    SoundPlays plays;
    Deal("wheel-awards");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("WheelButton") != nullptr; }, kRoundTimeout);
    Tap("WheelButton");
    UserInterfaceInfo().AutoStart_LOOP();
    const double bet = MainUser().TotalBet;
    MainUser().TotalBet = 2 * MainUser().CurCredit();  // the credit no longer covers it
    int stopped = 0;
    WaitUntil(
        "the settlement",
        [&] {
            stopped += UserInterfaceInfo().CheckAuto() ? 0 : 1;
            return plays.Of(wendimere::Wendimere_Sound::WheelEnding) > 0;
        },
        kRoundTimeout);
    EXPECT_GE(plays.Of(wendimere::Wendimere_Sound::WheelSpinStart), kWheelSpins);
    EXPECT_EQ(stopped, 0) << "frames of the wheel without auto play";
    WaitUntil("the base game", [] { return !UserInterfaceInfo().CheckAuto(); }, kRoundTimeout);
    MainUser().TotalBet = bet;
    ExpectAtRestAndPaid();
}

// Each of the wheel's rounds checks the song as it starts, as any round does: the wheel's song, stopped after a spin's
// award, is back with the next spin's round.
TEST_F(WendimereRound, EachWheelRoundChecksItsSong) {
    using wendimere::Wendimere_Song;
    using wendimere::Wendimere_Sound;
    SoundPlays plays;
    Deal("wheel-awards");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("WheelButton") != nullptr; }, kRoundTimeout);
    Tap("WheelButton");
    WaitUntil(
        "the first award",
        [&] { return plays.Of(Wendimere_Sound::WheelPayout1End) + plays.Of(Wendimere_Sound::WheelPayout2End) > 0; },
        kRoundTimeout);
    GameAudio().StopSong(Wendimere_Song::WheelGame, false);
    ASSERT_FALSE(GameAudio().IsSpecialSongPlaying(Wendimere_Song::WheelGame));
    const int songs = plays.Of(Wendimere_Song::WheelGame);
    WaitUntil("the next spin", [&] { return plays.Of(Wendimere_Sound::WheelSpinStart) >= 2; }, kRoundTimeout);
    EXPECT_GT(plays.Of(Wendimere_Song::WheelGame), songs);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Wendimere_Song::WheelGame));
    ExpectAtRestAndPaid();
}

// The turning wheel plays its loop, which slows from the end of its fling and stops as the wheel settles; each award
// then plays its own animation, as long as its show.
TEST_F(WendimereRound, TheWheelPlaysItsLoopWhileItTurnsAndEachAwardItsOwn) {
    SoundPlays plays;
    Deal("wheel-awards");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("WheelButton") != nullptr; }, kRoundTimeout);
    Tap("WheelButton");
    const Animator& wheel = Scenes::Find<PrizeWheel>(true)->GetNode().Get<Animator>();
    std::map<int, std::string> awards;
    float slowest = 1;
    bool loopAfterStop = false;
    std::string last;
    WaitUntil(
        "the settlement",
        [&] {
            const std::string state(wheel.StateName());
            if (state.starts_with("hit") && state != std::exchange(last, state)) awards.emplace(Round().Prize, state);
            last = state;
            if (state == "loop") slowest = std::min(slowest, wheel.speed);
            const int stops = plays.Of(wendimere::Wendimere_Sound::WheelSpinStop1) +
                              plays.Of(wendimere::Wendimere_Sound::WheelSpinStop2);
            loopAfterStop =
                loopAfterStop || (state == "loop" && stops >= plays.Of(wendimere::Wendimere_Sound::WheelSpinStart));
            return plays.Of(wendimere::Wendimere_Sound::WheelEnding) > 0;
        },
        kRoundTimeout);
    const std::map<int, std::string> expected{{1, "hit1"}, {2, "hit2_big"}, {3, "hit3"}, {4, "hit4"}};
    EXPECT_EQ(awards, expected);
    EXPECT_LT(slowest, 0.9f) << "the loop slows with the wheel";
    EXPECT_FALSE(loopAfterStop) << "the loop stops as the wheel settles";
    for (const auto& [kind, clip] : expected) {
        EXPECT_FLOAT_EQ(wheel.ClipLength(clip), kind == 1 || kind == 3 ? 7.f : kind == 2 ? 5.f : 2.f) << clip;
    }
    ExpectAtRestAndPaid();
}

// The wheel's settlement shows its whole with the score box gone; as it starts to leave, after its three seconds, the
// base game's song comes back and the feature's action is over.
TEST_F(WendimereRound, TheWheelsSettlementHidesTheScoreBoxAndEndsTheActionAsItLeaves) {
    SoundPlays plays;
    Deal("wheel-one");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("WheelButton") != nullptr; }, kRoundTimeout);
    Tap("WheelButton");
    WaitUntil("the settlement", [&] { return plays.Of(wendimere::Wendimere_Sound::WheelEnding) > 0; }, kRoundTimeout);
    const double opened = Time::Now();
    const int songs = plays.Of(wendimere::Wendimere_Song::NormalGame);
    Frame();
    EXPECT_FALSE(Scenes::Find<wendimere::Wendimere_QvGM>()->winShow->ShowsAmount());
    WaitUntil("the song", [&] { return plays.Of(wendimere::Wendimere_Song::NormalGame) > songs; }, kRoundTimeout);
    EXPECT_NEAR(Time::Now() - opened, 3, 0.1);
    EXPECT_FALSE(Round().FreeGameAction);
    ExpectAtRestAndPaid();
}

// The wheel's last round ends as its settlement starts to leave, with the base game's song, and the next round waits
// for the settlement to have gone.
TEST_F(WendimereRound, TheWheelsLastRoundEndsAsItsSettlementStartsToLeave) {
    SoundPlays plays;
    Deal("wheel-one");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("WheelButton") != nullptr; }, kRoundTimeout);
    Tap("WheelButton");
    WaitUntil("the settlement", [&] { return plays.Of(wendimere::Wendimere_Sound::WheelEnding) > 0; }, kRoundTimeout);
    const int songs = plays.Of(wendimere::Wendimere_Song::NormalGame);
    WaitUntil("its leaving", [&] { return plays.Of(wendimere::Wendimere_Song::NormalGame) > songs; }, kRoundTimeout);
    const double leaving = Time::Now();
    const SlotGame& game = *Scenes::Find<SlotGame>();
    WaitUntil("the round's end", [&] { return !game._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    EXPECT_LT(Time::Now() - leaving, 0.1);
    Deal("lose");
    Stake();
    EXPECT_EQ(Scenes::Find<wendimere::Wendimere_QvGM>()->Kind(), wendimere::WendimereBonusGameKind::none);
    EXPECT_FALSE(Scenes::FindNode("WheelGame", true)->ActiveInHierarchy());
    ExpectAtRestAndPaid();
}

// The base game's touch hint goes as the hearts begin and comes back only once the wheel's settlement has left; through
// the settlement the wheel and its counter are gone while its watch effects still glow round it.
TEST_F(WendimereRound, TheWheelsWatchEffectsOutlastItsSettlementAndTheTouchHintComesBackAfter) {
    SoundPlays plays;
    const Node& hint = *Scenes::FindNode("FingerTouch", true);
    EXPECT_TRUE(hint.ActiveInHierarchy()) << "in the base game";
    Deal("wheel-one");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("WheelButton") != nullptr; }, kRoundTimeout);
    EXPECT_FALSE(hint.ActiveInHierarchy()) << "in the menu";
    Tap("WheelButton");
    WaitUntil("the settlement", [&] { return plays.Of(wendimere::Wendimere_Sound::WheelEnding) > 0; }, kRoundTimeout);
    Frame();
    EXPECT_FALSE(Scenes::FindNode("Wheel", true)->ActiveInHierarchy());
    EXPECT_FALSE(Scenes::FindNode("WheelSide", true)->ActiveInHierarchy());
    for (const char* effect : {"WheelWatchEffect1", "WheelWatchEffect2"}) {
        EXPECT_TRUE(Scenes::FindNode(effect, true)->ActiveInHierarchy()) << effect;
    }
    EXPECT_FALSE(hint.ActiveInHierarchy()) << "in the settlement";
    WaitUntil(
        "the feature's end",
        [] { return Scenes::Find<wendimere::Wendimere_QvGM>()->Kind() == wendimere::WendimereBonusGameKind::none; },
        kRoundTimeout);
    EXPECT_FALSE(Scenes::FindNode("WheelWatchEffect1", true)->ActiveInHierarchy());
    EXPECT_TRUE(hint.ActiveInHierarchy()) << "back in the base game";
    ExpectAtRestAndPaid();
}

// An award's score box is drawn over the wheel, and put away as the next spin is asked for.
TEST_F(WendimereRound, TheWheelsScoreBoxStandsOverItThroughAnAward) {
    using enum wendimere::Wendimere_Sound;
    SoundPlays plays;
    Deal("wheel-awards");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("WheelButton") != nullptr; }, kRoundTimeout);
    Tap("WheelButton");
    const Node& score = *Scenes::FindNode("RoundWinText", true);
    const Canvas& wheelLayer = Scenes::FindNode("WheelGame", true)->Get<Canvas>();
    WaitUntil("the first stop", [&] { return plays.Of(WheelSpinStop1) + plays.Of(WheelSpinStop2) > 0; }, kRoundTimeout);
    Frame();
    ASSERT_TRUE(score.ActiveInHierarchy());
    const Canvas* own = score.Find<Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_GT(own->order, wheelLayer.order);
    WaitUntil("the next spin", [&] { return plays.Of(WheelSpinStart) > 1; }, kRoundTimeout);
    EXPECT_FALSE(score.ActiveInHierarchy());
    ExpectAtRestAndPaid();
}

// Each round of the wheel ends as a round does: once its spin has been awarded, the state's clock starts again and the
// round goes on half a second of it later, the first spin inside the menu's round too.
// The wheel's first spin is played in the round of the hearts, which holds it two seconds more: the hold of the spin
// that brought them, counted again from the award.
TEST_F(WendimereRound, EachWheelRoundEndsHalfASecondAfterItsAward) {
    using enum wendimere::Wendimere_Sound;
    SoundPlays plays;
    Deal("wheel-awards");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("WheelButton") != nullptr; }, kRoundTimeout);
    Tap("WheelButton");
    const SlotGame& game = *Scenes::Find<SlotGame>();
    for (int spin = 0; spin < kWheelSpins - 1; ++spin) {
        SCOPED_TRACE(spin);
        WaitUntil(
            "its payout's end", [&] { return plays.Of(WheelPayout1End) + plays.Of(WheelPayout2End) > spin; },
            kRoundTimeout);
        float clock = game.AnimRunTime;
        // The state's clock restarts as the award ends; from then on this counts it through any later restart.
        std::optional<float> sinceAward;
        WaitUntil(
            "the round's end",
            [&] {
                if (!game._S->Is<Slot_State_ScoreAnimation>()) {
                    return true;
                }
                const bool restarted = game.AnimRunTime < clock;
                if (sinceAward || restarted) {
                    sinceAward = sinceAward.value_or(0) + (restarted ? game.AnimRunTime : game.AnimRunTime - clock);
                }
                clock = game.AnimRunTime;
                return false;
            },
            kRoundTimeout);
        ASSERT_TRUE(sinceAward);
        EXPECT_NEAR(clock, 0.5, 0.05);
        EXPECT_NEAR(*sinceAward, spin == 0 ? 2.5 : 0.5, 0.05);
    }
    ExpectAtRestAndPaid();
}

// A round of the wheel or of the quick prize turns no reel, and goes from its roll to its show within the frame, where
// a spin waits its settling time after its reels have landed.
TEST_F(WendimereRound, AFeatureRoundGoesToItsShowAsItsRollStarts) {
    struct Case {
        const char* scenario;
        const char* button;
    };
    const SlotGame& game = *Scenes::Find<SlotGame>();
    for (const Case each : {Case{"wheel-awards", "WheelButton"}, Case{"quick-prize", "QuickButton"}}) {
        SCOPED_TRACE(each.scenario);
        Deal(each.scenario);
        Stake();
        WaitUntil("the pick", [&] { return Sight::FindTappable(each.button) != nullptr; }, kRoundTimeout);
        Tap(each.button);
        WaitUntil("the feature's round", [&] { return game._S->Is<Slot_State_Reset>(); }, kRoundTimeout);
        WaitUntil("its roll", [&] { return !game._S->Is<Slot_State_Reset>(); }, kRoundTimeout);
        const double rolled = Time::Now();
        WaitUntil("its show", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
        EXPECT_LT(Time::Now() - rolled, 2 * Time::kFrame);
        ExpectAtRestAndPaid();
    }
    Deal("lose");
    Stake();
    WaitUntil("the roll", [&] { return game._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
    WaitUntil("the reels at rest", [&] { return game.reels->AtRest(); }, kRoundTimeout);
    const double landed = Time::Now();
    WaitUntil("the show", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    EXPECT_GT(Time::Now() - landed, 4 * Time::kFrame) << "a spin still settles";
    ExpectAtRestAndPaid();
}

// The quick prize counts a 480th of its whole on every tick of the states, frame and fixed step alike: some 110 steps a
// second.
TEST_F(WendimereRound, TheQuickPrizeCountsOnEveryTick) {
    constexpr double kTicksASecond = 1 / Time::kFrame + 1 / Time::kFixedStep;
    SoundPlays plays;
    Deal("quick-prize");
    Stake();
    Tap("QuickButton");
    WaitUntil("the panel", [&] { return plays.Of(wendimere::Wendimere_Sound::QuickPrizeRise) > 0; }, kRoundTimeout);
    Wait(0.1);
    const double from = MainUser().ArtWinCredit();
    Wait(1);
    const double counted = MainUser().ArtWinCredit() - from;
    const double step = (Round().FreeGameTotalWin + Round().FeatureWin) / 480;
    EXPECT_NEAR(counted / step, kTicksASecond, 4);
    ExpectAtRestAndPaid();
}

// The panel's figure and the WIN box count together: on every frame of the count the box reads what the panel reads,
// more than nothing and less than the whole while it runs.
TEST_F(WendimereRound, TheQuickPrizesFigureAndTheWinBoxCountTogether) {
    SoundPlays plays;
    Deal("quick-prize");
    Stake();
    Tap("QuickButton");
    WaitUntil("the panel", [&] { return plays.Of(wendimere::Wendimere_Sound::QuickPrizeRise) > 0; }, kRoundTimeout);
    const std::string whole = ScoreText(Round().FreeGameTotalWin + Round().FeatureWin);
    int midCount = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Wait(Time::kFrame);
        const std::string figure = TextOf("QuickPrizeTotal");
        EXPECT_EQ(TextOf("WinText"), figure) << "frame " << frame;
        midCount += figure != whole && figure != ScoreText(0);
    }
    EXPECT_GT(midCount, 0) << "the count should still run";
    ExpectAtRestAndPaid();
}

// A free spin starts from the free game's whole so far, the win that led to it included, and shows its whole at once.
TEST_F(WendimereRound, AFreeSpinStartsFromTheFreeGamesWinSoFar) {
    Deal("free-spins");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("FreeButton") != nullptr; }, kRoundTimeout);
    Tap("FreeButton");
    int started = 0;  // spins that started from more than nothing
    for (int spin = 1;; ++spin) {
        SCOPED_TRACE(spin);
        WaitUntil(
            "a free spin turning",
            [spin] { return Round().FreeType == 3 && Round().FreeGameRound == spin && UserInterfaceInfo().IsPlaying; },
            kRoundTimeout);
        const double sofar = Round().FeatureWin + Round().FreeGameTotalWin - Game().ServerWin();
        started += sofar > 0;
        EXPECT_NEAR(MainUser().ArtWinCredit(), sofar, 1e-6);
        WaitUntil("its score", [] { return !UserInterfaceInfo().IsPlaying; }, kRoundTimeout);
        EXPECT_NEAR(MainUser().ArtWinCredit(), Round().FeatureWin + Round().FreeGameTotalWin, 1e-6);
        if (Round().FreeGameRound >= Round().FreeGameRoundTotal) break;
    }
    EXPECT_GT(started, 0) << "the scenario should win something before its last free spin";
    ExpectAtRestAndPaid();
}

// The free spins' box counts the spins left and no win; their settlement writes the whole, the win that led to them
// included, and nothing beside it.
TEST_F(WendimereRound, TheFreeSpinsCountTheirSpinsAndCloseOnTheirWhole) {
    Deal("free-spins");
    Stake();
    WaitUntil("the pick", [] { return Sight::FindTappable("FreeButton") != nullptr; }, kRoundTimeout);
    Tap("FreeButton");
    const Node& box = *Scenes::FindNode("FreeGameBox", true);
    WaitUntil("the free spins", [&] { return box.ActiveInHierarchy(); }, kRoundTimeout);
    EXPECT_FALSE(box.Child("FreeGameWin").ActiveSelf());
    WaitUntil(
        "the last spin",
        [] { return Round().FreeGameRound > 0 && Round().FreeGameRound == Round().FreeGameRoundTotal; }, kRoundTimeout);
    WaitUntil("the settlement", [] { return Sight::Find("BannerHeadline") != nullptr; }, kRoundTimeout);
    EXPECT_EQ(Sight::Find("BannerHeadline")->Get<Text>().GetText(),
              ScoreText(Round().FeatureWin + Round().FreeGameTotalWin));
    EXPECT_EQ(Sight::Find("BannerValue"), nullptr);
    // The round ends with the panel: no celebration follows it.
    bool celebrated = false;
    WaitUntil(
        "the base game",
        [&] {
            celebrated = celebrated || Scenes::Find<wendimere::Wendimere_QvGM>()->winShow->AwardEnd;
            return Game().IsAtRest();
        },
        kRoundTimeout);
    EXPECT_FALSE(celebrated);
    ExpectAtRestAndPaid();
}

// The counter shows the spins offered once the free spins open, then while each spin turns the spins its own data
// leave: 8 of 8 open at 8, the first turns at 7 and the last at 0. A menu that offered fewer than the server then plays
// counts from the server's total all the same.
TEST_F(WendimereRound, TheFreeSpinsCounterFollowsEachSpinsOwnCounters) {
    for (const int offeredFewer : {0, 2}) {
        SCOPED_TRACE(offeredFewer);
        std::optional<double> offered;
        afterFrame = [&](double) {
            std::vector<double>& values = Round().JPGameInfo;
            if (Round().FreeType == static_cast<int>(wendimere::WendimereBonusGameKind::Menu) && values.size() > 4) {
                offered = offered.value_or(values[4] - offeredFewer);
                values[4] = *offered;
            }
        };
        Deal("free-spins");
        Stake();
        WaitUntil("the pick", [] { return Sight::FindTappable("FreeButton") != nullptr; }, kRoundTimeout);
        Tap("FreeButton");
        afterFrame = nullptr;
        const Node& box = *Scenes::FindNode("FreeGameBox", true);
        WaitUntil("the free spins", [&] { return box.ActiveInHierarchy(); }, kRoundTimeout);
        const auto shown = [] { return Scenes::FindNode("FreeSpinsLeft", true)->Get<Text>().GetText(); };
        ASSERT_TRUE(offered.has_value());
        EXPECT_EQ(shown(), std::to_string(static_cast<int>(*offered)));
        for (int spin = 1;; ++spin) {
            SCOPED_TRACE(spin);
            WaitUntil(
                "a free spin turning",
                [spin] {
                    return Round().FreeType == 3 && Round().FreeGameRound == spin && UserInterfaceInfo().IsPlaying;
                },
                kRoundTimeout);
            EXPECT_EQ(shown(), std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound));
            WaitUntil("its score", [] { return !UserInterfaceInfo().IsPlaying; }, kRoundTimeout);
            if (Round().FreeGameRound >= Round().FreeGameRoundTotal) break;
        }
        ExpectAtRestAndPaid();
    }
}

// A spin that wins no line and holds at most two cats stirs its standby symbols, and those alone, on and on while the
// reels stand; the next spin puts them out.
TEST_F(WendimereRound, ASpinWithoutALineStirsItsStandbySymbolsUntilTheNextSpin) {
    Deal("standby");
    Play();
    const auto& game = *Scenes::Find<wendimere::Wendimere_QvGM>();
    const auto stirs = [&](int cell) {
        const Animator* animator = game.reels->Cell(cell).face->Find<Animator>();
        return animator != nullptr && animator->IsIn(wendimere::Wendimere_QvGM::kStandbyClip);
    };
    PlayFor(3);
    for (int cell = 0; cell < wendimere::kGrid.CellCount(); ++cell) {
        const int symbol = game.reels->mResult.at(cell);
        const bool standby = symbol == wendimere::Wendimere || symbol == wendimere::Rabbit ||
                             symbol == wendimere::Cat || symbol >= wendimere::Wildx2;
        EXPECT_EQ(stirs(cell), standby) << "cell " << cell << " holds " << symbol << ", three seconds on";
    }
    Deal("lose");
    Stake();
    WaitUntil("the next spin", [&] { return game.reels->ReelAt(0).IsSpinning(); }, kRoundTimeout);
    for (int cell = 0; cell < wendimere::kGrid.CellCount(); ++cell) {
        EXPECT_FALSE(stirs(cell)) << "cell " << cell << " as the next spin turns";
    }
    PlayOut();
}

// Two cats bring the cat to watch the last reels, playing its "hit3" as it comes; it leaves with the last reel.
TEST_F(WendimereRound, TheCatComesWithItsHit3AsTheSecondCatLands) {
    Deal("anticipation");
    Stake();
    Node& cat = *Scenes::FindNode("CatCharacter", true);
    WaitUntil("the cat", [&] { return cat.ActiveInHierarchy(); }, kRoundTimeout);
    EXPECT_TRUE(cat.Get<Animator>().IsIn("hit3"));
    WaitUntil("the reels", [this] { return Game().IsAtRest(); }, kRoundTimeout);
    EXPECT_FALSE(cat.ActiveInHierarchy());
}

// Once the second cat has landed, the glow passes from reel to reel and stands over each until it has landed, through
// its stop as well as its wait.
TEST_F(WendimereRound, TheCatsGlowStaysOverAReelUntilItLands) {
    Deal("anticipation");
    Stake();
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    WaitUntil("the spin", [&] { return reels.ReelAt(reels.ReelCount() - 1).IsSpinning(); }, kRoundTimeout);
    std::set<int> glowed;
    int unlit = 0;
    WaitUntil(
        "the reels",
        [&] {
            for (int reel = 2; reel < reels.ReelCount(); ++reel) {
                if (!reels.ReelAt(reel - 1).IsSpinning() && reels.ReelAt(reel).IsSpinning()) {
                    reels.HintShown(reel) ? glowed.insert(reel).second : ++unlit;
                }
            }
            return Game().IsAtRest();
        },
        kRoundTimeout);
    EXPECT_EQ(glowed, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(unlit, 0) << "frames in which a reel still turned without its glow after the one before it landed";
}

}  // namespace
}  // namespace gh
