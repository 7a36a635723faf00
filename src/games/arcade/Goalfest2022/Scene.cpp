#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/arcade/Goalfest2022/ArtSource.h"
#include "games/arcade/Goalfest2022/History.h"
#include "games/arcade/Goalfest2022/Manager.h"
#include "games/arcade/Goalfest2022/Sounds.h"
#include "games/arcade/lampring/LampTableScene.h"
#include "games/arcade/lampring/Ring26.h"
#include "games/arcade/lampring/UprightDeck.h"
#include "games/arcade/panel/BetPlaneController.h"
#include "games/arcade/panel/Planes.h"
#include "games/history/GameHistory.h"
#include "lobby/MainPlaneManager.h"
#include "rooms/ArcadeRoom.h"
#include "slot/celebration/Effects.h"

namespace gh::goalfest2022 {
namespace {

using Cue = Goalfest2022_Sound;

// The bet panel, the ring and the result plane take turns in this place.
constexpr Vec2 kDeckAt{0, -41};
constexpr Vec2 kDeckSize{1350, 530};
constexpr Vec2 kArenaSize{1066, 322};
constexpr int kTiers = 4;
// Every lamp's cover: white at 140/255.
constexpr Color kLampCover = Gray(1, 140 / 255.f);

BoardLook Fields() {
    constexpr const char* kKeyCaps[] = {"4", "R", "F", "5", "T", "G", "6", "Y", "H", "7", "U", "J"};
    BoardLook board;
    board.cellSize = {210, 110};
    // The bet panel writes each field's odds as a bare number.
    board.bareBettingOdds = true;
    board.tableOnResult = true;
    // From a stake of 10,000 the whole table's stake moves aside and shrinks.
    board.largeSeatStake = {.from = 10000, .shift = 7.5f, .scale = 0.8f};
    for (int key = 1; key <= kResultKeys; ++key) {
        board.fields.push_back({ArtSource::Plate(key), ArtSource::Lamp(key),
                                board.GridPlace(ToInt(TeamOf(key)), ColourOfResult(key), kTeams), kKeyCaps[key - 1]});
    }
    return board;
}

void AddScenery(Node& scene) {
    AddBackdrop(scene, "Backdrop", "Backdrop");
    AddImage(scene, "Stands", "Stands", {0, 274}, {1366, 88});
    AddImage(scene, "Logo", "Logo", {-470, 272});
    AddBox(scene, "TopBar", Rgb(0x06162E, 0.96f), {0, 351}, {1366, 66});
    for (const float y : {318, 230}) AddBox(scene, "Rail", look::kGold, {0, y}, {1366, 2});
}

void AddBetPanel(Node& scene, QvGM& game) {
    game.mHistoryManager = AddUprightBetDeck(
        scene, game, kDeckAt, kDeckSize,
        BetCues{
            .bet = Cue::Goalfest2022_Bet, .chip = Cue::Goalfest2022_BetUnit, .feature = Cue::Goalfest2022_BetFunction},
        Fields(), {.eraser = true, .shortChipValueWidth = 0.8f});
    game.mBetPlaneController->repeatShownBeyondCredit = true;
    // Repeat, and auto, go ahead only while the credit covers the whole of last round's stakes.
    game.mBetPlaneController->repeatChecksLastRound = true;
    // A cell for each of the last twelve rounds, special or not.
    game.mHistoryManager->cells = 12;
    // The player's own seat is shown first, with the whole table's stakes under each field.
    PlayerInfoController& seats = *game.mPlayerInfo;
    seats.keepsChosenSeat = true;
    // A seat shows only whether it is taken, in one picture for everybody.
    game.mPlayerInfo->anonymousSeats = true;
    BetPlaneController& panel = *game.mBetPlaneController;
    panel.shownForm = [&seats]() -> const BetForm& { return seats.ChosenForm(); };
    // A bet or a tool brings the player's own seat back first. Outside the bet time the tools are silent; within it
    // they sound, a double beyond the credit too.
    panel.onPress = [&seats] {
        if (MainUser().SeatID >= 1 && MainUser().SeatID <= kTableSeats) seats.OpenPlayerInfo(MainUser().SeatID);
    };
    panel.toolsOnlyWhileBetting = true;
    panel.silentRefusedDouble = false;
}

// The lamps away from the light are veiled in white, over the covers that every reset puts on them; a won lamp plays
// its own clip and the effect of its prize.
void AddLampEffects(LampBoard& ring) {
    ring.UseLightMask();
    ring.AddCovers(kLampCover);
    for (int lamp = 0; lamp < ring.LampCount(); ++lamp) {
        ring.AddLampClip(
            lamp, Clip(fmt::format("LampBingo{}", lamp), 0.7).Looping().Pulse(0.1f, 1).On("WinFrame").Blink(1, 0.35f));
    }
    ring.AddWinEffects([](Node& effect) {
        const Vec2 size = effect.Parent()->size;
        Image& rays = AddImage(effect, "Rays", "Rays", {}, size * 1.9f);
        rays.additive = true;
        Image& ring = AddImage(effect, "Ring", "Ring", {}, size * 1.2f);
        ring.additive = true;
        const Color gold = look::kGold, teal = Rgb(0x4FE3FF), violet = Rgb(0xFF7AF0), white = Rgb(0xFFFFFF);
        effect.Add<Animator>(Clip("Idle", 1))
            .Add(Clip("Normal", 2)
                     .Looping()
                     .On("Rays")
                     .Tint(gold, gold)
                     .Spin(0.5f)
                     .On("Ring")
                     .Tint(gold, gold)
                     .Pulse(0.12f, 2))
            .Add(Clip("ShootLight", 0.9)
                     .Looping()
                     .On("Rays")
                     .Tint(teal, teal)
                     .Spin(0.25f)
                     .On("Ring")
                     .Tint(teal, white)
                     .Zoom(0.8f, 1.5f)
                     .FadeOut())
            .Add(Clip("AllPrizes", 1.2)
                     .Looping()
                     .On("Rays")
                     .Tint(violet, gold)
                     .Spin(1)
                     .On("Ring")
                     .Tint(violet, violet)
                     .Pulse(0.2f, 2))
            .Add(Clip("Special", 1.6)
                     .Looping()
                     .On("Rays")
                     .Tint(gold, white)
                     .Zoom(1.2f, 1.5f)
                     .Spin(0.5f)
                     .On("Ring")
                     .Tint(white, gold)
                     .Zoom(0.6f, 1.8f)
                     .FadeOut());
    });
}

void AddLampShow(Node& scene, QvGM& game) {
    Node& deck = Hidden(AddDeck(scene, "AwardObject", kDeckAt, kDeckSize));
    game.AwardObject = deck;
    Node& arena = AddMask(deck, "Arena", {}, kArenaSize - Vec2(0, 16), 20);
    AddImage(arena, "Pitch", "Pitch", {}, kArenaSize);
    AddImage(arena, "Goal", "Goal", {330, 10}, {300, 200});
    game.mScoreBoardController = ScoreBoardController::AddTo(arena, kArenaSize, Tr("goal.bonus"));
    // The main lamp's odds stand as a bare number.
    game.mScoreBoardController->bareOdds = true;

    AddLitFrame(deck, kArenaSize);
    LampBoard& ring = AddRing26(deck, [](int key, int half) { return ArtSource::Lamp(key + half * kResultKeys); },
                                {.round = 7, .maxSpeed = 50, .trailLength = 6, .solidTrail = true},
                                {.tick = Cue::Goalfest2022_LightRun_Main,
                                 .stop = Cue::Goalfest2022_LightRun_Main,
                                 .tickAllTheWay = true,
                                 .stopUnlessSounding = true});
    AddLampEffects(ring);
    game.mLampControl.board = ring;
    game.mSoccerControl = SoccerControl::AddTo(*game.mLampControl.board, Ring26Places());
    // The closing pose of the shoot light and all prizes is struck between their boards, at the pitch's middle.
    game.mSoccerPlayerController =
        SoccerPlayerControl::AddTo(arena, {-250, -20}, *game.mSoccerControl, {.pose = {0, -20}});
}

// Over the result plane: the tier of the win, and the win.
void AddWinBoard(Node& scene, QvGM& game) {
    Node& board = Hidden(AddNode(scene, "YouWinBoard", {40, 274}));
    AddImage(board, "Base", "WinBoard", {}, {560, 86});
    for (int tier = 0; tier < kTiers; ++tier) {
        Image& title = AddImage(board, fmt::format("Tier{}", tier), fmt::format("Tier{}", tier), {-120, 0}, {280, 70});
        title.preserveAspect = true;
        title.GetNode().Add<Animator>(Clip("Glow", 0.8).Looping().Pulse(0.06f));
    }
    AddText(board, "Win", "", {150, 0}, {240, 56}, look::kGoldValue.Sized(44));
    board.Add<Animator>(Clip("YouWinOpen", 0.6).Pop());
    game.YouWinBoard = board;
}

// What is played with the setting IsRealResult off.
std::vector<LampEditor> TestResults() {
    using enum GameType;
    return {{.gameType = Normal, .mainKey = 5},
            {.gameType = ShootLight, .mainKey = 1, .subKey = {14, 8}, .subValue = {0, 0}},
            {.gameType = AllPrize, .mainKey = kSpecial, .mainValue = 50, .allPrizesOdds = 50}};
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddLampTable<QvGM>(scene, TestResults());
    // The reset before the first round moves it onto the first.
    game.mResultEditor->GameListIndex = -1;

    AddScenery(scene);
    AddBetPanel(scene, game);
    AddLampShow(scene, game);
    game.ResultPlane = AddUprightResultPlane(scene, kDeckAt, kDeckSize, Fields());
    game.ResultPlane->roundOdds = [&game] { return game.PlaneOdds(); };
    // It closes over the result plane at the round's end.
    game.mSceneTransitions = SceneTransitions::AddTo(AddNode(scene, "Transitions", kDeckAt), kDeckSize - Vec2(24, 24));
    AddWinBoard(scene, game);
    AddTableFront(scene, game,
                  {.tone = look::Tone::Blue, .helpCue = Cue::Goalfest2022_BetFunction, .history = Records()});
}

}  // namespace gh::goalfest2022
