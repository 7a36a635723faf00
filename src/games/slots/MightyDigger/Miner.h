// The miner beside the reels: a figure of a body, a pick in his hand and the lamp on his helmet, whose clips raise
// the sounds of his awards at the moment he strikes or jumps.
#pragma once

#include <memory>

#include "engine/motion/Skeleton.h"

namespace gh::mighty_digger {

// Clips: "idle" (looping), "excited" (looping while an award blows up more carts, once for a coin into the bowl) and
// "sad" (the cart award is over). Events: "MinerBouncing1" and "MinerBouncing2".
std::shared_ptr<const SkeletonData> MinerFigure();

// Builds the figure at `at`, and plays each of its events' sounds once.
Skeleton& AddMiner(NodeArg parent, Vec2 at, Vec2 size);

}  // namespace gh::mighty_digger
