#include "games/slots/PrizeGrizzly/Manager.h"

#include <cmath>
#include <set>

#include "core/ui/Look.h"
#include "games/slots/PrizeGrizzly/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/kit/LineScores.h"

namespace gh::prize_grizzly {
namespace {

using enum PrizeGrizzly_Song;
using enum PrizeGrizzly_Sound;

constexpr float kMiniGameDelay = 3;
constexpr int kEndCountDown = 3;
constexpr float kBlinkTime = 0.25f;
constexpr Color kFrame = Rgb(0xFFEB04);
constexpr Color kSpecialFrame = Rgb(0xFF0000);
// The free-spin box slides in from beyond the right edge and back out there.
constexpr Vec2 kBoxSlide{260, 0};

// The second and fourth reel blur the wild and no scatter; the others the scatter and no wild.
int SpinSymbol(int reel) {
    const int symbol = Random::Range(巡山員, Wild + 1);
    return symbol == Wild && reel % 2 == 0 ? Scatter : symbol;
}

// The wilds' or the scatters' cells are framed in cell order, as many as the reels that show the symbol: a reel with
// two of them takes a later reel's turn.
Cells FirstOnes(Cells cells, int reels) {
    cells.resize(std::min<std::size_t>(cells.size(), std::max(reels, 0)));
    return cells;
}

int MiddleWildReels(const Board& board) {
    std::set<int> reels;
    for (int cell : MiddleWilds(board)) reels.insert(kGrid.ReelOf(cell));
    return static_cast<int>(reels.size());
}

// Where a line's score may stand, the likeliest last: the cells beyond its run from the far end in, then the run's
// own. A score takes the run's cell with the fewest scores on it, or failing a free one there, the free cell of its
// line nearest the run: two lines through one cell each write theirs on a cell of its own.
Cells ScorePlaces(const Win& win) {
    Cells places;
    if (win.line >= 1 && win.line <= std::ssize(kLines)) {
        const PayLine& path = kLines[win.line - 1];
        for (auto cell = path.rbegin(); cell != path.rend(); ++cell) {
            if (std::ranges::count(win.cells, *cell) == 0) places.push_back(*cell);
        }
    }
    places.insert(places.end(), win.cells.begin(), win.cells.end());
    return places;
}

void Highlight(CellView& view, int, bool on) {
    const bool special = view.Symbol() >= Wild;
    view.Frame(on, special ? kSpecialFrame : kFrame);
    view.Pulse(on && special);
}

}  // namespace

PrizeGrizzly_QvGM::PrizeGrizzly_QvGM() {
    cues = {.normalSong = PZ_NormalGameBGM,
            .freeSong = PZ_FreeGameBGM,
            .reelStart = PZ_reelstart,
            .reelStop = PZ_reelstop,
            .anticipation = PZ_reelroll,
            .celebration = PZ_megawin,
            .freeGameStart = PZ_FreeGame_title,
            .retrigger = PZ_FreeGame_morefree,
            .settlement = PZ_FreeGame_settlement};
    tick = Tick::Both;
    rhythm = {.gap = 0.5f, .turboWait = 0.5f};
    times.settle = 0.25f;
    times.opening = 3;
    times.guardOnStateClock = true;
    scattersJumpAsTheyLand = false;  // the symbols move only in the win show
}

void PrizeGrizzly_QvGM::OnStart() {
    reels->spinSymbol = SpinSymbol;
    winShow->highlight = Highlight;
    if (TsetStaticVar) {
        cues.reelStop = cues.anticipation = {};
    }
    freeGamePanel->multiplierText = [](int) { return std::string(); };  // the box shows no multiplier
    freeGamePanel->slidesFrom = kBoxSlide;
    SlotGame::OnStart();
}

// The marks of the lines played, and only those, whatever the round before left of them.
void PrizeGrizzly_QvGM::OnIdle() {
    ShowPlayedLineNumbers();
    SlotGame::OnIdle();
}

void PrizeGrizzly_QvGM::ShowPlayedLineNumbers() {
    for (int line = 0; line < lineNumber->ChildCount(); ++line) {
        lineNumber->Child(line).alpha = line < MainUser().LineCount ? 1 : 0;
    }
}

// Closing a show that won on lines (a skipped celebration, the next spin's start) lights the marks of the lines played
// again; one without a line win leaves them as they stand.
void PrizeGrizzly_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    if (linesWon_) {
        ShowPlayedLineNumbers();
    }
}

// A refresh lays the reels out for the way the game is turned. The free-spin box is the lying layout's: upright, a
// refresh leaves it as it stands. Lying, it is in only from the opening's end to the settlement's closing.
void PrizeGrizzly_QvGM::LocalUpdate() {
    const bool upright = UserInterfaceInfo().GameOientation == Orientation::Vertical;
    if (layReels) {
        layReels(upright);
    }
    if (upright) {
        return;
    }
    FreeGameTracker shown = freeGame;
    shown.bonusTime = freeGame.bonusTime && panelIn_;
    freeGamePanel->LocalUpdate(shown);
}

void PrizeGrizzly_QvGM::Resume() {
    panelIn_ = false;
    SlotGame::Resume();
    if (freeGame.bonusTime) {
        StartRoutine(SlidePanelIn());
    }
    Round().IgnoreBetCheck = freeGame.bonusTime;
    if (FreeGameEnd()) {
        // The last free spin was played, but its settlement never seen.
        GameAudio().PlaySound(cues.settlement);
        const double featureWin = Round().FeatureWin;
        StartRoutine(banner->Show(SettlementText(Round().FreeGameTotalWin - featureWin, featureWin), times.message));
    }
}

// The server pays the mini game's total with the round, so the round's win holds it as well; the spin's own win is that
// of its lines and scatters.
Outcome PrizeGrizzly_QvGM::Evaluate(const Board& board) {
    Outcome won = CalAllBingoLines(board, stake);
    won.extra = Round().Bonus;
    return won;
}

// The spin that won the free game counts in it with its lines and scatters, not with a mini game it brought.
Routine PrizeGrizzly_QvGM::OpenFreeGame() {
    panelIn_ = false;
    const double triggerWin = outcome.Total() - outcome.extra;
    freeGame.Begin(triggerWin, triggerWin);
    GameAudio().StopSong(cues.normalSong, false);  // cut, as the title rings
    CheckBGM();
    GameAudio().PlaySound(cues.freeGameStart);
    co_await banner->Show(FreeSpinsWonText(freeGame.spins, freeGame.mutiplier), times.opening);
    panelIn_ = true;
    LocalUpdate();
}

// A free spin that brings the mini game shows the bet back on the credit until the round is settled.
void PrizeGrizzly_QvGM::StartRound() {
    SlotGame::StartRound();
    if (freeGame.bonusTime && Round().Bonus > 0) {
        MainUser().AddArtCredit(MainUser().TotalBet);
        LocalUpdate();
    }
}

Routine PrizeGrizzly_QvGM::SlidePanelIn() {
    co_await Seconds(times.opening);
    panelIn_ = true;
    LocalUpdate();
}

// Three wild reels outshine a scatter win, and a scatter win outshines the wilds on lines. A scatter win that three
// wild reels outshine stays out of the free game's win, though the server pays it.
void PrizeGrizzly_QvGM::ShowWins() {
    for (int line = 0; line < lineNumber->ChildCount(); ++line) {
        lineNumber->Child(line).alpha = 0;  // the winning lines' marks blink alone
    }
    linesWon_ = !outcome.wins.empty();
    Cells tagged;
    const bool threeWildReels = HasThreeWildReels(reels->mResult);
    const Cells wilds = FirstOnes(MiddleWilds(reels->mResult), MiddleWildReels(reels->mResult));
    if (threeWildReels) {
        winShow->ShowCells(wilds);
        GameAudio().PlaySound(PZ_symbol_freegame);
    } else if (outcome.scatters.isWin) {
        winShow->ShowCells(FirstOnes(outcome.scatters.cells, outcome.scatters.Reels()));
        ShowScoreOnOwnCell(*winShow, tagged, outcome.scatters.cells, outcome.scatters.amount);
        GameAudio().PlaySound(PZ_symbol_smallgame);
    } else if (!outcome.wins.empty()) {
        GameAudio().PlaySound(PZ_symbol_normal);
        if (outcome.HasWildWin()) {
            winShow->ShowCells(wilds);
            GameAudio().PlaySound(PZ_symbol_wild);
        }
    }
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
        ShowScoreOnOwnCell(*winShow, tagged, ScorePlaces(win), win.amount);  // each line has its own score
    }
    freeGame.BonusWinAdd(outcome.Total() - outcome.extra - (threeWildReels ? outcome.scatters.amount : 0));
    LocalUpdate();
    if (!IsLastFreeSpin()) {
        freeGame.BonusWinAdd(outcome.extra);  // the box shows it once the mini game is over
    }
    winShow->HighlightFor(times.highlight);
    winShow->StartRoutine(LineNumberBlink());
}

// The winning lines' marks blink from lit, a change each quarter second, through the highlight time. The show's end
// stops them where they stand: out after the last change, at 1.75 s of 2 s, or where a shorter celebration or a skip
// finds them. The idle after the round lights the marks of the lines played again.
Routine PrizeGrizzly_QvGM::LineNumberBlink() {
    const int changes = static_cast<int>(std::ceil(times.highlight / kBlinkTime - 1e-3f));
    for (int change = 0; change < changes; ++change) {
        DimLineNumbers(change % 2 == 1);
        co_await Seconds(kBlinkTime);
    }
}

void PrizeGrizzly_QvGM::DimLineNumbers(bool dim) {
    for (const Win& win : outcome.wins) {
        lineNumber->Child(win.line - 1).alpha = dim ? 0 : 1;
    }
}

// The new spins are on the panel as soon as the message opens.
Routine PrizeGrizzly_QvGM::ShowRetrigger() {
    const int added = freeGame.NewSpins();
    freeGame.Recount();
    LocalUpdate();
    GameAudio().PlaySound(cues.retrigger);
    banner->Open(MoreFreeSpinsText(added));
    co_await Seconds(times.message);
    banner->Close();
    co_await Seconds(times.afterMessage);
}

// The last free spin has no mini game, and its prize stays out of the free game's win.
Routine PrizeGrizzly_QvGM::ShowFeatures() {
    return Round().Bonus != 0 && !IsLastFreeSpin() ? PlayMiniGame() : SlotGame::ShowFeatures();
}

Routine PrizeGrizzly_QvGM::PlayMiniGame() {
    Flags().準備完成 = false;
    MainPlaneManager::Instance()->LockExit(true);
    co_await Seconds(kMiniGameDelay);
    co_await miniGame_Controller->Play(Round().Bonus, freeGame.bonusTime, TsetStaticVar);

    SettleWin();
    CheckBGM();
    GameAudio().PlaySound(cues.settlement);
    BannerText end = TotalWinText(Round().Bonus);
    end.rows = {{Tr("pz.pots"), std::to_string(miniGame_Controller->PotCount())}};
    banner->Open(end);
    for (int count = kEndCountDown; count >= 0; --count) {
        miniGame_Controller->countDown->SetText(std::to_string(count));
        co_await Seconds(1);
    }
    miniGame_Controller->countDown->SetText("");
    banner->Close();
    co_await miniGame_Controller->Close();
    LocalUpdate();
    MainPlaneManager::Instance()->LockExit(false);
}

// The box slides out as the message closes; the free game ends 2 s later.
Routine PrizeGrizzly_QvGM::ShowSettlement() {
    FreeGameClosing();
    GameAudio().PlaySong(cues.normalSong);
    LocalUpdate();
    SettleWin();
    GameAudio().PlaySound(cues.settlement);
    banner->Open(SettlementText(freeGame.GameWin(), freeGame.FeatureWin));
    co_await Seconds(times.message);
    banner->Close();
    panelIn_ = false;
    LocalUpdate();
    co_await Seconds(times.afterMessage);
    freeGame.bonusTime = false;
    LocalUpdate();
}

void PrizeGrizzly_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        // Both songs are cut as the big win's loop starts.
        GameAudio().StopSong(cues.normalSong, false);
        GameAudio().StopSong(cues.freeSong, false);
    }
}

std::optional<PlayProbe::Tap> PrizeGrizzly_QvGM::NextFeatureTap() const {
    if (const Ref<Node> tree = miniGame_Controller->trees->WaitingItem()) {
        return Tap{.node = tree};
    }
    return SlotGame::NextFeatureTap();
}

}  // namespace gh::prize_grizzly
