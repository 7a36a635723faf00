// Over a table, the tool plane's credit and jackpots and the marquees take the room above the ring while bets are
// taken, and make way for the show while a round is shown.
#pragma once

#include <optional>

#include "base/Math.h"
#include "net/protocol/GameKind.h"

namespace gh {

// Where the floating button stands while the plane is on, and while it is off.
struct FloatingPlaces {
    Vec3 on;
    Vec3 off;
};

// Which marquees make way for the show: all three strips, or the big-win and carousel strips alone, the system
// messages' strip staying where the game placed it.
enum class MarqueesAside { All, WinAndCarousel };

// Puts those marquees at `at`, or without it at the game's place.
void MoveMarquees(MarqueesAside marquees, GameKind kind, std::optional<Vec2> at = std::nullopt);

// Off also moves the marquees up, out of the show's way, and on brings them back to the game's place. The whole tool
// plane goes and comes with `wholePlane`, its buttons too; otherwise only its credit and jackpots.
void UpPlaneControl(bool on, GameKind kind, FloatingPlaces button, bool wholePlane = false,
                    MarqueesAside marquees = MarqueesAside::All);

}  // namespace gh
