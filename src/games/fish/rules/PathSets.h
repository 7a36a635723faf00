// The sets of path files, which the script's path numbers index from 1. scripts/make-fish-paths writes the files.
#pragma once

#include <string_view>

namespace gh::fish {

// Its files are the data "Path_<name>_<number>". Every path starts and ends out of sight, and is in sight for the
// middle third at least.
struct PathSet {
    std::string_view name;
    int count = 0;
};

inline constexpr PathSet kSmallPaths{"Small", 24};  // in threes that run side by side
inline constexpr PathSet kBigPaths{"Big", 8};
inline constexpr PathSet kCrabPaths{"Crab", 4};
inline constexpr PathSet kJellyPaths{"Jelly", 4};
inline constexpr PathSet kKingPaths{"King", 4};  // 1 and 2 go right, 3 and 4 left

}  // namespace gh::fish
