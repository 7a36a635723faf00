// The strip over the reels: what each pay comes to at the current bet, for each symbol and the wild: a board all of
// it, in total bets, and five, four and three on a line, in line bets. It is written every frame; the game hides it
// in free games and while a board changes.
#pragma once

#include <string>
#include <vector>

#include "engine/Build.h"

namespace gh::lotus_lad_risen2 {

class LotusLadRisen2_Paytable : public Component {
public:
    static LotusLadRisen2_Paytable& AddTo(Node& parent, Vec2 at);

    void OnFrame() override;

private:
    struct Entry {
        int symbol = 0;
        int count = 0;  // on a line, or kAllOfAKind
        Ref<Text> text;
    };
    std::vector<Entry> table_;
};

// An amount of the strip: from 1000 on in thousands with up to three decimals and a "K", else as it is.
std::string KMark(double amount);

}  // namespace gh::lotus_lad_risen2
