#include "core/SysManager.h"
#include "core/store/SysPlayerController.h"
#include "games/slots/IngotStack/Manager.h"
#include "games/slots/IngotStack/Sounds.h"
#include "lobby/MainPlaneManager.h"

namespace gh::ingot_stack {
namespace {

using enum IngotStack_Sound;

// Seconds of the wall clock: the features keep their own time, not the states' clock, which runs at twice its pace.
constexpr float kBonusInto = 2.2f;
constexpr float kBonusAward = 2;  // the award's show, after which it pays
constexpr float kWheelLeaves = 3;
constexpr float kCentreIngot = 1.5f;
constexpr float kTransition = 1.5f;
constexpr float kIngotsShow = 1.2f;
constexpr float kRespinAward = 1.5f;
constexpr float kFewLines = 4.5f;
constexpr float kAllLines = 6.85f;
constexpr float kGoldLead = 1.25f;  // before the gold board's first column stops; the others follow at half of it
constexpr float kGoldLanding = 2;
constexpr float kGroupShow = 3;
constexpr float kWholeGroupShow = 6.72f;
constexpr float kGroupAfter = 1.5f;
constexpr int kRolls = 3;

void LockExit(bool on) {
    MainPlaneManager::Instance()->LockExit(on);
}

// The ingots besides the centre land over three rolls: a third in each of the first two, the rest in the last.
std::array<Cells, kRolls> StageIngots(Cells ingots) {
    std::array<Cells, kRolls> rolls;
    const int share = static_cast<int>(ingots.size()) / kRolls;
    const auto draw = [&ingots](Cells& into, int count) {
        for (int taken = 0; taken < count && !ingots.empty(); ++taken) {
            const auto at = ingots.begin() + Random::Range(0, static_cast<int>(ingots.size()));
            into.push_back(*at);
            ingots.erase(at);
        }
    };
    if (ingots.size() > 2) {
        draw(rolls[0], share);
        draw(rolls[1], share);
    }
    draw(rolls[2], static_cast<int>(ingots.size()));
    return rolls;
}

// What a gold group releases into the shown credit: each of its jackpots, the odds times the total bet held in single
// precision, summed so. A jackpot that the room's list lacks releases nothing; the feature's end pays it with the rest.
float GroupJackpot(const std::vector<int>& wins, int group) {
    const std::vector<double>& odds = Round().JPGameInfo;
    float value = 0;
    for (const int index : GroupJackpots(wins, group)) {
        if (index < std::ssize(odds)) value += static_cast<float>(odds[index] * MainUser().TotalBet);
    }
    return value;
}

}  // namespace

// The lines, then the roulette, the respin or the gold board, each celebrated when it has paid.
Routine IngotStack_QvGM::ShowScore() {
    LogInfo("離開RUN");
    const bool bonus = Round().SlotSmallGameAction;
    const int board = Round().SubGameInfo;
    // Held back from the shown credit and from the win compared with the server's, until the feature pays it.
    held_ = bonus || board >= 1 ? Round().SlotSmallGameCredit + localTotalWin_2nd : 0;
    Round().SubGameBonus = held_;
    LocalTotalWin -= held_;
    winShow->ShowAll(outcome);
    if (!outcome.wins.empty()) GameAudio().PlaySound(cues.win);
    winShow->HighlightFor(times.highlight);
    Flags().跳過滾動紀錄 = false;
    co_await CountUp();
    LogInfo("算分結束{}", MainUser().WinCredit());
    if (bonus) {
        co_await Roulette();
    }
    co_await CelebrateRound();
    if (board == 1) {
        co_await Respin();
        co_await CelebrateRound();
    } else if (board == 2) {
        co_await GoldBoard();
        co_await CelebrateRound();
    }
    co_await HoldEnd();
}

Routine IngotStack_QvGM::CelebrateRound() {
    EndStep();
    co_await CelebrateWin(GetWinCredit_OnlySlot());
}

void IngotStack_QvGM::Pay() {
    Round().SubGameBonus = 0;
    LocalTotalWin += std::exchange(held_, 0);
    CountOn();
}

// Not waited for: the count runs beside the show, and Settle ends it where it has got to.
void IngotStack_QvGM::CountOn() {
    static_cast<void>(EachTick([this] { return CheckArtWinCredit(false, times.countUpSlow); }));
}

void IngotStack_QvGM::Settle() {
    Round().SubGameBonus = 0;
    LocalTotalWin += std::exchange(held_, 0);
    SettleWin();
    EndStep();
}

// --- The roulette ---

float RouletteTurn::TempAngle(float angle) {
    const float temp = std::fmod(360 - angle, 360.f);
    return temp < 0 ? temp + 360 : temp;
}

bool RouletteTurn::Step(float& angle, float dt) {
    allTime += dt;
    if (allTime < kAtSpeed) {
        angle = std::fmod(angle - 1.5f * kMaxSpeed * dt, 360.f);
        tempAngle = TempAngle(angle);
        return false;
    }
    tempAngle += (endAngle - tempAngle) * std::clamp(dt, 0.f, 1.f);
    angle = tempAngle;
    return std::abs(tempAngle - endAngle) <= kArrived;
}

Routine IngotStack_QvGM::Roulette() {
    feature = Feature::Bonus;
    LockExit(true);
    GameAudio().PlaySound(BonusGame_Into);
    co_await Seconds(kBonusInto);
    CheckBGM();
    rouletteScore_->SetText("");
    const int award = Round().SlotSmallGameLevel;
    LogInfo("輪盤獎項: {}", award);
    // An award that the wheel doesn't show leaves it where it stopped last.
    sector_ = SectorOf(award, Random::Range(0, DrawsOf(award))).value_or(sector_);
    rouletteLayer_->SetActive(true);
    Animator& wheel = rouletteLayer_->Get<Animator>();
    wheel.Play("Enter");
    co_await wheel.Finished();
    // The wheel rattles as it starts to turn, once it is in place.
    GameAudio().PlaySound(BonusGame_Roll);
    co_await TurnRoulette(RouletteAngle(sector_));

    rouletteScore_->SetText(ScoreText(Round().SlotSmallGameCredit));
    rouletteScore_->GetNode().Get<Animator>().Play("Win");
    if (award >= Big_Bonus && award <= Bonus_X7) GameAudio().PlaySound(BonusGame_OtherBingo);
    roulette_->ShowLabel(WheelSegment(sector_), false);
    co_await Seconds(kBonusAward);
    roulette_->ShowLabel(WheelSegment(sector_), true);
    Pay();
    co_await Seconds(kWheelLeaves);
    wheel.Play("Leave");
    co_await wheel.Finished();
    rouletteLayer_->SetActive(false);
    Settle();
    Round().SlotSmallGameAction = false;
    feature = Feature::None;
    LockExit(false);
}

// Four seconds at speed, then easing in frame by frame until the sector is within a degree of the pointer.
Routine IngotStack_QvGM::TurnRoulette(float endAngle) {
    RouletteTurn turn{.endAngle = endAngle, .tempAngle = RouletteTurn::TempAngle(roulette_->Angle())};
    for (bool arrived = false; !arrived;) {
        co_await NextFrame();
        float angle = roulette_->Angle();
        arrived = turn.Step(angle, Time::Delta());
        roulette_->SetAngle(angle);
    }
}

// --- The nine-cell respin ---

// The second board of a feature, or nothing when it came without its cells: the feature is then not played.
std::optional<Board> IngotStack_QvGM::BeginFeature(Feature which, int cells) {
    const Board board = SymbolsOf(Round().SlotInfo_Frist);
    if (std::ssize(board) != cells) {
        LogWarning("第二盤格數不符: {}", board.size());
        return std::nullopt;
    }
    feature = which;
    LockExit(true);
    CheckBGM();
    return board;
}

Routine IngotStack_QvGM::Respin() {
    const std::optional<Board> respin = BeginFeature(Feature::Respin, kCellCount);
    if (!respin) {
        Settle();
        co_return;
    }
    關閉中獎動畫();
    const Board second = *respin;
    const Board first = reels->mResult;
    respinFirst_ = first;
    LightCentreIngot();
    PlayOnce(IngotStackBingo);
    co_await Seconds(kCentreIngot);
    GameAudio().PlaySound(IngotStack9_Into);
    co_await banner->Show({.title = Tr("ingot.respin")}, kTransition);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (first[cell] == IngotStack && cell != 4) reels->Cell(cell).Pulse(true);
    }
    co_await Seconds(kIngotsShow);
    // The symbols show plainly again for the roll; the centre decoration stays down until the second board's show.
    for (int cell = 0; cell < kCellCount; ++cell) reels->Cell(cell).Calm();
    marksShown_ = false;
    GameAudio().PlaySound(IngotStack9_Roll);
    co_await RollTo(second);
    // The respin's win counts up from its landing, through its award.
    Pay();
    co_await Seconds(kRespinAward);
    DimCentreIngot();

    const double lineBet = stake.LineBet();
    Outcome shown{.wins = LineWins(second, stake.lines, PaysInUse(Room().MagnificationForm), lineBet)};
    if (!shown.wins.empty()) GameAudio().PlaySound(OtherBingo);
    // An ingot line lights and frames its ingots; an empty cell that leads it stays as it is.
    const std::vector<int> ingotLines = IngotLines(second, stake.lines);
    Cells ingotCells;
    for (const int line : ingotLines) {
        Win ingots{.line = line, .symbol = IngotStack};
        for (const int cell : Lines()[line - 1]) {
            if (second[cell] == IngotStack) ingots.cells.push_back(cell);
        }
        ingots.count = static_cast<int>(ingots.cells.size());
        ingotCells.insert(ingotCells.end(), ingots.cells.begin(), ingots.cells.end());
        shown.wins.push_back(std::move(ingots));
    }
    winShow->ShowAll(shown);
    for (const int cell : ingotCells) reels->Front(cell).Frame(true);
    if (!ingotLines.empty()) {
        if (!TsetStaticVar) GameAudio().PlaySound(IngotStackGameBingo);
        if (std::ssize(ingotLines) >= kGroupLines) {
            LightJackpot(0);
        } else {
            for (const int line : ingotLines) LightJackpot(line);
        }
        ShowScoreboard(true);
        co_await Seconds(std::ssize(ingotLines) >= kGroupLines ? kAllLines : kFewLines);
    }
    GameAudio().StopSound(IngotStackGameBingo);
    Round().SubGameInfo = 0;
    Settle();
    feature = Feature::None;
    LockExit(false);
}

// --- The gold board ---

void IngotStack_QvGM::SwitchBoards(bool gold) {
    mainWindow_->SetActive(!gold);
    goldWindow_->SetActive(gold);
}

Routine IngotStack_QvGM::GoldBoard() {
    const std::optional<Board> board = BeginFeature(Feature::GoldBoard, kGoldCells);
    if (!board) {
        Settle();
        co_return;
    }
    const Board final = *board;
    const Board first = reels->mResult;
    // The hall's marquees stand down for the gold board; the hall brings them back.
    Sys().mMarqueeManagerCtrl(false);
    // The first board's win show stays up through the opening, and closes as the transition takes the boards away.
    LightCentreIngot();
    PlayOnce(IngotStackBingo);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (first[cell] == IngotStack) reels->Cell(cell).Pulse(true);
    }
    co_await Seconds(kCentreIngot);
    GameAudio().PlaySound(IngotStack25_Into);
    關閉中獎動畫();
    co_await banner->Show({.title = Tr("ingot.gold_board")}, kTransition);

    // The 3x3 board stands in the middle, its ingots framed and playing, and blanks around it.
    Board opening(kGoldCells, None);
    for (int cell = 0; cell < kCellCount; ++cell) opening[GoldCellOf(cell)] = first[cell];
    SwitchBoards(true);
    gold_->Show(opening);
    for (int cell = 0; cell < kGoldCells; ++cell) {
        gold_->Cell(cell).Frame(opening[cell] == IngotStack, look::kGold);
        if (opening[cell] == IngotStack) gold_->Cell(cell).Pulse(true);
    }
    co_await Seconds(kIngotsShow);
    // Once the first board's ingots have played, the light goes over the board and its first roll begins.
    GameAudio().PlaySound(IngotStack25_Light);

    // The ingots that stand stay; every ingot of the final board but the centre's lands over the rolls, those that
    // stand as well, again where they are.
    Board standing(kGoldCells, None);
    standing[kGoldCentre] = IngotStack;
    for (int cell = 0; cell < kGoldCells; ++cell) {
        if (opening[cell] == IngotStack && final[cell] == IngotStack) standing[cell] = IngotStack;
    }
    Cells ingots;
    for (int cell = 0; cell < kGoldCells; ++cell) {
        if (final[cell] == IngotStack && cell != kGoldCentre) ingots.push_back(cell);
    }
    const std::array<Cells, kRolls> rolls = StageIngots(ingots);
    // The opening's other symbols roll away with the first roll; the standing ingots stop playing and keep their
    // frames.
    Board rolling = opening;
    for (int cell = 0; cell < kGoldCells; ++cell) {
        if (standing[cell] != IngotStack) rolling[cell] = None;
        gold_->Cell(cell).Pulse(false);
        gold_->Cell(cell).Frame(standing[cell] == IngotStack, look::kGold);
    }
    gold_->mResult = rolling;
    for (int roll = 0; roll < kRolls; ++roll) co_await RollGold(roll, rolls[roll]);

    gold_->Show(final);
    const std::vector<int> wins = GoldWins(final);
    for (int group = 1; group <= kGroups; ++group) co_await AwardGroup(group, wins);
    goldShow_->Clear();

    GameAudio().PlaySound(IngotStack25_End);
    GameAudio().StopSound(IngotStackGameBingo);
    for (int cell = 0; cell < kGoldCells; ++cell) gold_->Cell(cell).Calm();
    SwitchBoards(false);
    DimCentreIngot();
    marksShown_ = false;
    reels->Show(Board(kCellCount, IngotStack));
    Round().SubGameInfo = 0;
    Settle();
    feature = Feature::None;
    LockExit(false);
}

// The cells without an ingot turn, from whatever they show; those of this roll's share land on one.
Routine IngotStack_QvGM::RollGold(int roll, const Cells& landing) {
    Board next = gold_->mResult;
    std::vector<int> turning;
    for (int cell = 0; cell < kGoldCells; ++cell) {
        if (next[cell] != IngotStack) turning.push_back(cell);
    }
    for (const int cell : landing) next[cell] = IngotStack;
    gold_->mResult = next;
    goldTurning_ = turning;
    goldLanding_ = landing;
    gold_->ReelRoll(turning, StopGoldColumns(turning));
    co_await Until([this] { return gold_->AtRest(); });
    goldLanding_.clear();
    for (const int cell : landing) {
        gold_->Cell(cell).Land();
        gold_->Cell(cell).Frame(true, look::kGold);
    }
    if (!landing.empty()) PlayOnce(IngotStackBingo);
    LogInfo("金磚第{}轉: {}", roll + 1, landing.size());
    co_await Seconds(kGoldLanding);
}

// The columns stop one after another, each with its turning cells together.
Routine IngotStack_QvGM::StopGoldColumns(Cells turning) {
    co_await Seconds(kGoldLead);
    for (int column = 0; column < kGoldSide; ++column) {
        co_await Seconds(kGoldLead / 2);
        for (const int cell : turning) {
            if (cell / kGoldSide == column) gold_->Stop(cell);
        }
    }
    gold_->getResult = true;
}

// A column that lands an ingot chimes once it has come to rest: as the last of its turning cells settles.
void IngotStack_QvGM::OnGoldLanded(int cell) {
    std::erase(goldTurning_, cell);
    const auto inColumn = [column = cell / kGoldSide](int other) { return other / kGoldSide == column; };
    if (std::ranges::none_of(goldTurning_, inColumn) && std::ranges::any_of(goldLanding_, inColumn)) {
        GameAudio().PlaySound(IngotStackHIt);
    }
}

void IngotStack_QvGM::DarkenGoldIngots() {
    constexpr Color kDarkFrame = Rgb(0x6B5516);
    for (int cell = 0; cell < kGoldCells; ++cell) {
        if (gold_->mResult.at(cell) != IngotStack) continue;
        gold_->Front(cell).Dim(true, goldShow_->dimming);
        gold_->Front(cell).Frame(true, kDarkFrame);
    }
}

// One framed group: its lines of three ingots light, and its jackpots join the shown credit. They stay lit until the
// next group's light comes on.
Routine IngotStack_QvGM::AwardGroup(int group, const std::vector<int>& wins) {
    // Each group's light comes on with its own sound, and ends the last group's chime; every ingot goes dark, and the
    // scoreboard comes up afresh.
    goldShow_->Clear();
    PutOutJackpots();
    ShowScoreboard(false);
    GameAudio().StopSound(IngotStackGameBingo);
    GameAudio().PlaySound(IngotStack25_Light);
    DarkenGoldIngots();
    ShowScoreboard(true);
    std::vector<int> lines;
    for (const int line : wins) {
        if (line / kGroupLines == group - 1) lines.push_back(line);
    }
    if (!lines.empty()) {
        if (!TsetStaticVar) GameAudio().PlaySound(IngotStackGameBingo);
        for (const int line : lines) {
            goldShow_->ShowWin({.line = line + 1, .symbol = IngotStack, .count = 3, .cells = GoldLines()[line]});
        }
        if (std::ssize(lines) >= kGroupLines) {
            LightJackpot(0);
        } else {
            for (const int line : lines) LightJackpot(line % kGroupLines + 1);
        }
        Round().SubGameBonus = std::max(0.0, Round().SubGameBonus - GroupJackpot(wins, group));
        CountOn();
        co_await Seconds(std::ssize(lines) >= kGroupLines ? kWholeGroupShow : kGroupShow);
    }
    co_await Seconds(kGroupAfter);
}

}  // namespace gh::ingot_stack
