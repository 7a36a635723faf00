// The twelve stamps on RetroDarling's middle reels and the counter that fills them: each stamp shows its multiplier
// ("3*"; a 1 shows nothing), takes another picture under a sticky wild, and pops when its value changes.
#pragma once

#include "engine/Build.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/ReelSet.h"

namespace gh::retro_darling {

class StampBoard : public Component {
public:
    // The stamps lie on the cells of `reels`, drawn in `parent` at the reels' place; the counter at `counterAt`.
    static StampBoard& AddTo(NodeArg parent, ReelSet& reels, Vec2 counterAt);

    // The values of this round, 1 where none is given. Until values have come once, a call only shows them; later
    // ones pop those that changed, with the sound.
    void Update(const std::vector<int>& values, const std::vector<int>& sticky);
    const std::vector<int>& Values() const { return values_; }
    // Stamp i's cell holds a sticky wild.
    void MarkSticky(int stamp, bool on);
    // Stamp i takes its plain picture, a sticky wild on its cell or not, until it is painted again.
    void ShowPlain(int stamp);
    // The counter of the normal game ("n/10") or of the free game ("n/5").
    void ShowCounter(bool freeGame, int count);

    Event<> onChange;

private:
    void Paint(int stamp);

    std::vector<Ref<Image>> pictures_;
    std::vector<Ref<Text>> labels_;
    std::vector<int> values_;
    std::vector<bool> sticky_;
    bool received_ = false;  // a call has brought values
    Ref<Text> counter_;
    Ref<Text> counterTitle_;
    Ref<LampRow> normalLamps_;
    Ref<LampRow> freeLamps_;
};

// "3*"; nothing for a value of 1.
std::string StampText(int value);

}  // namespace gh::retro_darling
