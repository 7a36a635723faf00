/*
 * Gives the scene name for a game kind: three games have fixed names that break the pattern, the
 * others get theirs from the formatted kind.
 */
#include "core/SceneNames.h"

namespace gh {

std::string GameScense(GameKind kind) {
    switch (kind) {
        case GameKind::None:
        case GameKind::Hall: return "";
        case GameKind::VRQ_EastwardTrek: return "Scean005_EastwardTrek_Game";
        case GameKind::RoadRush: return "Scean005_RoadRush_Game";
        case GameKind::GroovyGibbom: return "Scean005_GroovyGibbon_Main";
        default: return fmt::format("Scean005_{}_Main", kind);
    }
}

}  // namespace gh
