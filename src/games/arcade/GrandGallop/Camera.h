// The camera director of the race: it moves the camera, the bet panel, the result panel and the waiting panel
// through the same sequence each round, and from the finish on it sets the pace of the round's end:
//
//     None (betting) -> panels away, camera to the gates -> follow a horse -> two curves -> along the home stretch ->
//     follow again -> frozen: 2 s, the gray screen for 9 s -> pan to the finish -> 2 s -> everything back -> 4 s ->
//     resetGame -> with the next pay table, the bet panel slides back in
//
// Positions are track units for the camera and screen units for the panels.
#pragma once

#include "engine/Node.h"
#include "games/arcade/GrandGallop/Race.h"

namespace gh::grand_gallop {

class GrandGallopGM;

class RaceCamera : public Component {
public:
    enum class State {
        None,
        Start_PanelMove,
        Start_CamFollow01,
        Start_CamFollow02,
        Start_CamFollow03,
        Start_CamFollow04,
        Start_CamFollow05,
        Start_CamFollow06,
        Ending_PanelMove,
        ReadyToRestart,
        Result_To_Score,
    };

    struct Panels {
        Ref<Node> score, result, waiting, gray, underBar;
        Text* first = nullptr;
        Text* second = nullptr;
        Text* odd = nullptr;
    };

    // Where the marquees run while the race has the screen.
    static constexpr float kRaceMarqueeY = 315;

    RaceCamera(GrandGallopGM& game, Panels panels);

    // While true the waiting state may start the bet-time or waiting song; a camera sets it as it is made, and the
    // room clears it as the player leaves, so that nothing starts the music again on the way out.
    static inline bool exitroom_WithOutMusic = true;

    bool performanceSrtat = false;
    bool newRound_Lock = false;
    bool gameStateChange = false;

    State state() const { return state_; }
    // The point of the track at the middle of the screen.
    Vec2 Position() const { return camera_; }

    void ReSet();
    void WaitingPanelActive();
    void WaitingPanelClose();
    // Back in the middle of the screen, wherever the last round's end put it.
    void WaitingPanelToFront();

    void OnFrame() override;

private:
    struct Smooth {
        Vec2 velocity;
    };

    void Transitions(float dt);
    void Act(float dt);
    void Follow(int horse, float dt);
    void CheckTriggers();
    void CurRanking_Odd();
    // The marquees make way for the race, and come back with the result.
    void PlaceMarqueesFor(State state) const;
    static Vec2 Approach(Vec2 at, Vec2 target, Smooth& smooth, float dt);

    GrandGallopGM& game_;
    Panels panels_;
    State state_ = State::None;
    State marqueesFor_ = State::None;
    Vec2 camera_;
    bool camMove = true;
    float tempSeconds_[4] = {2, 9, 2, 4};
    bool tempOpen_[4] = {true, true, true, true};
    bool Ending_PanelMove_Lock = false;
    bool _ReStart = false;
    bool _BetInfo = true;
    float curveCount_01 = 0, curveCount_02 = 0;
    int theFirst_right = 0, theFirst_left = 0;
    bool camMoving_Right = false, camMoving_Left = false;
    float rightTrigger_ = 0, leftTrigger_ = 0;  // the x of each trigger's line, while it is placed
    bool rightPlaced_ = false, leftPlaced_ = false;
    PerHorse<bool> insideRight_{}, insideLeft_{};
    Vec2 scoreHome_, resultHome_, waitingHome_, underBarHome_;
    Smooth camSmooth_, scoreSmooth_, resultSmooth_, endSmooth_, waitingSmooth_;
};

}  // namespace gh::grand_gallop
