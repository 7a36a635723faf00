// The soccer show beside the ring: a player who kicks a ball to each lamp that the round has won, which lights as the
// last ball arrives, and at the round's end the scene transition with the two teams.
#pragma once

#include <functional>
#include <vector>

#include "engine/Build.h"
#include "games/arcade/Goalfest2022/Rules.h"

namespace gh::goalfest2022 {

enum class CharacterState { None, ToNomal, ToOpenAward, ToScoreBoard };

// Balls from a fixed pool that fly from the middle of the ring to their lamps, shrinking as they go.
class SoccerControl : public Component {
public:
    static constexpr int kInitalSize = 50;

    // `lamps` in the space of `parent`.
    static SoccerControl& AddTo(NodeArg parent, std::vector<Vec2> lamps, int initalSize = kInitalSize);

    // Once every ball of a shot has arrived, with the lamps in the order they were aimed at.
    std::function<void(const std::vector<int>& lamps)> arrived;

    // One ball to each of these lamps; lamps that aren't on the ring, and balls beyond the pool, are left out.
    void ShootSoccer(const std::vector<int>& lamps);
    bool IsShooting() const { return !soccerList_.empty(); }

    void OnFrame() override;

private:
    struct Ball {
        Ref<Node> node;
        Vec2 end;
        bool IsEnd = false;
    };

    std::vector<Vec2> lampPos_;
    std::vector<Ref<Node>> pool_;
    std::vector<Ball> soccerList_;
    std::vector<int> lampList_;
};

// The player: at ease while bets are taken, a kick as the award opens, a pose on the score board.
class SoccerPlayerControl : public Component {
public:
    // Where the figure strikes the closing pose of a special prize; it stands at its own place otherwise.
    struct Places {
        Vec2 pose;
    };

    static SoccerPlayerControl& AddTo(NodeArg parent, Vec2 at, SoccerControl& balls, Places places);

    // Acted on in the next frame.
    CharacterState mCharacterState = CharacterState::None;
    // The round's kind, its won lamps and the server's move for the kick.
    GameType kind = GameType::None;
    std::vector<int> targets;
    int move = 0;

    int SkillIndex() const { return skillIndex_; }

    void OnFrame() override;

private:
    void Enter(CharacterState state);
    void OnClipEvent(const ClipEvent& event);

    Ref<SoccerControl> balls_;
    Ref<Node> figure_;
    Vec2 home_;
    Places places_;
    CharacterState before_ = CharacterState::None;
    int skillIndex_ = 0;
};

// Two team pictures that close over the ring at the round's end, and open again when the next round begins.
class SceneTransitions : public Component {
public:
    static SceneTransitions& AddTo(NodeArg parent, Vec2 size);

    // Teams counted from 0. A team that isn't one, or a second call in the same round, does nothing.
    void OpenSceneTransitions(int left, int right);
    void CloseSceneTransitions();
    bool IsOpen() const { return playAni_; }

private:
    Routine HideAfterClosing();

    Ref<Image> left_;
    Ref<Image> right_;
    bool playAni_ = false;
};

}  // namespace gh::goalfest2022
