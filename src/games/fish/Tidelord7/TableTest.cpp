// Playing at a Tidelord7 table: each of its fourteen kings brings a scene of its own, and awakens from the texts that
// this edition sends.
#include <map>
#include <set>
#include <tuple>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudioHelper.h"
#include "core/store/FishGameInfoGlobal.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/fish/Effects.h"
#include "games/fish/FishTableTest.h"
#include "games/fish/GameInfoManager.h"
#include "games/fish/Sounds.h"
#include "games/fish/Tidelord7/History.h"
#include "games/fish/Tidelord7/Rules.h"
#include "games/fish/awakening/AwakenKingAnimManager.h"
#include "games/fish/awakening/CoinRain.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/awards/Banners.h"
#include "games/fish/awards/JPAward.h"
#include "games/fish/kings/FishKing.h"
#include "games/fish/sea/FishBody.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/seats/FishUIManager.h"
#include "games/fish/seats/PlayerController.h"
#include "games/fish/seats/SeatPanel.h"
#include "games/fish/show/Props.h"
#include "games/fish/stage/Background.h"
#include "games/fish/titles/AwardTitleManager.h"
#include "games/fish/titles/TitleCard.h"
#include "games/fish/weapons/BulletManager.h"
#include "games/fish/weapons/WeaponController.h"

namespace gh::fish {
namespace {

using enum EFishType;

class Tidelord7Table : public FishTableTest {
protected:
    void SetUp() override { Open("Tidelord7"); }

    // A king swims in, and the server says the main seat caught it for this win and text.
    void CatchKing(int fishNo, EFishType king, double win, const std::string& info) {
        ASSERT_NE(Script({.No = fishNo, .FishType = ToInt(king), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
                  nullptr);
        Receive(CommandType::GetWin, {.GunNum = Table().MainPlayer->PlayerSeat,
                                      .GunType = 1,
                                      .BetCoin = 1,
                                      .FishNo = fishNo,
                                      .Credit = MainUser().CurCredit() + win,
                                      .Win = win,
                                      .Info = info});
    }

    static std::vector<int> ScenesSongsPlaying() {
        constexpr int kSceneSongs = 10;
        std::vector<int> playing;
        for (int song = 0; song < kSceneSongs; ++song) {
            if (GameAudio().IsSpecialSongPlaying(static_cast<FishSong>(song))) playing.push_back(song);
        }
        return playing;
    }

    PlayerController& Neighbour() {
        const auto seat = std::ranges::find_if(
            Table().Players, [](const Ref<PlayerController>& each) { return each->havePlayer && !each->IsMain(); });
        EXPECT_NE(seat, Table().Players.end());
        return **seat;
    }

    // The server says that seat caught that fish with that gun.
    void Catches(const PlayerController& seat, int fishNo, const std::string& info, int gun = 1) {
        Receive(CommandType::GetWin, {.GunNum = seat.PlayerSeat,
                                      .GunType = gun,
                                      .BetCoin = 1,
                                      .FishNo = fishNo,
                                      .Credit = 500,
                                      .Win = 10,
                                      .Info = info});
        Frame();
    }

    // Plays a rock skull of six rains of ten, from the player's seat or, `across` the table, from the third seat's.
    void ExpectTheRockSkullsCoinsOnTheirOwnPlaces(bool across);
};

// Taking the normal gun as the player sits down reports it, and the seat then reports its gun once more.
TEST_F(Tidelord7Table, TheSeatReportsItsNormalGunTwiceAsThePlayerSits) {
    const std::vector<GunActionInfo> moves = Sent("Move");
    ASSERT_EQ(moves.size(), 2);
    for (const GunActionInfo& move : moves) {
        EXPECT_EQ(move.GunType, ToInt(WeaponType::Normal));
        EXPECT_DOUBLE_EQ(move.BetCoin, MainUser().TotalBet);
        EXPECT_DOUBLE_EQ(move.GunAngle, moves.front().GunAngle);
    }
}

// Every seat's bullets are drawn alike, the player's and a neighbour's.
TEST_F(Tidelord7Table, ANeighboursBulletsLookAsThePlayersOwn) {
    ExpectANeighboursBulletsToLookAsThePlayersOwn();
}

// The room's queues are handed out a seat's oldest first, or all of a kind seat by seat; a seat that leaves loses only
// its New, Move and Fire; and a jackpot's amount, carried in the angle, keeps every figure where single precision
// would drop the last of an amount above 16,777,216.
TEST_F(Tidelord7Table, SeatActionsComeOldestFirstAndAJackpotKeepsItsWholeAmount) {
    using GameInfoManager::ReciveChooseAllGunActions;
    using GameInfoManager::ReciveChooseGunAction;
    Receive(CommandType::Move, {.GunNum = 3, .GunAngle = 10, .Info = "older"});
    Receive(CommandType::Move, {.GunNum = 3, .GunAngle = 20, .Info = "newer"});
    const auto older = ReciveChooseGunAction(3, CommandType::Move);
    const auto newer = ReciveChooseGunAction(3, CommandType::Move);
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(std::tie(older->Info, older->Seat, older->GunAngle), std::tuple("older", 3, 10.f));
    EXPECT_EQ(std::tie(newer->Info, newer->GunAngle), std::tuple("newer", 20.f));
    EXPECT_EQ(ReciveChooseGunAction(3, CommandType::Move), std::nullopt);

    for (const auto& [seat, fish] : {std::pair{2, 21}, {1, 11}, {1, 12}, {1, 13}}) {
        Receive(CommandType::GetWin, {.GunNum = seat, .FishNo = fish});
    }
    std::vector<std::pair<int, int>> wins;
    for (const SeatAction& win : ReciveChooseAllGunActions(CommandType::GetWin))
        wins.emplace_back(win.Seat, win.FishNo);
    EXPECT_EQ(wins, (std::vector<std::pair<int, int>>{{1, 11}, {1, 12}, {1, 13}, {2, 21}}));
    EXPECT_TRUE(ReciveChooseAllGunActions(CommandType::GetWin).empty());

    constexpr double kJackpot = 16777217.25;
    Receive(CommandType::HitJP, {.GunNum = 2, .GunAngle = kJackpot, .GunType = 3});
    const auto jackpot = ReciveChooseGunAction(2, CommandType::HitJP);
    ASSERT_TRUE(jackpot);
    EXPECT_EQ(jackpot->jackpotKind, 3);
    EXPECT_DOUBLE_EQ(jackpot->jackpotAmount, kJackpot);
    EXPECT_EQ(ReciveChooseGunAction(4, CommandType::HitJP), std::nullopt);

    for (const CommandType kind : {CommandType::New, CommandType::Move, CommandType::Fire, CommandType::GetHit}) {
        Receive(kind, {.GunNum = 3});
    }
    FishGameInfoGlobal::Get().QuitNumber.push_back(3);
    EXPECT_EQ(GameInfoManager::ReciveQuitPlayer(), std::vector<int>{3});
    for (const CommandType kind : {CommandType::New, CommandType::Move, CommandType::Fire}) {
        EXPECT_EQ(ReciveChooseGunAction(3, kind), std::nullopt) << EnumName(kind);
    }
    EXPECT_TRUE(ReciveChooseGunAction(3, CommandType::GetHit)) << "what the seat won is still to be paid";
    EXPECT_TRUE(GameInfoManager::ReciveQuitPlayer().empty());
}

// The row of the credit, the bet and the win at the top is put away as the player sits down.
// Once a catch has come to the table, the floating energy button follows the player's energy every frame: energy
// that a reply brings shows at once, with no catch of its own.
TEST_F(Tidelord7Table, TheEnergyButtonFollowsTheEnergyOnceACatchHasCome) {
    const Node* button = Sight::Find("浮動按鈕/EnergyBar");
    ASSERT_NE(button, nullptr);
    const Image& ring = button->Get<Image>();
    Receive(CommandType::GetWin, {.GunNum = 2, .FishNo = 99999});  // of a fish that isn't there
    Frame();
    for (const int energy : {0, 60, 0, 60}) {
        MainUser().Energy = energy;
        Frame();
        EXPECT_FLOAT_EQ(ring.fillAmount, EnergyFill(energy)) << energy;
    }
}

TEST_F(Tidelord7Table, TheTopInfoRowIsPutAwayAsThePlayerSits) {
    EXPECT_FALSE(Table().mUIManager->UpPlaneInfomation->ActiveSelf());
}

TEST_F(Tidelord7Table, TheTopRowWritesItsOwnJackpotsBesideTheBarsFigures) {
    ExpectTheRowsOwnJackpotsBesideTheBarsFigures();
}

// Only the dragons', the skull's, the vampire's, the ghost ship's and the ice phoenix's scenes have music of their own.
TEST_F(Tidelord7Table, EachKingBringsItsSeaAndOnlyTheScenesWithACueChangeTheSong) {
    constexpr EFishType kCued[] = {King_FireDragon, King_RedDragon, King_RockSkull,
                                   King_Vampire,    King_GhostShip, King_IcePhoenix};
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    std::vector<SceneType> bosses;
    Table().onBossChange.Subscribe(Table(), [&](SceneType scene) { bosses.push_back(scene); });
    for (const tidelord7::KingStage& stage : tidelord7::kStages) {
        SCOPED_TRACE(EnumName(stage.king));
        const std::vector<int> before = ScenesSongsPlaying();
        SendCommand(fmt::format("Start,{},{}", ToInt(stage.background), ToInt(stage.king)));
        EXPECT_EQ(Table().mSceneType, FishTypeTransSceneType(stage.king));
        EXPECT_NE(Table().fishManager->KindOf(stage.king), nullptr);
        if (stage.king == King_Vampire) {
            EXPECT_EQ(ScenesSongsPlaying(), std::vector{9}) << "its own song";
        } else if (std::ranges::count(kCued, stage.king) == 0) {
            EXPECT_EQ(ScenesSongsPlaying(), before);
        } else {
            EXPECT_EQ(ScenesSongsPlaying().size(), 1u);
        }
        Wait(1);
        EXPECT_TRUE(IsShown(EnumName(stage.background) + "Sea"));
    }
    EXPECT_EQ(bosses.size(), tidelord7::kStages.size() - 1) << "the first scene was the room's already";
    Table().onBossChange.Unsubscribe(Table());
}

// A sea plays its opening only when its own king's scene begins there: the crocodile's sea, which comes in shut and
// black, stays so under the fire dragon.
TEST_F(Tidelord7Table, EachSeaOpensOnlyForItsOwnKing) {
    struct Case {
        EFishType king;
        const char* part;
        bool opens;
    };
    constexpr Case kCases[] = {
        {King_FireDragon, "Fade", false}, {King_RedDragon, "Fire", true},   {King_IcePhoenix, "Fire", false},
        {King_Crocodile, "Fade", true},   {King_SpiderCrab, "Land", true},  {King_DragonTurtle, "Lair", false},
        {King_Mermaid, "Black", false},   {King_AnglerFish, "Black", true}, {King_Phoenix, "Fire", false},
        {King_Octopus, "Lair", true},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(EnumName(each.king));
        const auto stage = std::ranges::find(tidelord7::kStages, each.king, &tidelord7::KingStage::king);
        Dealer().ChangeStage({stage->king, stage->background});
        Wait(4.5);
        const Node* part = Table().backgroundManager->curBackgroundControl->GetNode().FindDescendant(each.part);
        ASSERT_NE(part, nullptr);
        const std::string_view name = each.part;
        if (name == "Fade") {
            EXPECT_EQ(!part->ActiveSelf(), each.opens) << "the black curtain lifts";
        } else if (name == "Land") {
            EXPECT_EQ(part->scale.x < 0.8f, each.opens) << "the island sinks away";
        } else if (name == "Lair") {
            EXPECT_EQ(part->alpha > 0.9f, each.opens) << "the lair fades in";
        } else {
            EXPECT_EQ(part->ActiveSelf(), each.opens);
        }
    }
}

// A "Title" read while the table waits for a scene names that scene at once. A "Start" that then brings back the scene
// on the screen begins that one as it stands: no stage change, and no boss change after it.
TEST_F(Tidelord7Table, AStartBackToTheSceneShownAfterATitleChangesNothing) {
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    const SceneType shownScene = Table().mSceneType;
    const BackgroundType shownSea = Table().mBackgroundType;
    const auto shown = std::ranges::find(tidelord7::kStages, shownScene, [](const tidelord7::KingStage& stage) {
        return FishTypeTransSceneType(stage.king);
    });
    const auto other = std::ranges::find_if(tidelord7::kStages, [&](const tidelord7::KingStage& stage) {
        return FishTypeTransSceneType(stage.king) != shownScene && stage.background != shownSea;
    });
    ASSERT_NE(shown, tidelord7::kStages.end());
    ASSERT_NE(other, tidelord7::kStages.end());
    std::vector<SceneType> bosses;
    Table().onBossChange.Subscribe(Table(), [&](SceneType scene) { bosses.push_back(scene); });
    // One frame for each: the scene ends the moment a "Start" names another, and the wait reads what follows.
    const auto command = [this](const std::string& text) {
        GameData message(OperationCode::RoomBroadcastFishCommand);
        message.mFishCommand.Make().Command = text;
        SocketController::Get().FishCommandBroadcastCompleted.Raise(message);
        Frame();
    };
    command(fmt::format("Start,{},{}", ToInt(other->background), ToInt(other->king)));
    command(fmt::format("Title,{},{}", ToInt(other->background), ToInt(other->king)));
    ASSERT_EQ(Table().mSceneType, FishTypeTransSceneType(other->king)) << "the Title names the coming scene";
    ASSERT_TRUE(bosses.empty());
    command(fmt::format("Start,{},{}", ToInt(shownSea), ToInt(shown->king)));
    Wait(1);
    EXPECT_EQ(Table().mSceneType, shownScene);
    EXPECT_EQ(Table().mBackgroundType, shownSea);
    EXPECT_TRUE(bosses.empty());
    Table().onBossChange.Unsubscribe(Table());
}

// In the octopus's scene on another sea, each "Start" that brings a new turn turns the holes the octopuses come out of.
TEST_F(Tidelord7Table, TheOctopusHolesTurnInItsSceneOnAnotherSea) {
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    const Node& roots = Table().octopusRootTransCtrl->GetNode();
    SendCommand("Start,4,40,1");
    Wait(2.5);
    ASSERT_EQ(Table().mSceneType, SceneType::Octopus);
    ASSERT_EQ(Table().mBackgroundType, BackgroundType::AnglerFish);
    const auto turnedBy = [&roots](int rotation) {
        return std::remainder(roots.rotation.z - kOctopusRotations.at(rotation), 360.f);
    };
    EXPECT_NEAR(turnedBy(1), 0, 0.5f) << "as the scene opens";
    SendCommand("Start,4,40,3");
    Wait(2.5);
    EXPECT_NEAR(turnedBy(3), 0, 0.5f) << "within the scene";
}

// A quit that names the player's own seat empties it: the seat and its gun go, and a tap on the sea fires nothing.
TEST_F(Tidelord7Table, AQuitOfTheOwnSeatEmptiesIt) {
    ExpectAQuitOfTheOwnSeatToEmptyIt();
}

// A neighbour who comes in by a Move with no gun of the table shows none until a basic gun is taken; one who comes
// in holding a crab's weapon, which can't be had without its crab, holds the normal gun.
TEST_F(Tidelord7Table, ANeighbourWhoComesInWithoutAGunShowsNoneUntilItTakesOne) {
    Server().FallSilent(server::LinkKind::Game);
    Frame();
    std::vector<int> empty;
    for (int seat = 1; seat <= 4; ++seat) {
        if (!Table().Seat(seat).havePlayer) empty.push_back(seat);
    }
    ASSERT_GE(empty.size(), 1u);
    const int seat = empty.front();
    const auto barrelShown = [&] {
        const Node* barrel = Table().Seat(seat).weaponController->GetNode().FindDescendant("Barrel");
        return barrel != nullptr && barrel->ActiveInHierarchy();
    };
    struct Case {
        int gunType;  // as the table numbers it
        WeaponType seated;
    };
    for (const Case& each : {Case{0, WeaponType::None}, {12, WeaponType::None}, {6, WeaponType::Normal}}) {
        SCOPED_TRACE(each.gunType);
        Receive(CommandType::Move, {.GunNum = seat, .GunType = each.gunType, .Credit = 500, .Info = "Ann"});
        Frame();
        ASSERT_TRUE(Table().Seat(seat).havePlayer);
        EXPECT_EQ(Table().Seat(seat).GetWeaponType(), each.seated);
        EXPECT_EQ(barrelShown(), each.seated != WeaponType::None);
        FishGameInfoGlobal::Get().QuitNumber.push_back(seat);
        Frame();
        ASSERT_FALSE(Table().Seat(seat).havePlayer);
    }
    Receive(CommandType::Move, {.GunNum = seat, .GunType = 0, .Credit = 500, .Info = "Ann"});
    Frame();
    Receive(CommandType::Move, {.GunNum = seat, .GunType = 3});
    Frame();
    EXPECT_EQ(Table().Seat(seat).GetWeaponType(), WeaponType::Lock);
    EXPECT_TRUE(barrelShown());
}

// The kings that die with their award send it without a kind, "awakening;special", and the thunder dragon
// "awakening;attack;special". Each awakens, and ends with one SFOk in this edition's numbers.
TEST_F(Tidelord7Table, TheKingsThatDieWithTheirAwardReadTheirTextsAwakenAndEndOnce) {
    struct King {
        EFishType type;
        const char* text;
    };
    constexpr King kKings[] = {{King_Crocodile, "3;"},    {King_SpiderCrab, "2,4,6;"},      {King_DragonTurtle, "3;"},
                               {King_Mermaid, "3;"},      {King_ThunderDragon, "2,3;1,5;"}, {King_AnglerFish, "2;1"},
                               {King_Phoenix, "40,640;"}, {King_Octopus, "3,4,5;"}};
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    int fishNo = 9100;
    for (const King& king : kKings) {
        SCOPED_TRACE(EnumName(king.type));
        ASSERT_NE(
            Script({.No = ++fishNo, .FishType = ToInt(king.type), .PathType = 1, .SyncValue = 12, .TotalTime = 40}),
            nullptr);
        const std::size_t ended = Sent("SFOk").size();
        MainSeatCatches(fishNo, 0, king.text);
        Frame();
        WaitUntil(
            "its end", [&] { return Sent("SFOk").size() > ended && manager.IsEnd() && !Table().IsBossAnim; }, 120);
        Wait(1);
        ASSERT_EQ(Sent("SFOk").size(), ended + 1);
        EXPECT_EQ(Sent("SFOk").back().GunType, ToInt(king.type) - 20);
        EXPECT_EQ(Sent("SFOk").back().FishNo, ToInt(king.type));
    }
}

// Only the scenes of the fire dragon, the red dragon, the rock skull, the vampire, the ghost ship and the ice phoenix
// have an awakening to show, and of those only the rock skull's, the ghost ship's and the ice phoenix's dim the sea
// behind it. The other kings' awakenings end as they are handed over: the server is told, and the song plays on.
TEST_F(Tidelord7Table, OnlyTheBossScenesKingsShowTheirAwakeningAndOnlySomeDimTheSea) {
    struct Case {
        EFishType king;
        const char* text;
        bool shows;
        bool dims;
    };
    constexpr Case kCases[] = {{King_FireDragon, "2;2;", true, false},
                               {King_GhostShip, "2;20_10;", true, true},
                               {King_Crocodile, "3;", false, false},
                               {King_Octopus, "3,4;", false, false}};
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    int fishNo = 9170;
    for (const Case& each : kCases) {
        SCOPED_TRACE(EnumName(each.king));
        const std::size_t ended = Sent("SFOk").size();
        CatchKing(++fishNo, each.king, 0, each.text);
        if (HasFatalFailure()) return;
        Frame();
        const std::vector<int> songs = ScenesSongsPlaying();
        Wait(6.5);
        const Node* show = manager.GetNode().FindDescendant(EnumName(each.king) + "Awakening");
        EXPECT_EQ(show != nullptr, each.shows);
        if (show != nullptr) {
            const Node* veil = show->FindDescendant("Veil");
            ASSERT_NE(veil, nullptr);
            EXPECT_EQ(veil->alpha > 0.1f, each.dims) << veil->alpha;
        } else {
            EXPECT_EQ(Sent("SFOk").size(), ended + 1);
            EXPECT_EQ(Sent("SFOk").back().FishNo, ToInt(each.king));
            EXPECT_TRUE(manager.IsEnd());
            EXPECT_FALSE(Table().IsBossAnim);
            EXPECT_EQ(ScenesSongsPlaying(), songs);
        }
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 120);
        Wait(3);
    }
}

// A change of boss scene in the middle of an awakening takes its show away, and its ending still runs, once: the
// server is told, the shown credit follows the server's again and the seat's frame closes.
TEST_F(Tidelord7Table, AnAwakeningCutShortByTheNextBossSceneStillEndsOnce) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    const std::size_t ended = Sent("SFOk").size();
    CatchKing(9190, King_FireDragon, 0, "2;3;");
    if (HasFatalFailure()) return;
    Wait(4);
    ASSERT_FALSE(manager.IsEnd());
    ASSERT_TRUE(Table().IsBossAnim);
    ASSERT_NE(manager.GetNode().FindDescendant("King_FireDragonAwakening"), nullptr);
    const tidelord7::KingStage& next = tidelord7::kStages[1];
    SendCommand(fmt::format("Start,{},{}", ToInt(next.background), ToInt(next.king)));
    Frame();
    EXPECT_TRUE(manager.IsEnd());
    EXPECT_FALSE(Table().IsBossAnim);
    ASSERT_EQ(Sent("SFOk").size(), ended + 1);
    EXPECT_EQ(Sent("SFOk").back().FishNo, ToInt(King_FireDragon));
    Wait(20);
    EXPECT_EQ(manager.GetNode().FindDescendant("King_FireDragonAwakening"), nullptr);
    EXPECT_EQ(Sent("SFOk").size(), ended + 1);
    EXPECT_EQ(MainUser().ArtCredit(), MainUser().CurCredit());
}

// A king that is told to awaken without an awakening dies as its award would have it, but with nothing to hand over:
// no award ball, no show and no SFOk, only the special award's banner when the text has one, which pops up where the
// king's node stands.
TEST_F(Tidelord7Table, AKingToldToAwakenWithoutAnAwakeningDiesWithItsSpecialAwardAlone) {
    constexpr double kAwardAt = 2.5, kMargin = 0.1;
    const Node& seat = *Table().MainPlayer->awardTrans;
    int fishNo = 9190;
    for (const auto& [text, hasBanner] : {std::pair{"2;", false}, {"2;;1", true}}) {
        SCOPED_TRACE(text);
        const std::size_t ended = Sent("SFOk").size();
        CatchKing(++fishNo, King_FireDragon, 40, text);
        if (HasFatalFailure()) return;
        Frame();
        const double caughtAt = Time::Now();
        Wait(kAwardAt - kMargin);
        const Fish* king = Table().fishManager->FindFishNo(fishNo);
        ASSERT_NE(king, nullptr) << "it dies as a caught king does";
        EXPECT_FALSE(Table().IsBossAnim);
        // Both as they stand while it shakes.
        const Vec2 node = king->GetNode().WorldPosition().XY(), aim = king->GetPosition();
        Wait(caughtAt + kAwardAt + kMargin - Time::Now());
        EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr);
        EXPECT_EQ(IsShown("SpecialAward"), hasBanner);
        if (hasBanner) {
            const Vec2 banner = Sight::Find("SpecialAward")->WorldPosition().XY();
            EXPECT_LT((banner - node).Length(), (banner - aim).Length() / 4) << "at its node, not its aim point";
        }
        EXPECT_EQ(seat.FindDescendant("AwardBall", false), nullptr);
        EXPECT_TRUE(Scenes::Find<AwakenKingAnimManager>()->IsEnd());
        EXPECT_FALSE(Table().IsBossAnim);
        EXPECT_EQ(Sent("SFOk").size(), ended);
        Wait(8);
    }
}

// A catch whose awakening makes no sense ends the king at once, and only the awakening's ending runs: the server is
// told the show is over, and the shown credit is not held back, whether the king can carry a star award or not.
TEST_F(Tidelord7Table, AKingCaughtWithAnUnreadableAwakeningEndsAtOnce) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    int fishNo = 9170;
    for (const auto& [king, text] : {std::pair{King_FireDragon, "2;four"}, {King_Crocodile, "x;"}}) {
        SCOPED_TRACE(EnumName(king));
        const std::size_t ended = Sent("SFOk").size();
        CatchKing(++fishNo, king, 40, text);
        if (HasFatalFailure()) return;
        Frame();
        EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr);
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 10);
        Wait(1);
        EXPECT_EQ(Sent("SFOk").size(), ended + 1);
        EXPECT_EQ(Sent("SFOk").back().FishNo, ToInt(king));
    }
}

// A star award on a king that lives on sends its coins from where the king's node stands, as the special award's
// banner does: for the dragons, whose nodes stay in the middle of the sea, that is the middle.
TEST_F(Tidelord7Table, AStarAwardsCoinsStartWhereTheKingsNodeStands) {
    constexpr int kFishNo = 9195;
    constexpr double kStarWin = 77;
    CatchKing(kFishNo, King_FireDragon, kStarWin, "3");
    if (HasFatalFailure()) return;
    Frame();
    const Fish* king = Table().fishManager->FindFishNo(kFishNo);
    ASSERT_NE(king, nullptr) << "it swims on";
    const Vec2 node = king->GetNode().WorldPosition().XY(), aim = king->GetPosition();
    ASSERT_GT((node - aim).Length(), 100) << "its aim point is elsewhere";
    const AwardCoinManager* star = nullptr;
    for (const auto& burst : Table().CoinEFX->GetNode().FindChild("Bursts")->ChildList()) {
        if (burst->ActiveInHierarchy() && burst->Get<AwardCoinManager>().win == kStarWin) {
            star = &burst->Get<AwardCoinManager>();
        }
    }
    ASSERT_NE(star, nullptr);
    EXPECT_LT((star->GetNode().position.XY() - node).Length(), 1);
}

// A king that dies with its award shows it 2.5 s after the catch, as the ball that flies to the seat, and the special
// award's banner with it when the text has one; the king is gone at the same moment.
TEST_F(Tidelord7Table, AKingsAwardBallAndBannerComeTwoAndAHalfSecondsAfterItsCatch) {
    constexpr double kAwardAt = 2.5, kMargin = 0.1;
    const Node& seat = *Table().MainPlayer->awardTrans;
    int fishNo = 9200;
    for (const auto& [text, hasBanner] : {std::pair{"", false}, {";", false}, {";1", true}}) {
        SCOPED_TRACE(text);
        ASSERT_NE(
            Script({.No = ++fishNo, .FishType = ToInt(King_Crocodile), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
            nullptr);
        MainSeatCatches(fishNo, 40, text);
        Frame();
        const double caughtAt = Time::Now();
        Wait(kAwardAt - kMargin);
        EXPECT_EQ(seat.FindDescendant("AwardBall", false), nullptr);
        EXPECT_FALSE(IsShown("SpecialAward"));
        EXPECT_NE(Table().fishManager->FindFishNo(fishNo), nullptr);
        Wait(caughtAt + kAwardAt + kMargin - Time::Now());
        EXPECT_NE(seat.FindDescendant("AwardBall", false), nullptr);
        EXPECT_EQ(IsShown("SpecialAward"), hasBanner);
        EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr);
        EXPECT_TRUE(Scenes::Find<AwakenKingAnimManager>()->IsEnd()) << "no awakening";
        Wait(8);
    }
}

// A catch with a multiplier shows it, raises the seat's title and ends, each at its time from the catch.
TEST_F(Tidelord7Table, TheMultiplierShowsRaiseTheirTitlesAndEndOnTime) {
    struct Show {
        EFishType type;
        const char* info;
        const char* number;  // and what it reads at `readAt`
        const char* reads;
        double readAt;
        const char* title;
        double titleAt;
        double endAt;
    };
    constexpr double kMargin = 0.15;
    constexpr Show kShows[] = {
        {GaintPufferFish, "1;25", "CritMultiplier", "25", 1, "AwardStar", 2.4, 2.65},
        {CritKingSquid, "1;8", "SquidMultiplier", "X8", 4.5, "CritKingSquidTitle", 5.9, 6.9},
        {GeneralLobster, "1;99", "LobsterMultiplier", "49", 4.5, "GeneralLobsterTitle", 5.65, 7.4},
    };
    const Node& seat = *Table().MainPlayer->awardTrans;
    int fishNo = 9300;
    for (const Show& show : kShows) {
        SCOPED_TRACE(EnumName(show.type));
        ASSERT_NE(
            Script({.No = ++fishNo, .FishType = ToInt(show.type), .PathType = 1, .SyncValue = 8, .TotalTime = 28}),
            nullptr);
        MainSeatCatches(fishNo, 25, show.info);
        Frame();
        const double caughtAt = Time::Now();
        const auto waitTill = [&](double at) { Wait(caughtAt + at - Time::Now()); };
        waitTill(show.readAt);
        EXPECT_EQ(TextOf(show.number), show.reads);
        waitTill(show.titleAt - kMargin);
        EXPECT_EQ(seat.FindDescendant(show.title, false), nullptr);
        waitTill(show.titleAt + kMargin);
        EXPECT_NE(seat.FindDescendant(show.title, false), nullptr);
        waitTill(show.endAt - kMargin);
        EXPECT_NE(Table().fishManager->FindFishNo(fishNo), nullptr);
        waitTill(show.endAt + kMargin);
        EXPECT_EQ(Table().fishManager->FindFishNo(fishNo), nullptr);
        Wait(3);
    }
}

// The squid's title opens under a light that rises to half as large again and to full strength in half a second, with
// the title's sound, and goes out in a quarter of a second as the title grows; a second sound plays at the title's
// swell, and the whole title is gone after 3.25 s.
TEST_F(Tidelord7Table, TheSquidsTitleLightRisesWithItsSoundAndGoesOutAsTheTitleGrows) {
    ExpectTheSquidsTitleToOpenUnderARisingLight(1.95);
}

// The shows whose every step the text decides end on time, from the catch, and only then pay what they kept back.
TEST_F(Tidelord7Table, TheShowsTimedByTheirTextsEndOnTimeAndPayAtTheirEnd) {
    struct Show {
        EFishType king;
        const char* info;
        double win;
        double endAt;
    };
    constexpr double kSlowDeath = 4.5, kDeath = 2.5, kMargin = 0.05;
    const Show kShows[] = {
        {King_Vampire, "2;50,3;", 300, kSlowDeath + 24.7},
        {King_Vampire, "2;50,0;", 300, kSlowDeath + 11.6},
        {King_RockSkull, "2;2,10_30,5_15,15_45;", 45, kDeath + 11 + 2 * 2.2 + 5 + 1},
        // A hundred hits come in ten waves of ten, 0.03 s each.
        {King_GhostShip, "2;100_50;", 50,
         kSlowDeath + 4 + kBlastTime + 1 + 1.2 + 10 * 0.4 + 2.5 + kBlastTime + 3 + 1 + 5},
        {King_IcePhoenix, "2;1,2_15_40,15_40;", 40, kSlowDeath + 4 + kBlastTime + 1 + 0.7 + 2.5 + 3 + 1 + 3.5 + 1},
    };
    int fishNo = 9500;
    for (const Show& show : kShows) {
        SCOPED_TRACE(show.info);
        const std::size_t ended = Sent("SFOk").size();
        CatchKing(++fishNo, show.king, show.win, show.info);
        if (HasFatalFailure()) return;
        const double caughtAt = Time::Now();
        double shownBefore = 0;
        WaitUntil(
            "the show's end",
            [&] {
                if (Sent("SFOk").size() > ended) return true;
                shownBefore = MainUser().ArtCredit();
                return false;
            },
            60);
        EXPECT_NEAR(Time::Now() - caughtAt, show.endAt, kMargin);
        EXPECT_DOUBLE_EQ(MainUser().ArtCredit() - shownBefore, show.win);
        Wait(3);
    }
}

// The ghost ship's panel fades in without its number, which shows only once the blast is over, and its count rises
// without swelling; the last ship's hit beats the panel itself up to 1.7 in a moment, and that ship alone is lit.
TEST_F(Tidelord7Table, TheGhostShipsCountShowsAfterItsBlastAndOnlyItsLastShipBeatsThePanel) {
    constexpr int kFishNo = 9600;
    const std::size_t ended = Sent("SFOk").size();
    CatchKing(kFishNo, King_GhostShip, 50, "2;100_50;");
    if (HasFatalFailure()) return;
    float mostCount = 0, mostPanel = 0;
    double panelAt = -1, numberAt = -1, countedAt = -1;
    std::size_t mostLights = 0;
    WaitUntil(
        "the show's end",
        [&] {
            if (Sent("SFOk").size() > ended) return true;
            mostLights = std::max(mostLights, Sight::FindAll("ShipLight").size());
            const Node* panel = Sight::Find("HitPanel");
            const Node* count = panel != nullptr ? panel->FindDescendant("AwakenHits") : nullptr;
            if (count == nullptr || !panel->ActiveInHierarchy()) return false;
            if (panelAt < 0) panelAt = Time::Now();
            if (!count->ActiveInHierarchy()) return false;
            if (numberAt < 0) numberAt = Time::Now();
            const std::string& shown = count->Find<Text>()->GetText();
            if (shown != "100") mostCount = std::max(mostCount, count->scale.x);
            if (shown == "100" && countedAt < 0) countedAt = Time::Now();
            if (countedAt >= 0 && Time::Now() - countedAt < 0.5) mostPanel = std::max(mostPanel, panel->scale.x);
            return false;
        },
        60);
    ASSERT_GE(panelAt, 0);
    // The blast, then a second.
    EXPECT_NEAR(numberAt - panelAt, kBlastTime + 1, 0.05);
    EXPECT_FLOAT_EQ(mostCount, 1);
    EXPECT_GT(mostPanel, 1.65f) << "the last ship's beat";
    EXPECT_EQ(mostLights, 1u) << "the last ship alone carries its light";
}

// The rock skull's rain reaches the bottom of the screen, where the seats' plates and the winner's title stand over
// the sea. Each of its amounts shows over its own coins, whatever it falls on.
TEST_F(Tidelord7Table, TheRockSkullsAmountsShowOverTheirOwnCoins) {
    constexpr int kFishNo = 9650;
    const std::size_t ended = Sent("SFOk").size();
    CatchKing(kFishNo, King_RockSkull, 600, "2;6,10_100,10_100,10_100,10_100,10_100,10_100,60_600;");
    if (HasFatalFailure()) return;
    const Node& bursts = *Table().CoinEFX->GetNode().FindChild("Bursts");
    std::set<const AwardCoinManager*> seen;
    int lowest = 0;
    float farthest = 0;
    WaitUntil(
        "the show's end",
        [&] {
            if (Sent("SFOk").size() > ended) return true;
            for (const auto& node : bursts.ChildList()) {
                const Node* label = node->FindChild("AwardText");
                if (!node->ActiveInHierarchy() || label == nullptr || !label->ActiveSelf()) continue;
                const auto& burst = node->Get<AwardCoinManager>();
                if (burst.win != 10) continue;  // a fish's, not the rain's
                if (seen.insert(&burst).second) lowest = std::min(lowest, static_cast<int>(node->position.y));
                farthest = std::max(farthest, Distance(label->WorldPosition().XY(), node->WorldPosition().XY()));
            }
            return false;
        },
        90);
    EXPECT_GE(seen.size(), 10u);
    EXPECT_LT(farthest, 0.01f) << "an amount moved off its coins";
    EXPECT_EQ(lowest, static_cast<int>(-5 * kUnit)) << "the coins of the bottom row start at its cells";
}

TEST_F(Tidelord7Table, OnlyThePlayerPanelHoldsTheGunBackNotTheFloatingMenu) {
    ExpectOnlyThePlayerPanelToHoldTheGunBack();
}

TEST_F(Tidelord7Table, TheAwardBallsBurstStaysLitUntilTheBallSetsOff) {
    ExpectTheAwardBallsBurstToWaitForTheBall();
}

// The rock skull's frame title counts up the wins of its attacks and stands at their sum to the end, even where the
// text's total says otherwise: the total goes to the credit and to the plain title, not to the frame title.
TEST_F(Tidelord7Table, TheRockSkullsTitleStandsAtTheSumOfItsAttacks) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_RockSkull,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 50,
                                .plan = ReadAwakening(King_RockSkull, "2,10_30,5_15,15_50")});
    const Text& win = TitlesOf(*Table().MainPlayer).GetNode().FindDescendant("AwakenFrameTitleWin")->Get<Text>();
    const Node& title = *TitlesOf(*Table().MainPlayer).GetNode().FindDescendant("AwakenFrameTitle");
    const auto shown = [&win] {
        std::string digits = win.GetText();
        std::erase(digits, ',');
        return std::stod(digits) / 100;
    };
    double most = 0;
    std::string last;
    WaitUntil(
        "its end",
        [&] {
            if (title.ActiveInHierarchy()) {
                most = std::max(most, shown());
                last = win.GetText();
            }
            return manager.IsEnd();
        },
        40);
    EXPECT_LT(most, 45.01);
    EXPECT_EQ(last, Score(45));
    // The text's total is written on the plain title, which the rock skull does not open.
    const Node& plain = *TitlesOf(*Table().MainPlayer).GetNode().FindDescendant("AwakenTitle");
    EXPECT_EQ(plain.FindDescendant("AwakenTitleWin")->Get<Text>().GetText(), "w " + Score(50));
}

// The rock skull's coins land each on a place of its own, so that two of one rain may stand side by side in a row;
// the places are the table's, which a seat across it sees turned.
TEST_F(Tidelord7Table, TheRockSkullsCoinsLandEachOnAPlaceDrawnOnItsOwn) {
    for (const bool across : {false, true}) ExpectTheRockSkullsCoinsOnTheirOwnPlaces(across);
}

void Tidelord7Table::ExpectTheRockSkullsCoinsOnTheirOwnPlaces(bool across) {
    const int seat = std::exchange(MainUser().SeatID, across ? 3 : MainUser().SeatID);
    // What each burst says, unlike any other coins of the table.
    const int each = across ? 13 : 17;
    ASSERT_EQ(CameraControl::IsReverse(), across);
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise(
        {.kingType = King_RockSkull,
         .awardPlayer = Table().MainPlayer,
         .bet = 1,
         .win = 6 * 10.0 * each,
         .plan = ReadAwakening(King_RockSkull, fmt::format("6,{0},{0},{0},{0},{0},{0},60_{1}",
                                                           fmt::format("10_{}", 10 * each), 60 * each))});
    const Node& bursts = *Table().CoinEFX->GetNode().FindChild("Bursts");
    std::set<const Node*> before;
    std::size_t landed = 0;
    bool sideBySide = false;
    WaitUntil(
        "its end",
        [&] {
            std::set<const Node*> now;
            std::vector<Vec2> fresh;
            for (const auto& node : bursts.ChildList()) {
                if (!node->ActiveInHierarchy() || node->Get<AwardCoinManager>().win != each) continue;
                now.insert(node.get());
                if (!before.contains(node.get())) fresh.push_back(node->position.XY() / kUnit);
            }
            before = std::move(now);
            landed += fresh.size();
            for (const Vec2& a : fresh) {
                const Vec2 cell = across ? -a : a;
                EXPECT_TRUE(cell.x >= -7 && cell.x <= 6 && cell.y >= -5 && cell.y <= 4)
                    << a.x << "," << a.y << ", across " << across;
                EXPECT_FLOAT_EQ(a.x, std::round(a.x));
                for (const Vec2& b : fresh) {
                    sideBySide = sideBySide || (&a != &b && a.y == b.y && std::abs(a.x - b.x) < 2);
                }
            }
            return manager.IsEnd();
        },
        60);
    MainUser().SeatID = seat;
    EXPECT_EQ(landed, 60u);
    EXPECT_TRUE(sideBySide) << "every rain was kept apart";
}

// The rock skull's lights breathe out four times, evenly, two seconds a breath, as they come on, and then stand lit;
// the first strike of an attack blinks one group out. Its sea darkens in the second in which they come on and stays
// dark, with the skull whole, until the show is over, while only its count fades. A light point shines on the skull
// from the first strike of each attack until it ends.
TEST_F(Tidelord7Table, TheRockSkullsStageStaysLitToTheEndAndItsLightPointShinesThroughEachAttack) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_RockSkull,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 45,
                                .plan = ReadAwakening(King_RockSkull, "2,10_30,5_15,15_45")});
    const Node& show = *manager.GetNode().FindDescendant("King_RockSkullAwakening");
    const Node& lights = *show.FindDescendant("LightGroupA");
    const Node& veil = *show.FindChild("Veil");
    WaitUntil("the lights coming on", [&] { return veil.alpha > 0; }, 5);
    const double lit = Time::Now() - Time::Delta();
    Wait(1.02);
    EXPECT_NEAR(veil.alpha, 0.6f, 0.01f) << "dark within a second";
    EXPECT_NEAR(lights.alpha, 0.5f, 0.03f) << "half way through the first breath, which fades evenly";
    Wait(7.5 - Time::Now() + lit);
    EXPECT_LT(lights.alpha, 0.5f) << "in the fourth breath";
    Wait(8.3 - Time::Now() + lit);
    EXPECT_FLOAT_EQ(lights.alpha, 1) << "lit after the fourth";

    const Node* lightPoint = show.FindDescendant("LightPoint");
    ASSERT_NE(lightPoint, nullptr);
    const Node& point = *lightPoint;
    EXPECT_FALSE(point.ActiveInHierarchy()) << "before the strikes";
    const Ref<Node> stage = show.FindChild("Stage");
    float faintest = 1, darkest = 1;
    int shone = 0;
    bool wasShining = false;
    std::optional<double> firstStrike;
    std::optional<float> blinkedOut;
    WaitUntil(
        "its end",
        [&] {
            if (manager.IsEnd()) return true;
            faintest = std::min(faintest, stage->alpha);
            darkest = std::min(darkest, veil.alpha);
            const bool shining = point.ActiveInHierarchy();
            if (shining && !wasShining) ++shone;
            if (shining && !firstStrike) firstStrike = Time::Now();
            // Four blinks of 0.15 s, each fading from lit to dark, and the second strike 0.55 s on blinks the others.
            if (firstStrike && !blinkedOut && Time::Now() >= *firstStrike + 0.7) blinkedOut = lights.alpha;
            wasShining = shining;
            return false;
        },
        20);
    EXPECT_FLOAT_EQ(faintest, 1) << "the skull does not fade with its count";
    EXPECT_FLOAT_EQ(darkest, 0.6f) << "nor does its lighting";
    EXPECT_EQ(shone, 2) << "once for each attack, and out between them";
    ASSERT_TRUE(blinkedOut.has_value());
    EXPECT_FLOAT_EQ(*blinkedOut, 0) << "the first group stays dark after its blinks";
}

// A long fast count runs on to its end beside the counts that follow it, the ice phoenix's next wave counting its
// hits one by one and the rock skull's next attack adding its own, rather than jumping to its end as they begin. The
// total still lands on its own.
TEST_F(Tidelord7Table, ALongFastCountOfHitsRunsOnBesideTheNextOne) {
    struct Case {
        EFishType king;
        const char* text;
        int total;
    };
    for (const Case& c : {Case{King_IcePhoenix, "3,1_300_300,2_20_20,0_20_20,340_340", 340},
                          Case{King_RockSkull, "2,300_300,10_10,310_310", 310}}) {
        SCOPED_TRACE(c.text);
        const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
        Table().onAwakenKing.Raise({.kingType = c.king,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .win = static_cast<double>(c.total),
                                    .plan = ReadAwakening(c.king, c.text)});
        const Node* show = manager.GetNode().FindDescendant(EnumName(c.king) + "Awakening");
        ASSERT_NE(show, nullptr);
        const Text& count = *show->FindDescendant("HitPanel")->FindDescendant("AwakenHits")->Find<Text>();
        int shown = 0, biggestStep = 0;
        WaitUntil(
            "the total",
            [&] {
                const int now = ParseInt(count.GetText()).value_or(0);
                if (now == c.total) return true;
                biggestStep = std::max(biggestStep, now - shown);
                shown = now;
                return false;
            },
            60);
        EXPECT_GT(shown, 200) << "counted up to near the total";
        EXPECT_LE(biggestStep, 3) << "no count jumps to its end";
        WaitUntil("its end", [&] { return manager.IsEnd(); }, 30);
        Wait(1);
    }
}

// The ice phoenix's counter grows in where the king was caught with no burst of its own; its hit panel fades in
// without a number, which it writes as the waves begin; and the panel beats once, still showing its 0, as the
// great phoenix of the last wave sets off, before it beats again with the total. Snow and smoke come as it ends.
TEST_F(Tidelord7Table, TheIcePhoenixsPanelWritesItsCountAsTheWavesBeginAndBeatsAsTheLastOneSetsOff) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_IcePhoenix,
                                .awardPlayer = Table().MainPlayer,
                                .position = {300, -200},
                                .bet = 1,
                                .win = 40,
                                .plan = ReadAwakening(King_IcePhoenix, "1,2_15_40,15_40")});
    const Node& show = *manager.GetNode().FindDescendant("King_IcePhoenixAwakening");
    const Node& counter = *show.FindChild("Counter");
    const Node& panel = *show.FindDescendant("HitPanel");
    const Node& count = *panel.FindDescendant("AwakenHits");
    bool burst = false;
    WaitUntil(
        "the counter in the middle",
        [&] {
            burst = burst || show.FindDescendant("Blast") != nullptr;
            return counter.position.Length() < 0.1f;
        },
        5);
    EXPECT_FALSE(burst) << "the counter grows in alone";

    bool numberedEarly = false;
    WaitUntil(
        "the ice frame",
        [&] {
            if (show.FindDescendant("Frame") != nullptr) return true;
            if (panel.ActiveInHierarchy() && panel.alpha > 0) numberedEarly = numberedEarly || count.ActiveSelf();
            return false;
        },
        10);
    EXPECT_FALSE(numberedEarly) << "no number while the panel fades in";
    EXPECT_TRUE(count.ActiveInHierarchy());
    EXPECT_EQ(count.Find<Text>()->GetText(), "0");

    float beatOnZero = 0;
    WaitUntil(
        "the total",
        [&] {
            if (count.Find<Text>()->GetText() != "0") return true;
            beatOnZero = std::max(beatOnZero, panel.scale.x);
            return false;
        },
        5);
    EXPECT_GT(beatOnZero, 1.65f) << "the beat as the great phoenix sets off";
    EXPECT_EQ(count.Find<Text>()->GetText(), "15");
    WaitUntil("its end", [&] { return manager.IsEnd(); }, 30);
    Frame();
    const Node* smoke = show.FindDescendant("SmokeFrame");
    EXPECT_TRUE(smoke != nullptr && smoke->ActiveInHierarchy()) << "smoke drifts in with the snow at the end";
}

// Each of the ice phoenix's beams stays a second where its one-second run ends, and each ice blast shows for a second.
TEST_F(Tidelord7Table, TheIcePhoenixsBeamsStayASecondAfterTheirRunAndItsBlastsShowASecond) {
    ExpectTheIcePhoenixsBeamsAndBlastsToStay();
}

// While an awakening's title is up, a neighbour's catch shows its amount where its fish died, under the title as well
// as away from it, and one that showed there before the title came up stays where it is. The vampire brings a title
// of his own to the middle of the sea, and later his odds slot between it and the top row; the ghost ship opens its
// frame title at the winner's seat, and later its count in the middle.
TEST_F(Tidelord7Table, ACatchsLabelStaysWhereItsFishDiedUnderAnAwakeningsTitle) {
    struct Case {
        EFishType king;
        const char* info;
        const char* title;
        const char* catchOnceShown;  // or as the title opens
        std::vector<const char*> diesUnder;
        Vec2 (*opensAt)();  // where a catch is made just before the title opens, if one is
    };
    constexpr double kTitleOpensAt = 4.5;  // after the catch of these kings, which die slowly
    const Case kCases[] = {
        // The ghost ships first: the vampire's frame title stays at the seat after his show.
        {King_GhostShip,
         "2;100_50;",
         "AwakenFrameTitle",
         nullptr,
         {"AwakenFrameTitle"},
         [] { return Table().MainPlayer->awardTrans->WorldPosition().XY(); }},
        {King_GhostShip, "2;100_50;", "AwakenFrameTitle", "HitPanel", {"HitPanel"}, nullptr},
        {King_Vampire, "2;50,3;", "VampireAwardTitle", nullptr, {"VampireAwardTitle"}, [] { return Vec2(0, -130); }},
        {King_Vampire, "2;50,3;", "VampireAwardTitle", "Slot", {"Name_King_Vampire", "Slot"}, nullptr},
    };
    const auto neighbour = std::ranges::find_if(
        Table().Players, [](const Ref<PlayerController>& seat) { return seat->havePlayer && !seat->IsMain(); });
    ASSERT_NE(neighbour, Table().Players.end());
    const int seat = (*neighbour)->PlayerSeat;
    const Node& bursts = *Table().CoinEFX->GetNode().FindChild("Bursts");
    const auto burstOf = [&](double win) -> const AwardCoinManager* {
        for (const auto& node : bursts.ChildList()) {
            const auto& burst = node->Get<AwardCoinManager>();
            if (node->ActiveInHierarchy() && burst.Seat == seat && burst.win == win) return &burst;
        }
        return nullptr;
    };
    const auto isLabelShown = [](const AwardCoinManager& burst) {
        const Node* label = burst.GetNode().FindChild("AwardText");
        return label != nullptr && label->ActiveSelf();
    };
    const auto expectAtItsStart = [](const AwardCoinManager& burst) {
        const Vec2 label = burst.LabelArea().Centre(), start = burst.GetNode().WorldPosition().XY();
        EXPECT_NEAR(label.x, start.x, 0.01f) << burst.win;
        EXPECT_NEAR(label.y, start.y, 0.01f) << burst.win;
    };
    // A fish of the neighbour's dies at `at`. Its coins start there.
    int fishNo = 9670;
    const auto catchAt = [&](Vec2 at, double win) {
        Fish* fish =
            Script({.No = ++fishNo, .FishType = ToInt(Gurnard), .PathType = 1, .SyncValue = 2, .TotalTime = 30});
        ASSERT_NE(fish, nullptr);
        fish->GetNode().SetWorldPosition({at.x, at.y, 0});
        const Vec2 died = fish->GetPosition();
        Receive(CommandType::GetWin,
                {.GunNum = seat, .GunType = 1, .BetCoin = 1, .FishNo = fishNo, .Credit = 500, .Win = win});
        Frame();
        ASSERT_NE(burstOf(win), nullptr);
        const Vec2 start = burstOf(win)->GetNode().WorldPosition().XY();
        EXPECT_NEAR(start.x, died.x, 0.01f);
        EXPECT_NEAR(start.y, died.y, 0.01f);
    };

    double win = 37;
    for (const Case& each : kCases) {
        SCOPED_TRACE(fmt::format("{} {}", each.info, each.catchOnceShown != nullptr ? each.catchOnceShown : "opens"));
        const std::size_t ended = Sent("SFOk").size();
        CatchKing(++fishNo, each.king, 300, each.info);
        if (HasFatalFailure()) return;
        std::vector<const AwardCoinManager*> covered;
        if (each.opensAt != nullptr) {
            Wait(kTitleOpensAt - 0.6);
            EXPECT_FALSE(IsShown(each.title));
            catchAt(each.opensAt(), ++win);
            if (HasFatalFailure()) return;
            covered.push_back(burstOf(win));
        }
        WaitUntil("the title", [&] { return IsShown(each.title); }, 10);
        if (each.catchOnceShown != nullptr) WaitUntil("it", [&] { return IsShown(each.catchOnceShown); }, 30);
        if (each.opensAt != nullptr) {
            Wait(0.3);  // as long as a slide would take
            EXPECT_TRUE(isLabelShown(*covered.front()));
        }

        // Under the title: each label stays at its catch all the while it shows.
        Frame();
        for (const char* under : each.diesUnder) {
            catchAt(Sight::Find(under)->WorldPosition().XY(), ++win);
            if (HasFatalFailure()) return;
            covered.push_back(burstOf(win));
        }
        int framesShown = 0;
        WaitUntil(
            "their labels' end",
            [&] {
                if (!isLabelShown(*covered.back())) return true;
                ++framesShown;
                for (const AwardCoinManager* burst : covered) {
                    if (isLabelShown(*burst)) expectAtItsStart(*burst);
                }
                return false;
            },
            3);
        EXPECT_GT(framesShown, 30);

        // Away from it: there too.
        catchAt({-450, 160}, ++win);
        if (HasFatalFailure()) return;
        expectAtItsStart(*burstOf(win));

        WaitUntil("the show's end", [&] { return Sent("SFOk").size() > ended; }, 60);
        Wait(3);
    }
}

// The practice table's vampire swims as "form,odds", and its sign shows those odds.
TEST_F(Tidelord7Table, APracticeVampireShowsItsOddsOnItsSign) {
    const auto stage = std::ranges::find(tidelord7::kStages, King_Vampire, &tidelord7::KingStage::king);
    SendCommand(fmt::format("Start,{},{}", ToInt(stage->background), ToInt(stage->king)));
    for (int vampire = 0; vampire < 5; ++vampire) {
        const int no = Dealer().Spawn(King_Vampire, 0.2).no;
        Dealer().SendScript();
        WaitUntil("its script", [&] { return Table().fishManager->FindFishNo(no) != nullptr; }, 3);
        const Fish* fish = Table().fishManager->FindFishNo(no);
        const Node* sign = fish->GetNode().FindDescendant("VampireOdds");
        ASSERT_NE(sign, nullptr);
        const std::string& text = sign->Get<Text>().GetText();
        const int odds = ParseInt(std::string_view(text).substr(1)).value_or(0);
        EXPECT_TRUE(text.starts_with('*') && odds >= 60 && odds < 120) << text;
    }
}

// Each sweep of one's own fire dragon reports its fish and asks for the win so far; of a neighbour's red dragon,
// every client asks once, after its breaths, and reports nothing else.
TEST_F(Tidelord7Table, AnAwakeningAsksForItsWinAtEachAttackAndANeighboursRedDragonOnlyOnce) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    const auto play = [&](int fishNo, EFishType king, int seat, const char* info) {
        ASSERT_NE(Script({.No = fishNo, .FishType = ToInt(king), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
                  nullptr);
        Receive(CommandType::GetWin, {.GunNum = seat,
                                      .GunType = 1,
                                      .BetCoin = 1,
                                      .FishNo = fishNo,
                                      .Credit = Table().mBetPlaneController->ShownCredit(seat),
                                      .Info = info});
        Frame();
        WaitUntil("the awakening", [&] { return !manager.IsEnd(); }, 10);
        WaitUntil("its end", [&] { return manager.IsEnd(); }, 120);
        Wait(1);
    };
    const auto sent = [&](const std::string& action, int gun) {
        return std::ranges::count_if(Sent(action), [gun](const GunActionInfo& each) { return each.GunType == gun; });
    };
    constexpr int kFireDragon = 14, kRedDragon = 18;

    play(9600, King_FireDragon, Table().MainPlayer->PlayerSeat, "2;3;");
    EXPECT_EQ(sent("SFRES", kFireDragon), 3);
    EXPECT_EQ(sent("SFOk", kFireDragon), 1);
    EXPECT_EQ(Sent("SFRES").back().FishNo, ToInt(King_FireDragon));

    const auto neighbour = std::ranges::find_if(
        Table().Players, [](const Ref<PlayerController>& seat) { return seat->havePlayer && !seat->IsMain(); });
    ASSERT_NE(neighbour, Table().Players.end());
    play(9601, King_RedDragon, (*neighbour)->PlayerSeat, "2;2,1_2,50;");
    EXPECT_EQ(sent("SFRES", kRedDragon), 1);
    EXPECT_EQ(Sent("SFRES").back().FishNo, ToInt(King_RedDragon));
    EXPECT_EQ(sent("Hit", kRedDragon) + sent("SFOk", kRedDragon), 0);
}

// The red dragon breathes with six heads, which its text names from 1: an even one strikes the left half of the sea and
// an odd one the right, each asking for the win, and with its last breath each of the six strikes both halves and
// swells the fire ball; once more the win is asked for after the last breath. Its first breath comes as its counter
// nears the middle, before the counter's move is over.
TEST_F(Tidelord7Table, TheRedDragonsSixHeadsEachStrikeWithItsLastBreath) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    const std::size_t asked = Sent("SFRES").size();
    const SoundPlays plays;
    constexpr Vec2 kCaughtAt{3 * kUnit, 0};
    const double start = Time::Now();
    Table().onAwakenKing.Raise({.kingType = King_RedDragon,
                                .awardPlayer = Table().MainPlayer,
                                .position = kCaughtAt,
                                .bet = 1,
                                .win = 40,
                                .plan = ReadAwakening(King_RedDragon, "3,5_6_1,0", 6)});
    ASSERT_FALSE(manager.IsEnd()) << "a text that names the fifth and sixth heads plays";
    const Node& show = *manager.GetNode().FindDescendant("King_RedDragonAwakening");
    WaitUntil("its first breath", [&] { return show.FindDescendant("Breath") != nullptr; }, 5);
    // A second to grow in, and the counter's eased move is within a tenth of a unit of the middle at 1 - sqrt(0.1 / 3).
    EXPECT_NEAR(Time::Now() - start, 2 - std::sqrt(0.1 / 3), 0.06);
    EXPECT_EQ(show.FindDescendant("Breath")->Children().size(), 1u);
    WaitUntil(
        "its last breath",
        [&] { return show.FindDescendant("Breath") && show.FindDescendant("Breath")->Children().size() > 1; }, 10);
    EXPECT_EQ(show.FindDescendant("Breath")->Children().size(), 6u) << "all six heads";
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_RedDragon_DragonBall_Explode), 1 + 1 + 6);
    EXPECT_EQ(plays.Of(FishSound::Tidelord_Boss_RedDragon_BreatheFire), 3);
    EXPECT_EQ(Sent("SFRES").size() - asked, 1 + 1 + 6 * 2 + 1);
}

TEST_F(Tidelord7Table, TheRedDragonsBarStandsAsItsCounterSetsOffAndItsSuperAttackOpensWithARing) {
    ExpectTheRedDragonsBarAtTheMoveAndARingToOpenItsSuperAttack();
}

// The vampire's show closes its big win, but leaves his frame title at the seat, until the next awakening there closes
// its titles.
TEST_F(Tidelord7Table, TheVampiresFrameTitleStaysAtTheSeatAfterHisShow) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    const auto awaken = [&](EFishType king, const char* plan) {
        Table().onAwakenKing.Raise({.kingType = king,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .win = 300,
                                    .plan = ReadAwakening(king, plan)});
        Frame();
    };
    const Node& seat = *Table().MainPlayer->awardTrans;
    const Node& titles = *seat.FindDescendant("AwakenFrameTitle");
    awaken(King_Vampire, "50,3");
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
    Wait(1);
    EXPECT_TRUE(titles.ActiveInHierarchy());
    EXPECT_FALSE(seat.FindDescendant("AwakenFrameBigWin")->ActiveInHierarchy());
    awaken(King_FireDragon, "1");
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
    EXPECT_FALSE(titles.ActiveInHierarchy());
}

// The red dragon's fire ball grows in over a second in the middle of the sea while the counter grows in where the
// king was caught; the counter then comes to rest on it, and the ball swells to 1.5 at each breath's strike.
TEST_F(Tidelord7Table, TheRedDragonsFireBallGrowsInTheMiddleAndSwellsAtEachStrike) {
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
    const Node* ball = show.FindDescendant("FireBall");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->WorldPosition().XY(), show.WorldPosition().XY());
    EXPECT_FALSE(counter.FindChild("Orb")->ActiveInHierarchy());
    Wait(0.5);
    EXPECT_GT(ball->scale.x, 0.3f);
    EXPECT_LT(ball->scale.x, 0.9f);
    EXPECT_EQ(counter.position.XY(), Vec2(300, 200));
    WaitUntil("the counter in the middle", [&] { return counter.position.XY().Length() < 0.1f; }, 5);
    EXPECT_FLOAT_EQ(ball->scale.x, 1);
    float peak = 1;
    WaitUntil("a swell", [&] { return (peak = std::max(peak, ball->scale.x)) > 1.45f; }, 5);
    Wait(1);
    EXPECT_FLOAT_EQ(ball->scale.x, 1);
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
}

// The red dragon's show stands on the table, which a seat across it sees turned: there its first head breathes on
// the other side of the screen, over the fish of the same half of the table, and its counter still sets off from the
// king as it is seen.
TEST_F(Tidelord7Table, TheRedDragonsShowTurnsWithTheSeaForASeatAcrossTheTable) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    for (const bool across : {false, true}) {
        const int seat = std::exchange(MainUser().SeatID, across ? 3 : MainUser().SeatID);
        ASSERT_EQ(CameraControl::IsReverse(), across);
        constexpr Vec2 kCaughtAt{300, 200};
        Table().onAwakenKing.Raise({.kingType = King_RedDragon,
                                    .awardPlayer = Table().MainPlayer,
                                    .position = kCaughtAt,
                                    .bet = 1,
                                    .win = 40,
                                    .plan = ReadAwakening(King_RedDragon, "2,1_2,0")});
        Frame();
        const Node& show = *manager.GetNode().FindDescendant("King_RedDragonAwakening");
        const Node& counter = *show.FindDescendant("Counter");
        EXPECT_LT(Distance(counter.WorldPosition().XY(), show.WorldPosition().XY() + kCaughtAt), 1) << across;
        WaitUntil("its first breath", [&] { return show.FindDescendant("Breath") != nullptr; }, 5);
        const Node& head = *show.FindDescendant("Breath")->FindChild("Head");
        const float seen = head.WorldPosition().x - show.WorldPosition().x;
        EXPECT_EQ(seen < 0, !across) << "the first head stands on the table's left, seen from seat "
                                     << (across ? 3 : 1);
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
        MainUser().SeatID = seat;
    }
}

// Every awakened king's show stands on the table, which a seat across it sees turned, its counter still setting off
// from the king as it is seen; only the rock skull is turned back to stand upright. The ghost ship's last ship crosses
// the table, and its coins land where it is seen to arrive.
TEST_F(Tidelord7Table, EveryAwakenedKingsShowTurnsWithTheSeaForASeatAcrossTheTable) {
    ExpectEveryAwakenedShowToTurnWithTheSea({{King_FireDragon, "2"},
                                             {King_RedDragon, "2,1_2,0"},
                                             {King_RockSkull, "2,10_30,5_15,15_50"},
                                             {King_Vampire, "50,3"},
                                             {King_GhostShip, "20_10"},
                                             {King_IcePhoenix, "1,2_15_40,15_40"}});
}

// The ghost ship's display coins land each where its one draw puts it: anywhere but the upper middle, and of the
// bursts that show together, some over or beside another.
TEST_F(Tidelord7Table, TheGhostShipsCoinsLandWhereTheirOneDrawPutsThem) {
    ExpectTheGhostShipsCoinsToLandWhereTheirOneDrawPutsThem();
}

// The plate under the red dragon's count belongs to the power display in the middle: it grows in there as the counter
// flies to it, and fades out with the bar. The fire ball stays, unfaded, through the win on the title and the title's
// closing until the show is over.
TEST_F(Tidelord7Table, TheRedDragonsPlateWaitsInTheMiddleAndItsFireBallStaysToTheEnd) {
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
    const Node& ball = *show.FindDescendant("FireBall");
    const auto shown = [&show](const Node& node) {
        float alpha = 1;
        for (const Node* at = &node; at != nullptr && at != &show; at = at->Parent()) {
            if (!at->ActiveSelf()) return 0.f;
            alpha *= at->alpha;
        }
        return alpha;
    };
    WaitUntil("the plate", [&] { return show.FindDescendant("TimeBase") != nullptr; }, 5);
    const Node& plate = *show.FindDescendant("TimeBase");
    Wait(0.5);
    EXPECT_GT(counter.position.XY().Length(), 50) << "the counter is still on its way";
    EXPECT_LT(Distance(plate.WorldPosition().XY(), show.WorldPosition().XY()), 3) << "the plate waits in the middle";
    EXPECT_GT(plate.scale.x, 0.2f);
    EXPECT_LT(plate.scale.x, 0.8f);

    const Node& bar = *show.FindDescendant("PowerBar");
    WaitUntil("the bar fading", [&] { return shown(bar) < 0.9f; }, 30);
    Wait(0.5);
    EXPECT_NEAR(shown(plate), shown(bar), 0.05f) << "the plate fades with the bar";
    EXPECT_FLOAT_EQ(shown(ball), 1);
    WaitUntil("the win on the title", [&] { return !counter.ActiveSelf(); }, 5);
    for (const double seconds : {1.0, 3.0, 1.0}) {
        Wait(seconds);
        if (manager.IsEnd()) break;
        EXPECT_FLOAT_EQ(shown(ball), 1) << "the ball stays in sight";
    }
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 30);
}

// The super attack's fire breaks out from both dragons as the first hit lands and the ring opens, and burns through the
// seven rains and the second after them while the stage fades.
TEST_F(Tidelord7Table, TheRedDragonsSuperFireBurnsFromItsHitUntilTheStageFades) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    Table().onAwakenKing.Raise({.kingType = King_RedDragon,
                                .awardPlayer = Table().MainPlayer,
                                .bet = 1,
                                .win = 40,
                                .plan = ReadAwakening(King_RedDragon, "6,1_2_3_4_1,0")});
    Frame();
    const Node& show = *manager.GetNode().FindDescendant("King_RedDragonAwakening");
    const Node& stage = *show.FindChild("Stage");
    const auto fires = [&stage] {
        int burning = 0;
        for (const Node* head : stage.Children()) {
            const Node* fire = head->name == "Head" ? head->FindChild("Fire") : nullptr;
            burning += fire != nullptr && fire->Get<Particles>().IsEmitting();
        }
        return burning;
    };
    WaitUntil("the ring", [&] { return stage.FindChild("FirstCircle") != nullptr; }, 40);
    EXPECT_EQ(fires(), 2) << "with the hit";
    Wait(0.3 + 7.5);
    EXPECT_LT(stage.alpha, 0.9f) << "the stage fades";
    EXPECT_EQ(fires(), 2) << "burning on as it fades";
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
}

// The vampire's own title flies to the seat at its size, and his stage, slot and veil stay in sight as it flies and
// for the seconds after, until his show ends; the failed show's stage stays so too.
TEST_F(Tidelord7Table, TheVampiresTitleFliesAtItsSizeAndHisStageStaysToTheEnd) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    for (const char* plan : {"50,3", "50,0"}) {
        SCOPED_TRACE(plan);
        Table().onAwakenKing.Raise({.kingType = King_Vampire,
                                    .awardPlayer = Table().MainPlayer,
                                    .bet = 1,
                                    .win = 300,
                                    .plan = ReadAwakening(King_Vampire, plan)});
        Frame();
        const Node& title = *manager.GetNode().FindDescendant("VampireAwardTitle");
        const Node& stage = *manager.GetNode().FindDescendant("Stage");
        const Vec2 seat = Table().MainPlayer->AwardPosition();
        WaitUntil("the title at the seat", [&] { return (title.WorldPosition().XY() - seat).Length() < 1; }, 60);
        EXPECT_FLOAT_EQ(title.scale.x, 1);
        Wait(2.3);
        EXPECT_FALSE(manager.IsEnd());
        EXPECT_TRUE(stage.ActiveInHierarchy());
        EXPECT_FLOAT_EQ(stage.alpha, 1);
        WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
        Wait(1);
    }
}

// Up to five attacks are all breaths and fill the bar to five sixths at most; from six on, the last is the super
// attack, the bar is full after the fifth breath, and a reward title closes the show.
TEST_F(Tidelord7Table, ARedDragonOfFiveBreathsNeverFillsItsBarAndOfSixEndsWithItsRewardTitle) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    const int seat = Table().MainPlayer->PlayerSeat;
    int fishNo = 9700;
    for (const auto& [info, fullBar, hasReward] :
         {std::tuple{"2;5,1_2_3_4_1,50;", 5.f / 6, false}, {"2;6,1_2_3_4_1,50;", 1.f, true}}) {
        SCOPED_TRACE(info);
        ASSERT_NE(
            Script({.No = ++fishNo, .FishType = ToInt(King_RedDragon), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
            nullptr);
        const std::size_t ended = Sent("SFOk").size();
        Receive(CommandType::GetWin, {.GunNum = seat,
                                      .GunType = 1,
                                      .BetCoin = 1,
                                      .FishNo = fishNo,
                                      .Credit = MainUser().CurCredit(),
                                      .Info = info});
        Frame();
        WaitUntil("the awakening", [&] { return !manager.IsEnd(); }, 10);
        float mostFilled = 0;
        bool rewarded = false;
        double soFar = 0;
        WaitUntil(
            "its end",
            [&] {
                // The server's answers to the requests for the win so far, each a little more.
                Receive(CommandType::SFRES, {.GunNum = seat, .GunType = 18, .FishNo = 38, .Win = ++soFar});
                if (const Node* fill = Sight::Find("PowerFill"))
                    mostFilled = std::max(mostFilled, fill->Get<Image>().fillAmount);
                rewarded = rewarded || IsShown("RedDragonReward");
                return manager.IsEnd();
            },
            120);
        EXPECT_NEAR(mostFilled, fullBar, 0.01);
        EXPECT_EQ(rewarded, hasReward);
        EXPECT_EQ(Sent("SFOk").size(), ended + 1);
        Wait(3);
    }
}

// A higher win that comes while the red dragon's score is still counting counts on from the figure shown: it never
// jumps to the figure the score was counting to.
TEST_F(Tidelord7Table, TheRedDragonsScoreCountsOnFromTheFigureShown) {
    const auto& manager = *Scenes::Find<AwakenKingAnimManager>();
    const int seat = Table().MainPlayer->PlayerSeat;
    Table().onAwakenKing.Raise({.kingType = King_RedDragon,
                                .awardPlayer = Table().MainPlayer,
                                .position = {300, 200},
                                .bet = 1,
                                .win = 40,
                                .plan = ReadAwakening(King_RedDragon, "2,1_2,0")});
    Frame();
    const Node& show = *manager.GetNode().FindDescendant("King_RedDragonAwakening");
    WaitUntil(
        "the bar's score",
        [&] {
            const Node* score = show.FindDescendant("PowerScore");
            return score != nullptr && score->ActiveSelf();
        },
        5);
    const Text& score = show.FindDescendant("PowerScore")->Get<Text>();
    const auto shown = [](const std::string& text) {
        std::string digits;
        for (const char c : text) {
            if ((c >= '0' && c <= '9') || c == '.') digits += c;
        }
        return ParseDouble(digits).value_or(-1);
    };
    const double first = shown(Score(100));
    Receive(CommandType::SFRES, {.GunNum = seat, .GunType = 18, .FishNo = 38, .Win = 100});
    Wait(0.2);
    const double midway = shown(score.GetText());
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, first) << "still counting to the first win";
    Receive(CommandType::SFRES, {.GunNum = seat, .GunType = 18, .FishNo = 38, .Win = 110});
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_LT(shown(score.GetText()), first) << score.GetText() << " at frame " << frame;
    }
    Wait(1);
    EXPECT_EQ(score.GetText(), Score(110));
    WaitUntil("its end", [&] { return manager.IsEnd() && !Table().IsBossAnim; }, 60);
}

// A skeleton reddens again at every hit, while the rock skull's model lets its one flash run out.
TEST_F(Tidelord7Table, AKingFlashesAtEachHitButTheRockSkullOnceInItsFlash) {
    const auto king = [&](int fishNo, EFishType type) {
        auto* caught = dynamic_cast<FishKing*>(
            Script({.No = fishNo, .FishType = ToInt(type), .PathType = 1, .SyncValue = 5, .TotalTime = 40}));
        EXPECT_TRUE(caught != nullptr && !caught->skin.empty()) << EnumName(type);
        return caught;
    };
    const auto redness = [](const FishKing& hit) { return 1 - hit.skin.front()->color.g; };
    FishKing* dragon = king(9400, King_FireDragon);
    FishKing* skull = king(9401, King_RockSkull);
    ASSERT_TRUE(dragon && skull);

    dragon->Hit();
    Wait(0.06);
    dragon->Hit();
    Wait(0.06);
    EXPECT_GT(redness(*dragon), 0.5) << "the second hit begins its flash again";
    Wait(0.1);
    EXPECT_LT(redness(*dragon), 0.05);

    skull->Hit();
    Frame();
    EXPECT_GT(redness(*skull), 0.8);
    Wait(0.2);
    skull->Hit();
    Wait(0.16);
    EXPECT_LT(redness(*skull), 0.05) << "the hit within the flash changed nothing";
}

// The dragon turtle spins until three quarters of its path, swims on beside its spit of fire, and a catch while it
// spins lets the spin sound play out.
TEST_F(Tidelord7Table, TheDragonTurtleSwimsThroughItsFireAndACatchLetsItsSpinSoundPlayOut) {
    constexpr auto kSpin = FishSound::Tidelord_Boss_DragonTurtle_Spin;
    auto* late = dynamic_cast<FishKing*>(
        Script({.No = 9410, .FishType = ToInt(King_DragonTurtle), .PathType = 1, .SyncValue = 31, .TotalTime = 40}));
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->canAttackTarget);
    WaitUntil("the spit of fire", [&] { return late->figure->AnimationName(0) == "SPITFIRE"; }, 10);
    EXPECT_EQ(late->figure->AnimationName(1), "SWIM") << "it swims as it spits";
    EXPECT_FALSE(GameAudio().IsSoundPlaying(kSpin));
    WaitUntil("the end of the fire", [&] { return late->canAttackTarget; }, 3);
    EXPECT_EQ(late->figure->AnimationName(1), "SWIM");

    auto* spinning = dynamic_cast<FishKing*>(
        Script({.No = 9411, .FishType = ToInt(King_DragonTurtle), .PathType = 1, .SyncValue = 5, .TotalTime = 40}));
    ASSERT_NE(spinning, nullptr);
    Frame();
    ASSERT_TRUE(GameAudio().IsSoundPlaying(kSpin));
    EXPECT_TRUE(spinning->figure->AnimationName(1).empty()) << "nothing of the last appearance";
    MainSeatCatches(9411, 40, "1;;");
    Frame();
    EXPECT_TRUE(GameAudio().IsSoundPlaying(kSpin)) << "the sound under way runs out";
    Wait(5);
}

// The kings drawn as pictures shake by 25 of the screen's units when caught, and the spider crab turns with its path.
// The kings whose crossing is one scene, and the octopus, freeze whole when caught, on the frame of the catch.
TEST_F(Tidelord7Table, ACaughtSceneLongKingStandsStillAsAWhole) {
    ExpectCaughtKingsStandStill({{King_Phoenix, "40,640;"},
                                 {King_Octopus, "3,4,5;"},
                                 {King_Mermaid, "3;"},
                                 {King_ThunderDragon, "2,3;1,5;"},
                                 {King_RedDragon, "2;"},
                                 {King_FireDragon, "2;"},
                                 {King_IcePhoenix, "2;"}});
}

// The ice phoenix comes in out of its smoke, each time it comes; the phoenix brings none.
TEST_F(Tidelord7Table, TheIcePhoenixComesInOutOfItsSmoke) {
    int fishNo = 9800;
    for (const auto& [king, smokes] : {std::pair{King_IcePhoenix, true}, std::pair{King_Phoenix, false}}) {
        SCOPED_TRACE(EnumName(king));
        for (int time = 0; time < 2; ++time) {
            auto* fish = dynamic_cast<FishKing*>(
                Script({.No = ++fishNo, .FishType = ToInt(king), .PathType = 1, .SyncValue = 0, .TotalTime = 40}));
            ASSERT_NE(fish, nullptr);
            Frame();
            ASSERT_EQ(static_cast<bool>(fish->smoke), smokes);
            if (!smokes) break;
            EXPECT_GT(fish->smoke->Count(), 0) << "it billows out as the king comes in";
            MainSeatCatches(fishNo, 40, "2;");
            Wait(8);
        }
    }
}

TEST_F(Tidelord7Table, TheKingsDrawnAsPicturesShakeByTwentyFiveAndTheSpiderCrabTurnsWithItsPath) {
    ExpectThePictureKingsShakeByTwentyFiveAndTheSpiderCrabTurns();
}

// A caught rock skull's head and guitars stand still, while its ground break and fire play on.
TEST_F(Tidelord7Table, ACaughtRockSkullsModelStandsStillWhileItsEffectsPlayOn) {
    ExpectACaughtRockSkullsModelStandsStillWhileItsEffectsPlayOn("2;2,10_30,5_15,15_45;");
}

// A rock skull whose time is up while its ground still breaks lets that break play to its end and breaks the ground
// again only then.
TEST_F(Tidelord7Table, TheRockSkullBreaksTheGroundAgainAsItLeavesOnlyOnceTheFirstBreakIsOver) {
    ExpectTheRockSkullBreaksTheGroundAgainOnlyOnceItsFirstBreakIsOver();
}

// Another seat's lightning shows the kind of fish it holds by that seat's gun; whoever sits down there next finds it
// gone.
TEST_F(Tidelord7Table, ANeighboursLightningShowsTheFishItHoldsByItsSeat) {
    const auto neighbour = std::ranges::find_if(
        Table().Players, [](const Ref<PlayerController>& seat) { return seat->havePlayer && !seat->IsMain(); });
    ASSERT_NE(neighbour, Table().Players.end());
    PlayerController& seat = **neighbour;
    const Node& frame = seat.GetNode().Child("LockFish");
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(LionFish), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
              nullptr);

    Receive(CommandType::Fire, {.GunNum = seat.PlayerSeat, .GunType = 2, .BetCoin = 1, .FishNo = 9001, .Credit = 500});
    Frame();
    EXPECT_TRUE(frame.ActiveSelf());
    EXPECT_EQ(frame.Child("LockFishIcon").Get<Image>().sprite, FindSprite(FishIcon(LionFish)));
    EXPECT_FALSE(Table().MainPlayer->GetNode().Child("LockFish").ActiveSelf()) << "the player's own is not touched";

    FishGameInfoGlobal::Get().QuitNumber.push_back(seat.PlayerSeat);
    Frame();
    EXPECT_FALSE(frame.ActiveSelf());
    EXPECT_EQ(seat.weaponController->targetFishTypeIndex, None);
}

// The wheel writes "w " and its win in the unit that the credit is shown in: as money where the credit shows money.
TEST_F(Tidelord7Table, TheWheelWritesItsWinAfterAW) {
    UserInterfaceInfo().RateType = 2;
    UserInterfaceInfo().IsRate = false;
    Room().ConversionRaito = 10;
    Deal("wheel-keys-1");
    Stake();
    WaitUntil("the wheel", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Wheel; }, 60);
    const double win = Table().ServerWin();
    ASSERT_GT(win, 0);
    ASSERT_NE(ScoreText(win), Score(win));
    EXPECT_EQ(Sight::TextOf(WaitFor("WheelWinText")), "w " + ScoreText(win));
    Settle();
}

// The bomb's badge counts its bursts; a text of more bursts than the crab has places for bursts at each place once.
TEST_F(Tidelord7Table, ABombBurstsAsOftenAsItsTextSaysButAtMostSixTimes) {
    const std::pair<const char*, int> kBombs[] = {{"bomb-crab-1", 1}, {"bomb-crab-6", 6}, {"bomb-crab-9", 6}};
    for (const auto& [scenario, bursts] : kBombs) {
        SCOPED_TRACE(scenario);
        const std::size_t ended = Sent("SFOk").size();
        Deal(scenario);
        Stake();
        WaitUntil("the bomb", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Bomb; }, 60);
        std::set<std::string> counted;
        WaitUntil(
            "the bomb's end",
            [&] {
                if (IsShown("BombTimeText")) counted.insert(TextOf("BombTimeText"));
                return Table().MainPlayer->GetWeaponType() != WeaponType::Bomb;
            },
            60);
        std::set<std::string> expected;
        for (int burst = 1; burst <= bursts; ++burst) expected.insert(std::to_string(burst));
        EXPECT_EQ(counted, expected);
        ASSERT_EQ(Sent("SFOk").size(), ended + 1);
        EXPECT_EQ(Sent("SFOk").back().GunType, 4);
        Settle();
        ExpectCreditSettled();
    }
}

// The bomb crab hops to its place in a second, but its warning shows as soon as the crab is nearly there; its badge
// stands on the crab itself.
TEST_F(Tidelord7Table, TheBombsWarningShowsAsItsCrabNearsItsPlace) {
    Deal("bomb-crab-1");
    Stake();
    int crabNo = 0;
    WaitUntil(
        "the bomb",
        [&] {
            if (const Fish* crab = Table().fishManager->FindFish(BoomCrab)) crabNo = crab->uuid;
            return Table().MainPlayer->GetWeaponType() == WeaponType::Bomb;
        },
        60);
    const double start = Time::Now();
    const Node& weapon = Table().MainPlayer->weaponController->currentWeapon->GetNode();
    int looked = 0;
    WaitUntil("the warning", [&] {
        const Node* badge = weapon.FindChild("BombTimeBase");
        const Fish* crab = Table().fishManager->FindFishNo(crabNo);
        if (badge != nullptr && crab != nullptr) {
            ++looked;
            EXPECT_LT(Distance(badge->WorldPosition().XY(), crab->GetNode().WorldPosition().XY()), 12)
                << "it follows the crab, a frame behind at most";
        }
        return weapon.FindChild("BombAreaTip") != nullptr;
    });
    EXPECT_GT(looked, 10);
    EXPECT_LT(Time::Now() - start, 0.95);
    EXPECT_GT(Time::Now() - start, 0.6);
    Settle();
}

// Each of the bomb's bursts stays where it struck until the crab reaches its next place, and the last one until the
// bomb ends.
TEST_F(Tidelord7Table, EachBombBurstStaysUntilTheCrabMovesOn) {
    Deal("bomb-crab-6");
    Stake();
    WaitUntil("the bomb", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Bomb; }, 60);
    EXPECT_EQ(ExpectEachBombBurstToStayUntilTheCrabMovesOn(), 6);
    Settle();
}

// Another seat's drill that is fired while it still grows out of its crab flies from there at once.
TEST_F(Tidelord7Table, ANeighboursDrillFiredAsItGrowsFliesFromWhereItIs) {
    PlayerController& seat = Neighbour();
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(DrillCrab), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
              nullptr);
    Catches(seat, 9001, "");
    WaitUntil("the drill", [&] { return seat.GetWeaponType() == WeaponType::Drill; }, 5);
    Wait(0.3);
    const Node& drill = seat.weaponController->currentWeapon->GetNode().Child("Cannon");
    const Vec2 grownAt = drill.position.XY();
    Receive(CommandType::Fire, {.GunNum = seat.PlayerSeat, .GunType = 6, .BetCoin = 1, .Credit = 500});
    Wait(0.2);
    EXPECT_GT(Distance(drill.position.XY(), grownAt), 2 * kUnit) << "it waits for nothing";
    WaitUntil("the drill's end", [&] { return seat.GetWeaponType() != WeaponType::Drill; }, 30);
}

// The rainbow gun sets off for the gun as it nears its fullest, about 0.8 s into its growth, and shows its range as
// soon as it stands within a tenth of the table's unit of the gun, while its flight still runs.
TEST_F(Tidelord7Table, TheRainbowGunLeavesNearlyGrownAndShowsItsRangeNearTheGun) {
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(RainbowGunCrab), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
              nullptr);
    MainSeatCatches(9001, 0, "");
    const auto isHeld = [] { return Table().MainPlayer->GetWeaponType() == WeaponType::RainbowGun; };
    WaitUntil("the rainbow gun", isHeld, 5);
    const double start = Time::Now();
    const Node& cannon = Table().MainPlayer->weaponController->currentWeapon->GetNode().Child("Cannon");
    float largest = 0;
    WaitUntil(
        "its flight",
        [&] {
            largest = std::max(largest, cannon.scale.x);
            return cannon.scale.x < largest;
        },
        3);
    EXPECT_NEAR(Time::Now() - start, 0.79, 0.08) << "it set off";
    const Vec2 gun = Table().MainPlayer->weaponController->Position();
    WaitUntil("its range", [&] { return cannon.FindChild("Range") != nullptr; }, 3);
    const float left = Distance(cannon.position.XY(), gun);
    EXPECT_GT(left, 0) << "its flight is over";
    EXPECT_LE(left, 0.1f * kUnit + 0.5f);
    WaitUntil("the rainbow gun's end", [&] { return !isHeld(); }, 40);
}

// A stage change hides a rainbow cannon waiting at the gun, which plays on out of sight to its report.
TEST_F(Tidelord7Table, AStageChangeHidesTheRainbowGunWhileItPlaysOn) {
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(RainbowGunCrab), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
              nullptr);
    MainSeatCatches(9001, 0, "");
    const auto isHeld = [] { return Table().MainPlayer->GetWeaponType() == WeaponType::RainbowGun; };
    WaitUntil("the rainbow gun", isHeld, 5);
    const Node& cannon = Table().MainPlayer->weaponController->currentWeapon->GetNode().Child("Cannon");
    WaitUntil("its range", [&] { return cannon.FindChild("Range") != nullptr; }, 3);
    const tidelord7::KingStage& next = tidelord7::kStages.back();
    ASSERT_NE(Table().mSceneType, FishTypeTransSceneType(next.king));
    const std::size_t reported = Sent("SFOk").size();
    SendCommand(fmt::format("Start,{},{}", ToInt(next.background), ToInt(next.king)));
    ASSERT_EQ(Table().mSceneType, FishTypeTransSceneType(next.king));
    EXPECT_FALSE(cannon.ActiveInHierarchy());
    WaitUntil("the rainbow gun's end", [&] { return !isHeld(); }, 40);
    EXPECT_EQ(Sent("SFOk").size(), reported + 1);
}

// Another seat's rainbow gun fired while it still grows out of its crab shoots its beam at once from there, and does
// not fly on to the gun.
TEST_F(Tidelord7Table, ANeighboursRainbowGunFiredAsItGrowsShootsFromWhereItIs) {
    PlayerController& seat = Neighbour();
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(RainbowGunCrab), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
              nullptr);
    Catches(seat, 9001, "");
    WaitUntil("the rainbow gun", [&] { return seat.GetWeaponType() == WeaponType::RainbowGun; }, 5);
    Wait(0.3);
    const Node& cannon = seat.weaponController->currentWeapon->GetNode().Child("Cannon");
    const Vec2 firedAt = cannon.position.XY();
    Receive(CommandType::Fire, {.GunNum = seat.PlayerSeat, .GunType = 5, .BetCoin = 1, .Credit = 500});
    Wait(0.1);
    EXPECT_NE(cannon.FindChild("Elecanon"), nullptr) << "its beam";
    EXPECT_EQ(cannon.FindChild("Range"), nullptr);
    Wait(1.5);
    EXPECT_LT(Distance(cannon.position.XY(), firedAt), 1) << "it flew on";
    WaitUntil("the rainbow gun's end", [&] { return seat.GetWeaponType() != WeaponType::RainbowGun; }, 30);
}

// The special award's banner stands at the king, rests in the middle from 2.05 s and at the seat from 5.05 s, where its
// loop ends, and shrinks away after its result at 7.05 s. A second banner while one plays starts over: the first
// neither ends its loop nor takes it away early.
TEST_F(Tidelord7Table, ASpecialAwardsBannerFliesToTheSeatAndASecondOneStartsOver) {
    constexpr auto kLoopEnd = FishSound::Tidelord_SpecialAward_Loop_End;
    constexpr auto kResult = FishSound::Tidelord_SpecialAward_Result;
    const Vec2 seat = Table().MainPlayer->AwardPosition(), king{300, 150};
    const Node& banner = *Table().SpecialAward->GetNode().FindDescendant("SpecialAward");
    const auto isAt = [&banner](Vec2 point) { return Distance(banner.position.XY(), point) < 1; };
    Table().SpecialAwardCtrl(seat, king);
    Wait(0.5);
    EXPECT_TRUE(isAt(king));
    Wait(1.6);
    EXPECT_TRUE(isAt({})) << "in the middle";
    Wait(1.9);
    Table().SpecialAwardCtrl(seat, king);  // 4 s into the first
    Wait(1.15);
    EXPECT_FALSE(GameAudio().IsSoundPlaying(kLoopEnd)) << "the first did not end its loop";
    Wait(1.2);
    EXPECT_TRUE(isAt({})) << "the second rests in the middle";
    Wait(2.8);
    EXPECT_TRUE(isAt(seat));
    EXPECT_TRUE(GameAudio().IsSoundPlaying(kLoopEnd));
    Wait(1.85);
    EXPECT_FALSE(GameAudio().IsSoundPlaying(kResult));
    EXPECT_EQ(banner.scale.x, 1);
    Wait(0.15);
    EXPECT_TRUE(GameAudio().IsSoundPlaying(kResult));
    Wait(1);
    EXPECT_FALSE(banner.ActiveInHierarchy());
}

// The player's drill, left alone, counts its last nine seconds down in bare figures, fires itself at the middle of the
// sea twenty seconds after it reached the gun, and lets the sound that it waited with play out.
TEST_F(Tidelord7Table, AnUnaimedDrillFiresItselfAndLetsItsWaitingSoundPlayOut) {
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(DrillCrab), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
              nullptr);
    MainSeatCatches(9001, 0, "");
    std::vector<std::string> counted;
    const auto fired = [&] {
        if (IsShown("CountDownText") && (counted.empty() || counted.back() != TextOf("CountDownText")))
            counted.push_back(TextOf("CountDownText"));
        return std::ranges::any_of(Sent("Fire"), [](const GunActionInfo& fire) { return fire.GunType == 6; });
    };
    WaitUntil("the drill's own shot", fired, 30);
    EXPECT_EQ(counted, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_TRUE(GameAudio().IsSoundPlaying(FishSound::Tidelord_Crab_Drill_ReadyShoot));
    WaitUntil("the drill's end", [] { return Table().MainPlayer->GetWeaponType() != WeaponType::Drill; }, 30);
}

// Its place is given in the seat canvas's units, and so is how near it counts as there.
TEST_F(Tidelord7Table, TheDrillStandsReadyAsItNearsItsPlaceBeforeTheGun) {
    ExpectTheDrillToStandReadyAsItNearsItsPlace(0.1f * kCanvasUnit);
}

// The drill's win flies to the seat from the gun itself.
TEST_F(Tidelord7Table, TheDrillsCoinsFlyFromTheGun) {
    Deal("drill-crab");
    Stake();
    WaitUntil("the drill", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Drill; }, 60);
    Wait(4.5);
    Tap(Vec2(0, 100));
    const Vec2 gun = Table().MainPlayer->weaponController->Position();
    bool isFromTheGun = false;
    WaitUntil(
        "the drill's coins",
        [&] {
            for (const auto& burst : Table().CoinEFX->GetNode().FindChild("Bursts")->ChildList()) {
                const bool isNew = burst->ActiveInHierarchy() && burst->Get<AwardCoinManager>().win > 0;
                isFromTheGun = isFromTheGun || (isNew && (burst->position.XY() - gun).Length() < 1);
            }
            return isFromTheGun || Table().MainPlayer->GetWeaponType() != WeaponType::Drill;
        },
        60);
    EXPECT_TRUE(isFromTheGun);
}

// The bomb's, the hammer's and the rainbow gun's wins fly to the seat from the gun itself, as the drill's do.
TEST_F(Tidelord7Table, TheCrabsStrikesCoinsFlyFromTheGun) {
    EXPECT_TRUE(CrabsCoinsFlyFromTheGun("bomb-crab-1", WeaponType::Bomb));
    EXPECT_TRUE(CrabsCoinsFlyFromTheGun("hammer-crab", WeaponType::Hammer));
    EXPECT_TRUE(CrabsCoinsFlyFromTheGun("rainbow-crab", WeaponType::RainbowGun));
}

// At the bomb's end the seat is told its credit with the bomb's win, and the shown credit follows.
TEST_F(Tidelord7Table, TheBombsEndTellsTheSeatItsCreditWithTheWin) {
    ExpectTheBombsEndTellsTheSeatItsCreditWithTheWin();
}

// A wheel crab caught by a plain gun writes the catching shot's bet on its seat's panel, beside the credit less the
// wheel's win.
TEST_F(Tidelord7Table, AWheelCrabsCatchWritesItsBetBesideTheCreditLessItsWin) {
    Server().FallSilent(server::LinkKind::Game);
    const int seat = Table().MainPlayer->PlayerSeat == 2 ? 3 : 2;
    Receive(CommandType::New, {.GunNum = seat, .Credit = 500, .Info = "Ann"});
    Frame();
    ASSERT_TRUE(Table().Seat(seat).havePlayer);
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(WheelCrab), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
              nullptr);
    Receive(CommandType::GetWin,
            {.GunNum = seat, .GunType = 1, .BetCoin = 7, .FishNo = 9001, .Credit = 600, .Win = 14, .Info = ""});
    Frame();
    const Node& panel = Table().mBetPlaneController->Panel(seat).GetNode();
    EXPECT_EQ(panel.FindDescendant("BetText")->Get<Text>().GetText(), Score(7));
    EXPECT_EQ(panel.FindDescendant("SeatCreditText")->Get<Text>().GetText(), Score(586));
}

// The wheel grows out of its crab from a twentieth of the size at which it then stands by the gun, and each of its
// steps goes on as it nears what it grows or flies to.
TEST_F(Tidelord7Table, TheWheelGrowsFromATwentiethOfItsSizeAndGoesOnAsItNearsEachEnd) {
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(WheelCrab), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
              nullptr);
    Time::SetScale(0);
    MainSeatCatches(9001, 5, "1:5,2:6,3:7,4:8,5:9,6:10,7:11,8:12;9:1,10:2,11:3,12:4,13:5,14:6;15:1,16:2,17:3;1;5");
    for (int frame = 0; frame < 10 && Sight::Find("Wheel") == nullptr; ++frame) Frame();
    Time::SetScale(1);
    const Node* wheel = Sight::Find("Wheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_NEAR(wheel->scale.x, 0.05f / 1.2f, 0.0005f);
    // Its golden coins come as it nears its full size, a second later it flies to the gun, and as it nears the gun it
    // opens: a second on, its top prize shows. Had each waited for its whole tween, that would be four seconds in.
    const double start = Time::Now();
    WaitUntil("the top prize", [] { return Sight::Find("Wheel/Max_1000") != nullptr; }, 10);
    EXPECT_LT(Time::Now() - start, 3.85);
    EXPECT_GT(Time::Now() - start, 3.3);
    EXPECT_NEAR(wheel->scale.x, 1, 0.01f) << "its size by the gun";
    WaitUntil("the wheel's end", [] { return Table().MainPlayer->GetWeaponType() != WeaponType::Wheel; }, 60);
}

// The wheel comes to rest aside of the gun by as many units of the seat canvas as the gun stands table units from the
// middle, and opens its rings only once within a tenth of such a unit of there.
TEST_F(Tidelord7Table, TheWheelOpensAsItAllButRestsBesideTheGun) {
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(WheelCrab), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
              nullptr);
    MainSeatCatches(9001, 5, "1:5,2:6,3:7,4:8,5:9,6:10,7:11,8:12;9:1,10:2,11:3,12:4,13:5,14:6;15:1,16:2,17:3;1;5");
    WaitUntil("the wheel", [] { return Sight::Find("Wheel") != nullptr; }, 5);
    const Node& wheel = *Sight::Find("Wheel");
    WaitUntil("its labels", [&] { return wheel.FindDescendant("Label") != nullptr; }, 10);
    const Vec2 openedAt = wheel.position.XY();
    Wait(0.5);
    const Vec2 gun = Table().MainPlayer->weaponController->Position();
    EXPECT_LT(Distance(wheel.position.XY(), gun + gun / kUnit * kCanvasUnit), 0.01f);
    EXPECT_LE(Distance(openedAt, wheel.position.XY()), 0.1f * kCanvasUnit + 0.01f) << "it opened on its way";
    WaitUntil("the wheel's end", [] { return Table().MainPlayer->GetWeaponType() != WeaponType::Wheel; }, 60);
}

// A stage change hides a wheel at work, whose steps go on to its end.
TEST_F(Tidelord7Table, AStageChangeHidesTheWheelWhileItGoesOn) {
    const auto endTheStage = [this](const char* next) {
        Dealer().EndStageIn(0);
        Dealer().SendScript();
        for (const char* word : {"Title", "Start"}) {
            WaitUntil(next, [word] {
                const auto& command = GameInfoManager::ReciveFishCommond();
                return command && command->starts_with(word);
            });
        }
    };
    endTheStage("the first scene");
    Wait(3);
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(WheelCrab), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
              nullptr);
    MainSeatCatches(9001, 5, "1:5,2:6,3:7,4:8,5:9,6:10,7:11,8:12;9:1,10:2,11:3,12:4,13:5,14:6;15:1,16:2,17:3;1;5");
    WaitUntil("the wheel", [] { return Sight::Find("Wheel") != nullptr; }, 5);
    const Node& wheel = *Sight::Find("Wheel");
    ASSERT_TRUE(wheel.ActiveSelf());
    endTheStage("the next scene");
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_FALSE(wheel.ActiveSelf());
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Wheel) << "the wheel goes on";
    WaitUntil("the wheel's end", [] { return Table().MainPlayer->GetWeaponType() != WeaponType::Wheel; }, 60);
}

// A stage change hides the drill at work and the rainbow gun that waits for it.
TEST_F(Tidelord7Table, AStageChangeHidesTheDrillAndTheRainbowGunThatWaits) {
    ExpectAStageChangeToHideTheDrillAndTheRainbowGunThatWaits();
}

// The next ring takes over in the frame in which the one before has rested on its stop for more than 1.2 s, and turns
// in the frame after, already at the speed its first frame of speeding up gives it.
TEST_F(Tidelord7Table, TheWheelsNextRingTurnsInTheFrameAfterTheLastHasRested) {
    Deal("wheel-keys-2");
    Stake();
    WaitUntil("the wheel", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Wheel; }, 60);
    WaitUntil("the outer stop", [] { return Sight::Find("Wheel/Ring/Slot/Highlight") != nullptr; }, 60);
    std::vector<Node*> rings;
    for (Node* child : Sight::Find("Wheel")->Children()) {
        if (child->name == "Ring") rings.push_back(child);
    }
    ASSERT_EQ(rings.size(), 3u);
    const float before = rings[1]->rotation.z;
    // The stop lit in a frame that rested one frame's time; the frame in which the rest passes 1.2 s hands over.
    int frames = 0;
    for (; frames < 200 && rings[1]->rotation.z == before; ++frames) Frame();
    const double frame = Time::Delta();
    EXPECT_LT(frames * frame, 1.2 + frame / 2) << frames << " frames";
    // A frame's share of the way to full speed, for a frame.
    EXPECT_NEAR(before - rings[1]->rotation.z, frame * frame * 1000, 0.01f);
    Settle();
}

// The lock gun takes the fish at the very point tapped.
TEST_F(Tidelord7Table, TheLockGunTakesOnlyAFishAtThePointTapped) {
    ExpectTheLockGunTakesOnlyAFishAtThePointTapped();
}

// The game's own leave goes nowhere while the room has no round step, as a fish room never has; with one, it leaves
// to the hall's leaving sound, and the game falls silent at once.
TEST_F(Tidelord7Table, TheGamesOwnLeaveWaitsForARoundStep) {
    ASSERT_EQ(Room().state, GameStateCode::None);
    Table().mUIManager->ExitHome();
    Frame();
    EXPECT_FALSE(HallAudio().IsSoundPlaying(Sound::Lobby_Exit));
    EXPECT_EQ(MainUser().InGameServer, Place::Seated);

    Room().state = GameStateCode::SetBetTime;
    Table().mUIManager->ExitHome();
    EXPECT_TRUE(HallAudio().IsSoundPlaying(Sound::Lobby_Exit));
    for (const auto type : {AudioInfo::AudioType::music, AudioInfo::AudioType::sound}) {
        EXPECT_TRUE(GameAudio().Player().SoundingNow(type).empty());
    }
    WaitUntil("the way out", [] { return MainUser().InGameServer != Place::Seated; }, 10);
}

// The lightning gun stands straight out from the seat while its beam holds a fish, and reports that angle; letting go
// does not settle its barrel into its idle sway.
TEST_F(Tidelord7Table, TheLightningGunStandsStillAndReportsItsOwnAngle) {
    Tap("LightningButton");
    Wait(0.5);
    const int fishNo = Dealer().Spawn(SeaTurtle, 0.45).no;
    Dealer().SendScript();
    Wait(3);
    const Fish* fish = Table().fishManager->FindFishNo(fishNo);
    ASSERT_NE(fish, nullptr);
    for (int shot = 0; shot < 8; ++shot) Deal("lose");
    const Vec2 at = fish->GetPosition();
    Input::InjectPointerDown(at);
    Wait(0.5);
    Input::InjectPointerUp(at);
    Wait(0.1);
    const WeaponController& gun = *Table().MainPlayer->weaponController;
    EXPECT_EQ(gun.GetNode().rotation.z, 0) << "it did not turn to its fish";
    int shots = 0;
    for (const GunActionInfo& fire : Sent("Fire")) {
        if (fire.GunType != 2) continue;
        ++shots;
        EXPECT_NEAR(fire.GunAngle, gun.Angle(), 0.01);
    }
    EXPECT_GE(shots, 3);
    Wait(1);
    EXPECT_EQ(gun.GetNode().Child("Recoil").Get<Animator>().StateName(), "Shoot")
        << "letting go leaves the barrel as its last shot did";
}

// Taking up the normal gun stands it straight out from the seat, while the lock gun keeps the aim of the gun before.
TEST_F(Tidelord7Table, TheNormalGunStandsUpAsItIsTakenWhileTheLockGunKeepsTheAim) {
    const WeaponController& gun = *Table().MainPlayer->weaponController;
    const Vec2 aside = gun.Position() + Vec2(300, 150);
    Input::InjectPointerDown(aside);
    Wait(0.1);
    Input::InjectPointerUp(aside);
    Wait(0.1);
    const float aimed = gun.GetNode().rotation.z;
    ASSERT_NE(aimed, 0);
    Tap("LockButton");
    Wait(0.1);
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Lock);
    EXPECT_EQ(gun.GetNode().rotation.z, aimed) << "the lock gun";
    Tap("LockButton");
    Wait(0.1);
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
    EXPECT_EQ(gun.GetNode().rotation.z, 0) << "the normal gun";
}

// The normal gun is taken up swaying at once, without an opening, and the lock gun's opening gives way to its sway a
// fifth of a second in.
TEST_F(Tidelord7Table, TheNormalGunOpensBareAndTheLockGunsOpeningIsCutShort) {
    const Animator& barrel = Table().MainPlayer->weaponController->GetNode().Child("Recoil").Get<Animator>();
    Tap("LockButton");
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Lock);
    EXPECT_EQ(barrel.StateName(), "Open");
    Wait(0.1);
    EXPECT_EQ(barrel.StateName(), "Open");
    Wait(0.15);
    EXPECT_EQ(barrel.StateName(), "Idel") << "a fifth of a second in";
    Tap("LockButton");
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
    EXPECT_EQ(barrel.StateName(), "Idel") << "the normal gun";
}

// When the lock gun's fish has gone, its shot at the next fish of that kind still carries the aim at the one before;
// the gun turns to the new fish only after it.
TEST_F(Tidelord7Table, TheLockGunsFirstShotAtTheNextFishLeavesBeforeTheGunTurns) {
    Tap("LockButton");
    Dealer().Spawn(SeaTurtle, 0.45);
    Dealer().Spawn(SeaTurtle, 0.1);
    Dealer().SendScript();
    Wait(3);
    WeaponController& gun = *Table().MainPlayer->weaponController;
    gun.currentWeapon->ChangeLockFish(SeaTurtle);
    Frame();
    Fish* fish = Table().fishManager->FindFish(SeaTurtle);
    ASSERT_NE(fish, nullptr);
    const int first = fish->uuid;
    const float aimed = gun.Angle();
    fish->isDead = true;
    UserInterfaceInfo().Auto = true;
    Frame();
    UserInterfaceInfo().Auto = false;
    const std::vector<GunActionInfo> fires = Sent("Fire");
    ASSERT_FALSE(fires.empty());
    EXPECT_NE(fires.back().FishNo, first);
    EXPECT_NEAR(fires.back().GunAngle, aimed, 0.01) << "the gun turned first";
    Frame();
    EXPECT_GT(std::abs(gun.Angle() - aimed), 0.1) << "the gun turns to the next fish";
}

// Between the lock gun's shots its barrel holds the pose that each shot left it in, and settles into its sway only on
// cue.
TEST_F(Tidelord7Table, TheLockGunHoldsItsShotsUntilACue) {
    const Animator& barrel = Table().MainPlayer->weaponController->GetNode().Child("Recoil").Get<Animator>();
    Tap("LockButton");
    Dealer().Spawn(SeaTurtle, 0.45);
    Dealer().SendScript();
    Wait(3);
    Table().MainPlayer->weaponController->currentWeapon->ChangeLockFish(SeaTurtle);
    for (int shot = 0; shot < 20; ++shot) Deal("lose");
    UserInterfaceInfo().Auto = true;
    WaitUntil("a shot", [&barrel] { return barrel.StateName() == "Shoot"; }, 2);
    std::set<std::string> states;
    for (int frame = 0; frame < 50; ++frame) {
        Frame();
        states.insert(std::string(barrel.StateName()));
    }
    EXPECT_EQ(states, std::set<std::string>{"Shoot"});
    UserInterfaceInfo().Auto = false;
    Frame();
    EXPECT_EQ(barrel.StateName(), "Idel") << "auto fire switched off";
}

// The lock gun's recoil runs twice as fast as the lightning gun's.
TEST_F(Tidelord7Table, TheLockGunsRecoilRunsTwiceAsFastAsTheLightningGuns) {
    const Animator& barrel = Table().MainPlayer->weaponController->GetNode().Child("Recoil").Get<Animator>();
    Dealer().Spawn(SeaTurtle, 0.45);
    Dealer().SendScript();
    Wait(3);
    for (const auto& [button, recoil] : {std::pair{"LockButton", 0.09}, std::pair{"LightningButton", 0.18}}) {
        SCOPED_TRACE(button);
        Tap(button);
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

// The lock icon stays as it stood when the player goes back to the normal gun, even once its fish has gone.
TEST_F(Tidelord7Table, TheLockIconStaysWithTheNormalGun) {
    Tap("LockButton");
    const int fishNo = Dealer().Spawn(SeaTurtle, 0.45).no;
    Dealer().SendScript();
    Wait(3);
    Table().MainPlayer->weaponController->currentWeapon->ChangeLockFish(SeaTurtle);
    Frame();
    ASSERT_TRUE(IsShown("LockFishIcon"));
    const Color lit = Sight::Find("LockFishIcon")->color;
    Tap("LockButton");
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
    Fish* fish = Table().fishManager->FindFishNo(fishNo);
    ASSERT_NE(fish, nullptr);
    fish->isDead = true;
    Wait(0.5);
    EXPECT_TRUE(IsShown("LockFishIcon"));
    EXPECT_EQ(Sight::Find("LockFishIcon")->color, lit) << "it follows its fish";
}

// The normal and the lock gun settle into their idle sway as soon as the player lets go or switches auto fire off,
// even while the last shot's recoil still runs, and the lock gun as its fish is lost.
TEST_F(Tidelord7Table, TheNormalAndLockGunsIdleAsThePlayerLetsGoOrSwitchesAutoFire) {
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
    const int fishNo = Dealer().Spawn(SeaTurtle, 0.45).no;
    Dealer().SendScript();
    Wait(3);
    Table().MainPlayer->weaponController->currentWeapon->ChangeLockFish(SeaTurtle);
    for (int shot = 0; shot < 20; ++shot) Deal("lose");
    UserInterfaceInfo().Auto = true;
    untilAShot();
    UserInterfaceInfo().Auto = false;
    Frame();
    EXPECT_EQ(barrel.StateName(), "Idel") << "the lock gun's auto fire switched off";

    UserInterfaceInfo().Auto = true;
    untilAShot();
    Fish* fish = Table().fishManager->FindFishNo(fishNo);
    ASSERT_NE(fish, nullptr);
    fish->isDead = true;
    Frame();
    EXPECT_EQ(barrel.StateName(), "Idel") << "the lock gun's fish lost";
    UserInterfaceInfo().Auto = false;
}

// Another seat's lightning stays on the fish that it caught while the fish dies, and goes when the fish has gone.
TEST_F(Tidelord7Table, ANeighboursLightningHoldsItsFishUntilTheFishHasGone) {
    PlayerController& seat = Neighbour();
    Fish* fish = Script({.No = 9001, .FishType = ToInt(LionFish), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
    ASSERT_NE(fish, nullptr);
    Receive(CommandType::Fire, {.GunNum = seat.PlayerSeat, .GunType = 2, .BetCoin = 1, .FishNo = 9001, .Credit = 500});
    Wait(0.1);
    const Node* beam = seat.weaponController->currentWeapon->GetNode().FindDescendant("Lightning");
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(beam->ActiveSelf());
    Catches(seat, 9001, "", 2);
    Frame();
    ASSERT_EQ(seat.GetWeaponType(), WeaponType::Lightning) << "the neighbour went on with another gun";
    EXPECT_TRUE(beam->ActiveSelf()) << "on the dying fish";
    fish->FishEnd();
    Frame();
    EXPECT_FALSE(beam->ActiveSelf()) << "the fish has gone";
}

// A bomb crab whose catcher leaves stops spinning and is gone half a second later.
TEST_F(Tidelord7Table, ABombCrabOutlivesItsCatcherByHalfASecond) {
    PlayerController& seat = Neighbour();
    Fish* crab = Script({.No = 9001, .FishType = ToInt(BoomCrab), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
    ASSERT_NE(crab, nullptr);
    Catches(seat, 9001, "3");
    WaitUntil("the bomb", [&] { return seat.GetWeaponType() == WeaponType::Bomb; }, 5);
    FishGameInfoGlobal::Get().QuitNumber.push_back(seat.PlayerSeat);
    Frame();
    const float angle = crab->body->GetNode().rotation.z;
    Wait(0.4);
    EXPECT_FALSE(crab->isDestroy);
    EXPECT_EQ(crab->body->GetNode().rotation.z, angle) << "it stands still";
    Wait(0.2);
    EXPECT_TRUE(crab->isDestroy);
}

TEST_F(Tidelord7Table, ACaughtCrabSpinsUntilItFadesAndStandsStillAsItFades) {
    ExpectACaughtCrabToStandStillAsItFades();
}

TEST_F(Tidelord7Table, ACaughtWhaleBurstsItsCoinsAsItReachesTheSeat) {
    ExpectACaughtWhaleToBurstAsItReachesTheSeat();
}

// The rock skull stands upright at its place as drawn on the screen, from either side of the table.
TEST_F(Tidelord7Table, TheRockSkullStandsAtItsPlaceOnEverySeatsScreen) {
    const auto stage = std::ranges::find(tidelord7::kStages, King_RockSkull, &tidelord7::KingStage::king);
    Dealer().ChangeStage({stage->king, stage->background});
    Wait(4.5);
    const int seat = MainUser().SeatID;
    int fishNo = 9100;
    for (const int from : {seat, 3}) {
        MainUser().SeatID = from;
        SCOPED_TRACE(from);
        Fish* skull =
            Script({.No = ++fishNo, .FishType = ToInt(King_RockSkull), .PathType = 2, .SyncValue = 1, .TotalTime = 40});
        ASSERT_NE(skull, nullptr);
        Frame();
        EXPECT_EQ(skull->GetNode().position.XY(), Vec2(-4.5f, 0.5f) * kUnit);
        EXPECT_EQ(skull->GetNode().rotation.z, 0);
    }
    MainUser().SeatID = seat;
}

// A crab or the jellyfish caught while the catcher's weapon of the same kind runs gives no second one: the crab spins
// its three seconds and fades, a bomb crab goes at once, the jellyfish strikes and fades, and the seat keeps the
// weapon it holds. One of another kind goes its way from its catch, and its weapon waits for the running one, so that
// each ends with its own report.
TEST_F(Tidelord7Table, ACatchOfTheWeaponThatRunsGivesNoSecondOne) {
    // All in sight before the server lets them go, so that none swims off.
    const auto inSight = [this](std::vector<EFishType> types) {
        std::vector<int> numbers;
        for (const EFishType type : types) numbers.push_back(Dealer().Spawn(type, 0.45).no);
        Dealer().SendScript();
        Wait(3);
        std::vector<Ref<Fish>> fish;
        for (const int fishNo : numbers) {
            Dealer().Remove(fishNo);
            fish.emplace_back(*Table().fishManager->FindFishNo(fishNo));
        }
        return fish;
    };
    const auto caught = [this](const Fish& fish, const std::string& info = "") {
        MainSeatCatches(fish.uuid, 0, info);
        Frame();
    };
    const std::vector<Ref<Fish>> crabs = inSight({RainbowGunCrab, RainbowGunCrab, HammerCrab, DrillCrab});
    Fish &first = *crabs[0], &second = *crabs[1], &hammer = *crabs[2], &drill = *crabs[3];
    caught(first);
    WaitUntil("the rainbow gun", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::RainbowGun; }, 5);
    const Ref<Weapon> running = Table().MainPlayer->weaponController->currentWeapon;
    caught(second);
    caught(hammer);
    caught(drill);
    // Those of another kind go their way from their catch while their weapons wait.
    const double caughtAt = Time::Now();
    WaitUntil("the hammer crab's glide", [&] { return hammer.GetNode().position.XY().Length() < 0.1f * kUnit; }, 1);
    Wait(1.15);
    EXPECT_LT(hammer.GetNode().alpha, 1) << "it rests a second in the middle and fades";
    Wait(2.8 - (Time::Now() - caughtAt));
    EXPECT_FLOAT_EQ(drill.GetNode().alpha, 1);
    Wait(0.35);
    EXPECT_LT(drill.GetNode().alpha, 1) << "it spun three seconds from its catch and fades";
    Wait(0.45);
    EXPECT_TRUE(second.isDestroy) << "it went its own way";
    EXPECT_FALSE(hammer.isDestroy || drill.isDestroy) << "faded, they wait for their weapons";
    EXPECT_EQ(Table().MainPlayer->weaponController->currentWeapon, running);
    WaitUntil("the hammer", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Hammer; }, 40);
    EXPECT_TRUE(drill.GetNode().alpha < 0.01f && !drill.isDestroy) << "unseen, the drill crab waits its turn";
    WaitUntil("the drill", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Drill; }, 40);
    EXPECT_TRUE(hammer.isDestroy);
    WaitUntil("the drill crab to go as its weapon is handed over", [&] { return drill.isDestroy; }, 1);
    PlayOut();

    const std::vector<Ref<Fish>> bombs = inSight({BoomCrab, BoomCrab});
    Fish &bomb = *bombs[0], &secondBomb = *bombs[1];
    caught(bomb, "3");
    WaitUntil("the bomb", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Bomb; }, 5);
    caught(secondBomb, "3");
    Frame();
    EXPECT_TRUE(secondBomb.isDestroy) << "a bomb crab that gives no bomb goes at once";
    EXPECT_FALSE(bomb.isDestroy) << "its bomb carries the first";
    PlayOut();

    const std::vector<Ref<Fish>> jellies = inSight({JellyFish, JellyFish});
    Fish &jelly = *jellies[0], &another = *jellies[1];
    caught(jelly);
    caught(another);
    Wait(2.2);
    EXPECT_TRUE(another.isDestroy) << "it struck and faded";
    PlayOut();
    std::vector<int> ended;
    for (const GunActionInfo& ok : Sent("SFOk")) ended.push_back(ok.GunType);
    EXPECT_EQ(ended, (std::vector<int>{5, 7, 6, 4, 9}));
}

// A caught hammer crab rests its second from when it has nearly reached the middle, not from the end of its trip.
TEST_F(Tidelord7Table, ACaughtHammerCrabRestsASecondFromWhenItNearsTheMiddle) {
    ExpectACaughtHammerCrabToRestFromNearTheMiddle();
}

// The hammer gives the seat its gun back 0.2 s into its title's half-second shrink, and the title shrinks on to
// nothing.
TEST_F(Tidelord7Table, TheHammersTitleShrinksAwayAfterTheGunIsBack) {
    PlayerController& seat = *Table().MainPlayer;
    const Node& title = *TitlesOf(seat).GetNode().FindDescendant("SpecialWeaponTitle");
    CaughtInSight(EFishType::HammerCrab);
    WaitUntil("the hammer", [&] { return seat.GetWeaponType() == WeaponType::Hammer; }, 30);
    WaitUntil("the title shrinking", [&] { return title.ActiveInHierarchy() && !title.Get<TitleCard>().IsOpen(); }, 30);
    const float closingFrom = title.scale.x;
    Wait(0.35);
    EXPECT_TRUE(IsBasicGun(seat.GetWeaponType()));
    EXPECT_TRUE(title.ActiveInHierarchy());
    EXPECT_LT(title.scale.x, closingFrom);
    EXPECT_GT(title.scale.x, 0);
    Wait(0.25);
    EXPECT_FALSE(title.ActiveInHierarchy());
    PlayOut();
}

// The hammer's lightning plays through its four seconds of charging, then plays its end, dying away over the half
// second before the swing.
TEST_F(Tidelord7Table, TheHammersLightningDiesAwayBeforeTheSwing) {
    CaughtInSight(EFishType::HammerCrab);
    Node* bolts = nullptr;
    WaitUntil("the lightning", [&] { return (bolts = Sight::Find("HammerLightning")) != nullptr; }, 10);
    const Ref<Node> lightning(*bolts);
    const Animator& animator = lightning->Get<Animator>();
    EXPECT_TRUE(animator.IsIn("HammerLightning"));
    const double shownAt = Time::Now();
    WaitUntil("its end", [&] { return !lightning || animator.IsIn("HammerLightningEnd"); }, 5);
    ASSERT_TRUE(lightning) << "it plays its end before it goes";
    EXPECT_NEAR(Time::Now() - shownAt, 4, 0.05);
    EXPECT_GT(lightning->alpha, 0.9f) << "it starts to die away as its end begins";
    Wait(0.25);
    ASSERT_TRUE(lightning);
    EXPECT_GT(lightning->alpha, 0.3f);
    EXPECT_LT(lightning->alpha, 0.7f);
    Wait(0.3);
    EXPECT_FALSE(lightning) << "gone as the hammer swings";
    PlayOut();
}

TEST_F(Tidelord7Table, TheBombsWarningSoundsOnThroughEveryHopAndFuse) {
    ExpectTheBombsWarningToSoundOn();
}

// A turn that the octopus's scene asks for as it opens leaves its sea's fade-in running.
TEST_F(Tidelord7Table, TheOctopussSeaFadesInAsItTurns) {
    ExpectTheOctopussSeaToFadeInAsItTurns();
}

// A fish that reaches the end of its path uncaught is gone at once.
TEST_F(Tidelord7Table, AFishIsGoneAtItsPathsEnd) {
    Fish* fish = Script({.No = 9001, .FishType = ToInt(Gurnard), .PathType = 1, .SyncValue = 30, .TotalTime = 40});
    ASSERT_NE(fish, nullptr);
    WaitUntil("the path's end", [&] { return fish->moveCtrler->PathEnd(); }, 15);
    Frame();
    EXPECT_TRUE(fish->isDestroy);
}

// The crocodile's caves stand shut at -200 and 215, shake in place by at most five as they part, and open to -800 and
// 840.
TEST_F(Tidelord7Table, TheCrocodilesCavesOpenFromTheirOwnPlaces) {
    const auto stage = std::ranges::find(tidelord7::kStages, King_Crocodile, &tidelord7::KingStage::king);
    const BackgroundControl* before = Table().backgroundManager->curBackgroundControl.Get();
    Dealer().ChangeStage({stage->king, stage->background});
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

// A step lands on the next bet when the room allows it, and otherwise on the allowed end of the list, even when the
// list is out of order or the bet in force is itself outside the limits.
TEST_F(Tidelord7Table, TheBetStepsToTheNextAllowedBetOrTheAllowedEnd) {
    struct Step {
        std::vector<double> bets;
        int from;
        const char* button;
        double expected;
    };
    const Step kSteps[] = {{{1, 2, 5, 10}, 1, "BetUpButton", 5},   {{1, 2, 5, 10}, 2, "BetUpButton", 5},
                           {{1, 2, 5, 10}, 3, "BetUpButton", 5},   {{1, 20, 2}, 0, "BetUpButton", 2},
                           {{1, 2, 5, 10}, 1, "BetDownButton", 1}, {{1, 2, 5, 10}, 0, "BetDownButton", 1},
                           {{0.1, 1, 2}, 1, "BetDownButton", 1}};
    Room().MinRateLimit = 0.5;
    Room().MaxRateLimit = 6;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(fmt::format("{} from {} of {}", step.button, step.from, fmt::join(step.bets, ",")));
        Room().BetUnit = step.bets;
        MainUser().BetUnitIndex = step.from;
        Tap(step.button);
        EXPECT_EQ(MainUser().TotalBet, step.expected);
    }
}

TEST_F(Tidelord7Table, TheLockMultipleWritesTheBetItMakes) {
    ExpectTheLockMultipleWritesTheBetItMakes();
}

// The multiple's button is on the screen with every gun, and steps the multiple with the normal gun too.
TEST_F(Tidelord7Table, TheLockMultiplesButtonStandsWithEveryGun) {
    FishGameInfoGlobal::Get().LevelMaxUnit = 3;
    Wait(0.1);
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
    EXPECT_TRUE(IsShown("MultBetButton"));
    EXPECT_EQ(TextOf("MultBetText"), Score(MainUser().TotalBet * 2));
    Tap("MultBetButton");
    Wait(0.1);
    EXPECT_EQ(TextOf("MultBetText"), Score(MainUser().TotalBet * 3));
    Tap("LightningButton");
    Wait(0.1);
    EXPECT_TRUE(IsShown("MultBetButton"));
}

// Each shot of the lock gun flashes on the target's marker, and each flash is gone a second later.
TEST_F(Tidelord7Table, EachLockShotFlashesOnTheTargetForASecond) {
    Tap("LockButton");
    Dealer().Spawn(SeaTurtle, 0.45);
    Dealer().SendScript();
    Wait(3);
    WeaponController& gun = *Table().MainPlayer->weaponController;
    gun.currentWeapon->ChangeLockFish(SeaTurtle);
    const std::size_t fired = Sent("Fire").size();
    const auto flashes = [&gun] {
        const Node* marker = gun.currentWeapon->GetNode().FindChild("Target");
        return marker == nullptr ? 0 : std::ranges::count_if(marker->Children(), [](const Node* child) {
            return child->name == "LockTargetAttack";
        });
    };

    UserInterfaceInfo().Auto = true;
    Wait(0.5);
    UserInterfaceInfo().Auto = false;
    const auto shots = static_cast<std::ptrdiff_t>(Sent("Fire").size() - fired);
    EXPECT_GE(shots, 2);
    EXPECT_EQ(flashes(), shots);
    Wait(1.1);
    EXPECT_EQ(flashes(), 0);
}

// Each of the player's lock shots sets the gun's discharge off at its muzzle, and it dies away within a quarter of a
// second; another seat's lock shots show none.
TEST_F(Tidelord7Table, EachOfThePlayersLockShotsDischargesAtTheMuzzle) {
    Tap("LockButton");
    Dealer().Spawn(SeaTurtle, 0.45);
    Dealer().SendScript();
    Wait(3);
    WeaponController& gun = *Table().MainPlayer->weaponController;
    gun.currentWeapon->ChangeLockFish(SeaTurtle);
    const auto discharge = [](const PlayerController& seat) {
        return seat.weaponController->currentWeapon->GetNode().FindChild("LockElec");
    };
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

    PlayerController& seat = Neighbour();
    Receive(CommandType::Fire, {.GunNum = seat.PlayerSeat, .GunType = 3, .BetCoin = 1, .Credit = 500});
    Wait(0.1);
    ASSERT_EQ(seat.GetWeaponType(), WeaponType::Lock);
    EXPECT_EQ(discharge(seat), nullptr);
}

// The bomb and the hammer strike without shaking the sea.
TEST_F(Tidelord7Table, TheCrabsWeaponsStrikeWithoutShakingTheSea) {
    const std::pair<const char*, WeaponType> kWeapons[] = {{"bomb-crab-1", WeaponType::Bomb},
                                                           {"hammer-crab", WeaponType::Hammer}};
    for (const auto& [scenario, weapon] : kWeapons) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        EXPECT_FALSE(SeaShookThroughTheWeapon(weapon, 60));
        Settle();
    }
}

// A caught whale flies to its seat and pays with its coin burst alone: no fountain of coins stands there.
TEST_F(Tidelord7Table, ACaughtWhalePaysWithItsCoinBurstAlone) {
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(KillerWhale), .PathType = 1, .SyncValue = 5, .TotalTime = 40}),
              nullptr);
    MainSeatCatches(9001, 500, "");
    bool fountained = false;
    for (double waited = 0; waited < 4.5; waited += 0.1) {
        Wait(0.1);
        fountained = fountained || !Sight::FindAll("KillerWhaleShow/Coins").empty();
    }
    EXPECT_FALSE(fountained);
    EXPECT_EQ(Table().fishManager->FindFishNo(9001), nullptr) << "the show is over";
}

// A caught whale first lies level, and turns to its seat from there as it flies to it.
TEST_F(Tidelord7Table, ACaughtWhaleLiesLevelAndTurnsToItsSeatFromThere) {
    Fish* whale = Script({.No = 9002, .FishType = ToInt(KillerWhale), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
    ASSERT_NE(whale, nullptr);
    Frame();
    whale->GetNode().rotation.z = 90;
    MainSeatCatches(9002, 500, "");
    Frame();
    const float level = TurnAngle(0), atSeat = Table().MainPlayer->IsAtTop() ? 0 : 180;
    EXPECT_LT(std::abs(DeltaAngle(whale->GetNode().rotation.z, level)), 15) << "it set off from level";
    Wait(0.6);
    EXPECT_NEAR(std::abs(DeltaAngle(whale->GetNode().rotation.z, atSeat)), 0, 0.5);
}

// The crit king squid swims without a shadow, the whale and the general lobster cast a black one, and a caught
// jellyfish keeps its beat while it strikes.
TEST_F(Tidelord7Table, TheSquidHasNoShadowAndACaughtJellyfishKeepsItsBeat) {
    const Fish* squid =
        Script({.No = 9003, .FishType = ToInt(CritKingSquid), .PathType = 1, .SyncValue = 5, .TotalTime = 28});
    const Fish* whale =
        Script({.No = 9004, .FishType = ToInt(KillerWhale), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
    const Fish* jelly =
        Script({.No = 9005, .FishType = ToInt(JellyFish), .PathType = 1, .SyncValue = 5, .TotalTime = 30});
    const Fish* lobster =
        Script({.No = 9006, .FishType = ToInt(GeneralLobster), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
    ASSERT_TRUE(squid != nullptr && whale != nullptr && jelly != nullptr && lobster != nullptr);
    EXPECT_FALSE(squid->body->hasShadow);
    EXPECT_TRUE(whale->body->hasShadow);
    EXPECT_EQ(whale->body->shadow, (Color{0, 0, 0, 1})) << "the whale's shadow is black";
    EXPECT_TRUE(lobster->body->hasShadow);
    EXPECT_EQ(lobster->body->shadow, (Color{0, 0, 0, 1})) << "the lobster's shadow is black";
    MainSeatCatches(9005, 0, "");
    Wait(0.3);
    ASSERT_NE(Table().fishManager->FindFishNo(9005), nullptr) << "it strikes";
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::JellyFish);
    EXPECT_FALSE(jelly->body->thrashes);
}

// A jellyfish caught while its catcher's drill is still to go off strikes in the next frame all the same. Its weapon
// waits for the drill's end, and the faded jellyfish stays to be handed over with it; the weapon then finds its
// lightning over, and ends a second later.
TEST_F(Tidelord7Table, AJellyfishCaughtBesideARunningWeaponStrikesAtOnceAndItsWeaponFollows) {
    CaughtInSight(DrillCrab);
    WaitUntil("the drill", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::Drill; }, 10);
    const Fish* jelly =
        Script({.No = 9005, .FishType = ToInt(JellyFish), .PathType = 1, .SyncValue = 5, .TotalTime = 30});
    ASSERT_NE(jelly, nullptr);
    MainSeatCatches(9005, 0, "");
    Wait(0.1);
    EXPECT_NE(jelly->GetNode().FindChild("Bolts"), nullptr) << "it struck";
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Drill);
    Wait(2.5);
    ASSERT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Drill) << "the drill is still to go off";
    EXPECT_NE(Table().fishManager->FindFishNo(9005), nullptr) << "it waits for its weapon";
    WaitUntil(
        "the jellyfish's weapon", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::JellyFish; }, 60);
    WaitUntil("the jellyfish's end", [] { return Table().fishManager->FindFishNo(9005) == nullptr; }, 5);
    // Its lightning is long over: the title closes at once, and the gun comes back a second later.
    Wait(0.8);
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::JellyFish);
    Wait(0.4);
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
}

// Its hits go out as those of the drill that the seat holds as they go, gun type 6.
TEST_F(Tidelord7Table, AJellyfishCaughtBesideARunningDrillStrikesAsTheDrill) {
    ExpectAJellyfishBesideARunningDrillToStrikeAsTheDrill(6);
}

// The jellyfish strikes every small fish about it and draws at most ten bolts, each running on 10 units of the seat
// canvases past its fish. Its weapon holds the seat's title while the bolts last, closes it as they end and, a second
// later, sends one SFOk of the jellyfish's own; all the while the seat's gun stands straight up, shown, and takes no
// shot.
TEST_F(Tidelord7Table, TheJellyfishsWeaponHoldsItsTitleThroughTheBoltsAndEndsASecondLater) {
    Deal("jellyfish-crowd");
    Stake();
    WaitUntil(
        "the jellyfish's weapon", [] { return Table().MainPlayer->GetWeaponType() == WeaponType::JellyFish; }, 60);
    const double caughtAt = Time::Now();
    const WeaponController& gun = *Table().MainPlayer->weaponController;
    EXPECT_FLOAT_EQ(gun.Angle(), 0);
    const Node* barrel = gun.GetNode().FindDescendant("Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_TRUE(barrel->ActiveInHierarchy());
    const Node* titleNode = TitlesOf(*Table().MainPlayer).GetNode().FindDescendant("SpecialWeaponTitle");
    ASSERT_NE(titleNode, nullptr);
    const auto& title = titleNode->Get<TitleCard>();
    EXPECT_TRUE(title.IsOpen());

    Frame();
    Frame();
    const Node* bolts = Sight::Find("Bolts");
    ASSERT_NE(bolts, nullptr);
    EXPECT_EQ(bolts->ChildList().size(), 10u);
    for (const auto& bolt : bolts->ChildList()) {
        EXPECT_FLOAT_EQ(bolt->Get<LightningBeam>().overreach, 10 * kCanvasUnit)
            << "each bolt runs on 10 canvas units past its fish";
    }
    std::set<int> struck;
    for (const GunActionInfo& hit : Sent("Hit")) {
        if (hit.GunType == 9) struck.insert(hit.FishNo);
    }
    EXPECT_GT(struck.size(), 10u);

    const std::size_t shots = Sent("Fire").size();
    Tap(gun.Position() + Vec2(200, 300));
    WaitUntil("the title's close", [&] { return !title.IsOpen(); }, 3);
    EXPECT_NEAR(Time::Now() - caughtAt, 1.5, 0.1);
    WaitUntil("the SFOk", [this] { return !Sent("SFOk").empty(); }, 3);
    EXPECT_NEAR(Time::Now() - caughtAt, 2.5, 0.1);
    EXPECT_EQ(Sent("Fire").size(), shots) << "no shot while the weapon is held";
    const GunActionInfo ok = Sent("SFOk").back();
    EXPECT_EQ(std::tuple(ok.GunType, ok.FishNo, ok.Energy, ok.GunAngle, ok.BetCoin, ok.Credit),
              std::tuple(9, 30, 1, 0.0, 0.0, 0.0));
    Settle();
    EXPECT_EQ(Sent("SFOk").size(), 1u);
    EXPECT_EQ(Table().MainPlayer->GetWeaponType(), WeaponType::Normal);
}

// The crocodile, the dragon turtle, the angler fish and the octopus cast a black shadow; the mermaid and the ghost ship
// cast none.
TEST_F(Tidelord7Table, FourKingsCastABlackShadowAndTheMermaidAndTheGhostShipNone) {
    int fishNo = 9500;
    const auto shadowsOf = [&](EFishType type) {
        std::vector<Color> colors;
        Fish* king = Script({.No = fishNo++, .FishType = ToInt(type), .PathType = 1, .SyncValue = 5, .TotalTime = 40});
        EXPECT_NE(king, nullptr) << EnumName(type);
        if (king == nullptr) return colors;
        for (const FishBody* body : king->GetNode().FindAllInChildren<FishBody>(true)) {
            if (body->hasShadow) colors.push_back(body->shadow);
        }
        if (const Node* shadow = king->GetNode().FindDescendant("Shadow")) {
            for (const Image* part : shadow->FindAllInChildren<Image>(true)) colors.push_back(part->GetNode().color);
        }
        return colors;
    };
    for (const EFishType type : {King_Crocodile, King_DragonTurtle, King_AnglerFish, King_Octopus}) {
        const std::vector<Color> colors = shadowsOf(type);
        EXPECT_FALSE(colors.empty()) << EnumName(type);
        for (const Color& color : colors) EXPECT_EQ(color, (Color{0, 0, 0, 1})) << EnumName(type);
    }
    for (const EFishType type : {King_Mermaid, King_GhostShip}) EXPECT_TRUE(shadowsOf(type).empty()) << EnumName(type);
}

// A crit fish swims in a drift of motes. Its explosion and its motes go out 0.4 s after the catch, as its ring's coins
// have showered for a fifth of a second.
TEST_F(Tidelord7Table, ACritFishsExplosionAndMotesGoOutAsItsCoinsHaveShoweredAMoment) {
    const Fish* fish =
        Script({.No = 9006, .FishType = ToInt(GaintClownFish), .PathType = 1, .SyncValue = 5, .TotalTime = 28});
    ASSERT_NE(fish, nullptr);
    const Node* motes = fish->GetNode().FindChild("Motes");
    ASSERT_NE(motes, nullptr);
    EXPECT_GT(motes->SiblingIndex(), fish->body->GetNode().SiblingIndex()) << "over the fish";
    MainSeatCatches(9006, 25, "1;25");
    Frame();
    Wait(0.3);
    EXPECT_TRUE(IsShown("FXExplos"));
    EXPECT_TRUE(motes->ActiveInHierarchy());
    Wait(0.2);
    EXPECT_FALSE(IsShown("FXExplos"));
    EXPECT_FALSE(motes->ActiveSelf());
}

// A crit fish's award ring, with its number, is drawn under the dying fish, and under the bullets.
TEST_F(Tidelord7Table, ACritFishsAwardRingStandsUnderTheDyingFish) {
    const Fish* fish =
        Script({.No = 9008, .FishType = ToInt(GaintPufferFish), .PathType = 1, .SyncValue = 5, .TotalTime = 28});
    ASSERT_NE(fish, nullptr);
    const int lived = fish->GetNode().Get<Canvas>().order;
    MainSeatCatches(9008, 25, "1;25");
    Frame();
    Wait(0.3);
    const Node* ring = Sight::Find("AwardCircle");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Get<Canvas>().order, lived - 2);
    EXPECT_LT(ring->Get<Canvas>().order, fish->GetNode().Get<Canvas>().order);
}

// The general lobster swims over its magic circle, which grows from there and rises over it as its show opens.
TEST_F(Tidelord7Table, TheLobsterSwimsOverItsMagicCircleWhichRisesOverItAsItsShowOpens) {
    const Fish* lobster =
        Script({.No = 9007, .FishType = ToInt(GeneralLobster), .PathType = 1, .SyncValue = 5, .TotalTime = 28});
    ASSERT_NE(lobster, nullptr);
    Frame();
    const Node* circle = lobster->GetNode().FindChild("Show_MagicCircle");
    ASSERT_NE(circle, nullptr);
    const Node& body = lobster->body->GetNode();
    EXPECT_TRUE(circle->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(circle->scale.x, 1);
    EXPECT_LT(circle->SiblingIndex(), body.SiblingIndex()) << "under the lobster";
    MainSeatCatches(9007, 25, "1;75");
    Frame();
    Wait(0.55);
    EXPECT_NEAR(circle->scale.x, 1.65f, 0.01f);
    EXPECT_GT(circle->SiblingIndex(), body.SiblingIndex()) << "over the lobster";
}

// Only a king that can carry a star award holds the player's shown credit back from its catch on; the others from
// the start of their awakening.
TEST_F(Tidelord7Table, OnlyTheStarKingsHoldTheCreditFromTheirCatch) {
    const struct {
        EFishType king;
        const char* info;
        bool holds;
    } kCases[] = {{King_Mermaid, "3;", false},
                  {King_Phoenix, "80,640;", false},
                  {King_ThunderDragon, "4,5,6;2,5,5;", false},
                  {King_FireDragon, "2;4", true}};
    int fishNo = 9400;
    for (const auto& each : kCases) {
        SCOPED_TRACE(EnumName(each.king));
        CatchKing(++fishNo, each.king, 40, each.info);
        if (HasFatalFailure()) return;
        Frame();
        EXPECT_EQ(Table().IsBossAnim, each.holds);
        Table().IsBossAnim = false;
        Table().fishManager->FindFishNo(fishNo)->FishEnd();
        Frame();
    }
}

// The banner that tells of a crab coming slides in without a sound of its own.
TEST_F(Tidelord7Table, TheCrabsTipComesInSilence) {
    GameAudio().StopSound(FishSound::Tidelord_Tip);
    ASSERT_NE(Script({.No = 9001, .FishType = ToInt(BoomCrab), .PathType = 1, .SyncValue = 1, .TotalTime = 40}),
              nullptr);
    Wait(0.1);
    EXPECT_TRUE(IsShown("CrabTip"));
    EXPECT_FALSE(GameAudio().IsSoundPlaying(FishSound::Tidelord_Tip));
}

// The tip slides in to 600 for half a second and pulses its icon for another; then only its frame pulses, for a
// second, before it slides out again for half a second. Its frame stands whole on the screen.
TEST_F(Tidelord7Table, TheCrabsTipPulsesItsFrameAloneAfterItsIcon) {
    ExpectTheCrabsTipPulsesItsFrameAloneAfterItsIcon(600);
    Table().tipControl->OpenTip(EFishType::DrillCrab);
    Wait(0.6);
    const Node& frame = Sight::Find("CrabTip")->Child("Frame");
    EXPECT_LE(frame.WorldPosition().x + frame.size.x / 2, Screen::Size().x / 2);
}

// A tip told again a second into its show runs a second show over the first, which still hides the tip as it ends,
// two and a half seconds after it began; the second show's last second then passes hidden.
TEST_F(Tidelord7Table, ATipToldAgainWhileItShowsEndsWithTheFirstShow) {
    ExpectATipToldAgainToEndWithTheFirstShow();
}

// The "+win" that rises from a seat's credit as its coins land is written in white, and fades as it rises.
TEST_F(Tidelord7Table, ASeatsRisingWinIsWhite) {
    SeatPanel& panel = Table().mBetPlaneController->Panel(Neighbour().PlayerSeat);
    panel.UpdateScore(4321);
    const Node* rising = nullptr;
    for (const Node* text : panel.GetNode().Child("PlusTexts").Children()) {
        if (text->ActiveSelf() && text->Get<Text>().GetText() == "+" + Score(4321)) rising = text;
    }
    ASSERT_NE(rising, nullptr);
    const Text& plus = rising->Get<Text>();
    EXPECT_EQ(plus.style.color, kWhite);
    EXPECT_FALSE(plus.style.gradient.has_value());
    Wait(0.75);
    EXPECT_LT(rising->alpha, 1);
    EXPECT_GT(rising->alpha, 0);
}

// Each seat's name keeps to the outer end of its plate: to the left on the left of the screen, to the right on the
// right.
TEST_F(Tidelord7Table, ASeatsNameKeepsToTheOuterEndOfItsPlate) {
    for (int seat = 1; seat <= kMaxPlayer; ++seat) {
        const Node& panel = Table().mBetPlaneController->Panel(seat).GetNode();
        const Text& name = panel.Child("PlayerInfo").Child("CreditBox").Child("NameText").Get<Text>();
        EXPECT_EQ(name.style.align, panel.position.x < 0 ? Align::Left : Align::Right) << seat;
    }
}

// A big win's coins fall towards the seat: down for the seats along the bottom of the screen, up for those at the top.
TEST_F(Tidelord7Table, ABigWinsCoinsFallTowardsTheirSeat) {
    for (const Ref<PlayerController>& seat : Table().Players) {
        const Node& shower = seat->awardTrans->Child("Titles").Child("AwakenFrameBigWin").Child("Coins");
        const bool isAtTheTop = seat->awardTrans->position.y > 0;
        EXPECT_EQ(shower.Get<Particles>().style.gravity < 0, isAtTheTop) << seat->PlayerSeat;
    }
}

// The vampire's frame title stands at once at its full size, with neither bet nor win; the skull's grows with its bet.
TEST_F(Tidelord7Table, TheVampiresFrameTitleStandsAtOnceWithoutBetOrWin) {
    AwardTitleManager& titles = TitlesOf(*Table().MainPlayer);
    const Node& frame = *titles.GetNode().FindDescendant("AwakenFrameTitle");
    const auto plateShown = [&frame](const std::string& text) {
        return frame.FindDescendant(text)->Parent()->ActiveInHierarchy();
    };
    titles.AwakenKingTitleCtrl(true, King_Vampire, 5);
    EXPECT_TRUE(frame.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(frame.scale.x, 1);
    EXPECT_FALSE(plateShown("AwakenFrameTitleBet"));
    EXPECT_FALSE(plateShown("AwakenFrameTitleWin"));
    titles.AwakenKingTitleCtrl(false);
    EXPECT_FALSE(frame.ActiveInHierarchy()) << "closed at once";

    titles.AwakenKingTitleCtrl(true, King_RockSkull, 5);
    EXPECT_TRUE(frame.ActiveInHierarchy());
    EXPECT_LT(frame.scale.x, 1) << "it grows";
    EXPECT_TRUE(plateShown("AwakenFrameTitleBet"));
    titles.AwakenKingTitleCtrl(false);
}

// A counting burst counts at the size of the other amounts, and hovering coins stop one step into their fall.
TEST_F(Tidelord7Table, ACountingBurstKeepsItsSizeAndHoveringCoinsStopJustBelowTheTop) {
    ExpectACountingBurstToKeepItsSizeAndHoveringCoinsToStopJustBelowTheTop();
}

// The coins that have reached the seat wait there, still shrinking, for the burst's last one.
TEST_F(Tidelord7Table, ArrivedCoinsWaitAtTheSeatForTheLastOne) {
    ExpectArrivedCoinsToWaitAtTheSeat(true);
}

// A burst's amount shows where the burst starts and stays there: off the screen, as a figure of an awakening that has
// flown across leaves its coins, out of sight, and at the screen's edge, at the edge.
TEST_F(Tidelord7Table, AnAmountStaysWhereItsBurstStarts) {
    ExpectAnAmountToStayOutOfSightWithABurstThatStartsOffTheScreen(true);
}

// Worked from the history's own rules: plain shots are counted bare under their gun's mark, a crab's odds are 0, only
// the kings whose awakening pays a bonus picture its row, and the total's bet is that of the shots.
TEST_F(Tidelord7Table, TheHistoryCountsShotsBareAndTotalsTheirBet) {
    const auto read = [](const std::string& result, int weapon, const std::string& bet = "1",
                         const std::string& jackpot = "") {
        const HistoryRow row{
            .result = result, .jptype = jackpot, .jpwin = "1500", .bet = bet, .weaponType = std::to_string(weapon)};
        return ReadFishRecord(row, tidelord7::Numbering(), tidelord7::HistoryStyle()).steps.at(0);
    };
    const auto pictures = [](const HistoryStep& step, const std::string& sprite) {
        Node& header = AddNode(Table().GetNode(), "Header", {}, {300, 80});
        step.picture(header);
        const Node* words = header.FindChild("Words");
        const std::string text = words != nullptr ? Sight::TextOf(*words) : "";
        const bool has = header.FindChild(sprite) != nullptr;
        header.Destroy();
        return std::pair{has, text};
    };
    // Any weapon but the lightning and lock guns counts its plain shots under the normal gun's mark.
    for (const auto& [weapon, mark] : {std::pair{1, "Show_Cannon"},
                                       {2, "Show_Lightning"},
                                       {3, "Icon_Target"},
                                       {0, "Show_Cannon"},
                                       {5, "Show_Cannon"},
                                       {21, "Show_Cannon"}}) {
        EXPECT_EQ(pictures(read("0;10;3,2,8_17,1,100", weapon), mark), std::pair(true, std::string("10"))) << weapon;
    }

    const HistoryStep shots = read("0;10;3,2,8_17,1,100_25,1,0", 1);
    ASSERT_EQ(shots.lines.size(), 3u);
    EXPECT_EQ(shots.lines[0].label.Str(), "x2");
    EXPECT_EQ(shots.lines[0].odds, HistoryText(4));
    EXPECT_EQ(shots.lines[1].odds, HistoryText(100));
    EXPECT_EQ(shots.lines[2].odds, HistoryText(0)) << "the bomb crab";
    ASSERT_TRUE(shots.total);
    EXPECT_EQ(shots.total->bet, 10);
    EXPECT_EQ(shots.total->win, 108);

    struct Bonus {
        int weapon;
        std::string icon;
    };
    for (const Bonus& bonus : {Bonus{18, FishIcon(King_RedDragon)},
                               {21, FishIcon(King_RockSkull)},
                               {24, FishIcon(King_IcePhoenix)},
                               {11, ""},
                               {4, ""}}) {
        const HistoryStep weapon = read("2;3;11,1,90;800", bonus.weapon, "5");
        ASSERT_EQ(weapon.lines.size(), 2u) << bonus.weapon;
        EXPECT_EQ(weapon.lines[1].icon, bonus.icon) << bonus.weapon;
        ASSERT_TRUE(weapon.total);
        EXPECT_EQ(weapon.total->bet, 5) << "one shot's bet";
        EXPECT_EQ(weapon.total->win, 890);
    }
    const HistoryStep fish = read("1;17;100", 1, "2");
    ASSERT_TRUE(fish.total);
    EXPECT_EQ(fish.total->bet, 2);
    EXPECT_EQ(fish.total->win, 200);
    EXPECT_FALSE(read("0;4;", 1).total) << "nothing won, no total";
    const HistoryStep jackpot = read("2;3;11,1,90;0", 4, "5", "MAJOR");
    ASSERT_EQ(jackpot.lines.size(), 2u) << "no bonus row for a bonus of 0";
    EXPECT_EQ(jackpot.lines[1].icon, "Sea_Jp_MAJOR");
    EXPECT_EQ(jackpot.lines[1].win, 1500);
    EXPECT_EQ(jackpot.total->win, 1590);
    // A kind it has not shows its weapon and only the jackpot's row, and totals no bet.
    for (const std::string& kind : {"3;3,1,40", "4;3,1,40", "5;3,1,40"}) {
        const HistoryStep other = read(kind, 6, "5", "MINOR");
        EXPECT_TRUE(pictures(other, FishIcon(DrillCrab)).first) << kind;
        ASSERT_EQ(other.lines.size(), 1u) << kind;
        EXPECT_EQ(other.lines[0].icon, "Sea_Jp_MINOR");
        ASSERT_TRUE(other.total);
        EXPECT_EQ(other.total->bet, 0);
    }
    // The drill's blast shows the picture that stands after the wheel's: the jellyfish's.
    EXPECT_TRUE(pictures(read("2;1;3,1,4", 10), FishIcon(JellyFish)).first);
    EXPECT_TRUE(pictures(read("2;1;3,1,4", 9), FishIcon(JellyFish)).first);
}

// The bonus and the special award are told by their pictures alone, and odds are written as amounts are.
TEST_F(Tidelord7Table, TheHistoryWritesOddsAsAmountsAndNamesNoAwardRow) {
    const auto read = [](const std::string& result, int weapon, const std::string& specialAward = "0") {
        const HistoryRow row{
            .result = result, .bet = "1", .weaponType = std::to_string(weapon), .specialAward = specialAward};
        return ReadFishRecord(row, tidelord7::Numbering(), tidelord7::HistoryStyle()).steps.at(0);
    };
    // In scores, one to one, whatever the room said.
    struct ScoreHistory {
        InterfaceInfomation& display = UserInterfaceInfo();
        const int showType = display.History_ShowType;
        const double rate = display.History_ScoreRate;
        ScoreHistory() { display.History_ShowType = 1, display.History_ScoreRate = 1; }
        ~ScoreHistory() { display.History_ShowType = showType, display.History_ScoreRate = rate; }
    } const scores;
    ASSERT_EQ(HistoryText(1000), "1,000") << "the fixture's amounts are grouped";

    const HistoryStep phoenix = read("1;39;1000", 1);
    ASSERT_EQ(phoenix.lines.size(), 1u);
    EXPECT_EQ(phoenix.lines[0].odds, "1,000");
    const HistoryStep shots = read("0;2;39,1,1000", 1);
    ASSERT_EQ(shots.lines.size(), 1u);
    EXPECT_EQ(shots.lines[0].odds, "1,000");

    const HistoryStep bonus = read("2;1500;11,1,90;800", 19, "1");
    ASSERT_EQ(bonus.lines.size(), 3u);
    EXPECT_EQ(bonus.lines[1].odds, "1,500") << "the bonus row's odds are the multiple";
    for (const HistoryLine& line : {bonus.lines[1], bonus.lines[2]}) {
        EXPECT_TRUE(line.label.Str().empty()) << line.icon << ": " << line.label.Str();
        EXPECT_FALSE(line.icon.empty());
    }
}

// The client is started again and takes its seat back while the table plays on.
class Tidelord7Return : public Tidelord7Table {
protected:
    // Without a moment to settle: the table's first frames are looked at.
    void ComeBackAtOnce() {
        KillClient();
        SignIn();
        Enter("Tidelord7");
        WaitUntil("the table", [] { return FishGame::Instance() && FishGame::Instance()->MainPlayer; });
    }
    void ComeBack() {
        ComeBackAtOnce();
        Wait(3);
    }

    server::Player* ANeighbourInAShow() {
        for (server::Player* player : Dealer().players()) {
            if (player->account.isBot && !player->State<server::fishing::SeatState>().shows.empty()) return player;
        }
        return nullptr;
    }
};

TEST_F(Tidelord7Return, InTheMiddleOfItsOwnAwakeningTheShowIsPaidAndNotPlayedAgain) {
    Deal("ghost-ship");
    Stake();
    WaitUntil("the awakening", [] { return Table().IsBossAnim; }, 60);
    Wait(3);
    ComeBack();
    EXPECT_FALSE(Table().IsBossAnim);
    ExpectCreditSettled();
    Wait(10);
    EXPECT_FALSE(Table().IsBossAnim);
    ExpectCreditSettled();
}

TEST_F(Tidelord7Return, InTheMiddleOfANeighboursAwakeningItsSeatHasAPlainGunAndEndsOnTheServersCredit) {
    Deal("vampire-neighbour");
    Stake();
    WaitUntil("the neighbour's awakening", [&] { return ANeighbourInAShow() != nullptr; }, 60);
    server::Player& neighbour = *ANeighbourInAShow();
    ComeBack();
    const PlayerController& seat = Table().Seat(neighbour.seat);
    ASSERT_TRUE(seat.havePlayer);
    EXPECT_TRUE(IsBasicGun(seat.GetWeaponType())) << "the show began before this client came";
    WaitUntil("the show's end", [&] { return ANeighbourInAShow() == nullptr; }, 60);
    Wait(2);
    EXPECT_DOUBLE_EQ(Table().mBetPlaneController->ShownCredit(neighbour.seat),
                     Dealer().Action(neighbour, CommandType::GetHit, server::fishing::WeaponType::Normal).Credit);
    ExpectCreditSettled();
}

// A king late in its run is met only when the first script after the entry gives it more than three seconds; the
// room's own list brings no fish. Those met hurry on to leave with their script.
TEST_F(Tidelord7Return, LateInAKingsRunItIsMetOnlyWithTimeLeftAndLeavesWithItsScript) {
    constexpr double kLeast = 3, kScriptComes = 0.5, kLeaving = 2;
    const EFishType king = Dealer().stage().king;
    const double runTime = Dealer().SpeciesOf(king).time;
    std::vector<int> kings;
    for (double left = 2; left <= 30; ++left) kings.push_back(Dealer().Spawn(king, 1 - left / runTime).no);
    ComeBackAtOnce();
    Wait(kScriptComes);
    double longest = 0;
    int met = 0, unmet = 0;
    for (const FishPathInfo& entry : FishGameInfoGlobal::Get().mFishPathInfo) {
        const double left = entry.TotalTime - entry.SyncValue;
        if (std::ranges::count(kings, entry.No) == 0 || std::abs(left - kLeast) < kScriptComes) continue;
        SCOPED_TRACE(left);
        const bool isMet = Table().fishManager->FindFishNo(entry.No) != nullptr;
        EXPECT_EQ(isMet, left > kLeast);
        isMet ? ++met : ++unmet;
        if (isMet) longest = std::max(longest, left);
    }
    EXPECT_GT(met, 0);
    EXPECT_GT(unmet, 0) << "none came too late";
    Wait(longest + kLeaving);
    for (const int no : kings) EXPECT_EQ(Table().fishManager->FindFishNo(no), nullptr) << no;
}

// The special award's rings hold still and change only their colours. The second ring, shown once the banner has grown
// in, carries on the reverse cycle it set off on with the banner: red, magenta, blue, a second to each, each colour
// running into the next at the tweens' own ease, so that half way through a second it has gone three quarters.
TEST_F(Tidelord7Table, TheSpecialAwardsRingsCycleTheirColoursFromTheBannersStart) {
    Table().SpecialAwardCtrl(Table().MainPlayer->AwardPosition(), {});
    Wait(1.5);
    const Node& banner = *Table().SpecialAward->GetNode().FindDescendant("SpecialAward");
    const Node& loop = *banner.FindDescendant("ExplosLoop");
    ASSERT_TRUE(loop.ActiveInHierarchy());
    EXPECT_NEAR(loop.color.r, 0.25, 0.1) << "three quarters of the way from magenta to blue";
    EXPECT_NEAR(loop.color.g, 0, 0.01);
    EXPECT_NEAR(loop.color.b, 1, 0.01);
    for (const char* ring : {"Explos", "ExplosLoop"}) {
        EXPECT_EQ(banner.FindDescendant(ring)->Find<Animator>(), nullptr) << ring << " moves";
    }
    Wait(7);
}

// A banner that comes while another is showing sets both its rings off from red again.
TEST_F(Tidelord7Table, ASecondSpecialAwardSetsItsRingsOffFromRedAgain) {
    ExpectASecondSpecialAwardToSetItsRingsOffFromRedAgain(0.75);
}

// The player's jackpot writes no amount while its title grows in; the amount comes as the count sets off, a second
// after the title.
TEST_F(Tidelord7Table, ThePlayersJackpotShowsItsAmountOnlyAsItCounts) {
    Dealer().PlayerOf(Server().account())->jackpotOwed = JpAward::MAJOR;
    Receive(CommandType::GetHit,
            {.GunNum = Table().MainPlayer->PlayerSeat, .Credit = MainUser().CurCredit(), .Info = "JP:2"});
    const Node& show = Table().jpAward->GetNode();
    const auto isShown = [&show](std::string_view name) {
        const Node* node = show.FindDescendant(name);
        return node != nullptr && node->ActiveInHierarchy();
    };
    WaitUntil("the title", [&] { return isShown("JpAwardObj"); }, 10);
    Wait(0.9);
    EXPECT_FALSE(isShown("JpAwardMoneyText")) << "while the title grows in";
    Wait(0.2);
    EXPECT_TRUE(isShown("JpAwardMoneyText")) << "as it counts";
    EXPECT_EQ(show.FindDescendant("JpAwardMoneyText")->position.XY(), Vec2(-10, -95)) << "low and a little left";
    Wait(11);
}

// The player's jackpot rises from the hit fish's own place, not from its aim point; its explosion is out as the title
// shows, 0.6 s after it went off, and the title opens lit, whatever the last blink of the show before left.
TEST_F(Tidelord7Table, ThePlayersJackpotRisesFromItsFishAndItsBoomGoesAsTheTitleShows) {
    ExpectTheJackpotToRiseFromItsFishAndItsBoomToGoAsTheTitleShows();
}

// The player's jackpot's flashes run from red into their next colours, each leg quick at first and slowing into the
// next colour, as the special award's rings do.
TEST_F(Tidelord7Table, ThePlayersJackpotFlashesEaseIntoEachColour) {
    Dealer().PlayerOf(Server().account())->jackpotOwed = JpAward::MAJOR;
    Receive(CommandType::GetHit,
            {.GunNum = Table().MainPlayer->PlayerSeat, .Credit = MainUser().CurCredit(), .Info = "JP:2"});
    const Node& show = Table().jpAward->GetNode();
    const Node* lights = show.FindDescendant("JpLightWave");
    ASSERT_NE(lights, nullptr);
    WaitUntil("the title", [&] { return lights->ActiveInHierarchy(); }, 10);
    Wait(0.5);
    // Half way into their first leg: one flash towards yellow, the other towards magenta. At an even pace each would
    // stand half way, at about 0.46 and 0.5.
    ASSERT_EQ(lights->Children().size(), 2u);
    for (const Node* flash : lights->Children()) {
        EXPECT_GT(std::max(flash->color.g, flash->color.b), 0.6f) << flash->name;
    }
    Wait(11);
}

// The jackpot bar's sign flickers: every 0.6 s its caption and its trophy each go dark or light again.
TEST_F(Tidelord7Table, TheJackpotSignsLettersFlickerApart) {
    ExpectTheJackpotSignsLettersToFlickerApart();
}

// Another seat's jackpot grows its small title in from nothing at its full strength, without the big show's flashes,
// and sinks it down the screen at its end.
TEST_F(Tidelord7Table, ASeatsJackpotTitleGrowsInPlainAndSinksDownTheScreen) {
    ASSERT_FALSE(CameraControl::IsReverse());
    const PlayerController& seat = Neighbour();
    Receive(CommandType::HitJP, {.GunNum = seat.PlayerSeat, .GunAngle = 100, .GunType = 3});
    Frame();
    const Node& title = *seat.jpAwardTitle->GetNode().FindDescendant("JpAwardObj");
    ASSERT_TRUE(title.ActiveInHierarchy());
    EXPECT_LT(title.scale.x, 0.1);
    EXPECT_EQ(title.alpha, 1);
    EXPECT_FALSE(title.FindDescendant("JpLightWave")->ActiveInHierarchy());
    const float startY = title.WorldPosition().y;
    Wait(5.8);
    EXPECT_LT(title.WorldPosition().y, startY - 150) << "down the screen";
    Wait(0.4);
    EXPECT_FALSE(title.ActiveInHierarchy());
}

// A seat's jackpot title reads a bare "0" until its count sets off a second in, whatever form the amounts take.
TEST_F(Tidelord7Table, ASeatsJackpotTitleOpensOnABareNought) {
    InterfaceInfomation& display = UserInterfaceInfo();
    const bool wasRate = display.IsRate;
    if (ScoreText(0) == "0") display.IsRate = !display.IsRate;
    ASSERT_NE(ScoreText(0), "0") << "amounts shown with their decimals";
    const PlayerController& seat = Neighbour();
    Receive(CommandType::HitJP, {.GunNum = seat.PlayerSeat, .GunAngle = 100, .GunType = 3});
    Frame();
    const auto amount = [&seat] {
        return seat.jpAwardTitle->GetNode().FindDescendant("JpAwardMoneyText")->Get<Text>().GetText();
    };
    Wait(0.9);
    EXPECT_EQ(amount(), "0");
    Wait(2.3);
    EXPECT_EQ(amount(), ScoreText(100));
    display.IsRate = wasRate;
    Wait(3);
}

// Holding auto fishing's plus repeats a step every quarter second, and letting it go steps once more.
TEST_F(Tidelord7Table, HoldingTheShotCountersPlusRepeatsAndItsReleaseStepsOnceMore) {
    Tap("AIFishingButton");
    const Vec2 plus = *Input::FindTapPoint(WaitFor("ShootTimesIncrease"));
    Input::InjectPointerDown(plus);
    Wait(0.85);
    EXPECT_EQ(TextOf("ShootTimesText"), "3300") << "three repeats";
    Input::InjectPointerUp(plus);
    Wait(0.1);
    EXPECT_EQ(TextOf("ShootTimesText"), "3400");
}

// A hit names a jackpot by the field after its first colon, whatever its first word; only the player's own seat asks
// for it.
TEST_F(Tidelord7Table, AJackpotMarkIsReadAfterItsColonAndOnlyTheOwnSeatAsksForIt) {
    const int own = Table().MainPlayer->PlayerSeat, other = own == 2 ? 3 : 2;
    Receive(CommandType::New, {.GunNum = other, .Credit = 500, .Info = "Ann"});
    Frame();
    for (const auto& [seat, mark, asks] :
         {std::tuple{own, "3", false}, {other, "JP:3", false}, {own, "Prize:3", true}, {own, "JP:1:9", true}}) {
        SCOPED_TRACE(mark);
        const std::size_t before = Server().Requests(OperationCode::GetJP).size();
        Receive(CommandType::GetHit, {.GunNum = seat, .Credit = MainUser().CurCredit(), .Info = mark});
        Wait(0.5);
        EXPECT_EQ(Server().Requests(OperationCode::GetJP).size(), before + (asks ? 1 : 0));
    }
}

// Two jackpots won in one moment are asked for one after the other: the second is asked for once the first has been
// shown with its own amount, so that neither show takes the other's reply.
TEST_F(Tidelord7Table, TwoJackpotsWonTogetherAreAskedForAndShownOneAfterTheOther) {
    const int own = Table().MainPlayer->PlayerSeat;
    const std::size_t before = Server().Requests(OperationCode::GetJP).size();
    Dealer().PlayerOf(Server().account())->jackpotOwed = JpAward::MAJOR;
    for (int fishNo : {901, 902}) {
        Receive(CommandType::GetHit,
                {.GunNum = own, .FishNo = fishNo, .Credit = MainUser().CurCredit(), .Info = "JP:2"});
    }
    const Node& show = Table().jpAward->GetNode();
    const auto isShown = [&show] {
        const Node* node = show.FindDescendant("JpAwardObj");
        return node != nullptr && node->ActiveInHierarchy();
    };
    WaitUntil("the first show", isShown, 10);
    EXPECT_EQ(Server().Requests(OperationCode::GetJP).size(), before + 1) << "the second waits for the first";

    Dealer().PlayerOf(Server().account())->jackpotOwed = JpAward::MAJOR;
    WaitUntil("the second request", [&] { return Server().Requests(OperationCode::GetJP).size() == before + 2; }, 30);
    EXPECT_FALSE(isShown()) << "the first show is over";
    WaitUntil("the second show", isShown, 10);
}

// The player's seat writes its credit again every frame, so that a lowered display limit hides it at once and a raised
// one shows it again, with no change of the credit.
TEST_F(Tidelord7Table, TheSeatsCreditFollowsTheDisplayLimitAtOnce) {
    ExpectTheSeatsCreditToFollowTheDisplayLimitAtOnce();
}

// A "Title" read as the player sits down names the next scene and sea at once; the "Start" that follows with the same
// ones changes only the sea, with no scene title and no scene song.
TEST_F(Tidelord7Table, ATitleReadOnSittingDownNamesTheNextSceneAndItsStartChangesOnlyTheSea) {
    // Held within its last second, the dealer's stage says "Title" for the next one in every script.
    struct HoldTheTitle : Component {
        server::fishing::FishDealer* table = nullptr;
        void OnFrame() override { table->EndStageIn(0.5); }
    };
    server::fishing::FishDealer& table = Dealer();
    const auto holdTheTitle = [&table] { table.EndStageIn(0.5); };
    Node& holder = Scenes::AddPersistent("HoldTheTitle");
    holder.Add<HoldTheTitle>().table = &table;
    holdTheTitle();
    Leave();
    TakeSeat("Tidelord7");
    WaitUntil("the table", [&] {
        holdTheTitle();
        return FishGame::Instance() && FishGame::Instance()->MainPlayer;
    });
    WaitUntil("the title", [&] {
        holdTheTitle();
        const auto& command = GameInfoManager::ReciveFishCommond();
        return command && command->starts_with("Title");
    });
    holdTheTitle();
    Frame();
    const server::fishing::Stage now = table.stage();
    const auto at = std::ranges::find(tidelord7::kStages, now.king, &tidelord7::KingStage::king);
    ASSERT_NE(at, tidelord7::kStages.end());
    const tidelord7::KingStage next =
        tidelord7::kStages[(at - tidelord7::kStages.begin() + 1) % tidelord7::kStages.size()];
    EXPECT_EQ(Table().mSceneType, FishTypeTransSceneType(next.king));
    EXPECT_EQ(Table().mBackgroundType, next.background);
    EXPECT_TRUE(IsShown(EnumName(now.background) + "Sea")) << "the sea stays until Start";

    const std::vector<int> songs = ScenesSongsPlaying();
    holder.Destroy();
    WaitUntil("the next scene", [&] { return table.stage().king == next.king; });
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_FALSE(IsShown("SceneTitle"));
    EXPECT_EQ(ScenesSongsPlaying(), songs);
    EXPECT_EQ(Table().mSceneType, FishTypeTransSceneType(next.king));
    Wait(1);
    EXPECT_TRUE(IsShown(EnumName(next.background) + "Sea"));
}

// The accumulate frame is written "0" each time it is shown or hidden; a reset of its total leaves the text alone, so
// a finished weapon's total stays up until its frame closes.
TEST_F(Tidelord7Table, TheAccumulateFrameIsWrittenZeroAsItOpensAndAResetKeepsItsText) {
    BetPlaneController& plane = *Table().mBetPlaneController;
    const int seat = Table().MainPlayer->PlayerSeat;
    Node& frame = *plane.Panel(seat).GetNode().FindDescendant("AccumulateScoreText");
    plane.AddAccumulateScore(seat, 15);
    Wait(0.3);
    plane.AccumulateScoreFrameControl(seat, true, 1);
    EXPECT_EQ(frame.Get<Text>().GetText(), "0") << "shown after a catch";
    plane.AddAccumulateScore(seat, 25);
    Wait(0.3);
    plane.UpdateEndAccumulateScore(seat);
    plane.ResetAccumulateScore(seat);
    EXPECT_EQ(frame.Get<Text>().GetText(), Score(40)) << "the reset keeps the total written";
    EXPECT_EQ(plane.GetAccumulateScore(seat), 0);
    plane.AccumulateScoreFrameControl(seat, false, 1);
    EXPECT_EQ(frame.Get<Text>().GetText(), "0");
}

// A fish sought by its kind is the first of them in the order in which they swam in, where one that comes takes the
// place of the last to leave, whatever their numbers.
TEST_F(Tidelord7Table, AFishSoughtByItsKindIsTheFirstToHaveTakenItsPlace) {
    ExpectAFishSoughtByItsKindIsTheFirstToHaveTakenItsPlace();
}

// A star shows its own kind for the whales, the giant fish, the general lobster and six kings; any other kind's star
// is the killer whale's.
TEST_F(Tidelord7Table, AKindWithoutAStarOfItsOwnShowsTheKillerWhalesStar) {
    ExpectEachStarShows({{KillerWhale, KillerWhale},
                         {GaintPufferFish, GaintPufferFish},
                         {King_Vampire, King_Vampire},
                         {King_RedDragon, King_RedDragon},
                         {CritKingSquid, KillerWhale},
                         {King_Crocodile, KillerWhale}});
}

// The great phoenix of the ice phoenix's last wave is the flock's bird three times as large.
TEST_F(Tidelord7Table, TheIcePhoenixsGreatPhoenixIsAFlockBirdThreeTimesAsLarge) {
    ExpectTheIcePhoenixsGreatPhoenixToBeAFlockBirdThreeTimesAsLarge();
}

}  // namespace
}  // namespace gh::fish
