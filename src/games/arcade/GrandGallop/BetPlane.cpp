#include "games/arcade/GrandGallop/BetPlane.h"

#include "core/Stores.h"
#include "rooms/ArcadeRoom.h"

namespace gh::grand_gallop {

std::optional<int> MultiplierOf(int pair) {
    const auto step = Room().MagnificationForm.find(pair);
    if (step == Room().MagnificationForm.end() || step->second < 0 || step->second >= kPairs) return std::nullopt;
    return Multiplier(step->second);
}

void GallopBetPlane::Save() {
    for (int pair = 0; pair < kPairs; ++pair) {
        autoOdd[pair] = MultiplierOf(pair).value_or(0);
        autoBet[pair] = MainUser().EastwardTrek_BetForm[BetKeyOf(pair)];
    }
}

// Each saved stake, in pair order, goes to the pairs not yet given one whose multiplier is the saved one; a saved 0
// takes the stake off its pair too, so that the board shows last round's bets and no others. A pair whose multiplier
// can't be read takes none, and one that no saved stake matches keeps its own.
BetForm GallopBetPlane::RepeatForm() const {
    BetForm form = MainUser().EastwardTrek_BetForm;
    std::array<bool, kPairs> assigned{};
    for (int saved = 0; saved < kPairs; ++saved) {
        for (int pair = 0; pair < kPairs; ++pair) {
            if (assigned[pair] || MultiplierOf(pair) != autoOdd[saved]) continue;
            form[BetKeyOf(pair)] = std::min(autoBet[saved], Room().MaxRateLimit);
            assigned[pair] = true;
        }
    }
    return form;
}

void GallopBetPlane::OnFrame() {
    BetPlaneController::OnFrame();
    if (!seats || seats->PointIndex() == MainUser().SeatID) return;
    if (!followsTable && seats->PointIndex() == kWholeTable) return;
    const auto viewed = Players().NeighborBetInfo.find(seats->PointIndex());
    board->SetBetForm(viewed == Players().NeighborBetInfo.end() ? BetForm() : viewed->second.EastwardTrek_BetForm);
}

bool GallopBetPlane::CanRepeatYet() const {
    return !Room().MagnificationForm.empty();
}

}  // namespace gh::grand_gallop

namespace gh::grand_gallop {

// The board is locked until the round's odds have come.
bool GallopBetPlane::TakesStakes() const {
    const int own = MainUser().SeatID;
    return IsBet && !Room().MagnificationForm.empty() && (!seats || own < 1 || seats->PointIndex() == own);
}

}  // namespace gh::grand_gallop
