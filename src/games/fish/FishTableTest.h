// For tests that play at a fish table: what the client sent, and messages that reach it behind the dealer's back.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/store/FishGameInfoGlobal.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Text.h"
#include "games/fish/Field.h"
#include "games/fish/FishGame.h"
#include "games/fish/Sounds.h"
#include "games/fish/awakening/AwakenKingAnimManager.h"
#include "games/fish/awakening/CoinRain.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/awards/Banners.h"
#include "games/fish/awards/JPAward.h"
#include "games/fish/dealer/FishDealer.h"
#include "games/fish/kings/FishKing.h"
#include "games/fish/rules/CatchTexts.h"
#include "games/fish/rules/PathSets.h"
#include "games/fish/sea/FishBody.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/seats/FishUIManager.h"
#include "games/fish/seats/SeatPanel.h"
#include "games/fish/stage/Background.h"
#include "games/fish/titles/AwardTitleManager.h"
#include "games/fish/weapons/BulletManager.h"
#include "games/fish/weapons/WeaponController.h"
#include "net/SocketController.h"
#include "player/ChangePageController.h"
#include "player/floating/DragControl.h"
#include "server/PracticeServer.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::fish {

class FishTableTest : public ClientTest {
protected:
    // Signs in and takes a seat at the game's table.
    void Open(const std::string& game) {
        SignIn();
        Enter(game);
        WaitUntil("the table", [] { return FishGame::Instance() && FishGame::Instance()->MainPlayer; });
        Wait(3);
    }

    static FishGame& Table() { return fish::Game(); }
    server::fishing::FishDealer& Dealer() {
        return static_cast<server::fishing::FishDealer&>(*Server().account().dealer);
    }

    // What the client has sent of this kind.
    std::vector<GunActionInfo> Sent(const std::string& action) {
        std::vector<GunActionInfo> sent;
        for (const AnyMessage& message : Server().requests()) {
            const auto* gun = std::get_if<GunActionInfo>(&message);
            if (gun != nullptr && *gun->Action == action) sent.push_back(*gun);
        }
        return sent;
    }

    void Receive(CommandType kind, GunActionInfo action) {
        action.Action = EnumName(kind);
        SocketController::Get().GunActionBroadcastCompleted.Raise(action);
    }

    static bool IsShown(const std::string& name) {
        const Node* node = Sight::Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    }

    // A script of one fish, in the edition's own numbers; sent again should the dealer's own script come between.
    Fish* Script(FishPathInfo fish) {
        constexpr int kTries = 3;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            GameData script(OperationCode::RoomBroadcastActorFishScript);
            script.mAllGameFishPathInfo.push_back(fish);
            SocketController::Get().FishScriptBroadcastCompleted.Raise(script);
            Frame();
            if (Fish* swimming = Table().fishManager->FindFishNo(fish.No)) return swimming;
        }
        return nullptr;
    }

    // The server says the main seat caught that fish for this win and text, with its credit as it stands.
    void MainSeatCatches(int fishNo, double win, const std::string& info) {
        Receive(CommandType::GetWin, {.GunNum = Table().MainPlayer->PlayerSeat,
                                      .GunType = 1,
                                      .BetCoin = 1,
                                      .FishNo = fishNo,
                                      .Credit = MainUser().CurCredit(),
                                      .Win = win,
                                      .Info = info});
    }

    void SendCommand(const std::string& text) {
        GameData message(OperationCode::RoomBroadcastFishCommand);
        message.mFishCommand.Make().Command = text;
        SocketController::Get().FishCommandBroadcastCompleted.Raise(message);
        for (int frame = 0; frame < 3; ++frame) Frame();
    }

    // How long each blast of an awakening's stage stays lit, in the order they light, watched until `ended` holds
    // (the show, and its stage with it, gone).
    std::vector<double> BurstSeconds(const Node& stage, const std::function<bool()>& ended) {
        std::map<const Node*, std::pair<double, double>> lit;  // from, to
        std::vector<const Node*> order;
        WaitUntil(
            "its end",
            [&] {
                if (ended()) return true;
                for (const auto& child : stage.ChildList()) {
                    const Node* glow = child->name == "Blast" ? child->FindChild("Glow") : nullptr;
                    if (glow == nullptr || glow->alpha < 0.5f) continue;
                    const double now = Time::Now();
                    if (!lit.contains(child.get())) order.push_back(child.get());
                    lit.try_emplace(child.get(), now, now).first->second.second = now;
                }
                return false;
            },
            60);
        std::vector<double> seconds;
        for (const Node* burst : order) seconds.push_back(lit.at(burst).second - lit.at(burst).first);
        return seconds;
    }

    // Waits up to `arming` seconds for the main seat to take up `weapon`, then until it is put down, and says whether
    // the sea shook meanwhile.
    bool SeaShookThroughTheWeapon(WeaponType weapon, double arming) {
        WaitUntil("the weapon", [&] { return Table().MainPlayer->GetWeaponType() == weapon; }, arming);
        bool shook = false;
        WaitUntil(
            "the weapon's end",
            [&] {
                shook = shook || Table().mainCamera->IsShaking();
                return Table().MainPlayer->GetWeaponType() != weapon;
            },
            60);
        return shook;
    }

    // Plays the scenario's crab weapon on the main seat, and says whether its win's coins set off from the seat's gun
    // itself rather than from its muzzle.
    bool CrabsCoinsFlyFromTheGun(const std::string& scenario, WeaponType weapon) {
        Deal(scenario);
        Stake();
        WaitUntil("the weapon", [&] { return Table().MainPlayer->GetWeaponType() == weapon; }, 60);
        const Vec2 gun = Table().MainPlayer->weaponController->Position();
        bool fromTheGun = false;
        WaitUntil(
            "the weapon's end",
            [&] {
                for (const auto& burst : Table().CoinEFX->GetNode().FindChild("Bursts")->ChildList()) {
                    const bool isNew = burst->ActiveInHierarchy() && burst->Get<AwardCoinManager>().win > 0;
                    fromTheGun = fromTheGun || (isNew && (burst->position.XY() - gun).Length() < 1);
                }
                return Table().MainPlayer->GetWeaponType() != weapon;
            },
            60);
        Settle();
        return fromTheGun;
    }

    // Each star award of a kind shows the fish of the pair's second kind, and no other.
    void ExpectEachStarShows(std::initializer_list<std::pair<EFishType, EFishType>> cases) {
        AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
        const Node& awards = titles.GetNode().Child("Awards");
        for (const auto& [kind, shown] : cases) {
            SCOPED_TRACE(EnumName(kind));
            titles.AwardStarTitleCtrl(kind, 10);
            Frame();
            ASSERT_GT(awards.ChildCount(), 0);
            const Node& star = *awards.ChildList().back();
            EXPECT_NE(star.FindDescendant(FishIcon(shown)), nullptr);
            if (kind != shown) EXPECT_EQ(star.FindDescendant(FishIcon(kind)), nullptr);
            Wait(4.5);
        }
    }

    // The crit king squid's title opens under a light that rises to half as large again and to full strength in half a
    // second, with the title's sound, and goes out in a quarter of a second as the title grows; no blast opens it. The
    // title is gone `stays` seconds after the sound's second play.
    void ExpectTheSquidsTitleToOpenUnderARisingLight(double stays) {
        const SoundPlays plays;
        const Ref<SpecialTitle> title =
            TitlesOf(*Table().MainPlayer).AwardSpecialTitleCtrl(EFishType::CritKingSquid, "", 300, 20);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->GetNode().FindDescendant("Blast"), nullptr);
        const Node* found = title->GetNode().FindDescendant("Light");
        ASSERT_NE(found, nullptr);
        const Node& light = *found;
        const Node& card = *title->GetNode().FindDescendant("SpecialTitle");
        EXPECT_EQ(plays.Of(FishSound::Tidelord_AwardTitle_SpecialFish), 1);
        EXPECT_EQ(light.alpha, 0);
        EXPECT_EQ(light.scale.x, 0);
        Wait(0.25);
        EXPECT_GT(light.alpha, 0.1);
        EXPECT_LT(light.alpha, 0.9);
        Wait(0.24);
        EXPECT_GT(light.alpha, 0.9);
        EXPECT_GT(light.scale.x, 1.4);
        EXPECT_FALSE(card.ActiveInHierarchy()) << "the title grows only now";
        Wait(0.09);
        EXPECT_GT(light.alpha, 0.1) << "going out over a quarter of a second";
        EXPECT_LT(light.alpha, 0.9);
        Wait(0.19);
        EXPECT_EQ(light.alpha, 0);
        Wait(0.7);
        EXPECT_EQ(plays.Of(FishSound::Tidelord_AwardTitle_SpecialFish), 2);
        Wait(stays);
        EXPECT_FALSE(title);
    }

    // A quit that names the player's own seat empties it: the seat and its gun go, and a tap on the sea fires nothing.
    void ExpectAQuitOfTheOwnSeatToEmptyIt() {
        Server().FallSilent(server::LinkKind::Game);
        Frame();
        PlayerController& own = *Table().MainPlayer;
        const std::size_t shots = Sent("Fire").size();
        FishGameInfoGlobal::Get().QuitNumber.push_back(own.PlayerSeat);
        Frame();
        EXPECT_FALSE(own.havePlayer);
        EXPECT_EQ(own.currentPlayerType, PlayerType::None);
        EXPECT_EQ(own.GetWeaponType(), WeaponType::None);
        EXPECT_FALSE(own.GetNode().ActiveSelf());
        Tap(Vec2(0, 100));
        Wait(0.5);
        EXPECT_EQ(Sent("Fire").size(), shots);
    }

    // A fish of that kind in sight, which the main seat then catches with that text.
    Fish& CaughtInSight(EFishType type, const std::string& info = "") {
        const int fishNo = Dealer().Spawn(type, 0.45).no;
        Dealer().SendScript();
        Wait(3);
        Fish& fish = *Table().fishManager->FindFishNo(fishNo);
        MainSeatCatches(fishNo, 0, info);
        Frame();
        return fish;
    }

    // A whale caught near the seat or far from it bursts its coins as it comes within a tenth of a unit of the seat's
    // award point, which its eased flight reaches before its half second is out, and fades 3.5 s after that.
    void ExpectACaughtWhaleToBurstAsItReachesTheSeat() {
        PlayerController& own = *Table().MainPlayer;
        const Vec2 anchor = own.AwardPosition();
        for (const float away : {1.f, 4.f}) {
            SCOPED_TRACE(away);
            const int fishNo = Dealer().Spawn(EFishType::KillerWhale, 0.45).no;
            Dealer().SendScript();
            Wait(2);
            Fish* whale = Table().fishManager->FindFishNo(fishNo);
            ASSERT_NE(whale, nullptr);
            constexpr double kWin = 123;
            Receive(CommandType::GetWin, {.GunNum = own.PlayerSeat,
                                          .GunType = 1,
                                          .BetCoin = 1,
                                          .FishNo = fishNo,
                                          .Credit = MainUser().CurCredit() + kWin,
                                          .Win = kWin});
            whale->GetNode().SetWorldPosition({anchor.x, anchor.y + away * kUnit, 0});
            const Node& bursts = *Table().CoinEFX->GetNode().FindChild("Bursts");
            const auto burst = [&bursts] {
                return std::ranges::any_of(bursts.ChildList(), [](const auto& node) {
                    return node->ActiveInHierarchy() && node->template Get<AwardCoinManager>().win == kWin;
                });
            };
            const double caughtAt = Time::Now();
            bool near = false;
            while (!burst() && Time::Now() - caughtAt < 1) {
                Frame();
                EXPECT_FALSE(burst() && !near) << "not before it is there";
                near = Distance(whale->GetNode().WorldPosition().XY(), anchor) < 0.1f * kUnit;
            }
            ASSERT_TRUE(burst());
            EXPECT_TRUE(near);
            EXPECT_LT(Time::Now() - caughtAt, away < 2 ? 0.4 : 0.47) << "as soon as it is there";
            const double burstAt = Time::Now();
            WaitUntil("its fade", [whale] { return whale->GetNode().alpha < 1; }, 4);
            EXPECT_NEAR(Time::Now() - burstAt, 3, 0.05);
            WaitUntil("its end", [whale, fishNo] { return Table().fishManager->FindFishNo(fishNo) != whale; }, 1);
            EXPECT_NEAR(Time::Now() - burstAt, 3.5, 0.05);
        }
    }

    // A caught hammer crab eases to the middle in a second and rests a second from when it comes within a tenth of a
    // unit of it, then fades in half a second.
    void ExpectACaughtHammerCrabToRestFromNearTheMiddle() {
        Fish& crab = CaughtInSight(EFishType::HammerCrab);
        const double caughtAt = Time::Now();
        WaitUntil("the middle", [&] { return crab.GetNode().position.XY().Length() < 0.1f * kUnit; }, 2);
        EXPECT_LT(Time::Now() - caughtAt, 0.95) << "the trip eases out";
        Wait(0.95);
        EXPECT_FLOAT_EQ(crab.GetNode().alpha, 1);
        Wait(0.15);
        EXPECT_LT(crab.GetNode().alpha, 1);
        Wait(0.5);
        EXPECT_TRUE(crab.isDestroy);
    }

    // A caught rainbow gun crab spins for three seconds where it was caught, stands still as it fades, and is gone
    // half a second later.
    void ExpectACaughtCrabToStandStillAsItFades() {
        Fish& crab = CaughtInSight(EFishType::RainbowGunCrab);
        const int fishNo = crab.uuid;  // pooled, it may come back as another fish
        const auto turn = [&crab] { return crab.body->GetNode().rotation.z; };
        Wait(1);
        const float spinning = turn();
        Wait(0.2);
        EXPECT_NE(turn(), spinning) << "it spins";
        Wait(1.95);
        const float fading = turn();
        Wait(0.2);
        EXPECT_LT(crab.GetNode().alpha, 1) << "it fades";
        EXPECT_EQ(turn(), fading) << "it stands still";
        Wait(0.2);
        EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr) << "it is gone";
        WaitUntil(
            "the rainbow gun's end", [] { return Table().MainPlayer->GetWeaponType() != WeaponType::RainbowGun; }, 40);
    }

    // The drill stands ready, its waiting sound setting off, as soon as it is within a tenth of the table's unit of
    // its place before the gun, while the last of its two-second flight there still runs.
    // `nearness` in the sea's units: a tenth of a table unit, or of a unit of the seat canvas in which the drill's
    // place is given, where the drill stands ready only as its flight is all but over.
    void ExpectTheDrillToStandReadyAsItNearsItsPlace(float nearness = 0.1f * kUnit) {
        CaughtInSight(EFishType::DrillCrab);
        WaitUntil("the drill", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Drill; }, 5);
        const Node& drill = Table().MainPlayer->weaponController->currentWeapon->GetNode().Child("Cannon");
        WaitUntil("its wait", [] { return GameAudio().IsSoundPlaying(FishSound::Tidelord_Crab_Drill_ReadyShoot); }, 5);
        const Vec2 readyAt = drill.position.XY();
        Wait(1);
        const float left = Distance(readyAt, drill.position.XY());
        if (nearness > 1) EXPECT_GT(left, 0) << "its flight is over";
        EXPECT_LE(left, nearness + std::min(0.5f, nearness / 10));
        Tap(Vec2(0, 100));
        WaitUntil("the drill's end", [] { return Table().MainPlayer->GetWeaponType() != WeaponType::Drill; }, 40);
    }

    // A caught jellyfish keeps its swimming beat while it strikes.
    // The ghost ship's display coins land each where its one draw puts it: anywhere but the upper middle, and of the
    // bursts that show together, some over or beside another.
    void ExpectTheGhostShipsCoinsToLandWhereTheirOneDrawPutsThem() {
        const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
        Table().onAwakenKing.Raise({.kingType = EFishType::King_GhostShip,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .plan = ReadAwakening(EFishType::King_GhostShip, "300_3000")});
        struct Landed {
            Vec2 at;
            double since;
        };
        std::vector<Landed> landed;
        // A pooled burst lands afresh when it shows again, or somewhere else.
        std::map<const AwardCoinManager*, Vec2> showing;
        WaitUntil(
            "its end",
            [&] {
                for (const auto& node : Table().CoinEFX->GetNode().FindChild("Bursts")->ChildList()) {
                    const auto& burst = node->Get<AwardCoinManager>();
                    if (!node->ActiveInHierarchy() || burst.win != 10) {
                        showing.erase(&burst);
                        continue;
                    }
                    const Vec2 at = node->position.XY();
                    const auto known = showing.find(&burst);
                    if (known != showing.end() && known->second == at) continue;
                    showing[&burst] = at;
                    landed.push_back({at, Time::Now()});
                }
                return manager.IsEnd();
            },
            90);
        ASSERT_GE(landed.size(), 30U);
        int near = 0;
        for (std::size_t i = 0; i < landed.size(); ++i) {
            const Vec2 at = landed[i].at;
            EXPECT_TRUE(at.x >= -500 && at.x <= 499 && at.y >= -250 && at.y <= 249) << at.x << ", " << at.y;
            EXPECT_FALSE(at.y >= 0 && std::abs(at.x) > 0 && std::abs(at.x) < 300) << at.x << ", " << at.y;
            for (std::size_t j = i + 1; j < landed.size(); ++j) {
                const Vec2 gap = at - landed[j].at;
                near += std::abs(landed[i].since - landed[j].since) < kAwardTextTime &&
                        std::abs(gap.x) < CoinSpread::kApart.x && std::abs(gap.y) < CoinSpread::kApart.y;
            }
        }
        EXPECT_GT(near, 0) << "none kept clear of another";
    }

    // A phoenix feather on the awakening's stage flies out for a second, then lies where it landed in its landed look,
    // its flying picture gone, for 0.6 s.
    void ExpectThePhoenixsFeathersToLieWhereTheyLand(const Node& stage) {
        Ref<Node> feather;
        WaitUntil(
            "a feather",
            [&] {
                if (Node* first = stage.FindChild("Feather")) feather = *first;
                return bool(feather);
            },
            15);
        const double outAt = Time::Now();
        const Node& landed = *feather->FindChild("Landed");
        EXPECT_TRUE(feather->FindChild("Flying")->ActiveSelf());
        EXPECT_FALSE(landed.ActiveSelf());
        WaitUntil("its landing", [&] { return landed.ActiveSelf(); }, 2);
        const double landedAt = Time::Now();
        EXPECT_NEAR(landedAt - outAt, 1, 0.05);
        EXPECT_FALSE(feather->FindChild("Flying")->ActiveSelf());
        WaitUntil("its going", [&] { return !feather; }, 2);
        EXPECT_NEAR(Time::Now() - landedAt, 0.6, 0.05);
    }

    // The dealer ends the stage at once; back when the next one starts.
    void EndTheStage(const char* next) {
        Dealer().EndStageIn(0);
        Dealer().SendScript();
        for (const char* word : {"Title", "Start"}) {
            WaitUntil(next, [word] {
                const auto& command = GameInfoManager::ReciveFishCommond();
                return command && command->starts_with(word);
            });
        }
    }

    // A stage change hides the drill at work, which goes on, and the rainbow gun won meanwhile, which waits for the
    // drill's end, grows and plays hidden.
    void ExpectAStageChangeToHideTheDrillAndTheRainbowGunThatWaits() {
        EndTheStage("the first scene");
        Wait(3);
        CaughtInSight(EFishType::DrillCrab);
        WaitUntil("the drill", [] { return Sight::Find("Cannon") != nullptr; }, 5);
        const Ref<Node> drill = Sight::Find("Cannon");
        ASSERT_TRUE(drill->ActiveSelf());
        CaughtInSight(EFishType::RainbowGunCrab);
        ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Drill);
        EndTheStage("the next scene");
        for (int frame = 0; frame < 3; ++frame) Frame();
        EXPECT_FALSE(drill && drill->ActiveSelf());
        EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Drill) << "the drill goes on";
        WaitUntil("the rainbow gun", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::RainbowGun; }, 60);
        Frame();
        const Node* rainbow = Table().MainPlayer->weaponController->currentWeapon->GetNode().FindDescendant("Cannon");
        ASSERT_NE(rainbow, nullptr);
        EXPECT_FALSE(rainbow->ActiveSelf());
    }

    // A jellyfish caught while its catcher's drill still waits to be aimed strikes at once, and its hits go out as the
    // drill's, the weapon the seat holds as they go: `drillGun` is the drill's gun type on the wire.
    void ExpectAJellyfishBesideARunningDrillToStrikeAsTheDrill(int drillGun) {
        CaughtInSight(EFishType::DrillCrab);
        WaitUntil("the drill", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Drill; }, 10);
        auto& jelly = Dealer().Spawn(EFishType::JellyFish, 0.45);
        // Small fish on every small path, as far along as the jellyfish: those that go its way swim about it.
        for (int path = 1; path <= kSmallPaths.count; ++path) {
            auto& fish = Dealer().Spawn(EFishType::Gurnard);
            fish.path = path;
            fish.totalTime = jelly.totalTime;
            fish.bornAt = jelly.bornAt;
        }
        const int jellyNo = jelly.no;
        Dealer().SendScript();
        Wait(1);
        const std::size_t before = Sent("Hit").size();
        MainSeatCatches(jellyNo, 0, "");
        Wait(0.2);
        const std::vector<GunActionInfo> hits = Sent("Hit");
        ASSERT_GT(hits.size(), before) << "it struck";
        for (std::size_t index = before; index < hits.size(); ++index) EXPECT_EQ(hits[index].GunType, drillGun);
        EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Drill);
    }

    void ExpectACaughtJellyfishToKeepItsBeat() {
        Fish& jelly = CaughtInSight(EFishType::JellyFish);
        Wait(0.3);
        ASSERT_FALSE(jelly.isDestroy);
        ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::JellyFish) << "it strikes";
        EXPECT_FALSE(jelly.body->thrashes);
    }

    // The player's cannon, left alone, counts "h9" down to "h0", which comes up in the frame of its shot at the middle
    // of the sea and goes the frame after.
    void ExpectTheCountDownToEndOnZeroAsTheCannonFiresItself(EFishType crab, WeaponType weapon) {
        CaughtInSight(crab);
        std::vector<std::string> counted;
        const auto fired = [&] {
            if (IsShown("CountDownText") && (counted.empty() || counted.back() != TextOf("CountDownText")))
                counted.push_back(TextOf("CountDownText"));
            return std::ranges::any_of(Sent("Fire"), [&](const GunActionInfo& fire) {
                return fire.GunType == Table().edition.numbering.Number(weapon);
            });
        };
        WaitUntil("the cannon's own shot", fired, 30);
        EXPECT_EQ(counted, (std::vector<std::string>{"h9", "h8", "h7", "h6", "h5", "h4", "h3", "h2", "h1", "h0"}));
        Frame();
        EXPECT_FALSE(IsShown("CountDownText"));
        WaitUntil("the cannon's end", [&] { return Table().MainPlayer->GetWeaponType() != weapon; }, 40);
    }

    // The bomb's warning sounds on through every hop and fuse until its last burst, started again whenever it ends.
    void ExpectTheBombsWarningToSoundOn() {
        CaughtInSight(EFishType::BoomCrab, "2");
        WaitUntil("the bomb", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Bomb; }, 30);
        const SoundPlays plays;
        int frames = 0, silentFrames = 0;
        WaitUntil(
            "the last burst",
            [&] {
                const int bursts = plays.Of(FishSound::Tidelord_Crab_Bomb_Ex01) +
                                   plays.Of(FishSound::Tidelord_Crab_Bomb_Ex02) +
                                   plays.Of(FishSound::Tidelord_Crab_Bomb_Ex03);
                if (bursts >= 2) return true;
                ++frames;
                if (!GameAudio().IsSoundPlaying(FishSound::Tidelord_AwardTitle_Main_Bomb)) ++silentFrames;
                return false;
            },
            30);
        EXPECT_GT(frames, 200) << "two hops and fuses";
        EXPECT_EQ(silentFrames, 0);
        WaitUntil("the bomb's end", [] { return Table().MainPlayer->GetWeaponType() != WeaponType::Bomb; }, 30);
    }

    // The octopus's sea fades in over a second while it turns to the scene's rotation over two.
    void ExpectTheOctopussSeaToFadeInAsItTurns() {
        BackgroundManager& seas = *Table().backgroundManager;
        seas.BackgroundChange(BackgroundType::Octopus);
        Frame();
        const Node& lair = *seas.curBackgroundControl->GetNode().FindDescendant("Lair");
        seas.curBackgroundControl->StartAnim();
        seas.curBackgroundControl->MoveAction(2);
        Wait(0.5);
        EXPECT_GT(lair.alpha, 0.2f);
        EXPECT_LT(lair.alpha, 0.9f);
        Wait(2);
        EXPECT_EQ(lair.alpha, 1);
        EXPECT_NEAR(std::abs(lair.rotation.z), 180, 0.5);
    }

    // A fish sought by its kind is the first of them in the order in which they swam in, where one that comes takes
    // the place of the last to leave, whatever their numbers.
    void ExpectAFishSoughtByItsKindIsTheFirstToHaveTakenItsPlace() {
        Server().FallSilent(server::LinkKind::Game);
        Frame();
        Table().fishManager->AllClearFish();
        auto& script = FishGameInfoGlobal::Get();
        script.mAllFishPathInfo.clear();
        // Each script lists the fish before it too, or they would hurry out.
        const auto swims = [&](int fishNo, EFishType type) {
            const double time = Dealer().SpeciesOf(type).time;
            script.mAllFishPathInfo.push_back({.No = fishNo,
                                               .FishType = Table().edition.numbering.Number(type),
                                               .PathType = 1,
                                               .SyncValue = 0.45 * time,
                                               .TotalTime = time});
            script.updatefishinfo = true;
            Wait(0.2);
            return Table().fishManager->FindFishNo(fishNo);
        };
        Fish* first = swims(9005, EFishType::Gurnard);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(swims(9006, EFishType::ClownFish), nullptr);
        first->FishEnd();
        std::erase_if(script.mAllFishPathInfo, [](const FishPathInfo& entry) { return entry.No == 9005; });
        script.updatefishinfo = true;
        Frame();
        ASSERT_NE(swims(9007, EFishType::ClownFish), nullptr);
        for (const int fishNo : {9006, 9007})
            ASSERT_TRUE(Table().fishManager->FindFishNo(fishNo)->IsTarget()) << fishNo;
        const Fish* found = Table().fishManager->FindFish(EFishType::ClownFish);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->uuid, 9007) << "in the place that the first had left";
    }

    // Follows the player's running bomb to its end: after each burst and until the crab has reached its next place,
    // that burst shows, and the last one until the end; none shows while a tip warns. `eachFrame` is told how many
    // bursts there have been. Gives the number of bursts.
    int ExpectEachBombBurstToStayUntilTheCrabMovesOn(const std::function<void(int bursts)>& eachFrame = {}) {
        const SoundPlays plays;
        const auto bursts = [&plays] {
            return plays.Of(FishSound::Tidelord_Crab_Bomb_Ex01) + plays.Of(FishSound::Tidelord_Crab_Bomb_Ex02) +
                   plays.Of(FishSound::Tidelord_Crab_Bomb_Ex03);
        };
        int burstsMissing = 0, burstsTooMany = 0, tipsSeen = 0;
        bool tipShown = false;
        WaitUntil(
            "the bomb's end",
            [&] {
                if (Table().MainPlayer->GetWeaponType() != WeaponType::Bomb) return true;
                const int burst = bursts();
                if (eachFrame) eachFrame(burst);
                const bool isTipShown = Sight::Find("BombAreaTip") != nullptr;
                if (isTipShown && !std::exchange(tipShown, true)) ++tipsSeen;
                tipShown = isTipShown;
                const auto shown = std::ssize(Sight::FindAll("BombBurst"));
                const bool isOnItsWay = burst > 0 && tipsSeen == burst;
                if (isOnItsWay && shown != 1) ++burstsMissing;
                if (!isOnItsWay && shown != 0) ++burstsTooMany;
                return false;
            },
            30);
        EXPECT_EQ(burstsMissing, 0) << "a burst gone before the crab moved on, or the last before the end";
        EXPECT_EQ(burstsTooMany, 0) << "a burst still there at the next place";
        return bursts();
    }

    // At the bomb's end the seat is told its credit with the bomb's win, as a shot tells it: so while the server's
    // own credit stands at nothing, the seat and the shown credit both show nothing rather than the win.
    void ExpectTheBombsEndTellsTheSeatItsCreditWithTheWin() {
        Deal("bomb-crab-1");
        Stake();
        WaitUntil("the bomb", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Bomb; }, 60);
        const int seat = Table().MainPlayer->PlayerSeat;
        double win = 0;
        WaitUntil(
            "the bomb's end",
            [&] {
                MainUser().SetCurCredit(0);
                win = std::max(win, Table().mBetPlaneController->GetAccumulateScore(seat));
                return Table().MainPlayer->GetWeaponType() != WeaponType::Bomb;
            },
            60);
        ASSERT_GT(win, 0);
        EXPECT_EQ(MainUser().ArtCredit(), 0);
        EXPECT_EQ(Table().mBetPlaneController->ShownCredit(seat), 0);
    }

    // A tap with the lock gun just beside a fish leaves the target as it was; one on it takes it.
    void ExpectTheLockGunTakesOnlyAFishAtThePointTapped() {
        Tap("LockButton");
        const int fishNo = Dealer().Spawn(EFishType::SeaTurtle, 0.45).no;
        Dealer().SendScript();
        Wait(3);
        const Fish* fish = Table().fishManager->FindFishNo(fishNo);
        ASSERT_NE(fish, nullptr);
        const auto fishAt = [](Vec2 point) {
            return !Table().fishManager->Touching({ColliderShape::Circle(0, point), {}}).empty();
        };
        // Just off the fish's side, towards the middle of the screen.
        const Vec2 centre = fish->GetPosition();
        const Vec2 out = (Vec2{} - centre).Length() > 1 ? (Vec2{} - centre).Normalized() : Vec2{1, 0};
        Vec2 beside = centre;
        while (fishAt(beside)) beside += out;
        beside += out * 3;
        ASSERT_FALSE(fishAt(beside));
        const WeaponController& gun = *Table().MainPlayer->weaponController;
        Input::InjectPointerDown(beside);
        Frame();
        Input::InjectPointerUp(beside);
        Frame();
        EXPECT_EQ(gun.targetFishTypeIndex, EFishType::None) << "beside it";
        Input::InjectPointerDown(fish->GetPosition());
        Frame();
        Input::InjectPointerUp(fish->GetPosition());
        Frame();
        EXPECT_EQ(gun.targetFishTypeIndex, EFishType::SeaTurtle) << "on it";
    }

    // The lock gun's multiple button writes only the bet a lock shot makes, and steps 2, 3, ... up to the room's most.
    void ExpectTheLockMultipleWritesTheBetItMakes() {
        FishGameInfoGlobal::Get().LevelMaxUnit = 3;
        Tap("LockButton");
        Wait(0.1);
        const double bet = MainUser().TotalBet;
        for (const int multiple : {2, 3, 2}) {
            EXPECT_EQ(TextOf("MultBetText"), Score(bet * multiple)) << multiple;
            Tap("MultBetButton");
            Wait(0.1);
        }
    }

    struct OctopusShow {
        const Node& show;
        std::vector<std::string> multipliers;  // each figure as it came, up to the last one awaited
    };

    // Awakens an octopus for the player's seat with the server's text `plan` and gathers the multipliers its show
    // writes until it writes `last`.
    OctopusShow AwakenAnOctopus(std::string_view plan, std::string_view last) {
        Table().onAwakenKing.Raise({.kingType = EFishType::King_Octopus,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .plan = ReadAwakening(EFishType::King_Octopus, std::string(plan))});
        OctopusShow awakened{*Scenes::Find<AwakenKingAnimManager>()->GetNode().FindDescendant("King_OctopusAwakening"),
                             {}};
        WaitUntil(
            "the last multiplier",
            [&] {
                const Node* text = awakened.show.FindDescendant("AwakenTimes");
                if (text == nullptr || !text->ActiveInHierarchy()) return false;
                const std::string& shown = text->Get<Text>().GetText();
                if (awakened.multipliers.empty() || awakened.multipliers.back() != shown) {
                    awakened.multipliers.push_back(shown);
                }
                return shown == last;
            },
            30);
        return awakened;
    }

    // The red dragon's two breaths, the last with every head, strike three times: one half of the sea, then both
    // halves once for all the heads, each asking for the win, and once more after the last breath; each breath swells
    // the fire ball once with its sound, and rings coins `coinRings` times in all.
    void ExpectTheRedDragonsLastBreathToStrikeOnce(int coinRings) {
        const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
        const std::size_t asked = Sent("SFRES").size();
        const SoundPlays plays;
        Table().onAwakenKing.Raise({.kingType = EFishType::King_RedDragon,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .win = 40,
                                    .plan = ReadAwakening(EFishType::King_RedDragon, "2,2_1,0")});
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
        EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_RedDragon_DragonBall_Explode), 2) << "one for each breath";
        EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_RedDragon_BreatheFire), 2);
        EXPECT_EQ(plays.Of(FishSound::Tidelord_CritKingSquid_Coin), coinRings) << "the breaths' coins";
        EXPECT_EQ(Sent("SFRES").size() - asked, 1 + 2 + 1) << "one half, both halves, and once after the last breath";
    }

    struct AwakenedShow {
        EFishType king;
        const char* plan;
    };

    // Every awakened king's show stands on the table, which a seat across it sees turned, its counter still setting
    // off from the king as it is seen; only the rock skull is turned back to stand upright. The coins of the ghost
    // ship's last ship and of the phoenix's feathers land where these are seen to arrive.
    void ExpectEveryAwakenedShowToTurnWithTheSea(std::initializer_list<AwakenedShow> shows) {
        const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
        const Node& bursts = *Table().CoinEFX->GetNode().FindChild("Bursts");
        const auto upright = [](const Node& node) { return std::fmod(node.WorldAngle() + 360, 360) < 0.01f; };
        for (const bool across : {false, true}) {
            const int seat = std::exchange(MainUser().SeatID, across ? 3 : 1);
            ASSERT_EQ(CameraControl::IsReverse(), across);
            for (const AwakenedShow& awakened : shows) {
                SCOPED_TRACE(fmt::format("{} seen from seat {}", EnumName(awakened.king), across ? 3 : 1));
                constexpr Vec2 kCaughtAt{300, 200};
                Table().onAwakenKing.Raise({.kingType = awakened.king,
                                            .awardPlayer = Table().MainPlayer,
                                            .position = kCaughtAt,
                                            .bet = 1,
                                            .win = 300,
                                            .plan = ReadAwakening(awakened.king, awakened.plan)});
                Frame();
                const Node& show = *manager.GetNode().FindDescendant(EnumName(awakened.king) + "Awakening");
                EXPECT_EQ(upright(show), !across);
                const Node& counter = *show.FindDescendant("Counter");
                EXPECT_LT(Distance(counter.WorldPosition().XY(), show.WorldPosition().XY() + kCaughtAt), 1);
                if (awakened.king == EFishType::King_RockSkull) {
                    WaitUntil("the skull", [&] { return show.FindDescendant("Model") != nullptr; }, 5);
                    EXPECT_TRUE(upright(*show.FindDescendant("Model")));
                }
                const Node& stage = *show.FindChild("Stage");
                std::optional<Vec2> lastShipsCoins;
                int feathersPaid = 0;
                std::map<const AwardCoinManager*, Vec2> showing;
                WaitUntil(
                    "its end",
                    [&] {
                        for (const auto& node : bursts.ChildList()) {
                            const auto& burst = node->Get<AwardCoinManager>();
                            if (!node->ActiveInHierarchy() || burst.Seat != Table().MainPlayer->PlayerSeat) {
                                showing.erase(&burst);
                                continue;
                            }
                            const Vec2 at = node->position.XY();
                            if (burst.win == 20) lastShipsCoins = at;
                            const auto known = showing.find(&burst);
                            if (known != showing.end() && known->second == at) continue;
                            showing[&burst] = at;
                            if (awakened.king != EFishType::King_Phoenix || burst.win != 2) continue;
                            ++feathersPaid;
                            const bool underAFeather = std::ranges::any_of(stage.Children(), [at](const Node* child) {
                                return child->name == "Feather" && Distance(child->WorldPosition().XY(), at) < 1;
                            });
                            EXPECT_TRUE(underAFeather) << at.x << ", " << at.y;
                        }
                        return manager.IsEnd() && !Table().IsBossAnim;
                    },
                    90);
                if (awakened.king == EFishType::King_Phoenix) EXPECT_GT(feathersPaid, 0);
                if (awakened.king != EFishType::King_GhostShip) continue;
                ASSERT_TRUE(lastShipsCoins.has_value());
                EXPECT_NEAR(lastShipsCoins->x, across ? -1500 : 1500, 1) << "the ship sails to the table's right";
            }
            MainUser().SeatID = seat;
        }
    }

    // Each of the ice phoenix's beams stays a second where its one-second run ends, and each ice blast shows for a
    // second.
    void ExpectTheIcePhoenixsBeamsAndBlastsToStay() {
        const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
        Table().onAwakenKing.Raise({.kingType = EFishType::King_IcePhoenix,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .win = 30,
                                    .plan = ReadAwakening(EFishType::King_IcePhoenix, "2,3_4_20,1_2_10,6_30")});
        const Node& show = *manager.GetNode().FindDescendant("King_IcePhoenixAwakening");
        WaitUntil("the ice frame", [&] { return show.FindDescendant("Frame") != nullptr; }, 10);
        // How long the first of each is seen: until it goes, or until it (or its `part`) has faded out.
        struct Seen {
            const char* name;
            const char* part;
            Ref<Node> first;
            double born = 0, gone = 0;
        };
        Seen beam{"Beam", nullptr}, blast{"Blast", "Glow"};
        WaitUntil(
            "the first beam and blast gone",
            [&] {
                for (Seen* seen : {&beam, &blast}) {
                    if (seen->gone > 0) continue;
                    if (seen->born == 0) {
                        seen->first = show.FindDescendant(seen->name);
                        if (seen->first) seen->born = Time::Now();
                    } else if (!seen->first ||
                               (seen->part ? seen->first->FindChild(seen->part) : seen->first.Get())->alpha <= 0.01f) {
                        seen->gone = Time::Now();
                    }
                }
                return beam.gone > 0 && blast.gone > 0;
            },
            10);
        EXPECT_NEAR(beam.gone - beam.born, 2, 0.1) << "a one-second run, then a second where it ends";
        EXPECT_NEAR(blast.gone - blast.born, 1, 0.1 + 1.0 / 60);
        WaitUntil("its end", [&] { return manager.IsEnd(); }, 30);
    }

    // The great phoenix of the ice phoenix's last wave is one of the flock's birds, three times as large, flying
    // straight up the middle.
    void ExpectTheIcePhoenixsGreatPhoenixToBeAFlockBirdThreeTimesAsLarge() {
        const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
        Table().onAwakenKing.Raise({.kingType = EFishType::King_IcePhoenix,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .win = 30,
                                    .plan = ReadAwakening(EFishType::King_IcePhoenix, "2,3_4_20,1_2_10,6_30")});
        const Node& show = *manager.GetNode().FindDescendant("King_IcePhoenixAwakening");
        const Node& stage = *show.FindChild("Stage");
        const std::string bird = FishIcon(EFishType::King_IcePhoenix);
        float flock = 0, great = 0;
        bool greatOnTheMiddle = true, carried = false;
        WaitUntil(
            "its end",
            [&] {
                for (const Node* child : stage.Children()) {
                    if (!child->ActiveInHierarchy()) continue;
                    if (child->name != bird) {
                        carried = carried || child->FindDescendant(bird) != nullptr;
                        continue;
                    }
                    if (flock == 0) flock = child->size.x;
                    if (child->size.x > flock) {
                        great = child->size.x;
                        greatOnTheMiddle = greatOnTheMiddle && std::abs(child->position.x) < 0.5f;
                    }
                }
                return manager.IsEnd();
            },
            40);
        EXPECT_FALSE(carried) << "a phoenix carried by another figure";
        ASSERT_GT(flock, 0) << "the flock flew";
        EXPECT_FLOAT_EQ(great, 3 * flock);
        EXPECT_TRUE(greatOnTheMiddle);
    }

    // The red dragon's bar stands whole as its counter sets off for the middle, its light spot 7 above the bar's middle
    // at the empty end, while the plate under the count grows in; a run of six steps flashes the full bar and opens its
    // super attack with the ring of fire and the waves after it.
    void ExpectTheRedDragonsBarAtTheMoveAndARingToOpenItsSuperAttack() {
        const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
        Table().onAwakenKing.Raise({.kingType = EFishType::King_RedDragon,
                                    .awardPlayer = Table().MainPlayer,
                                    .position = {300, 200},
                                    .bet = 1,
                                    .win = 40,
                                    .plan = ReadAwakening(EFishType::King_RedDragon, "6,1_2_3_4_1,0")});
        Frame();
        const Node& show = *manager.GetNode().FindDescendant("King_RedDragonAwakening");
        const Node& counter = *show.FindDescendant("Counter");
        WaitUntil("the bar", [&] { return show.FindDescendant("PowerBar") != nullptr; }, 5);
        EXPECT_FLOAT_EQ(show.FindDescendant("PowerBar")->scale.x, 1);
        EXPECT_EQ(show.FindDescendant("PowerBar")->FindChild("Spark")->position.XY(), Vec2(-125, 7));
        const Node& base = *show.FindDescendant("TimeBase");
        EXPECT_LT(base.scale.x, 0.05f);
        WaitUntil("the counter in the middle", [&] { return counter.position.XY().Length() < 0.1f; }, 5);
        EXPECT_GT(base.scale.x, 0.95f);
        const Node& stage = *show.FindChild("Stage");
        WaitUntil("the bar's flash", [&] { return show.FindDescendant("BarFinishLight") != nullptr; }, 40);
        WaitUntil("the ring", [&] { return stage.FindChild("FirstCircle") != nullptr; }, 20);
        WaitUntil("the waves", [&] { return stage.FindChild("FireWave") != nullptr; }, 2);
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
    }

    // The player wins the major jackpot: its title grows in without its amount, which shows as the count sets off
    // low on the title, and its two flashes only change their colours.
    void ExpectTheJackpotsAmountLowOnlyAsItCountsAndItsFlashesStill() {
        Dealer().PlayerOf(Server().account())->jackpotOwed = JpAward::MAJOR;
        Receive(CommandType::GetHit,
                {.GunNum = Table().MainPlayer->PlayerSeat, .Credit = MainUser().CurCredit(), .Info = "JP:2"});
        const Node& show = Table().jpAward->GetNode();
        const auto isShown = [&show](std::string_view name) {
            const Node* node = show.FindDescendant(name);
            return node != nullptr && node->ActiveInHierarchy();
        };
        WaitUntil("the title", [&] { return isShown("JpAwardObj"); }, 10);
        const std::vector<Node*> flashes = show.FindDescendant("JpLightWave")->Children();
        ASSERT_EQ(flashes.size(), 2u);
        Wait(0.9);
        EXPECT_FALSE(isShown("JpAwardMoneyText")) << "while the title grows in";
        Wait(0.2);
        EXPECT_TRUE(isShown("JpAwardMoneyText")) << "as it counts";
        EXPECT_EQ(show.FindDescendant("JpAwardMoneyText")->position.XY(), Vec2(-10, -95));
        for (const Node* flash : flashes) EXPECT_EQ(flash->rotation.z, 0) << flash->name;
        Wait(11);
    }

    // The player's jackpot rises from the hit fish's own place, not from its aim point; its explosion is out as the
    // title shows, 0.6 s after it went off, and the title opens lit, whatever the last blink of the show before left.
    void ExpectTheJackpotToRiseFromItsFishAndItsBoomToGoAsTheTitleShows() {
        constexpr int kFishNo = 9700;
        const Fish* crab = Script({.No = kFishNo,
                                   .FishType = Table().edition.numbering.Number(EFishType::King_SpiderCrab),
                                   .PathType = 1,
                                   .SyncValue = 5,
                                   .TotalTime = 40});
        ASSERT_NE(crab, nullptr);
        const Node& show = Table().jpAward->GetNode();
        for (const char* lamp : {"JpAwardFrame", "JpAwardTextImg"}) show.FindDescendant(lamp)->color = Gray(0.8f);
        Dealer().PlayerOf(Server().account())->jackpotOwed = JpAward::MAJOR;
        Receive(CommandType::GetHit, {.GunNum = Table().MainPlayer->PlayerSeat,
                                      .FishNo = kFishNo,
                                      .Credit = MainUser().CurCredit(),
                                      .Info = "JP:2"});
        const Node* ball = nullptr;
        WaitUntil("the ball", [&] { return (ball = show.FindDescendant("JpLightBall")) != nullptr; }, 10);
        const Vec2 fishAt = crab->GetNode().WorldPosition().XY();
        EXPECT_LT((ball->WorldPosition().XY() - fishAt).Length(), 1) << "from the fish itself";
        EXPECT_GT((crab->GetPosition() - fishAt).Length(), 20) << "its aim point lies elsewhere";

        WaitUntil("the boom", [&] { return show.FindDescendant("JpBoom") != nullptr; }, 5);
        const double boomAt = Time::Now();
        const Node& title = *show.FindDescendant("JpAwardObj");
        WaitUntil("the title", [&] { return title.ActiveInHierarchy(); }, 2);
        EXPECT_NEAR(Time::Now() - boomAt, 0.6, 0.05);
        Frame();
        EXPECT_EQ(show.FindDescendant("JpBoom"), nullptr) << "the boom goes with the title";
        for (const char* lamp : {"JpAwardFrame", "JpAwardTextImg"}) {
            EXPECT_EQ(title.FindDescendant(lamp)->color, kWhite);
        }
        Wait(11);
    }

    // The top row's own four jackpots and their sum are worth nothing below the bet that wins half, half of each from
    // there, the whole from the bet that wins all, at the level the bet reaches; the tool plane's bar writes its own
    // figures, never less than half. The row is put away at the seat, but its texts are kept. Worked by hand: half
    // from 1, all from 10, three levels; Super 1000 and 100 a level, Minor 100 and 10, all four 1800 and 180.
    void ExpectTheRowsOwnJackpotsBesideTheBarsFigures() {
        WaitForTheRegularBroadcast();
        SpecialRank& rank = SpRank();
        rank.HalfJPGetMinBet = 1;
        rank.AllJPGetMinBet = 10;
        rank.JPGetLevelCount = 3;
        rank.SuperBase = 100, rank.MegaBase = 50, rank.MajorBase = 20, rank.MinorBase = 10;
        rank.SetCurSuper(1000), rank.SetCurMega(500), rank.SetCurMajor(200), rank.SetCurMinor(100);
        rank.RunTime(JackpotCounter::RenewTime);
        const auto row = [](FishUIManager::Index index) { return Table().mUIManager->NumberText.at(index)->GetText(); };
        struct Case {
            double bet;
            double super, minor, sum;           // the row's own
            double barSuper, barMinor, barSum;  // the tool plane's
        };
        const Case cases[] = {{0.5, 0, 0, 0, 550, 55, 990},           {1, 550, 55, 990, 550, 55, 990},
                              {5, 550, 55, 990, 550, 55, 990},        {10, 1100, 110, 1980, 1100, 110, 1980},
                              {25, 1200, 120, 2160, 1200, 120, 2160}, {30, 1300, 130, 2340, 1300, 130, 2340},
                              {300, 1300, 130, 2340, 1300, 130, 2340}};
        Tap("JackpotButton");
        for (const Case& at : cases) {
            SCOPED_TRACE(at.bet);
            MainUser().TotalBet = at.bet;
            Frame();
            Frame();
            EXPECT_EQ(row(FishUIManager::kTotalBet), ScoreText(at.bet, kShowAsScore));
            EXPECT_EQ(row(FishUIManager::kSuper), ScoreText(at.super));
            EXPECT_EQ(row(FishUIManager::kMinor), ScoreText(at.minor));
            EXPECT_EQ(row(FishUIManager::kSum), ScoreText(at.sum, kShowAsScore));
            EXPECT_EQ(TextOf("SuperJackpot"), ScoreText(at.barSuper));
            EXPECT_EQ(TextOf("MinorJackpot"), ScoreText(at.barMinor));
            EXPECT_EQ(TextOf("JackpotSum"), ScoreText(at.barSum, kShowAsScore));
        }
        EXPECT_EQ(Table().mUIManager->NumberText.size(), std::size_t{FishUIManager::kTextCount});
    }

    // The jackpot bar's sign flickers: every 0.6 s its caption and its trophy each go dark or light again.
    void ExpectTheJackpotSignsLettersToFlickerApart() {
        const Node& sign = *Sight::Find("JackpotButton");
        const Node& caption = *sign.FindDescendant("Caption");
        const Node& logo = *sign.FindDescendant("Logo");
        std::set<std::pair<bool, bool>> seen;
        for (int step = 0; step < 40; ++step) {
            Wait(0.6);
            seen.insert({caption.color.r < 1, logo.color.r < 1});
        }
        EXPECT_EQ(seen.size(), 4u) << "each dark or lit on its own";
    }

    // The player's seat writes its credit again every frame, so that a lowered display limit hides it at once and a
    // raised one shows it again, with no change of the credit.
    void ExpectTheSeatsCreditToFollowTheDisplayLimitAtOnce() {
        const Node& panel = Table().mBetPlaneController->Panel(Table().MainPlayer->PlayerSeat).GetNode();
        const auto credit = [&panel] { return panel.FindDescendant("CreditText")->Get<Text>().GetText(); };
        const int limit = UserInterfaceInfo().CreditDisplay_MaxLimit;
        const std::string shown = credit();
        ASSERT_NE(shown, ".........");
        UserInterfaceInfo().CreditDisplay_MaxLimit = 0;
        Frame();
        EXPECT_EQ(credit(), ".........");
        UserInterfaceInfo().CreditDisplay_MaxLimit = limit;
        Frame();
        EXPECT_EQ(credit(), shown);
    }

    // Each of these kings, caught, stands still as a whole: the clips its parts loop on stop with its own, and its
    // swimming body holds its stroke. Each is caught with its text, in the edition's form.
    void ExpectCaughtKingsStandStill(std::initializer_list<std::pair<EFishType, std::string>> kings) {
        int fishNo = 9700;
        for (const auto& [king, catchText] : kings) {
            SCOPED_TRACE(EnumName(king));
            auto* caught = dynamic_cast<FishKing*>(Script({.No = ++fishNo,
                                                           .FishType = Table().edition.numbering.Number(king),
                                                           .PathType = 1,
                                                           .SyncValue = 5,
                                                           .TotalTime = 40}));
            ASSERT_NE(caught, nullptr);
            Wait(0.5);
            const Node& figure = caught->figure->GetNode();
            std::vector<Animator*> loops;
            for (Animator* loop : figure.FindAllInChildren<Animator>(true)) {
                if (loop->speed != 0) loops.push_back(loop);
            }
            const std::vector<FishBody*> bodies = figure.FindAllInChildren<FishBody>(true);
            ASSERT_FALSE(loops.empty() && bodies.empty()) << "it has parts that move of themselves";
            MainSeatCatches(fishNo, 40, catchText);
            Frame();
            ASSERT_TRUE(caught->isDead);
            for (const Animator* loop : loops) EXPECT_EQ(loop->speed, 0) << loop->GetNode().Path();
            for (const FishBody* body : bodies) EXPECT_TRUE(body->IsHeld()) << body->GetNode().Path();
            Wait(8);
        }
    }

    // The kings drawn as pictures shake by 25 of the screen's units when caught, and the spider crab turns with its
    // path. `catchText` is a plain award in the edition's form.
    void ExpectThePictureKingsShakeByTwentyFiveAndTheSpiderCrabTurns(const std::string& catchText = "") {
        using enum EFishType;
        auto* crab = dynamic_cast<FishKing*>(
            Script({.No = 9420, .FishType = ToInt(King_SpiderCrab), .PathType = 1, .SyncValue = 5, .TotalTime = 40}));
        ASSERT_NE(crab, nullptr);
        float steepest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Frame();
            EXPECT_NEAR(crab->figure->GetNode().WorldAngle(), crab->GetNode().WorldAngle(), 0.01);
            steepest = std::max(steepest, std::abs(DeltaAngle(0, crab->GetNode().WorldAngle())));
        }
        EXPECT_GT(steepest, 1) << "its path turns it";

        int fishNo = 9420;
        for (const EFishType king : {King_SpiderCrab, King_Mermaid, King_Phoenix}) {
            SCOPED_TRACE(EnumName(king));
            Fish* caught =
                Script({.No = ++fishNo, .FishType = ToInt(king), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
            ASSERT_NE(caught, nullptr);
            MainSeatCatches(fishNo, 40, catchText);
            Frame();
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

    // The floating button's menu keeps only the touches on itself from the gun: with it open, a tap on the sea
    // fires. The player-data panel holds the gun back while it is open, even a touch held on the sea from before it
    // opened, and the touch fires on once the panel is shut.
    void ExpectOnlyThePlayerPanelToHoldTheGunBack() {
        const Vec2 sea = Table().MainPlayer->GunPosition() + Vec2(200, 300);
        Tap("EnergyBar");
        Wait(0.3);
        ASSERT_TRUE(DragControl::Instance()->ShowsMenu());
        Tap(sea);
        Wait(0.3);
        EXPECT_EQ(Sent("Fire").size(), 1u) << "a tap on the sea beside the open menu";
        Tap("EnergyBar");
        Wait(0.3);
        ASSERT_FALSE(DragControl::Instance()->ShowsMenu());

        Input::InjectPointerDown(sea);
        Wait(1);
        const std::size_t fired = Sent("Fire").size();
        ASSERT_GT(fired, 2u) << "a held touch fires on";
        ChangePageController::Instance()->OpneMyPlayerData(ChangePageController::kDayCheck);
        Frame();
        const std::size_t atOpening = Sent("Fire").size();
        Wait(1);
        EXPECT_EQ(Sent("Fire").size(), atOpening) << "the open panel holds the held touch back";
        ChangePageController::Instance()->CloseMyPlayerData();
        Wait(1);
        EXPECT_GT(Sent("Fire").size(), atOpening) << "the touch still held fires again once the panel is shut";
        Input::InjectPointerUp(sea);
        Frame();
    }

    // A caught rock skull's model stands still, its head and its guitars, from the frame of the catch to its end, while
    // its ground break plays on to its end and hides, and its fire goes on burning.
    void ExpectACaughtRockSkullsModelStandsStillWhileItsEffectsPlayOn(const std::string& catchText) {
        using enum EFishType;
        auto* skull = dynamic_cast<FishKing*>(
            Script({.No = 9432, .FishType = ToInt(King_RockSkull), .PathType = 1, .SyncValue = 5, .TotalTime = 40}));
        ASSERT_NE(skull, nullptr);
        Wait(0.3);
        const Node& model = skull->figure->Anchor(kModelPart);
        const std::vector<Animator*> modelLoops = model.FindAllInChildren<Animator>(true);
        ASSERT_EQ(modelLoops.size(), 3u) << "the head and the two guitars";
        std::vector<Animator*> effects;
        for (Animator* loop : skull->figure->GetNode().FindAllInChildren<Animator>(true)) {
            if (std::ranges::count(modelLoops, loop) == 0) effects.push_back(loop);
        }
        ASSERT_FALSE(effects.empty());
        const Animator& broken = skull->figure->Anchor("Broken").Get<Animator>();
        ASSERT_LT(broken.NormalizedTime(), 0.5);
        std::vector<std::pair<const Node*, Vec3>> poses;
        for (const Animator* loop : modelLoops) poses.emplace_back(&loop->GetNode(), loop->GetNode().position);

        MainSeatCatches(9432, 40, catchText);
        Frame();
        ASSERT_TRUE(skull->isDead);
        for (const Animator* loop : modelLoops) EXPECT_EQ(loop->speed, 0) << loop->GetNode().Path();
        for (const Animator* loop : effects) EXPECT_NE(loop->speed, 0) << loop->GetNode().Path();
        for (auto& [part, pose] : poses) pose = part->position;
        Wait(0.9);
        for (const auto& [part, pose] : poses) EXPECT_EQ(part->position, pose) << part->Path();
        EXPECT_GE(broken.NormalizedTime(), 1) << "the ground break played on to its end";
        Wait(8);
    }

    // A rock skull whose time is up while its ground still breaks lets that break play to its end and breaks the ground
    // again only then.
    void ExpectTheRockSkullBreaksTheGroundAgainOnlyOnceItsFirstBreakIsOver() {
        using enum EFishType;
        auto* skull = dynamic_cast<FishKing*>(
            Script({.No = 9430, .FishType = ToInt(King_RockSkull), .PathType = 1, .SyncValue = 5, .TotalTime = 40}));
        ASSERT_NE(skull, nullptr);
        const Animator& broken = skull->figure->Anchor("Broken").Get<Animator>();
        Wait(0.3);
        // A script without it: its time is up.
        ASSERT_NE(Script({.No = 9431, .FishType = ToInt(Gurnard), .PathType = 1, .SyncValue = 1, .TotalTime = 40}),
                  nullptr);
        WaitUntil("the leave", [&] { return skull->figure->AnimationName(0) == "JumpOut"; }, 2);
        const float atLeave = broken.NormalizedTime();
        ASSERT_GT(atLeave, 0.1);
        ASSERT_LT(atLeave, 0.5) << "the first break runs on past half a second into the leave";
        Wait(0.55);
        EXPECT_GT(broken.NormalizedTime(), atLeave + 0.4) << "not broken anew while it breaks";
        WaitUntil("the first break's end", [&] { return broken.NormalizedTime() < 0.5; }, 0.6);
        EXPECT_NE(Table().fishManager->FindFishNo(9430), nullptr) << "broken again within the leave";
        Wait(1);
        EXPECT_EQ(Table().fishManager->FindFishNo(9430), nullptr);
    }

    // Every seat's bullets come from the same pools: a neighbour's looks as the player's own does, in flight and as
    // it opens into a net. Only the bullets are left in the sea, so that what shows through them is the same. Of the
    // fish only those that swim are hidden, so that those the script brings meanwhile arrive in shown layers, out of
    // sight; and what the neighbours fire meanwhile is left out.
    void ExpectANeighboursBulletsToLookAsThePlayersOwn() {
        BulletManager& bullets = *Table().bulletManager;
        const Node& fish = Table().fishManager->GetNode();
        for (const auto& part : Table().sea->ChildList()) {
            if (part.get() == &fish) {
                for (const auto& layer : fish.ChildList()) {
                    for (const auto& each : layer->ChildList()) each->SetActive(false);
                }
            } else if (part.get() != &bullets.GetNode()) {
                part->SetActive(false);
            }
        }
        const auto patchesOf = [&](bool hasHit) {
            bullets.Clear();
            for (const bool isMain : {true, false}) {
                bullets.CreateBullet({.type = BulletType::Normal,
                                      .isMain = isMain,
                                      .position = {isMain ? -300.f : 300.f, -100},
                                      .direction = {0, 1},
                                      .hasHit = hasHit,
                                      .timer = 0.05f});
            }
            Frame();
            const Picture picture = Presenter::Get().TakePicture();
            std::vector<std::vector<Color>> patches;
            for (const Bullet& bullet : bullets.All() | std::views::take(2)) {
                const Vec2 pixel = Screen::ToWindow(Screen::FromLocal(bullets.GetNode(), bullet.position));
                std::vector<Color>& patch = patches.emplace_back();
                for (int dy = -40; dy <= 40; dy += 4) {
                    for (int dx = -40; dx <= 40; dx += 4) {
                        patch.push_back(picture.At(static_cast<int>(pixel.x) + dx, static_cast<int>(pixel.y) + dy));
                    }
                }
            }
            return patches;
        };
        for (const bool hasHit : {false, true}) {
            SCOPED_TRACE(hasHit ? "net" : "in flight");
            const std::vector<std::vector<Color>> patches = patchesOf(hasHit);
            ASSERT_EQ(patches.size(), 2u);
            EXPECT_NE(patches[0], std::vector<Color>(patches[0].size(), Color{0, 0, 0, 1})) << "the bullet is drawn";
            EXPECT_EQ(patches[0], patches[1]);
        }
    }

    // The tip slides in for half a second and pulses its icon for another; then only its frame pulses, for a second,
    // before it slides out again for half a second.
    void ExpectTheCrabsTipPulsesItsFrameAloneAfterItsIcon(float inX) {
        using enum EFishType;
        Table().tipControl->OpenTip(DrillCrab);
        const Node& tip = WaitFor("CrabTip");
        const Node& frame = tip.Child("Frame");
        const Node& icon = tip.Child("Icon");
        float frameSwell = 0, iconSwell = 0, slidIn = 0;
        for (const double start = Time::Now(); Time::Now() - start < 2;) {
            Frame();
            const double elapsed = Time::Now() - start;
            if (elapsed > 1.05 && elapsed < 1.95) {
                slidIn = tip.position.x;
                frameSwell = std::max(frameSwell, std::abs(frame.scale.x - 1));
                iconSwell = std::max(iconSwell, std::abs(icon.WorldScale().x / tip.WorldScale().x - 1));
            }
        }
        EXPECT_GT(frameSwell, 0.05f);
        EXPECT_LT(iconSwell, 0.01f) << "the frame's pulse leaves the icon";
        EXPECT_FLOAT_EQ(slidIn, inX);
        Wait(0.6);
        EXPECT_FALSE(tip.ActiveSelf());
    }

    // A tip told again a second into its show runs a second show over the first, which still hides the tip as it ends,
    // two and a half seconds after it began; the second show's last second then passes hidden.
    void ExpectATipToldAgainToEndWithTheFirstShow() {
        using enum EFishType;
        Table().tipControl->OpenTip(DrillCrab);
        const double start = Time::Now();
        const Node& tip = *Sight::Find("CrabTip");
        const auto waitTill = [this, start](double time) { Wait(time - (Time::Now() - start)); };
        waitTill(1);
        Table().tipControl->OpenTip(HammerCrab);
        waitTill(2.4);
        EXPECT_TRUE(tip.ActiveSelf());
        waitTill(2.6);
        EXPECT_FALSE(tip.ActiveSelf()) << "the first show has ended";
        waitTill(3.4);
        EXPECT_FALSE(tip.ActiveSelf());
    }

    // A counting burst counts at the size of the other amounts, and hovering coins stop one step into their fall.
    void ExpectACountingBurstToKeepItsSizeAndHoveringCoinsToStopJustBelowTheTop() {
        const int seat = Table().MainPlayer->PlayerSeat;
        AwardCoinManager& counting = Table().CoinEFX->PoolUse(seat, 500, {0, 0}, false, AwardText::CountUp);
        Frame();
        EXPECT_FLOAT_EQ(counting.GetNode().Child("AwardText").scale.x, 0.8f);

        AwardCoinManager& hovering = Table().CoinEFX->PoolUse(seat, 500, {0, 0}, false, AwardText::Stay);
        Wait(1);
        const float top = 100.f * 768 / 1080;
        ASSERT_FALSE(hovering.CoinHeights().empty());
        for (const float height : hovering.CoinHeights()) {
            EXPECT_LT(height, top);
            EXPECT_GT(height, top - 20);
        }
        hovering.SetStay(false);
    }

    // When `waits`, a coin that has reached the seat is drawn there until the burst's last coin has arrived;
    // otherwise it is gone as it arrives. A few bursts are played, for one whose coins arrive apart.
    void ExpectArrivedCoinsToWaitAtTheSeat(bool waits) {
        const int seat = Table().MainPlayer->PlayerSeat;
        bool sawOneWait = false;
        for (int played = 0; played < 5 && !sawOneWait; ++played) {
            AwardCoinManager& burst = Table().CoinEFX->PoolUse(seat, 20, {0, 250}, false, AwardText::None);
            Frame();
            for (int frame = 0; frame < 500 && burst.PlayCoinAnim; ++frame) {
                const int out = static_cast<int>(burst.CoinHeights().size());
                const int arrived = burst.ArrivedCoinCount();
                if (arrived > 0 && arrived < out) {
                    sawOneWait = true;
                    EXPECT_EQ(burst.DrawnCoinCount(), waits ? out : out - arrived);
                }
                Frame();
            }
            EXPECT_FALSE(burst.PlayCoinAnim) << "the burst ends with its last coin";
        }
        EXPECT_TRUE(sawOneWait);
    }

    // A burst's amount shows where the burst starts. One that starts outside the screen keeps its amount there, out of
    // sight; one at the screen's edge is pulled in, unless every amount stays at its catch (`staysAtTheCatch`).
    void ExpectAnAmountToStayOutOfSightWithABurstThatStartsOffTheScreen(bool staysAtTheCatch) {
        const int seat = Table().MainPlayer->PlayerSeat;
        const struct {
            Vec2 start;
            bool inSight;
        } cases[] = {{{kField.max.x + 400, kField.max.y + 300}, false},
                     {{kField.min.x - 600, 0}, false},
                     {{kField.max.x - 10, kField.min.y + 10}, true}};
        for (const auto& each : cases) {
            AwardCoinManager& burst = Table().CoinEFX->PoolUse(seat, 20, each.start, false, AwardText::Pulse);
            Frame();
            const Vec2 label = burst.LabelArea().Centre();
            EXPECT_EQ(kField.Grown(-40).Contains(label), each.inSight && !staysAtTheCatch)
                << each.start.x << ", " << each.start.y;
            if (!each.inSight || staysAtTheCatch) EXPECT_EQ(label, each.start);
        }
        Wait(5);
    }

    // A banner that comes while another is showing sets both its rings off from red again. Half a second in, the first
    // ring has run `along` of its way to yellow.
    void ExpectASecondSpecialAwardToSetItsRingsOffFromRedAgain(double along) {
        Table().SpecialAwardCtrl(Table().MainPlayer->AwardPosition(), {});
        Wait(2.5);
        Table().SpecialAwardCtrl(Table().MainPlayer->AwardPosition(), {});
        Wait(0.5);
        const Node& banner = *Table().SpecialAward->GetNode().FindDescendant("SpecialAward");
        const Node& ring = *banner.FindDescendant("Explos");
        EXPECT_NEAR(ring.color.r, 1, 0.01) << "three quarters of the way from red to yellow";
        EXPECT_NEAR(ring.color.g, 235.0 / 255 * along, 0.1);
        Wait(0.5);
        const Node& loop = *banner.FindDescendant("ExplosLoop");
        ASSERT_TRUE(loop.ActiveInHierarchy());
        EXPECT_NEAR(loop.color.r, 1, 0.01) << "from red towards magenta";
        EXPECT_NEAR(loop.color.g, 0, 0.01);
        Wait(8);
    }

    // The burst at a king whose award ball rises there stays lit until the ball sets off for the seat, 1.5 s on, and
    // goes with it.
    void ExpectTheAwardBallsBurstToWaitForTheBall() {
        AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
        titles.KingTitleCtrl(EFishType::King_Crocodile, {300, 100}, 40);
        Wait(1.4);
        const Node& awards = titles.GetNode().Child("Awards");
        const Node* burst = awards.FindChild("Blast");
        ASSERT_NE(burst, nullptr) << "the burst went before the ball";
        EXPECT_GT(burst->FindChild("Glow")->alpha, 0.9f);
        const Node& ball = *titles.GetNode().FindDescendant("AwardBall");
        const Vec2 atTheKing = ball.position.XY();
        Wait(0.2);
        EXPECT_EQ(awards.FindChild("Blast"), nullptr);
        EXPECT_GT((ball.position.XY() - atTheKing).Length(), 1) << "the ball is on its way";
        Wait(7);
    }
};

}  // namespace gh::fish
