// The parts of the practice server. Each lives in server/<Feature>.cpp and registers its handlers when the server is
// made; a new one adds a line here and one to kFeatures.
#pragma once

namespace gh::server {

class PracticeServer;

// The versions of the app, the hall, the adverts and the games.
void InstallVersions(PracticeServer& server);
// New accounts, password changes, and the help links for both.
void InstallRegistration(PracticeServer& server);
// Sign-in and sign-out, the balance, and the regular jackpot and lock-status broadcasts.
void InstallSignIn(PracticeServer& server);
// Game selection, verification, seat restore and reconnects.
void InstallGameEntry(PracticeServer& server);
// What a seated player sends: the dealer's hooks, the pay table, jackpots and history.
void InstallPlay(PracticeServer& server);
// The list of machines, taking and leaving a seat, machine and member info.
void InstallMachineLobby(PracticeServer& server);
// Announcements, marquee news, jackpot winners, support links and outside providers.
void InstallHall(PracticeServer& server);
// Check-ins, stars, quests, red envelopes and the lobby bonus.
void InstallRewards(PracticeServer& server);
// The daily lottery: tickets, numbers and prizes.
void InstallLottery(PracticeServer& server);
// Deposits, withdrawals and their records.
void InstallPayments(PracticeServer& server);
// The cashback and the ranking event.
void InstallPromotions(PracticeServer& server);

inline constexpr void (*kFeatures[])(PracticeServer&) = {
    InstallVersions, InstallRegistration, InstallSignIn,  InstallGameEntry, InstallPlay,       InstallMachineLobby,
    InstallHall,     InstallRewards,      InstallLottery, InstallPayments,  InstallPromotions,
};

}  // namespace gh::server
