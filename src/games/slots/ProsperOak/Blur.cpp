#include "games/slots/ProsperOak/Blur.h"

namespace gh::prosper_oak {
namespace {

constexpr int kBigRows = 3;
constexpr int kFirstPlain = 8;  // SCATTER to A

}  // namespace

void BlurStrip::Choose(PO_FreeType freeType, int level) {
    if (freeType != PO_FreeType::None) {
        strip_ = {SCATTER, Wild, FeatureWild, Eight, J, K, Q, A, AnimalOf(freeType), BigFormOf(freeType)};
    } else if (level >= 1 && level <= kTopLevel) {
        strip_ = StripAt(level);
    }
}

// The animal runs past bottom first: its lowest slice comes in first, and the others follow above it.
BlurPicture BlurStrip::Next(int reel, int picture, Chance& chance) {
    Passing& passing = passing_.at(reel);
    if (passing.shown > 0) {
        const int slice = kBigRows - passing.shown;
        passing.shown = (passing.shown + 1) % kBigRows;
        return {passing.big, slice};
    }
    const auto drawn = std::span(strip_).first(picture == kWholeStripPicture ? strip_.size() : kFirstPlain);
    const int symbol = chance.Pick(drawn);
    if (symbol >= MonkeyBig) {
        passing = {.big = symbol, .shown = 1};
        return {symbol, kBigRows};
    }
    return {symbol, 0};
}

}  // namespace gh::prosper_oak
