/*
 * Fills in a fixed round result, and starts and closes the claim of a red envelope.
 */
#include "core/store/GameInfoGlobal.h"

#include "net/SocketController.h"

namespace gh {

void GameInfoGlobal::TestInsertData() {
    constexpr int kCells = 15;
    constexpr int kSymbol = 3;
    constexpr int kWildEntries = 9;
    constexpr int kWildValue = 2;

    for (int cell = 0; cell < kCells; ++cell) {
        SlotInfo[cell] = kSymbol;
    }
    LeftWild_X.insert(LeftWild_X.end(), kWildEntries, kWildValue);
    RightWild_X.insert(RightWild_X.end(), kWildEntries, kWildValue);
}

void GameInfoGlobal::GetGameRedEnvelope(int UniquelID) {
    // Cleared before the request goes out, so that an earlier answer is not taken for this one.
    GetGameRedEnvelopeDone = false;
    GameRedEnvelope = 0;
    SocketController::SendGetGameRedEnvelope(UniquelID);
}

// The done flag stays as it is until the next request clears it.
void GameInfoGlobal::GetGameRedEnvelopeEnd() {
    GameRedEnvelopeActor = false;
    GameRedEnvelope = 0;
}

}  // namespace gh
