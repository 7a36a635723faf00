#include "games/arcade/pairs/PairBetPlane.h"

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "rooms/ArcadeRoom.h"

namespace gh::pair_race {

void AddOddsPage(Node& page, const Phrase& note) {
    for (int step = 0; step < kPairs; ++step) {
        const Vec2 at{(step % 5 - 2) * 230.f, 150 - step / 5 * 130.f};
        Image& card = look::AddCard(page, "Step", at, {220, 118});
        AddText(card, "Odds", fmt::format("×{}", kOddsLadder[step]), {0, 10}, {200, 60}, look::kGoldValue.Sized(44));
    }
    look::AddLabel(page, "Note", note, {0, -250}, {1100, 90});
}

std::optional<int> MultiplierOf(int pair) {
    const auto step = Room().MagnificationForm.find(pair);
    if (step == Room().MagnificationForm.end() || step->second < 0 || step->second >= kPairs) return std::nullopt;
    return Multiplier(step->second);
}

std::optional<int> PairBetPlane::PairMultiplier(int pair) const {
    return MultiplierOf(pair);
}

bool PairBetPlane::OddsReady() const {
    return !Room().MagnificationForm.empty();
}

void PairBetPlane::Save(const BetForm& stakes) {
    for (int pair = 0; pair < kPairs; ++pair) {
        autoOdd[pair] = PairMultiplier(pair).value_or(0);
        const auto stake = stakes.find(BetKeyOf(pair));
        autoBet[pair] = stake == stakes.end() ? 0 : stake->second;
    }
}

// Each saved stake, in pair order, goes to the pairs not yet given one whose multiplier is the saved one; a saved 0
// takes the stake off its pair too, so that the board shows last round's bets and no others. A pair whose multiplier
// can't be read takes none, and one that no saved stake matches keeps its own, or is emptied with
// `repeatReplacesStakes`.
BetForm PairBetPlane::RepeatForm() const {
    BetForm form = repeatReplacesStakes ? BlankBetForm() : MainUser().EastwardTrek_BetForm;
    std::array<bool, kPairs> assigned{};
    for (int saved = 0; saved < kPairs; ++saved) {
        for (int pair = 0; pair < kPairs; ++pair) {
            if (assigned[pair] || PairMultiplier(pair) != autoOdd[saved]) continue;
            form[BetKeyOf(pair)] = std::min(autoBet[saved], Room().MaxRateLimit);
            assigned[pair] = true;
        }
    }
    return form;
}

void PairBetPlane::OnFrame() {
    BetPlaneController::OnFrame();
    if (!seats || seats->PointIndex() == MainUser().SeatID) return;
    if (!followsTable && seats->PointIndex() == kWholeTable) return;
    const auto viewed = Players().NeighborBetInfo.find(seats->PointIndex());
    const BetForm stakes = viewed == Players().NeighborBetInfo.end() ? BetForm() : viewed->second.EastwardTrek_BetForm;
    if (!seatViewTakenOnce || seats->PointIndex() == kWholeTable) {
        return board->SetBetForm(stakes);
    }
    if (std::exchange(seatViewOpening_, seats->Openings()) != seats->Openings()) {
        seatView_ = stakes;
    }
    board->SetBetForm(seatView_);
}

// The board is locked until the round's odds have come.
bool PairBetPlane::TakesStakes() const {
    const int own = MainUser().SeatID;
    return IsBet && OddsReady() && (!seats || own < 1 || seats->PointIndex() == own);
}

bool PairBetPlane::PanelLocked() const {
    const int own = MainUser().SeatID;
    return watchLocksPanel && seats && own >= 1 && seats->PointIndex() != own;
}

}  // namespace gh::pair_race
