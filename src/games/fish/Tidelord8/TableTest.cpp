// Playing at the table: the guns, the seats, and what a server may get wrong.
#include <array>
#include <map>
#include <set>
#include <span>
#include <tuple>

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudioHelper.h"
#include "core/store/FishGameInfoGlobal.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "devtools/drive/Sight.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/fish/Effects.h"
#include "games/fish/Field.h"
#include "games/fish/FishGame.h"
#include "games/fish/FishTableTest.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/Sounds.h"
#include "games/fish/Tidelord8/History.h"
#include "games/fish/awakening/AwakenKingAnimManager.h"
#include "games/fish/awakening/CoinRain.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/awards/Banners.h"
#include "games/fish/awards/JPAward.h"
#include "games/fish/awards/LabelRoom.h"
#include "games/fish/dealer/FishDealer.h"
#include "games/fish/history/FishRecord.h"
#include "games/fish/kings/FishKing.h"
#include "games/fish/rules/CatchTexts.h"
#include "games/fish/rules/WheelAward.h"
#include "games/fish/sea/FishBody.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/seats/FishUIManager.h"
#include "games/fish/seats/SeatPanel.h"
#include "games/fish/show/Props.h"
#include "games/fish/stage/Background.h"
#include "games/fish/stage/SceneStates.h"
#include "games/fish/titles/AwardTitleManager.h"
#include "games/fish/weapons/BulletManager.h"
#include "games/fish/weapons/WeaponController.h"
#include "net/SocketController.h"
#include "player/ChangePageController.h"
#include "player/floating/DragControl.h"
#include "server/PracticeServer.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SoundPlays.h"

namespace gh::fish {
namespace {

using enum EFishType;

int CountNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.ChildList()) count += CountNodes(*child);
    return count;
}

class Tidelord8Table : public FishTableTest {
protected:
    // Whether a fish of the kind brought on each path is drawn turned left for right.
    std::vector<bool> Mirrored(EFishType type, std::initializer_list<int> paths) {
        std::vector<bool> mirrored;
        for (const int path : paths) {
            const Fish* fish =
                Script({.No = 9100 + path, .FishType = ToInt(type), .PathType = path, .SyncValue = 1, .TotalTime = 40});
            if (fish == nullptr) return {};
            Wait(0.1);
            mirrored.push_back(fish->body->mirrored);
        }
        return mirrored;
    }

    // A lion brought on `path`, drawn turned, is caught: 3 s later it pays, 2 s after that it spins away.
    void ExpectTheLionOnPathToSpinAwayUnturned(int path) {
        const Fish* lion = Script({.No = 9200 + path,
                                   .FishType = ToInt(Activy_DanceLion),
                                   .PathType = path,
                                   .SyncValue = 1,
                                   .TotalTime = 40});
        ASSERT_NE(lion, nullptr);
        Wait(0.1);
        ASSERT_TRUE(lion->body->mirrored);
        Catch(*lion, "");
        Wait(4.5);
        EXPECT_TRUE(lion->body->mirrored) << "dancing at its seat";
        Wait(0.7);
        EXPECT_FALSE(lion->body->mirrored) << "spinning away";
        PlayOut();
    }

    // The player, seated at 1, catches a Buddha brought into sight, which pays `win` with the catch text `info`.
    void CatchABuddhaHere(double win, const std::string& info) {
        SitAt(1);
        Wait(1);
        const int fishNo = BringIntoSight(Buddha).uuid;
        Receive(
            CommandType::GetWin,
            {.GunNum = 1, .GunType = 1, .BetCoin = 100, .FishNo = fishNo, .Credit = 10000, .Win = win, .Info = info});
    }

    void SitAt(int seat) {
        SignIn();
        WaitUntil("the lobby", [&] {
            if (Sight::FindTappable("Seat_*") != nullptr) return true;
            if (Sight::FindTappable("Game_Tidelord8") != nullptr) Tap("Game_Tidelord8");
            Wait(1);
            return false;
        });
        Tap(fmt::format("Seat_1_{}", seat));
        Tap("EnterButton");
        WaitUntil("the table", [] { return FishGame::Instance() && FishGame::Instance()->MainPlayer; });
        Wait(3);
    }

    void Hold(Vec2 point, double seconds) {
        Input::InjectPointerDown(point);
        Wait(seconds);
        Input::InjectPointerUp(point);
        Wait(0.1);
    }

    Fish& BringIntoSight(EFishType type) {
        const int fishNo = Dealer().Spawn(type, 0.45).no;
        Dealer().SendScript();
        Wait(3);
        return *Table().fishManager->FindFishNo(fishNo);
    }

    void Catch(const Fish& fish, const std::string& info) {
        Receive(CommandType::GetWin,
                {.GunNum = 1, .GunType = 1, .BetCoin = 1, .FishNo = fish.uuid, .Credit = 10000, .Info = info});
        Frame();
    }
};

TEST_F(Tidelord8Table, TheNormalGunFiresFiveShotsASecondAndNeverBackwards) {
    SitAt(1);
    Hold({60, -380}, 2);
    EXPECT_NEAR(Sent("Fire").size(), 10, 1);
    EXPECT_LE(Sent("Move").size(), 21u);
    EXPECT_NEAR(Sent("Fire").back().GunAngle, 270, 0.01);
    EXPECT_EQ(Sent("Fire").front().Credit, 9999);
    Settle();
    EXPECT_EQ(Sent("Hit").size(), Sent("Fire").size());
    ExpectCreditSettled();
}

TEST_F(Tidelord8Table, SeatThreeSeesTheTableTurnedFromTheLobbyAndWhenRestored) {
    SitAt(3);
    for (const char* way : {"from the lobby", "restored"}) {
        SCOPED_TRACE(way);
        EXPECT_EQ(MainUser().TotalBet, 1);
        EXPECT_EQ(FishGameInfoGlobal::Get().LevelMaxUnit, 5);
        EXPECT_EQ(Table().mSceneType, FishTypeTransSceneType(Dealer().stage().king));
        const Vec2 gun = Table().MainPlayer->GunPosition();
        EXPECT_TRUE(gun.x > 0 && gun.y < 0 && Table().Seat(1).IsAtTop());

        Tap(gun + Vec2(0, 300));
        Wait(0.1);
        EXPECT_NEAR(Sent("Fire").back().GunAngle, 180, 0.01) << "up the screen is down the table";

        auto& rightward = Dealer().Spawn(Shark, 0.2);
        rightward.path = 1;
        const int fishNo = rightward.no;
        Dealer().SendScript();
        Wait(3);
        EXPECT_LT(Table().fishManager->FindFishNo(fishNo)->GetNode().Right().x, 0);

        KillClient();
        SignIn();
        Enter("Tidelord8");
        ExpectCreditSettled();
    }
}

// The octopus's sea fades in over its first second as its scene turns it, and the turn takes two.
TEST_F(Tidelord8Table, TheOctopussSeaFadesInOverASecondWhileItTurns) {
    SitAt(1);
    BackgroundManager& seas = *Table().backgroundManager;
    seas.BackgroundChange(BackgroundType::Octopus);
    Wait(0.6);
    BackgroundControl& sea = *seas.curBackgroundControl;
    const Node& lair = *sea.GetNode().FindDescendant("Lair");
    sea.StartAnim();
    sea.MoveAction(1);
    Wait(0.5);
    EXPECT_GT(lair.alpha, 0.5f);
    EXPECT_LT(lair.alpha, 0.9f) << "still coming in";
    Wait(1.6);
    EXPECT_EQ(lair.alpha, 1);
    EXPECT_NEAR(lair.rotation.z, -90, 0.5);
}

// The row of the credit, the bet, the win and the jackpots is put away as the player sits down; its texts are still
// kept, and the seat's own panel shows the credit.
TEST_F(Tidelord8Table, TheTopBarKeepsTheCreditAsMoneyAndItsOwnJackpotsBesideTheBars) {
    SitAt(1);
    EXPECT_FALSE(Table().mUIManager->UpPlaneInfomation->ActiveInHierarchy());
    const auto row = [](FishUIManager::Index index) { return Table().mUIManager->NumberText.at(index)->GetText(); };
    Room().SettingBetUnit("0.5_5_25_30");
    Room().MinRateLimit = 0.5;
    Room().MaxRateLimit = 30;
    UserInterfaceInfo().IsRate = false;
    Localization().TxtMoneyUnit = "$";
    for (int press = 0; press < 3; ++press) Tap("BetDownButton");
    Wait(0.1);
    EXPECT_EQ(row(FishUIManager::kCredit), "$10,000.00");
    EXPECT_EQ(row(FishUIManager::kTotalBet), ScoreText(0.5, kShowAsScore));
    EXPECT_EQ(row(FishUIManager::kWin), ScoreText(0, kShowAsScore));

    ExpectTheRowsOwnJackpotsBesideTheBarsFigures();

    UserInterfaceInfo().CreditDisplay_MaxLimit = 1;
    MainUser().SetArtCredit(10000);
    Wait(0.1);
    EXPECT_EQ(TextOf("CreditText"), ".........");
    EXPECT_EQ(row(FishUIManager::kCredit), ".........");
}

TEST_F(Tidelord8Table, TheLockGunChargesOneBetAndItsHitTheMultiple) {
    SitAt(1);
    Tap("LockButton");
    for (int press = 0; press < 5; ++press) Tap("MultBetButton");  // 3, 4, 5, 2, 3
    const Fish& whale = BringIntoSight(GoldenWhale);
    Deal("lose");
    Tap(whale.GetPosition());
    Wait(1);
    ASSERT_EQ(Sent("Hit").size(), 1u);
    EXPECT_EQ(Sent("Fire").back().BetCoin, 1);
    EXPECT_EQ(Sent("Hit").back().FishNo, Sent("Fire").back().FishNo);
    EXPECT_EQ(Sent("Hit").back().BetCoin, 3);
    EXPECT_EQ(Sent("Hit").back().Energy, 3);
    EXPECT_EQ(Server().account().balance, 9997);
    ExpectCreditSettled();
}

// The net of a lock shot goes with its fish while it is open.
TEST_F(Tidelord8Table, ALockNetFollowsItsFish) {
    SitAt(1);
    Tap("LockButton");
    const Fish& whale = BringIntoSight(GoldenWhale);
    Deal("lose");
    Tap(whale.GetPosition());
    const auto net = []() -> const Bullet* {
        const auto& bullets = Table().bulletManager->All();
        const auto open = std::ranges::find_if(bullets, [](const Bullet& bullet) {
            return bullet.isMain && bullet.type == BulletType::Lock && bullet.hasHit;
        });
        return open != bullets.end() ? &*open : nullptr;
    };
    WaitUntil("the net", [&] { return net() != nullptr; }, 2);
    const Fish& fish = *Table().fishManager->FindFishNo(net()->targetNo);
    const Vec2 openedAt = net()->position, fishAt = fish.GetPosition();
    Wait(0.2);
    ASSERT_NE(net(), nullptr);
    EXPECT_GT((fish.GetPosition() - fishAt).Length(), 3) << "the fish swims on";
    EXPECT_LT((net()->position - fish.GetPosition()).Length(), (net()->position - openedAt).Length());
}

// A lock bullet whose fish dies goes at once, with no report; one that is on the fish then bursts as it goes, heard
// only.
TEST_F(Tidelord8Table, ALockBulletOnItsDyingFishBurstsAsItGoes) {
    SitAt(1);
    Deal("lose");
    for (const auto& [off, bursts] : {std::pair{0.5f, true}, {3.f, false}}) {
        SCOPED_TRACE(off);
        Fish& whale = BringIntoSight(GoldenWhale);
        Table().bulletManager->Clear();
        Table().bulletManager->CreateBullet({.type = BulletType::Lock,
                                             .position = whale.GetPosition() + Vec2(off * kUnit, 0),
                                             .direction = {-1, 0},
                                             .targetNo = whale.uuid});
        whale.isDead = true;
        const SoundPlays plays;
        const std::size_t hits = Sent("Hit").size();
        Frame();
        EXPECT_EQ(std::ranges::count(Table().bulletManager->All(), whale.uuid, &Bullet::targetNo), 0);
        EXPECT_EQ(plays.Of(FishSound::Tidelord_GunBoom), bursts ? 1 : 0);
        EXPECT_EQ(Sent("Hit").size(), hits);
    }
}

// Every seat's bullets are drawn alike, the player's and a neighbour's.
TEST_F(Tidelord8Table, ANeighboursBulletsLookAsThePlayersOwn) {
    SitAt(1);
    ExpectANeighboursBulletsToLookAsThePlayersOwn();
}

// A bullet of no kind is refused with an error, and nothing flies.
TEST_F(Tidelord8Table, ABulletOfNoKindIsNotMade) {
    SitAt(1);
    Table().bulletManager->Clear();
    const ExpectedErrors refused("查無 None 子彈");
    Table().bulletManager->CreateBullet({.type = BulletType::None, .direction = {0, 1}});
    EXPECT_TRUE(Table().bulletManager->All().empty());
}

// A free bullet on a fish that may not be attacked yet waits there, and plays the fish's death once it may.
TEST_F(Tidelord8Table, AFreeBulletWaitsOnAFishThatMayNotBeAttacked) {
    SitAt(1);
    Fish& shark = BringIntoSight(Shark);
    Dealer().Remove(shark.uuid);
    shark.canAttackTarget = false;
    Table().bulletManager->CreateBullet(
        {.type = BulletType::Free, .position = shark.GetPosition(), .direction = {0, 1}, .targetNo = shark.uuid});
    const auto bullet = [] {
        const auto& bullets = Table().bulletManager->All();
        const auto free = std::ranges::find(bullets, BulletType::Free, &Bullet::type);
        return free != bullets.end() ? &*free : nullptr;
    };
    Wait(0.5);
    ASSERT_NE(bullet(), nullptr);
    EXPECT_FALSE(bullet()->hasHit);
    const SoundPlays plays;
    shark.canAttackTarget = true;
    Frame();
    EXPECT_EQ(plays.Of(FishSound::Tidelord_FreeBullet), 1);
    ASSERT_NE(bullet(), nullptr);
    EXPECT_TRUE(bullet()->hasHit);
}

TEST_F(Tidelord8Table, EachLockShotFlashesUnderTheMarkerForASecond) {
    SitAt(1);
    Tap("LockButton");
    const Fish& whale = BringIntoSight(GoldenWhale);
    const auto flashes = [] {
        const Node& marker = Table().MainPlayer->weaponController->currentWeapon->GetNode().Child("Target");
        return std::ranges::count_if(marker.ChildList(),
                                     [](const auto& child) { return child->name == "LockTargetAttack"; });
    };
    Deal("lose");
    Tap(whale.GetPosition());
    Wait(0.5);
    ASSERT_EQ(Sent("Fire").size(), 1u);
    EXPECT_EQ(flashes(), 1);
    Wait(0.6);
    EXPECT_EQ(flashes(), 0);
}

TEST_F(Tidelord8Table, ANeighboursLightningShowsItsLockIconWithTheKindItStrikes) {
    SitAt(1);
    server::Player& neighbour = *Dealer().Neighbour();
    neighbour.account.balance = 0;  // so that it doesn't shoot
    Wait(1);
    const int seat = neighbour.seat;
    const Fish& whale = BringIntoSight(GoldenWhale);
    const Node& frame = Table().Seat(seat).GetNode().Child("LockFish");
    EXPECT_FALSE(frame.ActiveSelf());

    Receive(CommandType::Fire, {.GunNum = seat, .GunType = 2, .BetCoin = 1, .FishNo = whale.uuid, .Credit = 100});
    Frame();
    EXPECT_EQ(Table().Seat(seat).GetWeaponType(), WeaponType::Lightning);
    EXPECT_TRUE(frame.ActiveSelf());
    EXPECT_EQ(frame.Child("LockFishIcon").Get<Image>().sprite, FindSprite(FishIcon(GoldenWhale)));
    Receive(CommandType::Fire, {.GunNum = seat, .GunType = 2, .BetCoin = 1, .FishNo = 0, .Credit = 99});
    Frame();
    EXPECT_TRUE(frame.ActiveSelf()) << "the release keeps the kind";

    Dealer().Unseat(neighbour);
    Wait(0.2);
    EXPECT_FALSE(frame.ActiveSelf());
}

// A neighbour's beam stays on its fish for as long as the fish lives, even out of reach: only the neighbour's own
// shots move it on or switch it off.
TEST_F(Tidelord8Table, ANeighboursBeamHoldsItsFishUntilItDies) {
    SitAt(1);
    server::Player& neighbour = *Dealer().Neighbour();
    neighbour.account.balance = 0;  // so that it doesn't shoot
    Wait(1);
    const int seat = neighbour.seat;
    Fish& whale = BringIntoSight(GoldenWhale);
    Receive(CommandType::Fire, {.GunNum = seat, .GunType = 2, .BetCoin = 1, .FishNo = whale.uuid, .Credit = 100});
    Frame();
    const Node& beam = Table().Seat(seat).weaponController->currentWeapon->GetNode().Child("Lightning");
    EXPECT_TRUE(beam.ActiveSelf());
    whale.canAttackTarget = false;
    Wait(0.3);
    EXPECT_TRUE(beam.ActiveSelf()) << "a fish that may not be attacked keeps the beam";
    whale.isDead = true;
    Frame();
    EXPECT_FALSE(beam.ActiveSelf());
}

TEST_F(Tidelord8Table, TheLockMultipleWritesTheBetItMakes) {
    SitAt(1);
    ExpectTheLockMultipleWritesTheBetItMakes();
}

// The banner that tells of a crab or the jellyfish coming slides in without a sound of its own.
TEST_F(Tidelord8Table, TheCrabsTipComesInSilence) {
    SitAt(1);
    GameAudio().StopSound(FishSound::Tidelord_Tip);
    for (const EFishType type : {BoomCrab, JellyFish}) {
        const int fishNo = 9001 + ToInt(type);
        ASSERT_NE(Script({.No = fishNo, .FishType = ToInt(type), .PathType = 1, .SyncValue = 1, .TotalTime = 40}),
                  nullptr);
        Wait(0.1);
        const Node* tip = Sight::Find("CrabTip");
        EXPECT_TRUE(tip != nullptr && tip->ActiveInHierarchy()) << EnumName(type);
        EXPECT_FALSE(GameAudio().IsSoundPlaying(FishSound::Tidelord_Tip)) << EnumName(type);
        Wait(6);
    }
}

// The tip slides in from 850 to 600 in half a second and stands there through its pulses, whole on the screen, having
// come from out of sight.
TEST_F(Tidelord8Table, TheCrabsTipSlidesInTo600) {
    SitAt(1);
    Table().tipControl->OpenTip(DrillCrab);
    const Node& tip = WaitFor("CrabTip");
    const auto parts = [&tip] { return std::array{tip.Child("Frame").WorldRect(), tip.Child("Icon").WorldRect()}; };
    EXPECT_GT(tip.position.x, 800);
    for (const Rect& part : parts()) EXPECT_FALSE(part.Overlaps(kField)) << "it comes from out of sight";
    Wait(0.55);
    EXPECT_FLOAT_EQ(tip.position.x, 600);
    for (const Rect& part : parts()) {
        EXPECT_TRUE(kField.Contains(part.min) && kField.Contains(part.max)) << "it shows whole";
    }
    Wait(1.4);
    EXPECT_FLOAT_EQ(tip.position.x, 600);
}

// The lightning gun is taken up standing straight out from its seat, whatever the aim of the gun before, and tells it.
TEST_F(Tidelord8Table, ASwitchToTheLightningGunStandsItStraightOutAndTellsIt) {
    SitAt(1);
    const WeaponController& gun = *Table().MainPlayer->weaponController;
    const float straight = gun.Angle();
    Tap(Table().MainPlayer->GunPosition() + Vec2(300, 300));
    Wait(0.1);
    ASSERT_GT(std::abs(DeltaAngle(gun.GetNode().rotation.z, 0)), 10);
    Tap("ChangeWeaponButton");
    Wait(0.1);
    EXPECT_EQ(Sent("Move").back().GunType, 2);
    EXPECT_NEAR(Sent("Move").back().GunAngle, straight, 0.01);
    EXPECT_FLOAT_EQ(gun.GetNode().rotation.z, 0);
}

TEST_F(Tidelord8Table, TheLightningGunStopsWithTheCreditAndItsReleaseIsFree) {
    Server().account().balance = 4.5;
    SitAt(1);
    Tap("ChangeWeaponButton");
    const Fish& whale = BringIntoSight(GoldenWhale);
    for (int shot = 0; shot < 4; ++shot) Deal("lose");
    Hold(whale.GetPosition(), 1.5);
    EXPECT_EQ(Sent("Hit").size(), 4u);
    ASSERT_EQ(Sent("Fire").size(), 5u);
    EXPECT_EQ(Sent("Fire").back().FishNo, 0);
    EXPECT_EQ(Server().account().balance, 0.5);
    ExpectCreditSettled();
}

// When its fish dies under a held beam, the beam closes and opens again on the next fish of the kind, its sound
// starting over.
TEST_F(Tidelord8Table, TheLightningsSoundStartsOverOnANewTarget) {
    SitAt(1);
    Tap("ChangeWeaponButton");
    Fish& first = *Table().fishManager->FindFishNo(BringIntoSight(GoldenWhale).uuid);
    BringIntoSight(GoldenWhale);
    for (int shot = 0; shot < 12; ++shot) Deal("lose");
    const SoundPlays plays;
    Input::InjectPointerDown(first.GetPosition());
    Wait(0.5);
    first.isDead = true;
    Wait(0.3);
    Input::InjectPointerUp(first.GetPosition());
    Wait(0.1);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_GunShoot_Lacer), 2);
}

// The barrel's state, as its seat's gun plays it.
std::string_view BarrelState(int seat) {
    return Game().Seat(seat).weaponController->GetNode().Child("Recoil").Get<Animator>().StateName();
}

// The player's lightning barrel settles into its idle sway a fifth of a second after it is taken up and when its fish
// is lost, but not as the touch lets go: until then it stays as its last shot left it.
TEST_F(Tidelord8Table, ThePlayersLightningBarrelSwaysOnlyOnCue) {
    SitAt(1);
    Tap("ChangeWeaponButton");
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Lightning);
    Wait(0.25);
    EXPECT_EQ(BarrelState(1), "Idel") << "the opening gives way after a fifth of a second";

    const Fish& whale = BringIntoSight(GoldenWhale);
    for (int shot = 0; shot < 8; ++shot) Deal("lose");
    Hold(whale.GetPosition(), 0.5);
    EXPECT_EQ(BarrelState(1), "Shoot");
    Wait(1);
    EXPECT_EQ(BarrelState(1), "Shoot") << "letting go leaves it as it was";
    for (const auto& [no, fish] : Table().fishManager->All()) {
        if (fish->type == GoldenWhale) fish->isDead = true;
    }
    Frame();
    EXPECT_EQ(BarrelState(1), "Idel") << "the lost fish settles it";
    Settle();
}

// The lightning gun stands straight out from its seat while its beam holds a fish off to its side, and reports that
// angle with each shot and hit.
TEST_F(Tidelord8Table, TheLightningGunStandsStraightOutAndReportsItsOwnAngle) {
    SitAt(1);
    Tap("ChangeWeaponButton");
    const Fish& whale = BringIntoSight(GoldenWhale);
    const WeaponController& gun = *Table().MainPlayer->weaponController;
    ASSERT_GT(std::abs(whale.GetPosition().x - gun.Position().x), 50) << "the whale stands off to the gun's side";
    for (int shot = 0; shot < 8; ++shot) Deal("lose");
    Input::InjectPointerDown(whale.GetPosition());
    Wait(0.5);
    EXPECT_TRUE(gun.currentWeapon->GetNode().Child("Lightning").ActiveSelf());
    EXPECT_FLOAT_EQ(gun.GetNode().rotation.z, 0) << "it did not turn to its fish";
    Input::InjectPointerUp(whale.GetPosition());
    Wait(0.1);
    int shots = 0;
    for (const char* kind : {"Fire", "Hit"}) {
        for (const GunActionInfo& action : Sent(kind)) {
            if (action.GunType != 2) continue;
            ++shots;
            EXPECT_NEAR(action.GunAngle, gun.Angle(), 0.01) << kind;
        }
    }
    EXPECT_GE(shots, 6);
}

// The normal gun leaves its barrel as the gun before left it, here still opening, for a fifth of a second before it
// sets it swaying.
TEST_F(Tidelord8Table, TheNormalGunSetsItsBarrelSwayingAFifthOfASecondIn) {
    SitAt(1);
    while (Table().MainPlayer->GetWeaponType() != WeaponType::Lock) Tap("ChangeWeaponButton");
    Wait(0.4);
    Tap("ChangeWeaponButton");
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
    Tap("ChangeWeaponButton");
    Tap("ChangeWeaponButton");
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Lock);
    ASSERT_EQ(BarrelState(1), "Open");
    Tap("ChangeWeaponButton");
    const double takenAt = Time::Now();
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
    Wait(0.1);
    EXPECT_EQ(BarrelState(1), "Open");
    Wait(takenAt + 0.25 - Time::Now());
    EXPECT_EQ(BarrelState(1), "Idel");
}

// Another seat's lightning barrel sways again half a second after that seat's last shot, the release included.
TEST_F(Tidelord8Table, ANeighboursLightningBarrelSwaysHalfASecondAfterItsLastShot) {
    SitAt(1);
    server::Player& neighbour = *Dealer().Neighbour();
    neighbour.account.balance = 0;  // so that it doesn't shoot
    Wait(1);
    const int seat = neighbour.seat;
    const Fish& whale = BringIntoSight(GoldenWhale);
    for (int shot = 0; shot < 5; ++shot) {
        Receive(CommandType::Fire, {.GunNum = seat, .GunType = 2, .BetCoin = 1, .FishNo = whale.uuid, .Credit = 100});
        Wait(0.1);
        EXPECT_EQ(BarrelState(seat), "Shoot") << shot;
    }
    Receive(CommandType::Fire, {.GunNum = seat, .GunType = 2, .BetCoin = 1, .FishNo = 0, .Credit = 95});
    Wait(0.4);
    EXPECT_EQ(BarrelState(seat), "Shoot");
    Wait(0.15);
    EXPECT_EQ(BarrelState(seat), "Idel");
}

TEST_F(Tidelord8Table, TheBetStaysWithinTheRoomsLimits) {
    SitAt(1);
    Room().MinRateLimit = 0.5;
    Room().MaxRateLimit = 2;
    for (const auto& [button, bet] : {std::pair{"BetUpButton", 2.0}, {"BetDownButton", 0.5}}) {
        for (int press = 0; press < 5; ++press) Tap(button);
        EXPECT_EQ(MainUser().TotalBet, bet);
    }
    EXPECT_TRUE(Sent("Fire").empty()) << "a tap on a button fired";
    Room().MinRateLimit = 1.2;
    Play();
    EXPECT_EQ(Sent("Fire").back().BetCoin, 1.5);
}

TEST_F(Tidelord8Table, AutoFishingHuntsTheChosenKindUntilItsShotsRunOut) {
    SitAt(1);
    Tap("AIFishingButton");
    Tap("Card_PufferFish");
    Tap("ShootTimesToggle");
    Hold(*Input::FindTapPoint(WaitFor("ShootTimesReduce")), 9);
    EXPECT_EQ(TextOf("ShootTimesText"), "100");
    Tap("AIFishingConfirm");
    WaitUntil(
        "the limit",
        [&] {
            const WeaponController& gun = *Table().MainPlayer->weaponController;
            EXPECT_TRUE(gun.targetFishTypeIndex == None || gun.targetFishTypeIndex == PufferFish);
            return !UserInterfaceInfo().Auto;
        },
        300);
    Settle();
    EXPECT_EQ(Game().PaidRounds(), 100);
    ExpectCreditSettled();
}

// The panel closes with its cancel sound as the table is set up. Holding its plus repeats a step every quarter second,
// and letting it go steps once more, as a click.
TEST_F(Tidelord8Table, AutoFishingClosesAudiblyAtSetUpAndAHeldPlusStepsOnceMoreAsItIsLetGo) {
    SignIn();
    WaitUntil("the lobby", [&] {
        if (Sight::FindTappable("Seat_*") != nullptr) return true;
        if (Sight::FindTappable("Game_Tidelord8") != nullptr) Tap("Game_Tidelord8");
        Wait(1);
        return false;
    });
    Tap("Seat_1_1");
    const SoundPlays plays;
    Tap("EnterButton");
    WaitUntil("the table", [] { return FishGame::Instance() && FishGame::Instance()->MainPlayer; });
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
    Wait(3);

    Tap("AIFishingButton");
    const Vec2 plus = *Input::FindTapPoint(WaitFor("ShootTimesIncrease"));
    Input::InjectPointerDown(plus);
    Wait(0.85);
    EXPECT_EQ(TextOf("ShootTimesText"), "3300") << "three repeats";
    Input::InjectPointerUp(plus);
    Wait(0.1);
    EXPECT_EQ(TextOf("ShootTimesText"), "3400");
}

// A palm tapped off before its countdown is over keeps counting aloud, hidden, until its gauge has drained. Its effect
// stands until the strike reports its end.
TEST_F(Tidelord8Table, ATappedPalmCountsOnUntilItsGaugeHasDrainedAndItsEffectStaysToTheEnd) {
    SitAt(1);
    const int seat = Table().MainPlayer->PlayerSeat;
    Receive(CommandType::SFire, {.GunNum = seat, .GunType = 15});
    for (int hit = 0; hit < 2; ++hit) {
        Receive(CommandType::GetHit, {.GunNum = seat, .Credit = MainUser().CurCredit(), .ExtData2 = 1});
        Frame();
    }
    EXPECT_NE(Sight::Find("PalmCountDown"), nullptr);
    Wait(4.5);
    const SoundPlays plays;
    Tap("PalmButton");
    EXPECT_EQ(Sight::Find("PalmCountDown"), nullptr);
    Wait(0.75);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_BuddhaPalm_Count), 1) << "the fifth second, during the drain";
    Wait(1.5);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_BuddhaPalm_Count), 1) << "none once it has drained";

    WaitUntil("the strike", [&] { return !Sent("Fire").empty(); }, 5);
    EXPECT_EQ(Sent("Fire").back().GunType, 15);
    Wait(5);
    EXPECT_TRUE(Sent("SFOk").empty());
    EXPECT_NE(Table().sea->FindChild("BuddhaPalmVFX"), nullptr);
    WaitUntil("the end", [&] { return !Sent("SFOk").empty(); }, 1);
    Frame();
    EXPECT_EQ(Table().sea->FindChild("BuddhaPalmVFX"), nullptr);
}

// The palm's button swaps its picture: a flash at each energy report, then the idle palm while the gauge fills, the
// ready palm once the palm is allowed, and the idle palm again as it is fired.
TEST_F(Tidelord8Table, ThePalmsPictureFlashesAtEachReportAndShowsWhetherThePalmIsReady) {
    SitAt(1);
    const int seat = Table().MainPlayer->PlayerSeat;
    const auto& palm = WaitFor("PalmImage").Get<Image>();
    const auto shows = [&](std::string_view sprite) { return palm.sprite == FindSprite(sprite); };
    EXPECT_TRUE(shows("Show_Palm_Idle"));
    const auto report = [&](double energy) {
        Receive(CommandType::GetHit, {.GunNum = seat, .Credit = MainUser().CurCredit(), .ExtData2 = energy});
        Frame();
    };

    report(0.5);
    EXPECT_TRUE(shows("Show_Palm_Flash"));
    Wait(0.12);
    EXPECT_TRUE(shows("Show_Palm_Idle")) << "not yet allowed";

    Receive(CommandType::SFire, {.GunNum = seat, .GunType = 15});
    Frame();
    report(0.5);
    EXPECT_TRUE(shows("Show_Palm_Flash")) << "the same energy again: the palm is full";
    Wait(0.12);
    EXPECT_TRUE(shows("Show_Palm"));

    Tap("PalmButton");
    EXPECT_TRUE(shows("Show_Palm_Idle"));
}

TEST_F(Tidelord8Table, ACannonThatIsNotAimedFiresAtTheMiddleAfterTwentySeconds) {
    SitAt(1);
    Catch(BringIntoSight(RainbowGunCrab), "");
    Wait(22);
    EXPECT_EQ(TextOf("CountDownText"), "h1");
    EXPECT_TRUE(Sent("Fire").empty());
    Wait(8);
    EXPECT_NEAR(Sent("Fire").at(0).GunAngle, (-Table().MainPlayer->GunPosition()).Angle() + 270, 0.01);
    EXPECT_EQ(Sent("SFOk").at(0).GunType, 6);
    EXPECT_EQ(Sent("SFOk").at(0).FishNo, 26);
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
}

// A caught jellyfish strikes at most ten fish, each bolt running on 10 past its fish, whose flare stays on the fish.
TEST_F(Tidelord8Table, TheJellyfishsBoltsRunOnPastTheirFish) {
    SitAt(1);
    Deal("jellyfish-crowd");
    Stake();
    const Node* bolts = nullptr;
    WaitUntil("the jellyfish's bolts", [&] { return (bolts = Table().sea->FindDescendant("Bolts")) != nullptr; }, 60);
    ASSERT_FALSE(bolts->ChildList().empty());
    EXPECT_LE(bolts->ChildList().size(), 10u);
    for (const auto& bolt : bolts->ChildList()) {
        const auto& beam = bolt->Get<LightningBeam>();
        EXPECT_FLOAT_EQ(beam.overreach, 10);
        EXPECT_GT((beam.to - beam.from).Length(), 0);
    }
    PlayOut();
}

TEST_F(Tidelord8Table, ACrabCaughtWhileAWeaponRunsWaitsForItAndARefusedOneEndsAtOnce) {
    SitAt(1);
    Fish& refused = BringIntoSight(BoomCrab);
    Catch(refused, "no bursts");
    EXPECT_TRUE(refused.isDestroy);
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);

    Fish &first = BringIntoSight(BoomCrab), &second = BringIntoSight(BoomCrab), &hammer = BringIntoSight(HammerCrab);
    Catch(first, "9");
    Catch(second, "3");
    Catch(hammer, "");
    Wait(1);
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Bomb);
    EXPECT_FALSE(second.isDestroy || hammer.isDestroy) << "a crab that waits for its weapon ended";
    PlayOut();
    std::vector<int> ended;
    for (const GunActionInfo& ok : Sent("SFOk")) ended.push_back(ok.GunType);
    EXPECT_EQ(ended, (std::vector<int>{5, 5, 8})) << "each weapon ends with its own report, in turn";
    EXPECT_TRUE(first.isDestroy && second.isDestroy && hammer.isDestroy);
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
}

// While the bomb runs, a caught hammer crab still glides to the middle and fades a second later, and a caught drill
// crab still fades three seconds after its catch; faded, both wait for their weapons.
TEST_F(Tidelord8Table, ACrabCaughtWhileAWeaponRunsGoesItsWayFromItsCatch) {
    SitAt(1);
    Fish &bomb = BringIntoSight(BoomCrab), &hammer = BringIntoSight(HammerCrab), &drill = BringIntoSight(DrillCrab);
    Catch(bomb, "9");
    Catch(hammer, "");
    Catch(drill, "");
    const double caughtAt = Time::Now();
    WaitUntil(
        "the hammer crab in the middle", [&] { return hammer.GetNode().position.XY().Length() < 0.1f * kUnit; }, 1.1);
    Wait(1.15);
    EXPECT_LT(hammer.GetNode().alpha, 1) << "it rests a second in the middle and fades";
    Wait(2.9 - (Time::Now() - caughtAt));
    EXPECT_FLOAT_EQ(drill.GetNode().alpha, 1);
    Wait(0.25);
    EXPECT_LT(drill.GetNode().alpha, 1) << "it spun three seconds from its catch and fades";
    Wait(0.5);
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Bomb);
    EXPECT_LT(hammer.GetNode().alpha + drill.GetNode().alpha, 0.02f);
    EXPECT_FALSE(hammer.isDestroy || drill.isDestroy) << "faded, they wait for their weapons";
    const int hammerNo = hammer.uuid, drillNo = drill.uuid;
    PlayOut();
    EXPECT_EQ(Table().fishManager->FindFishNo(hammerNo), nullptr);
    EXPECT_EQ(Table().fishManager->FindFishNo(drillNo), nullptr);
}

// A caught crab stands still as it fades, and a caught jellyfish keeps its beat while it strikes.
TEST_F(Tidelord8Table, ACaughtCrabStandsStillAsItFadesAndACaughtJellyfishKeepsItsBeat) {
    SitAt(1);
    ExpectACaughtCrabToStandStillAsItFades();
    ExpectACaughtJellyfishToKeepItsBeat();
}

// A jellyfish caught while the drill waits to be aimed sends its hits as the drill's, gun type 7.
TEST_F(Tidelord8Table, AJellyfishCaughtBesideARunningDrillStrikesAsTheDrill) {
    SitAt(1);
    ExpectAJellyfishBesideARunningDrillToStrikeAsTheDrill(7);
}

// A stage change hides the drill at work and the rainbow gun that waits for it.
TEST_F(Tidelord8Table, AStageChangeHidesTheDrillAndTheRainbowGunThatWaits) {
    SitAt(1);
    ExpectAStageChangeToHideTheDrillAndTheRainbowGunThatWaits();
}

TEST_F(Tidelord8Table, ACannonLeftAloneCountsDownToZeroAsItFiresItself) {
    SitAt(1);
    ExpectTheCountDownToEndOnZeroAsTheCannonFiresItself(EFishType::RainbowGunCrab, WeaponType::RainbowGun);
    ExpectTheCountDownToEndOnZeroAsTheCannonFiresItself(EFishType::DrillCrab, WeaponType::Drill);
}

TEST_F(Tidelord8Table, TheDrillStandsReadyAsItNearsItsPlaceBeforeTheGun) {
    SitAt(1);
    ExpectTheDrillToStandReadyAsItNearsItsPlace();
}

// The crabs cast black shadows. A bomb crab whose catcher leaves stops spinning and is gone half a second later.
TEST_F(Tidelord8Table, TheCrabsCastBlackShadowsAndABombCrabOutlivesItsCatcherByHalfASecond) {
    SitAt(1);
    for (const EFishType crab : {BoomCrab, RainbowGunCrab, DrillCrab, HammerCrab, WheelCrab}) {
        const Fish& fish = BringIntoSight(crab);
        EXPECT_EQ(fish.body->shadow, (Color{0, 0, 0, 1})) << EnumName(crab);
    }

    server::Player& neighbour = *Dealer().Neighbour();
    neighbour.account.balance = 0;  // so that it doesn't shoot
    Wait(1);
    PlayerController& seat = Table().Seat(neighbour.seat);
    Fish& crab = BringIntoSight(BoomCrab);
    Receive(CommandType::GetWin,
            {.GunNum = seat.PlayerSeat, .GunType = 1, .BetCoin = 1, .FishNo = crab.uuid, .Credit = 500, .Info = "3"});
    WaitUntil("the bomb", [&] { return seat.GetWeaponType() == WeaponType::Bomb; }, 5);
    Dealer().Unseat(neighbour);
    WaitUntil("the seat to empty", [&] { return !seat.havePlayer; }, 2);
    Frame();
    const float angle = crab.body->GetNode().rotation.z;
    Wait(0.4);
    EXPECT_FALSE(crab.isDestroy);
    EXPECT_EQ(crab.body->GetNode().rotation.z, angle) << "it stands still";
    Wait(0.2);
    EXPECT_TRUE(crab.isDestroy);
}

// The general lobster swims over its magic circle. Caught, the circle grows to 1.65 over it in half a second, shrinks
// away from 0.7 s on, and the multiplier counts to half the catch's during the fireworks and to the whole at the end.
// A caught hammer crab eases to the middle in a second, and starts to fade a second after it has come within a tenth of
// a unit of it.
TEST_F(Tidelord8Table, ACaughtHammerCrabFadesASecondAfterItNearsTheMiddle) {
    SitAt(1);
    ExpectACaughtHammerCrabToRestFromNearTheMiddle();
}

TEST_F(Tidelord8Table, TheLobsterSwimsOverItsMagicCircleWhichGrowsOverItAsItsShowOpens) {
    SitAt(1);
    Fish& lobster = BringIntoSight(GeneralLobster);
    const Node& circle = lobster.GetNode().Child("Show_MagicCircle");
    const Node& body = lobster.GetNode().Child("Body");
    EXPECT_TRUE(circle.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(circle.scale.x, 1);
    EXPECT_LT(circle.SiblingIndex(), body.SiblingIndex()) << "under the lobster";

    Catch(lobster, "1;75");
    Wait(0.55);
    EXPECT_NEAR(circle.scale.x, 1.65f, 0.01f);
    EXPECT_GT(circle.SiblingIndex(), body.SiblingIndex()) << "over the lobster";
    Wait(0.6);
    EXPECT_NEAR(circle.scale.x, 0, 0.01f);
    Wait(3.6);
    EXPECT_EQ(TextOf("LobsterMultiplier"), "37");
    Wait(1.2);
    EXPECT_EQ(TextOf("LobsterMultiplier"), "75");
}

TEST_F(Tidelord8Table, ACatchWithABadTextOrAbsentFishStillEnds) {
    SitAt(1);
    for (const auto& [type, info] : {std::pair{BoomCrab, "many"},
                                     {WheelCrab, "1:2;oops"},
                                     {Special_Vortex, "1,2,x"},
                                     {Special_Vortex, "1,2,1_51_5,99999_4_5"},
                                     {Special_LigntningChain, "1,2,1_52_5,99999_4_5"}}) {
        Fish& fish = BringIntoSight(type);
        const int fishNo = fish.uuid;
        Dealer().Remove(fishNo);
        Catch(fish, info);
        Wait(10);
        EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr) << info;
        EXPECT_TRUE(Game().IsAtRest()) << info;
    }
}

TEST_F(Tidelord8Table, ADragonBoatPowersUpEvenAfterItIsCaughtAndReportsTheEndOnce) {
    SitAt(1);
    for (const char* powerUp : {"2;5,3", "2;five"}) {
        SCOPED_TRACE(powerUp);
        Fish& boat = BringIntoSight(Activy_DragonBoat);
        const int fishNo = boat.uuid;
        const std::size_t ended = Sent("SFOk").size();
        Dealer().Remove(fishNo);
        Catch(boat, "1");
        Wait(0.5);
        Catch(boat, powerUp);
        Catch(boat, "1");
        WaitUntil("the boat's show", [&] { return Table().fishManager->FindFishNo(fishNo) == nullptr; }, 30);
        ASSERT_EQ(Sent("SFOk").size(), ended + 1);
        EXPECT_EQ(Sent("SFOk").back().GunType, 35);
        EXPECT_EQ(Sent("SFOk").back().FishNo, 53);
    }
}

// A second power-up plays beside the first, which goes on undisturbed: its blast's hits go out, and its end, 11.2 s
// after it came, ends the boat and the second show with it.
TEST_F(Tidelord8Table, ASecondPowerUpPlaysBesideTheFirstWhoseEndEndsTheBoat) {
    SitAt(1);
    Fish& boat = BringIntoSight(Activy_DragonBoat);
    const int fishNo = boat.uuid;
    Dealer().Remove(fishNo);
    const std::size_t ended = Sent("SFOk").size(), hits = Sent("Hit").size();
    Catch(boat, "2;5,3");
    const double caughtAt = Time::Now();
    Wait(0.5);
    Catch(boat, "2;7,4");
    Wait(caughtAt + 9.7 - Time::Now());
    EXPECT_GT(Sent("Hit").size(), hits) << "the first blast";
    Wait(caughtAt + 11.1 - Time::Now());
    ASSERT_NE(Table().fishManager->FindFishNo(fishNo), nullptr);
    Wait(caughtAt + 11.3 - Time::Now());
    EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr);
    Wait(2);
    ASSERT_EQ(Sent("SFOk").size(), ended + 1);
    EXPECT_EQ(Table().sea->FindDescendant("ZonZi"), nullptr);
    EXPECT_TRUE(Game().IsAtRest());
}

// A plainly caught dragon boat shakes, pays, and is gone a second and a half after the catch without fading.
TEST_F(Tidelord8Table, ACaughtDragonBoatGoesUnfadedAfterASecondAndAHalf) {
    SitAt(1);
    Fish& boat = BringIntoSight(Activy_DragonBoat);
    const int fishNo = boat.uuid;
    Dealer().Remove(fishNo);
    Catch(boat, "1");
    const double caughtAt = Time::Now();
    Wait(1.4);
    ASSERT_NE(Table().fishManager->FindFishNo(fishNo), nullptr);
    EXPECT_FLOAT_EQ(boat.GetNode().alpha, 1);
    Wait(caughtAt + 1.6 - Time::Now());
    EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr);
}

// A powered-up dragon boat bursts with its coins ringing twice, and the dumpling's explosion takes the place of the
// flying dumpling at the middle as it arrives, 4.2 s after the catch, glowing there until its title closes, 6 s later.
TEST_F(Tidelord8Table, APoweredUpBoatRingsItsCoinsTwiceAndItsExplosionStaysUntilTheTitleCloses) {
    SitAt(1);
    Fish& boat = BringIntoSight(Activy_DragonBoat);
    Dealer().Remove(boat.uuid);
    const SoundPlays plays;
    Catch(boat, "2;5,3");
    const double caughtAt = Time::Now();
    Wait(1.1);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_GetBigFish_BossCoin), 2);
    const auto shown = [](const char* name) { return Table().sea->FindDescendant(name) != nullptr; };
    for (const auto& [at, explosion, dumpling] :
         {std::tuple{4.1, false, true}, {4.3, true, false}, {10.1, true, false}, {10.3, false, false}}) {
        Wait(caughtAt + at - Time::Now());
        EXPECT_EQ(shown("ZonZiAnim"), explosion) << at;
        EXPECT_EQ(shown("ZonZi"), dumpling) << at;
    }
}

TEST_F(Tidelord8Table, ASecondFreeGunKeepsTheFirstOnesTargets) {
    SitAt(1);
    const int first = BringIntoSight(Shark).uuid, second = BringIntoSight(Shark).uuid;
    for (const int fishNo : {first, second}) {
        Dealer().Remove(fishNo);
        Receive(CommandType::SFire,
                {.GunNum = 1, .GunType = 14, .Info = fmt::format("1,5,2,99999_4_5,{}_17_5", fishNo)});
    }
    Wait(5);
    for (const int fishNo : {first, second}) EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr);
}

// The records of the shows that catch many fish at once, and of what the dumpling's blast catches.
TEST_F(Tidelord8Table, TheHistoryOfAShowsCatchesAddsUpToItsWin) {
    SitAt(1);
    for (const char* scenario : {"free-gun", "vortex", "lightning-chain", "dragon-boat-dumpling"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayOut();
        ExpectCreditSettled();
    }
    int rows = 0;
    for (const UserGameAccountData& record : Server().account().history.at(GameKind::Tidelord8)) {
        if (record.TotalWin == 0) continue;
        SCOPED_TRACE(record.Result);
        const std::vector<std::string> playInfo = Split(record.PlayInfo, ';');
        const HistoryRow row{
            .totalWin = record.TotalWin, .result = record.Result, .bet = playInfo.at(1), .weaponType = playInfo.at(0)};
        double win = 0;
        const HistoryRound round = ReadFishRecord(row, Dealer().table().numbering);
        for (const HistoryLine& line : round.steps.at(0).lines) {
            win += line.win.value_or(0);
        }
        EXPECT_NEAR(win, record.TotalWin, 0.005);
        ++rows;
    }
    EXPECT_GE(rows, 4);
}

// A big win's coins fall towards the seat: down for the seats along the bottom of the screen, up for those at the top,
// whichever way the table is turned.
TEST_F(Tidelord8Table, ABigWinsCoinsFallTowardsTheirSeat) {
    SitAt(3);
    for (const Ref<PlayerController>& seat : Table().Players) {
        const Node& shower = seat->awardTrans->Child("Titles").Child("AwakenFrameBigWin").Child("Coins");
        const bool isAtTheTop = seat->awardTrans->position.y > 0;
        EXPECT_EQ(isAtTheTop, seat->PlayerSeat <= 2) << seat->PlayerSeat;
        EXPECT_EQ(shower.Get<Particles>().style.gravity < 0, isAtTheTop) << seat->PlayerSeat;
    }
}

// The lock gun takes the fish at the very point tapped.
TEST_F(Tidelord8Table, TheLockGunTakesOnlyAFishAtThePointTapped) {
    SitAt(1);
    ExpectTheLockGunTakesOnlyAFishAtThePointTapped();
}

// At the bomb's end the seat is told its credit with the bomb's win, and the shown credit follows.
TEST_F(Tidelord8Table, TheBombsEndTellsTheSeatItsCreditWithTheWin) {
    SitAt(1);
    ExpectTheBombsEndTellsTheSeatItsCreditWithTheWin();
}

// The bomb's warning sounds without a break from its first hop to its last burst. Each burst glows on where it struck
// until the crab reaches its next place, and the last one until the bomb has ended.
TEST_F(Tidelord8Table, TheBombsWarningSoundsOnAndEachBurstStaysUntilTheCrabMovesOn) {
    SitAt(1);
    Catch(BringIntoSight(BoomCrab), "2");
    WaitUntil("the bomb", [&] { return Table().MainPlayer->GetWeaponType() == WeaponType::Bomb; }, 30);
    int silentFrames = 0;
    const int bursts = ExpectEachBombBurstToStayUntilTheCrabMovesOn([&silentFrames](int burst) {
        if (burst < 2 && !GameAudio().IsSoundPlaying(FishSound::Tidelord_AwardTitle_Main_Bomb)) ++silentFrames;
    });
    EXPECT_EQ(bursts, 2);
    EXPECT_EQ(silentFrames, 0);
    PlayOut();
}

// The hammer's and the bomb's wins fly to the seat from the gun itself.
TEST_F(Tidelord8Table, TheHammersAndTheBombsCoinsFlyFromTheGun) {
    SitAt(1);
    EXPECT_TRUE(CrabsCoinsFlyFromTheGun("hammer-crab", WeaponType::Hammer));
    EXPECT_TRUE(CrabsCoinsFlyFromTheGun("bomb-crab-1", WeaponType::Bomb));
}

// The hammer gives the seat its gun back 0.2 s into its title's half-second shrink, and the title shrinks on to
// nothing.
TEST_F(Tidelord8Table, TheHammersTitleShrinksAwayAfterTheGunIsBack) {
    SitAt(1);
    PlayerController& seat = *Table().MainPlayer;
    const Node& title = *TitlesOf(seat).GetNode().FindDescendant("SpecialWeaponTitle");
    Catch(BringIntoSight(HammerCrab), "");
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

// The drill spins up as it grows out of its crab, waits in front of the gun, flies a third larger than it waited,
// shrinks back to that once its ten seconds are over, and lies under its burst until the burst ends.
TEST_F(Tidelord8Table, TheDrillFliesLargerThanItWaitsAndShrinksToTumble) {
    SitAt(1);
    Catch(BringIntoSight(DrillCrab), "");
    WaitUntil("the drill", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Drill; }, 30);
    const Node& drill = Table().MainPlayer->weaponController->currentWeapon->GetNode().Child("Cannon");
    Wait(0.5);
    const auto* spin = drill.Child("Barrel").Find<Animator>();
    EXPECT_TRUE(spin != nullptr && spin->IsIn("ReadyDrill")) << "growing";
    Wait(3.5);
    EXPECT_FLOAT_EQ(drill.scale.x, 1) << "waiting";
    // 75 units of a canvas 1080 high up from the gun, and aside as far as the gun's x on the table in world units.
    const Vec2 gun = Table().MainPlayer->GunPosition();
    const Vec2 ready = gun + Vec2(gun.x / kUnit, 75) * (768.f / 1080);
    EXPECT_NEAR(drill.position.x, ready.x, 0.01) << "waiting";
    EXPECT_NEAR(drill.position.y, ready.y, 0.01) << "waiting";
    Tap(Vec2(0, 100));
    Wait(1);
    EXPECT_NEAR(drill.scale.x, 4 / 3.f, 0.001) << "flying";
    Wait(9.5);
    EXPECT_FLOAT_EQ(drill.scale.x, 1) << "tumbling";
    const SoundPlays plays;
    WaitUntil("the blast", [&] { return plays.Of(FishSound::Tidelord_Crab_Drill_Bomb) > 0; }, 30);
    Wait(1);
    EXPECT_TRUE(drill.ActiveSelf()) << "under its burst";
    Wait(0.2);
    EXPECT_FALSE(drill.ActiveSelf());
    PlayOut();
}

// A drill fired by touch stops its waiting sound; one that its count-down fires leaves it to ring out.
TEST_F(Tidelord8Table, OnlyATouchedDrillCutsItsWaitingSound) {
    SitAt(1);
    for (const bool touched : {true, false}) {
        SCOPED_TRACE(touched);
        Catch(BringIntoSight(DrillCrab), "");
        WaitUntil("the drill", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Drill; }, 30);
        Wait(4);
        ASSERT_TRUE(GameAudio().IsSoundPlaying(FishSound::Tidelord_Crab_Drill_ReadyShoot)) << "waiting";
        const SoundPlays plays;
        if (touched) Tap(Vec2(0, 100));
        WaitUntil("the shot", [&] { return plays.Of(FishSound::Tidelord_Crab_Drill_Shoot) > 0; }, 25);
        EXPECT_EQ(GameAudio().IsSoundPlaying(FishSound::Tidelord_Crab_Drill_ReadyShoot), !touched);
        PlayOut();
    }
}

// The win of either cannon flies to the seat from the gun itself, not from its muzzle.
TEST_F(Tidelord8Table, TheCannonsCoinsFlyFromTheGun) {
    SitAt(1);
    for (const auto& [crab, weapon] :
         {std::pair{RainbowGunCrab, WeaponType::RainbowGun}, std::pair{DrillCrab, WeaponType::Drill}}) {
        SCOPED_TRACE(EnumName(crab));
        Catch(BringIntoSight(crab), "");
        WaitUntil("the cannon", [&] { return Table().MainPlayer->GetWeaponType() == weapon; }, 30);
        Wait(4);
        const WeaponController& gun = *Table().MainPlayer->weaponController;
        const Vec2 at = gun.Position();
        Tap(Vec2(0, 100));
        Wait(0.5);
        const Vec2 muzzle = gun.Muzzle();
        std::set<const Node*> before;
        for (const auto& burst : Table().CoinEFX->GetNode().FindChild("Bursts")->ChildList()) {
            if (burst->ActiveInHierarchy()) before.insert(burst.get());
        }
        bool fromTheGun = false, fromTheMuzzle = false;
        WaitUntil(
            "the cannon's coins",
            [&] {
                for (const auto& burst : Table().CoinEFX->GetNode().FindChild("Bursts")->ChildList()) {
                    if (!burst->ActiveInHierarchy() || before.contains(burst.get())) continue;
                    if (burst->Get<AwardCoinManager>().Seat != Table().MainPlayer->PlayerSeat) continue;
                    fromTheGun = fromTheGun || (burst->position.XY() - at).Length() < 1;
                    fromTheMuzzle = fromTheMuzzle || (burst->position.XY() - muzzle).Length() < 1;
                }
                return fromTheGun || fromTheMuzzle || Table().MainPlayer->GetWeaponType() != weapon;
            },
            40);
        EXPECT_TRUE(fromTheGun);
        EXPECT_FALSE(fromTheMuzzle);
        PlayOut();
    }
}

// Each cannon grows out of its crab and sets off for the seat as soon as it stands within a fifteenth of its waiting
// size of its fullest, about 0.8 s into its growth of a second.
TEST_F(Tidelord8Table, TheCannonsSetOffForTheSeatAsTheyNearlyStandAtTheirFullest) {
    SitAt(1);
    for (const auto& [crab, weapon] :
         {std::pair{RainbowGunCrab, WeaponType::RainbowGun}, std::pair{DrillCrab, WeaponType::Drill}}) {
        SCOPED_TRACE(EnumName(crab));
        Catch(BringIntoSight(crab), "");
        const Node* cannon = nullptr;
        WaitUntil(
            "the cannon",
            [&] {
                const Node* holder = Table().sea->FindDescendant(EnumName(weapon) + "Weapon");
                cannon = holder != nullptr && holder->ActiveInHierarchy() ? holder->FindDescendant("Cannon") : nullptr;
                return cannon != nullptr;
            },
            30);
        const double seeded = Time::Now();
        const Vec2 crabsPlace = cannon->position.XY();
        WaitUntil("it sets off", [&] { return (cannon->position.XY() - crabsPlace).Length() > 0.01f; }, 2);
        EXPECT_NEAR(Time::Now() - seeded, 0.8, 0.06);
        PlayOut();
    }
}

// The crabs' bomb and hammer strike without shaking the sea.
TEST_F(Tidelord8Table, TheCrabsWeaponsStrikeWithoutShakingTheSea) {
    SitAt(1);
    for (const auto& [crab, info, weapon] :
         {std::tuple{BoomCrab, "3", WeaponType::Bomb}, {HammerCrab, "", WeaponType::Hammer}}) {
        SCOPED_TRACE(EnumName(crab));
        Catch(BringIntoSight(crab), info);
        EXPECT_FALSE(SeaShookThroughTheWeapon(weapon, 30));
        PlayOut();
    }
}

// A caught whale flies to its seat and pays with its coin burst alone: no fountain of coins stands there.
TEST_F(Tidelord8Table, ACaughtWhalePaysWithItsCoinBurstAlone) {
    SitAt(1);
    Fish& whale = BringIntoSight(KillerWhale);
    const int fishNo = whale.uuid;
    Dealer().Remove(fishNo);
    Catch(whale, "");
    bool fountained = false;
    for (double waited = 0; waited < 4.5; waited += 0.1) {
        Wait(0.1);
        fountained = fountained || !Sight::FindAll("KillerWhaleShow/Coins").empty();
    }
    EXPECT_FALSE(fountained);
    EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr) << "the show is over";
}

// A caught whale first lies along the table, its head to the right, and turns from there to face along its seat's
// edge as it flies to it.
TEST_F(Tidelord8Table, ACaughtWhaleLiesStraightBeforeItTurnsToItsSeat) {
    SitAt(1);
    Fish& whale = BringIntoSight(GoldenWhale);
    Dealer().Remove(whale.uuid);
    whale.GetNode().rotation.z = 120;
    Catch(whale, "");
    EXPECT_LT(std::abs(DeltaAngle(whale.GetNode().rotation.z, 0)), 30);
    Wait(0.6);
    EXPECT_NEAR(std::abs(DeltaAngle(whale.GetNode().rotation.z, 0)), 180, 0.01);
}

// The squid, the boat, the rabbit and the lion swim without a shadow, the whales, the giants and the Buddha with one,
// the whales', the general lobster's and the Buddha's black; a hit turns each of them pure red.
TEST_F(Tidelord8Table, TheSpecialFishCastTheirOwnShadowsAndRedden) {
    SitAt(1);
    for (const auto& [type, shadowed, black] : {std::tuple{CritKingSquid, false, false},
                                                {Activy_DragonBoat, false, false},
                                                {Activy_MoonRabbit, false, false},
                                                {Activy_DanceLion, false, false},
                                                {KillerWhale, true, true},
                                                {GoldenWhale, true, true},
                                                {GaintClownFish, true, false},
                                                {GeneralLobster, true, true},
                                                {Buddha, true, true}}) {
        SCOPED_TRACE(EnumName(type));
        const Fish& fish = BringIntoSight(type);
        const auto& body = fish.GetNode().Child("Body").Get<FishBody>();
        EXPECT_EQ(body.hasShadow, shadowed);
        EXPECT_EQ(body.shadow == (Color{0, 0, 0, 1}), black);
        EXPECT_EQ(body.hurt, (Color{1, 0, 0, 1}));
    }
}

// A crit fish swims in a drift of motes. Its catch's ring stands two orders under the fish as it lived, so under the
// dying fish, and its explosion and motes go out 0.4 s in, as the fish starts to fade.
TEST_F(Tidelord8Table, ACritFishsRingStandsUnderItAndItsExplosionAndMotesGoOutAsItFades) {
    SitAt(1);
    const Fish& fish = BringIntoSight(GaintWingdancerFish);
    const Node* motes = fish.GetNode().FindChild("Motes");
    ASSERT_NE(motes, nullptr);
    EXPECT_TRUE(motes->ActiveInHierarchy());
    const int lived = fish.GetNode().Get<Canvas>().order;
    Catch(fish, "1;250");
    Wait(0.3);
    const Node* ring = Sight::Find("AwardCircle");
    const Node* explosion = Sight::Find("FXExplos");
    ASSERT_TRUE(ring != nullptr && explosion != nullptr);
    EXPECT_EQ(ring->Get<Canvas>().order, lived - 2);
    EXPECT_LT(ring->Get<Canvas>().order, fish.GetNode().Get<Canvas>().order);
    EXPECT_TRUE(explosion->ActiveInHierarchy());
    EXPECT_TRUE(motes->ActiveInHierarchy());
    Wait(0.2);
    EXPECT_FALSE(explosion->ActiveSelf());
    EXPECT_FALSE(motes->ActiveSelf());
}

// The rabbit's winner picks a cake: its light goes out as its multiplier shows, the number swells to 1.8 in 0.3 s and
// settles at 1.4 by 0.5 s, and the four other values go on the other cakes in their order. The win leaves the cake as
// one coin burst, with no shower of coins over the plane.
TEST_F(Tidelord8Table, TheMoonRabbitsPickedCakeShowsItsMultiplierAndPutsOutItsLight) {
    SitAt(1);
    Fish& rabbit = BringIntoSight(Activy_MoonRabbit);
    Dealer().Remove(rabbit.uuid);
    Catch(rabbit, "1;0,7,2,3,4,5");
    WaitUntil("the pick", [] { return Sight::FindTappable("MoonCake2") != nullptr; }, 3);
    Tap("MoonCake2");
    WaitUntil("the reveal", [] { return Sight::Find("CakeMult2") != nullptr; }, 3);
    EXPECT_EQ(Sight::TextOf(*Sight::Find("CakeMult2")), "7x");
    for (const auto& [cake, text] : {std::pair{0, "2x"}, {1, "3x"}, {3, "4x"}, {4, "5x"}}) {
        EXPECT_EQ(Sight::TextOf(*Sight::Find(fmt::format("CakeMult{}", cake))), text) << cake;
    }
    const Node& picked = *Sight::Find("CakeMult2");
    const Node& light = *Sight::Find("MoonCake2")->FindDescendant("Aura");
    Wait(0.3);
    EXPECT_NEAR(picked.scale.x, 1.8f, 0.1f);
    Wait(0.25);
    EXPECT_NEAR(picked.scale.x, 1.4f, 0.02f);
    EXPECT_LT(light.alpha, 0.05f) << "its light is out";
    EXPECT_EQ(Sight::Find("MoonCake2")->Parent()->FindDescendant("Coins"), nullptr);
}

// Until a cake is picked the five swing in turn, 0.25 s apart, and cake 0 swings again 0.5 s after cake 4.
TEST_F(Tidelord8Table, TheMoonRabbitsCakesSwingInTurnAndRestHalfASecondAfterTheLast) {
    SitAt(1);
    Fish& rabbit = BringIntoSight(Activy_MoonRabbit);
    Dealer().Remove(rabbit.uuid);
    Catch(rabbit, "1;0,7,2,3,4,5");
    WaitUntil("the pick", [] { return Sight::FindTappable("MoonCake0") != nullptr; }, 3);
    std::array<const Animator*, 5> cakes{};
    for (int index = 0; index < 5; ++index) {
        for (const Animator* animator : Sight::Find(fmt::format("MoonCake{}", index))->FindAllInChildren<Animator>()) {
            if (animator->HasState("MoonCake_Swing")) cakes[index] = animator;
        }
        ASSERT_NE(cakes[index], nullptr) << index;
    }
    // Each swing's start, in turn: a cake that enters the swing, or starts it over.
    std::vector<std::pair<int, double>> starts;
    std::array<float, 5> last{};
    std::array<bool, 5> swinging{};
    for (const double until = Time::Now() + 3.5; Time::Now() < until;) {
        Frame();
        for (int index = 0; index < 5; ++index) {
            const bool isIn = cakes[index]->IsIn("MoonCake_Swing");
            const float time = cakes[index]->NormalizedTime();
            if (isIn && (!swinging[index] || time < last[index])) starts.emplace_back(index, Time::Now());
            swinging[index] = isIn;
            last[index] = time;
        }
    }
    ASSERT_GE(starts.size(), 7U);
    for (std::size_t at = 1; at < starts.size(); ++at) {
        const auto [before, then] = starts[at - 1];
        const auto [cake, now] = starts[at];
        EXPECT_EQ(cake, (before + 1) % 5) << at;
        EXPECT_NEAR(now - then, before == 4 ? 0.5 : 0.25, 0.04) << "from cake " << before;
    }
}

// A neighbour's rabbit: its cake swings on until it opens, and the win is the bet times the multiplier, written as the
// plain number.
TEST_F(Tidelord8Table, ANeighboursMoonRabbitSwingsItsCakeAndWritesBetTimesMultiplier) {
    SitAt(1);
    server::Player& neighbour = *Dealer().Neighbour();
    neighbour.account.balance = 0;  // so that it doesn't shoot
    Wait(1);
    Fish& rabbit = BringIntoSight(Activy_MoonRabbit);
    Dealer().Remove(rabbit.uuid);
    Receive(CommandType::GetWin, {.GunNum = Table().Seat(neighbour.seat).PlayerSeat,
                                  .GunType = 1,
                                  .BetCoin = 2.5,
                                  .FishNo = rabbit.uuid,
                                  .Credit = 500,
                                  .Info = "1;0,7,2,3,4,5"});
    Frame();
    ASSERT_NE(Sight::Find("OtherPlayerView/MoonCake"), nullptr);
    const Animator* cake = nullptr;
    for (const Animator* animator : Sight::Find("OtherPlayerView/MoonCake")->FindAllInChildren<Animator>(true)) {
        if (animator->HasState("MoonCake_Swing")) cake = animator;
    }
    ASSERT_NE(cake, nullptr);
    Wait(0.6);
    float sway = 0;
    for (double waited = 0; waited < 0.3; waited += 0.05) {
        Wait(0.05);
        sway = std::max(sway, std::abs(cake->GetNode().rotation.z));
    }
    EXPECT_TRUE(cake->IsIn("MoonCake_Swing")) << cake->StateName();
    EXPECT_GT(sway, 1) << "it swings on";
    WaitUntil("the win", [] { return Sight::Find("MoonRabbitWin") != nullptr; }, 4);
    Wait(0.5);
    EXPECT_EQ(Sight::TextOf(*Sight::Find("MoonRabbitWin")), "17.5");
}

// A cut lights the golden crab's icon with the spark for 0.2 s; a catch at the last level leaves the bar as it stands.
// At three quarters of its path the dragon turtle spits fire once and swims on beside it, and can be aimed at once
// the fire is out.
TEST_F(Tidelord8Table, TheDragonTurtleSwimsThroughItsFire) {
    SitAt(1);
    auto* turtle = dynamic_cast<FishKing*>(
        Script({.No = 9410, .FishType = ToInt(King_DragonTurtle), .PathType = 1, .SyncValue = 31, .TotalTime = 40}));
    ASSERT_NE(turtle, nullptr);
    EXPECT_FALSE(turtle->canAttackTarget);
    WaitUntil("the spit of fire", [&] { return turtle->figure->AnimationName(0) == "SPITFIRE"; }, 10);
    EXPECT_EQ(turtle->figure->AnimationName(1), "SWIM") << "it swims as it spits";
    WaitUntil("the end of the fire", [&] { return turtle->canAttackTarget; }, 3);
    EXPECT_EQ(turtle->figure->AnimationName(1), "SWIM");
}

// The crocodile's bite is its body's alone: its shadow goes on swimming where it was. The dragon turtle's spinning
// shell casts a black shadow, which goes with the spin.
TEST_F(Tidelord8Table, TheCrocodilesShadowStaysThroughItsBiteAndTheSpinningTurtleCastsOne) {
    SitAt(1);
    auto* crocodile = dynamic_cast<FishKing*>(
        Script({.No = 9412, .FishType = ToInt(King_Crocodile), .PathType = 1, .SyncValue = 5, .TotalTime = 40}));
    ASSERT_NE(crocodile, nullptr);
    Node& figure = crocodile->figure->GetNode();
    Node& body = figure.Child("Body");
    Node& shadow = figure.Child("Shadow");
    ASSERT_EQ(shadow.Get<FishBody>().castBy.Get(), &body.Get<FishBody>());
    EXPECT_TRUE(body.Get<FishBody>().shadowApart);
    WaitUntil("the bite", [&] { return crocodile->figure->AnimationName(0) == "BITE"; }, 5);
    float lunge = 0, shadowMoved = 0;
    for (const double end = Time::Now() + 0.8; Time::Now() < end;) {
        Frame();
        lunge = std::max(lunge, (body.position - shadow.position).Length());
        shadowMoved = std::max(shadowMoved, shadow.position.Length() + std::abs(shadow.scale.x - 1));
    }
    EXPECT_GT(lunge, 20) << "the body lunges";
    EXPECT_LT(shadowMoved, 0.01f) << "its shadow stays";

    auto* turtle = dynamic_cast<FishKing*>(
        Script({.No = 9413, .FishType = ToInt(King_DragonTurtle), .PathType = 1, .SyncValue = 5, .TotalTime = 40}));
    ASSERT_NE(turtle, nullptr);
    Frame();
    const Node& shell = turtle->figure->GetNode().Child("Shadow").Child(0);
    EXPECT_GT(shell.alpha, 0.9f) << "it spins over its shadow";
    EXPECT_EQ(shell.color, (Color{0, 0, 0, 1}));
}

// A catch while the dragon turtle spins lets the spin sound under way play out.
TEST_F(Tidelord8Table, ACatchLetsTheDragonTurtlesSpinSoundPlayOut) {
    constexpr auto kSpin = FishSound::Tidelord_Boss_DragonTurtle_Spin;
    SitAt(1);
    Fish* turtle =
        Script({.No = 9411, .FishType = ToInt(King_DragonTurtle), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
    ASSERT_NE(turtle, nullptr);
    Frame();
    ASSERT_TRUE(GameAudio().IsSoundPlaying(kSpin));
    MainSeatCatches(9411, 40, "1;;");
    Frame();
    EXPECT_TRUE(GameAudio().IsSoundPlaying(kSpin)) << "the sound under way runs out";
    Wait(5);
}

// Only the fire dragon, rock skull, vampire, ghost ship, ice phoenix and golden crab hand their catch's win to their
// awakening; the other kings hand over a win of 0.
TEST_F(Tidelord8Table, OnlySomeKingsHandTheirWinToTheirAwakening) {
    struct Watcher : Object {
        std::optional<double> win;
    } watcher;
    SitAt(1);
    Table().onAwakenKing.Subscribe(watcher, [&watcher](const Awakening& awakening) { watcher.win = awakening.win; });
    int fishNo = 9440;
    for (const auto& [king, text, handsOverItsWin] : {std::tuple{King_Crocodile, "2;3;", false},
                                                      {King_Octopus, "2;3,4;", false},
                                                      {King_RedDragon, "2;2,1_2,50;", false},
                                                      {King_Vampire, "2;*10,2;", true},
                                                      {King_FireDragon, "2;2;", true}}) {
        SCOPED_TRACE(EnumName(king));
        watcher.win.reset();
        Fish* fish = Script({.No = ++fishNo, .FishType = ToInt(king), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
        ASSERT_NE(fish, nullptr);
        MainSeatCatches(fishNo, 40, text);
        WaitUntil("the hand-over", [&] { return watcher.win.has_value(); }, 6);
        EXPECT_EQ(*watcher.win, handsOverItsWin ? 40 : 0);
    }
}

// An awakened king's counter flying to the middle has arrived once it is within a tenth of a table unit: the
// crocodile's first bite comes while the move still eases out its last stretch.
TEST_F(Tidelord8Table, AnAwakenedKingsCounterArrivesAsItNearsTheMiddle) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_Crocodile,
                                .awardPlayer = Table().MainPlayer,
                                .position = {4 * kUnit, 0},
                                .bet = 1,
                                .plan = ReadAwakening(King_Crocodile, "1")});
    const Node& counter =
        *manager.GetNode().FindDescendant(EnumName(King_Crocodile) + "Awakening")->FindDescendant("Counter");
    const SoundPlays plays;
    Wait(0.7);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_Crocodile_Bite), 0) << "on its way";
    WaitUntil("the bite", [&] { return plays.Of(FishSound::Tidelord_Boss_Crocodile_Bite) > 0; }, 2);
    EXPECT_GT(counter.position.XY().Length(), 0) << "still moving";
    EXPECT_LT(counter.position.XY().Length(), 0.1f * kUnit);
    WaitUntil("the crocodile's end", [&] { return manager.IsEnd(); }, 60);
}

// The striking kings' bursts stay lit for as long as their step shows them: the one under the counter for the whole
// second of its zoom, the crocodile's until it has left, the dragon turtle's blast until its next spin. The fire
// dragon's strikes set off none: besides the counter's zoom, its shows light nothing but its dragons.
TEST_F(Tidelord8Table, TheStrikingKingsBurstsStayLitForAsLongAsTheirStepShowsThem) {
    struct Case {
        EFishType king;
        const char* plan;
        std::vector<double> seconds;  // each burst's, in the order they come
    };
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    for (const Case& test : {Case{King_FireDragon, "0", {1}}, Case{King_FireDragon, "2", {1}},
                             Case{King_Crocodile, "1", {1}}, Case{King_DragonTurtle, "2", {1.4, 1.4}}}) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(test.king), test.plan));
        Table().onAwakenKing.Raise({.kingType = test.king,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .plan = ReadAwakening(test.king, test.plan)});
        const Node& stage = *manager.GetNode().FindDescendant(EnumName(test.king) + "Awakening")->FindChild("Stage");
        const std::vector<double> seconds = BurstSeconds(stage, [&] { return manager.IsEnd(); });
        ASSERT_EQ(seconds.size(), test.seconds.size());
        for (std::size_t i = 0; i < seconds.size(); ++i) EXPECT_NEAR(seconds[i], test.seconds[i], 0.12) << i;
    }
}

// A catch whose awakening can't be read still takes the king through its death: it shakes, bursts and fades, and
// hands over 4.5 s after the catch, to the awakening's ending alone.
TEST_F(Tidelord8Table, AVampireCaughtWithAnUnreadAwakeningStillDies) {
    struct Watcher : Object {
        std::optional<double> at;
    } watcher;
    SitAt(1);
    Table().onAwakenKing.Subscribe(watcher, [&watcher](const Awakening&) { watcher.at = Time::Now(); });
    Fish* vampire =
        Script({.No = 9450, .FishType = ToInt(King_Vampire), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
    ASSERT_NE(vampire, nullptr);
    const SoundPlays plays;
    const double caught = Time::Now();
    MainSeatCatches(9450, 40, "2;3;");
    Wait(1.5);
    EXPECT_NE(Table().fishManager->FindFishNo(9450), nullptr) << "it dies as after any catch";
    EXPECT_EQ(plays.Of(FishSound::Tidelord_GetBigFish_BossCoin), 1) << "its coins burst";
    WaitUntil("the hand-over", [&] { return watcher.at.has_value(); }, 5);
    EXPECT_NEAR(*watcher.at - caught, 4.5, 0.15);
    WaitUntil("its end", [&] { return !Table().IsBossAnim; }, 5);
}

// A star award that comes while a caught vampire dies is its own: the awakening is still handed the catch's win. And a
// catch with no awakening at all still lets the player's credit go once the king is gone.
TEST_F(Tidelord8Table, AVampireHandsOverItsCatchsWinWhateverComesAfter) {
    struct Watcher : Object {
        std::optional<double> win;
    } watcher;
    SitAt(1);
    Table().onAwakenKing.Subscribe(watcher, [&watcher](const Awakening& awakening) { watcher.win = awakening.win; });
    int fishNo = 9460;
    for (const auto& [text, star] : {std::pair{"2;*10,2;", true}, {"2;;", false}}) {
        SCOPED_TRACE(text);
        watcher.win.reset();
        Fish* vampire =
            Script({.No = ++fishNo, .FishType = ToInt(King_Vampire), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
        ASSERT_NE(vampire, nullptr);
        MainSeatCatches(fishNo, 40, text);
        Wait(2);
        if (star) MainSeatCatches(fishNo, 7, "3");
        WaitUntil("the hand-over", [&] { return watcher.win.has_value(); }, 4);
        EXPECT_EQ(*watcher.win, 40);
        WaitUntil("its end", [&] { return !Table().IsBossAnim; }, 30);
    }
}

// An ice dragon's catch comes with a star award; a second catch while it dies plays the catch again, star and all.
TEST_F(Tidelord8Table, ACaughtIceDragonTakesASecondCatchAsItDidTheFirst) {
    SitAt(1);
    Fish* dragon =
        Script({.No = 9420, .FishType = ToInt(King_IceDragon), .PathType = 1, .SyncValue = 1, .TotalTime = 40});
    ASSERT_NE(dragon, nullptr);
    const SoundPlays plays;
    Catch(*dragon, "1;;");
    Wait(0.5);
    Catch(*dragon, "1;;");
    Wait(1.2);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_GetDragon), 2);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_AwardTitle_Star), 2) << "each catch shows its star";
    WaitUntil("its end", [&] { return Table().fishManager->FindFishNo(9420) == nullptr; }, 5);
}

// A king's special award sets its banner off where the king stands, not at an aim point on its body.
TEST_F(Tidelord8Table, AKingsSpecialAwardSetsOffWhereItsNodeStands) {
    SitAt(1);
    Server().FallSilent(server::LinkKind::Game);
    Fish* king =
        Script({.No = 9430, .FishType = ToInt(King_Crocodile), .PathType = 1, .SyncValue = 10, .TotalTime = 40});
    ASSERT_NE(king, nullptr);
    Wait(1);
    ASSERT_GT((king->GetPosition() - king->GetNode().WorldPosition().XY()).Length(), 24) << "its aim point is apart";
    Catch(*king, "1;;1");
    Vec2 stood = king->GetNode().WorldPosition().XY();
    for (const double end = Time::Now() + 3; Time::Now() < end && !IsShown("SpecialAward");) {
        stood = king->GetNode().WorldPosition().XY();
        Frame();
    }
    ASSERT_TRUE(IsShown("SpecialAward"));
    EXPECT_LT((Sight::Find("SpecialAward")->WorldPosition().XY() - stood).Length(), 12);
}

// A king's star award pays its coins from where the king stands, not from an aim point on its body, and the king swims
// on.
TEST_F(Tidelord8Table, AKingsStarAwardsCoinsSetOffWhereItsNodeStands) {
    SitAt(1);
    Server().FallSilent(server::LinkKind::Game);
    Fish* king =
        Script({.No = 9431, .FishType = ToInt(King_FireDragon), .PathType = 1, .SyncValue = 10, .TotalTime = 40});
    ASSERT_NE(king, nullptr);
    Wait(1);
    ASSERT_GT((king->GetPosition() - king->GetNode().WorldPosition().XY()).Length(), 24) << "its aim point is apart";
    const Node& bursts = *Table().CoinEFX->GetNode().FindChild("Bursts");
    std::set<const Node*> before;
    for (const auto& burst : bursts.ChildList()) {
        if (burst->ActiveInHierarchy()) before.insert(burst.get());
    }
    Catch(*king, "3;;");
    const Vec2 stood = king->GetNode().WorldPosition().XY();
    const Node* coins = nullptr;
    for (const auto& burst : bursts.ChildList()) {
        if (burst->ActiveInHierarchy() && !before.contains(burst.get())) coins = burst.get();
    }
    ASSERT_NE(coins, nullptr);
    EXPECT_LT((coins->WorldPosition().XY() - stood).Length(), 12);
    EXPECT_FALSE(king->isDead);
}

TEST_F(Tidelord8Table, TheGoldenCrabsCutLightsItsIconAndItsLastCatchKeepsTheBar) {
    SitAt(1);
    Fish* crab = Script({.No = 9301,
                         .FishType = ToInt(King_GoldenSpiderCrab),
                         .PathType = 1,
                         .SyncValue = 5,
                         .TotalTime = 60,
                         .Info = "2,0.4"});
    ASSERT_NE(crab, nullptr);
    Wait(1);
    ASSERT_NE(Sight::Find("CrabHpFill"), nullptr);
    const auto& bar = Sight::Find("CrabHpFill")->Get<Image>();
    EXPECT_NEAR(bar.fillAmount, 0.4f, 0.01f);
    EXPECT_EQ(Sight::Find("IconLight"), nullptr);

    Catch(*crab, "3;;2,0.3,0");
    EXPECT_NE(Sight::Find("IconLight"), nullptr);
    EXPECT_NE(Sight::Find("Spark"), nullptr);
    Wait(0.3);
    EXPECT_EQ(Sight::Find("IconLight"), nullptr);
    EXPECT_NEAR(bar.fillAmount, 0.3f, 0.01f);

    Catch(*crab, "1;;;");
    Wait(0.6);
    EXPECT_NEAR(bar.fillAmount, 0.3f, 0.01f) << "the catch leaves the bar";
}

// At its last level a cut that names another level only cuts the bar: the crab neither grows nor plays its catch, which
// only a catch brings.
TEST_F(Tidelord8Table, AGoldenCrabAtItsLastLevelIsNotCaughtByACut) {
    SitAt(1);
    auto* crab = dynamic_cast<FishKing*>(Script({.No = 9303,
                                                 .FishType = ToInt(King_GoldenSpiderCrab),
                                                 .PathType = 1,
                                                 .SyncValue = 5,
                                                 .TotalTime = 60,
                                                 .Info = "2,0.6"}));
    ASSERT_NE(crab, nullptr);
    Wait(0.6);
    const SoundPlays plays;
    for (const char* cut : {"3;;1,0.5,0", "3;;0,0.4,0"}) {
        SCOPED_TRACE(cut);
        Catch(*crab, cut);
        Wait(1.5);
        EXPECT_EQ(crab->figure->AnimationName(0), "SWIM_LV3");
        EXPECT_FALSE(crab->isDead);
    }
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_GetSpiderCrab), 0);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_GoldenSpiderCrab_ChangeType), 0);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_GetGoldenSpiderCrab_DeductHP), 2);
    EXPECT_NEAR(Sight::Find("CrabHpFill")->Get<Image>().fillAmount, 0.4f, 0.01f);
}

// The light over the crab's icon is the picture of the crab's level, and it changes as the crab grows.
TEST_F(Tidelord8Table, TheGoldenCrabsIconLightIsItsLevelsPicture) {
    SitAt(1);
    Fish* crab = Script({.No = 9302,
                         .FishType = ToInt(King_GoldenSpiderCrab),
                         .PathType = 1,
                         .SyncValue = 5,
                         .TotalTime = 60,
                         .Info = "0,0.9"});
    ASSERT_NE(crab, nullptr);
    Wait(1);
    const auto lightOf = [] {
        const Node* light = Sight::Find("IconLight");
        return light ? light->Get<Image>().sprite : Sprite{};
    };
    Catch(*crab, "3;;0,0.8,0");
    EXPECT_EQ(lightOf(), FindSprite("Show_CrabLevel0"));
    Wait(0.5);
    Catch(*crab, "3;;1,0.6,0");
    EXPECT_EQ(lightOf(), FindSprite("Show_CrabLevel1"));
    Wait(2.5);
    Catch(*crab, "3;;2,0.3,0");
    EXPECT_EQ(lightOf(), FindSprite("Show_CrabLevel2"));
}

// The golden crab follows its path as the fish do, turning with it, and its award ball comes up where the crab itself
// stands, not at an aim point on its body.
TEST_F(Tidelord8Table, TheGoldenCrabTurnsWithItsPathAndShowsItsBallWhereItStands) {
    SitAt(1);
    Server().FallSilent(server::LinkKind::Game);
    auto* crab = dynamic_cast<FishKing*>(Script({.No = 9303,
                                                 .FishType = ToInt(King_GoldenSpiderCrab),
                                                 .PathType = 1,
                                                 .SyncValue = 10,
                                                 .TotalTime = 60,
                                                 .Info = "2,0.4"}));
    ASSERT_NE(crab, nullptr);
    float steepest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        EXPECT_NEAR(crab->figure->GetNode().WorldAngle(), crab->GetNode().WorldAngle(), 0.01);
        steepest = std::max(steepest, std::abs(DeltaAngle(0, crab->GetNode().WorldAngle())));
    }
    EXPECT_GT(steepest, 1) << "its path turns it";
    ASSERT_GT((crab->GetPosition() - crab->GetNode().WorldPosition().XY()).Length(), 24) << "its aim point is apart";

    Catch(*crab, "1;;;");
    Vec2 stood = crab->GetNode().WorldPosition().XY();
    for (const double end = Time::Now() + 3; Time::Now() < end && !IsShown("AwardBall");) {
        stood = crab->GetNode().WorldPosition().XY();
        Frame();
    }
    ASSERT_TRUE(IsShown("AwardBall"));
    EXPECT_LT((Sight::Find("AwardBall")->WorldPosition().XY() - stood).Length(), 12);
}

// A caught octopus or ice phoenix stands still in the whole pose that it was caught in: its arms and wings stop
// swaying with its body; the next one of its kind moves them again.
TEST_F(Tidelord8Table, ACaughtKingStopsItsArmsAndWingsWithItsBody) {
    SitAt(1);
    for (const auto& [king, info, part, caughtBy] : {std::tuple{King_Octopus, "1", "Arm", "1;;"},
                                                     std::tuple{King_IcePhoenix, "", "Joint", "2;1,2_15_40,15_40;"}}) {
        SCOPED_TRACE(EnumName(king));
        const auto spawn = [&, king = king, info = info](int no) {
            return dynamic_cast<FishKing*>(Script({.No = no + ToInt(king),
                                                   .FishType = ToInt(king),
                                                   .PathType = 1,
                                                   .SyncValue = 5,
                                                   .TotalTime = 40,
                                                   .Info = info}));
        };
        FishKing* fish = spawn(9600);
        ASSERT_NE(fish, nullptr);
        Wait(0.5);
        Node* limb = fish->figure->GetNode().FindDescendant(part);
        ASSERT_NE(limb, nullptr);
        Catch(*fish, caughtBy);
        const float caught = limb->rotation.z;
        Wait(0.6);
        EXPECT_FLOAT_EQ(limb->rotation.z, caught) << "it stands still";
        Wait(6);
        FishKing* next = spawn(9700);
        ASSERT_NE(next, nullptr);
        Node* nextLimb = next->figure->GetNode().FindDescendant(part);
        ASSERT_NE(nextLimb, nullptr);
        const float at = nextLimb->rotation.z;
        Wait(0.6);
        EXPECT_NE(nextLimb->rotation.z, at) << "the next one sways again";
    }
}

// An octopus caught as awakened but with no awakening to hand over shows its award ball and never holds the player's
// credit back, which nothing would let go again; a second catch while it dies changes nothing.
TEST_F(Tidelord8Table, AnOctopusWithoutAnAwakeningShowsItsBallAndHoldsNoCredit) {
    struct Watcher : Object {
        bool handedOver = false;
    } watcher;
    SitAt(1);
    Table().onAwakenKing.Subscribe(watcher, [&watcher](const Awakening&) { watcher.handedOver = true; });
    constexpr int kOctopusNo = 9491;
    Fish* octopus = Script({.No = kOctopusNo,
                            .FishType = ToInt(King_Octopus),
                            .PathType = 1,
                            .SyncValue = 5,
                            .TotalTime = 40,
                            .Info = "1"});
    ASSERT_NE(octopus, nullptr);
    MainSeatCatches(kOctopusNo, 40, "2;;");
    Frame();
    ASSERT_TRUE(octopus->isDead);
    EXPECT_FALSE(Table().IsBossAnim);
    Wait(1);
    MainSeatCatches(kOctopusNo, 90, "2;4,4,4;");
    Frame();
    EXPECT_FALSE(Table().IsBossAnim) << "a second catch";
    WaitUntil("the award ball", [&] { return IsShown("AwardBall"); }, 4);
    EXPECT_FALSE(watcher.handedOver);
    EXPECT_FALSE(Table().IsBossAnim);
}

// The ice phoenix comes in through a cloud of frost smoke, each time it comes; the phoenix brings none.
TEST_F(Tidelord8Table, TheIcePhoenixComesInThroughSmoke) {
    SitAt(1);
    for (const auto& [king, smokes] : {std::pair{King_IcePhoenix, true}, std::pair{King_Phoenix, false}}) {
        SCOPED_TRACE(EnumName(king));
        for (const int no : {9800, 9900}) {
            auto* fish = dynamic_cast<FishKing*>(Script(
                {.No = no + ToInt(king), .FishType = ToInt(king), .PathType = 1, .SyncValue = 0, .TotalTime = 40}));
            ASSERT_NE(fish, nullptr);
            Frame();
            ASSERT_EQ(static_cast<bool>(fish->smoke), smokes);
            if (!smokes) break;
            EXPECT_GT(fish->smoke->Count(), 0) << "it billows out as the king comes in";
            Wait(6);
            EXPECT_TRUE(fish->smoke->IsStopped()) << "and is gone once the king is in";
            Catch(*fish, "2;1,2_15_40,15_40;");
            Wait(8);
        }
    }
}

// A hit reddens a king's body for a tenth of a second; the vampire's odds frame and the octopus's target marker, which
// they carry over it, keep their colours.
TEST_F(Tidelord8Table, AHitReddensTheKingsBodyButNotTheMarksItCarries) {
    SitAt(1);
    for (const auto& [king, path, mark] :
         {std::tuple{King_Vampire, 1, "VampireOddsPlate"}, std::tuple{King_Octopus, 1, "target"}}) {
        SCOPED_TRACE(EnumName(king));
        auto* fish = dynamic_cast<FishKing*>(Script({.No = 9470 + path + ToInt(king),
                                                     .FishType = ToInt(king),
                                                     .PathType = path,
                                                     .SyncValue = 5,
                                                     .TotalTime = 40,
                                                     .Info = king == King_Vampire ? "1,88" : "1"}));
        ASSERT_NE(fish, nullptr);
        Wait(0.5);
        const Node* carried = fish->figure->GetNode().FindDescendant(mark);
        ASSERT_NE(carried, nullptr);
        EXPECT_FALSE(std::ranges::any_of(fish->skin, [&](const Ref<Node>& part) { return part.Get() == carried; }));
        ASSERT_FALSE(fish->skin.empty());
        fish->Hit();
        Frame();
        EXPECT_LT(fish->skin.front()->color.g, 0.5f) << "the body reddens";
        EXPECT_EQ(carried->color, kWhite) << "its mark does not";
        Wait(0.2);
        EXPECT_FLOAT_EQ(fish->skin.front()->color.g, 1);
    }
}

// A golden crab spawned at a level it doesn't know swims as at LV1, and a cut to another level plays "LV1to2" and
// swims on as at LV1 a second later, its bar keeping its colour.
TEST_F(Tidelord8Table, AGoldenCrabOfAnUnknownLevelStaysAsItCame) {
    SitAt(1);
    auto* crab = dynamic_cast<FishKing*>(Script({.No = 9302,
                                                 .FishType = ToInt(King_GoldenSpiderCrab),
                                                 .PathType = 1,
                                                 .SyncValue = 5,
                                                 .TotalTime = 60,
                                                 .Info = "5,0.6"}));
    ASSERT_NE(crab, nullptr);
    EXPECT_EQ(crab->figure->AnimationName(0), "SWIM_LV1");
    Wait(0.6);
    const Color spawned = Sight::Find("CrabHpFill")->color;
    const SoundPlays plays;
    Catch(*crab, "3;;1,0.5,0");
    EXPECT_EQ(crab->figure->AnimationName(0), "LV1to2");
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_GoldenSpiderCrab_ChangeType), 0);
    Wait(1.1);
    EXPECT_EQ(crab->figure->AnimationName(0), "SWIM_LV1") << "a second after the transition began";
    EXPECT_EQ(Sight::Find("CrabHpFill")->color, spawned) << "the bar keeps its colour";
    EXPECT_EQ(Sight::Find("Show_Double"), nullptr);
}

// Seen from across the table, every awakened king's show is turned with the sea, as the table is; the rock skull is
// turned back to stand upright, and the ghost ship's and the phoenix's coins land where their figures are seen.
TEST_F(Tidelord8Table, EveryAwakenedKingsShowTurnsWithTheSeaForASeatAcrossTheTable) {
    SitAt(1);
    ExpectEveryAwakenedShowToTurnWithTheSea({{King_FireDragon, "2"},
                                             {King_RedDragon, "2,1_2,0"},
                                             {King_RockSkull, "2,10_30,5_15,15_50"},
                                             {King_Vampire, "3,3"},
                                             {King_GhostShip, "20_10"},
                                             {King_IcePhoenix, "1,2_15_40,15_40"},
                                             {King_Phoenix, "3,30"}});
}

// The red dragon's first breath, from its first head, strikes the table's left half, which a seat across the table
// sees on its right: the fish that it reports as hit all swim there.
TEST_F(Tidelord8Table, TheRedDragonsBreathStrikesItsHalfOfTheTableForASeatAcrossIt) {
    SitAt(3);
    ASSERT_TRUE(CameraControl::IsReverse());
    const std::size_t hitsBefore = Sent("Hit").size();
    const std::size_t asked = Sent("SFRES").size();
    Table().onAwakenKing.Raise({.kingType = King_RedDragon,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .plan = ReadAwakening(King_RedDragon, "2,1_2,0")});
    std::vector<float> seenX;
    WaitUntil(
        "the first breath's strike",
        [&] {
            const std::vector<GunActionInfo> hits = Sent("Hit");
            for (std::size_t index = hitsBefore + seenX.size(); index < hits.size(); ++index) {
                const Fish* fish = Table().fishManager->FindFishNo(hits[index].FishNo);
                seenX.push_back(fish == nullptr ? 0 : fish->GetNode().WorldPosition().x);
            }
            return Sent("SFRES").size() > asked;
        },
        20);
    ASSERT_FALSE(seenX.empty()) << "no fish struck";
    for (const float x : seenX) EXPECT_GT(x, 0) << "seen on the left, in the table's right half";
    WaitUntil("its end", [] { return Scenes::Find<AwakenKingAnimManager>()->IsEnd(); }, 60);
}

// Of this table's awakenings only the ice phoenix's dims the sea behind its show; the red dragon's leaves it bright.
TEST_F(Tidelord8Table, OnlyTheIcePhoenixsAwakeningDimsTheSea) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    for (const auto& [king, text, dims] :
         {std::tuple{King_IcePhoenix, "1,2_15_40,15_40", true}, {King_RedDragon, "2,1_2,50", false}}) {
        SCOPED_TRACE(EnumName(king));
        Table().onAwakenKing.Raise({.kingType = king,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .win = 40,
                                    .plan = ReadAwakening(king, text)});
        Wait(3);
        const Node* show = manager.GetNode().FindDescendant(EnumName(king) + "Awakening");
        ASSERT_NE(show, nullptr);
        const Node* veil = show->FindDescendant("Veil");
        ASSERT_NE(veil, nullptr);
        EXPECT_EQ(veil->alpha > 0.1f, dims) << veil->alpha;
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 120);
        Wait(1);
    }
}

// The ghost ship's, the ice phoenix's and the phoenix's hit panels fade in without their number, which they write as
// their waves begin: the ghost ship's first ships, the ice phoenix's frame, the phoenix's first feather. The ghost
// ship's and the phoenix's counters burst in where the king was caught, the ice phoenix's grows in alone.
TEST_F(Tidelord8Table, TheHitPanelsWriteTheirCountAsTheWavesBegin) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    for (const auto& [king, text, wavesBegin, bursts] :
         {std::tuple{King_GhostShip, "30_60", FishIcon(King_GhostShip), true},
          {King_IcePhoenix, "1,2_15_40,15_40", std::string("Frame"), false},
          {King_Phoenix, "3,30", std::string("Feather"), true}}) {
        SCOPED_TRACE(EnumName(king));
        Table().onAwakenKing.Raise({.kingType = king,
                                    .awardPlayer = Table().MainPlayer,
                                    .position = {300, -200},
                                    .bet = 1,
                                    .plan = ReadAwakening(king, text)});
        const Node* show = manager.GetNode().FindDescendant(EnumName(king) + "Awakening");
        ASSERT_NE(show, nullptr);
        const Node& stage = *show->FindChild("Stage");
        const Node& panel = *show->FindDescendant("HitPanel");
        const Node& count = *panel.FindDescendant("AwakenHits");
        bool burst = false;
        WaitUntil(
            "the counter in the middle",
            [&] {
                burst = burst || stage.FindDescendant("Blast") != nullptr;
                return show->FindChild("Counter")->position.Length() < 0.1f;
            },
            5);
        EXPECT_EQ(burst, bursts);
        bool numberedEarly = false;
        WaitUntil(
            "the waves",
            [&] {
                if (stage.FindChild(wavesBegin) != nullptr && count.ActiveInHierarchy()) return true;
                numberedEarly = numberedEarly || (panel.ActiveInHierarchy() && panel.alpha > 0 && count.ActiveSelf());
                return false;
            },
            10);
        EXPECT_FALSE(numberedEarly) << "no number while the panel fades in";
        EXPECT_EQ(count.Find<Text>()->GetText(), "0");
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 120);
        Wait(1);
    }
}

// Each of the ice phoenix's beams stays a second where its one-second run ends, and each ice blast shows for a second.
TEST_F(Tidelord8Table, TheIcePhoenixsBeamsStayASecondAfterTheirRunAndItsBlastsShowASecond) {
    SitAt(1);
    ExpectTheIcePhoenixsBeamsAndBlastsToStay();
}

// The ice phoenix's blasts each fall where their one draw puts them: of the last wave's fifteen, all at once, some
// fall over or beside another.
TEST_F(Tidelord8Table, TheIcePhoenixsBlastsFallWhereTheirOneDrawPutsThem) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_IcePhoenix,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 40,
                                .plan = ReadAwakening(King_IcePhoenix, "1,2_15_40,15_40")});
    const Node& show = *manager.GetNode().FindDescendant("King_IcePhoenixAwakening");
    const Node& stage = *show.FindChild("Stage");
    std::vector<Vec2> blasts;
    WaitUntil(
        "the last wave's blasts",
        [&] {
            blasts.clear();
            for (const Node* child : stage.Children()) {
                if (child->name == "Blast") blasts.push_back(child->position.XY());
            }
            return blasts.size() >= 15;
        },
        20);
    int near = 0;
    for (std::size_t i = 0; i < blasts.size(); ++i) {
        const Vec2 at = blasts[i];
        EXPECT_TRUE(at.x >= -500 && at.x <= 499 && at.y >= -250 && at.y <= 249) << at.x << ", " << at.y;
        for (std::size_t j = i + 1; j < blasts.size(); ++j) {
            const Vec2 gap = at - blasts[j];
            near += std::abs(gap.x) < CoinSpread::kApart.x && std::abs(gap.y) < CoinSpread::kApart.y;
        }
    }
    EXPECT_GT(near, 0) << "none kept clear of another";
    WaitUntil("its end", [&] { return manager.IsEnd(); }, 30);
}

// The thunder dragon's attacks shake the sea and swell the counter while only its dragons cross: no lightning
// strikes the middle, nor does the last attack burst there.
TEST_F(Tidelord8Table, TheThunderDragonsAttacksFlashNothingButItsDragons) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_ThunderDragon,
                                .awardPlayer = Table().MainPlayer,
                                .position = {300, -200},
                                .bet = 1,
                                .plan = ReadAwakening(King_ThunderDragon, "4,5;2,5")});
    const Node& show = *manager.GetNode().FindDescendant("King_ThunderDragonAwakening");
    const Node& stage = *show.FindChild("Stage");
    const Text& multiplier = show.FindDescendant("AwakenTimes")->Get<Text>();
    const Node& orb = *show.FindDescendant("Orb");
    EXPECT_LT(orb.alpha, 0.1f) << "the thunder ball comes up from transparent";
    Wait(0.1);
    EXPECT_GT(orb.alpha, 0.2f);
    EXPECT_LT(orb.alpha, 0.8f);
    Wait(0.15);
    EXPECT_FLOAT_EQ(orb.alpha, 1) << "in 0.2 s";
    bool flashed = false;
    WaitUntil(
        "the last attack's multiplier",
        [&] {
            flashed = flashed || stage.FindChild("Thunder") != nullptr;
            return multiplier.GetText() == "X5";
        },
        15);
    for (int frame = 0; frame < 20; ++frame) {
        flashed = flashed || stage.FindChild("Thunder") != nullptr || stage.FindChild("Blast") != nullptr;
        Wait(0.05);
    }
    EXPECT_FALSE(flashed);
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 30);
}

// Each group of thunder dragons crosses its own way: the second from the left to the right, the third from the upper
// left to the lower right and the fourth from the lower left to the upper right.
TEST_F(Tidelord8Table, TheThunderDragonsGroupsCrossTheirOwnWays) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    // The first attack sends group 2 alone; the second, pattern 6, groups 3 and 4.
    Table().onAwakenKing.Raise({.kingType = King_ThunderDragon,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .plan = ReadAwakening(King_ThunderDragon, "2,3;2,6")});
    const Node& stage = *manager.GetNode().FindDescendant("King_ThunderDragonAwakening")->FindChild("Stage");
    std::map<const Node*, std::pair<Vec2, Vec2>> heads;
    WaitUntil(
        "both attacks' dragons",
        [&] {
            for (const Node* child : stage.Children()) {
                if (child->name != "Serpent") continue;
                const Vec2 at = child->FindChild("Head")->position.XY();
                auto [known, isNew] = heads.try_emplace(child, at, at);
                known->second.second = at;
            }
            return heads.size() == 3 &&
                   std::ranges::none_of(stage.Children(), [](const Node* child) { return child->name == "Serpent"; });
        },
        15);
    std::vector<Vec2> ways;
    for (const auto& [serpent, ends] : heads) ways.push_back(ends.second - ends.first);
    ASSERT_EQ(ways.size(), 3u);
    // From the one that falls to the one that rises: groups 3, 2 and 4.
    std::ranges::sort(ways, {}, [](Vec2 way) { return way.y; });
    EXPECT_GT(ways[0].x, 0) << "group 3 goes right";
    EXPECT_LT(ways[0].y, 0) << "and down";
    EXPECT_GT(ways[1].x, 0) << "group 2 goes right";
    EXPECT_NEAR(ways[1].y, 0, std::abs(ways[1].x) / 10) << "and stays level";
    EXPECT_GT(ways[2].x, 0) << "group 4 goes right";
    EXPECT_GT(ways[2].y, 0) << "and up";
    WaitUntil("its end", [&] { return manager.IsEnd(); }, 30);
}

// The ghost ship's count rises without beating; the ice phoenix's panel beats once as the great phoenix of its last
// wave sets off, still showing the count it had, and snow and smoke stay as its show ends.
// The phoenix of every twentieth hit is one bird: a hundred hits send it off at hits 20, 40 and 60, each flight setting
// it off afresh, so that never two cross the screen at once.
TEST_F(Tidelord8Table, ThePhoenixOfTheHitsIsOneBirdSetOffAfresh) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_Phoenix,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .plan = ReadAwakening(King_Phoenix, "100,300")});
    const Node& show = *manager.GetNode().FindDescendant("King_PhoenixAwakening");
    const Node& stage = *show.FindChild("Stage");
    const Text& hits = *show.FindDescendant("AwakenHits")->Find<Text>();
    std::size_t mostBirds = 0;
    int flights = 0;
    bool wasFlying = false;
    WaitUntil(
        "the last hit",
        [&] {
            std::size_t birds = 0;
            for (const Node* child : stage.Children()) birds += child->name == "Firebird" && child->ActiveInHierarchy();
            mostBirds = std::max(mostBirds, birds);
            flights += birds > 0 && !wasFlying;
            wasFlying = birds > 0;
            return hits.GetText() == "100";
        },
        30);
    EXPECT_EQ(mostBirds, 1U);
    EXPECT_EQ(flights, 1) << "one bird, set off afresh before it has crossed";
}

// Each of the phoenix's feathers flies out for a second, then lies where it landed in its landed look for 0.6 s.
TEST_F(Tidelord8Table, ThePhoenixsFeathersLieWhereTheyLand) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_Phoenix,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .plan = ReadAwakening(King_Phoenix, "3,30")});
    const Node& stage = *manager.GetNode().FindDescendant("King_PhoenixAwakening")->FindChild("Stage");
    ExpectThePhoenixsFeathersToLieWhereTheyLand(stage);
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 30);
}

// The ghost ship's display coins land each where its one draw puts it: anywhere but the upper middle, and of the
// bursts that show together, some over or beside another.
TEST_F(Tidelord8Table, TheGhostShipsCoinsLandWhereTheirOneDrawPutsThem) {
    SitAt(1);
    ExpectTheGhostShipsCoinsToLandWhereTheirOneDrawPutsThem();
}

// Of the ghost ship's ships only the last, great one carries its light across.
TEST_F(Tidelord8Table, OnlyTheGhostShipsLastShipIsLit) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_GhostShip,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .plan = ReadAwakening(King_GhostShip, "30_60")});
    std::size_t litBeforeTheEnd = 0, mostLit = 0;
    WaitUntil(
        "its end",
        [&] {
            if (manager.IsEnd()) return true;
            const Node* count = manager.GetNode().FindDescendant("AwakenHits");
            const std::size_t lit = Sight::FindAll("ShipLight").size();
            if (count != nullptr && count->Find<Text>()->GetText() != "30") {
                litBeforeTheEnd = std::max(litBeforeTheEnd, lit);
            }
            mostLit = std::max(mostLit, lit);
            return manager.IsEnd();
        },
        60);
    EXPECT_EQ(litBeforeTheEnd, 0U) << "a ship of the waves is lit";
    EXPECT_EQ(mostLit, 1U);
}

TEST_F(Tidelord8Table, TheGhostShipCountsPlainlyAndTheIcePhoenixBeatsAtItsLastWave) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_GhostShip,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .plan = ReadAwakening(King_GhostShip, "30_60")});
    const Node& ship = *manager.GetNode().FindDescendant("King_GhostShipAwakening");
    const Node& count = *ship.FindDescendant("AwakenHits");
    float mostCount = 0;
    WaitUntil(
        "the count",
        [&] {
            mostCount = std::max(mostCount, count.scale.x);
            return count.Find<Text>()->GetText() == "30";
        },
        60);
    EXPECT_FLOAT_EQ(mostCount, 1) << "the count never swells";
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
    Wait(1);

    Table().onAwakenKing.Raise({.kingType = King_IcePhoenix,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .plan = ReadAwakening(King_IcePhoenix, "1,2_15_40,15_40")});
    const Node& phoenix = *manager.GetNode().FindDescendant("King_IcePhoenixAwakening");
    const Node& panel = *phoenix.FindDescendant("HitPanel");
    const Text& hits = *panel.FindDescendant("AwakenHits")->Find<Text>();
    WaitUntil("the waves", [&] { return phoenix.FindDescendant("Frame") != nullptr; }, 15);
    float beatOnZero = 0;
    WaitUntil(
        "the total",
        [&] {
            if (hits.GetText() != "0") return true;
            beatOnZero = std::max(beatOnZero, panel.scale.x);
            return false;
        },
        5);
    EXPECT_GT(beatOnZero, 1.65f) << "the beat as the great phoenix sets off";
    EXPECT_EQ(hits.GetText(), "15");
    WaitUntil("its end", [&] { return manager.IsEnd(); }, 30);
    Frame();
    const Node* smoke = phoenix.FindDescendant("SmokeFrame");
    EXPECT_TRUE(smoke != nullptr && smoke->ActiveInHierarchy()) << "smoke drifts in with the snow at the end";
}

// The dragon turtle's strikes swell the plate under its count, and the count stays on without its plate while the win
// shows, until the show ends; the crocodile swells its whole counter and takes it away with the win.
TEST_F(Tidelord8Table, TheDragonTurtleKeepsItsCountOnThroughTheWin) {
    constexpr double kWinTime = 3.8, kMargin = 0.1;
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    const Node& title = TitlesOf(*Table().MainPlayer).GetNode();
    for (const auto& [king, plan, turtle] :
         {std::tuple{King_DragonTurtle, "3", true}, std::tuple{King_Crocodile, "2", false}}) {
        SCOPED_TRACE(EnumName(king));
        Table().onAwakenKing.Raise({.kingType = king,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .win = 40,
                                    .plan = ReadAwakening(king, plan)});
        Frame();
        const Node& show = *manager.GetNode().FindDescendant(EnumName(king) + "Awakening");
        const Node& win = *title.FindDescendant("AwakenTitleWin");
        float counterPeak = 0, orbPeak = 0;
        WaitUntil(
            "the win",
            [&] {
                if (const Node* counter = show.FindDescendant("Counter")) {
                    counterPeak = std::max(counterPeak, counter->scale.x);
                    orbPeak = std::max(orbPeak, counter->Child("Orb").scale.x);
                }
                return win.ActiveInHierarchy();
            },
            30);
        EXPECT_GT(turtle ? orbPeak : counterPeak, 1.4f);
        EXPECT_LE(turtle ? counterPeak : orbPeak, 1);

        const Node& count = *show.FindDescendant("AwakenTimes");
        EXPECT_EQ(count.ActiveInHierarchy(), turtle);
        EXPECT_EQ(count.Get<Text>().GetText(), plan);
        EXPECT_FALSE(show.FindDescendant("Orb")->ActiveInHierarchy());
        Wait(kWinTime - kMargin);
        EXPECT_EQ(count.ActiveInHierarchy(), turtle) << "until the title closes";
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 10);
        Wait(1);
    }
}

// The angler fish's, the crocodile's, the fire dragon's and the mermaid's counters come to the middle bare, and their
// plates appear under them once they are within a tenth of a unit of it; the dragon turtle's counter stays where it
// was, with its plate from the start.
TEST_F(Tidelord8Table, ACountersPlateAppearsOnceTheCounterHasArrived) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    for (const auto& [king, bare] : {std::pair{King_AnglerFish, true},
                                     {King_Crocodile, true},
                                     {King_FireDragon, true},
                                     {King_Mermaid, true},
                                     {King_DragonTurtle, false}}) {
        SCOPED_TRACE(EnumName(king));
        Table().onAwakenKing.Raise({.kingType = king,
                                    .awardPlayer = Table().MainPlayer,
                                    .position = {300, 200},
                                    .bet = 1,
                                    .win = 40,
                                    .plan = ReadAwakening(king, "1")});
        Frame();
        const Node& counter =
            *manager.GetNode().FindDescendant(EnumName(king) + "Awakening")->FindDescendant("Counter");
        bool plateOnTheWay = false;
        WaitUntil(
            "the counter in the middle",
            [&] {
                const bool there = counter.position.XY().Length() < 0.1f * kUnit;
                if (!there) plateOnTheWay |= counter.Child("Orb").ActiveSelf();
                return there || plateOnTheWay;
            },
            5);
        Frame();
        EXPECT_EQ(plateOnTheWay, !bare);
        EXPECT_TRUE(counter.Child("Orb").ActiveSelf());
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 30);
        Wait(1);
    }
}

// An amount that came up in the middle while the mermaid's bare counter was on its way stays where its fish died when
// the counter and its plate arrive over it, and so does one that comes up under an open king's title.
TEST_F(Tidelord8Table, AnAmountStaysAtItsCatchUnderTheCounterAndTheTitles) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_Mermaid,
                                .awardPlayer = Table().MainPlayer,
                                .position = {300, 200},
                                .bet = 1,
                                .win = 40,
                                .plan = ReadAwakening(King_Mermaid, "1")});
    Frame();
    Node& counter = *manager.GetNode().FindDescendant("King_MermaidAwakening")->FindDescendant("Counter");
    Wait(1.2);
    ASSERT_GT(counter.position.XY().Length(), 20) << "on its way";
    const AwardCoinManager& burst = Table().MainPlayer->CoinEFX(50, {}, false, AwardText::Pulse);
    WaitUntil("the plate", [&] { return counter.Child("Orb").ActiveSelf(); }, 3);
    Wait(0.3);
    std::vector<Rect> covered;
    AddDrawnAreas(counter, covered);
    ASSERT_FALSE(covered.empty());
    EXPECT_FALSE(IsClear(burst.LabelArea(), covered)) << "the counter stands over it";
    EXPECT_EQ(burst.LabelArea().Centre(), Vec2()) << "at the catch";

    const Vec2 underTitle = Table().MainPlayer->AwardPosition();
    const AwardCoinManager& titled = Table().MainPlayer->CoinEFX(60, underTitle, false, AwardText::Pulse);
    Wait(0.5);
    EXPECT_EQ(titled.LabelArea().Centre(), underTitle);
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 30);
}

// The win opens on the seat's title without a burst there, and the angler fish's crystal stays until the show ends.
// Each group of kings plays within one scene.
class QuietWins : public Tidelord8Table,
                  public testing::WithParamInterface<std::vector<std::pair<EFishType, const char*>>> {};

TEST_P(QuietWins, TheKingsOpenTheirWinsQuietly) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    for (const auto& [king, plan] : GetParam()) {
        SCOPED_TRACE(EnumName(king));
        Table().onAwakenKing.Raise({.kingType = king,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .win = 0,
                                    .plan = ReadAwakening(king, plan)});
        Frame();
        const Node& show = *manager.GetNode().FindDescendant(EnumName(king) + "Awakening");
        WaitUntil("the win", [] { return Sight::Find("AwakenTitleWin") != nullptr; }, 30);
        Frame();
        EXPECT_EQ(show.Child("Front").FindDescendant("Blast"), nullptr);
        if (king == King_AnglerFish) {
            Wait(1.5);
            EXPECT_FLOAT_EQ(show.Child("Stage").alpha, 1);
            EXPECT_TRUE(show.FindDescendant("Show_Crystal")->ActiveInHierarchy());
        }
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 30);
        Wait(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Tidelord8, QuietWins,
                         testing::Values(std::vector<std::pair<EFishType, const char*>>{{King_AnglerFish, "1"},
                                                                                        {King_Crocodile, "1"},
                                                                                        {King_FireDragon, "1"},
                                                                                        {King_DragonTurtle, "1"}},
                                         std::vector<std::pair<EFishType, const char*>>{
                                             {King_Octopus, "3,4"}, {King_Mermaid, "1"}, {King_SpiderCrab, "2,3"}}));

// The red dragon's power bar writes its win once the counter has come in, and carries its "super" sign until the
// flash of the last breath, whether a super attack follows or not.
TEST_F(Tidelord8Table, TheRedDragonsBarLosesItsSuperSignWithTheLastFlash) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_RedDragon,
                                .awardPlayer = Table().MainPlayer,
                                .position = {300, 200},
                                .bet = 1,
                                .win = 40,
                                .plan = ReadAwakening(King_RedDragon, "2,1_2,0")});
    Frame();
    const Node& show = *manager.GetNode().FindDescendant("King_RedDragonAwakening");
    WaitUntil("the bar", [&] { return show.FindDescendant("PowerBar") != nullptr; }, 5);
    const Node& sign = *show.FindDescendant("PowerBar")->FindChild("Show_Super");
    const Node& score = *show.FindDescendant("PowerBar")->FindChild("PowerScore");
    const Node& counter = *show.FindDescendant("Counter");
    EXPECT_FALSE(score.ActiveSelf()) << "while the counter comes in";
    WaitUntil("the counter in the middle", [&] { return counter.position.XY().Length() < 0.1f; }, 5);
    Wait(0.1);
    EXPECT_TRUE(score.ActiveSelf());
    const SoundPlays plays;
    WaitUntil(
        "the last breath", [&] { return plays.Of(FishSound::Tidelord_Boss_RedDragon_DragonBall_Explode) > 1; }, 20);
    EXPECT_TRUE(sign.ActiveSelf());
    Wait(1.9);
    EXPECT_TRUE(sign.ActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(sign.ActiveSelf());
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 30);
}

// The red dragon's bar stands whole the moment its counter sets off for the middle, and the plate under the count
// grows in on the way there.
TEST_F(Tidelord8Table, TheRedDragonsBarStandsAsItsCounterSetsOff) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_RedDragon,
                                .awardPlayer = Table().MainPlayer,
                                .position = {300, 200},
                                .bet = 1,
                                .win = 40,
                                .plan = ReadAwakening(King_RedDragon, "2,1_2,0")});
    Frame();
    const Node& show = *manager.GetNode().FindDescendant("King_RedDragonAwakening");
    const Node& counter = *show.FindDescendant("Counter");
    EXPECT_EQ(counter.FindChild("TimeBase"), nullptr) << "as the counter zooms in";
    WaitUntil("the bar", [&] { return show.FindDescendant("PowerBar") != nullptr; }, 5);
    EXPECT_FLOAT_EQ(show.FindDescendant("PowerBar")->scale.x, 1);
    const Node& spark = *show.FindDescendant("PowerBar")->FindChild("Spark");
    EXPECT_EQ(spark.position.XY(), Vec2(-125, 7)) << "its light spot rides above the bar's middle, at the empty end";
    const Node& base = *counter.FindChild("TimeBase");
    EXPECT_LT(base.scale.x, 0.05f);
    EXPECT_GT(counter.position.XY().Length(), 100);
    WaitUntil("the counter in the middle", [&] { return counter.position.XY().Length() < 0.1f; }, 5);
    EXPECT_GT(base.scale.x, 0.95f);
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 30);
}

// The full bar's flash closes on it from ten by six times its size in a fifth of a second, stretches out again in 0.8 s
// and fades in 0.2 s; the super attack then opens with a ring of fire that grows eightfold in 0.3 s.
TEST_F(Tidelord8Table, TheRedDragonsFlashClosesOnItsBarAndItsRingOpensTheSuperAttack) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_RedDragon,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 40,
                                .plan = ReadAwakening(King_RedDragon, "6,1_2_3_4_1,0")});
    Frame();
    const Node& show = *manager.GetNode().FindDescendant("King_RedDragonAwakening");
    // Its size at each frame that it shows, and how long it shows.
    const auto follow = [this](const Node& parent, const char* name, double within) {
        WaitUntil(name, [&] { return parent.FindChild(name) != nullptr; }, within);
        const Ref<Node> node = *parent.FindChild(name);
        std::vector<Vec2> sizes;
        const double since = Time::Now();
        while (node && node->ActiveInHierarchy() && node->alpha > 0) {
            sizes.push_back(node->scale.XY());
            Frame();
        }
        return std::pair{sizes, Time::Now() - since};
    };
    WaitUntil("the bar", [&] { return show.FindDescendant("PowerBar") != nullptr; }, 5);
    const auto [flash, flashTime] = follow(*show.FindDescendant("PowerBar"), "BarFinishLight", 30);
    ASSERT_FALSE(flash.empty());
    EXPECT_GT(flash.front().x, 8);
    EXPECT_GT(flash.front().y, 4.8f);
    const auto narrowest = std::ranges::min_element(flash, {}, &Vec2::x);
    EXPECT_NEAR(narrowest->x, 1, 0.05f);
    EXPECT_NEAR(narrowest->y, 1, 0.05f);
    EXPECT_NEAR((narrowest - flash.begin()) * 0.02, 0.2, 0.03);
    EXPECT_NEAR(std::ranges::max(std::span(narrowest, flash.end()), {}, &Vec2::x).x, 10, 0.05f);
    EXPECT_NEAR(flashTime, 1.2, 0.05);

    const auto [ring, ringTime] = follow(*show.FindChild("Stage"), "FirstCircle", 10);
    ASSERT_FALSE(ring.empty());
    EXPECT_LT(ring.front().x, 2.5f) << "it grows from its own size";
    EXPECT_NEAR(std::ranges::max(ring, {}, &Vec2::x).x, 8, 0.3f);
    EXPECT_NEAR(ringTime, 0.3, 0.05);

    // Then the waves come one after another 0.15 s apart, and the sparks 0.1 s apart.
    const Node& stage = *show.FindChild("Stage");
    const auto count = [&stage](const char* name) {
        return std::ranges::count_if(stage.Children(), [name](const Node* child) { return child->name == name; });
    };
    std::map<std::string, std::vector<double>> comings;
    for (int frame = 0; frame < 60; ++frame) {
        for (const char* name : {"FireWave", "FireSpark"}) {
            if (count(name) > std::ssize(comings[name])) comings[name].push_back(Time::Now());
        }
        Frame();
    }
    for (const auto& [name, gap] : {std::pair{"FireWave", 0.15}, std::pair{"FireSpark", 0.1}}) {
        SCOPED_TRACE(name);
        const std::vector<double>& times = comings[name];
        ASSERT_GE(times.size(), 2u);
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], gap, 0.025);
    }
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
}

// The dragon turtle stands at its full size from the first moment of each spin.
TEST_F(Tidelord8Table, TheDragonTurtleStandsWholeAtEachSpin) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_DragonTurtle,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 40,
                                .plan = ReadAwakening(King_DragonTurtle, "2")});
    Frame();
    // The show may be made anew between spins, so the turtle is looked up at every frame.
    const auto turtle = [&manager]() -> const Node* {
        const Node* show = manager.GetNode().FindDescendant("King_DragonTurtleAwakening");
        return show != nullptr ? show->FindDescendant("Turtle") : nullptr;
    };
    int spins = 0;
    bool wasShown = false;
    float smallest = 1;
    WaitUntil(
        "its end",
        [&] {
            const Node* now = turtle();
            const bool shown = now != nullptr && now->ActiveSelf();
            if (shown) smallest = std::min(smallest, now->scale.x);
            spins += shown && !wasShown;
            wasShown = shown;
            return manager.IsEnd() && !Table().IsBossAnim;
        },
        30);
    EXPECT_EQ(spins, 2);
    EXPECT_FLOAT_EQ(smallest, 1);
}

// In the red dragon's last breath every head strikes on its own: each hits both halves of the sea, asking for the win
// after each, and swells the fire ball with a sound of its own, while the breath itself sounds once.
TEST_F(Tidelord8Table, EveryHeadOfTheRedDragonsLastBreathStrikesOnItsOwn) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    const std::size_t asked = Sent("SFRES").size();
    const SoundPlays plays;
    Table().onAwakenKing.Raise({.kingType = King_RedDragon,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 40,
                                .plan = ReadAwakening(King_RedDragon, "1,3,0")});
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_RedDragon_DragonBall_Explode), kRedDragonHeads);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_RedDragon_BreatheFire), 1);
    EXPECT_EQ(Sent("SFRES").size() - asked, 2 * kRedDragonHeads + 1) << "and once more after the last breath";
}

// An awakened octopus counts its multiplier up from X2 whatever numbers the server sends, with no music of its own and
// no sound at its strikes, and leaves its win, the seat's power-up score, on the title for two seconds.
TEST_F(Tidelord8Table, AnAwakenedOctopusCountsItsOwnMultiplierInSilence) {
    constexpr double kWinTime = 2, kMargin = 0.1;
    SitAt(1);
    const SoundPlays plays;
    const auto [show, multipliers] = AwakenAnOctopus("7,7,7", "X4");
    EXPECT_EQ(multipliers, (std::vector<std::string>{"X1", "X2", "X3", "X4"}));
    EXPECT_EQ(plays.Of(FishSound::Tidelord_LightningBall_Electricity), 0);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_Explos), 0);
    EXPECT_EQ(show.FindDescendant("Veil")->alpha, 0) << "the sea is not dimmed";

    const Node& title = TitlesOf(*Table().MainPlayer).GetNode();
    const Node& win = *title.FindDescendant("AwakenTitleWin");
    WaitUntil("the win", [&] { return win.ActiveInHierarchy(); }, 20);
    const double openedAt = Time::Now();
    const double powerUp = Table().mBetPlaneController->GetPowerUpScore(Table().MainPlayer->PlayerSeat);
    EXPECT_EQ(win.Get<Text>().GetText(), "w " + Score(powerUp));
    EXPECT_EQ(plays.Of(MusicMessage::GetBossOutBGMName(King_Octopus, false)), 0);
    EXPECT_EQ(plays.Of(MusicMessage::GetBossOutBGMName(King_Octopus, true)), 0);
    Wait(kWinTime - kMargin);
    EXPECT_TRUE(title.FindDescendant("AwakenTitle")->ActiveInHierarchy());
    WaitUntil("the title's close", [&] { return !title.FindDescendant("AwakenTitle")->ActiveInHierarchy(); }, 3);
    EXPECT_LT(Time::Now() - openedAt, kWinTime + 1) << "it closes on time";
}

// The practice server's octopus builds its multiplier as the table counts it, one more at each strike from 2, and its
// last strike's catches pay by the multiplier shown last.
TEST_F(Tidelord8Table, TheServersOctopusPaysByTheMultiplierTheTableShowsLast) {
    SitAt(1);
    Deal("octopus");
    Stake();
    const Node* text = nullptr;
    WaitUntil(
        "the last multiplier",
        [&] {
            const auto* manager = Scenes::Find<AwakenKingAnimManager>();
            text = manager == nullptr ? nullptr : manager->GetNode().FindDescendant("AwakenTimes");
            return text != nullptr && text->ActiveInHierarchy() && text->Get<Text>().GetText() == "X5";
        },
        60);
    PlayOut();
    ExpectCreditSettled();
    const std::string octopus = std::to_string(Dealer().table().numbering.Number(WeaponType::Octopus));
    int strikes = 0;
    for (const UserGameAccountData& record : Server().account().history.at(GameKind::Tidelord8)) {
        if (Split(record.PlayInfo, ';').at(0) != octopus) continue;
        SCOPED_TRACE(record.Result);
        EXPECT_EQ(Split(record.Result, ';').at(1), "5");
        ++strikes;
    }
    EXPECT_GT(strikes, 0) << "the last strike caught something";
}

// The rock skull's hit panel beats with every hit it counts, standing swollen between them, and the total lands with
// a beat of its own that leaves the panel at its resting size.
TEST_F(Tidelord8Table, TheRockSkullsPanelBeatsWithEachHitAndRestsOnTheTotal) {
    constexpr float kSwollen = 1.5f, kRest = 1.2f;
    SitAt(1);
    Table().onAwakenKing.Raise({.kingType = King_RockSkull,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 45,
                                .plan = ReadAwakening(King_RockSkull, "2,10_30,5_15,15_45")});
    const Node& show = *Scenes::Find<AwakenKingAnimManager>()->GetNode().FindDescendant("King_RockSkullAwakening");
    const Node& panel = *show.FindDescendant("HitPanel");
    WaitUntil("the count", [&] { return panel.ActiveInHierarchy(); }, 20);
    float smallest = panel.scale.x, largest = panel.scale.x;
    WaitUntil(
        "the first attack's hits",
        [&] {
            smallest = std::min(smallest, panel.scale.x);
            largest = std::max(largest, panel.scale.x);
            return panel.FindDescendant("AwakenHits")->Get<Text>().GetText() == "10";
        },
        3);
    EXPECT_LT(smallest, kSwollen - 0.05f) << "it beats as it counts";
    EXPECT_NEAR(largest, kSwollen, 0.01f) << "and swells no further";
    Wait(0.1);
    EXPECT_NEAR(panel.scale.x, kSwollen, 0.01f) << "it stands swollen between the attacks";

    const Text& hits = panel.FindDescendant("AwakenHits")->Get<Text>();
    WaitUntil("the total at rest", [&] { return hits.GetText() == "15" && panel.scale.x < kRest + 0.01f; }, 8);
    Wait(0.3);
    EXPECT_NEAR(panel.scale.x, kRest, 0.01f) << "it stays at rest";
    WaitUntil("its end", [] { return Scenes::Find<AwakenKingAnimManager>()->IsEnd(); }, 30);
}

// As the rock skull's count lands on the total hits, its title writes the total win that the text gives, and then
// runs to the sum of the attacks' wins in two seconds.
TEST_F(Tidelord8Table, TheRockSkullsTitleTakesTheTextsTotalWinAsTheCountLands) {
    SitAt(1);
    Table().onAwakenKing.Raise({.kingType = King_RockSkull,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 50,
                                .plan = ReadAwakening(King_RockSkull, "2,10_30,5_15,16_50")});
    const Node& show = *Scenes::Find<AwakenKingAnimManager>()->GetNode().FindDescendant("King_RockSkullAwakening");
    const Text& hits = show.FindDescendant("AwakenHits")->Get<Text>();
    const Text& title = TitlesOf(*Table().MainPlayer).GetNode().FindDescendant("AwakenFrameTitleWin")->Get<Text>();
    WaitUntil("the attacks' sum", [&] { return title.GetText() == Score(45); }, 20);
    WaitUntil("the next win written", [&] { return title.GetText() != Score(45); }, 3);
    std::string shown = title.GetText();
    std::erase(shown, ',');
    EXPECT_GT(std::stod(shown) / 100, 49.5) << "the text's total as the count lands";
    EXPECT_NE(hits.GetText(), "16") << "which it does a moment later";
    Wait(2.1);
    EXPECT_EQ(title.GetText(), Score(45)) << "and back to the sum";
}

// The rock skull's lights breathe out four times, evenly, two seconds a breath, as they come on, and then stand lit
// until its strikes, the first of which blinks one group out; at the end only its count fades, while the skull and its
// lights stay until the show is over.
TEST_F(Tidelord8Table, TheRockSkullsLightsBreatheFourTimesAndItsStageStaysToTheEnd) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_RockSkull,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 30,
                                .plan = ReadAwakening(King_RockSkull, "1,10_30,10_30")});
    const Node& show = *manager.GetNode().FindDescendant("King_RockSkullAwakening");
    const Node& rig = *show.FindDescendant("Lights");
    const Node& lights = *show.FindDescendant("LightGroupA");
    WaitUntil("the lights coming on", [&] { return rig.ActiveInHierarchy(); }, 5);
    const double breathing = Time::Now() - Time::Delta();
    Wait(1.02);
    EXPECT_NEAR(lights.alpha, 0.5f, 0.03f) << "half way through the first breath, which fades evenly";
    Wait(7.5 - Time::Now() + breathing);
    EXPECT_LT(lights.alpha, 0.5f) << "in the fourth breath";
    Wait(8.3 - Time::Now() + breathing);
    EXPECT_FLOAT_EQ(lights.alpha, 1) << "lit after the fourth";
    Wait(0.5);
    EXPECT_FLOAT_EQ(lights.alpha, 1) << "and it stays so";

    // Four blinks of 0.15 s, each fading from lit to dark, leave the first group dark when the second strike, 0.55 s
    // on, blinks the other.
    const Node& point = *show.FindDescendant("LightPoint");
    WaitUntil("the first strike", [&] { return point.ActiveInHierarchy(); }, 8);
    Wait(0.7);
    EXPECT_FLOAT_EQ(lights.alpha, 0) << "the first group stays dark after its blinks";

    const Ref<Node> stage = show.FindChild("Stage");
    const Node& panel = *show.FindDescendant("HitPanel");
    WaitUntil("the count fading", [&] { return panel.ActiveInHierarchy() && panel.alpha < 0.5f; }, 20);
    float faintest = 1;
    WaitUntil(
        "its end",
        [&] {
            if (stage) faintest = std::min(faintest, stage->alpha);
            return manager.IsEnd();
        },
        15);
    EXPECT_FLOAT_EQ(faintest, 1) << "the skull does not fade with its count";
}

// A light point shines on the rock skull from the first strike of each attack to the attack's end, and the hits of an
// attack that outlasts its 2.2 s count on beside those of the next one.
TEST_F(Tidelord8Table, TheRockSkullsLightPointShinesThroughEachAttackAndItsLongCountsRunOn) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_RockSkull,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 480,
                                .plan = ReadAwakening(King_RockSkull, "2,150_450,10_30,160_480")});
    const Node& show = *manager.GetNode().FindDescendant("King_RockSkullAwakening");
    const Node& panel = *show.FindDescendant("HitPanel");
    const Text& hits = panel.FindDescendant("AwakenHits")->Get<Text>();
    WaitUntil("the attacks", [&] { return panel.ActiveInHierarchy(); }, 20);
    const double attacks = Time::Now();
    const Node* point = show.FindDescendant("LightPoint");
    ASSERT_NE(point, nullptr);
    EXPECT_FALSE(point->ActiveInHierarchy()) << "before the first strike";
    WaitUntil("the first strike", [&] { return point->ActiveInHierarchy(); }, 1.5);
    WaitUntil("the first attack's end", [&] { return !point->ActiveInHierarchy(); }, 2.2);

    Wait(2.4 - (Time::Now() - attacks));
    const int count = std::stoi(hits.GetText());
    EXPECT_GT(count, 120) << "both attacks count";
    EXPECT_LT(count, 140) << "the first attack's count is not cut short";
    WaitUntil("the second attack's strike", [&] { return point->ActiveInHierarchy(); }, 1.5);
    WaitUntil("the total", [&] { return hits.GetText() == "160"; }, 3);
    EXPECT_GT(Time::Now() - attacks, 2.9) << "the total comes as the first count ends";
    WaitUntil("its end", [&] { return manager.IsEnd(); }, 30);
}

// Each amount of the rock skull's coin rain shows over its own coins, even where they fall under a seat's plate, the
// winner's title or another amount.
TEST_F(Tidelord8Table, TheRockSkullsAmountsShowOverTheirOwnCoins) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise(
        {.kingType = King_RockSkull,
         .awardPlayer = Table().MainPlayer,
         .bet = 1,
         .win = 600,
         .plan = ReadAwakening(King_RockSkull, "6,10_100,10_100,10_100,10_100,10_100,10_100,60_600")});
    Frame();
    std::set<const AwardCoinManager*> seen;
    float farthest = 0;
    WaitUntil(
        "its end",
        [&] {
            for (const auto& node : Table().CoinEFX->GetNode().FindChild("Bursts")->ChildList()) {
                const Node* label = node->FindChild("AwardText");
                if (!node->ActiveInHierarchy() || label == nullptr || !label->ActiveSelf()) continue;
                const auto& burst = node->Get<AwardCoinManager>();
                if (burst.win != 10) continue;
                seen.insert(&burst);
                farthest = std::max(farthest, Distance(label->WorldPosition().XY(), node->WorldPosition().XY()));
            }
            return manager.IsEnd();
        },
        80);
    EXPECT_GE(seen.size(), 10U);
    EXPECT_LT(farthest, 0.01f) << "an amount moved off its coins";
}

// The coins that the red dragon's super attack and the rock skull's strikes rain for show land on whole units of the
// table, which seat three sees turned: from -7 to 8 across and -4 to 5 up for the dragon, from -6 to 7 and -4 to 5 for
// the skull.
TEST_F(Tidelord8Table, TheKingsShowCoinsLandOnTheTableAsTheSeatSeesIt) {
    SitAt(3);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    for (const auto& [king, info, lowest, highest] :
         {std::tuple{King_RedDragon, "6,1_2_3_4_1,0", Vec2(-7, -4), Vec2(8, 5)},
          std::tuple{King_RockSkull, "5,10_30,10_30,10_30,10_30,10_30,50_150", Vec2(-6, -4), Vec2(7, 5)}}) {
        SCOPED_TRACE(EnumName(king));
        Table().onAwakenKing.Raise({.kingType = king,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .win = 90,
                                    .plan = ReadAwakening(king, info)});
        Frame();
        std::set<std::pair<float, float>> places;
        WaitUntil(
            "its end",
            [&] {
                for (const auto& burst : Table().CoinEFX->GetNode().FindChild("Bursts")->ChildList()) {
                    if (!burst->ActiveInHierarchy()) continue;
                    const auto& coins = burst->Get<AwardCoinManager>();
                    if (coins.Seat != Table().MainPlayer->PlayerSeat || coins.win > 6) continue;
                    const Vec2 at = burst->position.XY() / kUnit;
                    places.insert({std::round(at.x * 100) / 100, std::round(at.y * 100) / 100});
                }
                return manager.IsEnd();
            },
            80);
        ASSERT_GE(places.size(), 15U);
        bool reachesTheFarEdge = false;
        for (const auto& [x, y] : places) {
            EXPECT_TRUE(x == std::round(x) && y == std::round(y)) << x << ", " << y;
            EXPECT_TRUE(x >= lowest.x && x <= highest.x && y >= lowest.y && y <= highest.y) << x << ", " << y;
            reachesTheFarEdge = reachesTheFarEdge || x == highest.x;
        }
        // The dragon's hundred and five bursts reach the far column; the skull's fewer need not.
        if (king == King_RedDragon) EXPECT_TRUE(reachesTheFarEdge);
        Wait(2);
    }
}

// The crocodile's caves stand shut at -200 and 215, shake in place by at most five as they part, and open to -800 and
// 840.
TEST_F(Tidelord8Table, TheCrocodilesCavesOpenFromTheirOwnPlaces) {
    SitAt(1);
    const BackgroundControl* before = Table().backgroundManager->curBackgroundControl.Get();
    Dealer().ChangeStage({King_Crocodile, BackgroundType::Crocodile});
    WaitUntil(
        "the crocodile's new sea", [&] { return Table().backgroundManager->curBackgroundControl.Get() != before; }, 5);
    const Node& sea = Table().backgroundManager->curBackgroundControl->GetNode();
    std::vector<const Node*> caves;
    for (const Node* child : sea.Children()) {
        if (child->name == "Cave") caves.push_back(child);
    }
    ASSERT_EQ(caves.size(), 2u);
    EXPECT_NEAR(caves[0]->position.x, -200, 40);
    EXPECT_NEAR(caves[1]->position.x, 215, 40);
    float farthest = 0, mostTurned = 0;
    for (int frame = 0; frame < 250; ++frame) {
        for (const Node* cave : caves) {
            farthest = std::max(farthest, cave->Child("Cliff").position.XY().Length());
            mostTurned = std::max(mostTurned, std::abs(cave->Child("Cliff").rotation.z));
        }
        Frame();
    }
    EXPECT_EQ(mostTurned, 0) << "they do not rock";
    EXPECT_GT(farthest, 0) << "they shake";
    EXPECT_LE(farthest, 5 * std::sqrt(2.f));
    EXPECT_FLOAT_EQ(caves[0]->position.x, -800);
    EXPECT_FLOAT_EQ(caves[1]->position.x, 840);
}

// The kings that cross the sea by their own animation are turned as their path's entry turns them, the pictures and
// the model as much as the dragons; the vampire alone stays upright on his path.
TEST_F(Tidelord8Table, TheKingsThatCrossByTheirAnimationTurnWithTheirPathsEntry) {
    SitAt(1);
    for (const auto& [king, turned] : {std::pair{King_Mermaid, true},
                                       {King_Phoenix, true},
                                       {King_IcePhoenix, true},
                                       {King_Poseidon, true},
                                       {King_FireDragon, true},
                                       {King_Vampire, false}}) {
        SCOPED_TRACE(EnumName(king));
        Dealer().ChangeStage({king, BackgroundType::Crocodile});
        Wait(1);
        server::fishing::SeaFish& spawned = Dealer().Spawn(king, 0.3);
        spawned.path = 2;  // turned by 180 degrees
        const int fishNo = spawned.no;
        Dealer().SendScript();
        Wait(1);
        const auto* fish = dynamic_cast<const FishKing*>(Table().fishManager->FindFishNo(fishNo));
        ASSERT_NE(fish, nullptr);
        const float angle = fish->figure->GetNode().WorldAngle();
        EXPECT_NEAR(std::abs(std::remainder(angle, 360.f)), turned ? 180 : 0, 0.5) << angle;
    }
}

// Only the crocodile's own scene opens its sea: under another king its caves stay shut and its dark stays.
TEST_F(Tidelord8Table, TheCrocodilesSeaOpensOnlyForTheCrocodile) {
    SitAt(1);
    const auto sea = [&] { return Table().backgroundManager->curBackgroundControl.Get(); };
    const auto caveAt = [&](std::size_t index) {
        std::vector<const Node*> caves;
        for (const Node* child : sea()->GetNode().Children()) {
            if (child->name == "Cave") caves.push_back(child);
        }
        return caves.at(index)->position.x;
    };
    Dealer().ChangeStage({King_RedDragon, BackgroundType::RedDragon});
    Wait(2);
    const BackgroundControl* before = sea();
    Dealer().ChangeStage({King_Mermaid, BackgroundType::Crocodile});
    WaitUntil("the mermaid's scene on the crocodile's sea", [&] { return sea() != before; }, 5);
    Wait(5);
    EXPECT_FLOAT_EQ(caveAt(0), -200);
    EXPECT_FLOAT_EQ(caveAt(1), 215);
    const Node& dark = sea()->GetNode().Child("Fade");
    EXPECT_TRUE(dark.ActiveSelf());
    EXPECT_FLOAT_EQ(dark.alpha, 1);

    Dealer().ChangeStage({King_Crocodile, BackgroundType::Crocodile});
    Wait(5);
    EXPECT_FLOAT_EQ(caveAt(0), -800);
    EXPECT_FLOAT_EQ(caveAt(1), 840);
    EXPECT_FALSE(sea()->GetNode().Child("Fade").ActiveSelf());
}

// Worked from the history's own rules: plain shots are counted bare under the normal, lightning or lock gun's mark
// (the normal gun's for any other weapon) and count every catch, a crab's odds are 0, odds are written as amounts, a
// jackpot shows its kind's picture, and only some kings' bonus rows carry a picture, with no word beside it.
TEST_F(Tidelord8Table, TheHistoryCountsShotsBareAndPicturesItsJackpotsAndSomeKingsBonus) {
    SitAt(1);
    const auto read = [](const std::string& result, int weapon, const std::string& jackpot = "") {
        const HistoryRow row{
            .result = result, .jptype = jackpot, .jpwin = "1500", .bet = "5", .weaponType = std::to_string(weapon)};
        return ReadFishRecord(row, Table().edition.numbering, tidelord8::HistoryStyle()).steps.at(0);
    };
    for (const auto& [weapon, mark] : {std::pair{1, "Show_Cannon"},
                                       {2, "Show_Lightning"},
                                       {3, "Icon_Target"},
                                       {ToInt(WeaponType::FreeGun), "Show_Cannon"},
                                       {ToInt(WeaponType::BuddhaPalm), "Show_Cannon"}}) {
        SCOPED_TRACE(weapon);
        Node& header = AddNode(Table().GetNode(), "Header", {}, {300, 80});
        read("0;10;3,2,8_17,1,100", weapon).picture(header);
        EXPECT_NE(header.FindChild(mark), nullptr);
        ASSERT_NE(header.FindChild("Words"), nullptr);
        EXPECT_EQ(Sight::TextOf(*header.FindChild("Words")), "10");
        header.Destroy();
    }

    const HistoryStep shots = read("0;10;3,2,8_17,1,100_25,1,0_26,1,20", 1);
    ASSERT_EQ(shots.lines.size(), 4u);
    EXPECT_EQ(shots.lines[0].odds, HistoryText(4));
    EXPECT_EQ(shots.lines[1].odds, HistoryText(100));
    EXPECT_EQ(shots.lines[2].odds, HistoryText(0)) << "the bomb crab";
    EXPECT_EQ(shots.lines[3].label.Str(), "x1") << "the rainbow crab";

    struct Bonus {
        WeaponType weapon;
        std::string icon;
    };
    for (const Bonus& bonus : {Bonus{WeaponType::RedDragon, FishIcon(King_RedDragon)},
                               {WeaponType::Phoenix, FishIcon(King_Phoenix)},
                               {WeaponType::RockSkull, FishIcon(King_RockSkull)},
                               {WeaponType::IcePhoenix, FishIcon(King_IcePhoenix)},
                               {WeaponType::DragonBoat, FishIcon(Activy_DragonBoat)},
                               {WeaponType::Mermaid, ""},
                               {WeaponType::Wheel, ""}}) {
        SCOPED_TRACE(EnumName(bonus.weapon));
        const std::vector<HistoryLine> lines = read("2;3;11,1,90;800", ToInt(bonus.weapon)).lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].icon, bonus.icon);
        EXPECT_EQ(lines[1].label.Str(), "");
        EXPECT_EQ(lines[1].odds, HistoryText(3));
        EXPECT_EQ(lines[1].win, 800);
    }

    const std::vector<HistoryLine> jackpot = read("2;3;11,1,90;0", ToInt(WeaponType::Wheel), "MAJOR").lines;
    ASSERT_EQ(jackpot.size(), 2u) << "no bonus row for a bonus of 0";
    EXPECT_EQ(jackpot[1].icon, "Sea_Jp_MAJOR");
    EXPECT_EQ(jackpot[1].win, 1500);

    const HistoryRow awarded{.result = "0;1;", .bet = "5", .weaponType = "1", .specialAward = "2"};
    const std::vector<HistoryLine> award =
        ReadFishRecord(awarded, Table().edition.numbering, tidelord8::HistoryStyle()).steps.at(0).lines;
    ASSERT_EQ(award.size(), 1u);
    EXPECT_EQ(award[0].icon, "Icon_Star");
    EXPECT_EQ(award[0].label.Str(), "") << "the special award's picture alone";
}

// The kings that the table's first seven scenes did without swim, are caught and awaken as the others do.
class OtherKings : public Tidelord8Table {
protected:
    struct King {
        EFishType type;
        const char* awakening;
        double payout;  // what the shown credit has been kept from; the others pay their power-up score
    };
    static constexpr King kKings[] = {{King_Crocodile, "3", 0},    {King_SpiderCrab, "2,3,4", 0},
                                      {King_DragonTurtle, "3", 0}, {King_FireDragon, "2,5", 0},
                                      {King_AnglerFish, "3", 0},   {King_Phoenix, "40,640", 640},
                                      {King_Octopus, "3,4,5", 0},  {King_RockSkull, "2,10_30,5_15,15_45", 45},
                                      {King_Vampire, "88,2", 180}, {King_GhostShip, "12_25", 25}};

    void SetUp() override {
        Tidelord8Table::SetUp();
        SitAt(1);
    }

    static AwakenKingAnimManager& manager() { return *Scenes::Find<AwakenKingAnimManager>(); }

    void ExpectOneEnding(EFishType king, std::size_t endedBefore) {
        WaitUntil("the awakening", [] { return manager().IsEnd(); }, 120);
        Wait(1);
        ASSERT_EQ(Sent("SFOk").size(), endedBefore + 1);
        EXPECT_EQ(Sent("SFOk").back().GunType, ToInt(WeaponOfKing(king)));
        EXPECT_FALSE(Table().IsBossAnim);
    }
};

TEST_F(OtherKings, AwakenAndEndOnceWithWhatTheyKeptFromTheCredit) {
    for (const King& king : kKings) {
        SCOPED_TRACE(EnumName(king.type));
        const std::size_t ended = Sent("SFOk").size();
        const double credit = MainUser().ArtCredit();
        Table().onAwakenKing.Raise({.kingType = king.type,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .win = 180,
                                    .plan = ReadAwakening(king.type, king.awakening)});
        EXPECT_TRUE(Table().IsBossAnim);
        WaitUntil("the awakening", [] { return manager().IsEnd(); }, 90);
        EXPECT_EQ(MainUser().ArtCredit(), credit + king.payout);
        ExpectOneEnding(king.type, ended);
    }
}

TEST_F(OtherKings, SwimAreCaughtAndHandTheirAwakeningOn) {
    int fishNo = 9100;
    for (const King& king : kKings) {
        SCOPED_TRACE(EnumName(king.type));
        Fish* fish =
            Script({.No = ++fishNo, .FishType = ToInt(king.type), .PathType = 1, .SyncValue = 12, .TotalTime = 40});
        ASSERT_NE(fish, nullptr);
        EXPECT_TRUE(fish->GetNode().ActiveInHierarchy());

        const std::size_t ended = Sent("SFOk").size();
        Catch(*fish, fmt::format("2;{}", king.awakening));
        EXPECT_TRUE(fish->isDead);
        WaitUntil("the catch", [&] { return Table().fishManager->FindFishNo(fishNo) == nullptr; }, 30);
        EXPECT_TRUE(Table().IsBossAnim) << "the awakening follows the catch";
        ExpectOneEnding(king.type, ended);
    }
}

// Every king that the game installs comes round in a scene of its own while the player sits and watches, and each
// scene's king swims in within seconds of its start, all seventeen within a quarter of an hour.
TEST_F(Tidelord8Table, ThePracticeServerBringsEveryKingRoundInItsOwnScene) {
    constexpr double kRound = 17 * 55;
    SitAt(1);
    std::vector<EFishType> installed;
    for (const EFishType king : EnumValues<EFishType>()) {
        if (BossRange(king) && Table().fishManager->KindOf(king) != nullptr) installed.push_back(king);
    }
    ASSERT_EQ(installed.size(), 17u);
    std::set<EFishType> met;
    double sceneSince = Time::Now();
    SceneType scene = Table().mSceneType;
    for (double waited = 0; waited < kRound && met.size() < installed.size(); waited += 0.5) {
        Wait(0.5);
        if (Table().mSceneType != scene) {
            scene = Table().mSceneType;
            sceneSince = Time::Now();
        }
        for (const auto& [no, fish] : Table().fishManager->All()) {
            if (!BossRange(fish->type) || fish->isDead || met.contains(fish->type)) continue;
            SCOPED_TRACE(EnumName(fish->type));
            EXPECT_EQ(FishTypeTransSceneType(fish->type), scene) << "a king swims in its own scene";
            EXPECT_LT(Time::Now() - sceneSince, 15) << "and soon after it begins";
            met.insert(fish->type);
        }
    }
    const auto names = [](const auto& kings) {
        std::vector<std::string> named;
        for (const EFishType king : kings) named.push_back(EnumName(king));
        return named;
    };
    EXPECT_EQ(names(met), names(installed));
}

// Each king can be called up by a scenario of its name: it brings its scene, is caught, and its show plays out with
// the credit settled.
TEST_F(Tidelord8Table, ThePracticeServerDealsEveryKingItInstallsByItsScenario) {
    SitAt(1);
    const server::fishing::Table& table = Dealer().table();
    int dealt = 0;
    for (const EFishType king : EnumValues<EFishType>()) {
        if (!BossRange(king) || Table().fishManager->KindOf(king) == nullptr) continue;
        SCOPED_TRACE(EnumName(king));
        EXPECT_EQ(std::ranges::count(table.stages, king, &server::fishing::Stage::king), 1) << "one scene of its own";
        const auto scenario = std::ranges::find(table.scenarios, king, &server::fishing::Scenario::target);
        ASSERT_NE(scenario, table.scenarios.end());
        ++dealt;
        Deal(scenario->name);
        Stake();
        Fish* swimming = nullptr;
        WaitUntil(
            "the king",
            [&] {
                for (const auto& [no, fish] : Table().fishManager->All()) {
                    if (fish->type == king && !fish->isDead) swimming = fish.Get();
                }
                return swimming != nullptr;
            },
            20);
        EXPECT_EQ(Table().mSceneType, FishTypeTransSceneType(king));
        const int fishNo = swimming->uuid;
        WaitUntil(
            "the catch",
            [&] {
                const Fish* fish = Table().fishManager->FindFishNo(fishNo);
                return fish == nullptr || fish->isDead;
            },
            30);
        EXPECT_EQ(Dealer().Find(fishNo), nullptr) << "the server took it out of the sea";
        PlayOut();
        ExpectCreditSettled();
    }
    EXPECT_EQ(dealt, 17);
}

// What the room keeps of the table's messages until the game's next frame takes it.
TEST_F(Tidelord8Table, TheRoomQueuesTheGamesActionsAndKeepsTheLatestScriptAndCommand) {
    SitAt(1);
    auto& store = FishGameInfoGlobal::Get();
    auto& net = SocketController::Get();
    constexpr int kEmptySeat = 4;
    for (const char* kind : {"SFire", "Fire", "Fire", "Hit", "Idle", "Wait", "SFOk", "Nonsense"}) {
        Receive(EnumFromName<CommandType>(kind).value_or(CommandType::None), {.GunNum = kEmptySeat, .Info = kind});
    }
    EXPECT_EQ(store.ReciveCommond.at("SFire").at(kEmptySeat).size(), 1u);
    EXPECT_EQ(store.ReciveCommond.at("Fire").at(kEmptySeat).size(), 2u) << "equal broadcasts are two shots";
    for (const char* dropped : {"Hit", "Idle", "Wait", "SFOk", "None"})
        EXPECT_FALSE(store.ReciveCommond.contains(dropped));

    GameData command(OperationCode::RoomBroadcastFishCommand);
    command.mFishCommand.Make().Command = "Title,3,38";
    store.updatefishinfo = false;
    net.FishCommandBroadcastCompleted.Raise(command);
    EXPECT_EQ(store.FishCommands, "Title,3,38");
    EXPECT_FALSE(store.updatefishinfo) << "a command alone brings no script";
    GameData script(OperationCode::RoomBroadcastActorFishScript);
    script.mAllGameFishPathInfo.push_back({.No = 7, .FishType = 1, .PathType = 1, .TotalTime = 20});
    net.FishScriptBroadcastCompleted.Raise(script);
    EXPECT_EQ(store.FishCommands, std::nullopt) << "a script without a command ends the kept one";
    EXPECT_TRUE(store.updatefishinfo);
    ASSERT_EQ(store.mAllFishPathInfo.size(), 1u);

    GameData quit(OperationCode::RoomBroadcastActorQuit);
    quit.roomActorQuitData.Make().memberUniquelID = kEmptySeat;
    store.QuitNumber.clear();
    net.NeighborActorQuitCompleted.Raise(quit);
    net.NeighborActorQuitCompleted.Raise(quit);
    quit.errorCode = ErrorCode::CustomError;
    net.NeighborActorQuitCompleted.Raise(quit);
    EXPECT_EQ(store.QuitNumber, (std::vector{kEmptySeat, kEmptySeat}));
}

TEST_F(Tidelord8Table, AScriptEntryThatCannotBeShownIsSkipped) {
    SitAt(1);
    GameData script(OperationCode::RoomBroadcastActorFishScript);
    const auto add = [&](int no, int type, int path, double sync) {
        script.mAllGameFishPathInfo.push_back(
            {.No = no, .FishType = type, .PathType = path, .SyncValue = sync, .TotalTime = 30});
    };
    add(9001, 48, 1, 0);
    add(9002, 777, 1, 0);
    add(9003, 51, 1, 0);  // a vortex without a carrier
    add(9004, 2, 1, 27);
    add(9005, 2, 0, 26.9);
    add(9006, 2, 999, 0);
    SocketController::Get().FishScriptBroadcastCompleted.Raise(script);
    Frame();
    for (int no = 9001; no <= 9006; ++no) EXPECT_EQ(Table().fishManager->FindFishNo(no) != nullptr, no >= 9005) << no;
}

TEST_F(Tidelord8Table, FollowsSceneCommandsThroughEveryBackground) {
    SitAt(1);
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    std::vector<SceneType> bosses;
    Table().onBossChange.Subscribe(Table(), [&](SceneType scene) { bosses.push_back(scene); });
    SendCommand("Title,3,38");
    EXPECT_TRUE(bosses.empty()) << "a title alone changes nothing";
    for (const char* command :
         {"Start,3,38", "Start,7,38", "Start,1,31", "Start,2,32", "Start,4,37", "Start,5,39", "Start,6,40",
          "Start,6,40,2", "Start,6,40,x", "Start,8,42", "Start,9,41", "Start,77,41"}) {
        SendCommand(command);
        Wait(1);
    }
    using enum SceneType;
    EXPECT_EQ(bosses, (std::vector{RedDragon, Crocodile, SpiderCrab, SceneType::AnglerFish, Phoenix, SceneType::Octopus,
                                   Vampire, RockSkull}));
    EXPECT_NE(Sight::Find("RockSkullSea"), nullptr);
    Table().onBossChange.Unsubscribe(Table());
}

// A "Title" read as the player sits down names the next scene and sea at once; the "Start" that follows with the same
// ones changes only the sea, without the scene's title and without a change of king.
TEST_F(Tidelord8Table, ATitleReadOnSittingDownNamesTheNextSceneAndItsStartChangesOnlyTheSea) {
    SitAt(1);
    // Held within its last second, the dealer's stage says "Title" for the next one in every script.
    struct HoldTheTitle : Component {
        server::fishing::FishDealer* table = nullptr;
        void OnFrame() override { table->EndStageIn(0.5); }
    };
    server::fishing::FishDealer& table = Dealer();
    Node& holder = Scenes::AddPersistent("HoldTheTitle");
    holder.Add<HoldTheTitle>().table = &table;
    table.EndStageIn(0.5);
    Leave();
    TakeSeat("Tidelord8");
    const auto heldTitle = [] {
        const auto& command = GameInfoManager::ReciveFishCommond();
        return command && command->starts_with("Title") ? SceneCommand::Read(*command, Table().edition.numbering)
                                                        : std::nullopt;
    };
    WaitUntil("the title", [&] { return FishGame::Instance() && Table().MainPlayer && heldTitle().has_value(); });
    Frame();
    const std::optional<SceneCommand> title = heldTitle();
    ASSERT_TRUE(title);
    EXPECT_EQ(Table().mSceneType, title->scene);
    EXPECT_EQ(Table().mBackgroundType, title->background);

    std::vector<SceneType> bosses;
    Table().onBossChange.Subscribe(Table(), [&](SceneType scene) { bosses.push_back(scene); });
    holder.Destroy();
    WaitUntil("the start", [] {
        const auto& command = GameInfoManager::ReciveFishCommond();
        return command && command->starts_with("Start");
    });
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_TRUE(bosses.empty());
    EXPECT_FALSE(IsShown("SceneTitle"));
    Wait(1);
    EXPECT_TRUE(IsShown(EnumName(title->background) + "Sea"));
    Table().onBossChange.Unsubscribe(Table());
}

// The table's first scene comes in as a change of king, with its title, even where the table held that scene before.
TEST_F(Tidelord8Table, TheFirstSceneComesInAsAChangeOfKingWhateverSceneWasHeld) {
    SignIn();
    WaitUntil("the lobby", [&] {
        if (Sight::FindTappable("Seat_*") != nullptr) return true;
        if (Sight::FindTappable("Game_Tidelord8") != nullptr) Tap("Game_Tidelord8");
        Wait(1);
        return false;
    });
    Tap("Seat_1_1");
    Tap("EnterButton");
    WaitUntil("the table", [] { return FishGame::Instance() != nullptr; });
    ASSERT_EQ(Table().MainPlayer, nullptr) << "the room's data has not come yet";
    const SceneType first = FishTypeTransSceneType(Dealer().stage().king);
    Table().mSceneType = first;
    std::vector<SceneType> bosses;
    Table().onBossChange.Subscribe(Table(), [&](SceneType scene) { bosses.push_back(scene); });
    WaitUntil("the seat", [] { return Table().MainPlayer != nullptr; });
    Frame();
    EXPECT_EQ(bosses, std::vector{first});
    EXPECT_TRUE(IsShown("SceneTitle"));
    Table().onBossChange.Unsubscribe(Table());
}

// The octopus's sea opens turned as the last "Start" that gave a turn had it, also when the "Start" that brings the
// octopus back gives none.
TEST_F(Tidelord8Table, TheOctopusSeaOpensTurnedAsTheLastStartThatGaveATurnHadIt) {
    SitAt(1);
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    const Node& roots = Table().octopusRootTransCtrl->GetNode();
    SendCommand("Start,6,40,2");
    Wait(2);
    EXPECT_NEAR(std::remainder(roots.rotation.z, 360.f), kOctopusRotations[2], 0.5f);
    for (const char* command : {"Start,1,31,0", "Start,6,40"}) {
        SendCommand(command);
        Wait(2);
    }
    ASSERT_EQ(Table().mSceneType, SceneType::Octopus);
    EXPECT_NEAR(std::remainder(roots.rotation.z, 360.f), kOctopusRotations[0], 0.5f);
}

// In the octopus's scene on another sea, a "Start" with a new turn turns the octopus's holes all the same.
TEST_F(Tidelord8Table, TheOctopusHolesTurnInItsSceneOnAnotherSea) {
    SitAt(1);
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    const Node& roots = Table().octopusRootTransCtrl->GetNode();
    SendCommand("Start,4,40,1");
    Wait(2.5);
    ASSERT_EQ(Table().mSceneType, SceneType::Octopus);
    ASSERT_EQ(Table().mBackgroundType, BackgroundType::AnglerFish);
    EXPECT_NEAR(std::remainder(roots.rotation.z, 360.f), kOctopusRotations[1], 0.5f) << "as the scene opens";
    SendCommand("Start,4,40,2");
    Wait(2.5);
    EXPECT_NEAR(std::remainder(roots.rotation.z, 360.f), kOctopusRotations[2], 0.5f) << "within the scene";
}

TEST_F(Tidelord8Table, ANeighbourJoinsWinsAJackpotToTheCentAndLeaves) {
    SitAt(1);
    server::Player& neighbour = *Dealer().Neighbour();
    const int seat = neighbour.seat;
    Wait(1);
    EXPECT_TRUE(Table().Seat(seat).havePlayer);

    bool gaugeMoved = false;
    Table().onPalmEnergy.Subscribe(Table(), [&](double) { gaugeMoved = true; });
    Receive(CommandType::GetHit, {.GunNum = seat, .Info = "JP:3", .ExtData2 = 0.9});
    Receive(CommandType::HitJP, {.GunNum = seat, .GunAngle = 1234567.89, .GunType = 3});
    Wait(4);
    EXPECT_EQ(TextOf("JpAwardMoneyText"), ScoreText(1234567.89));
    EXPECT_TRUE(Server().Requests(OperationCode::GetJP).empty());
    EXPECT_FALSE(gaugeMoved);
    Table().onPalmEnergy.Unsubscribe(Table());

    Dealer().Unseat(neighbour);
    Wait(0.2);
    EXPECT_FALSE(Table().Seat(seat).havePlayer);
}

TEST_F(Tidelord8Table, ABuddhaCaughtByANeighbourDrawsEachWaveForItsOwnTime) {
    SitAt(1);
    server::Player& neighbour = *Dealer().Neighbour();
    neighbour.account.balance = 0;  // so that it doesn't shoot
    Wait(1);
    const int fishNo = BringIntoSight(Buddha).uuid;
    const double start = Time::Now();
    Receive(CommandType::GetWin, {.GunNum = neighbour.seat,
                                  .GunType = 1,
                                  .BetCoin = 100,
                                  .FishNo = fishNo,
                                  .Credit = 10000,
                                  .Win = 1600,
                                  .Info = "100,5,8,2,2,1_3,3_2"});
    // The odds stay on their board as the Buddha fades into prayer and goes to the seat, until he takes out his bag
    // 13.7 s in.
    const auto shown = [](const Node* node) {
        float alpha = 1;
        for (; node != nullptr; node = node->Parent()) alpha *= node->ActiveSelf() ? node->alpha : 0;
        return alpha;
    };
    const std::pair<double, float> looks[] = {{2.2, 1}, {3, 1}, {13.5, 1}, {14.5, 0}};
    for (const auto& [at, alpha] : looks) {
        Wait(at - Time::Now() + start);
        const Node* praying = Sight::Find("BuddhaOddsPlate");
        const Node* swimming = Sight::Find("BuddhaBoardPlate");
        EXPECT_NEAR(std::max(praying ? shown(praying) : 0, swimming ? shown(swimming) : 0), alpha, 0.01) << at;
        EXPECT_LT(std::min(praying ? shown(praying) : 0, swimming ? shown(swimming) : 0), 0.01) << "one board " << at;
    }
    // 17.63 s to the bag, a coin wave of 2.59 s, a dragon wave of 5.15 s and 2.6 s to close.
    Wait(27.7 - 14.5);
    EXPECT_NE(Table().fishManager->FindFishNo(fishNo), nullptr);
    Wait(0.5);
    EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr);
    EXPECT_FALSE(Table().MainPlayer->weaponController->IsLockWeapon);
}

TEST_F(Tidelord8Table, ABuddhaCaughtHereDrawsEachPrizeInItsOwnPoseUnderALogoAtTheSeat) {
    CatchABuddhaHere(1600, "100,5,8,2,2,1_3,3_2");
    const auto pose = [] {
        return std::string(Sight::Find("PrayingBuddha")->Child("Figure").Get<Skeleton>().AnimationName());
    };
    // The praying Buddha comes in 2.5 s in over half a second, and his odds over a second.
    Wait(3.1);
    const Node* odds = Sight::Find("BuddhaOddsPlate");
    ASSERT_NE(odds, nullptr);
    EXPECT_LT(odds->alpha, 0.95f) << "coming in";
    Wait(0.6);
    EXPECT_FLOAT_EQ(odds->alpha, 1) << "in";
    // He goes to the middle of the screen 5.66 s in, at the size that he came in.
    const Node& praying = *Sight::Find("PrayingBuddha");
    const Vec3 comesInAt = praying.scale;
    Wait(3.1);
    EXPECT_LT(praying.position.XY().Length(), 31);
    EXPECT_EQ(praying.scale, comesInAt);
    // The logo opens 8.16 s in, the coins are drawn from 22.01 s and the dragon from 24.6 s.
    Wait(4.2);
    const Node* logo = Sight::Find(NameRibbon(Buddha));
    ASSERT_NE(logo, nullptr);
    EXPECT_LT((logo->WorldPosition() - Table().MainPlayer->YourPosition->WorldPosition()).XY().Length(), 1);
    Wait(11.3);
    EXPECT_EQ(pose(), "Buddha11_Coin");
    Wait(2.6);
    EXPECT_EQ(pose(), "Buddha09_SunWyrm");
}

// The dragon's multiplier counts onto its board to the coin count, as the win does onto its own.
TEST_F(Tidelord8Table, ABuddhasDragonCountsItsMultiplierToTheCoinCount) {
    CatchABuddhaHere(1000, "100,5,1,1,1,3_2");
    WaitUntil("the dragon", [] { return Sight::Find("BuddhaMultiplier") != nullptr; }, 30);
    const Node& figure = Sight::Find("PrayingBuddha")->Child("Figure");
    WaitUntil("the dragon drawn", [&] { return figure.Get<Skeleton>().AnimationName() == "Buddha09_SunWyrm"; }, 30);
    const SoundPlays plays;
    Wait(1.73 + 0.3);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_CoinCount), 1);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_CoinStop), 1);
    EXPECT_EQ(Sight::Find("BuddhaMultiplier")->Get<Text>().GetText(), "*2");
}

// A dragon drawn here lights a shine behind its board for 1.2 s, under lightning that stays 1.5 s; a carp splashes for
// 0.35 s; and the closing halo is gone 0.6 s after it flares up.
TEST_F(Tidelord8Table, ABuddhasWavesLightTheirEffectsForTheirOwnTimes) {
    CatchABuddhaHere(1000, "100,5,1,1,2,2_3,3_2");
    WaitUntil("the buddha", [] { return Sight::Find("PrayingBuddha") != nullptr; }, 10);
    const Node& buddha = *Sight::Find("PrayingBuddha");
    const Node& figure = buddha.Child("Figure");
    const auto posed = [&](std::string_view clip) { return figure.Get<Skeleton>().AnimationName() == clip; };
    const auto present = [&](std::string_view name) { return buddha.FindChild(name) != nullptr; };
    WaitUntil("the carp", [&] { return posed("Buddha08_Carp"); }, 40);
    Wait(1.5 + 0.2);
    EXPECT_TRUE(present("Water"));
    Wait(0.3);
    EXPECT_FALSE(present("Water")) << "0.35 s of water";
    WaitUntil("the dragon", [&] { return posed("Buddha09_SunWyrm"); }, 10);
    const std::tuple<double, const char*, bool> looks[] = {
        {1.6, "Board3Shiny", false}, {1.9, "Board3Shiny", true}, {2.4, "Thunder", true}, {2.8, "Board3Shiny", true},
        {3.0, "Board3Shiny", false}, {3.6, "Thunder", true},     {3.9, "Thunder", false}};
    double waited = 0;
    for (const auto& [at, name, shown] : looks) {
        Wait(at - waited);
        waited = at;
        EXPECT_EQ(present(name), shown) << name << " " << at;
    }
    // The wave ends 4.23 s after the dragon is drawn; the halo flares 1.25 s after that.
    Wait(4.23 + 1.25 + 0.1 - waited);
    EXPECT_TRUE(present("Halo"));
    Wait(0.6);
    EXPECT_FALSE(present("Halo"));
}

// The lion turns from path 11 and the Buddha from path 3; the turned view turns them both again.
TEST_F(Tidelord8Table, TheLionAndTheBuddhaFaceTheWayOfTheirPaths) {
    SitAt(1);
    EXPECT_EQ(Mirrored(Activy_DanceLion, {10, 11}), (std::vector<bool>{false, true}));
    EXPECT_EQ(Mirrored(Buddha, {2, 3}), (std::vector<bool>{false, true}));
}

// Three seconds after its catch the lion pays with its coin burst alone, without a flash.
TEST_F(Tidelord8Table, TheCaughtLionPaysWithItsCoinsAlone) {
    SitAt(1);
    Catch(BringIntoSight(Activy_DanceLion), "");
    const SoundPlays plays;
    WaitUntil("the award", [&] { return plays.Of(FishSound::Tidelord_DanceLion_Award2) > 0; }, 5);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("Blast"), nullptr);
    PlayOut();
}

// A lion that swam turned keeps that way through its dance, and spins away facing its own way.
TEST_F(Tidelord8Table, ALionThatSwamTurnedSpinsAwayFacingItsOwnWay) {
    SitAt(1);
    ExpectTheLionOnPathToSpinAwayUnturned(11);
}

TEST_F(Tidelord8Table, OnTheTurnedViewALionThatSwamTurnedSpinsAwayFacingItsOwnWay) {
    SitAt(3);
    ExpectTheLionOnPathToSpinAwayUnturned(10);
}

TEST_F(Tidelord8Table, TheTurnedViewTurnsTheLionAndTheBuddhaToo) {
    SitAt(3);
    EXPECT_EQ(Mirrored(Activy_DanceLion, {10, 11}), (std::vector<bool>{true, false}));
    EXPECT_EQ(Mirrored(Buddha, {2, 3}), (std::vector<bool>{true, false}));
}

// The player's jackpot title grows in without its amount, which shows as the count sets off low on the title; its
// flashes only change their colours.
TEST_F(Tidelord8Table, ThePlayersJackpotShowsItsAmountLowOnlyAsItCountsAndItsFlashesHoldStill) {
    SitAt(1);
    ExpectTheJackpotsAmountLowOnlyAsItCountsAndItsFlashesStill();
}

// Each colour of the jackpot's two flashes runs into the next at the tweens' own ease, quick at first: half a second
// into the first leg, red is three quarters of the way to yellow (the rainbow) and to magenta (the reverse one).
TEST_F(Tidelord8Table, TheJackpotsFlashesEaseIntoEachColour) {
    SitAt(1);
    Dealer().PlayerOf(Server().account())->jackpotOwed = JpAward::MAJOR;
    Receive(CommandType::GetHit,
            {.GunNum = Table().MainPlayer->PlayerSeat, .Credit = MainUser().CurCredit(), .Info = "JP:2"});
    const Node& show = Table().jpAward->GetNode();
    WaitUntil("the title", [&] { return show.FindDescendant("JpAwardObj")->ActiveInHierarchy(); }, 10);
    const std::vector<Node*> flashes = show.FindDescendant("JpLightWave")->Children();
    ASSERT_EQ(flashes.size(), 2u);
    Wait(0.5);
    const Color reverse = flashes[0]->color, rainbow = flashes[1]->color;
    EXPECT_NEAR(rainbow.g / 0.92156863f, 0.75, 0.08);
    EXPECT_NEAR(reverse.b, 0.75, 0.08);
    Wait(12);
}

// The player's jackpot's explosion is put out as the title opens, 0.6 s after it went off, and the title opens with its
// frame and name lit, whatever the last blink before left.
TEST_F(Tidelord8Table, ThePlayersJackpotsBoomGoesAsItsTitleOpensLit) {
    SitAt(1);
    const Node& show = Table().jpAward->GetNode();
    for (const char* lamp : {"JpAwardFrame", "JpAwardTextImg"}) show.FindDescendant(lamp)->color = Gray(0.8f);
    Dealer().PlayerOf(Server().account())->jackpotOwed = JpAward::MAJOR;
    Receive(CommandType::GetHit,
            {.GunNum = Table().MainPlayer->PlayerSeat, .Credit = MainUser().CurCredit(), .Info = "JP:2"});
    WaitUntil("the boom", [&] { return show.FindDescendant("JpBoom") != nullptr; }, 10);
    const double boomAt = Time::Now();
    const Node& title = *show.FindDescendant("JpAwardObj");
    WaitUntil("the title", [&] { return title.ActiveInHierarchy(); }, 2);
    EXPECT_NEAR(Time::Now() - boomAt, 0.6, 0.05);
    Frame();
    EXPECT_EQ(show.FindDescendant("JpBoom"), nullptr) << "the boom goes with the title";
    for (const char* lamp : {"JpAwardFrame", "JpAwardTextImg"}) EXPECT_EQ(title.FindDescendant(lamp)->color, kWhite);
    Wait(11);
}

// The jackpot bar's sign flickers: every 0.6 s its caption and its trophy each go dark or light again.
TEST_F(Tidelord8Table, TheJackpotSignsLettersFlickerApart) {
    SitAt(1);
    ExpectTheJackpotSignsLettersToFlickerApart();
}

// Another seat's jackpot grows its small title in from nothing at its full strength on a bare "0", without the big
// show's flashes, and sinks it down the screen at its end, also at the top of the screen.
TEST_F(Tidelord8Table, ASeatsJackpotTitleGrowsInPlainOnABareNoughtAndSinksDownTheScreen) {
    SitAt(1);
    InterfaceInfomation& display = UserInterfaceInfo();
    if (ScoreText(0) == "0") display.IsRate = !display.IsRate;
    ASSERT_NE(ScoreText(0), "0") << "amounts shown with their decimals";
    const int other = 3;
    Receive(CommandType::New, {.GunNum = other, .Credit = 500, .Info = "Ann"});
    Frame();
    Receive(CommandType::HitJP, {.GunNum = other, .GunAngle = 100, .GunType = 3});
    Frame();
    const Node& title = *Table().Seat(other).jpAwardTitle->GetNode().FindDescendant("JpAwardObj");
    ASSERT_TRUE(title.ActiveInHierarchy());
    EXPECT_LT(title.scale.x, 0.1);
    EXPECT_EQ(title.alpha, 1);
    EXPECT_FALSE(title.FindDescendant("JpLightWave")->ActiveInHierarchy());
    const auto& amount = title.FindDescendant("JpAwardMoneyText")->Get<Text>();
    EXPECT_EQ(amount.GetText(), "0") << "until the count sets off";
    Wait(3.2);
    EXPECT_EQ(amount.GetText(), ScoreText(100));
    const float startY = title.WorldPosition().y;
    Wait(2.6);
    EXPECT_LT(title.WorldPosition().y, startY - 150) << "down the screen, also at a seat along its top";
    Wait(0.4);
    EXPECT_FALSE(title.ActiveInHierarchy());
}

TEST_F(Tidelord8Table, AJackpotWhoseFishIsGoneIsStillShownAndReported) {
    SitAt(1);
    Dealer().WinJackpot(*Dealer().PlayerAt(1), JpAward::MEGA, 99999);
    Wait(1);
    PlayOut();
    EXPECT_EQ(Server().Requests(OperationCode::GetUserPLayJPEnd).size(), 1u);
    EXPECT_GT(Server().account().balance, 10000);
    ExpectCreditSettled();
}

TEST_F(Tidelord8Table, TenMinutesOfFourGunsLeaveNothingGrowing) {
    constexpr int kMinutes = 10;
    SitAt(1);
    Tap("AutoButton");
    std::vector<int> nodes;
    for (int minute = 0; minute < kMinutes; ++minute) {
        while (Dealer().InviteNeighbour(kMinutes * 60) != nullptr) {
        }
        PlayFor(60);
        nodes.push_back(CountNodes(Scenes::Current()));
        for (const auto& [action, seats] : FishGameInfoGlobal::Get().ReciveCommond) {
            for (const auto& [seat, queue] : seats) EXPECT_LE(queue.size(), 4u) << action << " of seat " << seat;
        }
        EXPECT_LT(Table().fishManager->All().size(), 120u);
        EXPECT_LT(Tweens::ActiveCount(), 200);
    }
    EXPECT_GT(Game().PaidRounds(), 2000);
    // Pools reach the size of the largest shoals early, and each new king adds its own few nodes.
    EXPECT_LT(nodes.back(), nodes[2] * 5 / 4) << Join(nodes, " ");
    Settle();
    ExpectCreditSettled();
}

// The wheel spins where the gun stands. Its second ring lights its effects, the third sets its centre on fire and the
// top prize lights the last; the stop sound is asked for through the whole of each ring's slowing down, so that it
// sounds again while the ring settles.
TEST_F(Tidelord8Table, TheWheelSpinsOnTheGunAndLightsItsEffectsRingByRing) {
    SitAt(1);
    Deal("wheel-top-prize");
    Stake();
    WaitUntil("the wheel", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Wheel; }, 60);
    const SoundPlays plays;
    const auto shown = [](const std::string& name) {
        const Node* node = Sight::Find("Wheel/" + name);
        return node != nullptr && node->ActiveInHierarchy();
    };
    std::vector<std::string> lit;
    Vec2 spunAt;
    WaitUntil(
        "the win",
        [&] {
            for (const char* effect : {"SecondEffs", "FireBall_OnFire", "ThirdsEffs"}) {
                if (shown(effect) && std::ranges::find(lit, effect) == lit.end()) lit.emplace_back(effect);
            }
            if (shown("Point")) spunAt = Sight::Find("Wheel/Point")->Parent()->position.XY();
            return shown("WinPlate");
        },
        60);
    EXPECT_EQ(lit, (std::vector<std::string>{"SecondEffs", "FireBall_OnFire", "ThirdsEffs"}));
    EXPECT_FALSE(shown("FireBall"));
    EXPECT_LT((spunAt - Table().MainPlayer->weaponController->Position()).Length(), 0.1f);
    // Each ring slows down, settles and rests for over four seconds, three times the stop sound's length.
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Crab_Wheel_Roll_Stop), 3 * WheelAward::kRings);
    Settle();
}

// Only the outer rings draw an arrow for "Arrow", and only the inner one its top prize for "1000": elsewhere the label
// is written as it came.
TEST_F(Tidelord8Table, TheWheelDrawsArrowsOutsideAndTheTopPrizeInside) {
    SitAt(1);
    Fish& crab = BringIntoSight(WheelCrab);
    Dealer().Remove(crab.uuid);
    Catch(crab,
          "1:Arrow,2:1000,3:5,4:6,5:7,6:8,7:9,8:10;9:Arrow,10:20,11:30,12:40,13:50,14:60;15:Arrow,16:1000,17:70;3;5");
    WaitUntil("the labels", [] { return Sight::Find("Wheel/Ring/Slot") != nullptr; }, 10);
    const auto named = [](const Node& parent, const std::string& name) {
        std::vector<Node*> found;
        for (Node* child : parent.Children()) {
            if (child->name == name) found.push_back(child);
        }
        return found;
    };
    const std::vector<Node*> rings = named(*Sight::Find("Wheel"), "Ring");
    ASSERT_EQ(rings.size(), 3u);
    struct Slot {
        int ring, slot;
        std::string arrow, label, gold;  // the image drawn, the text written, and written in gold
    };
    for (const Slot& c : {Slot{0, 0, "Arrow", "", ""}, Slot{0, 1, "", "1000", ""}, Slot{1, 0, "Arrow", "", ""},
                          Slot{2, 0, "", "Arrow", ""}, Slot{2, 1, "", "1000", "1000"}}) {
        SCOPED_TRACE(fmt::format("ring {} slot {}", c.ring, c.slot));
        const Node& slot = *named(*rings[c.ring], "Slot").at(c.slot);
        EXPECT_EQ(slot.FindChild("Arrow") != nullptr, !c.arrow.empty());
        const Node* label = slot.FindChild("Label");
        EXPECT_EQ(label != nullptr ? label->Get<Text>().GetText() : "", c.label);
        if (label != nullptr) EXPECT_EQ(label->Get<Text>().style.color == look::kGoldValue.color, !c.gold.empty());
    }
    PlayOut();
}

// Where the credit shows as money, the wheel writes its win as money too.
TEST_F(Tidelord8Table, TheWheelWritesItsWinAsTheCreditIsShown) {
    SitAt(1);
    UserInterfaceInfo().RateType = 2;
    UserInterfaceInfo().IsRate = false;
    Room().ConversionRaito = 10;
    ASSERT_NE(ScoreText(5), Score(5));
    Fish& crab = BringIntoSight(WheelCrab);
    Dealer().Remove(crab.uuid);
    Catch(crab, "1:5,2:6,3:7,4:8,5:9,6:10,7:11,8:12;9:1,10:2,11:3,12:4,13:5,14:6;15:1,16:2,17:3;3;5");
    WaitUntil("the win", [] { return Sight::Find("Wheel/WinPlate/WheelWinText") != nullptr; }, 60);
    EXPECT_EQ(TextOf("WheelWinText"), "w " + ScoreText(5));
    PlayOut();
}

// The developers' auto-test panel belongs to other tables: the setting that shows it there adds nothing here.
TEST_F(Tidelord8Table, TheAutoTestSettingShowsNoPanel) {
    UseAsset("settings.json", R"({"AutoTestSetting_Fish_Active": true})");
    SitAt(1);
    EXPECT_TRUE(UserInterfaceInfo().IsAutoTestSetting_Fish);
    EXPECT_EQ(Sight::Find("AutoTestSettingButton"), nullptr);
}

// The catch sounds by kind, the kings' closing count after theirs, and the songs that odd numbers fall back to.
TEST_F(Tidelord8Table, EachCatchSoundsItsKindAndTheSongsFallBackToTheFirst) {
    SitAt(1);
    struct Case {
        EFishType type;
        FishSound sound;  // None: silent
        bool closesTheCount;
    };
    for (const Case& c : {Case{CritKingSquid, FishSound::None, false}, Case{King_IcePhoenix, FishSound::None, false},
                          Case{WheelCrab, FishSound::Tidelord_GetBigFish_BossCoin, false},
                          Case{King_Octopus, FishSound::Tidelord_Boss_GetOctopus, true},
                          Case{King_GoldenSpiderCrab, FishSound::Tidelord_Boss_GetSpiderCrab, true},
                          Case{King_IceDragon, FishSound::Tidelord_Boss_GetDragon, true}}) {
        SCOPED_TRACE(EnumName(c.type));
        const SoundPlays plays;
        MusicMessage::Dead(c.type);
        if (c.sound != FishSound::None) EXPECT_EQ(plays.Of(c.sound), 1);
        EXPECT_EQ(plays.Of(FishSound::Tidelord_GetFish_CountEnd), c.closesTheCount ? 1 : 0);
        EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_GetPhoenix), 0);
    }

    const SoundPlays plays;
    MusicMessage::CoinJump(5);
    MusicMessage::CoinJump(5);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_CoinJump_a), 2) << "an unknown jump plays even over itself";
    for (const int number : {0, 11}) {
        MusicMessage::PlayNormalBGM(3);
        const SoundPlays songs;
        MusicMessage::PlayNormalBGM(number);
        EXPECT_EQ(songs.Of(FishSong::Tidelord_Scene_Normal_BGM01), 1) << number;
    }
    EXPECT_EQ(MusicMessage::GetBossOutBGMName(GoldenWhale, true), FishSong::Tidelord_BossOut_Normal_BGM_Start);
    EXPECT_EQ(MusicMessage::GetBossOutBGMName(King_Vampire, true), FishSong::Tidelord_BossOut_Vampire_BGM_Start);
    EXPECT_EQ(MusicMessage::GetBossOutBGMName(King_IcePhoenix, true), FishSong::Tidelord_BossOut_Normal_BGM_End);
}

// A weapon's title carries its bet, and a frame title its big win and running win, each a little off by its type.
TEST_F(Tidelord8Table, TheTitlesPlaceTheirBetsAndWinsByType) {
    SitAt(1);
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    const auto place = [&](const char* name) { return titles.GetNode().FindDescendant(name)->position.XY(); };
    titles.SpecialWeaponTitleCtrl(true, JellyFish, 5);
    const Vec2 bet = place("SpecialWeaponTitleBetPlate");
    for (const auto& [type, shift] : {std::pair{BoomCrab, Vec2(0, 7.5f)},
                                      {RainbowGunCrab, Vec2(-2, 10)},
                                      {DrillCrab, Vec2(0, 12)},
                                      {HammerCrab, Vec2(0, 4)}}) {
        titles.SpecialWeaponTitleCtrl(true, type, 5);
        EXPECT_EQ(place("SpecialWeaponTitleBetPlate") - bet, shift) << EnumName(type);
    }
    titles.SpecialWeaponTitleCtrl(false, JellyFish, 0);

    struct FrameTitle {
        EFishType type;
        Vec2 bigWin, win;
    };
    std::optional<Vec2> win;
    for (const auto& [type, bigWin, winShift] :
         {FrameTitle{King_GhostShip, {0, 5}, {0, 15}}, FrameTitle{King_RockSkull, {0, 10}, {0, 25}},
          FrameTitle{King_IcePhoenix, {0, 20}, {0, 15}}, FrameTitle{King_Vampire, {10, 75}, {}}}) {
        SCOPED_TRACE(EnumName(type));
        titles.AwakenKingTitleCtrl(true, type, 1);
        EXPECT_EQ(place("AwakenFrameBigWin"), bigWin);
        if (type == King_Vampire) continue;
        if (!win) win = place("AwakenFrameTitleWinPlate") - winShift;
        EXPECT_EQ(place("AwakenFrameTitleWinPlate") - *win, winShift);
        titles.AwakenKingTitleCtrl(false, type, 0);
    }
}

// The burst under a king's award ball stays lit behind the ball through its 1.5 s at the king, and goes as it sets off.
TEST_F(Tidelord8Table, TheAwardBallsBurstStaysLitUntilTheBallSetsOff) {
    SitAt(1);
    ExpectTheAwardBallsBurstToWaitForTheBall();
}

// The vampire's awakening opens his frame title at the seat at once at its full size, without a bet or a win; the
// other frame kings grow theirs in with their bet.
TEST_F(Tidelord8Table, TheVampiresFrameTitleStandsAtOnceWithoutABet) {
    SitAt(1);
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    const Node& frame = *titles.GetNode().FindDescendant("AwakenFrameTitle");
    const auto plateShown = [&frame](std::string_view text) {
        return frame.FindDescendant(text)->Parent()->ActiveInHierarchy();
    };
    struct Case {
        EFishType type;
        bool atOnce;
    };
    for (const auto& [type, atOnce] : {Case{King_Vampire, true}, Case{King_RockSkull, false}}) {
        SCOPED_TRACE(EnumName(type));
        titles.AwakenKingTitleCtrl(true, type, 5);
        Frame();
        ASSERT_TRUE(frame.ActiveInHierarchy());
        EXPECT_EQ(frame.scale.x == 1, atOnce);
        EXPECT_EQ(plateShown("AwakenFrameTitleBet"), !atOnce);
        EXPECT_FALSE(plateShown("AwakenFrameTitleWin") && atOnce);
        titles.AwakenKingTitleCtrl(false);
        Frame();
        EXPECT_FALSE(frame.ActiveInHierarchy());
    }
}

// A king's banner rises when its win opens; the red dragon's stands smaller where the others rise to, and neither a
// frame title's nor an award ball's picture moves when its win appears.
TEST_F(Tidelord8Table, OnlyAKingsBannerRisesWithItsWin) {
    SitAt(1);
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    const auto banner = [&](const char* title) -> const Node& {
        return *titles.GetNode().FindDescendant(title)->FindChild("Banner");
    };
    struct Case {
        EFishType type;
        float scale, rise;
    };
    std::optional<float> low;
    for (const auto& [type, scale, rise] : {Case{King_Crocodile, 1, 20}, Case{King_RedDragon, 0.8f, 0}}) {
        SCOPED_TRACE(EnumName(type));
        titles.AwakenKingTitleCtrl(true, type, 1);
        Wait(1.1);
        if (!low) low = banner("AwakenTitle").position.y;
        EXPECT_FLOAT_EQ(banner("AwakenTitle").scale.x, scale);
        EXPECT_FLOAT_EQ(banner("AwakenTitle").position.y, *low + 20 - rise);
        titles.AwakenKingTitleOpenWinText(9);
        Wait(0.7);
        EXPECT_FLOAT_EQ(banner("AwakenTitle").position.y, *low + 20);
        titles.AwakenKingTitleCtrl(false);
        Wait(0.6);
    }

    titles.AwakenKingTitleCtrl(true, King_RockSkull, 1);
    Frame();
    const float frame = banner("AwakenFrameTitle").position.y;
    Wait(1.1);
    titles.AwakenKingFrameTitleRunWinText(50, 0.2);
    Wait(0.7);
    EXPECT_FLOAT_EQ(banner("AwakenFrameTitle").position.y, frame);
    titles.AwakenKingTitleCtrl(false);

    titles.KingTitleCtrl(King_Crocodile, {300, 100}, 40);
    Wait(1.2);
    const Node& ball = *titles.GetNode().FindDescendant("AwardBall");
    const float flying = ball.FindChild("Banner")->position.y;
    Wait(2);
    EXPECT_TRUE(ball.FindDescendant("AwardBallWin")->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(ball.FindChild("Banner")->position.y, flying);
}

// A weapon's title pops in with its own start sound, the wheel crab has none to show, and its win has no blank.
TEST_F(Tidelord8Table, AWeaponsTitleOpensWithItsSoundAndShowsItsWinUnspaced) {
    SitAt(1);
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    const Node& title = *titles.GetNode().FindDescendant("SpecialWeaponTitle");
    struct Case {
        EFishType type;
        FishSound start;  // None: silent
        bool shown;
    };
    for (const Case& c : {Case{DrillCrab, FishSound::Tidelord_AwardTitle_Start_Drill, true},
                          Case{RainbowGunCrab, FishSound::None, true}, Case{WheelCrab, FishSound::None, false}}) {
        SCOPED_TRACE(EnumName(c.type));
        titles.SpecialWeaponTitleReset();
        const SoundPlays plays;
        titles.SpecialWeaponTitleCtrl(true, c.type, 5);
        Wait(1.1);
        EXPECT_EQ(title.ActiveInHierarchy(), c.shown);
        for (const FishSound start :
             {FishSound::Tidelord_AwardTitle_Start_Bomb, FishSound::Tidelord_AwardTitle_Start_Drill,
              FishSound::Tidelord_AwardTitle_Start_Hammer, FishSound::Tidelord_AwardTitle_Start_JellyFish}) {
            EXPECT_EQ(plays.Of(start), start == c.start ? 1 : 0);
        }
    }
    titles.SpecialWeaponTitleCtrl(true, HammerCrab, 5);
    Wait(1.1);
    const Node& win = *title.FindDescendant("SpecialWeaponTitleWin");
    titles.SpecialWeaponTitleOpenWinText(false, 12);
    EXPECT_FALSE(win.ActiveInHierarchy());
    titles.SpecialWeaponTitleOpenWinText(true, 12);
    EXPECT_TRUE(win.ActiveInHierarchy());
    EXPECT_EQ(win.Get<Text>().GetText(), "w" + Score(12));
    titles.SpecialWeaponTitleCtrl(false, HammerCrab, 5);
    Wait(0.6);
    EXPECT_FALSE(title.ActiveInHierarchy());
}

// Stars take the seat's slots in turn, each with the star sound, and are gone 0.6 s after they begin to shrink.
TEST_F(Tidelord8Table, StarsTakeTheSlotsInTurnAndLeaveOnTime) {
    SitAt(1);
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    const Node& awards = titles.GetNode().Child("Awards");
    const SoundPlays plays;
    for (const double win : {10, 20, 30}) titles.AwardStarTitleCtrl(GaintClownFish, win);
    Frame();
    ASSERT_EQ(awards.ChildCount(), 3);
    std::vector<float> xs;
    for (const auto& star : awards.ChildList()) xs.push_back(star->position.x);
    EXPECT_EQ(xs.size(), 3u);
    EXPECT_NE(xs[0], xs[1]);
    EXPECT_NE(xs[1], xs[2]);
    EXPECT_NE(xs[0], xs[2]);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_AwardTitle_Star), 3);
    Wait(3.45);
    EXPECT_EQ(awards.ChildCount(), 3) << "they stay until 0.6 s after they begin to shrink";
    Wait(0.3);
    EXPECT_EQ(awards.ChildCount(), 0);
}

// A star shows its own kind for the giant fish, the general lobster and four kings; any other kind's star is the
// giant clown fish's.
TEST_F(Tidelord8Table, AKindWithoutAStarOfItsOwnShowsTheGiantClownFishsStar) {
    SitAt(1);
    ExpectEachStarShows({{GaintPufferFish, GaintPufferFish},
                         {GeneralLobster, GeneralLobster},
                         {King_RedDragon, King_RedDragon},
                         {King_GoldenSpiderCrab, King_GoldenSpiderCrab},
                         {KillerWhale, GaintClownFish},
                         {King_RockSkull, GaintClownFish},
                         {King_GhostShip, GaintClownFish}});
}

// A vortex's title keeps its win back for the vortex's time, three seconds when it is not told one.
TEST_F(Tidelord8Table, AVortexTitleShowsItsWinAfterTheVortexsTime) {
    SitAt(1);
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    for (const auto& [info, shownAfter] : {std::pair{"4.5", 5.0}, std::pair{"", 3.5}}) {
        SCOPED_TRACE(info);
        const SoundPlays plays;
        const Ref<SpecialTitle> title = titles.AwardSpecialTitleCtrl(Special_Vortex, info, 30, 2);
        ASSERT_TRUE(title);
        const Node& win = *title->GetNode().FindDescendant("SpecialTitleWin");
        EXPECT_EQ(plays.Of(FishSound::Tidelord_AwardTitle_Vortex), 1);
        Wait(shownAfter - 0.2);
        EXPECT_FALSE(win.ActiveInHierarchy());
        Wait(0.4);
        EXPECT_TRUE(win.ActiveInHierarchy());
        EXPECT_EQ(win.Get<Text>().GetText(), Score(30));
        Wait(4);
    }
}

// The lightning chain's and the vortex's titles count their win up unseen in the second after they open: a win that
// shows within it is still counting, and goes on to the whole.
TEST_F(Tidelord8Table, AChainOrVortexWinShownEarlyIsStillCounting) {
    SitAt(1);
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    for (const EFishType type : {Special_Vortex, Special_LigntningChain}) {
        SCOPED_TRACE(EnumName(type));
        const Ref<SpecialTitle> title = titles.AwardSpecialTitleCtrl(type, type == Special_Vortex ? "0.2" : "", 30, 2);
        ASSERT_TRUE(title);
        const Node& win = *title->GetNode().FindDescendant("SpecialTitleWin");
        Wait(0.6);
        if (type == Special_LigntningChain) title->AwardSpecialTitleCtrl("IsEnd");
        Wait(0.2);
        ASSERT_TRUE(win.ActiveInHierarchy());
        EXPECT_NE(win.Get<Text>().GetText(), Score(30)) << "still counting";
        EXPECT_NE(win.Get<Text>().GetText(), Score(0));
        Wait(0.8);
        EXPECT_EQ(win.Get<Text>().GetText(), Score(30));
        Wait(4);
    }
}

// The lightning chain's title and the dragon boat's power-up wait for their fish's orders however long they take; a
// fish that is taken away before it has given them lets its title go on to its end.
TEST_F(Tidelord8Table, ATitleWaitsForItsFishsOrdersAsLongAsTheyTake) {
    SitAt(1);
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    const auto open = [this, &titles](EFishType type) {
        const Ref<SpecialTitle> title = titles.AwardSpecialTitleCtrl(type, type == Activy_DragonBoat ? "2" : "", 30, 2);
        Wait(60);
        return title;
    };
    Ref<SpecialTitle> title = open(Special_LigntningChain);
    ASSERT_TRUE(title);
    const Node* win = title->GetNode().FindDescendant("SpecialTitleWin");
    EXPECT_FALSE(win->ActiveInHierarchy()) << "the chain still strikes";
    title->AwardSpecialTitleCtrl("IsEnd");
    Wait(0.2);
    EXPECT_TRUE(win->ActiveInHierarchy());

    title = open(Activy_DragonBoat);
    ASSERT_TRUE(title);
    win = title->GetNode().FindDescendant("SpecialTitleWin");
    EXPECT_EQ(win->Get<Text>().GetText(), Score(30)) << "the boat's fish is still to come";
    title->AwardSpecialTitleCtrl("GetFish;5");
    Wait(2);
    EXPECT_EQ(win->Get<Text>().GetText(), Score(37));
    Wait(60);
    EXPECT_TRUE(title) << "the power-up still plays";
    title->AwardSpecialTitleCtrl("IsEnd");
    Wait(3);
    EXPECT_FALSE(title);

    for (const EFishType type : {Special_LigntningChain, Activy_DragonBoat}) {
        SCOPED_TRACE(EnumName(type));
        title = open(type);
        ASSERT_TRUE(title);
        {
            TitleHold fish(title);
        }
        Wait(5);
        EXPECT_FALSE(title) << "its fish is gone";
    }
}

// Taking up the normal gun stands it straight out from the seat, swaying at once without an opening, while the lock gun
// keeps the aim of the gun before and its opening gives way to its sway a fifth of a second in.
TEST_F(Tidelord8Table, TheNormalGunStandsUpSwayingAndTheLockGunsOpeningIsCutShort) {
    SitAt(1);
    const WeaponController& gun = *Table().MainPlayer->weaponController;
    const Animator& barrel = gun.GetNode().Child("Recoil").Get<Animator>();
    Tap(gun.Position() + Vec2(300, 150));
    Wait(0.3);
    const float aimed = gun.GetNode().rotation.z;
    ASSERT_GT(std::abs(DeltaAngle(aimed, 0)), 10);
    Tap("LockButton");
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Lock);
    EXPECT_EQ(gun.GetNode().rotation.z, aimed) << "the lock gun keeps the aim";
    EXPECT_EQ(barrel.StateName(), "Open");
    Wait(0.1);
    EXPECT_EQ(barrel.StateName(), "Open");
    Wait(0.15);
    EXPECT_EQ(barrel.StateName(), "Idel") << "a fifth of a second in";
    Tap("LockButton");
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
    EXPECT_EQ(barrel.StateName(), "Idel") << "the normal gun opens bare";
    EXPECT_EQ(gun.GetNode().rotation.z, 0) << "the normal gun stands up";
    EXPECT_EQ(Sent("Move").back().GunAngle, 0);
}

// Both guns settle into their idle sway as soon as the player lets go or switches auto fire off, and the lock gun as
// its fish is lost; until then the lock gun's barrel holds the pose that each shot left it in.
TEST_F(Tidelord8Table, TheNormalAndLockGunsSwayOnlyAsThePlayerLetsGoOrTheFishIsLost) {
    SitAt(1);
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
    EXPECT_EQ(barrel.StateName(), "Idel") << "the normal gun let go";

    Tap("LockButton");
    Fish& turtle = BringIntoSight(SeaTurtle);
    gun.currentWeapon->ChangeLockFish(SeaTurtle);
    for (int shot = 0; shot < 30; ++shot) Deal("lose");
    UserInterfaceInfo().Auto = true;
    untilAShot();
    std::set<std::string> states;
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        states.insert(std::string(barrel.StateName()));
    }
    EXPECT_EQ(states, std::set<std::string>{"Shoot"}) << "between the lock gun's shots";
    UserInterfaceInfo().Auto = false;
    Frame();
    EXPECT_EQ(barrel.StateName(), "Idel") << "auto fire switched off";

    UserInterfaceInfo().Auto = true;
    untilAShot();
    turtle.isDead = true;
    Frame();
    EXPECT_EQ(barrel.StateName(), "Idel") << "the lock gun's fish lost";
    UserInterfaceInfo().Auto = false;
}

// An area weapon finds a fish of the area weapons' kinds once for each of its hit areas inside, and no fish that is
// dead, out of the field, not to be attacked or of another kind; each check starts afresh.
TEST_F(Tidelord8Table, AnAreaListsEachFishOnceForEveryHitAreaInside) {
    SitAt(1);
    Fish& turtle = BringIntoSight(SeaTurtle);
    const Fish& shark = BringIntoSight(Shark);
    turtle.hitAreas.push_back({turtle.body->GetNode(), ColliderShape::Circle(10)});
    Frame();
    Node& strike = AddNode(Table().GetNode(), "Strike");
    const ColliderAreaCheck& area = strike.Add<ColliderAreaCheck>(kField.Size() * 1.2f);
    const auto count = [&area](const Fish& fish, const ColliderAreaCheck* in = nullptr) {
        return std::ranges::count((in != nullptr ? *in : area).CheckFishInArea(), &fish);
    };
    EXPECT_EQ(count(turtle), 2);
    EXPECT_EQ(count(turtle), 2) << "checked again";
    EXPECT_EQ(count(shark), 0) << "not a kind the area weapons hit";
    EXPECT_EQ(std::ranges::count(area.CheckFishInArea(SpecialRange), &turtle), 0) << "another range";

    const std::function<void(Fish&, bool)> changes[] = {
        [](Fish& fish, bool on) { fish.isDead = on; },
        [](Fish& fish, bool on) { fish.canAttackTarget = !on; },
        [](Fish& fish, bool on) { fish.GetNode().position = on ? Vec2(5000, 0) : Vec2(); },
    };
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        changes[change](turtle, true);
        EXPECT_EQ(count(turtle), 0) << change;
        changes[change](turtle, false);
    }

    // An area 40 across, 45 from the middle of a hit area 10 in radius, reaches it only when its parent doubles it.
    turtle.hitAreas.erase(turtle.hitAreas.begin());
    Frame();
    const Vec2 beside = turtle.hitAreas.front().node->WorldPosition().XY() + Vec2(45, 0);
    Node& parent = AddNode(Table().GetNode(), "Scaled");
    Node& small = AddNode(parent, "Small");
    const ColliderAreaCheck& near = small.Add<ColliderAreaCheck>(Vec2(40, 40));
    for (const float scale : {1.f, 2.f}) {
        parent.SetScale(scale);
        small.position = (beside - parent.WorldPosition().XY()) / scale;
        EXPECT_EQ(count(turtle, &near), scale == 2 ? 1 : 0) << scale;
    }
}

// A touch that takes a fish already dying lets it go at once, and the lock gun sways again as it does, although it
// held no fish before and the finger is still down.
TEST_F(Tidelord8Table, TheLockGunSwaysAsATouchTakesADyingFish) {
    SitAt(1);
    const Animator& barrel = Table().MainPlayer->weaponController->GetNode().Child("Recoil").Get<Animator>();
    Tap("LockButton");
    Fish& turtle = BringIntoSight(SeaTurtle);
    Weapon& lockGun = *Table().MainPlayer->weaponController->currentWeapon;
    lockGun.ChangeLockFish(SeaTurtle);
    for (int shot = 0; shot < 30; ++shot) Deal("lose");
    UserInterfaceInfo().Auto = true;
    WaitUntil("a shot", [&barrel] { return barrel.StateName() == "Shoot"; }, 2);
    // No more shots, and no fish held, with the barrel still in its shot's pose.
    MainUser().SetArtCredit(0);
    lockGun.ChangeLockFish(MantaRay);
    Wait(0.3);
    ASSERT_EQ(barrel.StateName(), "Shoot");

    turtle.isDead = true;
    Input::InjectPointerDown(turtle.GetPosition());
    Frame();
    EXPECT_EQ(barrel.StateName(), "Idel");
    Input::InjectPointerUp(turtle.GetPosition());
    UserInterfaceInfo().Auto = false;
    MainUser().SetArtCredit(10000);
    Frame();
}

// Each of the player's lock shots sets the gun's discharge off at its muzzle, and it dies away within a quarter of a
// second; another seat's lock shots show none.
TEST_F(Tidelord8Table, EachOfThePlayersLockShotsDischargesAtTheMuzzle) {
    SitAt(1);
    Tap("LockButton");
    BringIntoSight(SeaTurtle);
    WeaponController& gun = *Table().MainPlayer->weaponController;
    gun.currentWeapon->ChangeLockFish(SeaTurtle);
    const auto discharge = [](const PlayerController& seat) {
        return seat.weaponController->currentWeapon->GetNode().FindChild("LockElec");
    };
    for (int shot = 0; shot < 30; ++shot) Deal("lose");
    const std::size_t fired = Sent("Fire").size();
    UserInterfaceInfo().Auto = true;
    WaitUntil("a shot", [&] { return Sent("Fire").size() > fired; }, 1);
    UserInterfaceInfo().Auto = false;
    const Node* elec = discharge(*Table().MainPlayer);
    ASSERT_NE(elec, nullptr);
    EXPECT_TRUE(elec->ActiveInHierarchy());
    EXPECT_LT(Distance(elec->position.XY(), gun.Muzzle()), 1);
    Wait(0.3);
    EXPECT_FALSE(elec->ActiveInHierarchy()) << "it has died away";

    server::Player& neighbour = *Dealer().Neighbour();
    neighbour.account.balance = 0;  // so that it doesn't shoot
    Wait(1);
    const PlayerController& seat = Table().Seat(neighbour.seat);
    Receive(CommandType::Fire, {.GunNum = neighbour.seat, .GunType = 3, .BetCoin = 1, .Credit = 500});
    Wait(0.1);
    ASSERT_EQ(seat.GetWeaponType(), WeaponType::Lock);
    EXPECT_EQ(discharge(seat), nullptr);
}

// The lock gun's recoil runs twice as fast as the lightning gun's, and stands at its end until the next cue.
TEST_F(Tidelord8Table, TheLockGunsRecoilRunsTwiceAsFastAsTheLightningGuns) {
    SitAt(1);
    const Animator& barrel = Table().MainPlayer->weaponController->GetNode().Child("Recoil").Get<Animator>();
    for (const auto& [button, recoil] : {std::pair{"LockButton", 0.09}, std::pair{"LightningButton", 0.18}}) {
        SCOPED_TRACE(button);
        Tap(button);
        BringIntoSight(SeaTurtle);
        for (int shot = 0; shot < 30; ++shot) Deal("lose");
        Table().MainPlayer->weaponController->currentWeapon->ChangeLockFish(SeaTurtle);
        UserInterfaceInfo().Auto = true;
        WaitUntil("a shot", [&barrel] { return barrel.StateName() == "Shoot" && barrel.NormalizedTime() < 0.25f; }, 2);
        const double shotAt = Time::Now();
        WaitUntil("most of its recoil", [&barrel] { return barrel.NormalizedTime() >= 0.9f; }, 1);
        EXPECT_NEAR(Time::Now() - shotAt, 0.9 * recoil, 0.03);
        UserInterfaceInfo().Auto = false;
        Wait(0.5);
    }
}

// When the lock gun's fish has gone, its shot at the next fish of that kind still carries the aim at the one before;
// the gun turns to the new fish only after it.
TEST_F(Tidelord8Table, TheLockGunsShotAtTheNextFishLeavesBeforeTheGunTurns) {
    SitAt(1);
    Tap("LockButton");
    const int first = Dealer().Spawn(SeaTurtle, 0.45).no;
    Dealer().Spawn(SeaTurtle, 0.1);
    Dealer().SendScript();
    Wait(3);
    WeaponController& gun = *Table().MainPlayer->weaponController;
    gun.currentWeapon->ChangeLockFish(SeaTurtle);
    Frame();
    Fish* fish = Table().fishManager->FindFishNo(first);
    ASSERT_NE(fish, nullptr);
    const float aimed = gun.Angle();
    fish->isDead = true;
    Deal("lose");
    UserInterfaceInfo().Auto = true;
    Frame();
    UserInterfaceInfo().Auto = false;
    const std::vector<GunActionInfo> fires = Sent("Fire");
    ASSERT_FALSE(fires.empty());
    EXPECT_NE(fires.back().FishNo, first);
    EXPECT_NEAR(fires.back().GunAngle, aimed, 0.01) << "the gun turned first";
    Frame();
    EXPECT_GT(std::abs(DeltaAngle(gun.Angle(), aimed)), 1) << "the next fish stands where the first stood";
}

// Going back to the normal gun leaves the lock icon as it stood, even once its fish has gone.
TEST_F(Tidelord8Table, TheLockIconStaysAsItStoodWithTheNormalGun) {
    SitAt(1);
    Tap("LockButton");
    Fish& turtle = BringIntoSight(SeaTurtle);
    Table().MainPlayer->weaponController->currentWeapon->ChangeLockFish(SeaTurtle);
    Frame();
    const Node& icon = *Sight::Find("LockFishIcon");
    ASSERT_TRUE(icon.ActiveInHierarchy());
    const Color lit = icon.color;
    Tap("LockButton");
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
    turtle.isDead = true;
    Wait(0.5);
    EXPECT_TRUE(icon.ActiveInHierarchy());
    EXPECT_EQ(icon.color, lit) << "it follows its fish";
}

// The rainbow gun shows its range as soon as it stands within a tenth of the table's unit of the gun, while its flight
// still runs, and half a second later stands ready.
TEST_F(Tidelord8Table, TheRainbowGunShowsItsRangeAsItNearsTheGun) {
    SitAt(1);
    Catch(BringIntoSight(RainbowGunCrab), "");
    const auto isHeld = [] { return Table().MainPlayer->GetWeaponType() == WeaponType::RainbowGun; };
    WaitUntil("the rainbow gun", isHeld, 5);
    const WeaponController& gun = *Table().MainPlayer->weaponController;
    const Node& cannon = gun.currentWeapon->GetNode().Child("Cannon");
    WaitUntil("its range", [&] { return cannon.FindChild("Range") != nullptr; }, 4);
    const float left = Distance(cannon.position.XY(), gun.Position());
    EXPECT_GT(left, 0) << "its flight is over";
    EXPECT_LE(left, 0.1f * kUnit + 0.5f);
    WaitUntil("the rainbow gun's end", [&] { return !isHeld(); }, 40);
}

// A neighbour's rainbow gun or drill that its seat fires while it still grows out of its crab fires from there at once,
// without flying on to the gun.
TEST_F(Tidelord8Table, ANeighboursCannonFiredOnItsWayFiresFromWhereItIs) {
    SitAt(1);
    server::Player& neighbour = *Dealer().Neighbour();
    neighbour.account.balance = 0;  // so that it doesn't shoot
    Wait(1);
    PlayerController& seat = Table().Seat(neighbour.seat);
    for (const auto& [crab, weapon, wire] :
         {std::tuple{RainbowGunCrab, WeaponType::RainbowGun, 6}, std::tuple{DrillCrab, WeaponType::Drill, 7}}) {
        SCOPED_TRACE(EnumName(crab));
        const Fish& fish = BringIntoSight(crab);
        Receive(CommandType::GetWin, {.GunNum = seat.PlayerSeat,
                                      .GunType = 1,
                                      .BetCoin = 1,
                                      .FishNo = fish.uuid,
                                      .Credit = 500,
                                      .Win = 10,
                                      .Info = ""});
        WaitUntil("the cannon", [&] { return seat.GetWeaponType() == weapon; }, 5);
        Wait(0.3);
        const Node& cannon = seat.weaponController->currentWeapon->GetNode().Child("Cannon");
        const Vec2 firedAt = cannon.position.XY();
        ASSERT_GT(Distance(firedAt, seat.weaponController->Position()), 2 * kUnit);
        Receive(CommandType::Fire, {.GunNum = seat.PlayerSeat, .GunType = wire, .BetCoin = 1, .Credit = 500});
        Wait(0.1);
        if (weapon == WeaponType::RainbowGun) {
            EXPECT_NE(cannon.FindChild("Elecanon"), nullptr) << "its beam";
            Wait(1.5);
            EXPECT_LT(Distance(cannon.position.XY(), firedAt), 1) << "it flew on";
        } else {
            Wait(0.2);
            EXPECT_GT(Distance(cannon.position.XY(), firedAt), 2 * kUnit) << "it waits for nothing";
        }
        WaitUntil("the cannon's end", [&] { return seat.GetWeaponType() != weapon; }, 40);
    }
}

TEST_F(Tidelord8Table, OnlyThePlayerPanelHoldsTheGunBackNotTheFloatingMenu) {
    SitAt(1);
    ExpectOnlyThePlayerPanelToHoldTheGunBack();
}
TEST_F(Tidelord8Table, ThePictureKingsShakeByTwentyFiveAndTheSpiderCrabTurnsWithItsPath) {
    SitAt(1);
    ExpectThePictureKingsShakeByTwentyFiveAndTheSpiderCrabTurns("1");
}

// A caught rock skull's head and guitars stand still, while its ground break and fire play on.
TEST_F(Tidelord8Table, ACaughtRockSkullsModelStandsStillWhileItsEffectsPlayOn) {
    SitAt(1);
    ExpectACaughtRockSkullsModelStandsStillWhileItsEffectsPlayOn("2;2,10_30,5_15,15_45");
}

TEST_F(Tidelord8Table, TheRockSkullBreaksTheGroundAgainAsItLeavesOnlyOnceTheFirstBreakIsOver) {
    SitAt(1);
    ExpectTheRockSkullBreaksTheGroundAgainOnlyOnceItsFirstBreakIsOver();
}

// At the normal speed the mermaid calls once, with its kiss, 3 s after it comes, and the phoenix once, with its
// flight, 7.6 s after.
TEST_F(Tidelord8Table, TheMermaidKissesAndThePhoenixFliesOnceOnCue) {
    SitAt(1);
    for (const auto& [king, call, at] : {std::tuple{King_Mermaid, FishSound::Tidelord_Boss_Mermaid_Kiss, 3.0},
                                         std::tuple{King_Phoenix, FishSound::Tidelord_Boss_Phoenix_Fly, 7.6}}) {
        SCOPED_TRACE(EnumName(king));
        const SoundPlays plays;
        const int fishNo = Dealer().Spawn(king).no;
        Dealer().SendScript();
        WaitUntil("the king", [&] { return Table().fishManager->FindFishNo(fishNo) != nullptr; }, 1);
        Wait(at - 0.1);
        EXPECT_EQ(plays.Of(call), 0) << "not yet";
        Wait(0.2);
        EXPECT_EQ(plays.Of(call), 1) << "on cue";
        Wait(3);
        EXPECT_EQ(plays.Of(call), 1) << "and only once";
    }
}

// A hit turns the rock skull red, and it whitens again in 0.35 s; a second hit meanwhile starts no flash of its own.
TEST_F(Tidelord8Table, TheRockSkullFlashesOnceForTwoHitsWithinItsFlash) {
    SitAt(1);
    auto* skull = dynamic_cast<FishKing*>(
        Script({.No = 9460, .FishType = ToInt(King_RockSkull), .PathType = 1, .SyncValue = 5, .TotalTime = 40}));
    ASSERT_NE(skull, nullptr);
    ASSERT_FALSE(skull->skin.empty());
    const Node& skin = *skull->skin.front();
    skull->Hit();
    Frame();
    EXPECT_LT(skin.color.g, 0.2f) << "red";
    Wait(0.18);
    skull->Hit();
    Wait(0.17);
    EXPECT_FLOAT_EQ(skin.color.g, 1) << "white again 0.35 s after the first hit";
}

// The mermaid, the phoenix, Poseidon and the rock skull cast no shadow; the spider crab casts its own.
TEST_F(Tidelord8Table, OfTheKingsWithoutASkeletalShadowOnlyTheSpiderCrabCastsOne) {
    SitAt(1);
    int fishNo = 9440;
    // The skeletal kings without a shadow of their own go with them.
    for (const EFishType king :
         {King_SpiderCrab, King_Mermaid, King_Phoenix, King_Poseidon, King_RockSkull, King_FireDragon,
          King_ThunderDragon, King_RedDragon, King_Vampire, King_GhostShip, King_IcePhoenix, King_IceDragon}) {
        SCOPED_TRACE(EnumName(king));
        const Fish* fish =
            Script({.No = ++fishNo, .FishType = ToInt(king), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
        ASSERT_NE(fish, nullptr);
        const std::vector<FishBody*> bodies = fish->GetNode().FindAllInChildren<FishBody>(true);
        const bool shadowed = std::ranges::any_of(bodies, [](const FishBody* body) { return body->hasShadow; });
        EXPECT_EQ(shadowed, king == King_SpiderCrab);
    }
}

// The kings with a skeletal shadow, the crocodile, the dragon turtle, the angler fish, the octopus and the golden
// spider crab, cast it black under them.
TEST_F(Tidelord8Table, TheKingsWithASkeletalShadowCastItBlack) {
    SitAt(1);
    int fishNo = 9460;
    for (const EFishType king :
         {King_Crocodile, King_DragonTurtle, King_AnglerFish, King_Octopus, King_GoldenSpiderCrab}) {
        SCOPED_TRACE(EnumName(king));
        const Fish* fish = Script({.No = ++fishNo,
                                   .FishType = ToInt(king),
                                   .PathType = 1,
                                   .SyncValue = 5,
                                   .TotalTime = 40,
                                   .Info = king == King_GoldenSpiderCrab ? "0,1" : ""});
        ASSERT_NE(fish, nullptr);
        std::vector<Color> shadows;
        for (const FishBody* body : fish->GetNode().FindAllInChildren<FishBody>(true)) {
            if (body->hasShadow) shadows.push_back(body->shadow);
        }
        if (const Node* shadow = fish->GetNode().FindDescendant("Shadow")) {
            for (const Image* part : shadow->FindAllInChildren<Image>(true)) shadows.push_back(part->GetNode().color);
        }
        ASSERT_FALSE(shadows.empty());
        for (const Color& color : shadows) EXPECT_EQ(color, (Color{0, 0, 0, 1}));
    }
}

// The tip's pulse a second in swells its frame, which holds neither the icon nor the rest of the tip.
TEST_F(Tidelord8Table, TheCrabsTipPulsesItsFrameAlone) {
    SitAt(1);
    Table().tipControl->OpenTip(DrillCrab);
    Wait(1.05);
    const Node& tip = *Table().tipControl->GetNode().FindChild("CrabTip");
    const Node& frame = tip.Child("Frame");
    float swell = 0;
    for (int frames = 0; frames < 40; ++frames, Frame()) swell = std::max(swell, std::abs(frame.scale.x - 1));
    EXPECT_GT(swell, 0.05f);
    EXPECT_EQ(tip.Child("Icon").Parent(), &tip);
    EXPECT_FLOAT_EQ(tip.scale.x, 1);
    Wait(2);
}

TEST_F(Tidelord8Table, ATipToldAgainWhileItShowsEndsWithTheFirstShow) {
    SitAt(1);
    ExpectATipToldAgainToEndWithTheFirstShow();
}

TEST_F(Tidelord8Table, ACountingBurstKeepsItsSizeAndHoveringCoinsStopJustBelowTheTop) {
    SitAt(1);
    ExpectACountingBurstToKeepItsSizeAndHoveringCoinsToStopJustBelowTheTop();
}

// The coins that have reached the seat wait there, still shrinking, for the burst's last one.
TEST_F(Tidelord8Table, ArrivedCoinsWaitAtTheSeatForTheLastOne) {
    SitAt(1);
    ExpectArrivedCoinsToWaitAtTheSeat(true);
}

TEST_F(Tidelord8Table, AnAmountStaysOutOfSightWithABurstThatStartsOffTheScreen) {
    SitAt(1);
    ExpectAnAmountToStayOutOfSightWithABurstThatStartsOffTheScreen(true);
}

// A seat's name keeps to the outer end of its plate, and the "+win" that rises from its credit is opaque white.
TEST_F(Tidelord8Table, ASeatsNameKeepsToItsOuterEdgeAndItsRisingWinIsWhite) {
    SitAt(1);
    for (int seat = 1; seat <= kMaxPlayer; ++seat) {
        SeatPanel& panel = Table().mBetPlaneController->Panel(seat);
        const Node& plate = panel.GetNode().Child("PlayerInfo").Child("CreditBox");
        EXPECT_EQ(plate.Child("NameText").Get<Text>().style.align,
                  panel.GetNode().position.x < 0 ? Align::Left : Align::Right);
        panel.UpdateScore(seat * 100);
        const std::vector<Node*> texts = panel.GetNode().Child("PlusTexts").Children();
        const auto rising = std::ranges::find_if(texts, [seat](const Node* text) {
            return text->ActiveSelf() && text->Get<Text>().GetText() == "+" + Score(seat * 100);
        });
        ASSERT_NE(rising, texts.end()) << seat;
        EXPECT_EQ((*rising)->Get<Text>().style.color, kWhite);
        EXPECT_FALSE((*rising)->Get<Text>().style.gradient.has_value());
    }
}

// The special award's rings hold still and only change their colours, both cycles setting off as the banner starts,
// each colour running into the next at the tweens' own ease: the second ring, shown once the banner has grown in, is
// three quarters of the way from magenta to blue at 1.5 s, half way through that second.
TEST_F(Tidelord8Table, TheSpecialAwardsRingsHoldStillAndCycleFromTheBannersStart) {
    SitAt(1);
    Table().SpecialAwardCtrl(Table().MainPlayer->AwardPosition(), {});
    Wait(1.5);
    const Node& banner = *Table().SpecialAward->GetNode().FindDescendant("SpecialAward");
    const Node& loop = *banner.FindDescendant("ExplosLoop");
    ASSERT_TRUE(loop.ActiveInHierarchy());
    EXPECT_NEAR(loop.color.r, 0.25, 0.05);
    EXPECT_NEAR(loop.color.b, 1, 0.01);
    for (const char* ring : {"Explos", "ExplosLoop"}) {
        EXPECT_EQ(banner.FindDescendant(ring)->rotation.z, 0) << ring;
        EXPECT_EQ(banner.FindDescendant(ring)->Find<Animator>(), nullptr) << ring;
    }
    Wait(7);
    ExpectASecondSpecialAwardToSetItsRingsOffFromRedAgain(0.75);
}

// The dragon boat's plain title raises its ribbon by 20 over the second after its count.
TEST_F(Tidelord8Table, TheDragonBoatsPlainTitleRaisesItsRibbonAfterItsCount) {
    SitAt(1);
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    titles.AwardSpecialTitleCtrl(Activy_DragonBoat, "1", 300, 0);
    const Node& ribbon = *titles.GetNode().FindDescendant("Activy_DragonBoatTitle")->FindDescendant("Banner");
    Wait(0.95);
    const float resting = ribbon.position.y;
    EXPECT_EQ(resting, -6) << "where it stands without the win";
    Wait(0.55);
    EXPECT_GT(ribbon.position.y, resting + 5) << "on its way";
    EXPECT_LT(ribbon.position.y, resting + 17);
    Wait(0.6);
    EXPECT_NEAR(ribbon.position.y, resting + 20, 0.01);
    Wait(5);
}

// The crit king squid's title and the dragon boat's power-up title hold their ribbon still as their win shows.
TEST_F(Tidelord8Table, TheSquidsAndThePowerUpsTitlesHoldTheirRibbonStill) {
    SitAt(1);
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    for (const auto& [type, info, opened] : {std::tuple{CritKingSquid, "", 0.55}, {Activy_DragonBoat, "2", 0.05}}) {
        SCOPED_TRACE(EnumName(type));
        titles.AwardSpecialTitleCtrl(type, info, 300, 20);
        const Node& ribbon = *titles.GetNode().FindDescendant(EnumName(type) + "Title")->FindDescendant("Banner");
        Wait(opened);
        const float opening = ribbon.position.y;
        for (int step = 0; step < 4; ++step) {
            Wait(0.2);
            EXPECT_EQ(ribbon.position.y, opening) << "through the count, " << step;
        }
        Wait(30);
    }
}

// The squid's title opens under a light that rises to half as large again and to full strength in half a second, with
// the title's sound, and goes out in a quarter of a second as the title grows; no blast opens it.
TEST_F(Tidelord8Table, TheSquidsTitleOpensUnderARisingLightThatGoesOutAsTheTitleGrows) {
    SitAt(1);
    ExpectTheSquidsTitleToOpenUnderARisingLight(3);
}

// A quit that names the player's own seat empties it as it empties a neighbour's: the seat and its gun go, and a tap on
// the sea fires nothing.
TEST_F(Tidelord8Table, AQuitOfTheOwnSeatEmptiesIt) {
    SitAt(1);
    ExpectAQuitOfTheOwnSeatToEmptyIt();
}

// As the golden crab goes out at 9 s its win and its emblem are gone at once; the crab itself is gone a second later.
TEST_F(Tidelord8Table, TheGoldenCrabGoesOutWithoutItsWinAndEmblem) {
    SitAt(1);
    Table().onAwakenKing.Raise({.kingType = King_GoldenSpiderCrab,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 400,
                                .plan = ReadAwakening(King_GoldenSpiderCrab, "5")});
    const Node& show =
        *Scenes::Find<AwakenKingAnimManager>()->GetNode().FindDescendant("King_GoldenSpiderCrabAwakening");
    Wait(4.1);
    ASSERT_NE(show.FindDescendant("Show_Double"), nullptr);
    const Node& crab = *show.FindDescendant("GoldenCrab");
    const Node& win = *show.FindDescendant("GoldenCrabWin")->Parent();
    Wait(4.8);
    EXPECT_TRUE(win.ActiveInHierarchy());
    EXPECT_EQ(show.FindDescendant("GoldenCrabWin")->Get<Text>().GetText(), Score(400));
    Wait(0.2);
    EXPECT_FALSE(win.ActiveInHierarchy());
    EXPECT_FALSE(show.FindDescendant("Show_Double")->ActiveInHierarchy());
    EXPECT_TRUE(crab.ActiveInHierarchy());
    EXPECT_GT(crab.scale.x, 0.1f) << "going out";
    Wait(1);
    EXPECT_FALSE(crab.ActiveInHierarchy());
    Wait(1.5);
}

// The guns' targets and auto fishing look for a kind in the table's order: that in which the fish swam in, where one
// that comes takes the place of the last to leave.
TEST_F(Tidelord8Table, AFishSoughtByItsKindIsTheFirstToHaveTakenItsPlace) {
    SitAt(1);
    ExpectAFishSoughtByItsKindIsTheFirstToHaveTakenItsPlace();
}

// The accumulate frame is written "0" each time it is shown or hidden; a reset of its total leaves the text alone, so
// a finished weapon's total stays up until its frame closes.
TEST_F(Tidelord8Table, TheAccumulateFrameIsWrittenZeroAsItOpensAndAResetKeepsItsText) {
    SitAt(1);
    BetPlaneController& plane = *Table().mBetPlaneController;
    const int seat = Table().MainPlayer->PlayerSeat;
    const Text& text = plane.Panel(seat).GetNode().FindDescendant("AccumulateScoreText")->Get<Text>();
    plane.AddAccumulateScore(seat, 15);
    Wait(0.3);
    plane.AccumulateScoreFrameControl(seat, true, 1);
    EXPECT_EQ(text.GetText(), "0") << "shown after a catch";
    plane.AddAccumulateScore(seat, 25);
    Wait(0.3);
    plane.UpdateEndAccumulateScore(seat);
    plane.ResetAccumulateScore(seat);
    EXPECT_EQ(text.GetText(), Score(40)) << "the reset keeps the total written";
    EXPECT_EQ(plane.GetAccumulateScore(seat), 0);
    plane.AccumulateScoreFrameControl(seat, false, 1);
    EXPECT_EQ(text.GetText(), "0");
}

// The orb of the octopus and of the spider crab comes up from transparent in 0.2 s as their awakening opens.
TEST_F(Tidelord8Table, TheMultiplierKingsOrbFadesInOverAFifthOfASecond) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    for (const auto& [king, plan] : {std::pair{King_Octopus, "3,4"}, std::pair{King_SpiderCrab, "2,3"}}) {
        SCOPED_TRACE(EnumName(king));
        Table().onAwakenKing.Raise({.kingType = king,
                                    .awardPlayer = Table().MainPlayer,
                                    .position = {300, -200},
                                    .bet = 1,
                                    .plan = ReadAwakening(king, plan)});
        const Node& orb = *manager.GetNode().FindDescendant(EnumName(king) + "Awakening")->FindDescendant("Orb");
        EXPECT_LT(orb.alpha, 0.1f) << "it comes up from transparent";
        Wait(0.1);
        EXPECT_GT(orb.alpha, 0.2f);
        EXPECT_LT(orb.alpha, 0.8f);
        Wait(0.15);
        EXPECT_FLOAT_EQ(orb.alpha, 1) << "in 0.2 s";
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 40);
        Wait(1);
    }
}

// Lightning strikes at every attack of the octopus and of the spider crabs but the last, which bursts alone.
TEST_F(Tidelord8Table, TheMultiplierKingsLastAttackBurstsWithoutLightning) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    struct Case {
        EFishType king;
        const char* plan;
        int plainAttacks;
    };
    for (const Case& test : {Case{King_Octopus, "3,4", 1}, Case{King_Octopus, "3", 0},
                             Case{King_SpiderCrab, "2,3,4", 2}, Case{King_SpiderCrab, "5", 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(test.king), test.plan));
        Table().onAwakenKing.Raise({.kingType = test.king,
                                    .awardPlayer = Table().MainPlayer,
                                    .position = {300, -200},
                                    .bet = 1,
                                    .plan = ReadAwakening(test.king, test.plan)});
        const Node& stage = *manager.GetNode().FindDescendant(EnumName(test.king) + "Awakening")->FindChild("Stage");
        // An effect that was not there the frame before is one more of them; a lightning may take the place of the
        // one before it in the same frame.
        std::set<const Node*> before;
        std::ptrdiff_t thunders = 0, blasts = 0;
        WaitUntil(
            "its end",
            [&] {
                if (manager.IsEnd()) return !Table().IsBossAnim;
                std::set<const Node*> now;
                for (const auto& child : stage.ChildList()) {
                    if (child->name != "Thunder" && child->name != "Blast") continue;
                    now.insert(child.get());
                    if (!before.contains(child.get())) ++(child->name == "Thunder" ? thunders : blasts);
                }
                before = std::move(now);
                return false;
            },
            40);
        EXPECT_EQ(thunders, test.plainAttacks) << "one for each attack but the last";
        EXPECT_EQ(blasts, 2) << "as the counter comes in, and at the last attack";
        Wait(1);
    }
}

// The octopus's lightning lights up 0.1 s after its strike and goes at 1 s, and its burst's glow stays lit until
// then; the spider crabs' lightning stays from one strike to the next and on to the end, and their burst stays lit
// until they have left.
TEST_F(Tidelord8Table, TheMultiplierKingsLightsStayAsLongAsTheirStrikesHoldThem) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    struct Case {
        EFishType king;
        const char* plan;
        std::vector<double> thunders;  // how long each shows, in order
        double glowAfter;              // the last burst's glow is still lit this long after it came
    };
    const double kToTheEnd = -1;
    for (const Case& test :
         {Case{King_Octopus, "3,4,5", {0.9, 0.9}, 0.85}, Case{King_SpiderCrab, "2,3,4", {3, kToTheEnd}, 2.6}}) {
        SCOPED_TRACE(EnumName(test.king));
        Table().onAwakenKing.Raise({.kingType = test.king,
                                    .awardPlayer = Table().MainPlayer,
                                    .position = {300, -200},
                                    .bet = 1,
                                    .plan = ReadAwakening(test.king, test.plan)});
        const Node& stage = *manager.GetNode().FindDescendant(EnumName(test.king) + "Awakening")->FindChild("Stage");
        std::map<const Node*, double> showing;
        std::vector<double> shown;
        const Node* lastBlast = nullptr;
        double blastAt = 0, glowLitUntil = 0;
        WaitUntil(
            "its end",
            [&] {
                if (manager.IsEnd()) return !Table().IsBossAnim;
                std::set<const Node*> now;
                for (const auto& child : stage.ChildList()) {
                    if (child->IsBeingDestroyed()) continue;
                    if (child->name == "Thunder") now.insert(child.get());
                    if (child->name == "Blast" && child.get() != lastBlast) {
                        lastBlast = child.get();
                        blastAt = Time::Now();
                    }
                }
                if (lastBlast && stage.FindChild("Blast") == lastBlast) {
                    const Node* glow = lastBlast->FindChild("Glow");
                    if (glow && glow->alpha > 0.9f) glowLitUntil = Time::Now() - blastAt;
                }
                for (auto it = showing.begin(); it != showing.end();) {
                    if (now.contains(it->first)) {
                        ++it;
                        continue;
                    }
                    shown.push_back(Time::Now() - it->second);
                    it = showing.erase(it);
                }
                for (const Node* thunder : now) showing.try_emplace(thunder, Time::Now());
                return false;
            },
            40);
        for (std::size_t i = 0; i < showing.size(); ++i) shown.push_back(kToTheEnd);
        ASSERT_EQ(shown.size(), test.thunders.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (test.thunders[i] == kToTheEnd) {
                EXPECT_EQ(shown[i], kToTheEnd) << "the last lightning stays until the show is over";
            } else {
                EXPECT_NEAR(shown[i], test.thunders[i], 0.05) << "lightning " << i;
            }
        }
        EXPECT_GE(glowLitUntil, test.glowAfter) << "the burst stays lit";
        Wait(1);
    }
}

// Each spider crab strikes alone with its own attack; the last strike, made by both together, is their two-handed
// attack, also for the crab that has not come in.
TEST_F(Tidelord8Table, TheSpiderCrabsLastStrikeIsTheirTwoHandedAttack) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    for (const auto& [plan, alone] : {std::pair{"2,3,4", 2}, std::pair{"5", 0}}) {
        SCOPED_TRACE(plan);
        Table().onAwakenKing.Raise({.kingType = King_SpiderCrab,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .plan = ReadAwakening(King_SpiderCrab, plan)});
        const Node& stage = *manager.GetNode().FindDescendant("King_SpiderCrabAwakening")->FindChild("Stage");
        std::vector<const Animator*> crabs;
        for (const auto& child : stage.ChildList()) {
            if (child->name == "Crab") crabs.push_back(&child->Get<Animator>());
        }
        ASSERT_EQ(crabs.size(), 2U);
        std::array<std::vector<std::string>, 2> strikes;
        WaitUntil(
            "its end",
            [&] {
                if (manager.IsEnd()) return !Table().IsBossAnim;
                for (std::size_t crab = 0; crab < crabs.size(); ++crab) {
                    const std::string state(crabs[crab]->StateName());
                    if (state != "Swim" && (strikes[crab].empty() || strikes[crab].back() != state))
                        strikes[crab].push_back(state);
                }
                return false;
            },
            40);
        std::array<std::vector<std::string>, 2> expected;
        for (int strike = 0; strike < alone; ++strike) expected.at(strike % 2).emplace_back("SpiderCarbAttack");
        for (auto& crab : expected) crab.emplace_back("SpiderCarbAttack_TwoHand");
        EXPECT_EQ(strikes, expected);
        Wait(1);
    }
}

// A spider crab strikes in its attack look, and both crabs swim again once the attack has played through; the last
// strike shows both attack looks, also that of the crab that has not come in. Standing in, each crab is drawn at its
// own place, 350 from the middle, whole on the screen.
TEST_F(Tidelord8Table, TheSpiderCrabsStrikeInTheirAttackLooksAndStandWholeOnTheScreen) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_SpiderCrab,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .plan = ReadAwakening(King_SpiderCrab, "2,3,4")});
    const Node& stage = *manager.GetNode().FindDescendant("King_SpiderCrabAwakening")->FindChild("Stage");
    std::vector<const Node*> crabs;
    for (const auto& child : stage.ChildList()) {
        if (child->name == "Crab") crabs.push_back(child.get());
    }
    ASSERT_EQ(crabs.size(), 2U);
    std::array<int, 2> attackFrames{}, wholeFrames{};
    std::array<std::vector<bool>, 2> looks;  // the attack look's showing, each time it changes
    WaitUntil(
        "its end",
        [&] {
            if (manager.IsEnd()) return !Table().IsBossAnim;
            for (std::size_t i = 0; i < crabs.size(); ++i) {
                const Node& crab = *crabs[i];
                const Animator& animator = crab.Get<Animator>();
                const bool striking = !animator.IsIn("Swim") && animator.NormalizedTime() < 1;
                if (!crab.FindChild("AttackLook") || !crab.FindChild("SwimLook")) {
                    ADD_FAILURE() << "a crab without its two looks";
                    return true;
                }
                const Node& attack = *crab.FindChild("AttackLook");
                const Node& swim = *crab.FindChild("SwimLook");
                EXPECT_NE(attack.ActiveSelf(), swim.ActiveSelf()) << "one look at a time";
                EXPECT_EQ(attack.ActiveSelf(), striking) << "crab " << i << " in " << animator.StateName();
                if (looks[i].empty() || looks[i].back() != attack.ActiveSelf()) looks[i].push_back(attack.ActiveSelf());
                attackFrames[i] += attack.ActiveSelf() ? 1 : 0;
                if (std::abs(std::abs(crab.position.x) - 350) > 0.5f) continue;
                for (const Node* look : {&attack, &swim}) {
                    EXPECT_FLOAT_EQ(look->WorldPosition().x, crab.WorldPosition().x) << "drawn where it stands";
                    // Turned a quarter, its height lies across the screen.
                    EXPECT_LE(std::abs(look->WorldPosition().x) + look->size.y * look->WorldScale().y / 2,
                              kLandscapeSize.x / 2);
                }
                ++wholeFrames[i];
            }
            return false;
        },
        40);
    // The left crab strikes first and last, the right one second and last.
    EXPECT_EQ(looks[0], (std::vector{false, true, false, true, false}));
    EXPECT_EQ(looks[1], (std::vector{false, true, false, true, false}));
    EXPECT_GT(attackFrames[0], 0);
    EXPECT_GT(wholeFrames[0], 0);
    EXPECT_GT(wholeFrames[1], 0);
    Wait(1);
}

// The vampire's own title flies to the seat at its size, and his frame title stays at the seat once his show has
// played out, as his ending does not close it.
TEST_F(Tidelord8Table, TheVampiresFrameTitleOutlivesHisShow) {
    SitAt(1);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    const Node& frame = *TitlesOf(*Table().MainPlayer).GetNode().FindDescendant("AwakenFrameTitle");
    Table().onAwakenKing.Raise({.kingType = King_Vampire,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 300,
                                .plan = ReadAwakening(King_Vampire, "3,3")});
    Frame();
    EXPECT_TRUE(frame.ActiveInHierarchy());
    const Node& title = *manager.GetNode().FindDescendant("VampireAwardTitle");
    const Vec2 seat = Table().MainPlayer->AwardPosition();
    WaitUntil("the title at the seat", [&] { return (title.WorldPosition().XY() - seat).Length() < 1; }, 60);
    EXPECT_FLOAT_EQ(title.scale.x, 1);
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
    Wait(1);
    EXPECT_TRUE(frame.ActiveInHierarchy());
}

// The great phoenix of the ice phoenix's last wave is the flock's bird three times as large.
TEST_F(Tidelord8Table, TheIcePhoenixsGreatPhoenixIsAFlockBirdThreeTimesAsLarge) {
    SitAt(1);
    ExpectTheIcePhoenixsGreatPhoenixToBeAFlockBirdThreeTimesAsLarge();
}

}  // namespace
}  // namespace gh::fish
