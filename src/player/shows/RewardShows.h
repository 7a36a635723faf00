// The presentations of quest rewards. Each is hidden until it plays, covers the screen while it does, and acts on the
// events of its clips.
#pragma once

#include "core/audio/HallSounds.h"
#include "engine/motion/Animator.h"
#include "player/RewardClass.h"
#include "player/shows/RunningCredit.h"

namespace gh {

// A shade, turning rays and a burst of sparks, behind the node "Piece" that the clips move.
class RewardShow : public Component {
protected:
    void BuildStage(std::string_view picture, Vec2 size);
    // Shows how many pieces are left, this one included, unless there is only one in all.
    void ShowCounter(int left, int total);
    Routine PlayClip(const char* clip, std::optional<Sound> sound = std::nullopt);
    void Burst();
    // The piece shakes, and at `Reveal` its content rises from it.
    Clip OpeningClip(std::string name);
    virtual void Reveal() {}

    Ref<Animator> animator_;
    Ref<Image> piece_;
    Ref<Image> contentIcon_;
    Ref<Text> amount_;
    Ref<Text> counter_;
};

// Free games, tickets or stars, over the screen as it is unless it is to be shaded.
class ItemShow : public RewardShow {
public:
    static ItemShow& Add(Node& stage);
    Routine Play(RewardClass_Enum kind, std::string amount, bool shaded = false);

private:
    Ref<Text> caption_;
};

class RedEnvelopeController : public RewardShow {
public:
    static RedEnvelopeController& Add(Node& stage);
    Routine SetRedEnvelopes(const RewardClass& reward, RunningCredit& credit);

private:
    void Reveal() override { credit_->Count(opening_, false); }

    Ref<RunningCredit> credit_;
    double opening_ = 0;
};

// The money bags, and then the ticket bags.
class LuckeyBagController : public RewardShow {
public:
    static LuckeyBagController& Add(Node& stage);
    Routine Play(const RewardClass& reward, RunningCredit& credit);

private:
    void Reveal() override;

    Ref<RunningCredit> credit_;
    std::optional<double> money_;
    bool showsCounter_ = false;
};

// The weekly chest, which shows all its contents at once: the money bags in one slot, the red envelopes in the next,
// and free games, tickets and stars each in a slot of their own until the third, which the rest share.
class TreasureBoxManager : public RewardShow {
public:
    static TreasureBoxManager& Add(Node& stage);
    Routine TreasureBoxShowEvent(const RewardClass& reward, RunningCredit& credit);

private:
    void TreasureBoxOpenEvent();
    // The next slot, or the third once there are three.
    Node& SlotForItem();
    Node& AddSlot();
    void AddItem(Node& slot, std::string_view picture, const std::string& amount);

    Ref<RunningCredit> credit_;
    Ref<LinearLayout> RewardView;
    Ref<Node> TreasureBox_bake;  // the chest's own backdrop, over the shade
    RewardClass reward_;
};

}  // namespace gh
