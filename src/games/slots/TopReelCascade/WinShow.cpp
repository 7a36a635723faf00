// The steps of a cascade, and the celebration.
#include "games/slots/TopReelCascade/Manager.h"
#include "platform/Device.h"

namespace gh::top_reel_cascade {
namespace {

// Seconds.
constexpr float kLightAllTime = 0.1f;
constexpr float kWinTime = 0.6f;
constexpr float kShuffleStep = 1.f / 15;
constexpr float kShuffleTime = 0.7f;
constexpr float kVanishTime = 0.3f;
constexpr float kAfterBolts = 0.2f;
constexpr float kAfterBoltsWithoutWin = 0.5f;

// A wild's own clips (`Edition::wildsWinByTheMultiplier`).
constexpr std::string_view kWildPlay = "Play";
constexpr std::string_view kWildFire = "Fire";

// How high a bolt arcs.
constexpr float kTopReelRise = 350;
constexpr std::array<float, kRows> kRises{250, 250, 200, 150, 150};

Cells WithBox(const GameResult& step, bool gold) {
    Cells heads = step.changing;
    std::erase_if(heads, [&](int head) { return (step.board[head].box == Box::Gold) != gold; });
    return heads;
}

bool AnySilver(const GameResult& step, const Cells& heads) {
    return std::ranges::any_of(heads, [&](int head) { return step.board[head].box == Box::Silver; });
}

}  // namespace

// A spin that wins free games waits for the scatters that a tap shows off.
Routine CascadeGame::ShowScore() {
    if (steps.back().Scatter_Info.FreeGame_WinSpin > 0) {
        co_await Until([this] { return !window->ShowsOffScatters(); });
    }
    co_await BingoAnim();
    SettleWin();
    if (freeGame.bonusTime) {
        freeGame.bonusWin = MainUser().ArtWinCredit();
        LocalUpdate();
    } else if (!CheckFreeGame()) {
        co_await Celebration(SeverTotalWin);
    }
    EndStep();
    co_await StateSecondsOrSkip(times.endHold);
}

// The server's total of a free game leaves out the spin that won it, whose win it may not send at first.
double CascadeGame::FeatureWin() const {
    return Round().FeatureWin == 0 && IsTriggerSpin() ? SeverTotalWin : Round().FeatureWin;
}

bool CascadeGame::CheckArtWinCredit(bool, double) {
    MainUser().SetArtWinCredit(CheckFreeGame() ? Round().FreeGameTotalWin + FeatureWin() : GetWinCredit_OnlySlot());
    MainUser().SetArtCredit(CreditBeforeShows());
    return true;
}

Routine CascadeGame::BingoAnim() {
    bool ended = false;
    for (; BingoTime_Now < std::ssize(steps) && !IsBingoArtSkip; ++BingoTime_Now) {
        const GameResult& step = steps[BingoTime_Now];
        if (step.IsWin()) {
            co_await ShowWinningStep(BingoTime_Now);
            continue;
        }
        ended = true;
        co_await ShowBoostersWithoutWin(step);
        break;
    }
    // Whatever was skipped, the reels and the board end as the server left them.
    if (IsBingoArtSkip) {
        window->Show(steps.back().board);
        bingoScoreManager->ScoreEnd();
        if (!ended && edition.skippedFreeSpinShowsLastBoosters && freeGame.bonusTime && !SkippedInTheRoll &&
            !steps.back().IsWin()) {
            BingoTime_Now = static_cast<int>(steps.size()) - 1;
            co_await ShowBoostersWithoutWin(steps.back());
        }
    }
    magnificationController->Set(lastMultiplier);
}

// In a free game the boosters of a board without a win raise the free game's value all the same.
Routine CascadeGame::ShowBoostersWithoutWin(const GameResult& step) {
    if (step.newBoosters.empty()) {
        const bool spent = std::ranges::any_of(
            step.board, [](const Piece& piece) { return piece.symbol == kBooster && piece.IsHead(); });
        if (edition.restsOnSpentBoosters && freeGame.bonusTime && spent) {
            co_await Seconds(kAfterBoltsWithoutWin);
        }
        co_return;
    }
    magnificationController->Set(lastMultiplier - kBoost * static_cast<int>(step.newBoosters.size()));
    co_await PlayBoosters(step.newBoosters, false);
    co_await Until([this] { return magnificationController->BoltsHaveLanded(); });
    co_await Seconds(kAfterBoltsWithoutWin);
}

Routine CascadeGame::ShowWinningStep(int index) {
    const GameResult& step = steps[index];
    const Sounds& sounds = edition.sounds;
    const double lit = Time::Now();
    co_await LightWinners(index);
    co_await ChangeFrames(index);
    co_await ApplyMultiplier(index);

    GameAudio().PlaySound(sounds.praise[std::min<std::size_t>(index, sounds.praise.size() - 1)]);
    const bool switched =
        edition.onlySilverSwitchSounds ? AnySilver(step, step.winners) : !WithBox(step, false).empty();
    GameAudio().PlaySound(switched ? sounds.winEndWithSwitch : sounds.winEnd);
    if (edition.winnersFadeToHalf) {
        co_await Until([lit] { return Time::Now() - lit >= Tile::kWinFadedAfter; });
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (step.board[cell].IsHead() && std::ranges::binary_search(step.removed, cell)) {
            window->TileAt(cell).Vanish();
        }
    }
    co_await Seconds(kVanishTime);

    bingoScoreManager->ScoreEnd();
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!std::ranges::binary_search(step.removed, cell)) {
            window->TileAt(cell).Calm();
        }
    }
    co_await window->Reel_Down(step.removed, steps[std::min<std::size_t>(index + 1, steps.size() - 1)].board,
                               FakesAfter(index));
    co_await Seconds(edition.afterDrop);
    bingoScoreManager->Finish();
}

// Column by column; a cell of the top reel goes with the column below it.
Routine CascadeGame::LightWinners(int index) {
    const GameResult& step = steps[index];
    window->DimPlainSymbols();
    bingoScoreManager->Count(step.original_totalWin);
    GameAudio().PlaySound(edition.sounds.win);
    const int columns = kGrid.ReelOf(step.winners.back()) + 1;
    const bool multiplied = step.count_totalWin != step.original_totalWin;
    for (int column = 0; column < columns; ++column) {
        for (int head : step.winners) {
            if (kGrid.ReelOf(head) != column) {
                continue;
            }
            const bool wild = edition.wildsWinByTheMultiplier && step.board[head].symbol == kWild;
            window->TileAt(head).Win(!wild ? "Win" : multiplied ? kWildPlay : kWildFire);
        }
        co_await Seconds(kLightAllTime / columns);
    }
    OnStepLit();
    co_await Seconds(kWinTime);
}

// Gold frames turn wild. The others flip through the symbols, and end in gold on what the next step has in their place.
Routine CascadeGame::ChangeFrames(int index) {
    const GameResult& step = steps[index];
    const auto change = [&](int head, int symbol, Box box) {
        Piece piece = step.board[head];
        piece.symbol = symbol;
        piece.box = box;
        window->TileAt(head).Change(piece);
    };
    for (int head : WithBox(step, true)) {
        change(head, kWild, Box::None);
        if (edition.wildsWinByTheMultiplier) {
            window->TileAt(head).Win(kWildPlay);
        }
        window->TileAt(head).Sparkle();
    }
    const Cells shuffling = WithBox(step, false);
    const auto flipsIn = [&](int head) {
        const Box own = step.board[head].box;
        return edition.shufflesOneFrameUp ? static_cast<Box>(static_cast<int>(own) + 1)
               : edition.flipsInOwnFrame  ? own
                                          : Box::Gold;
    };
    const bool sounded = !edition.onlySilverSwitchSounds || AnySilver(step, shuffling);
    for (int flip = 0; !shuffling.empty() && flip * kShuffleStep < kShuffleTime; ++flip) {
        for (int head : shuffling) {
            const int shown = window->TileAt(head).piece().symbol;
            change(head, shown >= edition.shuffledSymbols ? 1 : shown + 1, flipsIn(head));
        }
        if (sounded) {
            GameAudio().PlaySound(edition.sounds.cardSwitch);
        }
        co_await Seconds(kShuffleStep);
    }
    const Pieces& next = steps[std::min<std::size_t>(index + 1, steps.size() - 1)].board;
    for (int head : shuffling) {
        change(head, next[step.LandingCell(head)].symbol, Box::Gold);
        window->TileAt(head).Sparkle();
    }
}

// The board starts from what the step's new boosters add to, which after a step without boosters may be less than it
// showed, and ends on what the step's win is multiplied by. With Edition::boardKeepsItsValue it goes on from what it
// shows, and its bolts add to that.
Routine CascadeGame::ApplyMultiplier(int index) {
    const GameResult& step = steps[index];
    MagnificationController& board = *magnificationController;
    const bool multiplied = step.count_totalWin != step.original_totalWin;
    const int bolts = kBoost * static_cast<int>(step.newBoosters.size());
    const bool keeps = edition.boardKeepsItsValue && (board.Value() > 0 || bolts > 0 || !multiplied);
    if (!keeps) {
        board.Set(bolts > 0 ? std::max(step.Multiplier - bolts, 0) : OnBoard(step.Multiplier));
    }
    if (!step.newBoosters.empty()) {
        OnBoostersCount();
        co_await board.ToCentre();
        co_await PlayBoosters(step.newBoosters, true);
        co_await Until([&board] { return board.BoltsHaveLanded(); });
        if (!keeps) {
            board.Amend(step.Multiplier);
        }
        co_await Seconds(kAfterBolts);
        co_await board.CentreToScore();
    } else if (multiplied) {
        co_await board.StraightToScore();
    }
    if (multiplied) {
        bingoScoreManager->CountOn(step.count_totalWin);
    }
}

// The lowest new symbol of each column's next drop, and the last of the top reel's; a random one where none follows,
// or its board was not sent.
std::array<Piece, kColumns + 1> CascadeGame::FakesAfter(int index) const {
    std::array<Piece, kColumns + 1> fakes{};
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        fakes.at(reel) = {.symbol = Random::Range(1, edition.highestRandomFake + 1)};
        for (int later = index + 1; later + 1 < std::ssize(steps); ++later) {
            const Cells& removed = steps[later].removed;
            const auto count = std::ranges::count(removed, reel, [](int cell) { return ReelOfCell(cell); });
            if (count > 0) {
                fakes.at(reel) = steps[later + 1].board.at(CellsOfReel(reel).at(count - 1));
                break;
            }
        }
    }
    return fakes;
}

void CascadeGame::Shoot_LightBolt(int cell, bool inWin) {
    const int reel = ReelOfCell(cell);
    const float rise = reel == kTopReel ? kTopReelRise : kRises.at(cell - CellsOfReel(reel).front());
    magnificationController->Throw_LightBolt(window->TileAt(cell).Body(), rise, inWin);
}

// The spin button is dead meanwhile; a tap anywhere else ends a big one.
Routine CascadeGame::Celebration(double win) {
    co_await CelebrateUntilClosed(win, *CloseCelebrate_Button);
}

}  // namespace gh::top_reel_cascade
