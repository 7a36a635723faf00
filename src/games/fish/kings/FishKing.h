// The base of the boss kings. A caught king shakes, bursts into coins and fades; 2.5 seconds after the catch it shows
// its award or hands over to its awakening.
//
// The catch text is a kind, then ";" and the awakening's text, then ";" and a special award, if there is one. The
// kinds are "1" (an award), "2" (an awakening) and "3" (a star award: the king lives on).
#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "games/fish/rules/CatchTexts.h"
#include "games/fish/sea/Fish.h"
#include "games/fish/sea/FishBody.h"

namespace gh::fish {

// What a king hands to its awakening.
struct Awakening {
    int curTimes = 1;  // from 2 on, it resumes after that many attacks
    EFishType kingType = EFishType::None;
    Ref<PlayerController> awardPlayer;
    Vec2 position;
    double bet = 0;
    double win = 0;
    std::optional<AwakeningPlan> plan;  // none: its text made no sense, and there is only the ending
};

// How a kind of king takes its catch.
struct KingSheet {
    std::string_view kinds = "12";  // of catch text that it reads
    bool hasAwardBall = true;
    bool diesSlowly = false;    // the award comes after 4.5 seconds
    bool awardsAtBody = false;  // at its second aim point, rather than at its node
    bool staysUpright = false;
    bool freezes = false;  // in the pose that it was caught in
    // A frozen king stops the clips that its parts loop on their own too, so that its whole pose stands still;
    // otherwise only its figure's tracks stop.
    bool freezesItsLoops = false;
    // A frozen king stops the clips that the parts of its model loop on their own, the rock skull's nodding head and
    // strumming guitars, while its effects (the ground breaking, the fire) play on; otherwise only its figure's tracks
    // stop.
    bool freezesItsModel = false;
    bool fades = true;
    // A "2" with no awakening still hands over, and the awakening's ending alone runs; otherwise the king dies with
    // no award but its special one.
    bool awakensWithoutText = true;
    // A catch with an awakening holds the player's shown credit back from the catch on; otherwise only from the start
    // of its awakening, 2.5 seconds later.
    bool holdsCreditFromTheCatch = true;
    // The special award's banner and a star award's coins start where the king's node stands, rather than at its
    // first aim point in sight.
    bool awardsFromNode = false;
    // How far, in the sea's units, it shakes when caught.
    float catchShake = 0.5f;
    // The speed at which a king that moves by its own animation keeps the server's time, where its edition plays that
    // animation at another speed than the king's own.
    std::optional<float> animationSpeed{};
    // The dragon turtle's spin sound plays out when it is caught or its path ends; otherwise it stops there.
    bool spinSoundRunsOut = false;
    // The dragon turtle swims on as it spits fire, on a track of its own; otherwise it swims once the fire is out.
    bool swimsThroughItsFire = false;
    // The rock skull's ground breaks again half a second into its leave only once the first break is over, and
    // again whenever a break is over before the leave ends; otherwise it breaks anew at half a second.
    bool breaksOnlyOnceBroken = false;
    // A king that moves by its own animation crosses the sea over its path's whole time where that is the longer;
    // otherwise its crossing always takes the same time, and it is gone at its end whatever time the server gave it.
    bool crossesForItsWholeTime = false;
    // A second catch, while the king is still dying, plays its catch again from the start; otherwise it is ignored.
    bool catchesAgain = false;
    // Its awakening is handed the catch's win; otherwise a win of 0.
    bool handsOverItsWin = true;
    // A catch whose awakening can't be read ends the king at once, with only the awakening's ending; otherwise the king
    // dies as after any catch and hands over, to that ending alone, at its award.
    bool endsAtAnUnreadAwakening = true;
    // The colour of the shadow under a king drawn as a swimming body; unset, the family's.
    std::optional<Color> shadow{};
    // A king drawn as a swimming body casts no shadow.
    bool castsNoShadow = false;
    // The crocodile's shadow goes on swimming under it as it bites; otherwise it lunges with the bite.
    bool shadowSwimsThroughTheBite = false;
    // The dragon turtle's shell casts a shadow, in the king's shadow colour, while it spins; otherwise none.
    bool shellCastsAShadow = false;
    // The ice phoenix comes in through a cloud of frost smoke.
    bool smokesAsItComes = false;
    // A hit's flash reddens the marks that a king carries, the vampire's odds frame and the octopus's target marker,
    // with its body; otherwise they stay as they are.
    bool marksFlash = true;
};

// The node of a king's figure that holds the parts of its model, apart from its effects.
inline constexpr std::string_view kModelPart = "Model";

class FishKing : public Fish {
public:
    KingSheet sheet;
    // Its art, which plays its clips.
    Ref<Skeleton> figure;
    // The parts that a hit reddens.
    std::vector<Ref<Node>> skin;
    // The smoke that it comes in through, if it has one.
    Ref<Particles> smoke;

    void Init() override;
    void Tick(float dt) override;
    void Dead(PlayerController& AwardPlayer, double win, double bet, const std::string& info) override;
    void Hit() override;

protected:
    struct CatchText {
        std::string awakening;
        std::string specialAward;
        bool awakens = false;
    };

    // While it lives. By default it follows its path.
    virtual void Move(float dt);
    virtual CatchText ReadCatch(const std::string& info) const;
    virtual void OnStarAward(PlayerController& seat, double starWin, const std::string& info);
    virtual void OnCaught();
    // The award or the awakening.
    virtual void AwardTypeCheck();

    Vec2 AwardPoint() const;

    float flashTime = 0.1f;  // 0 for none
    Ease flashEase = Ease::InBounce;
    Tween hitSequence;

private:
    Routine PlayCatch();
    void HandOver();
    // Stops the clips that `part` and the parts under it loop, until the next Init.
    void FreezeLoops(Node& part);

    CatchText catch_;
    std::optional<AwakeningPlan> plan_;
    // The parts' own clips that the catch stopped, with the speeds that they go on at.
    std::vector<std::pair<Ref<Animator>, float>> frozenLoops_;
    // The swimming bodies that it holds still with them.
    std::vector<Ref<FishBody>> heldBodies_;
};

// How fast a king that moves by its own animation plays it, when it is `lag` seconds behind the server.
float AnimSync(double lag, bool timeIsUp, float normalTimeScale);

// The kind, with the king's behaviour and art; and with the way an edition's king takes its catch.
FishKind KingKind(EFishType type);
FishKind KingKind(EFishType type, KingSheet sheet);
// The way a king takes its catch unless its edition says otherwise.
KingSheet KingSheetOf(EFishType type);

}  // namespace gh::fish
