#include "games/slots/LinguineRosso/Manager.h"

#include "games/history/GameHistory.h"
#include "games/slots/LinguineRosso/History.h"
#include "games/slots/LinguineRosso/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotScene.h"

namespace gh::linguine_rosso {
namespace {

using enum LinguineRosso_Sound;
using Song = LinguineRosso_Song;

// Reels, in seconds.
constexpr float kStopGap = 0.15f;
constexpr float kRespinStopGap = 0.25f;
constexpr float kTurboWait = 0.05f;
constexpr float kHoldLead = 1;
constexpr float kHold = 2;

// The shows, in seconds.
constexpr float kLineShow = 2;
constexpr float kTriggerHold = 0.5f;  // show type 2's time: the trigger round celebrates nothing
constexpr float kStopShow = 1;
constexpr float kYellowAnnounced = 0.6f;
constexpr float kEndHoldWithTomatoes = 1;  // in auto play, so that the tomatoes of a plain round can be seen
constexpr float kScatterWait = 1;
constexpr float kBoardAnnounced = 1.2f;
constexpr float kBoardOpens = 2.4f;
constexpr float kSleepAfter = 2;
constexpr float kSnoreAfter = 3;
constexpr float kBoardMove = 0.6f;
constexpr std::array kRespinOpening{2.4f, 1.0f, 3.0f, 1.0f};
constexpr std::array kFourBoardOpening{2.7f, 1.7f, 2.1f, 1.5f};
// The endings: until the count, the count, its end, the hit; then the settlement and the rest of the show.
constexpr std::array kEndingToSettlement{2.0f, 3.3f, 0.6f, 1.0f};
constexpr float kEndingAfterSettlement = 2.3f;
constexpr float kEndingClose = 2;
constexpr float kRespinEndingBack = 2.4f;
constexpr float kFourBoardEndingPlate = 2;
constexpr float kFourBoardEndingSettlementMessage = 1.2f;
constexpr float kFourBoardEndingBack = 3;
constexpr float kRecapShow = 3;
constexpr float kRecapClose = 2;

// The four boards, each at a little under half its size.
constexpr float kFourBoardScale = 0.48f;
constexpr std::array<Vec2, kBoards> kFourBoardPlaces{Vec2{-248, 130}, Vec2{248, 130}, Vec2{-248, -130},
                                                     Vec2{248, -130}};
constexpr int kLastGoldSymbol = Chef;

constexpr const char* kTestBetUnits =
    "0.01_0.02_0.03_0.04_0.05_0.06_0.07_0.08_0.09_0.10_0.15_0.20_0.25_0.30_0.35_0.40_0.45";
constexpr int kTestLines = 10;
constexpr int kTestRate = 100;
constexpr double kTestCredit = 20'000;

// A closed board shows gold symbols: none of them a tomato or a scatter.
Board ClosedBoard() {
    Board board(kCells);
    for (int& cell : board) cell = Random::Range(Gratin, kLastGoldSymbol + 1);
    return board;
}

std::vector<int> Slice(const std::vector<int>& list, int step, int cells) {
    std::vector<int> slice(cells, 0);
    for (int cell = 0; cell < cells && step * cells + cell < std::ssize(list); ++cell) {
        slice[cell] = list[step * cells + cell];
    }
    return slice;
}

}  // namespace

// Without the server: a room of its own, and the store's test board.
void LinguineRosso_QvGM::OnCreate() {
    PlayedBackGame::OnCreate();
    if (TsetStaticVar) {
        Room().TestProJectSetting(kTestBetUnits, 0, 1, kTestLines);
        UserInterfaceInfo().Rate = Room().ConversionRaito = kTestRate;
        MainUser().SetCurCredit(kTestCredit);
    }
}

LinguineRosso_QvGM::LinguineRosso_QvGM() {
    cues = {.normalSong = Song::LGR_NormalGameBGM,
            .reelStart = LGR_reelstart,
            .reelStop = LGR_reelstop,
            .anticipation = LGR_reelroll,
            .celebration = LGR_megawin};
    rhythm = {.gap = kStopGap, .turboWait = kTurboWait, .holdLead = kHoldLead, .hold = kHold};
    times.highlight = kLineShow;
    tick = Tick::Both;
}

void LinguineRosso_QvGM::OnStart() {
    for (int board = 0; board < kBoards; ++board) {
        HoldBoard& hold = *boards[board];
        hold.reels->paint = [this, board](CellView& view, int cell) { PaintFeatureCell(board, view, cell); };
        hold.onCaught.Subscribe(*this, [this, board](int cell) {
            const int symbol = boards[board]->reels->mResult.at(cell);
            PlayTomatoLanding(symbol);
            const std::vector<int>& values = boardValues_.at(board);
            const TomatoColor color = symbol == Tomato_yellow && !bonus.smallbonusTime ? kYellow : kRed;
            ShowTomatoText(boards[board]->reels->Cell(cell),
                           TextOf(TomatoPhase::Land, "hit", cell < std::ssize(values) ? values[cell] : 0, color));
        });
        hold.onColumnStop.Subscribe(*this, [this] { PlayOnce(cues.reelStop); });
        hold.reels->onLanded.Subscribe(*this, [this, board](int cell) {
            if (boards[board]->reels->mResult.at(cell) == Scatter) {
                boards[board]->reels->Cell(cell).Land();
                GameAudio().PlaySound(LGR_symbol_bell);
            }
        });
    }
    freeGamePanel->NameSpins(Tr("lgr.respins"));
    GameAudio().PlaySound(LGR_startgame);
    PlayedBackGame::OnStart();
}

bool LinguineRosso_QvGM::CheckBGM() {
    if (bonus.bonusTime || bonus.smallbonusTime || GameAudio().IsSpecialSongPlaying(cues.normalSong)) {
        return false;
    }
    GameAudio().PlaySong(cues.normalSong);
    return true;
}

// --- The steps of a round ---

LinguineRosso_QvGM::StepList LinguineRosso_QvGM::ReadSteps() const {
    const GameInfoGlobal& store = Round();
    StepList steps;
    const Board main = SymbolsOf(store.SlotInfo);
    steps.boards.push_back(main);
    steps.kinds.push_back(Kind::Base);
    steps.values.push_back(Slice(store.PlayerFightMove, 0, kCells));
    if (!store.FreeGameAction || std::ssize(main) != kCells) {
        return steps;
    }
    TomatoRecord record = TomatoesOf(main, steps.values.front());
    bool fourBoards = record.isHardRespin;
    if (!fourBoards && record.isRespin) {
        // The respin game ends with the lists, on a full board, or where a third yellow tomato opens the four boards.
        for (int respin = 0; respin < std::ssize(store.WheelInfo) / kCells; ++respin) {
            steps.boards.push_back(BoardAt(store.WheelInfo, respin, kCells));
            steps.kinds.push_back(Kind::Respin);
            steps.values.push_back(Slice(store.LeftWild_X, respin, kCells));
            record = TomatoesOf(steps.boards.back(), steps.values.back());
            if (record.isHardRespin) {
                fourBoards = true;
                break;
            }
            if (record.Count() == kCells) break;
        }
    }
    if (fourBoards) {
        const int respins = std::min<int>(std::ssize(store.EnemyFightMove) / kFourBoardCells, kFourBoardRespins);
        for (int respin = 0; respin < respins; ++respin) {
            steps.boards.push_back(BoardAt(store.EnemyFightMove, respin, kFourBoardCells));
            steps.kinds.push_back(Kind::FourBoard);
            steps.values.push_back(Slice(store.RightWild_X, respin, kFourBoardCells));
        }
    }
    return steps;
}

std::vector<Board> LinguineRosso_QvGM::ResultBoards() const {
    return ReadSteps().boards;
}

Board LinguineRosso_QvGM::BoardOf(int step, int board) const {
    const Board& all = Boards().at(step);
    return std::ssize(all) >= (board + 1) * kCells ? BoardAt(all, board, kCells)
                                                   : Board(kCells, LinguineRosso_SlotName::None);
}

std::vector<int> LinguineRosso_QvGM::ValuesOf(int step, int board) const {
    return Slice(values_.at(step), board, kCells);
}

void LinguineRosso_QvGM::StartRound() {
    sleep_.Stop();
    bonus.yellowTomatoAnim = false;
    GameAudio().StopSound(LGR_symbol_wild_sleep);
    for (int cell = 0; cell < kCells; ++cell) reels->Cell(cell).Calm();
    PlayedBackGame::StartRound();
    if (Step() == 0) {
        StepList steps = ReadSteps();
        kinds_ = std::move(steps.kinds);
        values_ = std::move(steps.values);
        mainValues_ = values_.front();
        roundLocal_ = 0;
        lineWin_ = 0;
        tomatoes_.clear();
        bonus.mutiplier = Steps() > 0 ? Round().FreeGameMultiplier : 0;
        return;
    }
    ++bonus.Totalspins;
    bonus.spins = std::max(bonus.spins - 1, 0);
    if (KindAt(Step()) == Kind::Respin) {
        respinLamps->Show(bonus.spins);
        GameAudio().PlaySound(LGR_Bar_countdown);
    }
    LocalUpdate();
}

Board LinguineRosso_QvGM::ResultBoard() const {
    return Step() == 0 ? Boards().front() : reels->mResult;
}

Outcome LinguineRosso_QvGM::Evaluate(const Board& board) {
    oldTomatoes_ = tomatoes_;
    tomatoes_.clear();
    switch (KindAt(Step())) {
        case Kind::Base: {
            tomatoes_.push_back(TomatoesOf(board, values_.front()));
            Outcome lines{.wins = LineWins(board, stake, Room().MagnificationForm)};
            lineWin_ = lines.Total();
            roundLocal_ = lineWin_;
            return lines;
        }
        case Kind::Respin: tomatoes_.push_back(TomatoesOf(BoardOf(Step(), 0), ValuesOf(Step(), 0))); return {};
        case Kind::FourBoard:
            for (int number = 0; number < kBoards; ++number) {
                tomatoes_.push_back(RedTomatoesOf(BoardOf(Step(), number), ValuesOf(Step(), number), number));
            }
            return {};
    }
    return {};
}

void LinguineRosso_QvGM::PaintCell(CellView& view, int cell) {
    const int symbol = reels->mResult.at(cell);
    view.Show(symbol);
    const std::vector<int>& values = values_.empty() ? Round().PlayerFightMove : mainValues_;
    PaintTomato(view, IsTomato(symbol), cell < std::ssize(values) ? values[cell] : 0);
}

// In a feature the green tomatoes are red, and in the four-board game the yellow ones too.
void LinguineRosso_QvGM::PaintFeatureCell(int board, CellView& view, int cell) {
    int symbol = boards.at(board)->reels->mResult.at(cell);
    if (symbol == Tomato_green || (symbol == Tomato_yellow && bonus.smallbonusTime)) symbol = Tomato_red;
    view.Show(symbol);
    // The respin game blurs the symbols that are no tomato; the four-board game's are golden.
    if (bonus.bonusTime && symbol >= Gratin && symbol <= Badge) {
        view.icon->SetSprite(BlurredSymbolSprite(symbol));
    } else if (bonus.smallbonusTime && symbol >= Gratin && symbol <= Badge) {
        view.icon->SetSprite(fmt::format("Gold{}", symbol));
    }
    const std::vector<int>& values = boardValues_.at(board);
    PaintTomato(view, IsTomato(symbol), cell < std::ssize(values) ? values[cell] : 0);
}

void LinguineRosso_QvGM::PlayTomatoTexts(TomatoPhase phase, std::string_view red, std::string_view yellow,
                                         bool landedOnly) {
    const bool feature = features->ActiveSelf();
    for (int number = 0; number < std::ssize(tomatoes_); ++number) {
        if (feature && !InPlay(number)) continue;
        ReelSet& shown = feature ? *boards.at(number)->reels : *reels;
        const TomatoRecord& record = tomatoes_[number];
        for (std::size_t index = 0; index < record.cells.size(); ++index) {
            const int cell = record.cells[index];
            if (landedOnly && std::ssize(oldTomatoes_) > number && oldTomatoes_[number].Holds(cell)) continue;
            const TomatoColor color = record.colors[index] == kYellow ? kYellow : kRed;
            const std::string_view name = color == kYellow ? yellow : red;
            if (!name.empty()) ShowTomatoText(shown.Cell(cell), TextOf(phase, name, record.values[index], color));
        }
    }
}

void LinguineRosso_QvGM::PlayTomatoLanding(int symbol) const {
    const auto once = [](LinguineRosso_Sound sound) {
        if (!GameAudio().IsSoundPlaying(sound)) GameAudio().PlaySound(sound);
    };
    if (symbol == Tomato_yellow && !bonus.smallbonusTime) {
        once(LGR_Potato_Y_hit);
    } else if (symbol == Tomato_green && !bonus.bonusTime) {
        once(LGR_Potato_G_hit);
    } else if (IsTomato(symbol)) {
        once(bonus.smallbonusTime ? LGR_Potato_FreeR_hit1 : LGR_Potato_R_hit1);
    }
}

// The tomatoes settle: what still rings of the respins gives way to it.
void LinguineRosso_QvGM::PlayTomatoSettlement() {
    if (GameAudio().IsSoundPlaying(LGR_Tomato_Free_Settlement)) return;
    for (const LinguineRosso_Sound sound :
         {LGR_Potato_FreeR_hit1, LGR_Potato_FreeR_hit2, LGR_symbol_bellhit1, LGR_symbol_bellhit2, LGR_reelstop}) {
        GameAudio().StopSound(sound);
    }
    GameAudio().PlaySound(LGR_Tomato_Free_Settlement);
}

void LinguineRosso_QvGM::OnReelLanded(int reel) {
    PlayOnce(cues.reelStop);
    for (const int cell : reels->CellsOf(reel)) {
        const int symbol = reels->mResult.at(cell);
        if (IsTomato(symbol)) {
            reels->Cell(cell).Land();
            PlayTomatoLanding(symbol);
            if (!tomatoes_.empty() && Tomatoes().Holds(cell)) {
                const auto at = std::ranges::find(Tomatoes().cells, cell) - Tomatoes().cells.begin();
                const TomatoColor color = Tomatoes().colors.at(at) == kYellow ? kYellow : kRed;
                ShowTomatoText(reels->Cell(cell), TextOf(TomatoPhase::Land, "hit", Tomatoes().values.at(at), color));
            }
        }
    }
    // Two yellow tomatoes or more so far are announced a moment later, and stay lit until the round is shown.
    const int yellows = tomatoes_.empty() ? 0 : Tomatoes().axisYellow.at(reel);
    if (yellows >= 2 && !bonus.yellowTomatoAnim && Step() == 0) {
        bonus.yellowTomatoAnim = true;
        After(kYellowAnnounced, [this] {
            for (std::size_t index = 0; index < Tomatoes().cells.size(); ++index) {
                if (Tomatoes().colors[index] == kYellow) reels->Cell(Tomatoes().cells[index]).Pulse(true);
            }
        });
    }
}

// Two yellow tomatoes up to the reel before, and no more than five up to this one.
bool LinguineRosso_QvGM::Anticipates(int reel) const {
    if (Step() != 0 || reel < 2 || tomatoes_.empty()) return false;
    const std::array<int, 5>& yellows = Tomatoes().axisYellow;
    return yellows.at(reel) >= 2 && yellows.at(reel) <= 5 && yellows.at(reel - 1) >= 2;
}

void LinguineRosso_QvGM::ReelRoll() {
    if (Step() == 0) {
        SlotGame::ReelRoll();
        return;
    }
    const bool turbo = UserInterfaceInfo().IsQuick;
    const float gap = turbo ? kTurboWait / kGrid.Reels() : (KindAt(Step()) == Kind::Respin ? kRespinStopGap : kStopGap);
    Flags().準備完成 = true;
    for (int number = 0; number < kBoards; ++number) {
        if (!InPlay(number)) continue;
        HoldBoard& hold = *boards[number];
        const Board next = BoardOf(Step(), number);
        boardValues_.at(number) = ValuesOf(Step(), number);
        Cells caught;
        for (int cell = 0; cell < kCells; ++cell) {
            if (IsTomato(next[cell]) && !hold.IsHeld(cell)) caught.push_back(cell);
        }
        StartRoutine(hold.Spin(next, caught, gap));
    }
}

// In a feature the reels stop at their own pace.
void LinguineRosso_QvGM::QuickResult() {
    if (Step() == 0) SlotGame::QuickResult();
}

bool LinguineRosso_QvGM::ReelsAtRest() const {
    if (Step() == 0) return reels->AtRest();
    for (int number = 0; number < kBoards; ++number) {
        if (InPlay(number) && !boards[number]->reels->AtRest()) return false;
    }
    return true;
}

void LinguineRosso_QvGM::LocalUpdate() {
    const bool running = bonus.bonusTime || bonus.smallbonusTime;
    freeGamePanel->LocalUpdate(FreeGameTracker{.bonusTime = running,
                                               .spins = bonus.spins,
                                               .total = bonus.smallbonusTime ? kFourBoardRespins : kRespins,
                                               .bonusWin = running ? lineWin_ : 0});
}

void LinguineRosso_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        GameAudio().StopSong(Song::LGR_NormalGameBGM);
        GameAudio().StopSong(Song::LGR_FreeGameBGM);
    }
}

// --- Idle ---

// A seat taken up again after a feature that the server has finished shows what it won, once.
void LinguineRosso_QvGM::Resume() {
    recapMultiple_ = Round().FreeGameAction ? Round().FreeGameMultiplier : 0;
}

Routine LinguineRosso_QvGM::BeforeSpin() {
    if (recapMultiple_ > 0) {
        FreeRunStart();
        co_await StartRoutine(Recap(std::exchange(recapMultiple_, 0)));
        _S->NextStep();
    }
    if (HasNextStep() && KindAt(Step() + 1) != KindAt(Step())) {
        FreeRunStart();
        co_await StartRoutine(KindAt(Step() + 1) == Kind::Respin ? OpenRespinGame() : OpenFourBoardGame());
        _S->NextStep();
    }
    LocalUpdate();
}

// --- Score ---

Routine LinguineRosso_QvGM::ShowScore() {
    Flags().跳過滾動紀錄 = false;
    switch (KindAt(Step())) {
        case Kind::Base: co_await ShowBaseRound(); break;
        case Kind::Respin: co_await ShowRespin(); break;
        case Kind::FourBoard: co_await ShowFourBoardRespin(); break;
    }
    co_await HoldEnd();
}

Routine LinguineRosso_QvGM::HoldEnd() {
    const bool tomatoes = Step() == 0 && Steps() == 0 && !tomatoes_.empty() && Tomatoes().Count() > 0;
    co_await StateSeconds(tomatoes && AutoPlayGoesOn() ? kEndHoldWithTomatoes : times.endHold);
}

// The first line in list order of a waiter, a lady or the chef has a sound of its own.
void LinguineRosso_QvGM::ShowLineWins() {
    winShow->ShowAll(outcome);
    winShow->HighlightFor(times.highlight);
    for (const Win& win : outcome.wins) {
        if (win.symbol == Waiter || win.symbol == Lady || win.symbol == Chef) {
            GameAudio().PlaySound(win.symbol == Waiter ? LGR_symbol_normal_blue
                                  : win.symbol == Lady ? LGR_symbol_normal_purple
                                                       : LGR_symbol_normal_red);
            return;
        }
    }
    PlayOnce(LGR_symbol_normal);
}

Routine LinguineRosso_QvGM::ShowBaseRound() {
    if (Steps() > 0) {
        // The round starts a feature: its lines are shown, and what the feature wins stays out of the credit and
        // the win until the feature settles.
        if (!outcome.wins.empty()) {
            ShowLineWins();
            // The award routine's own wait, on the wall clock; a tap ends it.
            co_await Until([until = Time::Now() + kLineShow] { return Time::Now() > until || Flags().跳過滾動紀錄; });
        }
        MainUser().SetArtWinCredit(lineWin_);
        const double before = MainUser().CurCredit() - MainUser().WinCredit();
        MainUser().SetArtCredit(before);
        HoldShownCredit(before);
        co_await StateSeconds(kTriggerHold);
        co_return;
    }
    if (!outcome.wins.empty()) ShowLineWins();
    co_await CountUp();
    co_await CelebrateWin(GetWinCredit_OnlySlot());
    if (outcome.wins.empty() && Tomatoes().Count() > 0) {
        sleep_ = StartRoutine(SleepTomatoes());
    }
}

Routine LinguineRosso_QvGM::SleepTomatoes() {
    co_await Seconds(kSleepAfter);
    for (const int cell : Tomatoes().cells) reels->Cell(cell).Pulse(true);
    co_await Seconds(kSnoreAfter);
    GameAudio().PlaySound_Loop(LGR_symbol_wild_sleep);
}

// A respin that lands a tomato shows it, and gives three respins again. The game ends with the server's lists.
Routine LinguineRosso_QvGM::ShowRespin() {
    const int before = oldTomatoes_.empty() ? 0 : oldTomatoes_.front().Count();
    if (Tomatoes().Count() > before) {
        for (const int cell : Tomatoes().cells) {
            if (!oldTomatoes_.front().Holds(cell)) boards[0]->reels->Cell(cell).Pulse(true);
        }
        PlayTomatoTexts(TomatoPhase::Collect, "hit1", "fix", true);
        GameAudio().PlaySound(LGR_Potato_R_hit2);
        co_await Seconds(kStopShow);
        PlayTomatoTexts(TomatoPhase::Waiting, "hit1", "hit2");
        if (!Tomatoes().isHardRespin) {
            bonus.spins = kRespins;
            respinLamps->Show(bonus.spins);
            GameAudio().PlaySound(LGR_Bar_reset);
            LocalUpdate();
        }
    }
    if (IsLastStep()) {
        co_await EndRespinGame();
        co_await CelebrateWin(GetWinCredit_OnlySlot());
    }
}

Routine LinguineRosso_QvGM::ShowFourBoardRespin() {
    bool landed = false;
    for (int number = 0; number < kBoards; ++number) {
        for (const int cell : Tomatoes(number).cells) {
            if (std::ssize(oldTomatoes_) > number && oldTomatoes_[number].Holds(cell)) continue;
            boards[number]->reels->Cell(cell).Pulse(true);
            landed = true;
        }
    }
    if (landed) {
        PlayTomatoTexts(TomatoPhase::Collect, "hit1", "fix", true);
        GameAudio().PlaySound(LGR_Potato_FreeR_hit2);
        co_await Seconds(kStopShow);
        PlayTomatoTexts(TomatoPhase::Waiting, "hit1", "hit1");
    }
    // The first board in play whose scatters show, of the first three, opens the next board that is closed.
    const auto closed = std::ranges::find(inPlay_, false);
    for (int number = 0; number < kBoards - 1 && closed != inPlay_.end(); ++number) {
        const Cells scatters = InPlay(number) ? ScattersOf(BoardOf(Step(), number)) : Cells{};
        if (scatters.empty()) continue;
        const int opens = static_cast<int>(closed - inPlay_.begin());
        co_await Seconds(kScatterWait);
        for (const int cell : scatters) {
            boards[number]->reels->Cell(cell).Frame(true);
            boards[number]->reels->Cell(cell).Pulse(true);
        }
        GameAudio().PlaySound(opens == 1 ? LGR_symbol_bellhit1 : LGR_symbol_bellhit2);
        co_await Seconds(kBoardAnnounced);
        closedCovers[opens]->Get<Animator>().Play("Open");
        co_await Seconds(kBoardOpens);
        closedCovers[opens]->SetActive(false);
        inPlay_[opens] = true;
        for (const int cell : scatters) boards[number]->reels->Cell(cell).Calm();
        break;
    }
    if (IsLastStep()) {
        co_await EndFourBoardGame();
        co_await CelebrateWin(GetWinCredit_OnlySlot());
    }
}

// --- The features ---

void LinguineRosso_QvGM::ShowFeatureBoards(bool on) {
    features->SetActive(on);
    reels->GetNode().Parent()->SetActive(!on);
}

void LinguineRosso_QvGM::PlaceBoards(bool fourBoards, float seconds) {
    for (int number = 0; number < kBoards; ++number) {
        Node& window = *boards[number]->reels->GetNode().Parent();
        window.SetActive(fourBoards || number == 0);
        closedCovers[number]->SetActive(fourBoards && !InPlay(number));
        const Vec2 at = fourBoards ? kFourBoardPlaces[number] : Vec2{};
        const float scale = fourBoards ? kFourBoardScale : 1;
        if (seconds <= 0) {
            window.position = {at.x, at.y, window.position.z};
            window.SetScale(scale);
        } else {
            Tweens::Move(window, {at.x, at.y, window.position.z}, seconds).SetEase(Ease::InOutSine);
            Tweens::Scale(window, scale, seconds).SetEase(Ease::InOutSine);
        }
    }
}

BannerText LinguineRosso_QvGM::FeatureWinText(int multiple, double total) const {
    const bool fourBoards = bonus.smallbonusTime || (!kinds_.empty() && KindAt(Step()) == Kind::FourBoard);
    return {.title = Tr(fourBoards ? "lgr.four_boards" : "lgr.respin"),
            .headline = Phrase(fmt::format("x{}", multiple)),
            .rows = {{Tr("slot.total_win"), ScoreText(total)}}};
}

Routine LinguineRosso_QvGM::OpenRespinGame() {
    bonus = {.spins = kRespins, .mutiplier = bonus.mutiplier, .bonusTime = true};
    GameAudio().StopSong(Song::LGR_NormalGameBGM);
    GameAudio().PlaySound(LGR_FreeGame_title);
    for (const int cell : Tomatoes().cells) reels->Cell(cell).Pulse(true);
    co_await Seconds(kRespinOpening[0]);
    banner->Open({.title = Tr("lgr.respin"), .headline = Tr("lgr.respins_won", kRespins)});
    co_await Seconds(kRespinOpening[1]);
    for (int cell = 0; cell < kCells; ++cell) {
        const int symbol = reels->mResult.at(cell);
        if (symbol >= Gratin && symbol <= Badge) reels->Cell(cell).icon->SetSprite(BlurredSymbolSprite(symbol));
    }
    co_await Seconds(kRespinOpening[2]);
    respinLamps->GetNode().SetActive(true);
    respinLamps->Show(kRespins);
    GameAudio().PlaySound(LGR_Bar_in);
    co_await Seconds(kRespinOpening[3]);
    banner->Close();
    inPlay_ = {true, false, false, false};
    boardValues_[0] = mainValues_ = values_.front();
    Board shown = reels->mResult;
    std::ranges::replace(shown, static_cast<int>(Tomato_green), static_cast<int>(Tomato_red));
    boards[0]->Open(shown, Tomatoes().cells);
    PlaceBoards(false, 0);
    ShowFeatureBoards(true);
    PlayTomatoTexts(TomatoPhase::Waiting, "hit1", "hit2");
    GameAudio().PlaySong(Song::LGR_FreeGameBGM);
    LocalUpdate();
}

Routine LinguineRosso_QvGM::OpenFourBoardGame() {
    const bool inRespinGame = bonus.bonusTime;
    // The main board as it stands: the round's, or the respin game's last.
    const Board main = inRespinGame ? boards[0]->reels->mResult : reels->mResult;
    const std::vector<int> values = inRespinGame ? boardValues_[0] : values_.front();
    if (inRespinGame) {
        respinLamps->GetNode().SetActive(false);
        GameAudio().PlaySound(LGR_Bar_out);
    }
    bonus = {.spins = kFourBoardRespins, .mutiplier = bonus.mutiplier, .smallbonusTime = true};
    GameAudio().StopSong(Song::LGR_NormalGameBGM);
    GameAudio().StopSong(Song::LGR_FreeGameBGM);
    GameAudio().PlaySound(LGR_FreeGame_title_yellow);
    ReelSet& shown = inRespinGame ? *boards[0]->reels : *reels;
    for (int cell = 0; cell < kCells; ++cell) shown.Cell(cell).Pulse(IsTomato(main[cell]));
    co_await Seconds(kFourBoardOpening[0]);
    banner->Open({.title = Tr("lgr.four_boards"), .headline = Tr("lgr.respins_won", kFourBoardRespins)});
    GameAudio().PlaySound(LGR_FreeGame_BGchange_Hard);
    co_await Seconds(kFourBoardOpening[1]);
    banner->Close();
    inPlay_ = {true, false, false, false};
    Cells held;
    Board reds = main;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!IsTomato(main[cell])) continue;
        held.push_back(cell);
        reds[cell] = Tomato_red;
    }
    boardValues_[0] = values;
    boards[0]->Open(reds, held);
    for (int number = 1; number < kBoards; ++number) {
        boardValues_[number].assign(kCells, 0);
        boards[number]->Open(ClosedBoard(), {});
    }
    ShowFeatureBoards(true);
    PlaceBoards(true, kBoardMove);
    GameAudio().PlaySong(Song::LGR_SmallGameBGM);
    LocalUpdate();
    co_await Seconds(kFourBoardOpening[2]);
    PlayTomatoTexts(TomatoPhase::Collect, "hit1", "hit1");
    GameAudio().PlaySound(LGR_Potato_change);
    co_await Seconds(kFourBoardOpening[3]);
    PlayTomatoTexts(TomatoPhase::Waiting, "hit1", "hit1");
}

void LinguineRosso_QvGM::Settle() {
    LocalTotalWin = roundLocal_ + stake.totalBet * bonus.mutiplier;
    SettleWin();
}

// Both endings count the feature's win up to its settlement, which lets the credit show it, and then lead back to
// the main board, which keeps the feature's last tomatoes.
Routine LinguineRosso_QvGM::SettleFeature() {
    const int multiple = bonus.mutiplier;
    PlayTomatoSettlement();
    PlayTomatoTexts(TomatoPhase::Collect, "hit4", "hit");
    co_await Seconds(kEndingToSettlement[0]);
    PlayTomatoTexts(TomatoPhase::Settlement, "hit1a", "hit");
    banner->Open(FeatureWinText(multiple, stake.totalBet * multiple));
    GameAudio().PlaySound(LGR_FreeGame_settlement);
    GameAudio().PlaySound_Loop(LGR_FreeGame_settlement_coin);
    co_await Seconds(kEndingToSettlement[1]);
    PlayTomatoTexts(TomatoPhase::Settlement, "end1a", "end1a");
    GameAudio().PlaySound(LGR_FreeGame_settlement_countEnd);
    co_await Seconds(kEndingToSettlement[2]);
    GameAudio().PlaySound(LGR_FreeGame_settlement_hit1);
    GameAudio().StopSound(LGR_FreeGame_settlement_coin);
    co_await Seconds(kEndingToSettlement[3]);
    Settle();
    co_await Seconds(kEndingAfterSettlement);
    banner->Close();
    PlayTomatoTexts(TomatoPhase::SettlementClosed, "hit1", "hit");
}

Routine LinguineRosso_QvGM::EndRespinGame() {
    bonus.bonusTime = false;
    bonus.spins = 0;
    respinLamps->GetNode().SetActive(false);
    GameAudio().PlaySound(LGR_Bar_out);
    for (const int cell : Tomatoes().cells) boards[0]->reels->Cell(cell).Pulse(true);
    co_await SettleFeature();
    co_await Seconds(kEndingClose);
    mainValues_ = boardValues_[0];
    reels->Show(boards[0]->reels->mResult);
    ShowFeatureBoards(false);
    co_await Seconds(kRespinEndingBack);
    EndFeature();
}

Routine LinguineRosso_QvGM::EndFourBoardGame() {
    bonus.spins = 0;
    for (int number = 0; number < kBoards; ++number) {
        for (const int cell : Tomatoes(number).cells) boards[number]->reels->Cell(cell).Pulse(InPlay(number));
    }
    co_await SettleFeature();
    co_await Seconds(kEndingClose + kFourBoardEndingPlate);
    GameAudio().PlaySound(LGR_FreeGame_BGchange);
    co_await Seconds(kFourBoardEndingSettlementMessage);
    bonus.smallbonusTime = false;
    PlaceBoards(false, kBoardMove);
    mainValues_ = boardValues_[0];
    reels->Show(boards[0]->reels->mResult);
    co_await Seconds(kBoardMove);
    ShowFeatureBoards(false);
    co_await Seconds(kFourBoardEndingBack - kBoardMove);
    EndFeature();
}

void LinguineRosso_QvGM::EndFeature() {
    for (const Ref<HoldBoard>& board : boards) {
        for (int cell = 0; cell < kCells; ++cell) board->reels->Cell(cell).Calm();
    }
    bonus = {};
    inPlay_ = {};
    oldTomatoes_.clear();
    Round().FreeGameAction = false;
    MainPlaneManager::Instance()->LockExit(false);
    CheckBGM();
    LocalUpdate();
}

Routine LinguineRosso_QvGM::Recap(int multiple) {
    Round().FreeGameMultiplier = 0;
    Round().FreeGameAction = false;
    banner->Open(FeatureWinText(multiple, MainUser().TotalBet * multiple));
    GameAudio().PlaySound(LGR_FreeGame_settlement_hit1);
    co_await Seconds(kRecapShow);
    banner->Close();
    co_await Seconds(kRecapClose);
    MainPlaneManager::Instance()->LockExit(false);
}

// --- The scene ---

void BuildScene(Node& scene) {
    auto& game = AddGameManager<LinguineRosso_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Badge}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    game.features = AddNode(stage, "Features");
    for (int number = 0; number < kBoards; ++number) {
        HoldBoard& board = HoldBoard::AddTo(*game.features, fmt::format("Board{}", number), {},
                                            {.grid = kGrid, .size = game.reels->GetNode().size, .plainSymbols = Badge});
        game.boards[number] = board;
        Node& window = *board.reels->GetNode().Parent();
        Node& cover = AddNode(window, "Closed", {}, window.size);
        AddBox(cover, "Shade", kBlack.WithAlpha(0.55f), {}, window.size, 24);
        look::AddLabel(cover, "Caption", Tr("lgr.scatter_opens"), {}, {window.size.x, 90}, look::kGoldValue.Sized(64));
        cover.Add<Animator>(Clip("Open", kBoardOpens).Blink(1, 0.3f));
        game.closedCovers[number] = cover;
    }
    game.features->SetActive(false);
    game.respinLamps = LampRow::AddTo(stage, "RespinLamps", {-kSideColumnX, 60},
                                      {.count = kRespins, .off = "PlateEmpty", .on = "Plate", .size = {52, 52}});
    game.respinLamps->GetNode().SetActive(false);
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace gh::linguine_rosso
