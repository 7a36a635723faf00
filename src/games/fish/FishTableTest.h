// For tests that play at a fish table: what the client sent, and messages that reach it behind the dealer's back.
#pragma once

#include "core/Stores.h"
#include "core/store/FishGameInfoGlobal.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/draw/Camera.h"
#include "engine/widgets/Text.h"
#include "games/fish/Field.h"
#include "games/fish/FishGame.h"
#include "games/fish/Sounds.h"
#include "games/fish/awakening/AwakenKingAnimManager.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/awards/JPAward.h"
#include "games/fish/dealer/FishDealer.h"
#include "games/fish/rules/CatchTexts.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/weapons/WeaponController.h"
#include "net/SocketController.h"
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

    void SendCommand(const std::string& text) {
        GameData message(OperationCode::RoomBroadcastFishCommand);
        message.mFishCommand.Make().Command = text;
        SocketController::Get().FishCommandBroadcastCompleted.Raise(message);
        for (int frame = 0; frame < 3; ++frame) Frame();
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
        const Node& base = *counter.FindChild("TimeBase");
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
};

}  // namespace gh::fish
