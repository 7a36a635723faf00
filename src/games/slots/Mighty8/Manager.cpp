#include "games/slots/Mighty8/Manager.h"

namespace gh::mighty8 {
namespace {

using enum Mighty8_Sound;

constexpr Color kSevenLight = Rgb(0xFF5040);
constexpr Color kNineDifferentLight = Rgb(0x50D0FF);

bool IsSeven(int symbol) {
    return symbol == 紅7 || symbol == 藍7;
}

}  // namespace

Mighty8_QvGM_Test::Mighty8_QvGM_Test() {
    // A cell sounds its stop as it starts to land (OnStart), not once it has.
    cues = {.normalSong = Mighty8_Song::None, .reelStart = Mighty8_Rollstart, .celebration = Mighty8_MegaWin};
    tick = Tick::FixedStep;
    rhythm = {.gap = 0.25f, .turboWait = 步驟時間單位[1], .order = classic::AllCells()};
    times.countUpSlow = 0.5;
    times.skipGuard = 0.1f;  // of the score state, so a tap that ends the count-up ends the celebration too
    times.guardOnStateClock = true;
    times.guardDropsSkip = false;    // a tap in the score state's first tenth of a second ends the celebration after it
    times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
}

void Mighty8_QvGM_Test::OnStart() {
    winShow->highlight = [this](CellView& view, int, bool on) {
        view.Frame(on, IsNineDifferent() ? kNineDifferentLight : IsSeven(view.Symbol()) ? kSevenLight : look::kGold);
        view.Pulse(on);
    };
    ClassicSlot::OnStart();
    reels->onMayStop.Subscribe(*this, [](int) { PlayOnce(Mighty8_SpinStop); });
    ShowCounters(Room().BetTime, Room().Keeptime);
}

Routine Mighty8_QvGM_Test::ReelStop() {
    for (const Mighty8_Sound sound : {Mighty8_Win, Mighty8_NormalBingo, Mighty8_NineStrange, Mighty8_Any7Bingo}) {
        GameAudio().StopSound(sound);
    }
    GameAudio().PlaySound_Loop(Mighty8_Spin);
    Random::Source().Shuffle(rhythm.order);
    return ClassicSlot::ReelStop();
}

void Mighty8_QvGM_Test::OnReelLanded(int reel) {
    ClassicSlot::OnReelLanded(reel);
    if (reels->rollEnd == classic::kCellCount) {
        GameAudio().StopSound(Mighty8_Spin);
        ShowCounters(MissCounters::Get().any7NotLotteryTimes, MissCounters::Get().nineStrangeNotLotteryTimes);
    }
}

void Mighty8_QvGM_Test::ShowWins() {
    UserInterfaceInfo().IsPlaying = false;
    ShowWinsUntimed();
    BlurAwardCells();
    for (const Win& win : outcome.wins) {
        const bool sevens = IsSeven(reels->mResult.at(win.cells.front()));
        if (win.line > 0) {
            numberedLines_.push_back(win.line);
        }
        PlayOnce(IsNineDifferent() ? Mighty8_NineStrange : sevens ? Mighty8_Any7Bingo : Mighty8_NormalBingo);
        PlayOnce(Mighty8_Win);
    }
}

// The big win's loop stops here in the developers' test mode as well: nothing else stops it, and a celebration there
// would otherwise ring on through every spin after it.
void Mighty8_QvGM_Test::關閉中獎動畫() {
    ClassicSlot::關閉中獎動畫();
    numberedLines_.clear();
    for (const auto& [cell, symbol] : std::exchange(blurredOnLines_, {})) {
        reels->Cell(cell).icon->SetSprite(SymbolSprite(symbol));
    }
}

// The bells of a count award, and all nine cells of nine different, show their blurred pictures while lit. Closing the
// award art gives a cell that also lies on a won line its own picture back; the others keep theirs until the next
// spin.
void Mighty8_QvGM_Test::BlurAwardCells() {
    Cells onLines;
    for (const Win& win : outcome.wins) {
        if (win.line > 0) onLines.insert(onLines.end(), win.cells.begin(), win.cells.end());
    }
    for (const Win& win : outcome.wins) {
        if (win.line > 0) continue;
        for (const int cell : win.cells) {
            const int symbol = reels->mResult.at(cell);
            if (win.symbol != 九不同Line && symbol != 銅鐘) continue;
            reels->Cell(cell).icon->SetSprite(BlurredSymbolSprite(symbol));
            if (std::ranges::find(onLines, cell) != onLines.end()) blurredOnLines_.emplace_back(cell, symbol);
        }
    }
}

void Mighty8_QvGM_Test::ShowCounters(int any7, int nineStrange) {
    any7_Last->SetText(std::to_string(any7));
    nineStrange_Last->SetText(std::to_string(nineStrange));
}

}  // namespace gh::mighty8
