// The beer mugs above a set of reels, and the Wild Prost overlays that cover their reels. They show the server's mug
// states and animate the change from one round to the next; what they decide is nothing.
#pragma once

#include "games/slots/MaltPavilion/Store.h"
#include "slot/kit/ReelSet.h"

namespace gh::malt_pavilion {

// The picture that covers a Wild Prost reel, pinned three cells tall.
inline constexpr int kProstCover = 20;

class MugRow : public Component {
public:
    // Five mugs along the top of the reels' window, for the mugs of a list from `first` on.
    static MugRow& AddTo(ReelSet& reels, std::string_view name, int first = 0);

    // Draws the mugs as they stand, without animation.
    void Redraw(const MugList& mugs);
    // The start of a round: Wild Prost reels begin, count down and end. True if a mug moved.
    bool StartRound(const MugList& mugs, bool prostReset);
    // After the beer cups have poured: the mugs of `pouredReels` fill, and a mug that fills up sets the Wild Prost
    // reels counting. True if a mug moved.
    bool AfterPour(const MugList& mugs, const std::vector<bool>& pouredReels);
    bool Covers(int reel) const;

private:
    struct Parts {
        Ref<Image> beer;  // filled from the bottom by the level
        Ref<Text> count;
        Ref<Animator> clips;
    };

    void Fill(int reel, int level);
    void Count(int reel, std::optional<int> shown);
    void Cover(int reel, bool on);
    void Play(int reel, const char* clip);

    Ref<ReelSet> reels_;
    std::vector<Parts> mugs_;
    int first_ = 0;
};

}  // namespace gh::malt_pavilion
