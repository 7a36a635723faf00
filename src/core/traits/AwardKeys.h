// Where the text tables keep each game's title and the names of its awards.
#pragma once

#include "net/protocol/GameKind.h"

namespace gh {

struct AwardKeys {
    int base = 0;  // award n has the text base + n
    int title = 0;
};

// The game's index numbers.
AwardKeys 遊戲索引編號(GameKind kind);

}  // namespace gh
