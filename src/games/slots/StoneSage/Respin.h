// The respin panel over the reels: a black cover, sparkles behind, fire, the monkey king's full figure, bursts and a
// rain of ingots, and the respin's whole award. It comes in as a respin starts, on each respin spin and with a steal,
// and at the respin's end it counts the award up before the monkey flies off.
#pragma once

#include "engine/Build.h"
#include "engine/Routine.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"

namespace gh::stone_sage {

class StoneSage_Respin : public Component {
public:
    Ref<Animator> baseBlack;  // "BlackIn", "BlackOut"
    Ref<Animator> BGFX;       // "Sparkle", "speedIn", "speedOut"
    Ref<Animator>
        fullbodyStoneSage;  // "SS_Look_Respin", "SS_Laugh_Respin", "SS_Laugh", "SS_Eat_End", "SS_Flying_Respin"
    Ref<Particles> fireParticle;
    std::vector<Ref<Particles>> yuanbaos;     // bursts
    std::vector<Ref<Particles>> yuanbaoRain;  // a rain that loops until the exit
    Ref<Text> AwardText;

    // The respin's entry, a respin spin's collect entry and a steal's entry.
    void RespinIn();
    void RespinBigCollectIn();
    void StoneSageIn();
    // The respin's end: its whole award counts up.
    void RespinEndIn();
    // The monkey flies off; the coins' loop ends a while later.
    Routine RespinEndOut();
    // The panel goes.
    Routine ResetAnim();
    void RespinEndOutCorou() { StartRoutine(RespinEndOut()); }
    void ResetAnimCorou() { StartRoutine(ResetAnim()); }

private:
    void Entry(std::string_view pose);
    Routine CountAward(double award);
};

// Builds the panel over the reels window of this size, hidden.
StoneSage_Respin& AddRespinPanel(Node& stage, Vec2 window);

}  // namespace gh::stone_sage
