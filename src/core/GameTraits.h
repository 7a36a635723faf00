// What shared code knows about each game without the game's code. The table is kept by column: each header in
// core/traits/ holds the sets and lookups of one concern, for every GameKind.
#pragma once

#include "core/traits/Families.h"

namespace gh {

// A game that is not in the build has no button in the hall.
bool IsGameInBuild(GameKind kind);
const KindSet& GamesInBuild();

// Called for each game of the build when the client starts.
void AddGameToBuild(GameKind kind);

}  // namespace gh
