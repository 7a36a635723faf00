// A tab of the player-data panel. It is built blank as the panel first shows it, and keeps what it shows while the
// panel is open: a tab shown again stands as it was left until the reply to its new request refreshes it. Its routines
// end when it is left.
#pragma once

#include <vector>

#include "player/MyPlayerData.h"
#include "player/ui/Pieces.h"

namespace gh {

class PanelPage : public Component {
public:
    // Asks for the tab's data, and shows it when it arrives.
    virtual void SendMessageToServer() = 0;
    // Another tab is shown in its place.
    virtual void OnLeft() {}

protected:
    // From a request until its reply: the spinner turns, the page takes no taps, and, when `checked`, the five-second
    // check runs; it goes on when the page is left, unless the page stops it.
    void BeginWait(bool checked = true);
    void EndWait();
    // Ends the five-second checks that this page's requests started, for a page whose checks end with it.
    void StopResponseChecks();
    // Marks the flag, and waits until the reply to the request just sent has been stored. Unchecked, the request has
    // no five seconds of its own; a check started by another request may still find its mark and close the panel.
    Routine WaitForData(MyPlayerDataEnum& flag, bool checked = true);
    // Waits for the reply to the request just sent without marking it unanswered: no five-second check closes the
    // panel over it, and the page takes taps. With `underTip` the loading tip shows meanwhile.
    Routine WaitForReply(MyPlayerDataEnum& flag, bool underTip);

    // Sends a claim and waits for its result, however long it takes: an error reply is not one. Afterwards Reward()
    // is that result. Under the tip the spinner turns and the page takes no taps until EndClaimWait(), or until the
    // claim's five seconds are up; without it the claim waits with neither the tip nor a check of its own.
    Routine Claim(RewardType type, int rewardUid, bool underTip = true);
    // The claim's spinner goes, if its five seconds have not taken it already.
    void EndClaimWait();
    static const RewardClass& Reward() { return MyPlayerData::Get().rewardClass; }

    // Over the whole screen, for presentations.
    Node& AddStage();

private:
    RoutineHandle claimWait_;
    std::vector<RoutineHandle> responseChecks_;
};

}  // namespace gh
