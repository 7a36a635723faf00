// The free game's side of the screen: the roulette that picks its buffs, their medals, and the lights of the blast.
#pragma once

#include "games/slots/PayoutTorrent/Rules.h"
#include "slot/kit/PrizeWheel.h"
#include "slot/kit/ReelSet.h"

namespace gh::payout_torrent {

class PayoutTorrent_SmallGgameControl : public Component {
public:
    static PayoutTorrent_SmallGgameControl& AddTo(Node& scene, ReelSet& reels);

    // Turns the roulette to one of the sectors of that type; for an unknown type it stands still.
    void OpenRoulette(int freeType);
    void CloseRoulette();
    // The medals take the place of the logo.
    void OpenBuff(Buffs buffs);
    void CloseBuff();
    // Those of the blast: throbbing with a burst's bombs, or glowing as they wait.
    void BurstLights();
    void IdleLights();
    // The reels' back planes take the free game's set as its backdrop comes up: `freeShare` 0 is the normal set, 1
    // the free game's.
    void ChangeImage(float freeShare);

    Ref<Node> lights;
    Ref<Node> allWillx3;
    Ref<Node> burn;  // shown while a bought game runs
    // Flares up as a purchase is confirmed, and goes with the bought game's end.
    Ref<Node> buyTransition;

private:
    Ref<Node> roulette_;
    Ref<PrizeWheel> wheel_;
    Ref<Node> buff_;
    Ref<Node> logo_;
    std::vector<Ref<Node>> freeBackPlanes_;
};

}  // namespace gh::payout_torrent
