#include "games/slots/LinguineRosso/Manager.h"

#include "engine/motion/Tween.h"
#include "games/history/GameHistory.h"
#include "games/slots/LinguineRosso/History.h"
#include "games/slots/LinguineRosso/Sounds.h"
#include "games/slots/LinguineRosso/TomatoFigures.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotGameStates.h"
#include "slot/kit/SlotScene.h"

namespace gh::linguine_rosso {
namespace {

using enum LinguineRosso_Sound;
using Song = LinguineRosso_Song;

constexpr Color kFaded = Gray(1, 75 / 255.f);  // a symbol behind a winning line, or on the board a feature leaves
// Only the pictures fade: the tomatoes and their values stand over the board and keep their light.
constexpr CellDimming kFadedBoard{.picture = kFaded, .label = kWhite};
// The game's songs stop at once.
constexpr bool kNoFade = false;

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
constexpr float kEndHoldWithTomatoes = 1;  // in auto play, so that the tomatoes outside a feature can be seen
constexpr float kScatterWait = 1;          // state
constexpr float kBoardAnnounced = 1.2f;
constexpr float kBoardOpens = 2.4f;
constexpr float kSleepAfter = 2;
constexpr float kSnoreAfter = 3;
constexpr float kCoverStay = 1.6f;
constexpr float kRespinFrameAfter = 0.1f;  // state
constexpr std::array kRespinOpening{2.4f, 1.0f, 3.0f, 1.0f};
constexpr std::array kFourBoardOpening{2.7f, 1.7f, 2.1f, 1.5f};
// The endings, in seconds from their start.
struct EndingSteps {
    float count;       // the settlement's board, and its count
    float glow;        // the tomatoes glow as they are counted
    float countEnd;    // the count ends, and the plates go
    float hit;         // the win is struck
    float settlement;  // the credit takes the win
    float deaf;        // a press recorded so far is forgotten; the button stays out until the ending is over
    float closed;      // the tomatoes rest; the board stays kEndingClose more
};
constexpr EndingSteps kEnding{
    .count = 2, .glow = 2.3f, .countEnd = 5.3f, .hit = 5.9f, .settlement = 6.9f, .deaf = 7.2f, .closed = 9.2f};
constexpr float kEndingClose = 2;
constexpr float kRespinEndingBack = 2.4f;
constexpr float kFourBoardEndingPlate = 2;
constexpr float kFourBoardEndingSettlementMessage = 1.2f;  // to the boards' giving way
constexpr float kBackdropOut = 0.3f;
constexpr float kFourBoardEndingBack = 3;
constexpr float kRecapShow = 3;
constexpr float kWinTitleStrike = 0.6f;
// The recap goes in three steps: its title with the multiple and the total, as its backdrop starts to go; its card a
// second later; and what is left of it a second after that.
constexpr float kRecapCardStays = 1;
constexpr float kRecapBackdropStays = 1;
// In both endings the feature's boards, and the scene behind them, step back while the feature's multiple is struck
// and its total shows, and come forward again as the settlement's backdrop goes.
constexpr const char* kBoardsAtRest = "Rest";
constexpr const char* kBoardsOut = "HardSpinGameOut";
constexpr const char* kBoardsIn = "HardSpinGameIn";
constexpr const char* kSceneOut = "HardSpinGameOut_slot";
constexpr const char* kSceneIn = "HardSpinGameIn_slot";
constexpr float kBoardsMove = 0.5f;
constexpr float kBoardsBack = 0.9f;    // their scale, stepped back
constexpr float kBoardsFaded = 0.45f;  // their alpha
constexpr Color kSceneDarkened = Gray(0.55f);

// The frame that glows round a board while a respin turns it.
constexpr Vec2 kRespinFrameGlow{24, 24};
constexpr Color kRespinFrameColor = Rgb(0xFFB347);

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

// A scatter that lands appears and then stays, looping, until its reel turns again; one that opens a board is struck
// once and rests so.
constexpr float kScatterAppears = 0.3f;

void PlayScatter(CellView& view, std::string_view clip) {
    view.Land();  // the cell's animator, with the moves that every cell has
    Animator& animator = view.face->Get<Animator>();
    if (!animator.HasState("stay")) {
        animator.Add(Clip("appear", kScatterAppears).Pulse(0.25f))
            .Add(Clip("stay", 1.2).Looping().Pulse(0.05f))
            .Add(Clip("hit", 0.7).Pulse(0.2f))
            .Then("appear", "stay");
    }
    animator.Play(clip);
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
    // The state's clock runs from its start through a feature's ending: the show after a feature takes a skip at once.
    times.guardOnStateClock = true;
    tick = Tick::Both;
}

void LinguineRosso_QvGM::OnStart() {
    for (int board = 0; board < kBoards; ++board) {
        HoldBoard& hold = *boards[board];
        hold.reels->paint = [this, board](CellView& view, int cell) { PaintFeatureCell(board, view, cell); };
        // The four-board game's reels turn golden symbols too.
        hold.reels->dressPasser = [this, board](int reel, int passer, int symbol) {
            if (bonus.smallbonusTime && symbol >= Gratin && symbol <= Badge) {
                boards[board]->reels->ReelAt(reel).PasserAt(passer).SetSprite(fmt::format("Gold{}", symbol));
            }
        };
        hold.onCaught.Subscribe(*this, [this, board](int cell) {
            const int symbol = boards[board]->reels->mResult.at(cell);
            const std::vector<int>& values = boardValues_.at(board);
            const TomatoColor color = symbol == Tomato_yellow ? kYellow : kRed;
            PlayTomato(*boards[board]->reels, cell, color, cell < std::ssize(values) ? values[cell] : 0,
                       TomatoPhase::Land, "hit", false);
        });
        // A reel sounds its stop as it lands; a column that only holds tomatoes on every board, as it is told to stop.
        hold.onColumnStop.Subscribe(*this, [this](int column) {
            for (int number = 0; number < kBoards; ++number) {
                if (!Turns(number)) continue;
                for (const int cell : kGrid.CellsOf(column)) {
                    if (!boards[number]->IsHeld(cell)) return;
                }
            }
            PlayOnce(cues.reelStop);
        });
        hold.reels->onLanded.Subscribe(*this, [this, board](int cell) {
            PlayOnce(cues.reelStop);
            if (boards[board]->reels->mResult.at(cell) == Scatter) {
                PlayScatter(boards[board]->reels->Cell(cell), "appear");
                GameAudio().PlaySound(LGR_symbol_bell);
            }
        });
    }
    reels->onToldToStop.Subscribe(*this, [this](int reel) { AnnounceYellowTomatoes(reel); });
    // The main board's reels turn their symbols sharp, as they rest; only the respin game's run past blurred.
    reels->dressPasser = [this](int reel, int passer, int symbol) {
        reels->ReelAt(reel).PasserAt(passer).SetSprite(SymbolSprite(symbol));
    };
    // An anticipation frame goes as its reel lands.
    reels->hintsUntilLanded = true;
    freeGamePanel->NameSpins(Tr("lgr.respins"));
    // The background changes at once, with the boards' layout.
    freeGamePanel->sceneryFade = 0;
    // The feature's win, on its panel as in its settlement, is a credit.
    freeGamePanel->winText = [](double win) { return CreditText(win); };
    freeGamePanel->boxUp = [this](const FreeGameTracker&) { return winBoxUp_; };
    banner->onClosed.Subscribe(*this, [this] { ShadeBanner(1); });
    GameAudio().PlaySound(LGR_startgame);
    PlayedBackGame::OnStart();
    // Winning lines light their symbols and frames over a faded board; no line is drawn. The tomatoes and their values
    // stand over the board and keep their light.
    winShow->drawsPaths = false;
    winShow->dims = true;
    winShow->dimming = kFadedBoard;
}

bool LinguineRosso_QvGM::CheckBGM() {
    if (bonus.bonusTime || bonus.smallbonusTime || GameAudio().IsSpecialSongPlaying(cues.normalSong)) {
        return false;
    }
    GameAudio().PlaySong(cues.normalSong);
    return true;
}

void LinguineRosso_QvGM::點擊命令() {
    const auto* reset = _S ? _S->As<SlotGame_State_Reset>() : nullptr;
    if (reset == nullptr || !reset->HasLookedAtTheFreeGame() || !HasNextStep()) {
        SlotGame::點擊命令();
        return;
    }
    if (!Flags().IsOpenGame) {
        Flags().準備完成 = false;
        發出開始訊號();
    }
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
        // The respin game ends with the lists, on a full board, where a third yellow tomato opens the four boards, or
        // with its last respin: each takes one away, and one that lands a tomato while respins are left gives three.
        int spins = kRespins;
        for (int respin = 0; respin < std::ssize(store.WheelInfo) / kCells; ++respin) {
            const int before = record.Count();
            steps.boards.push_back(BoardAt(store.WheelInfo, respin, kCells));
            steps.kinds.push_back(Kind::Respin);
            steps.values.push_back(Slice(store.LeftWild_X, respin, kCells));
            record = TomatoesOf(steps.boards.back(), steps.values.back());
            if (record.isHardRespin) {
                fourBoards = true;
                break;
            }
            if (record.Count() == kCells || --spins == 0) break;
            if (record.Count() > before) spins = kRespins;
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
    fadedRest_ = false;
    for (RoutineHandle& announcement : std::exchange(announcements_, {})) announcement.Stop();
    if (std::exchange(messageUp_, false)) banner->Close();
    // The respin game's yellow tomatoes, once announced, stay so from respin to respin.
    if (!bonus.bonusTime) bonus.yellowTomatoAnim = false;
    GameAudio().StopSound(LGR_symbol_wild_sleep);
    for (int cell = 0; cell < kCells; ++cell) {
        reels->Cell(cell).Calm();
        ClosePlate(reels->Cell(cell));
    }
    PlayedBackGame::StartRound();
    if (Step() == 0) {
        StepList steps = ReadSteps();
        kinds_ = std::move(steps.kinds);
        values_ = std::move(steps.values);
        roundLocal_ = 0;
        lineWin_ = 0;
        tomatoes_.clear();
        bonus.mutiplier = Steps() > 0 ? Round().FreeGameMultiplier : 0;
        // The last feature's panel goes as a round without one starts; a round with one keeps it, as it stands,
        // until its own show writes it anew.
        if (bonus.mutiplier == 0 && std::exchange(winBoxUp_, false)) LocalUpdate();
        return;
    }
    // Each respin starts with no win on show; the feature's settlement shows the whole.
    MainUser().SetArtWinCredit(0);
    ++bonus.Totalspins;
    if (KindAt(Step()) == Kind::Respin) respinCounter->SpinGameBoardController(1, bonus.spins);
    bonus.spins = std::max(bonus.spins - 1, 0);
    LocalUpdate();
}

void LinguineRosso_QvGM::RollStart() {
    if (PlaysBack() && Round().FreeGameRound == 0 && Round().SpinsGameRound == 0 &&
        UserInterfaceInfo().CheckAutoType() == kAutoCounted) {
        --UserInterfaceInfo().AutoTime;
    }
    PlayedBackGame::RollStart();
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
            linesCounted_ = !lines.wins.empty();
            return lines;
        }
        case Kind::Respin:
            // No line pays in a respin: none is left counted.
            linesCounted_ = false;
            tomatoes_.push_back(TomatoesOf(BoardOf(Step(), 0), ValuesOf(Step(), 0)));
            return {};
        case Kind::FourBoard:
            for (int number = 0; number < kBoards; ++number) {
                tomatoes_.push_back(RedTomatoesOf(BoardOf(Step(), number), ValuesOf(Step(), number), number));
            }
            return {};
    }
    return {};
}

// A tomato of the main board comes in as its picture alone; its value is written over it as it lands.
void LinguineRosso_QvGM::PaintCell(CellView& view, int cell) {
    view.Show(reels->mResult.at(cell));
    PaintTomato(view, false, 0);
}

// In a feature the green tomatoes are red; the four-board game turns the yellow ones red as it opens.
void LinguineRosso_QvGM::PaintFeatureCell(int board, CellView& view, int cell) {
    int symbol = boards.at(board)->reels->mResult.at(cell);
    if (symbol == Tomato_green) symbol = Tomato_red;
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

// A tomato's landing sound, the figure of its colour for the phase, the text of its value, its layer by value and its
// plate, in that order.
void LinguineRosso_QvGM::PlayTomato(ReelSet& shown, int cell, TomatoColor color, int value, TomatoPhase phase,
                                    std::string_view name, bool loop) {
    CellView& view = shown.Cell(cell);
    if (phase == TomatoPhase::Land) {
        if (name == "hit" && view.Figure() != nullptr) return;
        PlayOnce(color == kYellow       ? LGR_Potato_Y_hit
                 : color == kGreen      ? LGR_Potato_G_hit
                 : bonus.smallbonusTime ? LGR_Potato_FreeR_hit1
                                        : LGR_Potato_R_hit1);
    }
    const TomatoMove move = MoveOf(phase, name, value, color);
    PlayTomatoFigure(view, color, phase, move.clip, loop);
    ShowTomatoText(view, TextOf(phase, name, value, color));
    StackByValue(view, value);
    if (color == kYellow || (color == kGreen && phase == TomatoPhase::Opening)) StackInFront(view);
    if (move.plate >= 0 && PlayPlate(view, move.plate)) {
        PlayOnce(bonus.smallbonusTime ? LGR_Potato_FreeR_hit2 : LGR_Potato_R_hit2);
    }
    if (move.settles) PlayTomatoSettlement();
    if (move.changes) GameAudio().PlaySound(LGR_Potato_change);
}

void LinguineRosso_QvGM::PlayTomatoes(Pick pick, TomatoPhase phase, std::string_view name, bool loop, bool landedOnly,
                                      bool skipKept) {
    const bool feature = features->ActiveSelf();
    for (int number = 0; number < std::ssize(tomatoes_); ++number) {
        if (feature ? !InPlay(number) : number > 0) continue;  // the main board is board 0
        ReelSet& shown = feature ? *boards.at(number)->reels : *reels;
        const TomatoRecord& record = tomatoes_[number];
        const bool hasOld = std::ssize(oldTomatoes_) > number;
        for (std::size_t index = 0; index < record.cells.size(); ++index) {
            const int cell = record.cells[index];
            if (landedOnly && hasOld && oldTomatoes_[number].Holds(cell)) continue;
            // A green tomato of the feature's boards is shown red.
            const auto color =
                static_cast<TomatoColor>(feature && record.colors[index] == kGreen ? kRed : record.colors[index]);
            const bool picked = pick == Pick::All || (pick == Pick::RedAndYellow && color != kGreen) ||
                                static_cast<int>(pick) == static_cast<int>(color);
            if (!picked) continue;
            // Once the yellow tomatoes are announced, those that stood before keep their announcement.
            if (skipKept && bonus.yellowTomatoAnim && hasOld && number == 0 && oldTomatoes_[0].Holds(cell) &&
                ((phase == TomatoPhase::Waiting && name == "hit2" && color == kYellow) ||
                 (phase == TomatoPhase::Announced && name == "hit"))) {
                continue;
            }
            PlayTomato(shown, cell, color, record.values[index], phase, name, loop);
        }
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
            const int value = tomatoes_.empty() ? 0 : Tomatoes().ValueAt(cell);
            PlayTomato(*reels, cell, static_cast<TomatoColor>(ColorOf(symbol)), value, TomatoPhase::Land, "hit", false);
        }
    }
}

// The yellow tomatoes up to a reel, once there are two or more, are announced a moment after it is told to stop; each
// reel that keeps the count up announces them again, with the new ones.
void LinguineRosso_QvGM::AnnounceYellowTomatoes(int reel) {
    const int yellows = tomatoes_.empty() ? 0 : Tomatoes().axisYellow.at(reel);
    if (yellows < 2 || Step() != 0) return;
    announcements_.push_back(After(kYellowAnnounced, [this, yellows] {
        if (tomatoes_.empty() || Step() != 0) return;  // the round has moved on
        int announced = 0;
        for (std::size_t index = 0; index < Tomatoes().cells.size() && announced < yellows; ++index) {
            if (Tomatoes().colors[index] != kYellow) continue;
            PlayTomato(*reels, Tomatoes().cells[index], kYellow, Tomatoes().values[index], TomatoPhase::Announced,
                       "hit", true);
            ++announced;
        }
        bonus.yellowTomatoAnim = true;
    }));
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
        if (!Turns(number)) continue;
        HoldBoard& hold = *boards[number];
        // A closed board turns under its cover and lands on golden symbols again.
        const Board next = InPlay(number) ? BoardOf(Step(), number) : ClosedBoard();
        boardValues_.at(number) = InPlay(number) ? ValuesOf(Step(), number) : std::vector<int>(kCells, 0);
        Cells caught;
        for (int cell = 0; cell < kCells; ++cell) {
            if (IsTomato(next[cell]) && !hold.IsHeld(cell)) caught.push_back(cell);
            // A scatter's stay ends as its reel turns away.
            if (hold.reels->Cell(cell).Symbol() == Scatter) hold.reels->Cell(cell).Calm();
        }
        StartRoutine(hold.Spin(next, caught, gap));
        StartRoutine(FrameSpin(number));
    }
}

// A board's respin frame glows while it turns, and goes a tenth of the state's clock after it has come to rest.
Routine LinguineRosso_QvGM::FrameSpin(int board) {
    Node& frame = *respinFrames[board];
    frame.SetActive(true);
    frame.Get<Animator>().Play("Glow");
    co_await Until([this, board] { return boards[board]->reels->AtRest(); });
    co_await StateSeconds(kRespinFrameAfter);
    frame.SetActive(false);
}

// In a feature a tap stops the reels of every board that turns at once, as it does the main board's; they land on one
// stop sound, the first landing's.
void LinguineRosso_QvGM::QuickResult() {
    if (Step() == 0) {
        // The announcements that are still to come give way to those of the reels stopped now.
        for (RoutineHandle& announcement : std::exchange(announcements_, {})) announcement.Stop();
        SlotGame::QuickResult();
        return;
    }
    for (int number = 0; number < kBoards; ++number) {
        if (Turns(number)) boards[number]->reels->QuickResult();
    }
}

bool LinguineRosso_QvGM::ReelsAtRest() const {
    if (Step() == 0) return reels->AtRest();
    for (int number = 0; number < kBoards; ++number) {
        if (Turns(number) && !boards[number]->reels->AtRest()) return false;
    }
    return true;
}

// The panel stays while a feature's boards are shown, until its ending leads back to the main board.
void LinguineRosso_QvGM::LocalUpdate() {
    const bool running = bonus.bonusTime || bonus.smallbonusTime || features->ActiveSelf();
    freeGamePanel->LocalUpdate(FreeGameTracker{.bonusTime = running,
                                               .spins = bonus.spins,
                                               .total = bonus.smallbonusTime ? kFourBoardRespins : kRespins,
                                               .bonusWin = panelWin_});
}

// The celebration's sound stops the songs. In test mode neither happens. A big win's show takes the place of the
// round's win.
void LinguineRosso_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type < kFirstCelebratedType) return;
    winShow->HideAmount();
    if (TsetStaticVar) {
        GameAudio().StopSound(cues.celebration);
        return;
    }
    GameAudio().StopSong(Song::LGR_NormalGameBGM, kNoFade);
    GameAudio().StopSong(Song::LGR_FreeGameBGM, kNoFade);
}

// --- Idle ---

// A scene that opens with a feature's multiple in the store, as a seat taken up again after a feature that the server
// has finished has it, shows what the feature won; the recap clears the multiple, so that it plays once.
void LinguineRosso_QvGM::Resume() {
    recapMultiple_ = Round().FreeGameMultiplier;
}

Routine LinguineRosso_QvGM::BeforeSpin() {
    if (recapMultiple_ > 0) {
        // The spin button does nothing while the recap shows; the exit stays open.
        HoldIdleState();
        Flags().按鈕點擊紀錄 = true;
        Flags().跳過滾動紀錄 = true;
        co_await StartRoutine(Recap(std::exchange(recapMultiple_, 0)));
        Flags().跳過滾動紀錄 = false;
        _S->NextStep();
    }
    if (HasNextStep() && KindAt(Step() + 1) != KindAt(Step())) {
        featureStartWin_ = SeverTotalWin;
        FreeRunStart();
        co_await StartRoutine(KindAt(Step() + 1) == Kind::Respin ? OpenRespinGame() : OpenFourBoardGame());
        _S->NextStep();
    }
    LocalUpdate();
}

// --- Score ---

// The show takes no press until its win has shown for a second; a respin's show and a feature's ending take none.
Routine LinguineRosso_QvGM::ShowScore() {
    Flags().跳過滾動紀錄 = false;
    Flags().準備完成 = false;
    Flags().按鈕點擊紀錄 = false;
    switch (KindAt(Step())) {
        case Kind::Base: co_await ShowBaseRound(); break;
        case Kind::Respin: co_await ShowRespin(); break;
        case Kind::FourBoard: co_await ShowFourBoardRespin(); break;
    }
    co_await HoldEnd();
}

// A round that shows tomatoes outside a feature holds a second in auto play, so that they can be seen: a plain round,
// the round that starts a feature, and the feature's last, whose ending has left the feature behind. A press that is
// still recorded ends the hold at once. Tomatoes of a plain round that won nothing then fall asleep.
Routine LinguineRosso_QvGM::HoldEnd() {
    const bool tomatoes = !tomatoes_.empty() && Tomatoes().Count() > 0;
    const bool inFeature = bonus.bonusTime || bonus.smallbonusTime;
    co_await StateSecondsOrSkip(tomatoes && !inFeature && AutoPlayGoesOn() ? kEndHoldWithTomatoes : times.endHold);
    if (tomatoes && Steps() == 0 && outcome.wins.empty()) sleep_ = StartRoutine(SleepTomatoes());
}

// The first line in list order of a waiter, a lady or the chef has a sound of its own.
void LinguineRosso_QvGM::ShowLineWins() {
    winShow->ShowAll(outcome);
    winShow->ShowAmount(MainUser().GameWinCredit());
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
    if (!outcome.wins.empty()) ShowLineWins();
    if (Steps() > 0) {
        // The round starts a feature: the win shows the server's, the feature's included, while the credit leaves
        // it out until the feature settles; the feature's panel writes the round's lines alone. Its lines stay only
        // as long as the short hold that ends the round; the feature's opening then takes them away. The panel comes
        // up now, its count of respins only with the four boards.
        panelWin_ = MainUser().WinCredit() - stake.totalBet * bonus.mutiplier - MainUser().JPWinCredit;
        ShowRespinCount(false);
        winBoxUp_ = true;
        LocalUpdate();
        MainUser().SetArtWinCredit(MainUser().GameWinCredit());
        const double before = MainUser().CurCredit() - MainUser().WinCredit();
        MainUser().SetArtCredit(before);
        HoldShownCredit(before);
        CelebratAnim_Start(0, kTriggerHold, 0);
        co_await HoldCelebration(kTriggerHold);
        co_return;
    }
    // The round's win is written whole, not counted up.
    SettleWin();
    co_await CelebrateWin(GetWinCredit_OnlySlot());
}

Routine LinguineRosso_QvGM::SleepTomatoes() {
    co_await Seconds(kSleepAfter);
    PlayTomatoes(Pick::All, TomatoPhase::Waiting, "hit", true);
    co_await Seconds(kSnoreAfter);
    GameAudio().PlaySound_Loop(LGR_symbol_wild_sleep);
    PlayTomatoes(Pick::All, TomatoPhase::Waiting, "sleep2", true);
}

void LinguineRosso_QvGM::PlayWaitingTomatoes(bool skipKept) {
    PlayTomatoes(Pick::Red, TomatoPhase::Waiting, "hit1", true);
    if (bonus.yellowTomatoAnim) {
        PlayTomatoes(Pick::Yellow, TomatoPhase::Announced, "hit", true, false, skipKept);
    } else {
        PlayTomatoes(Pick::Yellow, TomatoPhase::Waiting, "hit2", true);
    }
}

// The tomatoes that this spin landed are served onto their plates, a second later they wait with the others, and in
// the respin game two yellow tomatoes on the reels so far are announced.
Routine LinguineRosso_QvGM::StopShow() {
    PlayTomatoes(Pick::Red, TomatoPhase::Collect, "hit1", false, true);
    PlayTomatoes(Pick::Yellow, TomatoPhase::Collect, "fix", false, true);
    co_await Seconds(kStopShow);
    if (!bonus.bonusTime) {
        PlayTomatoes(Pick::Red, TomatoPhase::Waiting, "hit1", true);
        co_return;
    }
    bool announced = false;
    if (!bonus.yellowTomatoAnim && !oldTomatoes_.empty()) {
        announced = std::ranges::any_of(Tomatoes().axisYellow, [](int yellows) { return yellows > 1; });
        bonus.yellowTomatoAnim = announced;
    }
    PlayWaitingTomatoes(!announced);
}

// A respin that lands a tomato shows it, and gives three respins again. The game ends with the server's lists.
Routine LinguineRosso_QvGM::ShowRespin() {
    const int before = oldTomatoes_.empty() ? 0 : oldTomatoes_.front().Count();
    // The last respin, or one that fills the board, goes straight to the ending, without the stop show.
    const bool ends = !Tomatoes().isHardRespin && (bonus.spins == 0 || Tomatoes().Count() == kCells);
    if (!ends && Tomatoes().Count() > before) {
        co_await StopShow();
        if (!Tomatoes().isHardRespin) {
            respinCounter->SpinGameBoardController(4, kRespins);
            bonus.spins = kRespins;
            LocalUpdate();
        }
    }
    if (IsLastStep()) {
        const int multiple = bonus.mutiplier;
        co_await EndRespinGame();
        co_await CelebrateFeature(multiple);
    }
}

Routine LinguineRosso_QvGM::ShowFourBoardRespin() {
    bool landed = false;
    for (int number = 0; number < kBoards; ++number) {
        for (const int cell : Tomatoes(number).cells) {
            landed = landed || std::ssize(oldTomatoes_) <= number || !oldTomatoes_[number].Holds(cell);
        }
    }
    if (landed) co_await StopShow();
    // The first board in play whose scatters show, of the first three, opens the next board that is closed. Once all
    // four are open, its scatters still hold the show for their wait, and light nothing.
    const auto closed = std::ranges::find(inPlay_, false);
    for (int number = 0; number < kBoards - 1; ++number) {
        const Cells scatters = InPlay(number) ? ScattersOf(BoardOf(Step(), number)) : Cells{};
        if (scatters.empty()) continue;
        co_await StateSeconds(kScatterWait);
        if (closed == inPlay_.end()) break;
        const int opens = static_cast<int>(closed - inPlay_.begin());
        // Each scatter rings its bell; it lights alone, with no win frame.
        for (const int cell : scatters) {
            PlayScatter(boards[number]->reels->Cell(cell), "hit");
            GameAudio().PlaySound(opens == 1 ? LGR_symbol_bellhit1 : LGR_symbol_bellhit2);
        }
        co_await Seconds(kBoardAnnounced);
        // The second board is announced in one manner, the later ones in another.
        closedCovers[opens]->Get<Animator>().Play(opens == 1 ? "hit1" : "hit2");
        co_await Seconds(kBoardOpens);
        closedCovers[opens]->SetActive(false);
        inPlay_[opens] = true;
        break;
    }
    if (IsLastStep()) {
        const int multiple = bonus.mutiplier;
        co_await EndFourBoardGame();
        co_await CelebrateFeature(multiple);
    }
}

// The show after a feature takes its kind from the feature's multiple over the win of the round that started it, the
// feature's win included; the win it writes is the round's less its jackpot, as the credit has it.
Routine LinguineRosso_QvGM::CelebrateFeature(int multiple) {
    const double rated = stake.totalBet * multiple + featureStartWin_;
    LogInfo("FreeGame總中獎倍率: {}", CalculateAwardRate(rated));
    co_await CelebrateWin(rated, GetWinCredit_OnlySlot());
}

// --- The features ---

void LinguineRosso_QvGM::ShowFeatureBoards(bool on) {
    features->SetActive(on);
    reels->GetNode().Parent()->SetActive(!on);
}

// The boards change places at once, as the background changes.
void LinguineRosso_QvGM::PlaceBoards(bool fourBoards) {
    for (int number = 0; number < kBoards; ++number) {
        Node& window = *boards[number]->reels->GetNode().Parent();
        window.SetActive(fourBoards || number == 0);
        closedCovers[number]->SetActive(fourBoards && !InPlay(number));
        const Vec2 at = fourBoards ? kFourBoardPlaces[number] : Vec2{};
        window.position = {at.x, at.y, window.position.z};
        window.SetScale(fourBoards ? kFourBoardScale : 1);
    }
}

BannerText LinguineRosso_QvGM::FeatureWinText(int multiple, double total) const {
    const bool fourBoards = bonus.smallbonusTime || (!kinds_.empty() && KindAt(Step()) == Kind::FourBoard);
    return {.title = Tr(fourBoards ? "lgr.four_boards" : "lgr.respin"),
            .headline = Phrase(fmt::format("x{}", multiple)),
            .rows = {{Tr("slot.total_win"), CreditText(total)}}};
}

Routine LinguineRosso_QvGM::OpenRespinGame() {
    bonus = {
        .spins = kRespins, .mutiplier = bonus.mutiplier, .bonusTime = true, .yellowTomatoAnim = bonus.yellowTomatoAnim};
    // The respins left are the counter's alone: the feature's panel writes only its win.
    ShowRespinCount(false);
    GameAudio().StopSong(Song::LGR_NormalGameBGM, kNoFade);
    GameAudio().PlaySound(LGR_FreeGame_title);
    PlayTomatoes(Pick::All, TomatoPhase::Opening, "hit", false);
    co_await Seconds(kRespinOpening[0]);
    banner->Open({.title = Tr("lgr.respin"), .headline = Tr("lgr.respins_won", kRespins)});
    co_await Seconds(kRespinOpening[1]);
    for (int cell = 0; cell < kCells; ++cell) {
        const int symbol = reels->mResult.at(cell);
        if (symbol >= Gratin && symbol <= Badge) reels->Cell(cell).icon->SetSprite(BlurredSymbolSprite(symbol));
    }
    co_await Seconds(kRespinOpening[2]);
    // The counter appears and the tomatoes are served onto their plates under the message, which goes as the
    // respins begin and the green tomatoes turn red.
    respinCounter->SpinGameBoardController(2, kRespins);
    PlayTomatoes(Pick::Green, TomatoPhase::Collect, "hit", false);
    co_await StopShow();
    respinCounter->SpinGameBoardController(0, bonus.spins);
    banner->Close();
    inPlay_ = {true, false, false, false};
    boardValues_[0] = values_.front();
    Board shown = reels->mResult;
    std::ranges::replace(shown, static_cast<int>(Tomato_green), static_cast<int>(Tomato_red));
    boards[0]->Open(shown, Tomatoes().cells);
    for (int cell = 0; cell < kCells; ++cell) {
        PutPlate(boards[0]->reels->Cell(cell), PlateOf(reels->Cell(cell)));
        ClosePlate(reels->Cell(cell));
    }
    PlaceBoards(false);
    ShowFeatureBoards(true);
    std::ranges::replace(tomatoes_.front().colors, static_cast<int>(kGreen), static_cast<int>(kRed));
    PlayWaitingTomatoes(false);
    GameAudio().PlaySong(Song::LGR_FreeGameBGM);
    LocalUpdate();
}

Routine LinguineRosso_QvGM::OpenFourBoardGame() {
    const bool inRespinGame = bonus.bonusTime;
    // The main board as it stands: the round's, or the respin game's last.
    const Board main = inRespinGame ? boards[0]->reels->mResult : reels->mResult;
    const std::vector<int> values = inRespinGame ? boardValues_[0] : values_.front();
    if (inRespinGame) respinCounter->SpinGameBoardController(3, 0);
    bonus = {.spins = kFourBoardRespins,
             .mutiplier = bonus.mutiplier,
             .smallbonusTime = true,
             .yellowTomatoAnim = bonus.yellowTomatoAnim};
    // The respin game's song, if one runs, plays on until the four boards' own comes in.
    GameAudio().StopSong(Song::LGR_NormalGameBGM, kNoFade);
    GameAudio().PlaySound(LGR_FreeGame_title_yellow);
    for (const Ref<HoldBoard>& board : boards) {
        for (int cell = 0; cell < kCells; ++cell) ClosePlate(board->reels->Cell(cell));
    }
    PlayTomatoes(Pick::Yellow, TomatoPhase::FourBoardOpening, "hit", false);
    PlayTomatoes(Pick::Red, TomatoPhase::Opening, "hit", false);
    co_await Seconds(kFourBoardOpening[0]);
    banner->Open({.title = Tr("lgr.four_boards"), .headline = Tr("lgr.respins_won", kFourBoardRespins)});
    GameAudio().PlaySound(LGR_FreeGame_BGchange_Hard);
    messageUp_ = true;  // until the first respin
    co_await Seconds(kFourBoardOpening[1]);
    inPlay_ = {true, false, false, false};
    Cells held;
    Board shown = main;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!IsTomato(main[cell])) continue;
        held.push_back(cell);
        if (shown[cell] == Tomato_green) shown[cell] = Tomato_red;
    }
    boardValues_[0] = values;
    boards[0]->Open(shown, held);
    for (int number = 1; number < kBoards; ++number) {
        boardValues_[number].assign(kCells, 0);
        boards[number]->Open(ClosedBoard(), {});
    }
    ShowFeatureBoards(true);
    PlaceBoards(true);
    // The four boards' count of respins comes with them.
    ShowRespinCount(true);
    GameAudio().PlaySong(Song::LGR_SmallGameBGM);
    LocalUpdate();
    co_await Seconds(kFourBoardOpening[2]);
    // The red tomatoes are served onto their plates, and the yellow ones turn red on theirs.
    PlayTomatoes(Pick::Red, TomatoPhase::Collect, "hit1", false);
    PlayTomatoes(Pick::Yellow, TomatoPhase::FourBoardChange, "hit", false);
    std::ranges::fill(tomatoes_.front().colors, static_cast<int>(kRed));
    std::ranges::replace(boards[0]->reels->mResult, static_cast<int>(Tomato_yellow), static_cast<int>(Tomato_red));
    co_await Seconds(kFourBoardOpening[3]);
    PlayTomatoes(Pick::Red, TomatoPhase::Waiting, "hit1", true);
}

// The panel's win takes the feature's as the credit does.
void LinguineRosso_QvGM::Settle() {
    LocalTotalWin = roundLocal_ + stake.totalBet * bonus.mutiplier;
    SettleWin();
    panelWin_ = MainUser().WinCredit() - MainUser().JPWinCredit;
    LocalUpdate();
}

// Both endings count the feature's win up to its settlement, which lets the credit show it, and then lead back to
// the main board, which keeps the feature's last tomatoes. The settlement's board is left open for the ending to close.
Routine LinguineRosso_QvGM::SettleFeature(bool fourBoards) {
    const int multiple = bonus.mutiplier;
    PlayTomatoes(Pick::Red, TomatoPhase::Collect, "hit4", false);
    PlayTomatoes(Pick::Yellow, TomatoPhase::Collect, "hit", false);
    co_await Seconds(kEnding.count);
    if (fourBoards) ShowRespinCount(false);
    // The settlement's board comes in with the feature's name; its multiple and total are struck later.
    const BannerText text = FeatureWinText(multiple, stake.totalBet * multiple);
    banner->Open({.title = text.title});
    GameAudio().PlaySound(LGR_FreeGame_settlement);
    GameAudio().PlaySound_Loop(LGR_FreeGame_settlement_coin);
    co_await Seconds(kEnding.glow - kEnding.count);
    PlayTomatoes(Pick::Red, TomatoPhase::Settlement, "hit1a", true);
    PlayTomatoes(Pick::Yellow, TomatoPhase::Settlement, "hit", true);
    co_await Seconds(kEnding.countEnd - kEnding.glow);
    PlayTomatoes(Pick::RedAndYellow, TomatoPhase::Settlement, "end1a", false);
    GameAudio().PlaySound(LGR_FreeGame_settlement_countEnd);
    co_await Seconds(kEnding.hit - kEnding.countEnd);
    MoveFourBoards(kBoardsOut, kSceneOut);
    banner->Open(text);
    StrikeWinTitle();
    GameAudio().PlaySound(LGR_FreeGame_settlement_hit1);
    GameAudio().StopSound(LGR_FreeGame_settlement_coin);
    co_await Seconds(kEnding.settlement - kEnding.hit);
    Settle();
    co_await Seconds(kEnding.deaf - kEnding.settlement);
    Flags().跳過滾動紀錄 = false;
    Flags().準備完成 = false;
    Flags().按鈕點擊紀錄 = false;
    co_await Seconds(kEnding.closed - kEnding.deaf);
    PlayTomatoes(Pick::Red, TomatoPhase::SettlementClosed, "hit1", true);
    PlayTomatoes(Pick::Yellow, TomatoPhase::SettlementClosed, "hit", true);
}

Routine LinguineRosso_QvGM::EndRespinGame() {
    bonus.bonusTime = false;
    bonus.spins = 0;
    respinCounter->SpinGameBoardController(3, 0);
    co_await SettleFeature(false);
    // The settlement's backdrop goes first, as the board and the scene come forward again; its multiple stands until
    // the board closes.
    FadeBannerBackdrop();
    MoveFourBoards(kBoardsIn, kSceneIn);
    co_await Seconds(kEndingClose);
    banner->Close();
    reels->Show(boards[0]->reels->mResult);
    ShowFeatureBoards(false);
    RestOnMainBoard();
    co_await Seconds(kRespinEndingBack);
    EndFeature();
}

Routine LinguineRosso_QvGM::EndFourBoardGame() {
    bonus.spins = 0;
    co_await SettleFeature(true);
    FadeBannerBackdrop();
    MoveFourBoards(kBoardsIn, kSceneIn);
    co_await Seconds(kEndingClose);
    banner->Close();
    co_await Seconds(kFourBoardEndingPlate);
    // The settlement's message comes up over the four boards as they give way to the main board, and stands, unshaded,
    // until the next round starts.
    banner->Open({.title = Tr("lgr.four_boards")});
    ShadeBanner(0);
    messageUp_ = true;
    GameAudio().PlaySound(LGR_FreeGame_BGchange);
    co_await Seconds(kFourBoardEndingSettlementMessage);
    bonus.smallbonusTime = false;
    PlaceBoards(false);
    reels->Show(boards[0]->reels->mResult);
    ShowFeatureBoards(false);
    RestOnMainBoard();
    LocalUpdate();
    co_await Seconds(kFourBoardEndingBack);
    EndFeature();
}

// Back on the main board the feature's tomatoes rest as they did, in front of the board's pictures, which are faded
// until the next round starts.
void LinguineRosso_QvGM::RestOnMainBoard() {
    FadeMainBoard();
    fadedRest_ = true;
    PlayTomatoes(Pick::Red, TomatoPhase::SettlementClosed, "hit1", true);
    PlayTomatoes(Pick::Yellow, TomatoPhase::SettlementClosed, "hit", true);
}

void LinguineRosso_QvGM::FadeMainBoard() {
    for (int cell = 0; cell < kCells; ++cell) reels->Cell(cell).Dim(true, kFadedBoard);
}

// Closing the win show lights the faded board again only where lines were counted last: a feature's respins count
// none, the four boards leave those of the round that opened them.
void LinguineRosso_QvGM::關閉中獎動畫() {
    PlayedBackGame::關閉中獎動畫();
    if (fadedRest_ && !linesCounted_) FadeMainBoard();
}

void LinguineRosso_QvGM::MoveFourBoards(const char* boards, const char* scene) {
    features->Get<Animator>().Play(boards);
    if (freeGamePanel->scenery) freeGamePanel->scenery->Get<Animator>().Play(scene);
}

void LinguineRosso_QvGM::ShowRespinCount(bool on) {
    Node& box = freeGamePanel->GetNode().Child("FreeGameBox");
    box.Child("FreeSpinsLeft").SetActive(on);
    box.Child("FreeSpinsLeftCaption").SetActive(on);
}

void LinguineRosso_QvGM::FadeBannerBackdrop() {
    Node& root = banner->GetNode().Child("BannerRoot");
    for (const char* part : {"BannerShade", "BannerCard/Rays", "BannerCard/Panel", "BannerCard/Emblem"}) {
        if (Node* node = root.FindChild(part)) Tweens::Fade(*node, 0, kBackdropOut);
    }
}

// The feature's multiple is struck in one of two manners, chosen at random with even odds.
void LinguineRosso_QvGM::StrikeWinTitle() {
    Node* headline = banner->GetNode().FindChild("BannerRoot/BannerCard/BannerHeadline");
    if (headline == nullptr) return;
    headline->Add<Animator>(Clip("hit1", kWinTitleStrike).Zoom(1.8f, 1, Ease::OutBack))
        .Add(Clip("hit2", kWinTitleStrike).Zoom(0.4f, 1, Ease::OutBack).Sway(8, 2))
        .Play(Random::Range(0, 2) == 0 ? "hit1" : "hit2");
}

void LinguineRosso_QvGM::ShadeBanner(float alpha) {
    Node& shade = banner->GetNode().Child("BannerRoot/BannerShade");
    Tweens::Kill(shade);
    shade.alpha = alpha;
}

// The ending's last step: the button takes a press again. The feature's panel stays until the next round.
void LinguineRosso_QvGM::EndFeature() {
    Flags().跳過滾動紀錄 = false;
    Flags().準備完成 = true;
    Flags().按鈕點擊紀錄 = false;
    for (const Ref<HoldBoard>& board : boards) {
        for (int cell = 0; cell < kCells; ++cell) {
            board->reels->Cell(cell).Calm();
            ClosePlate(board->reels->Cell(cell));
        }
    }
    bonus = {};
    inPlay_ = {};
    oldTomatoes_.clear();
    Round().FreeGameAction = false;
    MainPlaneManager::Instance()->LockExit(false);
    // The feature's song plays on through the show that follows; the next idle brings the normal game's back.
    LocalUpdate();
}

// The store keeps the feature's multiple alone, not which feature it was: the recap names none, and shows the win's
// title over the multiple, struck, and the total.
Routine LinguineRosso_QvGM::Recap(int multiple) {
    Round().FreeGameMultiplier = 0;
    Round().FreeGameAction = false;
    banner->Open({.title = Tr("slot.total_win"),
                  .headline = Phrase(fmt::format("x{}", multiple)),
                  .note = Phrase(CreditText(MainUser().TotalBet * multiple))});
    StrikeWinTitle();
    GameAudio().PlaySound(LGR_FreeGame_settlement_hit1);
    GameAudio().StopSound(LGR_FreeGame_settlement_coin);
    co_await Seconds(kRecapShow);
    Node& root = banner->GetNode().Child("BannerRoot");
    for (const char* words : {"BannerCard/BannerTitle", "BannerCard/BannerHeadline", "BannerCard/BannerNote"}) {
        if (Node* node = root.FindChild(words)) node->SetActive(false);
    }
    for (const char* part : {"BannerShade", "BannerCard/Rays"}) {
        if (Node* node = root.FindChild(part)) Tweens::Fade(*node, 0, kBackdropOut);
    }
    co_await Seconds(kRecapCardStays);
    if (Node* card = root.FindChild("BannerCard")) card->SetActive(false);
    co_await Seconds(kRecapBackdropStays);
    banner->CloseOver(0);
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
        board.framesColumns = false;
        Node& window = *board.reels->GetNode().Parent();
        Node& frame = AddImage(window, "RespinFrame", "Slot_HoldFrame", {}, window.size + kRespinFrameGlow).GetNode();
        frame.color = kRespinFrameColor;
        frame.Add<Animator>(Clip("Glow", 0.9).Looping().Blink(1, 0.55f));
        frame.SetActive(false);
        game.respinFrames[number] = frame;
        Node& cover = AddNode(window, "Closed", {}, window.size);
        AddBox(cover, "Shade", kBlack.WithAlpha(0.55f), {}, window.size, 24);
        look::AddLabel(cover, "Caption", Tr("lgr.scatter_opens"), {}, {window.size.x, 90}, look::kGoldValue.Sized(64));
        // A closed board waits in "stay" from the moment it is shown.
        cover.Add<Animator>(Clip("stay", kCoverStay).Looping().Pulse(0.03f))
            .Add(Clip("hit1", kBoardOpens).Blink(1, 0.3f))
            .Add(Clip("hit2", kBoardOpens).Blink(3, 0.3f).Pulse(0.08f));
        game.closedCovers[number] = cover;
    }
    game.features->Add<Animator>()
        .Add(Clip(kBoardsAtRest, kBoardsMove))
        .Add(Clip(kBoardsOut, kBoardsMove).Zoom(1, kBoardsBack).Fade(1, kBoardsFaded))
        .Add(Clip(kBoardsIn, kBoardsMove).Zoom(kBoardsBack, 1).Fade(kBoardsFaded, 1))
        .Then(kBoardsIn, kBoardsAtRest);
    if (game.freeGamePanel->scenery) {
        game.freeGamePanel->scenery->Add<Animator>()
            .Add(Clip(kBoardsAtRest, kBoardsMove))
            .Add(Clip(kSceneOut, kBoardsMove).Tint(kWhite, kSceneDarkened))
            .Add(Clip(kSceneIn, kBoardsMove).Tint(kSceneDarkened, kWhite))
            .Then(kSceneIn, kBoardsAtRest);
    }
    game.features->SetActive(false);
    game.respinCounter = RespinCounter::AddTo(stage, {-kSideColumnX, -20});
    // The records window of the line slots; a feature still being played holds back the first record of every page as
    // the round in play does.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.holdsNewest = FeatureInPlay;
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::linguine_rosso
