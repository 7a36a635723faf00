#include "games/slots/Wendimere/Manager.h"

#include "games/history/GameHistory.h"
#include "games/slots/Wendimere/History.h"
#include "games/slots/Wendimere/Sounds.h"
#include "slot/kit/SlotScene.h"

namespace gh::wendimere {
namespace {

using Sound = Wendimere_Sound;
using Song = Wendimere_Song;

// The cat that watches the reels while they are held back, below the logo.
constexpr Vec2 kCatAt{-kSideColumnX, -170};
constexpr float kCatSize = 150;

}  // namespace

Wendimere_QvGM::Wendimere_QvGM() {
    cues = {.normalSong = Song::NormalGame,
            .freeSong = Song::FreeGame,
            .reelStart = Sound::RollStart,
            .reelStop = Sound::RollStop};
    winSong = Song::NormalGame_YouWin;
    // Each reel is released 0.4 s after the one before it.
    pace = {.seconds = 0.8f, .first = 0.5f, .each = 0.5f};
}

void Wendimere_QvGM::BuildScene(Node& scene) {
    Node& stage = BuildSlotScene(scene, *this, {.reels = {.grid = kGrid, .plainSymbols = Teapot}, .lines = kLines});
    AddLineMarks(*reels, kLines);
    catCharacter_ = Hidden(AddImage(stage, "CatCharacter", "CatCharacter", kCatAt, {kCatSize, kCatSize}));
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

// --- Roll ---

void Wendimere_QvGM::StartRound() {
    cats_ = CatCells(SymbolsOf(Round().SlotInfo));
    fallCount_ = 0;
    isFall_ = false;
    LineFourGame::StartRound();
}

Outcome Wendimere_QvGM::Evaluate(const Board& board) {
    return {.wins = WendimereLines(board, stake, Room().MagnificationForm.size())};
}

// With three cats or more, every reel after the one of the second waits twice as long.
bool Wendimere_QvGM::WaitsLonger(int reel) const {
    return std::ssize(cats_) >= 3 && reel > kGrid.ReelOf(cats_[1]);
}

// Once the second cat has landed the cat comes to watch and a glow runs from reel to reel to the right, until the
// last reel has landed; a tap or turbo stops it from starting.
void Wendimere_QvGM::OnReelLanded(int reel) {
    LineFourGame::OnReelLanded(reel);
    PlayHitSounds(reel);
    if (std::ssize(cats_) < 2) {
        return;
    }
    if (fallCount_ < std::ssize(cats_) && kGrid.ReelOf(cats_[fallCount_]) == reel && !isFall_ &&
        !Flags().按鈕點擊紀錄 && !CheckQuick()) {
        ++fallCount_;
        isFall_ = fallCount_ >= 2;
        catCharacter_->GetNode().SetActive(isFall_);
    }
    if (fallCount_ >= 2) {
        reels->ShowHint(reel, false);
        if (reel + 1 == kGrid.Reels()) {
            catCharacter_->GetNode().SetActive(false);
        } else {
            GameAudio().PlaySound(Sound::ReelSpinDelay);
            reels->ShowHint(reel + 1, true);
        }
    }
}

// The cats of a reel mew one after another as it lands; its hearts beat once for the reel.
void Wendimere_QvGM::PlayHitSounds(int reel) {
    int cats = 0;
    bool heart = false;
    for (int row = 0; row < kGrid.Rows(reel); ++row) {
        const int cell = kGrid.Cell(reel, row);
        const int symbol = reels->mResult.at(cell);
        if (symbol == Cat) {
            reels->Cell(cell).Pulse(true);
            const auto sound = static_cast<Sound>(static_cast<int>(Sound::CatHit1) + std::min(cats++, 4));
            if (!GameAudio().IsSoundPlaying(sound)) {
                GameAudio().PlaySound(sound);
            }
        } else if (IsHeart(symbol)) {
            reels->Cell(cell).Pulse(true);
            heart = true;
        }
    }
    if (heart && !((CheckQuick() || Flags().按鈕點擊紀錄) && GameAudio().IsSoundPlaying(Sound::HeartHit))) {
        GameAudio().PlaySound(Sound::HeartHit);
    }
}

// --- Score ---

Routine Wendimere_QvGM::ShowScore() {
    ShowWins();
    Flags().跳過滾動紀錄 = false;
    co_await CountUpTo(GetWinCredit_OnlySlot());
    CheckWinCredit();
    CheckArtWinCredit(true);
    co_await CelebrateLevel(GetAwardShowType(SeverTotalWin), SeverTotalWin);
    co_await HoldEnd();
}

// Every winning line at once, its wilds framed; and the cats, however many.
void Wendimere_QvGM::ShowWins() {
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
        for (const int cell : win.cells) {
            if (IsWild(reels->mResult.at(cell))) {
                reels->Cell(cell).Pulse(true);
            }
        }
    }
    if (!cats_.empty() && !outcome.wins.empty()) {
        winShow->ShowCells(cats_);
        PlayOnce(Sound::ScatterHit);
    }
    if (SeverTotalWin > 0) {
        winShow->ShowAmount(SeverTotalWin);
    }
    PlayWinSound();
    winShow->HighlightFor(times.highlight);
}

// By the best line: first the best of the logo, Wendimere and the rabbit by their wins, then any line whose odds
// in the own table beat that. The three sing their own; any other best line the usual coins.
void Wendimere_QvGM::PlayWinSound() const {
    if (outcome.wins.empty()) {
        return;
    }
    int best = 0;
    double most = 0;
    for (const Win& win : outcome.wins) {
        if (win.symbol >= Logo && win.symbol <= Rabbit && win.amount > most) {
            most = win.amount;
            best = win.symbol;
        }
    }
    for (const Win& win : outcome.wins) {
        const double odds = kPays.Pay(win.symbol, win.count);
        if (odds > most) {
            most = odds;
            best = win.symbol;
        }
    }
    PlayOnce(best == Logo        ? Sound::Logo
             : best == Wendimere ? Sound::Wendimere
             : best == Rabbit    ? Sound::Rabbit
                                 : Sound::OtherBingo);
}

void BuildScene(Node& scene) {
    AddGameManager<Wendimere_QvGM>(scene).BuildScene(scene);
}

}  // namespace gh::wendimere
