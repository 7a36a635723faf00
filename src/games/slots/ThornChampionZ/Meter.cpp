/*
 * Builds one set of clips for the meter's rose and drives six skeletons that share it. OnCreate
 * hands them the clips, so it has to run before a step, a fill or a bloom names one. Each of those
 * shows its view, starts a clip on track 0 and lets completion callbacks or timers end it. The two
 * flags behind AnimOver rise as a step or a fill starts and drop as it ends; a bloom leaves them
 * alone.
 */
#include "games/slots/ThornChampionZ/Meter.h"

#include "engine/Build.h"
#include "games/slots/ThornChampionZ/Rules.h"
#include "games/slots/ThornChampionZ/Sounds.h"
#include "slot/kit/CellView.h"

namespace gh::thorn_champion {
namespace {

// Callers count stages from 0 and clip names from 1, so the full rose is 4 in a name.
constexpr int kStages = 3;              // the growing stages before the full rose
// Must outlast the longest step: "res1", "up1_up2" and "up2_up3" take 0.4 + 0.5 + 0.5 = 1.4 s.
// Longer clips would be cut off as the rose hides.
constexpr double kChargingStays = 1.5;  // seconds after a step lands
constexpr double kBloomSkeletonAfter = 1;

// In seconds.
constexpr double kRes = 0.4;
constexpr double kUp = 0.5;
constexpr double kFill = 0.8;
constexpr double kIdle = 2.4;
constexpr double kShow = 2;
constexpr double kSparkle = 1.2;
constexpr double kBack = 0.8;

constexpr const char* kBody = "Body";
constexpr const char* kGlow = "Glow";

// Each stage's size, the first to the full rose, and the bloom's.
constexpr std::array<float, kStages + 1> kStageSize{0.7f, 0.8f, 0.9f, 1.f};
constexpr float kBloomSize = 1.35f;

std::string Stage(const char* clip, int stage) {
    return fmt::format("{}{}", clip, stage);
}

}  // namespace

// The static local is built on the first call, and later calls return the same data.
std::shared_ptr<const SkeletonData> MeterFigure() {
    static const auto data = [] {
        auto made = std::make_shared<SkeletonData>();
        made->setUp = [](Node& figure) {
            // A figure that already has its body is left alone, so a repeated set-up doesn't
            // double the images.
            if (!figure.FindChild(kBody)) {
                AddImage(figure, kGlow, "FigureGlow", {}, figure.size * 1.4f).GetNode().alpha = 0;
                AddImage(figure, kBody, SymbolSprite(RedRose), {}, figure.size).preserveAspect = true;
            }
        };
        // The fourth pass adds "idle4" alone. Sizes are indexed from 0, so at(stage) is the next
        // stage's: "up1_up2" zooms from 0.7 to 0.8.
        for (int stage = 1; stage <= kStages + 1; ++stage) {
            const float size = kStageSize.at(stage - 1);
            made->Add(Clip(Stage("idle", stage), kIdle).Looping().On(kBody).Zoom(size, size).Pulse(0.03f));
            if (stage <= kStages) {
                made->Add(Clip(Stage("res", stage), kRes).On(kBody).Zoom(size, size).Pulse(0.12f).On(kGlow).Blink(1));
                const std::string fill = fmt::format("up{}_up4", stage);
                // Body and glow are separate clips of equal length, as two skeletons play them
                // side by side.
                made->Add(Clip(fill, kFill).On(kBody).Zoom(size, kStageSize.back(), Ease::OutBack))
                    .Add(Clip(fill + "_up", kFill).On(kGlow).Fade(0, 1).Pulse(0.2f));
            }
            if (stage < kStages) {
                made->Add(Clip(fmt::format("up{}_up{}", stage, stage + 1), kUp)
                              .On(kBody)
                              .Zoom(size, kStageSize.at(stage), Ease::OutBack)
                              .On(kGlow)
                              .Blink(1));
            }
        }
        // Each zoom starts at the size where the one before ended, 1 to 1.35 and then 1.35 to 0.7,
        // so the rose doesn't jump.
        made->Add(Clip("show4", kShow).On(kBody).Zoom(kStageSize.back(), kBloomSize, Ease::OutBack).On(kGlow).Blink(3))
            .Add(Clip("animation2", kSparkle).On(kGlow).Fade(1, 0).Spin(0.5f))
            .Add(Clip("up4to1", kBack).On(kBody).Zoom(kBloomSize, kStageSize.front(), Ease::InQuad))
            .Add(Clip("up4to1_up", kBack).On(kGlow).Fade(1, 0));
        return made;
    }();
    return data;
}

void ThornChampionZ_EnergyRoseController::OnCreate() {
    for (Skeleton* view : {&*roseCharging, &*completeBase, &*completeUp, &*bloomBase, &*bloomFinal, &*bloomSkeleton}) {
        view->SetData(MeterFigure());
    }
    roseCharging->GetNode().SetActive(false);
    completeBase->GetNode().Parent()->SetActive(false);
    bloomBase->GetNode().Parent()->SetActive(false);
}

void ThornChampionZ_EnergyRoseController::WildHit(int curStage, int energy) {
    chargingPlays_ = true;
    music::Play(TCZ_meter_res);
    Skeleton& rose = *roseCharging;
    rose.GetNode().SetActive(true);
    hitParticle->Play();
    // A timer left from an earlier step would hide this one too soon.
    chargingEnds_.Stop();
    // Outside 0 to 2 there is no "res" clip to play; the burst and the timer still run.
    if (curStage < 0 || curStage >= kStages) {
        chargingPlays_ = false;
    } else {
        rose.SetAnimation(0, Stage("res", curStage + 1), false);
        TrackEntry* growth = nullptr;
        if (energy == 0) {
            rose.AddAnimation(0, Stage("idle", curStage + 1), true);
        } else if (energy > 0 && curStage + energy < kStages) {
            // Stage 0 with energy 2 queues "up1_up2" and "up2_up3", then "idle3". The last growth
            // clip is kept, as its end releases the score.
            for (int stage = curStage + 1; stage <= curStage + energy; ++stage) {
                growth = &rose.AddAnimation(0, fmt::format("up{}_up{}", stage, stage + 1), false);
            }
            rose.AddAnimation(0, Stage("idle", curStage + energy + 1), true);
        }
        if (growth) {
            growth->onComplete.Subscribe(*this, [this](TrackEntry&) { chargingPlays_ = false; });
        } else {
            chargingPlays_ = false;
        }
    }
    chargingEnds_ = After(kChargingStays, [this] {
        chargingPlays_ = false;
        roseCharging->GetNode().SetActive(false);
    });
}

void ThornChampionZ_EnergyRoseController::RoseComplete(int curStep) {
    completePlays_ = true;
    completeBase->GetNode().Parent()->SetActive(true);
    // The clamp keeps the name among the clips built: -1 gives "up1_up4", 5 gives "up3_up4".
    const std::string fill = fmt::format("up{}_up4", std::clamp(curStep, 0, kStages - 1) + 1);
    completeBase->SetAnimation(0, fill, false);
    completeBase->AddAnimation(0, "idle4", true);
    TrackEntry& up = completeUp->SetAnimation(0, fill + "_up", false);
    completeUp->AddAnimation(0, "idle4", true);
    // Hooked to the fill, since the "idle4" queued behind it loops.
    up.onComplete.Subscribe(*this, [this](TrackEntry&) { completePlays_ = false; });
}

void ThornChampionZ_EnergyRoseController::HideComplete() {
    completeBase->GetNode().Parent()->SetActive(false);
    // The fill may be cut short here, so the flag is dropped without waiting for its callback.
    completePlays_ = false;
}

void ThornChampionZ_EnergyRoseController::FinalRoseBloom() {
    bloomBase->GetNode().Parent()->SetActive(true);
    // Takes off the last bloom's sparkle until the timer starts it anew.
    bloomSkeleton->ClearTracks();
    // The callbacks chain the phases: 2 s of show, 0.8 s back, then the view hides, 2.8 s in all.
    bloomFinal->SetAnimation(0, "show4", false).onComplete.Subscribe(*this, [this](TrackEntry&) {
        bloomFinal->SetAnimation(0, "up4to1_up", false).onComplete.Subscribe(*this, [this](TrackEntry&) {
            bloomBase->GetNode().Parent()->SetActive(false);
        });
        fourToOne->Play();
        bloomBase->SetAnimation(0, "up4to1", false);
        bloomBase->AddAnimation(0, "idle1", true);
    });
    bloomBase->SetAnimation(0, "show4", false);
    music::Play(TCZ_meter_show);
    music::RoseBloom();
    bloomSkeletonStarts_.Stop();
    bloomSkeletonStarts_ = After(kBloomSkeletonAfter, [this] {
        bloomSkeleton->SetAnimation(0, "animation2", false);
        bloomParticles->Play();
    });
}

}  // namespace gh::thorn_champion
