// The steps of a cascade, and the celebration.
#include "core/ui/Look.h"
#include "engine/motion/Particles.h"
#include "games/slots/TileCascade/Manager.h"
#include "platform/Device.h"

namespace gh::tile_cascade {
namespace {

constexpr float kAfterDrop = 0.1f;  // seconds

constexpr double kBurstLife = 1.2;

// Coins tossed up and falling back, or a ring of sparks.
ParticleStyle BurstStyle(bool coins) {
    if (coins) {
        return {.sprite = "Coin",
                .burst = 7,
                .life = {0.6f, 0.9f},
                .speed = {260, 520},
                .direction = {50, 130},
                .size = {24, 40},
                .spin = {-360, 360},
                .gravity = 1100,
                .fadeOut = 0.3f};
    }
    return {.sprite = "Spark",
            .burst = 12,
            .life = {0.3f, 0.55f},
            .speed = {120, 300},
            .size = {22, 40},
            .color = look::kGold,
            .additive = true};
}

// The gaps stay open half a second; the tiles fall past their places by 50 of rows 134 apart, and settle.
constexpr DropTiming kDrop{.wait = 0.5f, .fall = 0.1f, .settle = 0.1f};
constexpr float kOvershootRows = 50.f / 134.f;

}  // namespace

Routine TileCascadeGame::ShowScore() {
    co_await ShowCascade();
    SettleWin();
    if (freeGame.bonusTime) {
        freeGame.bonusWin = MainUser().ArtWinCredit() + heldBack;
        LocalUpdate();
    } else if (Round().FreeGameRound == Round().FreeGameRoundTotal) {
        co_await Celebration(SeverTotalWin);
    }
    EndStep();
    co_await StateSecondsOrSkip(times.endHold);
}

// Each winning step: its tiles light, its win counts into the credit, gold tiles turn wild, the ladder climbs, and the
// next board falls in. The last board that the server sent drops only with `dropsAfterLastWin`, even if it wins, and
// then the show ends with its drop.
Routine TileCascadeGame::ShowCascade() {
    for (BingoTimes = 0; BingoTimes < std::ssize(steps); ++BingoTimes) {
        const Step& step = steps[BingoTimes];
        if (!step.IsWin()) {
            break;
        }
        co_await ShowStep(step);
        const bool last = BingoTimes + 1 >= BoardCount();
        if (last && !edition.dropsAfterLastWin) {
            break;
        }
        DropTiming drop = kDrop;
        drop.overshoot = kOvershootRows * reels->CellSize().y;
        drop.reelGap = edition.dropReelGap;
        Board next = last ? columns->Fallen(reels->mResult, step.removed, BingoTimes) : BoardOf(BingoTimes + 1);
        co_await columns->Drop(BingoTimes, step.removed, std::move(next), drop);
        // Scatters that stir from a tease stir on as the tiles fall, and settle once they have landed.
        if (edition.teasedScattersStir) {
            for (int cell : std::exchange(pulsing_, {})) {
                reels->Cell(cell).Calm();
            }
        }
        if (last) {
            break;
        }
        co_await Seconds(kAfterDrop);
    }
}

Routine TileCascadeGame::ShowStep(const Step& step) {
    winShow->dims = true;
    winShow->ShowCells(step.winners);
    columns->DimAll(true);
    if (edition.ladderFlaresAtStep) {
        ladder->Pulse();
    }
    stepScore->Count(step.win);
    const bool framed = edition.framesWinningStep && teaseFrame;
    if (framed) {
        teaseFrame->SetActive(true);
    }
    PlayWinSounds(step);
    OnStepLit(step);
    const StepTimes& times = edition.stepTimes;
    co_await Seconds(times.lit);

    const bool turnsWild = !step.turnsWild.empty();
    if (turnsWild && edition.toWildBeforeCoins) {
        GameAudio().PlaySound(edition.sounds.toWild);
    }
    GameAudio().PlaySound(edition.sounds.coinRise);
    PlayCoinSounds(step);
    for (const int cell : step.winners) {
        Node& burst = AddNode(*bursts, "TileBurst", reels->CellPosition(cell));
        burst.Add<Particles>(BurstStyle(edition.coinBursts));
        burst.DestroyAfter(kBurstLife);
    }
    if (turnsWild && !edition.toWildBeforeCoins) {
        GameAudio().PlaySound(edition.sounds.toWild);
    }
    if (edition.undimsWithCoins) {
        for (int cell = 0; cell < reels->grid().CellCount(); ++cell) {
            reels->Front(cell).Dim(false);
        }
        columns->DimAll(false);
    }
    for (int cell : step.turnsWild) {
        reels->mResult[cell] = edition.tiles.wild;
        reels->Repaint(cell);
        reels->Cell(cell).Land();
    }
    winShow->ShowCells(step.turnsWild);
    if (framed) {
        teaseFrame->SetActive(false);
    }
    co_await Seconds(times.coins);

    ladder->Set(step.index + 1, freeGame.bonusTime);
    co_await Seconds(times.ladder);
    winShow->Clear();
    columns->DimAll(false);
    stepScore->ScoreEnd();
    if (times.scoreClose > 0) {
        co_await Seconds(times.scoreClose);
    }
}

// The spin button is dead meanwhile; a tap anywhere else ends a big one.
Routine TileCascadeGame::Celebration(double win) {
    co_await CelebrateUntilClosed(win, *closeCelebration, [this] { stepScore->ScoreEnd(); });
}

}  // namespace gh::tile_cascade
