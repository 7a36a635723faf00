// A game's opening film, with a switch by which a player skips it for the rest of the day.
#pragma once

#include "engine/Build.h"

namespace gh {

// The game's keys in the player preferences.
struct OpeningKeys {
    std::string skip;
    std::string player;
    std::string date;
};

class DailyOpening : public Component {
public:
    static constexpr int kSortingOrder = 20;  // on the Interact layer

    // `film` builds on the screen that it is given, and plays. It begins once `before` is hidden, or gone.
    static DailyOpening& AddTo(Node& scene, OpeningKeys keys, std::function<Routine(DailyOpening&)> film,
                               Ref<Node> before = {});

    // It has been played or skipped, and what came before it is closed.
    bool IsOver() const { return over_; }

    Ref<Node> screen;  // takes every tap
    Ref<Toggle> toggle;
    // Where the switch stands, lying down and upright, with its scale upright; set before the opening shows.
    struct TogglePlaces {
        Vec2 lying{500, -335};
        Vec2 upright{0, -620};
        float uprightScale = 1.2f;
    } togglePlaces;
    Event<> onPlayed;
    // While this holds when the scene starts, there is no opening at all, and the day's choice stays as it was: a game
    // taken up in the middle of a feature.
    std::function<bool()> passesOver;

    void OnStart() override;

private:
    bool TakeTodaysChoice() const;
    Routine Play(bool skipped);

    OpeningKeys keys_;
    std::function<Routine(DailyOpening&)> film_;
    Ref<Node> before_;
    bool over_ = false;
};

}  // namespace gh
