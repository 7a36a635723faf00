// The page of the jackpot show, Sys().JPGamePage, with its two pick games and its result. State_JPAward runs it; a game
// that runs the show by itself does the same: Prepare, Sys().JPGameSwitch(true), Pick().JPOpen(WonPrize()), wait for
// Pick().IsEnd, rank->JPAwardCrossMoney(), wait for rank->IsEnd or rank->強制跳離, rank->JP關閉().
#pragma once

#include "core/PlayProbe.h"
#include "slot/jackpot/JPRankController.h"
#include "slot/jackpot/PickGame.h"

namespace gh {

class JackpotPage : public Component {
public:
    // Built on first use; it lasts for the rest of the run.
    static JackpotPage& Get();

    Ref<JPRankController> rank;

    // Lays out the pick game that the settings ask for.
    void Prepare();
    PickGame& Pick() const;
    // What a player in a hurry would tap now: a prize, then the way out.
    std::optional<PlayProbe::Tap> NextTap() const;

private:
    void Build();

    Ref<PickGame> cards_;
    Ref<PickGame> envelopes_;
    Ref<Image> backdrop_;
};

}  // namespace gh
