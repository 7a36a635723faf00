// The two meters that the wilds of the base game feed, and the exhaust pipes that burn during a free game.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "games/slots/GhostRover/Rules.h"
#include "slot/kit/LampRow.h"

namespace gh::ghost_rover {

// What a meter's frame plays as a dash is added beside it.
constexpr std::string_view kAddDashFrame = "AddDashFrame";

// It only moves when a spark arrives, and only upward.
class Meter : public Component {
public:
    // For the wild that feeds it: Wild_Blue or WIld_Orange.
    static Meter& AddTo(Node& stage, Vec2 at, int wild);

    int LevelIndex = 0;  // as the server reports it

    // A spark flies here from a wild, straight and pointing the way.
    void ParticleShow(Node& from);
    void EnterGame() { text_->Play("Win"); }
    void ResetDash();
    int CurLevel() const { return dashes_->Lit(); }

private:
    void AddDash();
    Routine AddDashStep(int level);
    // Its frame stands on the next slot, and on none past the last.
    void MarkNextDash();

    bool sticky_ = false;
    int nextFrame_ = 0;
    Ref<LampRow> dashes_;
    Ref<Node> frame_;
    Ref<Animator> text_;
    RoutineHandle adding_;
};

struct GhostRover_DashBoard {
    static GhostRover_DashBoard Build(Node& stage, Vec2 window);

    // The meters that stand for this free game.
    std::vector<Ref<Meter>> MetersOf(FreeGameType type) const;
    // Lights the pipes in the colours of that type, or puts them out. The opening lights a pipe for each kind, the
    // left one first; the running free game burns on the left pipe alone, in both colours for both kinds.
    void Burn(FreeGameType type, bool opening = false);
    // They shake and smoke: a free game is coming.
    void PipeCtrl();

    struct Pipe {
        Ref<Node> node;
        Ref<Particles> flame;
        Ref<Particles> smoke;
    };

    Ref<Meter> bonus;
    Ref<Meter> sticky;
    std::vector<Pipe> pipes;  // left, right
};

}  // namespace gh::ghost_rover
