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
    // Five mugs along the top of the reels' window, for the mugs of a list from `first` on; `freeGame` for a board of
    // the free game.
    static MugRow& AddTo(ReelSet& reels, std::string_view name, int first = 0, bool freeGame = false);

    // The mugs of a free game's board: a full one shows its count, and an empty one is left as it stands when a round
    // starts.
    bool freeGame = false;

    // Draws the mugs as they stand, without animation.
    void Redraw(const MugList& mugs);
    // The start of a round: Wild Prost reels begin, count down and end. True if a mug moved.
    bool StartRound(const MugList& mugs, bool prostReset);
    struct Poured {
        bool moved = false;
        bool full = false;  // a mug has filled up
    };
    // After the beer cups have poured: the mugs of `pouredReels` fill.
    Poured AfterPour(const MugList& mugs, const std::vector<bool>& pouredReels);
    // After a mug has filled up, each Wild Prost reel of this row on its first round shows its count again.
    void CountAgain(const MugList& mugs);
    // Every 6 s the first `count` mugs that are not playing a clip of their own rock once, the first time at once.
    void StartIdle(int count);
    bool Covers(int reel) const;

private:
    struct Parts {
        Ref<Image> beer;  // filled from the bottom by the level
        Ref<Text> count;
        Ref<Animator> clips;
    };

    void Fill(int reel, int level);
    void Count(int reel, std::optional<int> shown);
    // At once, as the redraw does.
    void Cover(int reel, bool on);
    CellView& AddCover(int reel);
    // The cover plays its end, and is then gone.
    void EndCover(int reel);
    bool CoverEnding(int reel) const;
    void Play(int reel, const char* clip);
    // The mug's count shows again, with the WildProstLight sound.
    void Reciprocal(int reel);
    // A reel turns Wild Prost: the mug starts, and the overlay comes up with the WildProst sound.
    void StartProst(int reel);

    Ref<ReelSet> reels_;
    std::vector<Parts> mugs_;
    int first_ = 0;
};

}  // namespace gh::malt_pavilion
