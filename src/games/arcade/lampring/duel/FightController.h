// The duel between the hero, on the right, and one of the foes. The caller names the winner and hands over both
// sides' moves; the loser falls at the winner's last.
//
// It draws "Foe<n>", "Hero", "HeroSuper", "HeroStaff", "Skill<n>" and "FightVS" for the foes a game has, with
// `DuelRules::hurtPieces` also "Foe<n>Piece1" to 3, and plays the sounds "Fight_..." of the game's bundle, the hero's
// own with its name in them ("Fight_<hero>Change_01").
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/Build.h"
#include "games/arcade/lampring/rules/Results.h"

namespace gh {

struct DuelRules {
    // As it is called in the names of its sounds.
    std::string_view hero = "Wukoun";
    // Off: moves that can't be made are dropped before the duel. On: a turn without one that can be made (none left,
    // or one other than a strike, a skill or the hero's power-up in super mode) ends the duel there, won by the side
    // that was to win it.
    bool badMoveEndsDuel = false;
    // On: a foe's turn without a move it can make (none left, or one other than a strike or a skill) passes without a
    // blow and leaves that move where it is; the duel goes on, and only the hero's want of a move ends it.
    bool foeSkipsTurnsWithoutMove = false;
    // On: a move that its side cannot make (the foe's other than a strike or a skill, the hero's other than a strike,
    // a skill or the finisher) is kept, not dropped before the duel: it stays at the head of its list, and that side
    // strikes no more, its turns passing without a blow. A power-up later in the super hero's list powers him up
    // again. Should the winner be left so, the loser falls at the winner's next turn, as when his moves run out.
    bool unmadeMovesStay = false;
    // On: the hero has no look of pain, and keeps his own as the foe strikes him. Off, he is hurt as the foe is.
    bool heroWithoutPain = false;
    // On: a hurt foe's figure gives way to three pieces of it until its turn ends. Off: the figure is tinted and a
    // burst shows over it.
    bool hurtPieces = false;
    // On: a foe of a kind the duel has no figure for keeps the figure of the last duel, its skill has neither a move
    // nor a sound and ends its turn at once, and the hero's blows on it make no sound. Off: the princess stands in.
    bool unknownFoeKeepsItsLook = false;
};

class FightController : public Component {
public:
    enum Move { kStrike = 0, kSkill = 1, kFinisher = 2, kPowerUp = 3 };

    static FightController& AddTo(NodeArg parent, Vec2 at, DuelRules rules = {});

    // The loser is down; the figures leave six seconds later.
    Event<> KnockedOut;

    void ActionSetting(const std::vector<int>& foeMoves, const std::vector<int>& heroMoves);
    // Random moves, for test results.
    void ActionSetting(bool IsCrazy);
    void FightRun(EFighterlType foe, bool heroWins, bool super);

    bool IsFighting() const { return stage_->ActiveSelf(); }
    // Ends a duel where it stands.
    void Close();

private:
    struct Charactor {
        Ref<Node> node;
        Ref<Image> figure;
        Ref<Node> hurt;
        // The three pieces that stand in for the figure while it is hurt, where the duel has them.
        Ref<Node> pieces;
        std::deque<int> Step;
        bool Win = false;
        bool down = false;

        void Play(std::string_view state) const;
        void PainOut(bool on) const;
    };
    // Seconds from a strike to the hurt, and from there to the end of the turn.
    struct Pain {
        float start = 0;
        float end = 0;
    };

    Charactor AddFigure(std::string_view name, float side);
    Routine Fight();
    Routine TakeTurn(bool heroStrikes);
    bool CanMove(const Charactor& striker) const;
    bool PowersUp(const Charactor& striker) const;
    bool IsStuck(const Charactor& striker) const;
    Pain FoeStrike(int move);
    Pain HeroStrike(int move);
    void Hurl(std::string_view sprite, const Charactor& from, const Charactor& to, Pain pain);
    Routine Finish();

    DuelRules rules_;
    Ref<Node> stage_;
    Ref<Node> versus_;
    Charactor foe_;
    Charactor hero_;
    EFighterlType foeKind_ = EFighterlType::Spider;
    bool foeKnown_ = true;
    bool super_ = false;
};

}  // namespace gh
