/*
 * Keeps the build's games in Shared state, so the set is dropped when the client ends, and adds by
 * union, so adding a game twice changes nothing.
 */
#include "core/GameTraits.h"

#include "base/Shared.h"

namespace gh {
namespace {

struct Build : Shared<Build> {
    KindSet games;
};

}  // namespace

bool IsGameInBuild(GameKind kind) {
    return GamesInBuild().Contains(kind);
}

const KindSet& GamesInBuild() {
    return Build::Get().games;
}

void AddGameToBuild(GameKind kind) {
    Build::Get().games = GamesInBuild() | KindSet{kind};
}

}  // namespace gh
