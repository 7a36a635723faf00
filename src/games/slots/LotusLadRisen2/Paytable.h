// The strip over the reels: what a board all of one symbol pays at the current bet, for each symbol and the wild. It
// is written every frame; the game hides it in free games and while a board changes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Build.h"

namespace gh::lotus_lad_risen2 {

class LotusLadRisen2_Paytable : public Component {
public:
    static LotusLadRisen2_Paytable& AddTo(Node& parent, Vec2 at);

    void OnFrame() override;

private:
    std::vector<std::pair<int, Ref<Text>>> table_;  // symbol, amount
};

// An amount of the strip: from 1000 on in thousands with up to three decimals and a "K", else as it is.
std::string KMark(double amount);

}  // namespace gh::lotus_lad_risen2
