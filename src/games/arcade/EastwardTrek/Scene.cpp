#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/arcade/EastwardTrek/ArtSource.h"
#include "games/arcade/EastwardTrek/History.h"
#include "games/arcade/EastwardTrek/Manager.h"
#include "games/arcade/EastwardTrek/Sounds.h"
#include "games/arcade/lampring/LampRecord.h"
#include "games/arcade/lampring/LampTableScene.h"
#include "games/arcade/lampring/Ring26.h"
#include "games/history/GameHistory.h"
#include "lobby/MainPlaneManager.h"
#include "rooms/ArcadeRoom.h"
#include "slot/celebration/Effects.h"

namespace gh::eastward_trek {
namespace {

using Cue = EastwardTrek_Sound;

// The bet panel, the ring and the result plane take turns in this place.
constexpr Vec2 kDeckAt{0, -41};
constexpr Vec2 kDeckSize{1350, 530};
constexpr Vec2 kArenaSize{1066, 322};
// Every lamp's cover: white at 140/255.
constexpr Color kLampCover = Gray(1, 140 / 255.f);
constexpr int kColumns = 5;
// Sizes and places drawn for a screen 1920 units wide are brought to ours by this.
constexpr float kToOurScreen = 1366.f / 1920;

BoardLook Fields() {
    constexpr const char* kKeyCaps[] = {"4", "R", "F", "5", "T", "G", "6", "Y", "H", "7", "U", "J"};
    // The characters' size by the art.
    const bool panda = TableVersion::Get().mRegionalVersion != RegionalVersion::Nomal;
    const Vec2 character = (panda ? Vec2(128, 128) : Vec2(108, 98)) * kToOurScreen;
    // The result plane writes a stake of 0 as brightly as any other: only the covers tell the fields that lost.
    BoardLook board{.bareResultOdds = true, .bareBettingOdds = true, .plainResultStakes = true};
    for (int key = 1; key <= kResultKeys; ++key) {
        board.fields.push_back({ArtSource::Plate(key), ArtSource::Char(key),
                                board.GridPlace(CharacterOf(key), ColourOf(key), kColumns), kKeyCaps[key - 1],
                                character});
    }
    // The tie stands between the two sides.
    for (const auto& [field, row] : {std::pair(kBankerField, 0), {kPlayerField, 2}, {kTieField, 1}}) {
        board.fields.push_back({"Table_Purple", ArtSource::Field(field), board.GridPlace(kColumns - 1, row, kColumns)});
    }
    return board;
}

void AddScenery(Node& scene, QvGM& game) {
    AddBackdrop(scene, "Backdrop", "Backdrop");
    AddImage(scene, "GreatLogo", "GreatLogo", {0, 90});
    game.mUpSceneControler = UpSceneControl::AddTo(scene, {0, 274}, {1366, 88}, {.screensWide = 1 / kToOurScreen});
    AddImage(scene, "Logo", "Logo", {-470, 272});
    AddBox(scene, "TopBar", Rgb(0x160608, 0.96f), {0, 351}, {1366, 66});
    for (const float y : {318, 230}) AddBox(scene, "Rail", look::kGold, {0, y}, {1366, 2});
}

void AddBetPanel(Node& scene, QvGM& game) {
    const BetPlaneVersion version = TableVersion::Get().mBetPlaneVersion;
    const bool vertical = version == BetPlaneVersion::Vertical;
    auto& panel = AddDeck(scene, vertical ? "VBetPage" : "HBetPage", kDeckAt, kDeckSize)
                      .Add<BetPlaneController>(BetCues{.bet = Cue::Bet, .chip = Cue::Bet0, .feature = Cue::Bet1});
    game.mBetPlaneController = panel;
    // Last round's stakes may be repeated whenever there are any; beyond the credit the press is refused.
    panel.repeatShownBeyondCredit = true;
    // Repeat and auto need the credit for the whole of last round's stakes, before they are cut to the room's limit.
    panel.repeatChecksLastRound = true;
    // Auto and cancel without stakes look off, and a press on them only sounds.
    panel.refusedToolsSound = true;
    panel.narrowsChipValues = true;
    // The chip in hand is told by its colour alone.
    panel.chipMarkedByColourAlone = true;
    panel.plainSteppedUnit = true;
    game.mBetClock = BetClock::AddTo(panel, {550, vertical ? 156 : 88}, 176);
    panel.AddFeatureButtons({550, vertical ? 10 : -48}, {0, vertical ? -84 : -78});

    if (vertical) {
        constexpr float kMiddle = -58;
        panel.AddBoard({kMiddle, 10}, Fields());
        game.mPlayerInfo = PlayerInfoController::AddTo(panel, {kMiddle, 218}, 976, *panel.board);
        game.mPlayerInfo->anonymousSeats = true;
        game.mPlayerInfo->dimmedShade = 0.5f;
        game.mPlayerInfo->MakeFirstPageOwn();
        const bool panda = TableVersion::Get().mRegionalVersion != RegionalVersion::Nomal;
        game.mPlayerInfo->AddSeatBackgrounds("SeatPlane", (panda ? Vec2(64, 64) : Vec2(50, 48)) * kToOurScreen);
        game.mHistoryManager = HistoryManager::AddTo(panel, {-606, 0}, {96, 498}, version);
        AddImage(panel, "Tray", "Table_Well", {kMiddle + 82, -209}, {810, 80});
        panel.AddChips({kMiddle + 82, -209});
        panel.AddRoomAndSeat({-470, -209});
    } else {
        constexpr float kMiddle = -108;
        BoardLook wide = Fields();
        // This layout has no seat panel: each field writes the player's own stake alone.
        wide.seatLine = false;
        wide.cellSize.x *= 1.11f;
        for (FieldLook& field : wide.fields) field.at.x *= 1.11f;
        panel.AddBoard({kMiddle, 4}, wide);
        game.mHistoryManager = HistoryManager::AddTo(panel, {0, 215}, {1300, 70}, version);
        AddImage(panel, "Tray", "Table_Well", {kMiddle, -212}, {380, 78});
        panel.AddUnitStepper({kMiddle, -212});
        panel.AddRoomAndSeat({-574, -212});
    }
    game.mHistoryManager->marksNewest = false;
}

void AddLampShow(Node& scene, QvGM& game) {
    Node& deck = Hidden(AddDeck(scene, "AwardObject", kDeckAt, kDeckSize));
    game.AwardObject = deck;
    Node& arena = AddMask(deck, "Arena", {}, kArenaSize - Vec2(0, 16), 20);
    AddImage(arena, "Sky", "Arena", {}, {kArenaSize.x, 0});
    game.mFightController =
        FightController::AddTo(arena, {0, -6}, {.unmadeMovesStay = true, .heroWithoutPain = true, .hurtPieces = true});
    game.mRollController = RollController::AddTo(arena, *game.mFightController, *game.mUpSceneControler);

    game.AwardWordRotation = AddAwardWord(arena, kArenaSize, Rgb(0x1C050C));
    game.mScoreBoardController = ScoreBoardController::AddTo(arena, kArenaSize, Tr("trek.bonus"));
    game.mScoreBoardController->twoDigitOdds = true;
    game.mScoreBoardController->mainInTheMiddle = true;
    // The boards a little smaller, so that they stay apart.
    game.mScoreBoardController->places = ScoreBoardController::Places{.main = Vec2(0, -50) * kToOurScreen,
                                                                      .award = Vec2(-400, -50) * kToOurScreen,
                                                                      .lottery = Vec2(350, 20) * kToOurScreen,
                                                                      .scale = 0.75f};

    // The arena's edge is plain: inside the deck's own lit frame the ring's lamps are the only lights.
    AddImage(deck, "ArenaFrame", "Table_Frame", {}, kArenaSize);
    game.mLampControl.board = AddRing26(deck, [](int key, int) { return ArtSource::Lamp(key); }, {},
                                        {Cue::LampRunNomal, Cue::LampStopNomal, Cue::LampRunSp, Cue::LampStopSp});
    LampBoard& ring = *game.mLampControl.board;
    // Every reset covers every lamp, and a stop's blink leaves its lamp uncovered. The ring's dark lies over the
    // covers and the lamps alike, cleared only under the lights and their trails: a lamp a light has stopped on falls
    // dark again with the rest once its trail has gone, a shade brighter for its missing cover, until it is lit as won.
    ring.AddCovers(kLampCover);
    for (int key = 1; key <= kResultKeys; ++key) {
        for (const int half : {0, 1}) ring.SetWinPicture(ToLampIndex(key, half), ArtSource::WonLamp(key));
    }
    // In the same place, the result plane takes the show's turn once the lamps are done.
    game.ResultPlane = ResultPlaneController::AddTo(scene, kDeckAt, kDeckSize, Fields());
}

void AddVictory(Node& scene, QvGM& game) {
    Node& show = Hidden(AddDeck(scene, "FightNeverLoss", kDeckAt, kDeckSize));
    Node& stage = AddMask(show, "Stage", {}, kDeckSize - Vec2(12, 12), 22);
    AddTurningRays(stage, {0, 40}, 1500).color = look::kGold;
    AddCoinFountain(stage, {0, -260});
    Node& hero = AddNode(stage, "Victor", {0, 70});
    AddImage(hero, "Cloud", "HeroCloud", {0, -140}, {480, 160});
    AddImage(hero, "Figure", "HeroSuper", {0, 10}, {330, 330});
    hero.Add<Animator>(Clip("Open", 0.6).Pop()).Add(Clip("Ride", 1.6).Looping().Bob({0, 10})).Then("Open", "Ride");
    AddImage(stage, "Title", "Victory", {0, -186}).GetNode().Add<Animator>(Clip("Open", 0.8).Zoom(3, 1).FadeIn());
    game.FightNeverLoss = show;
}

// What is played with the setting IsRealResult off.
std::vector<RtBaseGame> TestResults() {
    using enum EGameType;
    using Side = EGameResultZXH;
    return {{.gameType = 一般獎, .mainResult = {{5, 0}}, .bpResult = Side::Zhuang},
            {.gameType = 二連,
             .mainResult = {{1, 1}},
             .subResult = {{2, 1}},
             .bpResult = Side::Xian,
             .OpenPrizeType = true},
            {.gameType = 連線彩金, .mainResult = {{12, 1}}, .bpResult = Side::Huo, .LotteryBonus = 1234}};
}

}  // namespace

void BuildScene(Node& scene) {
    BuildLampTable<QvGM>(scene, TestResults(), {AddScenery, AddBetPanel, AddLampShow, AddVictory},
                         {.tone = look::Tone::Red, .helpCue = Cue::Bet1, .history = RecordsWindow()});
    QvGM& game = *scene.FindInChildren<QvGM>();
    game.mUIManager->jackpotsByShare = true;
    // Each change of the money shown writes the whole table's stakes on the fields' second line again.
    game.mUIManager->onMoneyUnitChange = [&game] {
        game.mBetPlaneController->board->SetSeatForm(Players().NeighborBetInfo[kWholeTable].EastwardTrek_BetForm);
    };
    // The waiting banner is twice as tall as the result's.
    game.Status->sizes = {{730, 182}, {730, 91}};
}

}  // namespace gh::eastward_trek
