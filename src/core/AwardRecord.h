// The words for an award that a machine or a player has on record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/protocol/GameKind.h"

namespace gh {

struct AwardTexts {
    std::string name;
    std::string detail;

    bool operator==(const AwardTexts&) const = default;
};

// `type` is the record's RankType (1 to 4 are the shared jackpots) and `data` its RankData. Empty for a game, or a
// type, that has no such records.
std::optional<AwardTexts> DescribeAward(GameKind game, int type, std::string_view data);
// The same for a game named by its title on the server. Fish games have none.
std::optional<AwardTexts> DescribeAward(std::string_view serverTitle, int type, std::string_view data);

}  // namespace gh
