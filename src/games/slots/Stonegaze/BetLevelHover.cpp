#include "games/slots/Stonegaze/BetLevelHover.h"

#include <algorithm>
#include <cctype>

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/widgets/Text.h"

namespace gh::stonegaze {
namespace {

// The bet panel names its entries "Bet" and the bet unit's index.
bool IsBetEntry(const Node& node) {
    constexpr std::string_view kPrefix = "Bet";
    const std::string_view name = node.name;
    return name.size() > kPrefix.size() && name.starts_with(kPrefix) &&
           std::ranges::all_of(name.substr(kPrefix.size()), [](char c) { return std::isdigit(c) != 0; });
}

// The entry's texts are written white at the entry's alpha, in or out: one the player cannot pay for shows white once
// pointed at, until the panel marks its bets again.
void Fade(Node& entry, float alpha) {
    entry.alpha = alpha;
    for (Text* text : entry.FindAllInChildren<Text>(true)) {
        text->GetNode().color = kWhite;
    }
}

}  // namespace

void Stonegaze_BetLevelUI::OnFrame() {
    Node* entry = Input::HitTest(Input::PointerPosition());
    while (entry != nullptr && !IsBetEntry(*entry)) {
        entry = entry->Parent();
    }
    if (faded_.Get() == entry) {
        return;
    }
    if (faded_) {
        Fade(*faded_, 1);
    }
    faded_ = entry != nullptr ? Ref<Node>(*entry) : Ref<Node>();
    if (faded_) {
        Fade(*faded_, kFaded);
    }
}

}  // namespace gh::stonegaze
