// What a slot does in the server's place while a developer plays it with the setting IsRealResult off and the setting
// TsetStaticVar on.
#pragma once

namespace gh::offline {

// Bets of 1 to 20 on up to `lines` lines, a score of a cent, and credit to play with.
void UseTestRoom(int lines);
// The same bets, score and credit on exactly `lines` lines, with the player seated.
void UseSeatedTestRoom(int lines);
// Stores the test board, and counts a free spin if one is owed.
void Deal();
// Credits a win that the game has worked out.
void Pay(double win);
// The spin in play wins free spins.
void GrantFreeSpins(int spins);

}  // namespace gh::offline
