#include "games/slots/IngotStack/Manager.h"

#include "games/slots/IngotStack/Sounds.h"
#include "slot/celebration/Effects.h"
#include "slot/celebration/Slot_ArtWinController.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"
#include "slot/kit/WinShow.h"

namespace gh::ingot_stack {
namespace {

using enum IngotStack_Sound;
using enum IngotStack_Song;

constexpr Vec2 kWindow{612, 498};
constexpr Vec2 kGoldWindow{560, 498};
constexpr float kWheelSize = 560;
constexpr float kWheelComes = 0.6f;  // seconds the roulette takes to come in, and to leave
constexpr int kJackpots = 6;         // the full frame, then a line of each position
constexpr double kJackpotBetLimit = 0;
constexpr Vec2 kCentreDecoration{180, 180};
constexpr Vec2 kScoreboardPlace{-kSideColumnX + 90, -60};  // in the empty side column left of the reels
constexpr Vec2 kScoreboardSize{300, 130};

// The room and the player that a test scene plays with, without the server's settings.
constexpr const char* kTestBetUnits =
    "0.01_0.02_0.03_0.04_0.05_0.06_0.07_0.08_0.09_0.10_0.15_0.20_0.25_0.30_0.35_0.40_0.45_0.50_0.60_0.70_0.80_0.90_"
    "1.00_1.50_2.00_2.50_3.00_3.50_4.00_4.50_5.00_5.00_6.00_7.00_8.00_9.00_10.00_12.50_15.00_20.00";
constexpr int kTestLines = 8;
constexpr double kTestRate = 100;
constexpr double kTestCredit = 20'000;

Phrase SectorLabel(int award) {
    switch (award) {
        case Big_Bonus: return Tr("ingot.award.big");
        case Medium_Bonus: return Tr("ingot.award.medium");
        case Small_Bonus: return Tr("ingot.award.small");
        case Mini_Bonus: return Tr("ingot.award.mini");
        case Bonus_X3: return "×3";
        case Bonus_X5: return "×5";
        default: return "×7";
    }
}

// Label 0 is the full frame's; the others are the lines'. Each row: top above 100000, above 10000, up to 10000.
constexpr JackpotLabelPlace kFullFramePlaces[] = {{10.6f, 1.15f / 1.3f}, {1.9f, 1.25f / 1.3f}, {0, 1}};
constexpr JackpotLabelPlace kLinePlaces[] = {{12.9f, 0.9f / 1.1f}, {3.1f, 1.05f / 1.1f}, {0, 1}};

}  // namespace

JackpotLabelPlace PlaceOfJackpotLabel(int label, double top) {
    const int size = top > 100'000 ? 0 : top > 10'000 ? 1 : 2;
    return label == 0 ? kFullFramePlaces[size] : kLinePlaces[size];
}

IngotStack_QvGM::IngotStack_QvGM() {
    cues = {
        .normalSong = NormalGame, .reelStart = IngotStack_Sound::RollStart, .reelStop = RollStop, .win = OtherBingo};
    // The states tick every frame and again every fixed step, so their clocks run at twice the wall clock's pace.
    tick = Tick::Both;
    rhythm = {.lead = 0.25f, .gap = 0.25f, .turboWait = 0.5f};
    times.settle = 0.5f;  // of the state's clock: the third step time
    times.endHold = 0.5f;
    times.highlight = 4;
    songAtIdle = false;
}

void IngotStack_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (!TsetStaticVar) return;
    Room().TestProJectSetting(kTestBetUnits, 0, 1, kTestLines);
    UserInterfaceInfo().Rate = kTestRate;
    MainUser().SetCurCredit(kTestCredit);
    Room().ConversionRaito = kTestRate;
}

void IngotStack_QvGM::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(Seven, Wild + 1); };
    SlotGame::OnStart();
    opened_ = true;
}

void IngotStack_QvGM::BuildScene(Node& scene) {
    Node& stage = BuildSlotScene(
        scene, *this,
        {.reels = {.grid = classic::ThreeByThree(), .size = kWindow, .plainSymbols = IngotStack}, .lines = Lines()});
    AddLineMarks(*reels, Lines());
    // A line's cells and the scatter marks play their animations unframed; only the ingot lines are framed.
    winShow->frames = false;
    mainWindow_ = stage.Child("ReelsWindow");
    gold_ = AddFramedReels(stage, "GoldReels", {},
                           {.grid = GoldGrid(), .size = kGoldWindow, .style = ReelStyle::PerCell, .plainSymbols = 0});
    gold_->spinSymbol = [](int) { return Random::Range(0, 2) == 0 ? None : IngotStack; };
    gold_->onLanded.Subscribe(*this, [this](int cell) { OnGoldLanded(cell); });
    goldShow_ = WinShow::AddTo(*gold_, GoldLines());
    goldShow_->drawsPaths = false;  // a gold line lights its cells and their frames only
    goldWindow_ = stage.Child("GoldReelsWindow");
    goldWindow_->SetActive(false);

    std::vector<JackpotSpot> spots;
    for (int index = 0; index < kJackpots; ++index) {
        spots.push_back({.name = fmt::format("IngotJackpot{}", index),
                         .caption = index == 0 ? Tr("ingot.full_frame") : Tr("ingot.frame_line", kJackpots - index),
                         .tone = index == 0 ? look::Tone::Red : look::Tone::Gold,
                         .value = [this, index] { return JackpotValue(index); }});
    }
    AddJackpotBar(scene, {kSideColumnX, 20}, Axis::Vertical, spots, {164, 52});
    for (const JackpotSpot& spot : spots) {
        jackpotLabels_.push_back(&scene.FindDescendant(spot.name)->Get<Text>());
        jackpotLabelHomes_.push_back(jackpotLabels_.back()->GetNode().position);
        Node& box = *scene.FindDescendant(spot.name + "Box");
        Image& light = Hidden(AddImage(box, "Light", "WinFrame", {}, box.size + Vec2(14, 14)));
        light.GetNode().color = look::kGold;
        light.GetNode().Add<Animator>(Clip("Glow", 0.7).Looping().Blink(1, 0.55f));
        jackpotLights_.push_back(light.GetNode());
    }
    centreDecoration_ = AddImage(*reels, "BingoMain", "BingoMain", {}, kCentreDecoration).GetNode();
    Image& scoreboard = Hidden(AddImage(scene, "Scoreboard", "BannerPanel", kScoreboardPlace, kScoreboardSize));
    look::AddLabel(scoreboard, "Title", Tr("ingot.ingot_lines"), {}, kScoreboardSize - Vec2(40, 40),
                   look::kTitle.Sized(36));
    scoreboard.GetNode().Add<Animator>(Clip("Show", 0.3).Pop());
    scoreboard_ = scoreboard.GetNode();

    rouletteLayer_ = Hidden(AddCanvas(scene, "Roulette", SortingLayer::Default, kFeatureOrder));
    rouletteLayer_->Add<Animator>()
        .Add(Clip("Enter", kWheelComes).FadeIn().On("Wheel").Zoom(0.6f, 1, Ease::OutBack))
        .Add(Clip("Leave", kWheelComes).FadeOut().On("Wheel").Zoom(1, 0.6f, Ease::InQuad));
    AddShade(rouletteLayer_, "RouletteShade", kBlack.WithAlpha(0.8f)).blocksPointer = false;
    AddTurningRays(*rouletteLayer_, {0, 10}, 1100).color = look::kGold.WithAlpha(0.3f);
    roulette_ = PrizeWheel::AddTo(rouletteLayer_, "Wheel", "Roulette", kSectors, {0, 10}, kWheelSize);
    // Each sector's award is a picture of its own, which lifts off the wheel while the award plays.
    std::vector<Phrase> awards(kSectors);
    for (int sector = 0; sector < kSectors; ++sector) awards[WheelSegment(sector)] = SectorLabel(kSectorAwards[sector]);
    roulette_->SetLabels(awards);
    AddImage(rouletteLayer_, "Pointer", "RoulettePointer", {0, 10 + kWheelSize / 2 + 10}, {70, 80});
    rouletteScore_ = AddText(rouletteLayer_, "RouletteScore", "", {0, 10}, {400, 80}, look::kGoldValue.Sized(72));
    rouletteScore_->GetNode().Add<Animator>(Clip("Win", 0.5).Pop());
}

// The seat's last result, with its scatter marks.
void IngotStack_QvGM::ShowFirstBoard() {
    const Board cells = SymbolsOf(Round().SlotInfo);
    if (std::ssize(cells) < kCellCount ||
        std::ranges::any_of(cells.begin(), cells.begin() + kCellCount,
                            [](int symbol) { return symbol < Seven || symbol > Wild; })) {
        reels->ShowRandom();
        return;
    }
    marks_ = ScatterMarks(cells);
    reels->Show(Board(cells.begin(), cells.begin() + kCellCount));
}

// The jackpots of the gold board, in total bets, from the room's list.
double IngotStack_QvGM::JackpotValue(int index) const {
    const std::vector<double>& odds = Round().JPGameInfo;
    const double bet = MainUser().TotalBet;
    if (bet < kJackpotBetLimit || index >= std::ssize(odds)) return 0;
    return static_cast<float>(odds[index] * bet);
}

// The jackpot labels follow the total bet every frame, also outside the features.
void IngotStack_QvGM::OnFrame() {
    SlotGame::OnFrame();
    PlaceJackpotLabels();
}

void IngotStack_QvGM::PlaceJackpotLabels() {
    const std::vector<double>& odds = Round().JPGameInfo;
    const double top = odds.empty() ? 0 : odds[0] * MainUser().TotalBet;
    for (int label = 0; label < std::ssize(jackpotLabels_); ++label) {
        const JackpotLabelPlace place = PlaceOfJackpotLabel(label, top);
        Node& node = jackpotLabels_[label]->GetNode();
        node.position = jackpotLabelHomes_[label] + Vec3(place.shift, 0, 0);
        node.scale = {place.scale, place.scale, 1};
    }
}

void IngotStack_QvGM::LightJackpot(int line) {
    const int spot = line == 0 ? 0 : kJackpots - line;
    if (spot >= 0 && spot < std::ssize(jackpotLights_)) jackpotLights_[spot]->SetActive(true);
}

void IngotStack_QvGM::PutOutJackpots() {
    for (const Ref<Node>& light : jackpotLights_) {
        if (light) light->SetActive(false);
    }
}

void IngotStack_QvGM::ShowScoreboard(bool on) {
    if (!scoreboard_ || scoreboard_->ActiveSelf() == on) return;
    scoreboard_->SetActive(on);
    if (on) scoreboard_->Get<Animator>().Play("Show");
}

void IngotStack_QvGM::LightCentreIngot() {
    reels->Cell(4).Pulse(true);
    centreDecoration_->SetActive(false);
}

void IngotStack_QvGM::DimCentreIngot() {
    reels->Cell(4).Calm();
    if (centreDecoration_) centreDecoration_->SetActive(true);
}

void IngotStack_QvGM::StartRound() {
    CheckBGM();
    SlotGame::StartRound();
}

// A test scene spins onto nine symbols of its own drawing.
Board IngotStack_QvGM::ResultBoard() const {
    if (TsetStaticVar) {
        Board drawn(kCellCount);
        for (int& symbol : drawn) symbol = Random::Range(Seven, Wild + 1);
        return drawn;
    }
    Board cells = SymbolsOf(Round().SlotInfo);
    cells.resize(kCellCount);
    return cells;
}

namespace {

// The log follows the lines that win, and each line of a respin's board as the ingots are counted on it.
void LogLines(const std::vector<Win>& wins) {
    for (const Win& win : wins) LogInfo("{}", win.line);
}

void LogIngotWalks(const Board& board, int lines) {
    constexpr std::array kNames{"None",   "Seven", "_3Bar",      "_2Bar", "_1Bar",   "Lemon",
                                "Cherry", "Plum",  "IngotStack", "Wild",  "Scatter", "AnyBar"};
    for (int line = 1; line <= lines; ++line) {
        int award = None, count = 0;
        for (const int cell : Lines()[line - 1]) {
            const int symbol = board.at(cell);
            if (award == IngotStack && symbol == IngotStack) {
                ++count;
            } else if (award != None) {
                break;
            } else if (symbol == IngotStack) {
                award = IngotStack;
                ++count;
            } else if (symbol != None) {
                award = symbol;
            }
        }
        const char* name = award >= 0 && award < std::ssize(kNames) ? kNames[award] : "?";
        LogInfo("第{}條對獎線 :/中獎項 :{}/連線數 :{}", line, name, count);
    }
}

}  // namespace

Outcome IngotStack_QvGM::Evaluate(const Board& board) {
    marks_ = ScatterMarks(SymbolsOf(Round().SlotInfo));
    marksShown_ = true;
    Outcome judged{.wins = LineWins(board, stake.lines, PaysInUse(Room().MagnificationForm), stake.LineBet())};
    LogLines(judged.wins);
    localTotalWin_2nd = 0;
    if (const Board second = SymbolsOf(Round().SlotInfo_Frist);
        Round().SubGameInfo == 1 && std::ssize(second) == kCellCount) {
        const std::vector<Win> wins =
            LineWins(second, stake.lines, PaysInUse(Room().MagnificationForm), stake.LineBet());
        LogLines(wins);
        for (const Win& win : wins) localTotalWin_2nd += win.amount;
        LogIngotWalks(second, stake.lines);
    }
    judged.scatters = {.cells = marks_, .isWin = std::ssize(marks_) >= kScatterShow};
    // A feature's credit is the server's; the client works out no part of it.
    if (Round().SlotSmallGameAction || Round().SubGameInfo >= 1) judged.extra = Round().SlotSmallGameCredit;
    return judged;
}

void IngotStack_QvGM::PaintCell(CellView& view, int cell) {
    SlotGame::PaintCell(view, cell);
    Node& face = *view.face;
    Node* mark = face.FindChild("ScatterMark");
    if (mark == nullptr) {
        mark = &AddImage(face, "ScatterMark", "ScatterMark", {0, 0}, view.GetNode().size * 0.9f).GetNode();
    }
    mark->SetActive(marksShown_ && std::ranges::count(marks_, cell) > 0);
}

// Ingots land with a chime of their own. A scatter mark sounds as it lands, but only once at a time when the reels
// are stopped all together. In the respin only the ingots that the first board didn't have land, and a reel that
// brings any chimes once.
void IngotStack_QvGM::OnReelLanded(int reel) {
    SlotGame::OnReelLanded(reel);
    for (const int cell : reels->CellsOf(reel)) {
        if (std::ranges::count(outcome.scatters.cells, cell) == 0) continue;
        if (CheckQuick() || Flags().跳過滾動紀錄) {
            PlayOnce(ScatterHit);
        } else {
            GameAudio().PlaySound(ScatterHit);
        }
    }
    const bool respin = feature == Feature::Respin && std::ssize(respinFirst_) == kCellCount;
    bool newIngot = false;
    for (const int cell : reels->CellsOf(reel)) {
        if (reels->mResult.at(cell) != IngotStack || (respin && respinFirst_[cell] == IngotStack)) continue;
        reels->Cell(cell).Land();
        newIngot = true;
        if (!respin) PlayOnce(IngotStackHIt);
    }
    if (respin && newIngot) {
        if (CheckQuick()) {
            PlayOnce(IngotStackHIt);
        } else {
            GameAudio().PlaySound(IngotStackHIt);
        }
    }
}

// The big-win show has a song of its own.
void IngotStack_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    LogInfo("{}  強制停秒: {}", EnumName(static_cast<WinKind>(type)), seconds);
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType && !TsetStaticVar) GameAudio().PlaySong(NormalGame_YouWin);
}

// The roulette's song while it turns, the gold board's on the gold board; the respin keeps what plays. A test scene
// opens without music; its rounds ask for it as any do.
bool IngotStack_QvGM::CheckBGM() {
    if (TsetStaticVar && !opened_) return false;
    const AudioTag song = feature == Feature::Bonus       ? AudioTag(BonusGame)
                          : feature == Feature::GoldBoard ? AudioTag(IngotStackGame25)
                          : feature == Feature::Respin    ? AudioTag()
                                                          : AudioTag(NormalGame);
    if (song.name.empty() || GameAudio().IsSpecialSongPlaying(song)) return false;
    GameAudio().PlaySong(song);
    return true;
}

void IngotStack_QvGM::關閉中獎動畫() {
    LogInfo("強制關閉動畫");
    SlotGame::關閉中獎動畫();
    for (int cell = 0; cell < kCellCount; ++cell) reels->Cell(cell).Calm();
    DimCentreIngot();
    PutOutJackpots();
    ShowScoreboard(false);
}

}  // namespace gh::ingot_stack
