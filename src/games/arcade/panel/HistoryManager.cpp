#include "games/arcade/panel/HistoryManager.h"

#include <algorithm>

#include "core/ui/Look.h"
#include "engine/motion/Animator.h"

namespace gh {
namespace {

constexpr std::size_t kSlots = 10;
// Up to this many entries of an end-aligned strip end at its ninth slot.
constexpr std::size_t kEndSlot = 9;

struct StripShape {
    int maxSize;
    float length;
    // What lies between two entries, by whether the first and the second are special.
    float spacing[2][2];
};

constexpr StripShape kHorizontal{14, 1200, {{100, 130}, {130, 140}}};
constexpr StripShape kVertical{10, 840, {{2.5f, 10}, {10, 30}}};

constexpr float kHalfSlot = 64;
constexpr float kPicture = kStripPicture;
constexpr float kPictureGap = 4;
// A picture with a mark stands left of the middle, the mark right of it.
constexpr float kPictureAt = -21;
constexpr float kMarkAt = 34;
constexpr float kMark = 42;
constexpr float kRowPicture = 58;
constexpr float kRowMarkAt = 28;
constexpr float kRowMark = 36;

}  // namespace

std::vector<Vec2> StripArrangement(BetPlaneVersion version, const std::vector<StripEntry>& entries) {
    const bool vertical = version == BetPlaneVersion::Vertical;
    const StripShape& shape = vertical ? kVertical : kHorizontal;
    std::vector<float> offsets;
    int used = 0;
    for (std::size_t index = 0; index < std::min(entries.size(), kSlots); ++index) {
        used += entries[index].special ? 2 : 1;
        if (used > shape.maxSize) break;
        offsets.push_back(
            index == 0 ? 0 : offsets.back() + shape.spacing[entries[index - 1].special][entries[index].special]);
    }

    std::vector<Vec2> places;
    const int count = static_cast<int>(offsets.size());
    if (count == 0) return places;
    const float spare = shape.length - offsets.back();
    if (vertical) {
        // The length that is left is shared out evenly between the spacings.
        for (int index = 0; index < count; ++index) {
            places.push_back(Vec2(0, -offsets[index] - (index + 1) * spare / (count + 1)));
        }
        return places;
    }
    // Along the row the entries stand one even step apart, the length less the spacings shared by their number: the
    // more the spacings take, the closer they stand, however close that is.
    const float step = spare / count;
    for (int index = 0; index < count; ++index) places.push_back(Vec2(-step * index, 0));
    return places;
}

std::vector<Vec2> EndAligned(BetPlaneVersion version, std::size_t count, std::size_t slots) {
    const bool vertical = version == BetPlaneVersion::Vertical;
    const float length = vertical ? kVertical.length : kHorizontal.length;
    const std::size_t first = count == 0 || count >= kEndSlot ? 0 : kEndSlot - count;
    std::vector<Vec2> places;
    for (std::size_t slot = first; slot < std::min(first + count, slots); ++slot) {
        const float along = (slot + 1) * length / (slots + 1);
        places.push_back(vertical ? Vec2(0, -along) : Vec2(-along, 0));
    }
    return places;
}

std::vector<Vec2> InCells(BetPlaneVersion version, std::size_t cells, std::size_t count) {
    const bool vertical = version == BetPlaneVersion::Vertical;
    const float length = vertical ? kVertical.length : kHorizontal.length;
    std::vector<Vec2> places;
    for (std::size_t cell = 0; cell < std::min(cells, count); ++cell) {
        const float along = (cell + 1) * length / (cells + 1);
        places.push_back(vertical ? Vec2(0, -along) : Vec2(-along, 0));
    }
    return places;
}

HistoryManager& HistoryManager::AddTo(NodeArg parent, Vec2 at, Vec2 size, BetPlaneVersion version) {
    const bool vertical = version == BetPlaneVersion::Vertical;
    Image& well = AddImage(parent, vertical ? "V_History" : "H_History", "Table_Well", at, size);
    auto& strip = well.GetNode().Add<HistoryManager>();
    strip.version_ = version;
    static_assert(kVerticalWellLength == kVertical.length - kHalfSlot && 2 * kVerticalWellTop == kHalfSlot);
    const float scale = vertical ? size.y / kVerticalWellLength : size.x / (kHorizontal.length + 2 * kHalfSlot);
    strip.slots_ =
        AddNode(well, "Slots", Vec2(vertical ? 0 : kHorizontal.length, vertical ? kVertical.length : 0) * scale / 2);
    strip.slots_->SetScale(scale);
    return strip;
}

void HistoryManager::SetHistory(const std::vector<StripEntry>& all) {
    slots_->DestroyChildren();
    const std::vector<StripEntry> entries(
        all.begin(), all.begin() + std::min(all.size(), shownCount ? shownCount(all) : all.size()));
    const std::vector<Vec2> places = arrangement  ? arrangement(entries)
                                     : endAligned ? EndAligned(version_, entries.size(), slots)
                                     : cells > 0  ? InCells(version_, cells, entries.size())
                                                  : StripArrangement(version_, entries);
    // Cells that stand closer than a picture's size hold smaller pictures.
    const float length = version_ == BetPlaneVersion::Vertical ? kVertical.length : kHorizontal.length;
    // Along a row, plain entries may stand as close as 100 units: the picture and its mark are drawn within that.
    const bool row = version_ == BetPlaneVersion::Horizontal && cells == 0;
    const float picture = cells > 0 ? std::min(kPicture, length / (cells + 1) - kPictureGap)
                          : row     ? kRowPicture
                                    : kPicture;
    const float markAt = row ? kRowMarkAt : kMarkAt;
    const float markSize = row ? kRowMark : kMark;
    for (std::size_t index = 0; index < places.size(); ++index) {
        const StripEntry& entry = entries[index];
        Node& slot = AddNode(slots_, fmt::format("Past{}", index), places[index]);
        if (index == 0 && marksNewest) {
            Image& newest = AddBox(slot, "Newest", Rgb(0xFFD04A, 0.55f), {}, {118, picture + 6}, 16);
            if (newestBlinks) newest.GetNode().Add<Animator>(Clip("Blink", 1.2).Looping().Blink(1, 0.3f));
        }
        AddImage(slot, "Picture", entry.picture, {entry.mark.empty() ? 0 : kPictureAt, 0},
                 Vec2(picture * entry.shape.x, picture * entry.shape.y));
        AddImage(slot, "Mark", entry.mark, {markAt, 0}, {markSize, markSize});
        if (!entry.figure.empty()) {
            const float foot = cells > 0 ? kPictureGap * 2 - picture / 2 : -30;
            AddText(slot, "Figure", entry.figure, {0, foot}, {70, 30}, look::kGoldValue.Sized(24));
        }
    }
}

}  // namespace gh
