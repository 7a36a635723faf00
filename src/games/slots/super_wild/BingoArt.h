// The shows of the super-wild slots on their reels: the arrows, the wins, the free game's scatter collection and the
// hold of a celebration. The states start them and wait on the three flags. Ending a show stops every show.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace gh::super_wild {

class SuperWildGame;

class SuperWild_BingoArtControl : public Component {
public:
    Ref<SuperWildGame> mQvGM;
    Ref<Node> effects;  // over the reels: the arrows in flight and the burns

    bool bingoAnimPlay = false;   // the win show runs
    bool changeAnimPlay = false;  // the arrows or the scatter collection run
    bool AwardEnd = false;        // a celebration is held

    void ChangeSlotStart();
    void AwardAnimationStart();
    // Lights a lamp for each scatter of the free spin.
    void SingleScatterAwardStart();
    // `rank` is the celebration's type; from 3 the big-win screen shows.
    void CelebrateAnimation_Start(int rank, float second, double winScore);
    void AnimationEnd();
    // Every cell at rest, the super wild idle, the celebration's sound off.
    void Allclose();

private:
    Routine ChangeSlot();
    Routine AwardAnimation();
    Routine SingleScatterAward();
    Routine CelebrateAnimationKeepTime(float second);
    Routine AwardT(float seconds);
    // The arrows reach the cells this far from the super wild, which turn into their final symbols.
    void ChangeCard(int around);
    void ShowScatters(bool open);
    void FireArrows();
};

}  // namespace gh::super_wild
