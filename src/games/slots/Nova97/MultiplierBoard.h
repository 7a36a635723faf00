// The board that opens a free game: the five multipliers roll past, and it stops on the server's.
#pragma once

#include "slot/kit/ReelSet.h"

namespace gh::nova97 {

class MultiplierBoard : public Component {
public:
    static MultiplierBoard& AddTo(Node& scene);

    // Opens, rolls and stops; it stays up until Close.
    Routine Roll(int multiplier, int spins);
    void Close() { root_->SetActive(false); }

private:
    int NextPicture();

    Ref<Node> root_;
    Ref<ReelSet> reel_;
    Ref<Text> note_;
    int lastIndex_ = 0;
};

}  // namespace gh::nova97
