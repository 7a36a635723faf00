// The rose of the energy meter, in its three views: the charging rose that plays a step as wilds reach it, the full
// rose that stands from the step that fills the meter to the next spin, and the bloom that plays over it then and
// takes the meter back to its first stage. The clips are named by stage: "res1" to "res3" as a step lands, "up1_up2"
// and "up2_up3" as it grows, "idle1" to "idle4" at rest, "up1_up4" ... with their "_up" layer as it fills, and
// "show4", "animation2", "up4to1" with its "_up" layer as it blooms.
#pragma once

#include "engine/motion/Particles.h"
#include "engine/motion/Skeleton.h"

namespace gh::thorn_champion {

class ThornChampionZ_EnergyRoseController : public Component {
public:
    Ref<Skeleton> roseCharging;
    Ref<Skeleton> completeBase, completeUp;
    Ref<Skeleton> bloomBase, bloomFinal, bloomSkeleton;
    Ref<Particles> hitParticle;     // bursts on the charging rose as a step lands
    Ref<Particles> bloomParticles;  // bursts a second into the bloom
    Ref<Particles> fourToOne;       // as the bloomed rose turns back into the first stage

    // A step lands at `curStage` (0 to 2) with the `energy` the server added, which may be 0 or below.
    void WildHit(int curStage, int energy);
    // The step from `curStep` fills the meter.
    void RoseComplete(int curStep);
    // The full rose goes, as the next spin blooms.
    void HideComplete();
    void FinalRoseBloom();
    // The score waits for the charging and the full rose before it counts the win.
    bool AnimOver() const { return !chargingPlays_ && !completePlays_; }

private:
    void OnCreate() override;

    bool chargingPlays_ = false;
    bool completePlays_ = false;
    RoutineHandle chargingEnds_;
    RoutineHandle bloomSkeletonStarts_;
};

// The data of the views: one rose whose clips hold each stage's size.
std::shared_ptr<const SkeletonData> MeterFigure();

}  // namespace gh::thorn_champion
