// The strip of a table's recent results, newest first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Build.h"

namespace gh {

enum class BetPlaneVersion { Horizontal, Vertical };

struct StripEntry {
    std::string picture;
    std::string mark{};    // a smaller picture beside it
    bool special = false;  // takes twice the room
    std::string figure{};  // a number at the picture's foot
    Vec2 shape{1, 1};      // the picture's width and height, as shares of the strip's square
};

// The side of an entry's picture of shape (1, 1), in the strip's units.
inline constexpr float kStripPicture = 68;
// Where the well of a downward strip begins below the strip's start, and how far it reaches, in the strip's units.
inline constexpr float kVerticalWellTop = 32;
inline constexpr float kVerticalWellLength = 776;

// Where the entries that fit stand, from the strip's start: leftward over 1200 units, or downward over 840.
std::vector<Vec2> StripArrangement(BetPlaneVersion version, const std::vector<StripEntry>& entries);

// The same for a strip of fixed slots, ten by default, whose entries end at the ninth (see
// `HistoryManager::endAligned`).
std::vector<Vec2> EndAligned(BetPlaneVersion version, std::size_t count, std::size_t slots = 10);
// The same for a strip of `cells` cells, each entry in the next from the first (see `HistoryManager::cells`).
std::vector<Vec2> InCells(BetPlaneVersion version, std::size_t cells, std::size_t count);

class HistoryManager : public Component {
public:
    static HistoryManager& AddTo(NodeArg parent, Vec2 at, Vec2 size, BetPlaneVersion version);

    void SetHistory(const std::vector<StripEntry>& entries);

    // The strip has ten fixed slots, and up to nine entries end at the ninth, leaving the last one empty; a tenth
    // fills it. Otherwise the entries share out the whole length.
    bool endAligned = false;
    // The fixed slots of an end-aligned strip; with nine, a ninth entry fills the last and a tenth isn't shown.
    std::size_t slots = 10;
    // The strip has this many cells, and each entry takes the next, special or not. 0: a special entry takes twice
    // the room of a plain one.
    int cells = 0;
    // How many of the entries are shown, where the table has a rule of its own; as many as have room when unset.
    std::function<std::size_t(const std::vector<StripEntry>&)> shownCount;
    // Where the shown entries stand, in the strip's own units from its start, where the table lays them out itself;
    // the strip's own arrangement when unset.
    std::function<std::vector<Vec2>(const std::vector<StripEntry>&)> arrangement;
    // The newest entry stands in a frame of its own, which blinks unless `newestBlinks` is off.
    bool marksNewest = true;
    bool newestBlinks = true;

private:
    BetPlaneVersion version_ = BetPlaneVersion::Vertical;
    Ref<Node> slots_;
};

}  // namespace gh
