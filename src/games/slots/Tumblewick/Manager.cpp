#include "games/slots/Tumblewick/Manager.h"

#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/LineScores.h"

namespace gh::tumblewick {
namespace {

using enum Tumblewick_Sound;

constexpr int kMiddleCell = 4;
constexpr Color kFreeCount = Rgb(0xFF0000);
// The light on the ring while each free symbol is played.
constexpr std::array kFreeLights{Rgb(0xFF5A4A), Rgb(0xC070FF), Rgb(0xB8C4D8), Rgb(0x58E070), Rgb(0x58A8FF)};

}  // namespace

Tumblewick_QvGM_Test::Tumblewick_QvGM_Test() {
    cues = {.normalSong = Tumblewick_Song::TU_NormalGameBGM,
            .freeSong = Tumblewick_Song::TU_FreeGameBGM,
            .reelStart = TU_reelstart,
            .reelStop = TU_reelstop,
            .celebration = TU_megawin};
    tick = Tick::Both;
    celebrationLoopsInTestMode = false;
    times.skipGuard = 0;  // the score state takes a tap at once: it ends the show, the celebration included
}

void Tumblewick_QvGM_Test::OnStart() {
    reels->spinSymbol = [this](int cell) {
        const bool middle = reels->grid().ReelOf(cell) == 1;
        if (freeGame.bonusTime) {
            return Random::Range(帳篷, (middle ? blank : 綠小丑) + 1);
        }
        return Random::Range(大象, (middle ? 綠小丑 : 灰小丑) + 1);
    };
    ClassicSlot::OnStart();
}

void Tumblewick_QvGM_Test::OnFrame() {
    ClassicSlot::OnFrame();
    if (_S->Is<Slot_State_Reset>()) {
        SpecialThreshold();
    } else if (!reels->AtRest()) {
        PlayOnce(TU_reelroll);
    }
}

// A song that waits for the music channel, behind another's fading out, is as good as playing: asked for again, it
// would be started and then faded out for its own second start.
bool Tumblewick_QvGM_Test::CheckBGM() {
    const AudioTag& song = freeGame.bonusTime ? cues.freeSong : cues.normalSong;
    if (GameAudio().IsSongPlayingOnOrWaiting(song)) {
        return false;
    }
    GameAudio().PlaySong(song);
    return true;
}

// A bet below every band leaves the last band standing. The board starts at band 0, so a first bet in another band
// sounds as well.
void Tumblewick_QvGM_Test::SpecialThreshold() {
    const std::optional<int> band = BandOf(MainUser().TotalBet, StartRate());
    int& shown = BandShown::Get().band;
    if (band && *band != shown) {
        shown = *band;
        GameAudio().PlaySound(TU_threshold);
    }
    for (const BandAward award : {kAllDifferent, kNineAlike, kAllBlank}) {
        bandBoard->Value(kBandRow + award).SetText(ScoreText(AwardBonus(award, shown, StartRate())));
    }
    for (int symbol : kSymbolsByWorth) {
        symbolBoard->Value(NineAlikeAward(symbol)).SetText(ScoreText(band >= 1 ? SymbolBonus(symbol, StartRate()) : 0));
    }
}

// The test switch keeps the idle silent; the song of a free game that has just ended still comes.
void Tumblewick_QvGM_Test::OnIdle() {
    WaiveBetCheck();
    if (!TsetStaticVar) {
        CheckBGM();
    }
}

// --- The free game ---

void Tumblewick_QvGM_Test::Resume() {
    ClassicSlot::Resume();
    if (!freeGame.bonusTime) {
        return;
    }
    Round().IgnoreBetCheck = true;
    const std::vector<int>& codes = Round().LeftWild_X;
    for (std::size_t pair = 0; pair < std::min(codes.size(), Round().RightWild_X.size()); ++pair) {
        const auto free = std::ranges::find(kFreeSymbols, codes[pair] - kResumeCodeOffset, &FreeSymbol::symbol);
        if (free != kFreeSymbols.end()) {
            spinCount_.counts[free - kFreeSymbols.begin()] = std::max(Round().RightWild_X[pair], 0);
        }
    }
}

// A free game whose spins are played ends at the idle after its last, with its song, and the marker of the symbol
// played last goes out; the celebration of its total plays on, as the wins stay lit, until the next spin.
Routine Tumblewick_QvGM_Test::BeforeSpin() {
    if (std::exchange(freeSpinPlayed_, false)) {
        spinCount_.CountDown();
    }
    const bool ended = FreeGameEnd();
    if (ended) {
        freeGame.bonusTime = false;
        freeBoard->Clear();
        Round().FreeGameAction = false;
        MainPlaneManager::Instance()->LockExit(false);
    }
    co_await ClassicSlot::BeforeSpin();
    if (ended || !TsetStaticVar) {
        CheckBGM();
    }
}

Routine Tumblewick_QvGM_Test::OpenFreeGame() {
    spinCount_ = FreeSpins::WonBy(outcome);
    return ClassicSlot::OpenFreeGame();
}

// The free board stands in for the kit's box. In a free game the symbols it won count their spins down in red; those
// that have none left, or were not won, fall back to white with their spins for a line, and their pictures go. Out of a
// free game every symbol stands in red with its pictures and its spins for a line.
void Tumblewick_QvGM_Test::LocalUpdate() {
    const std::optional<int> current = freeGame.bonusTime ? spinCount_.Current() : std::nullopt;
    for (int entry = 0; entry < std::ssize(kFreeSymbols); ++entry) {
        const int left = freeGame.bonusTime ? spinCount_.counts[entry] : 0;
        const bool spent = freeGame.bonusTime && left == 0;
        Text& count = freeBoard->Value(kFreeRow + entry);
        count.SetText(std::to_string(left > 0 ? left : kFreeSymbols[entry].spins));
        count.style.color = spent ? kWhite : kFreeCount;
        count.style.gradient.reset();
        Node& row = *count.GetNode().Parent();
        for (int index = 0; index < row.ChildCount(); ++index) {
            if (Node& part = row.Child(index); part.name == "Symbol") part.SetActive(!spent);
        }
    }

    Node& scenery = *freeGamePanel->scenery;
    scenery.SetActive(current.has_value());
    if (freeGame.bonusTime) {
        freeBoard->Clear();
    }
    if (current) {
        scenery.alpha = 1;
        scenery.color = kFreeLights.at(*current);
        freeBoard->Light(kFreeRow + *current);
    }
}

void Tumblewick_QvGM_Test::關閉中獎動畫() {
    ClassicSlot::關閉中獎動畫();
    LocalUpdate();
}

// --- Roll ---

Outcome Tumblewick_QvGM_Test::Evaluate(const Board& board) {
    freeSpinPlayed_ = IsFreeSpin();
    return CalAllBingoLines(board, stake, StartRate(), IsFreeSpin());
}

Routine Tumblewick_QvGM_Test::ReelStop() {
    for (int column = 0; column < classic::kSide; ++column) {
        if (column == 0 || !CheckQuick()) {
            co_await Seconds(步驟時間單位[2]);
        }
        for (int cell : reels->grid().CellsOf(column)) {
            reels->Stop(cell);
        }
    }
}

// --- Score ---

// Each line writes its own win: an odd line where it starts and an even one where it ends, like their numbers, or on
// another of its cells where a label stands already. The special award's win stands in the middle.
void Tumblewick_QvGM_Test::ShowWins() {
    ShowWinsUntimed();
    freeGame.BonusWinAdd(outcome.Total());
    LocalUpdate();
    Cells tagged;
    for (const Win& win : outcome.wins) {
        if (win.symbol == ALLAnimal || win.symbol == ALLClown) {
            ShowScoreOnOwnCell(*winShow, tagged, {kMiddleCell}, win.amount);
        }
    }
    for (const Win& win : outcome.wins) {
        if (win.line > 0) {
            Cells cells = win.cells;
            if (win.line % 2 == 1) {
                std::ranges::reverse(cells);
            }
            ShowScoreOnOwnCell(*winShow, tagged, cells, win.amount);
            if (!TsetStaticVar) PlayOnce(TU_symbol_normal);
        }
    }
    for (const Win& win : outcome.wins) {
        if (win.line <= 0) {
            const std::optional<BandAward> banded = BandAwardOf(win.symbol);
            LightAward(banded ? kBandRow + *banded : win.symbol);
            if (!TsetStaticVar) PlayOnce(TU_symbol_free);
        }
    }
    const FreeSpins won = freeGame.bonusTime ? FreeSpins() : FreeSpins::WonBy(outcome);
    for (int entry = 0; entry < std::ssize(won.counts); ++entry) {
        if (won.counts[entry] > 0) {
            LightAward(kFreeRow + entry);
        }
    }
}

// The round doesn't wait for a celebration, which the next spin closes; neither does the free game's last spin for the
// celebration of its total.
Routine Tumblewick_QvGM_Test::Celebrate() {
    if (IsLastFreeSpin()) {
        const int type = GetAwardShowType(freeGame.bonusWin);
        CelebratAnim_Start(type, GetAwardShowTime(type), freeGame.bonusWin);
    } else if (!CheckFreeGame()) {
        const int type = GetAwardShowType();
        CelebratAnim_Start(type, GetAwardShowTime(type), GetWinCredit_OnlySlot());
    }
    EndStep();
    co_return;
}

// A celebration stops both songs at once with its sound, and the idle that follows starts the game's song again under
// it. Under the test switch the celebration is silent, and the songs play on.
void Tumblewick_QvGM_Test::CelebratAnim_Start(int type, float seconds, double win) {
    ClassicSlot::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType && !TsetStaticVar) {
        GameAudio().StopSong(cues.normalSong, false);
        GameAudio().StopSong(cues.freeSong, false);
    }
}

}  // namespace gh::tumblewick
