// Playing at a Tidelord table: its scenes change behind a screen of their own, and its lock gun has no multiple.
#include <map>
#include <set>

#include "core/Stores.h"
#include "core/audio/HallSounds.h"
#include "core/store/FishGameInfoGlobal.h"
#include "devtools/drive/Sight.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"
#include "games/fish/Effects.h"
#include "games/fish/FishTableTest.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/Sounds.h"
#include "games/fish/awakening/AwakenKingAnimManager.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/awards/JPAward.h"
#include "games/fish/history/FishRecord.h"
#include "games/fish/kings/FishKing.h"
#include "games/fish/rules/CatchTexts.h"
#include "games/fish/sea/FishBody.h"
#include "games/fish/seats/AutoTestSetting.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/seats/PlayerController.h"
#include "games/fish/seats/SeatPanel.h"
#include "games/fish/stage/Background.h"
#include "games/fish/stage/Transition.h"
#include "games/fish/tides/Rules.h"
#include "games/fish/tides/Tidelord.h"
#include "games/fish/titles/AwardTitleManager.h"
#include "games/fish/titles/TitleCard.h"
#include "games/fish/weapons/BulletManager.h"
#include "games/fish/weapons/WeaponController.h"
#include "tests/support/SoundPlays.h"

namespace gh::fish {
namespace {

using enum EFishType;

class TidelordTable : public FishTableTest {
protected:
    void SetUp() override { Open("Tidelord"); }

    Fish& BringIntoSight(EFishType type) {
        const int fishNo = Dealer().Spawn(type, 0.45).no;
        Dealer().SendScript();
        Wait(3);
        return *Table().fishManager->FindFishNo(fishNo);
    }

    // Leaves with the client and comes back to the table, and measures on the server's clock how long that took. The
    // table is told the sea a second or two before that.
    void ComeBack() {
        const double leftAt = Server().clock().Now();
        KillClient();
        SignIn();
        Enter("Tidelord");
        WaitUntil("the table", [] { return FishGame::Instance() && FishGame::Instance()->MainPlayer; });
        comingBack_ = Server().clock().Now() - leftAt;
    }
    double comingBack_ = 0;

    static bool ScreenIsUp() { return IsShown("TransitionalBackground"); }

    // Starts the player's awakening of `king`, caught at `at`, with the catch text `text`, and gives its show.
    static Node& Awaken(EFishType king, const std::string& text, Vec2 at = {}) {
        Table().onAwakenKing.Raise({.kingType = king,
                                    .awardPlayer = Table().MainPlayer,
                                    .position = at,
                                    .bet = 1,
                                    .plan = ReadAwakening(king, text)});
        return *Scenes::Find<AwakenKingAnimManager>()->GetNode().FindDescendant(EnumName(king) + "Awakening");
    }

    static bool IsEnded() { return Scenes::Find<AwakenKingAnimManager>()->IsEnd(); }

    // A stage change hides a running rainbow gun, drill or wheel; the weapon stays in hand and plays on unseen.
    void ExpectAStageChangeToHideTheCannonsAndTheWheel() {
        struct Case {
            EFishType crab;
            WeaponType weapon;
            const char* body;
            const char* info;
        };
        for (const Case& c : {Case{RainbowGunCrab, WeaponType::RainbowGun, "Cannon", ""},
                              Case{DrillCrab, WeaponType::Drill, "Cannon", ""},
                              Case{WheelCrab, WeaponType::Wheel, "Wheel", "1:5,2:6,3:7;4:8,5:9;6:10,7:11;1;5"}}) {
            SCOPED_TRACE(EnumName(c.crab));
            Fish& crab = BringIntoSight(c.crab);
            Dealer().Remove(crab.uuid);
            Catch(crab, c.info);
            const Node* body = nullptr;
            WaitUntil(
                "the weapon's body",
                [&] {
                    const Node* holder = Table().sea->FindDescendant(EnumName(c.weapon) + "Weapon");
                    body = holder != nullptr && holder->ActiveInHierarchy() ? holder->FindDescendant(c.body) : nullptr;
                    return body != nullptr && body->ActiveInHierarchy();
                },
                30);
            const size_t reported = Sent("SFOk").size();
            SendCommand("End");
            EXPECT_FALSE(body->ActiveSelf());
            EXPECT_EQ(Table().MainPlayer->GetWeaponType(), c.weapon);
            WaitUntil("the weapon's end", [&] { return Table().MainPlayer->GetWeaponType() != c.weapon; }, 60);
            EXPECT_EQ(Sent("SFOk").size(), reported + 1) << "its steps went on to their report";
            PlayOut();
        }
    }

    // The weapon that `fish` hands over stands still from the end of its scene until the next begins.
    void ExpectToStandStillThroughTheChange(EFishType fish, WeaponType weapon) {
        Fish& caught = BringIntoSight(fish);
        Server().FallSilent(server::LinkKind::Game);
        Catch(caught);
        const auto holdsIt = [weapon] { return Table().MainPlayer->GetWeaponType() == weapon; };
        WaitUntil("the weapon", holdsIt, 30);
        SendCommand("End");
        SendCommand("Title,6,38");
        WaitUntil("the screen", [] { return ScreenIsUp(); }, 30);
        Wait(40);
        EXPECT_TRUE(holdsIt()) << "it waits for the scene";
        EXPECT_TRUE(Sent("SFOk").empty());
        SendCommand("Start,6,38");
        WaitUntil("the weapon's end", [&] { return !holdsIt(); }, 60);
        Wait(0.5);
        EXPECT_FALSE(ScreenIsUp());
        EXPECT_EQ(Sent("SFOk").size(), 1u);
    }

    void Catch(const Fish& fish, const std::string& info = "") {
        Receive(CommandType::GetWin, {.GunNum = Table().MainPlayer->PlayerSeat,
                                      .GunType = 1,
                                      .BetCoin = 1,
                                      .FishNo = fish.uuid,
                                      .Credit = MainUser().CurCredit(),
                                      .Info = info});
        Frame();
    }
};

// Watches the player's coin bursts as they set off: whether one leaves from the gun itself or from its muzzle.
class CoinOrigins {
public:
    CoinOrigins() {
        for (const auto& burst : Bursts().ChildList()) {
            if (burst->Get<AwardCoinManager>().PlayCoinAnim) out_.insert(burst.get());
        }
    }

    void Look() {
        const WeaponController& gun = *Game().MainPlayer->weaponController;
        for (const auto& burst : Bursts().ChildList()) {
            const AwardCoinManager& coins = burst->Get<AwardCoinManager>();
            if (!coins.PlayCoinAnim) out_.erase(burst.get());
            if (!coins.PlayCoinAnim || !out_.insert(burst.get()).second) continue;
            if (coins.Seat != Game().MainPlayer->PlayerSeat) continue;
            fromTheGun = fromTheGun || (burst->position.XY() - gun.Position()).Length() < 1;
            fromTheMuzzle = fromTheMuzzle || (burst->position.XY() - gun.Muzzle()).Length() < 1;
        }
    }

    bool fromTheGun = false, fromTheMuzzle = false;

private:
    static const Node& Bursts() { return *Game().CoinEFX->GetNode().FindChild("Bursts"); }

    std::set<const Node*> out_;  // the bursts whose coins are out
};

TEST_F(TidelordTable, AnEndedSceneChangesOnlyOnceItsSeaIsEmptyAndTheScreenStaysUntilStart) {
    const Fish& caught = BringIntoSight(SeaTurtle);
    const int caughtNo = caught.uuid;
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    Receive(CommandType::GetWin,
            {.GunNum = 1, .GunType = 1, .BetCoin = 1, .FishNo = caughtNo, .Credit = MainUser().CurCredit()});
    Frame();
    const SceneType before = Table().mSceneType;
    Receive(CommandType::Fire, {.GunNum = 2, .GunType = 1, .BetCoin = 1});

    SendCommand("End");
    SendCommand("Title,6,38");
    EXPECT_NE(Table().fishManager->FindFishNo(caughtNo), nullptr) << "a caught fish dies to the end";
    EXPECT_EQ(Table().mSceneType, before);
    EXPECT_FALSE(ScreenIsUp());

    // What the server says meanwhile waits for the scene; the shots aimed at the old sea are dropped.
    EXPECT_EQ(GameInfoManager::ReciveChooseGunAction(2, CommandType::Fire), std::nullopt);
    Receive(CommandType::GetHit, {.GunNum = 1, .Credit = 12345});
    WaitUntil("the stage change", [] { return Table().mSceneType == SceneType::Octopus; });
    EXPECT_TRUE(Table().fishManager->All().empty());
    EXPECT_EQ(Table().mBackgroundType, BackgroundType::Octopus);
    Wait(1);
    EXPECT_NE(Sight::Find("OctopusSea"), nullptr);
    EXPECT_TRUE(ScreenIsUp()) << "the title waits for Start";
    EXPECT_NE(MainUser().CurCredit(), 12345);

    SendCommand("Start,6,38,2");
    Wait(2.5);
    EXPECT_FALSE(ScreenIsUp());
    EXPECT_EQ(MainUser().CurCredit(), 12345) << "the GetHit of the transition is taken in the scene";
    EXPECT_NEAR(Table().octopusRootTransCtrl->GetNode().rotation.z, -180, 0.5);

    SendCommand("Start,6,38,3");
    Wait(2.5);
    EXPECT_NEAR(Table().octopusRootTransCtrl->GetNode().rotation.z, -270, 0.5) << "turned without a transition";
    EXPECT_FALSE(ScreenIsUp());
}

// A rainbow gun that runs as the scene ends stands still in its steps through the change, as a drill and a wheel do,
// and goes on to its report once the next scene has begun.
TEST_F(TidelordTable, AHiddenWeaponStandsStillThroughTheChangeAndEndsInTheNextScene) {
    ExpectToStandStillThroughTheChange(RainbowGunCrab, WeaponType::RainbowGun);
}

// A change of scene that cuts off a song while another waits to follow it: the change's song takes the channel, and
// the scene's song, the king's two songs and the song after them are still each heard in turn.
TEST_F(TidelordTable, TheSongsOfASceneThatComesAtOnceAfterTheOpeningAreHeard) {
    using enum FishSong;
    const auto isHeard = [](FishSong song) { return GameAudio().IsSpecialSongPlaying(song); };
    // The opening: its song, and the scene's song asked for twice (the title's and the scene's), the same one.
    MusicMessage::BgSwitchBGM(true);
    MusicMessage::PlayNormalBGM(3);
    Frame();
    MusicMessage::PlayNormalBGM(3);
    Wait(1.5);
    ASSERT_TRUE(isHeard(Tidelord_Scene_Normal_BGM03)) << "the first of the two, fading for the second";

    // The next scene comes at once.
    MusicMessage::BgSwitchBGM(true);
    Frame();
    EXPECT_TRUE(isHeard(Tidelord_BgSwitch_BGM));
    MusicMessage::PlayNormalBGM(5);
    Wait(2.5);
    EXPECT_TRUE(isHeard(Tidelord_Scene_Normal_BGM05)) << "the scene's song";
    MusicMessage::PlayBossOutBGM(King_RedDragon, false);
    Wait(2.5);
    EXPECT_TRUE(isHeard(Tidelord_BossOut_RedDragon_BGM_Start)) << "the awakening's song";
    MusicMessage::PlayBossOutBGM(King_RedDragon, true);
    Wait(0.5);
    EXPECT_TRUE(isHeard(Tidelord_BossOut_RedDragon_BGM_End)) << "its end";
    MusicMessage::PlayNormalBGM(2);
    Wait(2.5);
    EXPECT_TRUE(isHeard(Tidelord_Scene_Normal_BGM02)) << "the scene's song after the king";
}

TEST_F(TidelordTable, ABombThatRunsWhenTheSceneEndsPlaysOnThroughTheChangeToItsOwnSFOk) {
    Deal("bomb-crab");
    Stake();
    WaitUntil("the bomb", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Bomb; });
    // The dealer goes on sending its scene's "Start", which may come in before the game has read this.
    WaitUntil("the scene's end", [&] {
        SendCommand("End");
        return Table().fishManager->All().size() < 10;
    });
    WaitUntil("the screen", [] { return ScreenIsUp(); }, 60);
    WaitUntil("the bomb's end", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Normal; }, 60);
    ASSERT_EQ(Sent("SFOk").size(), 1u);
    EXPECT_EQ(Sent("SFOk").back().GunType, 4);
    EXPECT_EQ(Sent("SFOk").back().FishNo, 23) << "the bomb crab, by its number";
    Settle();
    ExpectCreditSettled();
}

// Ten bolts at most, each running on 10 past the fish it strikes.
TEST_F(TidelordTable, AJellyfishAmongMoreFishThanItHasBoltsReportsEveryOneAndEndsWithOneSFOk) {
    Deal("jellyfish-crowd");
    Stake();
    const Node* bolts = nullptr;
    WaitUntil("the jellyfish's bolts", [&] { return (bolts = Table().sea->FindDescendant("Bolts")) != nullptr; }, 60);
    EXPECT_EQ(bolts->ChildList().size(), 10u);
    for (const auto& bolt : bolts->ChildList()) EXPECT_FLOAT_EQ(bolt->Get<LightningBeam>().overreach, 10);
    PlayOut();
    std::set<int> struck;
    for (const GunActionInfo& hit : Sent("Hit")) {
        if (hit.GunType == 9) struck.insert(hit.FishNo);
    }
    EXPECT_GT(struck.size(), 10u);
    ASSERT_EQ(Sent("SFOk").size(), 1u);
    EXPECT_EQ(Sent("SFOk").back().FishNo, 28);
    ExpectCreditSettled();
}

// The hammer gives the seat its gun back 0.2 s into its title's half-second shrink, and the title shrinks on to
// nothing: only the seat's own change of weapon puts a title out at once.
TEST_F(TidelordTable, TheHammersTitleShrinksAwayAfterTheGunIsBack) {
    PlayerController& seat = *Table().MainPlayer;
    const Node& title = *TitlesOf(seat).GetNode().FindDescendant("SpecialWeaponTitle");
    CaughtInSight(EFishType::HammerCrab);
    WaitUntil("the hammer", [&] { return seat.GetWeaponType() == WeaponType::Hammer; }, 30);
    WaitUntil("the title shrinking", [&] { return title.ActiveInHierarchy() && !title.Get<TitleCard>().IsOpen(); }, 30);
    const float closingFrom = title.scale.x;
    Wait(0.35);
    EXPECT_EQ(seat.GetWeaponType(), WeaponType::Normal);
    EXPECT_TRUE(title.ActiveInHierarchy());
    EXPECT_LT(title.scale.x, closingFrom);
    EXPECT_GT(title.scale.x, 0);
    Wait(0.25);
    EXPECT_FALSE(title.ActiveInHierarchy());
    PlayOut();
}

// The hammer's lightning plays through its four seconds of charging, then plays its end over the half second before
// the swing.
TEST_F(TidelordTable, TheHammersLightningPlaysItsEndBeforeTheSwing) {
    CaughtInSight(EFishType::HammerCrab);
    Node* bolts = nullptr;
    WaitUntil("the lightning", [&] { return (bolts = Sight::Find("HammerLightning")) != nullptr; }, 10);
    const Ref<Node> lightning(*bolts);
    const Animator& animator = lightning->Get<Animator>();
    const double shownAt = Time::Now();
    WaitUntil("its end", [&] { return !lightning || animator.IsIn("HammerLightningEnd"); }, 5);
    ASSERT_TRUE(lightning) << "it plays its end before it goes";
    EXPECT_NEAR(Time::Now() - shownAt, 4, 0.05);
    Wait(0.55);
    EXPECT_FALSE(lightning) << "gone as the hammer swings";
    PlayOut();
}

TEST_F(TidelordTable, ADrillLeftUnaimedFiresByItselfWhenItsTwentySecondsRunOut) {
    Deal("drill-crab-unaimed");
    Stake();
    WaitUntil("the drill", [] { return Table().MainPlayer->weaponController->currentWeapon->AwaitsAim(); });
    const double readyAt = Time::Now();
    WaitUntil("the drill's shot", [&] { return !Sent("Fire").empty() && Sent("Fire").back().GunType == 6; }, 30);
    EXPECT_NEAR(Time::Now() - readyAt, 20, 0.5);
    PlayOut();
    ASSERT_EQ(Sent("SFOk").size(), 1u);
    EXPECT_EQ(Sent("SFOk").back().GunType, 6);
    ExpectCreditSettled();
}

// The drill waits in its "ReadyDrill" state, flies in "ShootDrill" from its shot on, and tumbles in "ExplosDrill".
TEST_F(TidelordTable, TheDrillChangesItsStateAsItIsFiredAndAsItTumbles) {
    Deal("drill-crab-unaimed");
    Stake();
    WaitUntil("the drill", [] { return Table().MainPlayer->weaponController->currentWeapon->AwaitsAim(); });
    const Node& drill = Table().MainPlayer->weaponController->currentWeapon->GetNode().Child("Cannon");
    const Animator& barrel = drill.Child("Barrel").Get<Animator>();
    EXPECT_TRUE(barrel.IsIn("ReadyDrill")) << barrel.StateName();
    WaitUntil("the drill's shot", [&] { return !Sent("Fire").empty() && Sent("Fire").back().GunType == 6; }, 30);
    Wait(0.1);
    EXPECT_TRUE(barrel.IsIn("ShootDrill")) << barrel.StateName();
    Wait(9.5);
    EXPECT_TRUE(barrel.IsIn("ShootDrill")) << "still in flight: " << barrel.StateName();
    Wait(0.6);
    EXPECT_TRUE(barrel.IsIn("ExplosDrill")) << barrel.StateName();
    PlayOut();
    ExpectCreditSettled();
}

// The drill's bounces sound in its flight and in the three of its tumble, not in the two seconds before its blast: set
// just short of the edge that it heads for then, it bounces there unheard.
TEST_F(TidelordTable, TheDrillBouncesSilentlyInItsLastTwoSeconds) {
    struct Heard : Object {
        std::vector<std::string> names;
        int After(const AudioTag& first, const AudioTag& counted) const {
            const auto from = std::ranges::find(names, first.name);
            return static_cast<int>(std::count(from, names.end(), counted.name));
        }
    } heard;
    SysAudio::onPlay.Subscribe(heard, [&heard](const AudioInfo& info) { heard.names.push_back(info.clip.name); });
    const AudioTag readyBomb = FishSound::Tidelord_Crab_Drill_ReadyBomb;
    const AudioTag bound = FishSound::Tidelord_Crab_Drill_Bound;
    const AudioTag bomb = FishSound::Tidelord_Crab_Drill_Bomb;
    Deal("drill-crab-unaimed");
    Stake();
    WaitUntil("the drill", [] { return Table().MainPlayer->weaponController->currentWeapon->AwaitsAim(); });
    Node& drill = Table().MainPlayer->weaponController->currentWeapon->GetNode().Child("Cannon");
    WaitUntil("the tumble's third bounce", [&] { return heard.After(readyBomb, bound) >= 3; }, 60);
    const Vec2 from = drill.position.XY();
    Wait(0.05);
    const Vec2 heading = drill.position.XY() - from;
    ASSERT_GT(heading.Length(), 0);
    Vec2 edge = drill.position.XY();
    constexpr float kShort = 0.05f * kUnit;
    if (std::abs(heading.x) >= std::abs(heading.y)) {
        edge.x = heading.x > 0 ? kField.max.x - kShort : kField.min.x + kShort;
    } else {
        edge.y = heading.y > 0 ? kField.max.y - kShort : kField.min.y + kShort;
    }
    drill.position = edge;
    WaitUntil("the blast", [&] { return heard.After(readyBomb, bomb) > 0; }, 10);
    const auto tumble = std::ranges::find(heard.names, readyBomb.name);
    const auto blast = std::ranges::find(heard.names, bomb.name);
    EXPECT_EQ(std::count(tumble, blast, bound.name), 3);
    PlayOut();
    ExpectCreditSettled();
}

// Left to fire by themselves, the rainbow gun and the drill strike without shaking the sea and send their win's coins
// from the gun itself, and the drill lets its waiting sound ring out after its own shot.
TEST_F(TidelordTable, TheCannonsFireByThemselvesWithoutShakingTheSeaAndPayFromTheGun) {
    for (const auto& [crab, weapon] :
         {std::pair{RainbowGunCrab, WeaponType::RainbowGun}, std::pair{DrillCrab, WeaponType::Drill}}) {
        SCOPED_TRACE(EnumName(crab));
        Catch(BringIntoSight(crab));
        WaitUntil("the cannon", [&] { return Table().MainPlayer->GetWeaponType() == weapon; }, 30);
        CoinOrigins coins;
        const SoundPlays plays;
        bool shook = false, shot = false, waitRingsOn = false;
        WaitUntil(
            "the cannon's end",
            [&] {
                shook = shook || Table().mainCamera->IsShaking();
                if (!shot && plays.Of(FishSound::Tidelord_Crab_Drill_Shoot) > 0) {
                    shot = true;
                    waitRingsOn = GameAudio().IsSoundPlaying(FishSound::Tidelord_Crab_Drill_ReadyShoot);
                }
                coins.Look();
                return Table().MainPlayer->GetWeaponType() != weapon;
            },
            60);
        EXPECT_FALSE(shook);
        EXPECT_TRUE(coins.fromTheGun);
        EXPECT_FALSE(coins.fromTheMuzzle);
        if (weapon == WeaponType::Drill) EXPECT_TRUE(waitRingsOn);
        PlayOut();
    }
}

// While the floating button's menu is open, a tap on the sea fires nothing; once it is shut, the tap fires.
// The marker over the player's seat: its halo grows by 0.3 over a second and shrinks back over the next, easing in and
// out of each.
TEST_F(TidelordTable, TheSeatMarkersHaloEasesInAndOutOfEachSecond) {
    const Node& halo = Table().MainPlayer->YourPosition->Child("Halo");
    ASSERT_TRUE(halo.ActiveInHierarchy());
    const Animator& pulse = halo.Get<Animator>();
    EXPECT_FLOAT_EQ(pulse.ClipLength(), 2);
    float worst = 0;
    for (int frame = 0; frame < 100; ++frame) {
        Wait(0.02);
        const float t = std::fmod(pulse.NormalizedTime(), 1.f);
        const float leg = t < 0.5f ? 2 * t : 2 - 2 * t;
        worst = std::max(worst, std::abs(halo.scale.x - (1 + 0.3f * Eased(Ease::InOutQuad, leg))));
    }
    EXPECT_LT(worst, 0.002f);
}

TEST_F(TidelordTable, OnlyThePlayerPanelHoldsTheGunBackNotTheFloatingMenu) {
    ExpectOnlyThePlayerPanelToHoldTheGunBack();
}

// A stage change hides a running rainbow gun, drill or wheel; the weapon stays in hand and plays on unseen.
TEST_F(TidelordTable, AStageChangeHidesTheCannonsAndTheWheelWhileTheyPlayOn) {
    ExpectAStageChangeToHideTheCannonsAndTheWheel();
}

// The editions 2 to 6 play as Tidelord does: only the player-data panel holds the gun back, and a stage change hides
// the special weapons' bodies.
class TidelordEditionsTable : public TidelordTable, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        if (!Server().Describe(GetParam())) GTEST_SKIP() << EnumName(GetParam()) << " is not built";
        Open(EnumName(GetParam()));
    }
};

TEST_P(TidelordEditionsTable, OnlyThePlayerPanelHoldsTheGunBackNotTheFloatingMenu) {
    ExpectOnlyThePlayerPanelToHoldTheGunBack();
}

TEST_P(TidelordEditionsTable, AStageChangeHidesTheCannonsAndTheWheelWhileTheyPlayOn) {
    ExpectAStageChangeToHideTheCannonsAndTheWheel();
}

// Each coin of a burst that has reached the seat is drawn there until the last one arrives, and an amount shows where
// its fish died, even at the screen's edge.
TEST_P(TidelordEditionsTable, ArrivedCoinsWaitAtTheSeatAndAmountsStayAtTheCatch) {
    ExpectArrivedCoinsToWaitAtTheSeat(true);
    ExpectAnAmountToStayOutOfSightWithABurstThatStartsOffTheScreen(true);
}

INSTANTIATE_TEST_SUITE_P(Editions, TidelordEditionsTable,
                         testing::Values(GameKind::Tidelord2, GameKind::Tidelord3, GameKind::Tidelord4,
                                         GameKind::Tidelord5, GameKind::Tidelord6),
                         [](const auto& info) { return EnumName(info.param); });

// The rainbow gun sets off for the gun as it stands nearly grown, about 0.8 s in, and shows its range once near the
// gun, before its flight is over. Another seat's, fired while it grows, shoots its beam at once from where it is.
TEST_F(TidelordTable, TheRainbowGunLeavesNearlyGrownAndANeighboursFiresWhereItIs) {
    const Fish& crab = BringIntoSight(RainbowGunCrab);
    Catch(crab);
    WaitUntil("the rainbow gun", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::RainbowGun; }, 5);
    const double grantedAt = Time::Now();
    const Node& cannon = Table().MainPlayer->weaponController->currentWeapon->GetNode().Child("Cannon");
    float grown = 0;
    WaitUntil("its shrink", [&] { return cannon.scale.x < (grown = std::max(grown, cannon.scale.x)); }, 3);
    EXPECT_NEAR(Time::Now() - grantedAt, 0.79, 0.08);
    WaitUntil("its range", [&] { return cannon.FindChild("Range") != nullptr; }, 3);
    EXPECT_GT(Distance(cannon.position.XY(), Table().MainPlayer->weaponController->Position()), 0) << "still flying";
    PlayOut();

    const int seat = Dealer().Neighbour()->seat;
    PlayerController& neighbour = Table().Seat(seat);
    Receive(CommandType::GetWin,
            {.GunNum = seat, .GunType = 1, .BetCoin = 1, .FishNo = BringIntoSight(RainbowGunCrab).uuid});
    Frame();
    WaitUntil("its rainbow gun", [&] { return neighbour.GetWeaponType() == WeaponType::RainbowGun; }, 5);
    Wait(0.3);
    const Node& theirs = neighbour.weaponController->currentWeapon->GetNode().Child("Cannon");
    Receive(CommandType::Fire, {.GunNum = seat, .GunType = 5, .BetCoin = 1, .Credit = 500});
    Wait(0.1);
    EXPECT_NE(theirs.FindChild("Elecanon"), nullptr) << "its beam, before it stands ready";
    EXPECT_EQ(theirs.FindChild("Range"), nullptr);
    PlayOut();
}

// The lock gun's shot at the next fish of the kind, once its own fish is caught, leaves with the aim the gun stood at:
// the gun turns to that fish in the next frame.
TEST_F(TidelordTable, TheLockGunsShotAtTheNextFishReportsTheAimItStoodAt) {
    Tap("LockButton");
    const int firstNo = Dealer().Spawn(GoldenWhale, 0.45).no;
    Dealer().Spawn(GoldenWhale, 0.1);
    Dealer().SendScript();
    Wait(3);
    Fish& first = *Table().fishManager->FindFishNo(firstNo);
    WeaponController& gun = *Table().MainPlayer->weaponController;
    gun.currentWeapon->ChangeLockFish(GoldenWhale);
    Frame();
    ASSERT_EQ(Table().fishManager->FindFish(GoldenWhale), &first);
    const float aimed = gun.Angle();
    first.isDead = true;
    UserInterfaceInfo().Auto = true;
    Frame();
    UserInterfaceInfo().Auto = false;
    ASSERT_FALSE(Sent("Fire").empty());
    EXPECT_NE(Sent("Fire").back().FishNo, first.uuid);
    EXPECT_NEAR(Sent("Fire").back().GunAngle, aimed, 0.01);
    Frame();
    EXPECT_GT(std::abs(gun.Angle() - aimed), 1) << "then it turns";
}

// Another seat's lightning stays on its fish while the fish dies, and goes out once the fish has gone.
TEST_F(TidelordTable, ANeighboursLightningHoldsItsDyingFishUntilItHasGone) {
    server::Player& player = *Dealer().Neighbour();
    player.account.balance = 0;  // so that it doesn't shoot
    Wait(1);
    Fish& fish = BringIntoSight(LionFish);
    PlayerController& seat = Table().Seat(player.seat);
    Receive(CommandType::Fire, {.GunNum = player.seat, .GunType = 2, .BetCoin = 1, .FishNo = fish.uuid, .Credit = 100});
    Frame();
    const Node& beam = seat.weaponController->currentWeapon->GetNode().Child("Lightning");
    ASSERT_TRUE(beam.ActiveSelf());
    fish.isDead = true;
    Wait(0.2);
    EXPECT_TRUE(beam.ActiveSelf()) << "on the dying fish";
    fish.FishEnd();
    Frame();
    EXPECT_FALSE(beam.ActiveSelf());
}

// The angle between the gun's barrel and the way to its fish, in degrees.
float AimError(const WeaponController& gun, const Fish& fish) {
    const Vec2 toFish = (fish.GetPosition() - gun.Position()).Normalized();
    return std::abs(std::remainder(toFish.Angle() - gun.Direction().Angle(), 360.f));
}

// The player's lightning gun shows its fish by the beam alone: a tap takes the fish with no marker on it, and the gun
// stands as it stood until it fires, when it turns to the fish and follows it.
TEST_F(TidelordTable, TheLightningGunMarksNoFishAndTurnsToItOnlyWhileItFires) {
    Tap("LightningButton");
    Wait(0.5);
    const Fish& fish = BringIntoSight(SeaTurtle);
    const WeaponController& gun = *Table().MainPlayer->weaponController;
    const float before = gun.GetNode().rotation.z;
    ASSERT_GT(AimError(gun, fish), 5) << "the gun happens to point at the fish already";
    MainUser().SetArtCredit(0);  // a held touch takes the fish, and nothing is fired
    Input::InjectPointerDown(fish.GetPosition());
    Frame();
    Input::InjectPointerUp(fish.GetPosition());
    Wait(1);
    ASSERT_EQ(gun.targetFishTypeIndex, SeaTurtle);
    const Node* marker = gun.currentWeapon->GetNode().FindChild("Target");
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->ActiveSelf()) << "a target marker on the fish";
    EXPECT_EQ(gun.GetNode().rotation.z, before) << "the gun turned without firing";
    EXPECT_TRUE(Sent("Fire").empty());

    MainUser().SetArtCredit(1000);
    UserInterfaceInfo().Auto = true;
    Wait(0.5);
    UserInterfaceInfo().Auto = false;
    EXPECT_LT(AimError(gun, fish), 1) << "firing, it follows its fish";
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_FALSE(Sent("Fire").empty());
    EXPECT_NE(gun.GetNode().Child("Recoil").Get<Animator>().StateName(), "Shoot") << "the beam's gun recoiled";
}

// Another seat's lightning gun turns to its fish with its beam, and follows the fish as it swims, though that seat
// sent the angle of its shot only once.
TEST_F(TidelordTable, ANeighboursLightningGunFollowsItsFish) {
    server::Player& player = *Dealer().Neighbour();
    player.account.balance = 0;  // so that it doesn't shoot
    Wait(1);
    const Fish& fish = BringIntoSight(SeaTurtle);
    const WeaponController& gun = *Table().Seat(player.seat).weaponController;
    Receive(CommandType::Fire, {.GunNum = player.seat, .GunType = 2, .BetCoin = 1, .FishNo = fish.uuid, .Credit = 100});
    Frame();
    ASSERT_EQ(gun.currentWeaponType, WeaponType::Lightning);
    EXPECT_LT(AimError(gun, fish), 1);
    const Vec2 caught = fish.GetPosition();
    Wait(1.5);
    ASSERT_GT(Distance(fish.GetPosition(), caught), 20) << "the fish stood still";
    EXPECT_LT(AimError(gun, fish), 1) << "the gun stayed where the shot left it";
    EXPECT_NE(gun.GetNode().Child("Recoil").Get<Animator>().StateName(), "Shoot") << "the beam's gun recoiled";
}

// The phoenix of every twentieth hit is one bird: a hundred hits set it off at hits 20, 40 and 60, each flight afresh,
// so that never two cross the screen at once.
TEST_F(TidelordTable, ThePhoenixOfTheHitsIsOneBird) {
    const Node& stage = *Awaken(King_Phoenix, "100,300").FindChild("Stage");
    std::size_t most = 0;
    WaitUntil(
        "the phoenix's end",
        [&] {
            // The show's nodes go with its end, so the birds are counted only while it lasts.
            if (IsEnded()) return true;
            std::size_t birds = 0;
            for (const Node* child : stage.Children()) birds += child->name == "Firebird" && child->ActiveInHierarchy();
            most = std::max(most, birds);
            return false;
        },
        60);
    EXPECT_EQ(most, 1U);
}

// Letting go of the normal gun settles it into its idle sway at once, while the last shot's recoil still runs; auto
// fire switched off leaves the recoil to run out.
TEST_F(TidelordTable, TheNormalGunIdlesAsThePlayerLetsGo) {
    const WeaponController& gun = *Table().MainPlayer->weaponController;
    const Animator& barrel = gun.GetNode().Child("Recoil").Get<Animator>();
    const auto untilAShot = [this, &barrel] {
        WaitUntil("a shot", [&barrel] { return barrel.StateName() == "Shoot" && barrel.NormalizedTime() < 0.5f; }, 2);
    };
    const Vec2 ahead = gun.Position() + Vec2(0, 300);
    Input::InjectPointerDown(ahead);
    untilAShot();
    Input::InjectPointerUp(ahead);
    Frame();
    EXPECT_EQ(barrel.StateName(), "Idel") << "let go";

    UserInterfaceInfo().Auto = true;
    untilAShot();
    UserInterfaceInfo().Auto = false;
    Frame();
    EXPECT_EQ(barrel.StateName(), "Shoot") << "auto fire switched off";
}

// Seen from across the table, every awakened king's show is turned with the sea, as the table is, and the phoenix's
// coins land where its feathers are seen.
TEST_F(TidelordTable, EveryAwakenedKingsShowTurnsWithTheSeaForASeatAcrossTheTable) {
    ExpectEveryAwakenedShowToTurnWithTheSea(
        {{King_FireDragon, "2"}, {King_RedDragon, "2,1_2,0"}, {King_DragonTurtle, "1"}, {King_Phoenix, "3,30"}});
}

// A phoenix feather flies out for a second, then lies where it landed, its flying picture gone, for 0.6 s.
TEST_F(TidelordTable, ThePhoenixsFeathersLieWhereTheyLandForAWhile) {
    Server().FallSilent(server::LinkKind::Game);
    Node& stage = *Awaken(King_Phoenix, "3,30").FindChild("Stage");
    ExpectThePhoenixsFeathersToLieWhereTheyLand(stage);
    WaitUntil("the phoenix's end", [] { return IsEnded(); }, 30);
}

// A king-weapon win that the server settles after an awakening has ended stays on the seat's power-up score: the next
// awakening starts on it, and its ending pays it into the shown credit.
// The phoenix, which counts its award into the score, pays the score left over with it.
TEST_F(TidelordTable, AnAwakeningStartsOnThePowerUpScoreLeftOverAndPaysIt) {
    constexpr double kLeftOver = 25;
    struct Case {
        EFishType king;
        const char* text;
        double paid;
    };
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    const int seat = Table().MainPlayer->PlayerSeat;
    BetPlaneController& panel = *Table().mBetPlaneController;
    for (const auto& [king, text, paid] :
         {Case{King_Crocodile, "1", kLeftOver}, {King_Phoenix, "3,30", kLeftOver + 30}}) {
        SCOPED_TRACE(EnumName(king));
        panel.AddPowerUpScore(seat, kLeftOver);
        const double credit = MainUser().ArtCredit();
        Awaken(king, text);
        Frame();
        EXPECT_GE(panel.GetPowerUpScore(seat), kLeftOver);
        WaitUntil("the king's end", [] { return IsEnded(); }, 60);
        EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), credit + paid);
        EXPECT_EQ(panel.GetPowerUpScore(seat), 0);
    }
}

// The counter flying to the middle has arrived once it is within a tenth of a table unit: the crocodile's first bite
// comes while the move still eases out its last stretch.
TEST_F(TidelordTable, AnAwakenedKingsCounterArrivesAsItNearsTheMiddle) {
    const Node& counter = *Awaken(King_Crocodile, "1", {4 * kUnit, 0}).FindDescendant("Counter");
    const SoundPlays plays;
    Wait(0.7);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_Crocodile_Bite), 0) << "on its way";
    WaitUntil("the bite", [&] { return plays.Of(FishSound::Tidelord_Boss_Crocodile_Bite) > 0; }, 2);
    EXPECT_GT(counter.position.XY().Length(), 0) << "still moving";
    EXPECT_LT(counter.position.XY().Length(), 0.1f * kUnit);
    WaitUntil("the crocodile's end", [] { return IsEnded(); }, 60);
}

// The mermaid's counter comes to the middle without its plate, which appears under it as it arrives there.
TEST_F(TidelordTable, TheMermaidsPlateAppearsOnceItsCounterIsInTheMiddle) {
    const Node& orb = *Awaken(King_Mermaid, "2", {4 * kUnit, 0}).FindDescendant("Orb");
    Wait(0.5);
    EXPECT_FALSE(orb.ActiveInHierarchy()) << "as the counter zooms in";
    Wait(1);
    EXPECT_FALSE(orb.ActiveInHierarchy()) << "as the counter moves";
    WaitUntil("the plate", [&] { return orb.ActiveInHierarchy(); }, 5);
    EXPECT_LT(orb.Parent()->WorldPosition().XY().Length(), 0.1f * kUnit) << "within a tenth of a unit of the middle";
    WaitUntil("the mermaid's end", [] { return IsEnded(); }, 60);
}

// The bursts of the kings that strike at every step stay lit for as long as the step shows them: the one under the
// counter for the second it zooms in, the crocodile's as it leaves, the dragon turtle's blast until it would spin again
// and the mermaid's heart explosion until her kiss has played. The fire dragon's strikes burst no light of their own.
TEST_F(TidelordTable, TheStrikingKingsBurstsStayLitForAsLongAsTheirStepShowsThem) {
    struct Case {
        EFishType king;
        const char* plan;
        std::vector<double> seconds;  // each burst's, in the order they come
    };
    Server().FallSilent(server::LinkKind::Game);
    for (const Case& test :
         {Case{King_FireDragon, "0", {1}}, Case{King_FireDragon, "2", {1}}, Case{King_Crocodile, "1", {1}},
          Case{King_DragonTurtle, "1", {1.4}}, Case{King_Mermaid, "1", {1, 1.1}}}) {
        SCOPED_TRACE(EnumName(test.king));
        const Node& stage = *Awaken(test.king, test.plan).FindChild("Stage");
        const std::vector<double> seconds = BurstSeconds(stage, [&] { return IsEnded(); });
        ASSERT_EQ(seconds.size(), test.seconds.size());
        for (std::size_t i = 0; i < seconds.size(); ++i) EXPECT_NEAR(seconds[i], test.seconds[i], 0.12) << i;
    }
}

// The orb of the kings that build a multiplier comes up from transparent in 0.2 s. The octopus's and the spider crabs'
// lightning strikes at every attack but the last, which bursts alone; the spider crabs strike in their attack looks,
// and the last strike, by both together, is their two-handed attack.
TEST_F(TidelordTable, TheMultiplierKingsFadeTheirOrbInAndEndOnABurstAlone) {
    struct Case {
        EFishType king;
        const char* plan;
        int plainAttacks;
    };
    for (const Case& test :
         {Case{King_Octopus, "3,4", 1}, Case{King_SpiderCrab, "2,3,4", 2}, Case{King_ThunderDragon, "2,3;1,2", 0}}) {
        SCOPED_TRACE(EnumName(test.king));
        const Node& show = Awaken(test.king, test.plan);
        const Node& orb = *show.FindDescendant("Orb");
        EXPECT_LT(orb.alpha, 0.1f) << "it comes up from transparent";
        Wait(0.1);
        EXPECT_GT(orb.alpha, 0.2f);
        EXPECT_LT(orb.alpha, 0.8f);
        Wait(0.15);
        EXPECT_FLOAT_EQ(orb.alpha, 1) << "in 0.2 s";

        const Node& stage = *show.FindChild("Stage");
        std::vector<const Animator*> crabs;
        for (const auto& child : stage.ChildList()) {
            if (child->name == "Crab") crabs.push_back(&child->Get<Animator>());
        }
        std::set<const Node*> before;
        std::ptrdiff_t thunders = 0;
        std::vector<std::vector<std::string>> strikes(crabs.size());
        bool looksFollowTheStrikes = true;
        WaitUntil(
            "its end",
            [&] {
                if (IsEnded()) return !Table().IsBossAnim;
                std::set<const Node*> now;
                for (const auto& child : stage.ChildList()) {
                    if (child->name != "Thunder") continue;
                    now.insert(child.get());
                    if (!before.contains(child.get())) ++thunders;
                }
                before = std::move(now);
                for (std::size_t crab = 0; crab < crabs.size(); ++crab) {
                    const std::string state(crabs[crab]->StateName());
                    if (state != "Swim" && (strikes[crab].empty() || strikes[crab].back() != state))
                        strikes[crab].push_back(state);
                    const Node* attackLook = crabs[crab]->GetNode().FindChild("AttackLook");
                    const bool striking = state != "Swim" && crabs[crab]->NormalizedTime() < 1;
                    looksFollowTheStrikes &= attackLook != nullptr && attackLook->ActiveSelf() == striking;
                }
                return false;
            },
            60);
        EXPECT_EQ(thunders, test.plainAttacks) << "one for each attack but the last";
        if (test.king == King_SpiderCrab) {
            using Strikes = std::vector<std::vector<std::string>>;
            EXPECT_EQ(strikes, (Strikes{{"SpiderCarbAttack", "SpiderCarbAttack_TwoHand"},
                                        {"SpiderCarbAttack", "SpiderCarbAttack_TwoHand"}}));
            EXPECT_TRUE(looksFollowTheStrikes) << "each strikes in its attack look, and swims in its swimming look";
        }
        Wait(1);
    }
}

// The player's panel has no button to switch between the guns, each seat's name keeps to the outer end of its plate,
// and the "+win" that rises from a seat's credit is written in white.
TEST_F(TidelordTable, ASeatsPanelKeepsItsNameToItsEdgeAndWritesItsRisingWinInWhite) {
    EXPECT_EQ(Sight::Find("ChangeWeaponButton"), nullptr);
    for (int seat = 1; seat <= kMaxPlayer; ++seat) {
        SeatPanel& panel = Table().mBetPlaneController->Panel(seat);
        const Text& name = panel.GetNode().FindDescendant("NameText")->Get<Text>();
        EXPECT_EQ(name.style.align, panel.GetNode().position.x < 0 ? Align::Left : Align::Right) << seat;
    }
    SeatPanel& panel = Table().mBetPlaneController->Panel(Table().MainPlayer->PlayerSeat);
    panel.UpdateScore(4321);
    const Node* rising = nullptr;
    for (const Node* text : panel.GetNode().Child("PlusTexts").Children()) {
        if (text->ActiveSelf() && text->Get<Text>().GetText() == "+" + Score(4321)) rising = text;
    }
    ASSERT_NE(rising, nullptr);
    EXPECT_EQ(rising->Get<Text>().style.color, kWhite);
}

// The accumulate frame writes 0 as it opens and closes, and a reset of the score leaves its text: a total still
// showing stays until the frame goes, and kills counted before the frame opens are not shown in it.
TEST_F(TidelordTable, TheAccumulateFrameWritesZeroAsItOpensAndAResetLeavesItsText) {
    BetPlaneController& bets = *Table().mBetPlaneController;
    const int seat = Table().MainPlayer->PlayerSeat;
    const auto text = [&bets, seat] {
        return bets.Panel(seat).GetNode().FindDescendant("AccumulateScoreText")->Get<Text>().GetText();
    };
    bets.AccumulateScoreFrameControl(seat, true, 0);
    bets.AddAccumulateScore(seat, 30);
    bets.AddAccumulateScore(seat, 20);
    Wait(0.5);
    EXPECT_EQ(text(), Score(50));
    bets.ResetAccumulateScore(seat);
    EXPECT_EQ(text(), Score(50)) << "the reset leaves the total showing";
    EXPECT_EQ(bets.GetAccumulateScore(seat), 0);
    bets.AccumulateScoreFrameControl(seat, false, 0);
    EXPECT_EQ(text(), "0");
    bets.AddAccumulateScore(seat, 40);
    Wait(0.5);
    bets.AccumulateScoreFrameControl(seat, true, 1);
    EXPECT_EQ(text(), "0") << "opened after a kill";
}

// The locked fish's odds stand as the odds table writes them, with nothing before them.
TEST_F(TidelordTable, TheLockedFishsOddsAreWrittenAsTheTableGivesThem) {
    Tap("LockButton");
    const Fish& whale = BringIntoSight(GoldenWhale);
    Deal("lose");
    Tap(whale.GetPosition());
    Wait(0.5);
    EXPECT_EQ(TextOf("LockOddsText"), LockMagnification(GoldenWhale));
}

// Taking up a basic gun plays no opening: the barrel goes on swaying, and a switch just after a shot lets its recoil
// run out.
TEST_F(TidelordTable, TakingUpABasicGunPlaysNoOpening) {
    const Animator& barrel = Table().MainPlayer->weaponController->GetNode().Child("Recoil").Get<Animator>();
    Wait(0.5);
    ASSERT_EQ(barrel.StateName(), "Idel");
    for (const char* button : {"LockButton", "LockButton", "LightningButton"}) {
        Tap(button);
        EXPECT_EQ(barrel.StateName(), "Idel") << button;
        Wait(0.1);
        EXPECT_EQ(barrel.StateName(), "Idel") << button;
    }
}

// A shot's barrel holds its pose, with no sway between auto shots nor after them, until the normal gun is let go.
TEST_F(TidelordTable, TheBarrelHoldsItsShotUntilTheNormalGunIsLetGo) {
    const Animator& barrel = Table().MainPlayer->weaponController->GetNode().Child("Recoil").Get<Animator>();
    UserInterfaceInfo().Auto = true;
    Wait(0.3);
    EXPECT_EQ(barrel.speed, 2) << "a shot recoils at twice the pace";
    UserInterfaceInfo().Auto = false;
    Wait(0.5);
    EXPECT_EQ(barrel.StateName(), "Shoot");
    Tap(Table().MainPlayer->GunPosition() + Vec2(200, 300));
    Wait(0.1);
    EXPECT_EQ(barrel.StateName(), "Idel") << "let go";
    EXPECT_EQ(barrel.speed, 1);

    server::Player& player = *Dealer().Neighbour();
    player.account.balance = 0;  // so that it doesn't shoot of itself
    Wait(1);
    Receive(CommandType::Fire, {.GunNum = player.seat, .GunType = 1, .BetCoin = 1, .Credit = 100});
    Wait(0.5);
    EXPECT_EQ(Table().Seat(player.seat).weaponController->GetNode().Child("Recoil").Get<Animator>().StateName(),
              "Shoot")
        << "another seat's shot holds too";
}

// A crab lock that has moved on to a crab of another kind keeps that kind's picture, greyed, once no crab is left.
TEST_F(TidelordTable, TheLockIconGreysTheCrabItShowedLastWhenNoneIsLeft) {
    Tap("LockButton");
    Fish& boom = BringIntoSight(BoomCrab);
    Deal("lose");
    Tap(boom.GetPosition());
    Wait(0.1);
    const auto icon = [] { return Sight::Find("LockFishIcon"); };
    ASSERT_TRUE(IsShown("LockFishIcon"));
    EXPECT_EQ(icon()->Get<Image>().sprite, FindSprite(FishIcon(BoomCrab)));
    Fish& drill = BringIntoSight(DrillCrab);
    boom.FishEnd();
    Wait(0.1);
    EXPECT_EQ(icon()->Get<Image>().sprite, FindSprite(FishIcon(DrillCrab))) << "any crab is followed";
    const Color lit = icon()->color;
    drill.FishEnd();
    Wait(0.1);
    ASSERT_TRUE(IsShown("LockFishIcon"));
    EXPECT_NE(icon()->color, lit);
    EXPECT_EQ(icon()->Get<Image>().sprite, FindSprite(FishIcon(DrillCrab))) << "only greyed, not put back";
}

// A release on the open bet list's own frame, off its bet buttons, closes it as a release on the sea does.
TEST_F(TidelordTable, AReleaseOnTheBetListsFrameClosesIt) {
    Tap("BetListButton");
    Frame();
    ASSERT_TRUE(Table().input.IsLock);
    const Node* list = Sight::Find("BetLevel");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->ActiveInHierarchy());
    Tap(list->WorldPosition().XY() + Vec2(0, list->size.y / 2 - 4));
    Wait(0.1);
    EXPECT_FALSE(Table().input.IsLock);
    EXPECT_FALSE(list->ActiveInHierarchy());
}

// A default bet that the room's limits leave out is pressed as their nearest bet, with that bet's sound.
TEST_F(TidelordTable, ADefaultBetOutsideTheLimitsSitsDownAtTheNearestBetWithin) {
    const std::vector<double>& units = Room().BetUnit;
    ASSERT_GT(units.size(), 4u);
    Room().MinRateLimit = units[2];
    Room().MaxRateLimit = units[3];
    for (const auto& [preset, expected] : {std::pair{0, 2}, std::pair{4, 3}}) {
        SCOPED_TRACE(preset);
        FishGameInfoGlobal::Get().defaultBet = units[preset];
        const SoundPlays plays;
        Table().mBetPlaneController->SetMainPlayerButton(Table().MainPlayer->PlayerSeat);
        EXPECT_EQ(MainUser().BetUnitIndex, expected);
        EXPECT_EQ(MainUser().TotalBet, units[expected]);
        EXPECT_GT(plays.Of(FishSound::Tidelord_BetSwitch), 0);
        EXPECT_EQ(plays.Of(FishSound::Tidelord_MaxBetSwitch), 0);
    }
}

// Worked from the history's own rules: a lock gun's shots stand under the normal gun with their bare count, the
// crabs' odds are 0, and of the bonus rows only the red dragon's and the phoenix's carry a picture.
TEST_F(TidelordTable, TheHistoryMarksLockShotsAsTheNormalGunsAndPicturesOnlyTheFireKingsBonus) {
    const auto read = [](const std::string& result, int weapon) {
        const HistoryRow row{.result = result, .bet = "2", .weaponType = std::to_string(weapon)};
        return ReadFishRecord(row, tidelord::Numbering(), tidelord::HistoryStyle()).steps.at(0);
    };
    // A plain-shot record naming any weapon but the lightning gun stands under the normal gun.
    for (const auto& [weapon, mark] :
         {std::pair{1, "Show_Cannon"}, {2, "Show_Lightning"}, {3, "Show_Cannon"}, {4, "Show_Cannon"}}) {
        SCOPED_TRACE(weapon);
        Node& header = AddNode(Table().GetNode(), "Header", {}, {300, 80});
        read("0;12;1,2,8_23,1,20", weapon).picture(header);
        EXPECT_NE(header.FindChild(mark), nullptr);
        ASSERT_NE(header.FindChild("Words"), nullptr);
        EXPECT_EQ(Sight::TextOf(*header.FindChild("Words")), "12");
        header.Destroy();
    }
    const std::vector<HistoryLine> kills = read("0;12;1,2,8_23,1,20", 3).lines;
    ASSERT_EQ(kills.size(), 2u);
    EXPECT_EQ(kills[0].odds, HistoryText(2));
    EXPECT_EQ(kills[1].odds, HistoryText(0)) << "the bomb crab";

    struct Bonus {
        int weapon;
        std::string icon;
    };
    for (const Bonus& bonus : {Bonus{18, FishIcon(King_RedDragon)}, {19, FishIcon(King_Phoenix)}, {11, ""}, {4, ""}}) {
        SCOPED_TRACE(bonus.weapon);
        const std::vector<HistoryLine> lines = read("2;3;11,1,90;800", bonus.weapon).lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].icon, bonus.icon);
        EXPECT_EQ(lines[1].win, 800);
    }
}

// Worked from the history's rule for weapon pictures: the drill's blast (10) shares the jellyfish's (9) picture, in the
// list and on the bonus row of the detail alike; the drill itself keeps its crab's.
TEST_F(TidelordTable, TheHistoryPicturesTheDrillsBlastAsTheJellyfish) {
    for (const auto& [weapon, icon] :
         {std::pair{10, FishIcon(JellyFish)}, {9, FishIcon(JellyFish)}, {6, FishIcon(DrillCrab)}}) {
        SCOPED_TRACE(weapon);
        const HistoryRow row{.result = "2;1;1,2,8", .bet = "2", .weaponType = std::to_string(weapon)};
        const HistoryStep step = ReadFishRecord(row, tidelord::Numbering(), tidelord::HistoryStyle()).steps.at(0);
        Node& cell = AddNode(Table().GetNode(), "Cell", {}, {300, 80});
        step.picture(cell);
        EXPECT_NE(cell.FindChild(icon), nullptr);
        cell.Destroy();
    }
}

// Worked from the detail's own rules: the total's bet is one shot's times the shots for plain shots and one shot's for
// a big fish or a weapon, whatever the record's own total bet, and is written even when it is 0; its win takes in the
// bonus and the jackpot, and the jackpot's row shows the picture of its kind.
TEST(TidelordHistory, TheDetailTotalsTheShotsBetAndShowsAJackpotByItsPicture) {
    struct Case {
        std::string result;
        int weapon;
        std::string bet;
        double recordBet;
        std::string jackpot;
        std::vector<std::string> lines;  // icon, odds, bet and win
        HistoryTotal total;
    };
    const Case cases[] = {
        {"0;20;1,2,40_11,1,150", 1, "10", 200, "", {"Fish_Gurnard 2 10 40", "Fish_SeaTurtle 15 10 150"}, {200, 190}},
        {"1;20;100", 1, "5", 5, "", {"Fish_Shark 100 5 500"}, {5, 500}},
        {"2;3;11,1,90;800", 18, "2", 0, "", {"Fish_SeaTurtle 15 2 90", "Fish_King_RedDragon 3 2 800"}, {2, 890}},
        {"3;1,2,40", 1, "2", 0, "MAJOR", {"Sea_Jp_MAJOR - 0 500"}, {0, 500}},
        {"0;1;", 1, "2", 2, "MAJOR", {"Sea_Jp_MAJOR - 0 500"}, {2, 500}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.result);
        const HistoryRow row{.totalBet = each.recordBet,
                             .result = each.result,
                             .jptype = each.jackpot,
                             .jpwin = "500",
                             .bet = each.bet,
                             .weaponType = std::to_string(each.weapon)};
        const HistoryStep step = ReadFishRecord(row, tidelord::Numbering(), tidelord::HistoryStyle()).steps.at(0);
        std::vector<std::string> lines;
        for (const HistoryLine& line : step.lines) {
            lines.push_back(
                fmt::format("{} {} {} {}", line.icon, line.odds, line.bet.value_or(0), line.win.value_or(0)));
        }
        // The odds are written as amounts.
        std::vector<std::string> expected = each.lines;
        for (std::string& line : expected) {
            const std::size_t from = line.find(' ') + 1, to = line.find(' ', from);
            const std::string odds = line.substr(from, to - from);
            if (odds != "-") line.replace(from, to - from, HistoryText(std::stod(odds)));
        }
        EXPECT_EQ(lines, expected);
        ASSERT_TRUE(step.total.has_value());
        EXPECT_EQ(step.total->bet, each.total.bet);
        EXPECT_TRUE(step.total->zeroBetShown);
        EXPECT_EQ(step.total->win, each.total.win);
    }
}

// Worked from the detail's rules: the bonus and special-award rows carry no words; the kings that multiply their kills
// show the multiple beside each win, 1 included; a record of a kind beyond the special weapon's shows its weapon and
// no rows; and a kill that lacks a field keeps its row, blank, while the kills after it are read.
TEST(TidelordHistory, TheDetailsRowsCarryWhatTheRecordGivesAndNoMore) {
    const auto read = [](const std::string& result, int weapon, const std::string& special = "0") {
        const HistoryRow row{
            .result = result, .bet = "2", .weaponType = std::to_string(weapon), .specialAward = special};
        return ReadFishRecord(row, tidelord::Numbering(), tidelord::HistoryStyle()).steps.at(0);
    };
    const std::vector<HistoryLine> bonus = read("2;3;11,1,90;800", 11, "1").lines;
    ASSERT_EQ(bonus.size(), 3u);
    EXPECT_TRUE(bonus[1].label.IsEmpty()) << "the bonus row";
    EXPECT_EQ(bonus[2].icon, "Icon_Star");
    EXPECT_TRUE(bonus[2].label.IsEmpty()) << "the special award's row";

    for (const int multiple : {1, 3}) {
        SCOPED_TRACE(multiple);
        const std::vector<HistoryLine> kills = read(fmt::format("2;{};11,1,90", multiple), 15).lines;
        ASSERT_EQ(kills.size(), 1u);
        EXPECT_EQ(kills[0].winTimes, multiple);
        EXPECT_TRUE(kills[0].showsWinTimesOfOne);
    }

    const HistoryStep chain = read("3;1,2,40", 1);
    EXPECT_TRUE(chain.lines.empty());
    EXPECT_FALSE(chain.total.has_value());

    const std::vector<HistoryLine> kills = read("0;5;1,,40_11,1,150", 1).lines;
    ASSERT_EQ(kills.size(), 2u);
    EXPECT_TRUE(kills[0].blank);
    EXPECT_EQ(kills[1].icon, "Fish_SeaTurtle");
    EXPECT_EQ(kills[1].win, 150);
}

TEST_F(TidelordTable, AStartOfAnotherSceneGoesStraightThroughAndEndsWithTheScreenDown) {
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    const SceneType other = Table().mSceneType == SceneType::RedDragon ? SceneType::Phoenix : SceneType::RedDragon;
    SendCommand(fmt::format("Start,3,{}", ToInt(KingOf(other)) - ToInt(King_Crocodile) + 29));
    // A king that roams by its own clock hurries out first.
    WaitUntil("the stage change", [&] { return Table().mSceneType == other; });
    EXPECT_TRUE(ScreenIsUp());
    Wait(1.5);
    EXPECT_FALSE(ScreenIsUp());
    EXPECT_EQ(Table().mBackgroundType, BackgroundType::RedDragon);
}

TEST_F(TidelordTable, AGiantFishFliesToTheSeatWithItsCoinsButNoCatchSoundOfItsOwn) {
    const SoundPlays plays;
    Deal("giant-fish");
    Play();
    ExpectCreditSettled();
    EXPECT_GT(plays.Of(FishSound::Tidelord_CoinJump_a), 0) << "the giant was caught and flew";
    EXPECT_EQ(plays.Of(FishSound::Tidelord_GetBigFish), 0);
}

TEST_F(TidelordTable, TheCoinsOfACatchSoundTheirJumpAsTheyStartAfterItsAmount) {
    const Fish& turtle = BringIntoSight(SeaTurtle);
    // The neighbours' catches stop, and their coins land.
    Server().FallSilent(server::LinkKind::Game);
    Wait(4);
    const SoundPlays plays;
    Receive(CommandType::GetWin, {.GunNum = MainUser().SeatID,
                                  .GunType = Table().edition.numbering.Number(WeaponType::Normal),
                                  .BetCoin = 1,
                                  .FishNo = turtle.uuid,
                                  .Credit = 10010,
                                  .Win = 10});
    Wait(0.2);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_CoinJump_a), 1) << "the catch";
    Wait(1.6);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_CoinJump_a), 2) << "the coins, once the amount has shown";
}

TEST_F(TidelordTable, ThePlayersOwnActionsLeaveTheEnergyAtZero) {
    Deal("giant-fish");
    Play();
    for (const char* kind : {"Move", "Fire", "Hit"}) {
        SCOPED_TRACE(kind);
        const std::vector<GunActionInfo> sent = Sent(kind);
        ASSERT_FALSE(sent.empty());
        for (const GunActionInfo& action : sent) EXPECT_EQ(action.Energy, 0);
    }
}

// A king's catch text without an awakening is an award, under the king's ball but for the red and thunder dragons,
// and with the banner of a special award when it asks for one. The dragons die of it too.
TEST_F(TidelordTable, ADragonCaughtWithoutAnAwakeningTakesItsAwardAndDies) {
    struct Catch {
        int king;  // by its number here
        const char* info;
        bool hasBall;
        bool hasBanner;
    };
    constexpr double kWin = 300;
    int fishNo = 9300;
    for (const Catch& each : {Catch{32, "", true, false}, {36, ";1", false, true}, {33, ";;1", false, true}}) {
        SCOPED_TRACE(each.king);
        ASSERT_NE(Script({.No = ++fishNo, .FishType = each.king, .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
                  nullptr);
        Receive(CommandType::GetWin, {.GunNum = Table().MainPlayer->PlayerSeat,
                                      .GunType = 1,
                                      .BetCoin = 1,
                                      .FishNo = fishNo,
                                      .Credit = MainUser().CurCredit() + kWin,
                                      .Win = kWin,
                                      .Info = each.info});
        Frame();
        ASSERT_NE(Table().fishManager->FindFishNo(fishNo), nullptr);
        EXPECT_TRUE(Table().fishManager->FindFishNo(fishNo)->isDead);
        EXPECT_FALSE(Table().IsBossAnim);
        Wait(2.6);
        EXPECT_EQ(Table().MainPlayer->awardTrans->FindDescendant("AwardBall", false) != nullptr, each.hasBall);
        EXPECT_EQ(IsShown("SpecialAward"), each.hasBanner);
        EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr);
        Wait(8);
    }
}

// A crab's weapon or a king's weapon that kills a king: the king dies as for a plain award, whatever text came with
// the catch, and starts no awakening.
TEST_F(TidelordTable, AKingKilledByAWeaponTakesItsAwardAndDies) {
    struct Kill {
        int gun;  // by its number here: a bomb, a drill bomb, the crocodile's
        const char* info;
    };
    int fishNo = 9400;
    for (const Kill& each : {Kill{4, ""}, {10, "3;"}, {11, "3;"}}) {
        SCOPED_TRACE(each.gun);
        ASSERT_NE(Script({.No = ++fishNo, .FishType = 29, .PathType = 1, .SyncValue = 5, .TotalTime = 40}), nullptr);
        Receive(CommandType::GetWin, {.GunNum = Table().MainPlayer->PlayerSeat,
                                      .GunType = each.gun,
                                      .BetCoin = 1,
                                      .FishNo = fishNo,
                                      .Credit = MainUser().CurCredit() + 50,
                                      .Win = 50,
                                      .Info = each.info});
        Frame();
        ASSERT_NE(Table().fishManager->FindFishNo(fishNo), nullptr);
        EXPECT_TRUE(Table().fishManager->FindFishNo(fishNo)->isDead);
        EXPECT_FALSE(Table().IsBossAnim);
        Wait(2.6);
        EXPECT_NE(Table().MainPlayer->awardTrans->FindDescendant("AwardBall", false), nullptr);
        EXPECT_TRUE(IsEnded());
        EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr);
        Wait(8);
    }
}

TEST_F(TidelordTable, ACrabOrJellyfishSwimsInWithoutABanner) {
    const SoundPlays plays;
    int fishNo = 9400;
    for (const int type : {23, 28}) {
        ASSERT_NE(Script({.No = ++fishNo, .FishType = type, .PathType = 1, .SyncValue = 1, .TotalTime = 40}), nullptr);
        Wait(0.1);
        EXPECT_FALSE(IsShown("CrabTip")) << type;
    }
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Tip), 0);
}

// A caught hammer crab eases to the middle in a second and rests a second from when it comes within a tenth of a
// unit of it, then fades in half a second.
TEST_F(TidelordTable, ACaughtHammerCrabRestsASecondFromWhenItNearsTheMiddle) {
    ExpectACaughtHammerCrabToRestFromNearTheMiddle();
}

TEST_F(TidelordTable, ACaughtJellyfishKeepsItsBeatWhileItStrikes) {
    ExpectACaughtJellyfishToKeepItsBeat();
}

// The crabs cast black shadows, and a caught crab stands still as it fades.
TEST_F(TidelordTable, TheCrabsCastBlackShadowsAndStandStillAsTheyFade) {
    for (const EFishType crab : {BoomCrab, RainbowGunCrab, DrillCrab, HammerCrab, WheelCrab}) {
        EXPECT_EQ(BringIntoSight(crab).body->shadow, (Color{0, 0, 0, 1})) << EnumName(crab);
    }
    ExpectACaughtCrabToStandStillAsItFades();
}

TEST_F(TidelordTable, ACannonLeftAloneCountsDownToZeroAsItFiresItself) {
    ExpectTheCountDownToEndOnZeroAsTheCannonFiresItself(EFishType::RainbowGunCrab, WeaponType::RainbowGun);
    ExpectTheCountDownToEndOnZeroAsTheCannonFiresItself(EFishType::DrillCrab, WeaponType::Drill);
}

TEST_F(TidelordTable, TheDrillStandsReadyAsItNearsItsPlaceBeforeTheGun) {
    ExpectTheDrillToStandReadyAsItNearsItsPlace();
}

TEST_F(TidelordTable, TheAutoButtonTurnsAutoOnAndOffWithoutAClick) {
    const SoundPlays plays;
    Tap("AutoButton");
    EXPECT_TRUE(UserInterfaceInfo().Auto);
    Tap("AutoButton");
    EXPECT_FALSE(UserInterfaceInfo().Auto);
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 0);
}

// The lock and the lightning gun each stand on a base of their own while in hand; the normal gun has none.
TEST_F(TidelordTable, TheLockAndLightningGunsStandOnTheirOwnBases) {
    const Node& seat = Table().MainPlayer->GetNode();
    const auto bases = [&seat] {
        return std::pair(seat.Child("LockPlatform").ActiveSelf(), seat.Child("LightningPlatform").ActiveSelf());
    };
    EXPECT_EQ(bases(), std::pair(false, false)) << "the normal gun";
    Tap("LockButton");
    EXPECT_EQ(bases(), std::pair(true, false)) << "the lock gun";
    Tap("LightningButton");
    EXPECT_EQ(bases(), std::pair(false, true)) << "the lightning gun";
    Tap("LightningButton");
    EXPECT_EQ(bases(), std::pair(false, false)) << "the normal gun again";
    EXPECT_LT(seat.Child("LockPlatform").SiblingIndex(), seat.Child("Gun").SiblingIndex()) << "under the gun";
}

TEST_F(TidelordTable, TurningTheLightningGunOnAndOffLeavesTheAutoFireOn) {
    Tap("AutoButton");
    Tap("LightningButton");
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Lightning);
    Tap("LightningButton");
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
    EXPECT_TRUE(UserInterfaceInfo().Auto);
}

// The room's highest multiple is for the lock guns that take one, and its palm and event fish for Tidelord8.
TEST_F(TidelordTable, TheRoomsReplyKeepsWhatOnlyOtherGamesUse) {
    auto& store = FishGameInfoGlobal::Get();
    store.mGunPlatformInfo.clear();  // as a player who comes from the lobby
    GameData reply(OperationCode::GetRoomInfo);
    reply.mFishingGameInit.Make();
    RoomInfo room;
    room.LineMaxLimit = 7;
    room.IndepMaxRateLimit = 3;
    room.ExtData1 = {53};
    reply.mRoomInfo.push_back(room);
    SocketController::Get().GetRoomInfoCompleted.Raise(reply);
    EXPECT_EQ(store.LevelMaxUnit, 0);
    EXPECT_EQ(Round().JpGamePoint, 0);
    EXPECT_TRUE(Round().WheelInfo.empty());
}

TEST_F(TidelordTable, TheLockGunHasNoMultipleAndItsHitReportsTheNormalGun) {
    Tap("LockButton");
    EXPECT_FALSE(IsShown("MultBetButton"));
    EXPECT_FALSE(IsShown("AIFishingButton")) << "no auto fishing here";
    EXPECT_FALSE(IsShown("AutoTestSettingButton")) << "the developers' panel is off";
    const Fish& whale = BringIntoSight(GoldenWhale);
    Deal("lose");
    Tap(whale.GetPosition());
    Wait(1);
    ASSERT_EQ(Sent("Hit").size(), 1u);
    EXPECT_EQ(Sent("Fire").back().GunType, 3);
    EXPECT_EQ(Sent("Hit").back().GunType, 1);
    EXPECT_EQ(Sent("Hit").back().BetCoin, Sent("Fire").back().BetCoin);
    ExpectCreditSettled();
}

TEST_F(TidelordTable, TakingUpTheLockGunSoundsTheSwitchWithoutARoar) {
    const SoundPlays plays;
    Tap("LockButton");
    Frame();
    EXPECT_EQ(plays.Of(FishSound::Tidelord_GunSwitch_On), 1);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_GunTiger), 0);
}

TEST_F(TidelordTable, APlainBulletFliesTenUnitsASecondAndBouncesOffTheTop) {
    Table().fishManager->AllClearFish();
    BulletManager& bullets = *Table().bulletManager;
    bullets.Clear();
    bullets.CreateBullet({.type = BulletType::Normal, .position = {0, 4.5f * kUnit}, .direction = {0, 1}});
    bullets.Tick(0.02f);
    EXPECT_NEAR(bullets.All().at(0).position.y, 4.7f * kUnit, 0.01);
    bullets.Tick(0.05f);
    EXPECT_NEAR(bullets.All().at(0).position.y, 5 * kUnit, 0.01) << "held on the edge";
    EXPECT_LT(bullets.All().at(0).direction.y, 0);
}

TEST_F(TidelordTable, TheBetListOffersTheBetsWithinTheLimitsHighestFirstAndHoldsTheGunWhileOpen) {
    Room().MinRateLimit = 0.5;
    Room().MaxRateLimit = 1;
    const std::vector<double>& units = Room().BetUnit;
    const int count = static_cast<int>(units.size());
    ASSERT_GT(count, 4);
    Tap("BetListButton");
    Frame();
    EXPECT_TRUE(Table().input.IsLock);
    for (int row = 0; row < count; ++row) {
        const double bet = units[count - 1 - row];
        EXPECT_EQ(IsShown(fmt::format("BetLevel{}", row)), bet >= 0.5 && bet <= 1) << row;
    }

    const std::size_t shots = Sent("Fire").size();
    Tap(Table().MainPlayer->GunPosition() + Vec2(300, 300));
    Wait(0.3);
    EXPECT_EQ(Sent("Fire").size(), shots) << "a tap on the sea only closes the list";
    EXPECT_FALSE(Table().input.IsLock);
    EXPECT_FALSE(IsShown("BetLevel0"));

    Tap("BetListButton");
    const auto top = std::ranges::find(units, 1.0);
    ASSERT_NE(top, units.end());
    Tap(fmt::format("BetLevel{}", count - 1 - (top - units.begin())));
    EXPECT_EQ(MainUser().TotalBet, 1);
    EXPECT_FALSE(Table().input.IsLock);
    Tap(Table().MainPlayer->GunPosition() + Vec2(0, 300));
    Wait(0.3);
    EXPECT_EQ(Sent("Fire").back().BetCoin, 1);
}

TEST_F(TidelordTable, EachFishSwimsUnderTheLayerOfItsArtAndGoesBackToItsPool) {
    struct Case {
        EFishType type;
        std::string_view layer;
    };
    const Case kCases[] = {
        {SeaTurtle, "PictureLayer"},       {GaintPufferFish, "PictureLayer"}, {Shark, "PictureLayer"},
        {KillerWhale, "SkeletonLayer"},    {HammerCrab, "SkeletonLayer"},     {JellyFish, "PictureLayer"},
        {King_Crocodile, "SkeletonLayer"}, {King_Mermaid, "PictureLayer"},    {King_Octopus, "OctopusLayer"}};
    std::vector<int> numbers;
    for (const Case& at : kCases) numbers.push_back(Dealer().Spawn(at.type, 0.4).no);
    Dealer().SendScript();
    Wait(1);
    for (std::size_t index = 0; index < std::size(kCases); ++index) {
        const Fish* fish = Table().fishManager->FindFishNo(numbers[index]);
        ASSERT_NE(fish, nullptr) << EnumName(kCases[index].type);
        EXPECT_EQ(fish->GetNode().name, EnumName(kCases[index].type));
        EXPECT_EQ(fish->GetNode().Parent()->name, kCases[index].layer) << EnumName(kCases[index].type);
    }
    Node& pictures = Table().fishManager->Layer(FishLayer::Picture);
    const int swimming = pictures.ChildCount();
    Table().fishManager->AllClearFish();
    EXPECT_LT(pictures.ChildCount(), swimming) << "a fish that has gone leaves its layer";
}

TEST_F(TidelordTable, TheRedDragonsAwakenedTitleBurnsWithItsBetAndThePhoenixsShowsNone) {
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    const Node& title = titles.GetNode();
    const auto shown = [&title](std::string_view name) {
        const Node* node = title.FindDescendant(name);
        return node != nullptr && node->ActiveInHierarchy();
    };
    titles.AwakenKingTitleCtrl(true, King_RedDragon, 5);
    Wait(1.1);
    EXPECT_TRUE(shown("RedDragonObj"));
    EXPECT_TRUE(shown("AwakenTitleBet"));
    titles.AwakenKingTitleOpenWinText(120);
    Wait(0.7);
    EXPECT_EQ(title.FindDescendant("AwakenTitleWin")->Get<Text>().GetText(), "w " + Score(120));
    const Node& winPlate = *title.FindDescendant("AwakenTitleWinPlate");
    EXPECT_FALSE(winPlate.color == kWhite) << "the red dragon's win has a plate of its own";

    titles.AwakenKingTitleCtrl(true, King_Phoenix, 5);
    Wait(1.1);
    EXPECT_FALSE(shown("RedDragonObj"));
    EXPECT_FALSE(shown("AwakenTitleBet"));
    EXPECT_FALSE(shown("AwakenTitleWin")) << "a title opens without its win";
    EXPECT_TRUE(winPlate.color == kWhite);
    titles.AwakenKingTitleCtrl(false);
    Wait(0.6);
    EXPECT_FALSE(shown("AwakenTitle"));
}

TEST_F(TidelordTable, TheAwardBallsBurstStaysLitUntilTheBallSetsOff) {
    ExpectTheAwardBallsBurstToWaitForTheBall();
}

// The red dragon's awakened title opens as every king's does, its picture in the same place and at its size, and the
// picture rises as the win opens.
TEST_F(TidelordTable, TheRedDragonsAwakenedPictureOpensAsEveryKingsAndRisesWithItsWin) {
    constexpr float kRise = 20;
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    const Node& banner = titles.GetNode().FindDescendant("AwakenTitle")->Child("Banner");
    titles.AwakenKingTitleCtrl(true, King_Crocodile, 5);
    Wait(1.1);
    const Vec3 closed = banner.position;
    titles.AwakenKingTitleCtrl(true, King_RedDragon, 5);
    Wait(1.1);
    EXPECT_NEAR(banner.position.y, closed.y, 0.01);
    EXPECT_NEAR(banner.scale.x, 1, 0.01);
    titles.AwakenKingTitleOpenWinText(120);
    Wait(0.7);
    EXPECT_NEAR(banner.position.y, closed.y + kRise, 0.01);
}

// An awakened octopus writes the server's multipliers, sounds each of its attacks, plays its king's music, and closes
// on the win so far that the server last answered with rather than on the seat's power-up score; the sea behind it
// stays as it is, and its title closes 3.8 s after its win opens.
TEST_F(TidelordTable, AnAwakenedOctopusShowsItsMultipliersAndClosesOnTheServersWin) {
    constexpr double kServersWin = 456, kWinTime = 3.8, kMargin = 0.1;
    const SoundPlays plays;
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    const auto [show, multipliers] = AwakenAnOctopus("2,4,6", "X6");
    EXPECT_EQ(multipliers, (std::vector<std::string>{"X1", "X2", "X4", "X6"}));
    EXPECT_EQ(plays.Of(FishSound::Tidelord_LightningBall_Electricity), 2);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_Explos), 1);
    EXPECT_GT(plays.Of(MusicMessage::GetBossOutBGMName(King_Octopus, false)), 0);
    EXPECT_EQ(show.FindDescendant("Veil")->alpha, 0) << "the sea is not dimmed";
    Receive(CommandType::SFRES, {.GunNum = Table().MainPlayer->PlayerSeat, .Win = kServersWin});

    const Node& title = TitlesOf(*Table().MainPlayer).GetNode();
    const Node& win = *title.FindDescendant("AwakenTitleWin");
    WaitUntil("the win", [&] { return win.ActiveInHierarchy(); }, 20);
    const double openedAt = Time::Now();
    EXPECT_EQ(win.Get<Text>().GetText(), "w " + Score(kServersWin));
    EXPECT_GT(plays.Of(MusicMessage::GetBossOutBGMName(King_Octopus, true)), 0) << "its closing music";
    Wait(kWinTime - kMargin);
    EXPECT_TRUE(title.FindDescendant("AwakenTitle")->ActiveInHierarchy());
    WaitUntil("the title's close", [&] { return !title.FindDescendant("AwakenTitle")->ActiveInHierarchy(); }, 3);
    EXPECT_LT(Time::Now() - openedAt, kWinTime + 1) << "it closes on time";
}

// ---- Coming back to the table while something is under way

TEST_F(TidelordTable, OneWhoComesBackDuringATransitionWaitsBehindTheScreenWithAnEmptySeaForTheNextScene) {
    ComeBack();
    const SceneType before = Table().mSceneType;
    // The dealer stays between two scenes while the player comes back, and a little longer; the table is looked at
    // just before it is let go, since the game is not ready to be played until then.
    server::fishing::FishDealer& dealer = Dealer();
    const server::TimerId hold = Server().clock().Every(0.25, [&dealer] { dealer.EndStageIn(1.5); });
    struct {
        bool seen = false, screenIsUp = false, seaIsEmpty = false;
        SceneType scene = SceneType::None;
        std::string command;
    } behind;
    Server().clock().After(comingBack_ + 2, [&] {
        Server().clock().Cancel(hold);
        if (!FishGame::Instance()) return;
        behind = {true, ScreenIsUp(), Table().fishManager->All().empty(), Table().mSceneType,
                  FishGameInfoGlobal::Get().FishCommands.value_or("")};
    });
    ComeBack();
    ASSERT_TRUE(behind.seen);
    EXPECT_EQ(behind.command, "End");
    EXPECT_TRUE(behind.screenIsUp);
    EXPECT_TRUE(behind.seaIsEmpty) << "the old scene's fish are not shown";
    EXPECT_EQ(behind.scene, before) << "nothing changes before the next scene's title";

    WaitUntil("the next scene", [&] { return Table().mSceneType != before && !ScreenIsUp(); }, 30);
    EXPECT_EQ(Table().mSceneType, FishTypeTransSceneType(dealer.stage().king));
    Deal("win");
    Play();
    ExpectCreditSettled();
}

TEST_F(TidelordTable, OneWhoComesBackLateInAKingsRunSeesItOutAndNothingOfTheOnesAtTheirEnd) {
    ComeBack();
    const EFishType king = Dealer().stage().king;
    const auto progress = [&](EFishType type, double left) {
        return 1 - (comingBack_ + left) / Dealer().SpeciesOf(type).time;
    };
    const int late = Dealer().Spawn(king, progress(king, 5)).no;
    const int ending = Dealer().Spawn(King_Octopus, progress(King_Octopus, 0.5)).no;
    ComeBack();
    const Fish* seen = Table().fishManager->FindFishNo(late);
    ASSERT_NE(seen, nullptr) << "a king with more than 3 s to go";
    EXPECT_EQ(Table().fishManager->FindFishNo(ending), nullptr) << "a king with less than 3 s to go";
    Wait(2);
    EXPECT_GT(seen->moveCtrler->Elapsed(), 0.8 * seen->fishInfo.speed) << "it hurries to where the server has it";
    WaitUntil("the king's exit", [&] { return Table().fishManager->FindFishNo(late) == nullptr; }, 10);
    ExpectCreditSettled();
}

TEST_F(TidelordTable, OneWhoComesBackInTheMiddleOfAShowFindsItPaidAndOnlyTheNextOneSendsItsSFOk) {
    Deal("bomb-crab");
    Stake();
    WaitUntil("the bomb", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Bomb; });
    KillClient();
    SignIn();
    Enter("Tidelord");
    WaitUntil("the table", [] { return FishGame::Instance() && FishGame::Instance()->MainPlayer; });
    Wait(1);
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
    EXPECT_TRUE(Sent("SFOk").empty()) << "the show was settled when the seat was taken again";
    ExpectCreditSettled();
    Deal("hammer-crab");
    Play();
    ASSERT_EQ(Sent("SFOk").size(), 1u);
    ExpectCreditSettled();
}

TEST_F(TidelordTable, OneWhoComesBackWhileANeighboursShowRunsSeatsThemWithTheNormalGunAndLetsItsRestPass) {
    Deal("neighbour-bomb-crab");
    Stake();
    const auto showing = [] {
        for (const Ref<PlayerController>& seat : Table().Players) {
            if (!seat->IsMain() && seat->GetWeaponType() == WeaponType::Bomb) return seat->PlayerSeat;
        }
        return 0;
    };
    WaitUntil("the neighbour's bomb", [&] { return showing() > 0; });
    const int seat = showing();
    KillClient();
    SignIn();
    Enter("Tidelord");
    WaitUntil("the table", [] { return FishGame::Instance() && FishGame::Instance()->MainPlayer; });
    EXPECT_TRUE(Table().Seat(seat).havePlayer);
    EXPECT_EQ(Table().Seat(seat).GetWeaponType(), WeaponType::Normal);
    Wait(8);
    EXPECT_NE(Table().Seat(seat).GetWeaponType(), WeaponType::Bomb) << "the rest of a show is not replayed";
    ExpectCreditSettled();
}

// ---- The sea, its fish and its screen as this game has them

// The row of the credit, the bet and the win at the top is put away as the player sits down; the seat's panel shows
// the credit. Sitting down tells the server of one normal gun.
TEST_F(TidelordTable, TheInfoRowIsPutAwayAsThePlayerSitsDown) {
    EXPECT_FALSE(IsShown("InfoRow"));
    const std::vector<GunActionInfo> moves = Sent("Move");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].GunType, 1);
    EXPECT_EQ(moves[0].Credit, 0);
    EXPECT_EQ(moves[0].FishNo, 0);
    EXPECT_EQ(moves[0].BetCoin, MainUser().TotalBet);
    const SeatPanel& own = Table().mBetPlaneController->Panel(Table().MainPlayer->PlayerSeat);
    EXPECT_EQ(own.GetNode().FindDescendant("CreditText")->Get<Text>().GetText(), Score(MainUser().ArtCredit()));
}

// A fish that reaches its path's end uncaught is gone in that frame, and a hit turns a fish pure red.
TEST_F(TidelordTable, AFishIsGoneAtItsPathsEndAndAHitTurnsItPureRed) {
    Server().FallSilent(server::LinkKind::Game);
    Fish* fish = Script({.No = 9001, .FishType = 1, .PathType = 1, .SyncValue = 30, .TotalTime = 40});
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->body->hurt, (Color{1, 0, 0, 1}));
    WaitUntil("the path's end", [&] { return fish->moveCtrler->PathEnd(); }, 15);
    Frame();
    EXPECT_TRUE(fish->isDestroy);
}

// A caught whale lies along the table and turns to its seat from there, whatever its catch's text, with no shower of
// coins beside its burst; its shadow is black.
TEST_F(TidelordTable, ACaughtWhaleSquaresUpAndFliesToItsSeatWhateverItsTextWithoutAShower) {
    Fish& whale = BringIntoSight(KillerWhale);
    EXPECT_EQ(whale.body->shadow, (Color{0, 0, 0, 1}));
    Server().FallSilent(server::LinkKind::Game);
    Receive(CommandType::GetWin, {.GunNum = Table().MainPlayer->PlayerSeat,
                                  .GunType = 1,
                                  .BetCoin = 1,
                                  .FishNo = whale.uuid,
                                  .Credit = MainUser().CurCredit() + 200,
                                  .Win = 200,
                                  .Info = "1;200"});
    whale.GetNode().rotation.z = 90;
    Frame();
    ASSERT_TRUE(whale.isDead) << "a text does not keep it alive";
    EXPECT_NEAR(whale.GetNode().rotation.z, TurnAngle(0), 20) << "it turns from lying along the table";
    Wait(1);
    const Node* show = Table().sea->FindDescendant("KillerWhaleShow");
    EXPECT_TRUE(show == nullptr || show->FindDescendant("Coins") == nullptr);
    EXPECT_LT(Distance(whale.GetNode().WorldPosition().XY(), Table().MainPlayer->AwardPosition()), 0.1f * kUnit);
}

TEST_F(TidelordTable, ACaughtWhaleBurstsItsCoinsAsItReachesTheSeat) {
    ExpectACaughtWhaleToBurstAsItReachesTheSeat();
}

// A neighbour first known by a Move sits down with that Move's gun. The hammer needs nothing of its crab, and plays out
// on that seat before it goes back to the normal gun; a bomb needs its crab, and the seat gets the normal gun.
TEST_F(TidelordTable, ANeighbourSeatedByAMoveTakesUpItsHammerButNotABomb) {
    Server().FallSilent(server::LinkKind::Game);
    std::vector<int> empty;
    for (int seat = 1; seat <= 4; ++seat) {
        if (!Table().Seat(seat).havePlayer) empty.push_back(seat);
    }
    ASSERT_EQ(empty.size(), 2u);
    struct Case {
        int gunType;  // as the table numbers it
        WeaponType seated;
    };
    const Case cases[] = {{7, WeaponType::Hammer}, {4, WeaponType::Normal}};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        Receive(CommandType::Move,
                {.GunNum = empty[index], .GunType = cases[index].gunType, .Credit = 500, .Info = "Ann"});
    }
    Frame();
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].gunType);
        EXPECT_TRUE(Table().Seat(empty[index]).havePlayer);
        EXPECT_EQ(Table().Seat(empty[index]).GetWeaponType(), cases[index].seated);
    }
    WaitUntil(
        "the weapons' end",
        [&] {
            return std::ranges::all_of(
                empty, [](int seat) { return Table().Seat(seat).GetWeaponType() == WeaponType::Normal; });
        },
        30);
    EXPECT_TRUE(Sent("SFOk").empty()) << "only the player's own seat reports";
}

// A neighbour whose seat names no gun of the table (gun 0, or a number that is no weapon) sits down without one, and
// shows a gun once a basic gun is taken.
TEST_F(TidelordTable, ANeighbourSeatedWithoutAGunShowsNoneUntilItTakesOne) {
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    int seat = 0;
    for (int each = 4; each >= 1; --each) {
        if (!Table().Seat(each).havePlayer) seat = each;
    }
    ASSERT_NE(seat, 0);
    const auto barrelShown = [&] {
        const Node* barrel = Table().Seat(seat).weaponController->GetNode().FindDescendant("Barrel");
        return barrel != nullptr && barrel->ActiveInHierarchy();
    };
    for (const int gunType : {0, 40}) {
        SCOPED_TRACE(gunType);
        Receive(CommandType::Move, {.GunNum = seat, .GunType = gunType, .Credit = 500, .Info = "Ann"});
        Frame();
        ASSERT_TRUE(Table().Seat(seat).havePlayer);
        EXPECT_EQ(Table().Seat(seat).GetWeaponType(), WeaponType::None);
        EXPECT_FALSE(barrelShown());
        FishGameInfoGlobal::Get().QuitNumber.push_back(seat);
        Frame();
        ASSERT_FALSE(Table().Seat(seat).havePlayer);
    }
    Receive(CommandType::Move, {.GunNum = seat, .GunType = 0, .Credit = 500, .Info = "Ann"});
    Frame();
    Receive(CommandType::Move, {.GunNum = seat, .GunType = 1});
    Frame();
    EXPECT_EQ(Table().Seat(seat).GetWeaponType(), WeaponType::Normal);
    EXPECT_TRUE(barrelShown());
}

// A plain catch writes the shot's bet on the catcher's panel with the credit.
TEST_F(TidelordTable, ANeighboursCatchWritesItsBetBesideItsCredit) {
    Server().FallSilent(server::LinkKind::Game);
    const int seat = Table().MainPlayer->PlayerSeat == 2 ? 3 : 2;
    Receive(CommandType::New, {.GunNum = seat, .Credit = 500, .Info = "Ann"});
    Frame();
    ASSERT_TRUE(Table().Seat(seat).havePlayer);
    Fish* fish = Script({.No = 9001, .FishType = 1, .PathType = 1, .SyncValue = 10, .TotalTime = 40});
    ASSERT_NE(fish, nullptr);
    Receive(CommandType::GetWin,
            {.GunNum = seat, .GunType = 1, .BetCoin = 7, .FishNo = 9001, .Credit = 600, .Win = 14, .Info = ""});
    Frame();
    const SeatPanel& panel = Table().mBetPlaneController->Panel(seat);
    EXPECT_EQ(panel.GetNode().FindDescendant("BetText")->Get<Text>().GetText(), Score(7));
    EXPECT_EQ(panel.GetNode().FindDescendant("SeatCreditText")->Get<Text>().GetText(), Score(600));
}

// A fish sought by its kind is the first of them in the order in which they swam in, where one that comes takes the
// place of the last to leave, whatever their numbers.
TEST_F(TidelordTable, AFishSoughtByItsKindIsTheFirstToHaveTakenItsPlace) {
    ExpectAFishSoughtByItsKindIsTheFirstToHaveTakenItsPlace();
}

// A stage change puts the new sea in place of the old at once, and one of no kind leaves the sea without a floor; the
// octopus's holes stand there as soon as its scene opens.
TEST_F(TidelordTable, TheSeaAndTheOctopussHolesChangeAtOnce) {
    BackgroundManager& seas = *Table().backgroundManager;
    const auto floors = [&] { return seas.GetNode().Child("Floors").Children().size(); };
    seas.BackgroundChange(BackgroundType::Phoenix);
    Frame();
    ASSERT_TRUE(seas.curBackgroundControl);
    EXPECT_EQ(floors(), 1u);
    EXPECT_EQ(seas.curBackgroundControl->GetNode().alpha, 1);
    seas.BackgroundChange(BackgroundType::None);
    Frame();
    EXPECT_FALSE(seas.curBackgroundControl);
    EXPECT_EQ(floors(), 0u);

    Table().octopusRootTransCtrl->Init();
    Frame();
    for (const Node* anchor : Table().octopusRootTransCtrl->GetNode().Children()) {
        EXPECT_EQ(anchor->Child("Hole").alpha, 1);
    }
}

// The octopus's sea fades in over a second while it turns to the scene's rotation over two.
TEST_F(TidelordTable, TheOctopussSeaFadesInAsItTurns) {
    ExpectTheOctopussSeaToFadeInAsItTurns();
}

// The crocodile's caves stand shut at -200 and 215, shake in place by at most five as they part, and open to -800 and
// 840.
TEST_F(TidelordTable, TheCrocodilesCavesOpenFromTheirOwnPlaces) {
    BackgroundManager& seas = *Table().backgroundManager;
    seas.BackgroundChange(BackgroundType::Crocodile);
    Frame();
    const Node& sea = seas.curBackgroundControl->GetNode();
    std::vector<const Node*> caves;
    for (const Node* child : sea.Children()) {
        if (child->name == "Cave") caves.push_back(child);
    }
    ASSERT_EQ(caves.size(), 2u);
    EXPECT_FLOAT_EQ(caves[0]->position.x, -200);
    EXPECT_FLOAT_EQ(caves[1]->position.x, 215);
    seas.curBackgroundControl->StartAnim();
    float farthest = 0;
    for (int frame = 0; frame < 250; ++frame) {
        for (const Node* cave : caves) farthest = std::max(farthest, cave->Child("Cliff").position.XY().Length());
        Frame();
    }
    EXPECT_GT(farthest, 0) << "they shake";
    EXPECT_LE(farthest, 5 * std::sqrt(2.f));
    EXPECT_FLOAT_EQ(caves[0]->position.x, -800);
    EXPECT_FLOAT_EQ(caves[1]->position.x, 840);
}

// The mermaid and the phoenix, drawn as pictures, shake by 25 of the screen's units as they are caught; the red
// dragon keeps time at half speed, so that one far behind the server races out at twenty times the server's clock.
TEST_F(TidelordTable, TheKingsThatRoamShakeAndHurryAsTheirArtIsDrawn) {
    Server().FallSilent(server::LinkKind::Game);
    const auto king = [&](int fishNo, EFishType type, double sync, double total) {
        return Script({.No = fishNo,
                       .FishType = Table().edition.numbering.Number(type),
                       .PathType = 1,
                       .SyncValue = sync,
                       .TotalTime = total});
    };
    for (const EFishType type : {King_Mermaid, King_Phoenix}) {
        SCOPED_TRACE(EnumName(type));
        Fish* fish = king(9001 + ToInt(type), type, 1, 40);
        ASSERT_NE(fish, nullptr);
        Receive(CommandType::GetWin, {.GunNum = Table().MainPlayer->PlayerSeat,
                                      .GunType = 1,
                                      .BetCoin = 1,
                                      .FishNo = fish->uuid,
                                      .Credit = MainUser().CurCredit(),
                                      .Win = 100});
        Frame();
        ASSERT_TRUE(fish->isDead);
        float farthest = 0;
        for (int frame = 0; frame < 50; ++frame) {
            farthest = std::max(farthest, fish->GetNode().position.XY().Length());
            Frame();
        }
        EXPECT_GT(farthest, 5);
        EXPECT_LE(farthest, 25 * std::sqrt(2.f));
    }

    // Its server's time runs out just after it has come in late.
    Fish* dragon = king(9100, King_RedDragon, 40.5, 44);
    ASSERT_NE(dragon, nullptr);
    king(9100, King_RedDragon, 44, 44);
    Wait(2.6);
    EXPECT_TRUE(Table().fishManager->FindFishNo(9100) == nullptr || dragon->isDestroy) << "it has raced out";
}

// A king that moves by its own animation stays in the sea for the whole of a time longer than its crossing, and the
// shorter times of the practice table still see it out at the crossing's end.
TEST_F(TidelordTable, AKingThatRoamsCrossesForTheWholeOfItsServersTime) {
    struct Case {
        EFishType type;
        double total;
    };
    for (const Case& each : {Case{King_FireDragon, 60}, Case{King_Mermaid, 70}, Case{King_ThunderDragon, 30}}) {
        SCOPED_TRACE(EnumName(each.type));
        server::fishing::SeaFish& born = Dealer().Spawn(each.type);
        born.totalTime = each.total;
        const int fishNo = born.no;
        const double bornAt = Server().clock().Now();
        Dealer().SendScript();
        WaitUntil("the king", [&] { return Table().fishManager->FindFishNo(fishNo) != nullptr; });
        Fish* king = Table().fishManager->FindFishNo(fishNo);
        const double crossing = std::max<double>(each.total, kKingFlightTime);
        Wait(crossing - 2 - (Server().clock().Now() - bornAt));
        EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), king) << "still crossing";
        Wait(4);
        EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr) << "gone at its crossing's end";
    }
}

// The kings whose crossing is one scene, and the octopus, freeze whole when caught, on the frame of the catch.
TEST_F(TidelordTable, ACaughtKingWithoutAPathStandsStillAsAWhole) {
    ExpectCaughtKingsStandStill({{King_FireDragon, "1"},
                                 {King_ThunderDragon, "1"},
                                 {King_RedDragon, "1"},
                                 {King_Mermaid, "1"},
                                 {King_Phoenix, "1"},
                                 {King_Octopus, "1"}});
}

// A hit names a jackpot by the field after its first colon, whatever its first word; only the player's own seat asks
// for it.
TEST_F(TidelordTable, AJackpotMarkIsReadAfterItsColonAndOnlyTheOwnSeatAsksForIt) {
    const int own = Table().MainPlayer->PlayerSeat, other = own == 2 ? 3 : 2;
    Receive(CommandType::New, {.GunNum = other, .Credit = 500, .Info = "Ann"});
    Frame();
    for (const auto& [seat, mark, asks] :
         {std::tuple{own, "3", false}, {other, "JP:3", false}, {own, "Prize:3", true}}) {
        SCOPED_TRACE(mark);
        const std::size_t before = Server().Requests(OperationCode::GetJP).size();
        Receive(CommandType::GetHit, {.GunNum = seat, .Credit = MainUser().CurCredit(), .Info = mark});
        Wait(0.5);
        EXPECT_EQ(Server().Requests(OperationCode::GetJP).size(), before + (asks ? 1 : 0));
    }
}

// The player's jackpot title grows in without its amount, which shows as the count sets off low on the title; its
// flashes only change their colours.
TEST_F(TidelordTable, ThePlayersJackpotShowsItsAmountLowOnlyAsItCountsAndItsFlashesHoldStill) {
    ExpectTheJackpotsAmountLowOnlyAsItCountsAndItsFlashesStill();
}

// The player's jackpot rises from the hit fish's own place, not from its aim point; its explosion is out as the title
// shows, 0.6 s after it went off, and the title opens lit, whatever the last blink of the show before left.
TEST_F(TidelordTable, ThePlayersJackpotRisesFromItsFishAndItsBoomGoesAsTheTitleShows) {
    ExpectTheJackpotToRiseFromItsFishAndItsBoomToGoAsTheTitleShows();
}

// The jackpot bar's sign flickers: every 0.6 s its caption and its trophy each go dark or light again.
TEST_F(TidelordTable, TheJackpotSignsLettersFlickerApart) {
    ExpectTheJackpotSignsLettersToFlickerApart();
}

// The player's seat writes its credit again every frame, so that a lowered display limit hides it at once and a raised
// one shows it again, with no change of the credit.
TEST_F(TidelordTable, TheSeatsCreditFollowsTheDisplayLimitAtOnce) {
    ExpectTheSeatsCreditToFollowTheDisplayLimitAtOnce();
}

// Another seat's jackpot grows its small title in from nothing at its full strength on a bare "0", without the big
// show's flashes, and sinks it down the screen at its end.
TEST_F(TidelordTable, ASeatsJackpotTitleGrowsInPlainAndSinksDownTheScreen) {
    const int own = Table().MainPlayer->PlayerSeat, other = own == 2 ? 3 : 2;
    Receive(CommandType::New, {.GunNum = other, .Credit = 500, .Info = "Ann"});
    Frame();
    Receive(CommandType::HitJP, {.GunNum = other, .GunAngle = 100, .GunType = 3});
    Frame();
    const Node& title = *Table().Players[other - 1]->jpAwardTitle->GetNode().FindDescendant("JpAwardObj");
    ASSERT_TRUE(title.ActiveInHierarchy());
    EXPECT_LT(title.scale.x, 0.1);
    EXPECT_EQ(title.alpha, 1);
    EXPECT_FALSE(title.FindDescendant("JpLightWave")->ActiveInHierarchy());
    const auto& amount = title.FindDescendant("JpAwardMoneyText")->Get<Text>();
    EXPECT_EQ(amount.GetText(), "0") << "until the count sets off";
    Wait(1.5);
    EXPECT_NE(amount.GetText(), "0");
    const float startY = title.WorldPosition().y;
    Wait(4.3);
    EXPECT_LT(title.WorldPosition().y, startY - 150) << "down the screen";
    Wait(0.4);
    EXPECT_FALSE(title.ActiveInHierarchy());
}

// The title flies in from so far off that it is seen only as it arrives; a fade out that cuts a fade in short ends
// both, with the backdrop down.
TEST_F(TidelordTable, TheTitleArrivesFromAfarAndAFadeOutEndsAFadeInItCuts) {
    TransitionalControl& screen = *Table().transitionalControl;
    const Node& title = *screen.GetNode().FindDescendant("TitleImage");
    screen.SceneTitleChange(SceneType::Phoenix);
    Wait(0.25);
    EXPECT_LT(title.WorldPosition().x, -10 * kField.Size().x) << "still far off";
    Wait(0.3);
    EXPECT_NEAR(title.position.x, 0, 0.01f);

    screen.FadeIn();
    screen.FadeOut();
    Wait(0.6);
    EXPECT_FALSE(screen.IsFadeIn);
    EXPECT_FALSE(screen.IsFadeOut);
    EXPECT_FALSE(ScreenIsUp());
}

// The fish of an ended scene all swim out, however long their paths, before the stage changes.
TEST_F(TidelordTable, AnEndedScenesLongestPathIsSwumOutBeforeTheStageChanges) {
    Server().FallSilent(server::LinkKind::Game);
    Fish* fish = Script({.No = 9001, .FishType = 1, .PathType = 1, .SyncValue = 10, .TotalTime = 100});
    ASSERT_NE(fish, nullptr);
    const SceneType before = Table().mSceneType;
    SendCommand("End");
    SendCommand("Title,6,38");
    Wait(5);
    EXPECT_EQ(Table().fishManager->FindFishNo(9001), fish) << "it still swims out";
    EXPECT_EQ(Table().mSceneType, before);
    WaitUntil("the stage change", [] { return Table().mSceneType == SceneType::Octopus; }, 20);
}

// ---- The developers' auto-test panel, which the assets' settings switch on

class TidelordAutoTest : public TidelordTable {
protected:
    void SetUp() override {
        UseAsset("settings.json", R"({"AutoTestSetting_Fish_Active": true})");
        Open("Tidelord");
    }

    // A sea of these fish alone, which the server, fallen silent, leaves as it is.
    void OnlyInSight(std::initializer_list<EFishType> types) {
        Server().FallSilent(server::LinkKind::Game);
        Frame();
        Table().fishManager->AllClearFish();
        auto& store = FishGameInfoGlobal::Get();
        store.mAllFishPathInfo.clear();
        for (const EFishType type : types) {
            FishPathInfo entry;
            entry.No = 9000 + static_cast<int>(store.mAllFishPathInfo.size());
            entry.FishType = Table().edition.numbering.Number(type);
            entry.PathType = 1;
            entry.TotalTime = Dealer().SpeciesOf(type).time;
            entry.SyncValue = 0.45 * entry.TotalTime;
            store.mAllFishPathInfo.push_back(entry);
        }
        store.updatefishinfo = true;
        Wait(1);
    }

    static AutoTestSetting& Panel() { return *Table().autoTestSetting->mAutoTestSetting; }
    // From -180 to 180, whichever seat the player has.
    static float GunAngle() {
        const float angle = std::fmod(Table().MainPlayer->weaponController->GetNode().rotation.z + 540, 360.f) - 180;
        return std::abs(angle) < 0.001f ? 0 : angle;
    }
    static EFishType Locked() { return Table().MainPlayer->weaponController->targetFishTypeIndex; }
    // The open button's text and the colour its picture is tinted, which name the mode in force.
    void ExpectButton(const std::string& text, Color tint) {
        EXPECT_EQ(TextOf("AutoTestSettingButton/Label"), text);
        EXPECT_EQ(Sight::Find("AutoTestSettingButton")->color, tint) << text;
    }

    // Opens the panel, picks the mode and the toggles of these fish, and applies it.
    void Choose(const std::string& mode, std::initializer_list<int> toggles = {}, const std::string& interval = "") {
        Tap("AutoTestSettingButton");
        if (!Panel().GetNode().FindDescendant(mode)->Get<Toggle>().IsOn()) Tap(mode);
        for (const int toggle : toggles) Tap(fmt::format("LockFish{}", toggle));
        if (!interval.empty()) {
            Fill(mode == "AngleToggle" ? "GunAngle_TimeInput/Input" : "LockFish_TimeInput/Input", interval);
        }
        Tap("AutoTestApply");
        Tap("AutoTestClose");
    }
};

TEST_F(TidelordAutoTest, ByAngleTheNormalGunTurnsAStepDownEachIntervalFromNinetyAfterMinusNinety) {
    ExpectButton("AutoTestSetting", kWhite);
    Choose("AngleToggle", {}, "1");
    ExpectButton("Angle", {0, 0, 1, 1});
    EXPECT_NEAR(GunAngle(), 0, 0.01) << "the gun looks straight ahead";
    Wait(0.5);  // the gun is looked at between two steps
    std::vector<float> steps;
    for (int step = 0; step < 3; ++step) {
        Wait(1);
        steps.push_back(GunAngle());
    }
    EXPECT_THAT(steps, testing::ElementsAre(-15, -30, -45));

    struct Case {
        float from, next;
    };
    for (const Case& at : {Case{270, 90}, Case{-90, 90}, Case{-95, 75}, Case{37, 15}}) {
        Table().MainPlayer->weaponController->GetNode().rotation.z = at.from;
        Wait(1);
        EXPECT_NEAR(GunAngle(), at.next, 0.01) << at.from;
    }

    Tap("LockButton");
    const float locked = GunAngle();
    Wait(2.5);
    EXPECT_NEAR(GunAngle(), locked, 0.01) << "only the normal gun is turned";
}

TEST_F(TidelordAutoTest, ByRateTheHighestChosenKindInSightIsLockedAndAnyCrabStandsForTheCrabs) {
    OnlyInSight({SeaTurtle, GoldenPufferFish, HammerCrab});
    Tap("LockButton");
    Choose("RateToggle", {1, 9});
    ExpectButton("Rate", {0, 1, 0, 1});
    Wait(0.1);
    EXPECT_EQ(Locked(), GoldenPufferFish) << "number 19, toggle 9";
    EXPECT_EQ(Panel().curFishType, 19);

    Choose("RateToggle", {14});
    Wait(0.1);
    EXPECT_EQ(Locked(), HammerCrab) << "toggle 14 locks any crab";
    EXPECT_EQ(Panel().curLockFishToggleIndex, 14);
}

TEST_F(TidelordAutoTest, ByTimeTheNextChosenKindInSightIsLockedEachIntervalButOnlyWithALockingGun) {
    OnlyInSight({SeaTurtle, SawtoothShark});
    Choose("TimeToggle", {1, 2, 3}, "02");
    ExpectButton("Time", {1, 0, 0, 1});
    EXPECT_EQ(Panel().lockFish_IntervalTime, 2);
    EXPECT_EQ(Panel().GetNode().FindDescendant("LockFish_TimeInput")->FindChild("Input")->Get<InputField>().GetText(),
              "02")
        << "the field keeps what was written";
    Wait(1);
    EXPECT_EQ(Locked(), EFishType::None) << "nothing while the normal gun is in hand";

    // Toggle 0 has no fish in sight, so the next kind is taken at once; then one every two seconds, passing over
    // toggle 3, whose manta ray is not there, and toggle 0, which is not chosen.
    Tap("LockButton");
    Wait(0.1);
    std::vector<EFishType> locked{Locked()};
    for (int step = 0; step < 3; ++step) {
        Wait(2);
        locked.push_back(Locked());
    }
    EXPECT_THAT(locked, testing::ElementsAre(SeaTurtle, SawtoothShark, SeaTurtle, SawtoothShark));

    // An apply with no mode ends the test.
    Tap("AutoTestSettingButton");
    Tap("TimeToggle");
    Tap("AutoTestApply");
    Tap("AutoTestClose");
    ExpectButton("AutoTestSetting", kWhite);
    EXPECT_FALSE(Panel().IsAutoTest);
}

// A special award's banner sets off where the caught king's node stands, not at an aim point on its body.
TEST_F(TidelordTable, AKingsSpecialAwardSetsOffWhereItsNodeStands) {
    Server().FallSilent(server::LinkKind::Game);
    Fish* king = Script({.No = 9500, .FishType = 29, .PathType = 1, .SyncValue = 10, .TotalTime = 40});
    ASSERT_NE(king, nullptr);
    Wait(1);
    Catch(*king, ";1");
    Vec2 stood = king->GetNode().WorldPosition().XY();
    for (const double end = Time::Now() + 3; Time::Now() < end && !IsShown("SpecialAward");) {
        stood = king->GetNode().WorldPosition().XY();
        Frame();
    }
    ASSERT_TRUE(IsShown("SpecialAward"));
    EXPECT_LT((Sight::Find("SpecialAward")->WorldPosition().XY() - stood).Length(), 12);
}

// The special award's rings hold still and change only their colours, a second to each at an even pace. The second
// ring, shown once the banner has grown in, carries on the reverse cycle it set off on with the banner: half way
// from magenta to blue at a second and a half.
TEST_F(TidelordTable, TheSpecialAwardsRingsCycleTheirColoursFromTheBannersStart) {
    Table().SpecialAwardCtrl(Table().MainPlayer->AwardPosition(), {});
    Wait(1.5);
    const Node& banner = *Table().SpecialAward->GetNode().FindDescendant("SpecialAward");
    const Node& loop = *banner.FindDescendant("ExplosLoop");
    ASSERT_TRUE(loop.ActiveInHierarchy());
    EXPECT_NEAR(loop.color.r, 0.5, 0.1);
    EXPECT_NEAR(loop.color.g, 0, 0.01);
    EXPECT_NEAR(loop.color.b, 1, 0.01);
    for (const char* ring : {"Explos", "ExplosLoop"}) {
        EXPECT_EQ(banner.FindDescendant(ring)->Find<Animator>(), nullptr) << ring << " moves";
    }
    Wait(7);
}

// A banner that comes while another is showing sets both its rings off from red again.
TEST_F(TidelordTable, ASecondSpecialAwardSetsItsRingsOffFromRedAgain) {
    ExpectASecondSpecialAwardToSetItsRingsOffFromRedAgain(0.5);
}

// The dragon turtle swims on as it spits fire, and a catch lets the spin sound under way play out.
TEST_F(TidelordTable, TheDragonTurtleSwimsThroughItsFireAndACatchLetsItsSpinSoundPlayOut) {
    Server().FallSilent(server::LinkKind::Game);
    constexpr auto kSpin = FishSound::Tidelord_Boss_DragonTurtle_Spin;
    auto* late =
        dynamic_cast<FishKing*>(Script({.No = 9510, .FishType = 31, .PathType = 1, .SyncValue = 31, .TotalTime = 40}));
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->canAttackTarget);
    WaitUntil("the spit of fire", [&] { return late->figure->AnimationName(0) == "SPITFIRE"; }, 10);
    EXPECT_EQ(late->figure->AnimationName(1), "SWIM") << "it swims as it spits";
    EXPECT_FALSE(GameAudio().IsSoundPlaying(kSpin));
    WaitUntil("the end of the fire", [&] { return late->canAttackTarget; }, 3);

    auto* spinning =
        dynamic_cast<FishKing*>(Script({.No = 9511, .FishType = 31, .PathType = 1, .SyncValue = 5, .TotalTime = 40}));
    ASSERT_NE(spinning, nullptr);
    Frame();
    ASSERT_TRUE(GameAudio().IsSoundPlaying(kSpin));
    Catch(*spinning);
    EXPECT_TRUE(GameAudio().IsSoundPlaying(kSpin)) << "the sound under way runs out";
}

// The kings drawn as pictures shake by 25 of the screen's units when caught, and the spider crab turns with its path.
TEST_F(TidelordTable, TheKingsDrawnAsPicturesShakeByTwentyFiveAndTheSpiderCrabTurnsWithItsPath) {
    Server().FallSilent(server::LinkKind::Game);
    auto* crab =
        dynamic_cast<FishKing*>(Script({.No = 9520, .FishType = 30, .PathType = 1, .SyncValue = 5, .TotalTime = 40}));
    ASSERT_NE(crab, nullptr);
    float steepest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        EXPECT_NEAR(crab->figure->GetNode().WorldAngle(), crab->GetNode().WorldAngle(), 0.01);
        steepest = std::max(steepest, std::abs(DeltaAngle(0, crab->GetNode().WorldAngle())));
    }
    EXPECT_GT(steepest, 1) << "its path turns it";

    int fishNo = 9520;
    for (const int king : {30, 34, 37}) {
        SCOPED_TRACE(king);
        Fish* caught = Script({.No = ++fishNo, .FishType = king, .PathType = 1, .SyncValue = 5, .TotalTime = 40});
        ASSERT_NE(caught, nullptr);
        Catch(*caught);
        const Vec3 at = caught->GetNode().position;
        float widest = 0;
        for (const double end = Time::Now() + 3; Time::Now() < end;) {
            Frame();
            const Vec3 off = caught->GetNode().position - at;
            widest = std::max({widest, std::abs(off.x), std::abs(off.y)});
        }
        // A shake's swings reach a little beyond its strength; at 0.5 of the sea's units it reaches over 40.
        EXPECT_LT(widest, 32);
        EXPECT_GT(widest, 15);
        Wait(3);
    }
}

// The crocodile, the dragon turtle and the angler fish cast a black shadow; the mermaid casts none, and the spider
// crab's shadow keeps its own colour. The octopus's shadow is its figure again in black, which no hit reddens.
TEST_F(TidelordTable, TheKingsOnAPathCastABlackShadowAndTheMermaidNone) {
    Server().FallSilent(server::LinkKind::Game);
    constexpr Color kBlack{0, 0, 0, 1};
    struct Case {
        int king;
        bool casts, isBlack;
    };
    int fishNo = 9540;
    for (const Case& c : {Case{29, true, true}, Case{31, true, true}, Case{35, true, true}, Case{30, true, false},
                          Case{34, false, false}}) {
        SCOPED_TRACE(c.king);
        Fish* king = Script({.No = ++fishNo, .FishType = c.king, .PathType = 1, .SyncValue = 5, .TotalTime = 40});
        ASSERT_NE(king, nullptr);
        const std::vector<FishBody*> bodies = king->GetNode().FindAllInChildren<FishBody>(true);
        ASSERT_FALSE(bodies.empty());
        for (const FishBody* body : bodies) {
            EXPECT_EQ(body->hasShadow, c.casts);
            EXPECT_EQ(body->shadow == kBlack, c.isBlack);
        }
    }

    auto* octopus = dynamic_cast<FishKing*>(
        Script({.No = ++fishNo, .FishType = 38, .PathType = 1, .SyncValue = 1, .TotalTime = 40}));
    ASSERT_NE(octopus, nullptr);
    const Node* shadow = octopus->GetNode().FindDescendant("Shadow");
    ASSERT_NE(shadow, nullptr);
    const std::vector<Image*> parts = shadow->FindAllInChildren<Image>(true);
    ASSERT_FALSE(parts.empty());
    for (const Image* part : parts) {
        EXPECT_EQ(part->GetNode().color, kBlack);
        EXPECT_EQ(std::ranges::count(octopus->skin, Ref<Node>(part->GetNode())), 0) << "a hit leaves it black";
    }
}

// A bomb crab whose catcher leaves stops spinning and is gone half a second later, without a fade.
// A counting burst counts its amount up in a second at the size of the others, a pulsing one grows from that size by
// 0.3; after 1.6 s the amount goes and the coins jump with their sound.
// The red dragon's last breath, with every head, strikes once: both halves of the sea, each asking for the win, and one
// swell of the fire ball with its sound; no breath rings coins.
TEST_F(TidelordTable, TheRedDragonsLastBreathStrikesBothHalvesOnceForAllItsHeads) {
    ExpectTheRedDragonsLastBreathToStrikeOnce(0);
}

// The red dragon's bar stands whole as its counter sets off for the middle, its light spot 7 above the bar's middle at
// the empty end, while the plate under the count grows in; a run of six steps opens its super attack with the ring of
// fire and the waves after it.
TEST_F(TidelordTable, TheRedDragonsBarStandsAsItsCounterSetsOffAndItsSuperAttackOpensWithARing) {
    ExpectTheRedDragonsBarAtTheMoveAndARingToOpenItsSuperAttack();
}

TEST_F(TidelordTable, ArrivedCoinsWaitAtTheSeatAndAmountsStayAtTheCatch) {
    ExpectArrivedCoinsToWaitAtTheSeat(true);
    ExpectAnAmountToStayOutOfSightWithABurstThatStartsOffTheScreen(true);
}

TEST_F(TidelordTable, ABurstsAmountCountsOrPulsesFromItsUsualSize) {
    const int seat = Table().MainPlayer->PlayerSeat;
    AwardCoinManager& counting = Table().CoinEFX->PoolUse(seat, 500, {0, 0}, false, AwardText::CountUp);
    AwardCoinManager& pulsing = Table().CoinEFX->PoolUse(seat, 500, {0, 0}, false, AwardText::Pulse);
    const Node& countingText = counting.GetNode().Child("AwardText");
    const Node& pulsingText = pulsing.GetNode().Child("AwardText");
    Frame();
    EXPECT_FLOAT_EQ(countingText.scale.x, 0.8f);
    EXPECT_NE(Sight::TextOf(countingText), Score(500)) << "it counts from 0";
    Wait(0.4);
    EXPECT_NEAR(pulsingText.scale.x, 1.1f, 0.02f);
    Wait(0.7);
    EXPECT_FLOAT_EQ(countingText.scale.x, 0.8f);
    EXPECT_EQ(Sight::TextOf(countingText), Score(500));
    const SoundPlays plays;
    Wait(0.6);
    EXPECT_FALSE(countingText.ActiveSelf());
    EXPECT_FALSE(pulsingText.ActiveSelf());
    EXPECT_EQ(plays.Of(FishSound::Tidelord_CoinJump_a), 1) << "once, while it plays";
}

// Every seat that the quit list names is vacated, the player's own too: its gun and panel go, and what it still had
// queued is dropped.
TEST_F(TidelordTable, TheQuitListVacatesTheOwnSeatToo) {
    Server().FallSilent(server::LinkKind::Game);
    PlayerController& own = *Table().MainPlayer;
    const int seat = own.PlayerSeat;
    Fish* fish = Script({.No = 9540, .FishType = 1, .PathType = 1, .SyncValue = 5, .TotalTime = 40});
    ASSERT_NE(fish, nullptr);
    Receive(CommandType::GetWin,
            {.GunNum = seat, .GunType = 1, .BetCoin = 1, .FishNo = 9540, .Credit = 500, .Win = 10, .Info = ""});
    FishGameInfoGlobal::Get().QuitNumber.push_back(seat);
    Frame();
    EXPECT_FALSE(own.havePlayer);
    EXPECT_EQ(own.currentPlayerType, PlayerType::None);
    EXPECT_FALSE(own.GetNode().ActiveSelf()) << "its gun is gone";
    EXPECT_FALSE(fish->isDead) << "its queued catch was dropped";
}

TEST_F(TidelordTable, ABombCrabOutlivesItsCatcherByHalfASecond) {
    Server().FallSilent(server::LinkKind::Game);
    const int seat = Table().MainPlayer->PlayerSeat == 2 ? 3 : 2;
    Receive(CommandType::New, {.GunNum = seat, .Credit = 500, .Info = "Ann"});
    Frame();
    ASSERT_TRUE(Table().Seat(seat).havePlayer);
    Fish* crab = Script({.No = 9530, .FishType = 23, .PathType = 1, .SyncValue = 5, .TotalTime = 40});
    ASSERT_NE(crab, nullptr);
    Receive(CommandType::GetWin,
            {.GunNum = seat, .GunType = 1, .BetCoin = 1, .FishNo = 9530, .Credit = 500, .Win = 10, .Info = "3"});
    WaitUntil("the bomb", [&] { return Table().Seat(seat).GetWeaponType() == WeaponType::Bomb; }, 5);
    FishGameInfoGlobal::Get().QuitNumber.push_back(seat);
    Frame();
    const float angle = crab->body->GetNode().rotation.z;
    const float alpha = crab->GetNode().alpha;
    Wait(0.4);
    EXPECT_FALSE(crab->isDestroy);
    EXPECT_EQ(crab->body->GetNode().rotation.z, angle) << "it stands still";
    EXPECT_EQ(crab->GetNode().alpha, alpha) << "it does not fade";
    Wait(0.2);
    EXPECT_TRUE(crab->isDestroy);
}

// A crab or the jellyfish caught while its catcher's weapon of the same kind runs gives no second one: the crab spins
// its three seconds and fades, the jellyfish strikes and fades, and the seat keeps the weapon it holds. One of another
// kind waits for the running weapon, so that each ends with its own report.
TEST_F(TidelordTable, ACatchOfTheWeaponThatRunsGivesNoSecondOne) {
    Fish &first = BringIntoSight(RainbowGunCrab), &second = BringIntoSight(RainbowGunCrab);
    Fish& hammer = BringIntoSight(HammerCrab);
    for (const Fish* crab : {&first, &second, &hammer}) Dealer().Remove(crab->uuid);
    Catch(first);
    WaitUntil("the rainbow gun", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::RainbowGun; }, 5);
    const Ref<Weapon> running = Table().MainPlayer->weaponController->currentWeapon;
    Catch(second);
    Catch(hammer);
    Wait(3.6);
    EXPECT_TRUE(second.isDestroy) << "it went its own way";
    EXPECT_FALSE(hammer.isDestroy) << "it waits for the running weapon";
    EXPECT_EQ(Table().MainPlayer->weaponController->currentWeapon, running);
    PlayOut();

    Fish &jelly = BringIntoSight(JellyFish), &another = BringIntoSight(JellyFish);
    for (const Fish* fish : {&jelly, &another}) Dealer().Remove(fish->uuid);
    Catch(jelly);
    Catch(another);
    Wait(2.2);
    EXPECT_TRUE(another.isDestroy) << "it struck and faded";
    PlayOut();
    std::vector<int> ended;
    for (const GunActionInfo& ok : Sent("SFOk")) ended.push_back(ok.GunType);
    EXPECT_EQ(ended, (std::vector<int>{5, 7, 9}));
}

// An edition carries three seas and three kings, and shows nothing of the others.
class TidelordEditionTable : public TidelordTable {
protected:
    void SetUp() override {
        if (!Server().Describe(GameKind::Tidelord3)) GTEST_SKIP() << "Tidelord3 is not built";
        Open("Tidelord3");
    }
};

TEST_F(TidelordEditionTable, ASeaOrKingThatTheEditionLacksIsNotShown) {
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    SendCommand("Start,6,38");
    WaitUntil("the octopus's scene", [] { return Table().mSceneType == SceneType::Octopus; });
    Wait(1);
    EXPECT_NE(Sight::Find("OctopusSea"), nullptr);

    SendCommand("Start,3,36");
    WaitUntil("the red dragon's scene", [] { return Table().mSceneType == SceneType::RedDragon; });
    Wait(1.5);
    EXPECT_EQ(Sight::Find("RedDragonSea"), nullptr);
    EXPECT_EQ(Sight::Find("OctopusSea"), nullptr) << "the sea before it is gone, and none takes its place";
    EXPECT_EQ(Table().fishManager->KindOf(King_RedDragon), nullptr);
    EXPECT_NE(Table().fishManager->KindOf(King_ThunderDragon), nullptr);
}

// The fire dragon's strikes swell the counter to one and a half times its size, as every king's do, and ring no coins;
// the dragon turtle stands at its full size as each spin begins.
TEST_F(TidelordTable, TheFireDragonsStrikesSwellItsCounterPlainlyAndTheTurtleStandsAtOnce) {
    Server().FallSilent(server::LinkKind::Game);
    const SoundPlays plays;
    const Node& dragon = Awaken(King_FireDragon, "2");
    const Node& counter = *dragon.FindDescendant("Counter");
    float largest = 0;
    WaitUntil(
        "the dragon's strikes",
        [&] {
            largest = std::max(largest, counter.scale.x);
            return plays.Of(FishSound::Tidelord_Boss_Explos) == 2;
        },
        20);
    WaitUntil("the dragon's end", [] { return IsEnded(); }, 20);
    EXPECT_NEAR(largest, 1.5f, 0.05f);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_CritKingSquid_Coin), 0) << "no coins ring";

    const Node& show = Awaken(King_DragonTurtle, "1");
    WaitUntil("the spin", [] { return GameAudio().IsSoundPlaying(FishSound::Tidelord_Boss_DragonTurtle_Spin); }, 5);
    const Node& turtle = *show.FindDescendant("Turtle");
    EXPECT_TRUE(turtle.ActiveInHierarchy());
    EXPECT_EQ(turtle.scale.x, 1) << "at its full size at once";
    WaitUntil("the turtle's end", [] { return IsEnded(); }, 20);
}

// The phoenix's hit plate fades in and bursts without its number, which it writes as the first hit lands.
TEST_F(TidelordTable, ThePhoenixsHitPlateShowsItsNumberOnlyFromTheFirstHit) {
    Server().FallSilent(server::LinkKind::Game);
    const SoundPlays plays;
    const Node& show = Awaken(King_Phoenix, "3,30");
    WaitUntil(
        "the plate",
        [&] {
            const Node* plate = show.FindDescendant("HitPanel");
            return plate != nullptr && plate->ActiveInHierarchy();
        },
        10);
    const Node& number = *show.FindDescendant("AwakenHits");
    bool shownEarly = false;
    WaitUntil(
        "the first hit",
        [&] {
            if (plays.Of(FishSound::Tidelord_Boss_Phoenix_Count) > 0) return true;
            shownEarly = shownEarly || number.ActiveInHierarchy();
            return false;
        },
        10);
    EXPECT_FALSE(shownEarly) << "before the hits";
    EXPECT_TRUE(number.ActiveInHierarchy());
    WaitUntil("the phoenix's end", [] { return IsEnded(); }, 30);
}

// Each of the bomb's bursts stays where it struck until the crab reaches its next place, and the last one until the
// bomb ends.
TEST_F(TidelordTable, EachBombBurstStaysUntilTheCrabMovesOn) {
    Deal("bomb-crab-6");
    Stake();
    WaitUntil("the bomb", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Bomb; }, 60);
    EXPECT_EQ(ExpectEachBombBurstToStayUntilTheCrabMovesOn(), 6);
    Settle();
}

// The bomb's warning sounds on through every hop and fuse until its last burst, and its coins, like the hammer's,
// fly from the gun itself.
TEST_F(TidelordTable, TheBombsWarningSoundsOnAndTheCrabStrikesPayFromTheGun) {
    for (const auto& [crab, weapon, info] :
         {std::tuple{BoomCrab, WeaponType::Bomb, "2"}, std::tuple{HammerCrab, WeaponType::Hammer, ""}}) {
        SCOPED_TRACE(EnumName(crab));
        Catch(BringIntoSight(crab), info);
        WaitUntil("the weapon", [&] { return Table().MainPlayer->GetWeaponType() == weapon; }, 30);
        CoinOrigins coins;
        const SoundPlays plays;
        int silentFrames = 0;
        WaitUntil(
            "the weapon's end",
            [&] {
                const bool isWarning = plays.Of(FishSound::Tidelord_Crab_Bomb_Ex01) +
                                           plays.Of(FishSound::Tidelord_Crab_Bomb_Ex02) +
                                           plays.Of(FishSound::Tidelord_Crab_Bomb_Ex03) <
                                       2;
                if (weapon == WeaponType::Bomb && isWarning &&
                    !GameAudio().IsSoundPlaying(FishSound::Tidelord_AwardTitle_Main_Bomb)) {
                    ++silentFrames;
                }
                coins.Look();
                return Table().MainPlayer->GetWeaponType() != weapon;
            },
            60);
        EXPECT_EQ(silentFrames, 0);
        EXPECT_TRUE(coins.fromTheGun);
        EXPECT_FALSE(coins.fromTheMuzzle);
        PlayOut();
    }
}

// A tap with the lock gun takes only a fish under the very point tapped, never one a finger's breadth beside it.
TEST_F(TidelordTable, ALockTapBesideAFishTakesNothing) {
    constexpr float kBeside = 6;  // within a finger's breadth
    Tap("LockButton");
    const Fish& whale = BringIntoSight(GoldenWhale);
    Deal("lose");
    FishManager& sea = *Table().fishManager;
    const auto touches = [&sea](Vec2 at, float reach) { return sea.Touching({ColliderShape::Circle(reach, at), {}}); };
    std::optional<Vec2> beside;
    for (int turn = 0; turn < 8 && !beside; ++turn) {
        const Vec2 way = Vec2::FromAngle(45.f * static_cast<float>(turn));
        Vec2 at = whale.GetPosition();
        while (!touches(at, 0).empty() && at.Length() < 2000) at += way;
        at += way * kBeside;
        const std::vector<Fish*> near = touches(at, 12);
        if (touches(at, 0).empty() && near.size() == 1 && near.front() == &whale) beside = at;
    }
    ASSERT_TRUE(beside.has_value()) << "a clear point beside the whale";
    Tap(*beside);
    Wait(0.5);
    EXPECT_EQ(Table().MainPlayer->weaponController->targetFishTypeIndex, EFishType::None);
    EXPECT_TRUE(Sent("Fire").empty()) << "nothing is locked, so nothing is fired";
}

}  // namespace
}  // namespace gh::fish
