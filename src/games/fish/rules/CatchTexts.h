// The texts with which the server describes the shows of big catches. Each reader gives nothing for a text that it
// can't make sense of, so that a show never starts on half a result.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/fish/rules/Types.h"

namespace gh::fish {

// A piece of a text; empty beyond its end.
std::string FieldOf(std::string_view text, char separator, std::size_t index);

// What an awakened king is to do. Its text reads:
//
//     crocodile, turtle, angler, mermaid, Poseidon   attacks
//     fire dragon                                    attacks[,...]
//     spider crab, octopus                           multiplier,multiplier,...
//     thunder dragon                                 multiplier,...;pattern,...
//     red dragon                                     attacks,head_head_...,award
//     phoenix                                        hits,award
//     ghost ship                                     hits_award
//     ice phoenix                                    waves,direction_hits_win,...,hits_award
//     rock skull                                     waves,hits_win,...,hits_award
//     vampire                                        odds shown,multiplier (0 for none)
struct AwakeningPlan {
    struct Wave {
        int direction = 0;
        int hits = 0;
        double win = 0;
    };

    int totalTimes = 0;
    std::vector<int> multipliers{};
    std::vector<int> patterns{};  // of each attack: which dragons make it
    std::vector<Wave> waves{};
    int totalHits = 0;
    double award = 0;
    std::string oddsText{};
};

// Seconds that a king without a path takes to cross the sea.
inline constexpr float kKingFlightTime = 40;
inline constexpr int kRedDragonHeads = 4;
// With this many attacks or more, the red dragon's last is its super attack.
inline constexpr int kRedDragonSuperFrom = 6;

// `redDragonHeads`: the red dragon's, which its text may name.
std::optional<AwakeningPlan> ReadAwakening(EFishType king, const std::string& text,
                                           int redDragonHeads = kRedDragonHeads);

// The groups of dragons, from 1 to 4, that make the thunder dragon's attack `stage`, counted from 1.
std::vector<int> ThunderDragonGroups(int stage, int pattern);

// "bet,start odds,total odds,final multiplier,waves,kind_value,..."
struct BuddhaDraw {
    enum Prize { kCoins = 1, kCarp = 2, kDragon = 3 };
    struct Wave {
        int prize = 0;
        int value = 0;  // odds; for a dragon, the multiplier
    };

    double bet = 0;
    int startOdd = 0;
    int totalOdd = 0;
    int finalMult = 0;
    std::vector<Wave> waves;

    double Win() const { return bet * totalOdd * finalMult; }
};

std::optional<BuddhaDraw> ReadBuddhaDraw(const std::string& text);

// Whole numbers between separators.
std::optional<std::vector<int>> ReadInts(std::string_view text, char separator);

}  // namespace gh::fish
