#include <array>

#include "core/SysManager.h"
#include "games/history/BothWaysRecord.h"
#include "games/history/GameHistory.h"
#include "games/history/LobbyRecords.h"
#include "games/slots/RoadRush/Manager.h"
#include "games/slots/RoadRush/ResultEditor.h"
#include "games/slots/RoadRush/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh::road_rush {
namespace {

constexpr Vec2 kWindow{930, 498};
// The lamps down each side, by path: where each path starts and ends.
constexpr int kLampOrder[kPaths] = {4, 2, 6, 8, 1, 9, 7, 3, 5};
constexpr float kLampInset = 22;
constexpr float kLampSize = 40;
constexpr float kLampSeatAlpha = 0.35f;
// Upright, the reels with the lines over them grow to 1.2 times their width and 1.23 times their height and rise 147;
// the lamps grow with them, rise 11 more, and stand 152 further out on the left and 128 on the right.
constexpr Vec3 kReelsUpright{1.2f, 1.23f, 1};
constexpr float kReelsRiseUpright = 147;
constexpr float kLampsRiseUpright = 158;
constexpr float kLampsOutUpright[2] = {152, 128};  // left, right
// The wins stand beside the lamps either way up, the pills and the tip larger upright, to be read there.
constexpr float kWinInset = 106;
constexpr float kWinGap = 12;  // between a lamp and its pill
constexpr Vec2 kWinPill{104, 34};
constexpr float kWinPillUpright = 1.25f;
constexpr float kFrameRim = 22;  // of the reels' frame, each side
constexpr float kTipBelow = 20;
constexpr float kTipBelowUpright = 50;
constexpr float kTipUpright = 1.6f;
// Outlined, to stand out on the road as well as on the frame.
constexpr TextStyle kTipStyle = [] {
    TextStyle style = look::kLabel;
    style.outline = 2;
    return style;
}();
constexpr float kTipOpenTime = 0.4f;
constexpr float kTitleLightEvery = 5;
constexpr float kWildBingoTime = 0.8f;
constexpr float kScatterBingoTime = 1.2f;
// Lying, the title stands in the jackpot bar's gap, between its second and third pills.
constexpr Vec2 kTitlePlace{57, 340};
constexpr Vec2 kTitleSize{92, 50};
constexpr Vec2 kTitlePlaceUpright{0, 420};
constexpr float kTitleUpright = 1.6f * 130 / 92;  // as large as it was upright

// Multipliers of each path's two readings, and the scatter's, come beside the cells.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    Round().LeftWild_X = decode::Sent(round.gameInfo->LeftWild_X, "LeftWild_X");
    Round().RightWild_X = decode::Sent(round.gameInfo->RightWild_X, "RightWild_X");
    Round().SCWild_X = round.gameInfo->FreeGameMultiplier;
    decode::RedEnvelope(round);
    decode::Jackpot(round);
    decode::SentCells(round);
}

// The odds the records window writes beside a prize, by its number: the window keeps a table of its own, whatever the
// room's pay table says.
constexpr std::array<int, 42> kRecordOdds{
    0,                             //
    3, 10, 50,  3,    10,    50,   // the wheel, the tyre
    5, 25, 200, 5,    25,    200,  // the piston, the dice
    2, 10, 50,  300,               // the spark plug
    2, 10, 50,  300,               // the filling station
    5, 20, 150, 1000,              // the oil drum
    5, 20, 150, 1000,              // the green truck
    5, 25, 250, 5000,              // the blue truck
    2, 10, 50,  500,  10000,       // the red truck
    1, 5,  10,  100,               // the scatters
};

Win PrizeOf(int number) {
    const std::optional<PayTable::SymbolCount> prize = AwardOf(number);
    if (!prize) return {};
    return {.symbol = prize->symbol, .count = prize->count, .pay = static_cast<double>(kRecordOdds.at(number))};
}

// Two pages: the pays, then the wild and the scatter above the paths.
std::vector<HelpPage> Help() {
    const HelpPage features = FeaturesPage(
        {{{Wild}, Tr("slot.wild"), Tr("rr.help.wild")}, {{Scatter}, Tr("slot.scatter"), Tr("rr.help.scatter")}});
    const HelpPage paths =
        LinesPage(kGrid, {Lines().begin(), Lines().begin() + kPaths}, Tr("slot.help.both_ways_note"));
    return {PayTablePage([] { return PaysOf(Room().MagnificationForm); }, Tr("rr.help.pays")),
            {.title = features.title, .build = [features, paths](Node& page) {
                 constexpr float kFeaturesShare = 0.4f;
                 const Vec2 whole = page.size;
                 const float top = whole.y * kFeaturesShare;
                 features.build(AddNode(page, "Features", {0, (whole.y - top) / 2}, {whole.x, top}));
                 paths.build(AddNode(page, "Paths", {0, -top / 2}, {whole.x, whole.y - top}));
             }}};
}

// The wins stand on pills in a layer of their own, above the reels' frame.
LampSide AddLamps(ReelSet& reels, Node& winLayer, int sideSign) {
    LampSide side;
    side.lamps.resize(kPaths);
    side.wins.resize(kPaths);
    for (int path = 1; path <= kPaths; ++path) {
        const auto place = std::ranges::find(kLampOrder, path) - std::begin(kLampOrder);
        const float y = kWindow.y * (0.5f - (place + 0.5f) / kPaths);
        // The lamp lights over a seat of its own, dim, that keeps the path's number in sight while the lamp is off.
        const Vec2 at{sideSign * (kWindow.x / 2 + kLampInset), y};
        // The lamps stand on the reels, which grow upright: their own move is taken back to the reels' scale.
        const float out = kLampsOutUpright[sideSign < 0 ? 0 : 1];
        const Vec2 atUpright =
            at + Vec2(sideSign * out / kReelsUpright.x, (kLampsRiseUpright - kReelsRiseUpright) / kReelsUpright.y);
        const TextStyle number = look::kValue.Sized(22).Colored(LineColor(path));
        Image& seat = AddImage(reels, "LampSeat", "Lamp", at, {kLampSize, kLampSize});
        seat.GetNode().alpha = kLampSeatAlpha;
        AddText(seat, "Number", std::to_string(path), {}, {36, 36}, number);
        Image& lamp = AddImage(reels, "Lamp", "Lamp", at, {kLampSize, kLampSize});
        AddText(lamp, "Number", std::to_string(path), {}, {36, 36}, number);
        for (Node* each : {&seat.GetNode(), &lamp.GetNode()}) PlaceByOrientation(*each, {at}, {atUpright});
        side.lamps[path - 1] = lamp.GetNode();
        Image& pill = AddImage(winLayer, "LampWin", "WinPill", {}, kWinPill);
        const float lampUprightX = (kWindow.x / 2 + kLampInset) * kReelsUpright.x + out;
        const float pillUprightX =
            lampUprightX + kLampSize * kReelsUpright.x / 2 + kWinGap + kWinPill.x * kWinPillUpright / 2;
        PlaceByOrientation(pill, {{sideSign * (kWindow.x / 2 + kWinInset), y}},
                           {{sideSign * pillUprightX, kLampsRiseUpright + y * kReelsUpright.y}, kWinPillUpright});
        side.wins[path - 1] = AddText(pill, "Amount", "", {}, {96, 30}, look::kGoldValue.Sized(20));
        pill.GetNode().SetActive(false);
    }
    return side;
}

// The boards a developer plays without the server: five wheels along path 2, then flags at both edges.
std::vector<RoadRush_TestResultClass> DeveloperBoards() {
    const SlotDictionary middle{{6, 輪胎}, {7, 活塞}, {8, 輪胎}, {9, 活塞}, {10, 輪胎}};
    const SlotDictionary bottom{{11, 活塞}, {12, 輪胎}, {13, 活塞}, {14, 輪胎}, {15, 活塞}};
    return {{.SecondLine = {{1, 方向盤}, {2, 方向盤}, {3, 方向盤}, {4, 方向盤}, {5, 方向盤}},
             .FirstLine = middle,
             .ThirdLine = bottom},
            {.SecondLine = {{1, Scatter}, {2, Scatter}, {3, 骰子}, {4, Scatter}, {5, Scatter}},
             .FirstLine = middle,
             .ThirdLine = bottom}};
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    return ReadBothWaysRecord(row, {.grid = kGrid,
                                    .lines = Lines(),
                                    .awardOf = PrizeOf,
                                    .wild = Wild,
                                    .scatter = Scatter,
                                    .wildFactor = true,
                                    .wildFactorPhrase = "history.wildTimes",
                                    .bareWildFactor = true,
                                    .sidesInTurn = true,
                                    .chainBet = true,
                                    .sideArrows = false,
                                    .blankLineOnMissingFigure = true});
}

void RoadRush_QvGM::BuildScene(Node& scene) {
    // Upright the stage holds the left pills, the furthest out.
    const float uprightEdge = (kWindow.x / 2 + kLampInset) * kReelsUpright.x + kLampsOutUpright[0] +
                              kLampSize * kReelsUpright.x / 2 + kWinGap + kWinPill.x * kWinPillUpright;
    Node& stage = BuildSlotScene(scene, *this,
                                 {.reels = {.grid = kGrid, .size = kWindow, .plainSymbols = 红卡車},
                                  .lines = Lines(),
                                  .sideRoom = uprightEdge - kWindow.x / 2 - kFrameRim});
    Node& window = *reels->GetNode().Parent();
    WatchOrientation(window, [&window](bool upright) {
        window.position.y = upright ? kReelsRiseUpright : 0;
        window.scale = upright ? kReelsUpright : Vec3{1, 1, 1};
    });
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        CellView& view = reels->Cell(cell);
        Image& glow = Hidden(AddImage(*view.face, "SpecialIcon", "Glow", {}, view.GetNode().size));
        glow.additive = true;
        glow.GetNode()
            .Add<Animator>()
            .Add(Clip("WildBingo", kWildBingoTime).Looping().Pulse(0.15f).Blink(1, 0.4f))
            .Add(Clip("ScatterBingo", kScatterBingoTime).Looping().Sway(10, 2).Blink(2, 0.3f));
        specialIcons.push_back(glow.GetNode());
    }
    Node& winLayer = AddNode(stage, "LampWins");
    left = AddLamps(*reels, winLayer, -1);
    right = AddLamps(*reels, winLayer, 1);
    winTip = AddText(stage, "WinTip", "", {}, {600, 30}, kTipStyle);
    PlaceByOrientation(*winTip, {{0, -kWindow.y / 2 - kTipBelow}},
                       {{0, kReelsRiseUpright - kWindow.y * kReelsUpright.y / 2 - kTipBelowUpright}, kTipUpright});
    SetPhrase(*winTip, Tr("rr.tip.start"));
    // It opens as the game starts.
    winTip->GetNode().Add<Animator>(Clip("WinTipOpen", kTipOpenTime).Pop().FadeIn());
    // The title flashes every five seconds, between the jackpots; the side columns hold the lamps' wins.
    Image& title = AddImage(scene, "Title", "Title", {}, kTitleSize);
    PlaceByOrientation(title, {kTitlePlace}, {kTitlePlaceUpright, kTitleUpright});
    Animator& light = title.GetNode().Add<Animator>(Clip("Light", 0.6).Pulse(0.08f));
    InvokeRepeating("TitleLight", kTitleLightEvery, kTitleLightEvery, [&light] { light.Play("Light"); });
    ResultEditor = AddNode(scene, "ResultEditor").Add<RoadRush_ResultEditor>();
    ResultEditor->TestResultClass = DeveloperBoards();
    // The calculator is a developer's, shown while the game plays test results.
    if (!Sys().IsRealResult) {
        Node& canvas = AddCanvas(scene, "TestCalculator", SortingLayer::UI, kBetBarOrder + 10);
        AddNode(canvas, "Calculator", {60, 0}).Add<RoadRush_TestReult>();
        mVirPanel = canvas;
    }
    // The seated player's window puts its dates, period and page size back each time it opens and closes.
    HistoryDescriptor records = MachineHallLobbyRecords(ReadRecord);
    records.filtersResetOnOpen = true;
    records.datesResetOnOpen = true;  // dates picked under today's period too
    GameHistory::AddTo(scene, std::move(records));
}

namespace {

// The hall's records window opens and closes on today's dates.
HistoryDescriptor LobbyRecords() {
    HistoryDescriptor records = MachineHallLobbyRecords(ReadRecord);
    records.datesResetOnOpen = true;
    return records;
}

}  // namespace

}  // namespace gh::road_rush

namespace gh {

GameDescriptor DescribeRoadRush() {
    using namespace road_rush;
    return {.kinds = {GameKind::RoadRush},
            .buildScene = [](Node& scene) { AddGameManager<RoadRush_QvGM>(scene).BuildScene(scene); },
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<RoadRush_Song, RoadRush_Sound>(),
            .help = Help(),
            // The hall's sound button shows the sound's state only once it has been tapped.
            .addToLobby = LitRecordsSoundAndGreeting(LobbyRecords(), false)};
}

}  // namespace gh
