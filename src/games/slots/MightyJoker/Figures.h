// The skeletons that draw the cells: one card with a skin for each card and its golden form, the small and the big
// joker, and the scatter. Their clips are those the reels and the cascade play.
#pragma once

#include <memory>
#include <string>

#include "engine/motion/Skeleton.h"

namespace gh::mighty_joker {

struct CardFigures {
    std::shared_ptr<const SkeletonData> normalCard, smallJoker, bigJoker, scatter;

    // The skeleton of a cell code; codes outside 1 to 19 have none.
    std::shared_ptr<const SkeletonData> For(int code) const;
};

const CardFigures& Figures();

// The skin that the cell code wears: the card's, or "default".
std::string SkinOf(int code);

}  // namespace gh::mighty_joker
