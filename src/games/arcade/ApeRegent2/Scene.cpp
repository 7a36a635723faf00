#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/arcade/ApeRegent2/ArtSource.h"
#include "games/arcade/ApeRegent2/History.h"
#include "games/arcade/ApeRegent2/Manager.h"
#include "games/arcade/ApeRegent2/Sounds.h"
#include "games/arcade/lampring/LampTableScene.h"
#include "games/arcade/lampring/Ring26.h"
#include "games/arcade/lampring/UprightDeck.h"
#include "games/history/GameHistory.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/help/Instruction.h"
#include "slot/celebration/Effects.h"

namespace gh::ape_regent2 {
namespace {

using Cue = ApeRegent2_Sound;

// The bet panel, the ring and the result plane take turns in this place.
constexpr Vec2 kDeckAt{0, -41};
constexpr Vec2 kDeckSize{1350, 530};
constexpr Vec2 kArenaSize{1066, 322};
constexpr Color kJade = Rgb(0x0B2A22);
// Every lamp's cover: white at 140/255.
constexpr Color kLampCover = Gray(1, 140 / 255.f);

// The main lamp's moves, by character: StoneSage leaps and swings, the child flickers like his fire, WuJing rocks like
// the river, and the demon king looms and shakes. On the lamp's picture itself.
std::vector<Clip> CharacterClips() {
    return {Clip("StoneSageBoard", 1.2).Looping().Hop(26, 2).Sway(10, 2),
            Clip("ChildBoard", 0.9).Looping().Pulse(0.1f, 3).Shake(3, 6),
            Clip("WuJingBoard", 2).Looping().Bob({0, 10}, 1).Sway(6, 1),
            Clip("MoWangBoard", 1.6).Looping().Zoom(Curve{{0, 1}, {0.5f, 1.16f}, {1, 1}}).Shake(4, 10)};
}

BoardLook Fields() {
    constexpr const char* kKeyCaps[] = {"4", "R", "F", "5", "T", "G", "6", "Y", "H", "7", "U", "J"};
    BoardLook board;
    board.cellSize = {210, 110};
    // The bet panel writes each field's odds as a bare number.
    board.bareBettingOdds = true;
    board.unstakedHitFrame = "Table_HitFrame";
    for (int key = 1; key <= kResultKeys; ++key) {
        board.fields.push_back({ArtSource::Plate(key), ArtSource::Lamp(key),
                                board.GridPlace(ToInt(AnimalOf(key)), ColourOfResult(key), kCharacters),
                                kKeyCaps[key - 1]});
    }
    return board;
}

void AddScenery(Node& scene, QvGM& game) {
    AddBackdrop(scene, "Backdrop", "Backdrop");
    AddImage(scene, "GreatLogo", "GreatLogo", {0, 90});
    game.mUpSceneControler = UpSceneControl::AddTo(
        scene, {0, 274}, {1366, 88},
        {.hero = "StoneSage", .shadows = {"ShadowChild", "ShadowSand", "ShadowBull"}, .moneyMonster = "Foe7"});
    AddImage(scene, "Logo", "Logo", {-470, 272});
    AddBox(scene, "TopBar", Rgb(0x04140F, 0.96f), {0, 351}, {1366, 66});
    for (const float y : {318, 230}) AddBox(scene, "Rail", look::kGold, {0, y}, {1366, 2});
}

void AddBetPanel(Node& scene, QvGM& game) {
    game.mHistoryManager = AddUprightBetDeck(scene, game, kDeckAt, kDeckSize,
                                             BetCues{.bet = Cue::Bet, .chip = Cue::Bet0, .feature = Cue::Bet1},
                                             Fields(), {.shortChipValueWidth = 0.7f});
    game.mBetPlaneController->repeatShownBeyondCredit = true;
    // Repeat, and auto, go ahead only while the credit covers the whole of last round's stakes.
    game.mBetPlaneController->repeatChecksLastRound = true;
    // The tools sound whenever they are pressed, but for a double that the credit doesn't cover.
    game.mBetPlaneController->silentRefusedDouble = true;
    // Cancel, repeat and double act whenever they are pressed, outside the bet time too.
    game.mBetPlaneController->toolsActOutsideBetTime = true;
    // The game's instruction, with the shares of the jackpots, opens from the right end of the chips' tray.
    game.mBetPlaneController->AddInstructionButton({395, -209}, [] {
        if (const Ref<Instruction> help = Instruction::Instance(); help && !Instruction::IsOpen()) {
            help->InfomationSwitch();
        }
    });
    game.mHistoryManager->shownCount = ShownOnTheStrip;
    game.mHistoryManager->arrangement = StripPlaces;
    // A seat shows only whether it is taken, in one picture for everybody.
    game.mPlayerInfo->anonymousSeats = true;
}

void AddLampShow(Node& scene, QvGM& game) {
    Node& deck = Hidden(AddDeck(scene, "AwardObject", kDeckAt, kDeckSize));
    game.AwardObject = deck;
    Node& arena = AddMask(deck, "Arena", {}, kArenaSize - Vec2(0, 16), 20);
    AddImage(arena, "Sky", "Arena", {}, {kArenaSize.x, 0});
    game.mFightController = FightController::AddTo(arena, {0, -6},
                                                   {.hero = "StoneSage",
                                                    .badMoveEndsDuel = true,
                                                    .foeSkipsTurnsWithoutMove = true,
                                                    .heroWithoutPain = true,
                                                    .hurtPieces = true,
                                                    .unknownFoeKeepsItsLook = true});
    game.mRollController = RollController::AddTo(arena, *game.mFightController, *game.mUpSceneControler);

    game.AwardWordRotation = AddAwardWord(arena, kArenaSize, kJade);
    game.mScoreBoardController = ScoreBoardController::AddTo(arena, kArenaSize, Tr("ape.bonus"));
    game.mScoreBoardController->bonusStandsApart = true;
    // The main lamp's odds are the number alone, as the win board writes them.
    game.mScoreBoardController->bareOdds = true;
    // The main lamp in the middle, the prize on its left and the linked bonus on its right, a little higher.
    game.mScoreBoardController->places =
        ScoreBoardController::Places{.main = {0, 0}, .award = {-325, 0}, .lottery = {350, 20}};
    game.mScoreBoardController->AddCharacterClips(CharacterClips());

    AddLitFrame(deck, kArenaSize);
    game.mLampControl.board =
        AddRing26(deck, [](int key, int half) { return ArtSource::Lamp(key + half * kResultKeys); },
                  {.round = 5, .maxSpeed = 50, .trailLength = 6},
                  {Cue::LampRunNomal, Cue::LampStopNomal, Cue::LampRunSp, Cue::LampStopSp});
    LampBoard& ring = *game.mLampControl.board;
    ring.AddCovers(kLampCover);
    // A won lamp puts its rest picture away for its won look, and a reset brings the rest picture back.
    for (int key = 1; key <= kResultKeys; ++key) {
        for (const int half : {0, 1})
            ring.SetWinPicture(ToLampIndex(key, half), ArtSource::WonLamp(key + half * kResultKeys));
    }
    // In the same place, the result plane takes the show's turn once the lamps are done.
    game.ResultPlane = AddUprightResultPlane(scene, kDeckAt, kDeckSize, Fields());
}

// Beside the result plane's fields: the main lamp, its odds and the player's win.
void AddWinBoard(Node& scene, QvGM& game) {
    // Over the scenery, which has nothing to show while the result is up.
    Node& board = Hidden(AddNode(scene, "YouWinBoard", {40, 274}));
    AddImage(board, "Base", "WinBoard", {}, {560, 86});
    // The main lamp on a base of its colour.
    AddImage(board, "MainLightBase", "BoardRed", {-222, 0}, {84, 84});
    Node& lamp = AddImage(board, "MainLamp", "", {-222, 0}, {72, 72}).GetNode();
    auto& moves = lamp.Add<Animator>(Clip("Idle", 1));
    for (const Clip& clip : CharacterClips()) moves.Add(clip);
    AddText(board, "MainOdds", "", {-130, 0}, {100, 56}, look::kGoldValue.Sized(38));
    look::AddLabel(board, "Caption", Tr("ape.you_win"), {70, 20}, {300, 30}, look::kTitle.Sized(22));
    AddText(board, "Win", "", {70, -14}, {330, 48}, look::kGoldValue.Sized(40));
    board.Add<Animator>(Clip("YouWinOpen", 0.6).Pop()).Add(Clip("YouWinReset", 0.1).FadeIn());
    game.YouWinBoard = board;
}

// What is played with the setting IsRealResult off.
std::vector<LampEditor> TestResults() {
    using enum EGameType;
    return {{.gameType = 一般獎, .mainKey = 5},
            {.gameType = 二連, .mainKey = 1, .subKey = {14}, .subValue = {0}, .OpenPrizeType = true},
            {.gameType = 點石成金, .mainKey = 22, .MainLampDouble = 3},
            {.gameType = 連線彩金, .mainKey = 12, .LotteryBonus = 1234}};
}

// The reset before the first round moves the editor onto its first result.
void StartTheEditor(Node&, QvGM& game) {
    game.mResultEditor->GameListIndex = -1;
}

}  // namespace

void BuildScene(Node& scene) {
    BuildLampTable<QvGM>(scene, TestResults(), {StartTheEditor, AddScenery, AddBetPanel, AddLampShow, AddWinBoard},
                         {.tone = look::Tone::Red, .helpCue = Cue::Bet1, .history = Records()});
}

}  // namespace gh::ape_regent2
