#include <gtest/gtest.h>

#include <set>

#include "games/slots/ProsperOak/Blur.h"

namespace gh::prosper_oak {
namespace {

// A free game's strip has ten values; only the fourth picture of a reel draws from all of them.
TEST(ProsperOakBlur, OnlyTheFourthPictureDrawsTheAnimals) {
    BlurStrip blur;
    blur.Choose(PO_FreeType::Tiger, 1);
    EXPECT_EQ(blur.Strip(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 15, 20}));
    Chance chance(7);
    std::set<int> seen;
    for (int pass = 0; pass < 400; ++pass) {
        for (int picture = 0; picture < 3; ++picture) {
            EXPECT_LE(blur.Next(0, picture, chance).symbol, A);
        }
        const BlurPicture fourth = blur.Next(1, BlurStrip::kWholeStripPicture, chance);
        seen.insert(fourth.symbol);
        for (int slice = fourth.slice - 1; slice > 0; --slice) {
            EXPECT_EQ(blur.Next(1, 0, chance).slice, slice);
        }
    }
    EXPECT_EQ(seen.size(), 10u);
}

// A big animal drawn passes as its three slices, bottom first, on that reel alone, and the draw then starts over.
TEST(ProsperOakBlur, ABigAnimalPassesAsItsThreeSlices) {
    BlurStrip blur;
    blur.Choose(PO_FreeType::Dragon, 5);
    Chance chance(3);
    BlurPicture first;
    while ((first = blur.Next(2, BlurStrip::kWholeStripPicture, chance)).symbol != DragonBig) {
    }
    EXPECT_EQ(first.slice, 3);
    EXPECT_EQ(blur.Next(4, 0, chance).slice, 0);  // another reel draws as before
    const BlurPicture middle = blur.Next(2, 0, chance);
    const BlurPicture top = blur.Next(2, BlurStrip::kWholeStripPicture, chance);
    EXPECT_EQ((std::pair{middle.symbol, middle.slice}), (std::pair{int{DragonBig}, 2}));
    EXPECT_EQ((std::pair{top.symbol, top.slice}), (std::pair{int{DragonBig}, 1}));
    EXPECT_EQ(blur.Next(2, 0, chance).slice, 0);
}

TEST(ProsperOakBlur, TheLevelChoosesTheStripOutsideAFreeGame) {
    BlurStrip blur;
    blur.Choose(PO_FreeType::None, 3);
    EXPECT_EQ(blur.Strip(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 12, 13}));
    blur.Choose(PO_FreeType::None, 9);  // not a level: the strip stays
    EXPECT_EQ(blur.Strip()[10], GDTiger);
}

}  // namespace
}  // namespace gh::prosper_oak
