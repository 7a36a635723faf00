/*
 * Groups the cells of a window by diagonal and stops their reels group by group, or all together
 * after one wait in turbo.
 */
#include "slot/kit/StopWaves.h"

#include "slot/RoundChecks.h"

namespace gh {

std::vector<Cells> DiagonalWaves(const Grid& grid) {
    std::vector<Cells> waves;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        // Five reels of three rows give seven waves, of 1, 2, 3, 3, 3, 2 and 1 cells.
        const auto wave = static_cast<std::size_t>(grid.ReelOf(cell) + grid.RowOf(cell));
        if (waves.size() <= wave) {
            waves.resize(wave + 1);
        }
        waves[wave].push_back(cell);
    }
    return waves;
}

// Takes the waves by value because the routine outlives the call; the reels must outlive the
// routine. It ends once the last wave is told to stop, not when the reels are at rest.
Routine StopInWaves(ReelSet& reels, std::vector<Cells> waves, WaveRhythm rhythm) {
    // Read once at the start: turbo switched on later doesn't shorten the waves.
    if (CheckQuick()) {
        co_await Seconds(rhythm.turboWait);
        reels.StopAll();
        co_return;
    }
    for (std::size_t wave = 0; wave < waves.size(); ++wave) {
        co_await Seconds(wave == 0 ? rhythm.lead : rhythm.gap);
        for (int cell : waves[wave]) {
            if (reels.ReelAt(cell).IsSpinning()) {
                reels.Stop(cell);
            }
        }
    }
}

}  // namespace gh
