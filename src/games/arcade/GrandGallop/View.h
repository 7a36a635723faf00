// What the race looks like: the track seen from above, the horses, the gates, the weather and the fallen horses' icons,
// with the camera's point of the track in the middle of the screen. And the latest rounds on the bet panel.
#pragma once

#include <vector>

#include "engine/Build.h"
#include "games/arcade/GrandGallop/Race.h"

namespace gh::grand_gallop {

class GrandGallopGM;

class RaceView : public Component {
public:
    static RaceView& AddTo(NodeArg parent, GrandGallopGM& game);

    void Reset();
    // The round's pay table has come: the race is laid out.
    void ShowOdds() {}
    void OnRaceStart() {}
    // 1 clear, 2 rain and lightning, 3 rain, 4 lightning; anything else is clear.
    void Weather(int kind);

    void OnFrame() override;

private:
    struct HorseLook {
        Ref<Node> node;
        Ref<Node> body;
        float lastX = 0;
        float stride = 0;
    };

    void BuildTrack();

    GrandGallopGM* game_ = nullptr;
    Ref<Node> world_;
    std::vector<HorseLook> horses_;
    std::vector<Ref<Node>> gates_;
    Ref<Node> starter_;
    std::vector<Ref<Node>> fallIcons_;
    std::vector<Ref<Image>> fallNumbers_;
    Ref<Node> rain_, lightning_;
    int weather_ = 1;
};

// Five cells: a winning pair of an earlier round, its odds and its jackpot multiple. Newest first.
class LatestRounds : public Component {
public:
    struct Round {
        std::vector<int> mainLamp;  // the winning pairs; 15 for none
        std::vector<int> subLamp;   // their odds
        int jackpot = 0;
    };

    static LatestRounds& AddTo(NodeArg parent, Vec2 at);

    // With no rounds the cells keep what they show.
    void Show(const std::vector<Round>& rounds);

private:
    struct Cell {
        Ref<Text> pair, odds, jackpot;
    };
    std::vector<Cell> cells_;
};

}  // namespace gh::grand_gallop
