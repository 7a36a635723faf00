// How Tidelord and its editions number fish, weapons and kings on the wire, which fish its weapons reach, and which
// seas and kings each edition carries.
#pragma once

#include <span>

#include "games/fish/rules/Types.h"
#include "net/protocol/GameKind.h"

namespace gh::tidelord {

// The giants come before the golden fish, there is no lobster or squid, and the kings run from the crocodile to the
// octopus. Every king's catch text comes without its kind.
fish::Numbering Numbering();

// Area weapons reach the giants too; the lock and lightning guns aim from the angler fish up to the kings; the giants,
// the golden fish and the shark swim to their winner.
fish::FishGroups Groups();

// A king and the sea that its scene runs over.
struct KingStage {
    fish::EFishType king;
    fish::BackgroundType background;
};

// In the order in which the practice server brings them round. Tidelord carries every sea and king; each of its
// editions three of each.
std::span<const KingStage> StagesOf(GameKind kind);
std::vector<fish::BackgroundType> BackgroundsOf(GameKind kind);
std::vector<fish::EFishType> KingsOf(GameKind kind);

}  // namespace gh::tidelord
