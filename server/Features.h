// The parts of the practice server. Each lives in server/<Feature>.cpp and registers its handlers when the server is
// made; a new one adds a line here and one to kFeatures.
#pragma once

namespace gh::server {

class PracticeServer;

// Versions, sign-in and sign-out, registration, password change, balance.
void InstallSignIn(PracticeServer& server);
// Game selection, verification, seat restore and reconnects.
void InstallGameEntry(PracticeServer& server);
// What a seated player sends: the dealer's hooks, the pay table, jackpots and history.
void InstallPlay(PracticeServer& server);

inline constexpr void (*kFeatures[])(PracticeServer&) = {
    InstallSignIn,
    InstallGameEntry,
    InstallPlay,
};

}  // namespace gh::server
