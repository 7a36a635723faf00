// What the special fish and the kings pay on the practice server, the texts of their shows, and their scenarios. Each
// scenario comes twice: for the player, and as "<name>-neighbour".
#pragma once

#include "games/fish/dealer/FishDealer.h"

namespace gh::server::fishing {

void AddBigFish(Table& table, EFishType type);
void AddKing(Table& table, EFishType type);
// "late-king": the scene's king comes back with only the end of its run left, and what swam of it leaves.
void AddLateKing(Table& table);
// Tells an awakened king's winner the win so far, and multiplies the catches of those that build a multiplier.
void AddAwakeningAnswers(Table& table);
// For a client that counts the octopus's multiplier up itself, one more at each strike from 2: its awakening builds
// the multiplier so, and its strike pays by the one that the client shows last.
void CountOctopusByOnes(Table& table);
void AddBuddhaPalm(Table& table);

std::function<std::string(const Shot&, double win)> PlainResult(fish::Numbering numbering);

// ---- For the above

// A catch of so many times the bet.
Catch Pays(const FishDealer& dealer, const Shot& shot, int multiple, std::string info);
// In a scenario, whether its name has this word; otherwise, once in `oneIn` times.
bool Wants(FishDealer& dealer, const Shot& shot, std::string_view word, int oneIn);
Catch StarAward(FishDealer& dealer, const Shot& shot, std::string info = "3");
void AddScenario(Table& table, Scenario scenario);

}  // namespace gh::server::fishing
