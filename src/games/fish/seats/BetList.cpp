/*
 * Hangs a hidden list of bet buttons above the bet plate and passes a press on to the bet
 * controller. The list and Game().input.IsLock change together in OpenBetList and Close, and
 * CloseBetList takes the lock as the sign that the list is open. OnLateFrame keeps the texts and
 * the offered bets in step with the room.
 */
#include "games/fish/seats/BetList.h"

#include <algorithm>

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/fish/FishGame.h"
#include "games/fish/seats/BetPlaneController.h"

namespace gh::fish {
namespace {

constexpr Vec2 kLevelSize{132, 40};
constexpr float kLevelGap = 4, kListMargin = 10;

}  // namespace

BetList& BetList::AddTo(Node& betPlate, BetPlaneController& bets) {
    auto& list = AddNode(betPlate, "BetList").Add<BetList>();
    // Set after Add, so OnCreate must not count on bets_; the buttons reach it through PressBet.
    list.bets_ = &bets;
    return list;
}

void BetList::OnCreate() {
    Node& plate = *GetNode().Parent();
    opener_ = AddButton(plate, "BetListButton", "", {}, plate.size);
    opener_->onClick.Subscribe(*this, &BetList::OpenBetList);

    const int count = static_cast<int>(Room().BetUnit.size());
    // Ten bets give 10 * 44 - 4 + 20 = 456: no gap follows the last button, and a margin lies at
    // both ends.
    const float height = count * (kLevelSize.y + kLevelGap) - kLevelGap + 2 * kListMargin;
    list_ = Hidden(look::AddPanel(GetNode(), "BetLevel", {0, plate.size.y / 2 + height / 2 + 6},
                                  {kLevelSize.x + 2 * kListMargin, height}))
                .GetNode();
    // The first button is the highest bet.
    for (int row = 0; row < count; ++row) {
        const int index = count - 1 - row;
        const float y = height / 2 - kListMargin - kLevelSize.y / 2 - row * (kLevelSize.y + kLevelGap);
        Button& level =
            look::AddPill(list_, fmt::format("BetLevel{}", row), Phrase(""), {0, y}, kLevelSize, look::Tone::Blue);
        level.onClick.Subscribe(*this, [this, index] { PressBet(index); });
        levels_.emplace_back(level);
        texts_.emplace_back(level.GetNode().FindInChildren<Text>(true));
    }
}

bool BetList::IsOpen() const {
    return list_->ActiveSelf();
}

void BetList::OpenBetList() {
    const bool opens = !IsOpen();
    list_->SetActive(opens);
    Game().input.IsLock = opens;
}

void BetList::Close() {
    list_->SetActive(false);
    Game().input.IsLock = false;
}

void BetList::CloseBetList() {
    if (!Game().input.IsLock || !Input::PointerUp()) return;
    const Node* released = Input::HitTest(Input::PointerPosition());
    // The opener's own click toggles the list; closing it here too could let that click open it
    // again.
    if (released != nullptr && released->IsUnder(opener_->GetNode())) return;
    if (!Game().edition.betListStaysOpenOnItsButtonsAlone) {
        if (released == nullptr || !released->IsUnder(*list_)) Close();
        return;
    }
    // Here a release on the list's margins or gaps closes it as well.
    const bool onAButton = released != nullptr && std::ranges::any_of(levels_, [released](const Ref<Button>& level) {
                               return level && released->IsUnder(level->GetNode());
                           });
    if (!onAButton) Close();
}

void BetList::PressBet(int index) {
    bets_->PressBet(bets_->LimitedBetIndex(index));
    Close();
}

// Each bet is written, and offered while it lies within the room's limits.
void BetList::OnLateFrame() {
    const std::vector<double>& units = Room().BetUnit;
    const int count = static_cast<int>(std::min(units.size(), levels_.size()));
    for (int index = 0; index < count; ++index) {
        // Mirrors the row order of OnCreate; both must agree, or a button would show one bet and
        // set another.
        const int row = count - 1 - index;
        if (texts_[row]) texts_[row]->SetText(Score(units[index]));
        levels_[row]->SetActive(units[index] >= Room().MinRateLimit && units[index] <= Room().MaxRateLimit);
    }
}

}  // namespace gh::fish
