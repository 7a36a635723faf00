/*
 * Draws what surrounds the pair keys and keeps it current: lit monkey numbers, win marks, stake
 * markers, limits and the strip of recent races. AddSurround and AddLimits fill the node
 * references that ResetMarks, ShowAfterRace and OnFrame use without checking, so they have to run
 * first. ResetMarks opens a round and ShowAfterRace closes it, while OnFrame refreshes stakes and
 * texts in between. The flag oddsApplied, together with a filled odds form in the room, decides
 * when markers appear and cabinet keys may stake. LemurHistory stands apart and changes when
 * SetHistory is given a list.
 */
#include "games/arcade/QuirkyLemur/BetPlane.h"

#include <numeric>

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/arcade/TableSteps.h"
#include "rooms/ArcadeRoom.h"

namespace gh::quirky_lemur {
namespace {

constexpr float kColumnPitch = 172;
constexpr float kRowPitch = 90;
constexpr Vec2 kFirstCell{-302, 140};
constexpr float kHeadRow = 205;
constexpr float kNumberSize = 60;
constexpr Vec2 kCell{166, 84};
constexpr int kNoneNumber = 5;
constexpr std::size_t kLongStake = 6;
constexpr float kLongStakeShare = 30.f / 36;

}  // namespace

// The first monkey picks the row and the second the column, so pair (1, 2) stands on kFirstCell,
// and (3, 5) at x = -302 + 3 * 172 = 214, y = 140 - 2 * 90 = -40. A pair number outside the table
// throws in at().
Vec2 LemurBetPlane::PlaceOf(int pair) {
    const auto [a, b] = kPairMonkeys.at(pair);
    return kFirstCell + Vec2((b - 2) * kColumnPitch, -(a - 1) * kRowPitch);
}

// A row begins one column further right than the row above, so its number moves right and down
// with it, just left of the row's first key: monkey 3 gets x = -302 + 344 - 83 - 38 = -79, y =
// -40.
Vec2 LemurBetPlane::FirstNumberAt(int monkey) {
    return kFirstCell + Vec2((monkey - 1) * kColumnPitch - kCell.x / 2 - 38, -(monkey - 1) * kRowPitch);
}

Vec2 LemurBetPlane::SecondNumberAt(int monkey) {
    return {kFirstCell.x + (monkey - 2) * kColumnPitch, kHeadRow};
}

void LemurBetPlane::AddSurround() {
    const auto addNumber = [this](int index, int monkey, Vec2 at) {
        Node& holder = AddNode(*board, fmt::format("Number{}", index), at);
        Image& glow = Hidden(AddImage(holder, "Lit", "QL_NumberGlow", {}, Vec2(kNumberSize, kNumberSize) * 1.5f));
        glow.additive = true;
        glow.GetNode().Add<Animator>(Clip("Glow", 1.2).Looping().Pulse(0.15f));
        AddImage(holder, "Face", fmt::format("QL_Face{}", monkey), {}, {kNumberSize, kNumberSize});
        AddImage(holder, "Ball", fmt::format("QL_Ball{}", monkey), {18, -18}, {28, 28});
        // The glow is stored, not its holder, so darkening a number leaves its face and ball on
        // view.
        rewardNumIcon_[index] = glow.GetNode();
    };
    for (int monkey = 1; monkey <= 5; ++monkey) addNumber(monkey - 1, monkey, FirstNumberAt(monkey));
    for (int monkey = 2; monkey <= kMonkeys; ++monkey) addNumber(monkey + 4, monkey, SecondNumberAt(monkey));
    // Index 5 gets an empty node because ResetMarks walks the whole array and dereferences each
    // element.
    rewardNumIcon_[kNoneNumber] = Hidden(AddNode(*board, "NoNumber"));
    look::AddLabel(*board, "Legend", Tr("lemur.legend"), {kFirstCell.x - 130, kHeadRow}, {150, 40},
                   look::kLabel.Sized(18));
    // Marks and markers are children of their pair's key, so they need no place of their own on
    // the board.
    for (int pair = 0; pair < kPairs; ++pair) {
        Image& mark = Hidden(AddImage(board->Cell(BetKeyOf(pair)), "Win", "QL_KeyWin", {}, kCell + Vec2(18, 18)));
        mark.GetNode().Add<Animator>(Clip("ButtonWin", 0.7).Looping().Blink(1, 0.25f));
        wins_[pair] = mark.GetNode();
        Image& staked =
            Hidden(AddImage(board->Cell(BetKeyOf(pair)), "StakeMark", "QL_StakeMark", {-52, -30}, {66, 22}));
        stakeMarks_[pair] = staked.GetNode();
        stakeMarkOdds_[pair] = AddText(staked, "Odds", "", {}, {62, 20}, look::kGoldValue.Sized(16));
    }
}

void LemurBetPlane::AddLimits(Vec2 at) {
    min_ = &look::AddValueBox(*this, "MinBet", Tr("lemur.min"), at, {150, 64});
    max_ = &look::AddValueBox(*this, "MaxBet", Tr("lemur.max"), at + Vec2(170, 0), {150, 64});
    players_ = &look::AddValueBox(*this, "Players", Tr("lemur.players"), at + Vec2(340, 0), {150, 64});
}

// Clears before lighting, so nothing from an earlier round stays lit beside the pairs of the last
// race.
void LemurBetPlane::ResetMarks(const std::vector<int>& lastPairs) {
    for (const Ref<Node>& mark : wins_) mark->SetActive(false);
    for (const Ref<Node>& number : rewardNumIcon_) number->SetActive(false);
    SetBetPlaneRewardNum(lastPairs, true);
}

// Adds win marks without clearing older ones, which is left to ResetMarks. The numbers of the same
// pairs go dark here, so the result is read from the keys alone.
void LemurBetPlane::ShowAfterRace(const std::vector<int>& pairs) {
    SetActive(true);
    for (const int pair : pairs) {
        if (pair >= 0 && pair < kPairs) wins_[pair]->SetActive(true);
    }
    SetBetPlaneRewardNum(pairs, false);
}

// Pair (2, 5) switches index 2 - 1 = 1 and index 5 + 4 = 9. Numbers outside the table are skipped,
// and pairs that share a monkey simply set the same node twice.
void LemurBetPlane::SetBetPlaneRewardNum(const std::vector<int>& pairs, bool active) {
    for (const int pair : pairs) {
        if (pair < 0 || pair >= kPairs) continue;
        const auto [a, b] = kPairMonkeys[pair];
        rewardNumIcon_[a - 1]->SetActive(active);
        rewardNumIcon_[b + 4]->SetActive(active);
    }
}

std::optional<int> LemurBetPlane::PairMultiplier(int pair) const {
    if (!oddsApplied) return std::nullopt;
    // Looked up with find, so asking for a pair without odds yields no multiplier and adds no
    // entry to the room's form.
    const auto odds = Room().MagnificationForm.find(pair);
    if (odds == Room().MagnificationForm.end()) return std::nullopt;
    return odds->second;
}

// Until the manager has taken this round's table, the last round's flag may still be up.
bool LemurBetPlane::OddsReady() const {
    return oddsApplied && !Room().MagnificationForm.empty();
}

bool LemurBetPlane::TakesStakes() const {
    if (!IsBet) return false;
    if (FromKeys()) return OddsReady();
    // Without a seat pager, or with no seat of one's own (SeatID below 1), a tap is taken
    // whichever page is on view.
    const int own = MainUser().SeatID;
    return !seats || own < 1 || seats->PointIndex() == own;
}

// Doubling leaves the credit short of the doubled stakes; with nothing staked it doubles nothing, and the empty form
// is sent all the same.
bool LemurBetPlane::DoubleFits(double stakes, double) const {
    // The comparison is strict: with a credit of 1000, stakes of 499 can be doubled and stakes of
    // 500 cannot.
    return 2 * stakes < MainUser().CurCredit();
}

void LemurBetPlane::ChageFontSize() {
    board->SizeStakesByLength(kLongStake, kLongStakeShare);
}

// The room's stakes on each pair under the seat's own, and the limits while betting is open. The markers stand for the
// stakes placed at this round's odds: those that auto keeps from last round show once it has placed them again.
void LemurBetPlane::OnFrame() {
    PairBetPlane::OnFrame();
    for (int pair = 0; pair < kPairs; ++pair) {
        stakeMarks_[pair]->SetActive(OddsReady() && MainUser().EastwardTrek_BetForm[BetKeyOf(pair)] > 0);
        const std::optional<int> odds = PairMultiplier(pair);
        // The text is emptied when the odds are gone, so a marker cannot bring back an earlier
        // round's multiplier.
        stakeMarkOdds_[pair]->SetText(odds ? fmt::format("x{}", *odds) : "");
    }
    board->SetSeatForm(Players().NeighborBetInfo[kWholeTable].EastwardTrek_BetForm);
    players_->SetText(std::to_string(ArcadeRoom::Instance()->NeighborList.size()));
    // Everything above goes on updating after betting closes; the limits and the stake text sizes
    // stay as they last were.
    if (!IsBet) return;
    ChageFontSize();
    min_->SetText(UserInterfaceInfo().ScoreConvertRatioForText(Room().MinRateLimit));
    max_->SetText(UserInterfaceInfo().ScoreConvertRatioForText(Room().MaxRateLimit));
}

// --- The recent races ---

LemurHistory& LemurHistory::AddTo(NodeArg parent, Vec2 at) {
    auto& strip = AddNode(parent, "History", at).Add<LemurHistory>();
    look::AddLabel(strip, "Title", Tr("lemur.results"), {0, 62}, {190, 34});
    for (int entry = 0; entry < kHistoryEntries; ++entry) {
        // This reference is good for one pass of the loop, since the next emplace_back may move
        // the entries.
        Entry& shown = strip.entries_.emplace_back();
        Image& card = look::AddCard(strip, fmt::format("Race{}", entry), {0, -entry * 90.f}, {190, 82});
        shown.card = Hidden(card).GetNode();
        shown.pairs = AddText(card, "Pairs", "", {-30, 12}, {120, 44}, look::kValue.Sized(30));
        shown.odds = AddText(card, "Odds", "", {-30, -24}, {120, 28}, look::kGoldValue.Sized(24));
        Image& tag = Hidden(AddImage(card, "Tag", "QL_Tag", {58, 12}, {72, 30}));
        shown.tag = tag.GetNode();
        shown.tagText = AddText(tag, "Text", "", {}, {68, 26}, {.size = 13, .color = kWhite, .wrap = false});
        // The multiple hangs under the tag, so hiding the tag hides both.
        shown.multiple = AddText(tag, "Multiple", "", {0, -32}, {72, 28}, look::kGoldValue.Sized(22));
    }
    return strip;
}

void LemurHistory::SetHistory(const std::vector<QuirkyLemur_HistoryObj>& list) {
    // Hidden first, so a list shorter than the last one leaves no old card or tag standing.
    for (const Entry& entry : entries_) {
        entry.card->SetActive(false);
        entry.tag->SetActive(false);
    }
    for (std::size_t i = 0; i < std::min(list.size(), entries_.size()); ++i) {
        const QuirkyLemur_HistoryObj& race = list[i];
        const Entry& entry = entries_[i];
        entry.card->SetActive(true);
        entry.pairs->SetText(TransAwardToString(race.AwardList));
        // Odds of 12 and 30 show as 42; a race without odds shows 0.
        entry.odds->SetText(std::to_string(std::accumulate(race.OddsList.begin(), race.OddsList.end(), 0)));
        const HistoryTag tag = TagOf(race);
        if (tag.tag.empty()) continue;
        entry.tag->SetActive(true);
        entry.tagText->SetText(tag.tag);
        entry.multiple->GetNode().SetActive(!tag.multiple.empty());
        entry.multiple->SetText(tag.multiple);
    }
}

// Reads the text last written, even if the card is hidden by now; an entry out of range throws.
std::string LemurHistory::PairText(int entry) const {
    return entries_.at(entry).pairs->GetText();
}

}  // namespace gh::quirky_lemur
