// The look of a game's button. The tile is its slot in the row, and the returned component is on a child of it.
#pragma once

#include "resources/QvGameResourceManager.h"

namespace gh {

inline constexpr Vec2 kTileSize{236, 228};
// A tile is drawn at kTileSize and shown this much larger, in a slot of kTileCell, kTileGap from the next.
inline constexpr float kTileScale = 1.27f;
inline constexpr Vec2 kTileCell = kTileSize * kTileScale;
inline constexpr float kTileGap = 18;
// The band at the foot of a tile that carries its title.
inline constexpr Vec2 kTileTitlePosition{0, -84};
inline constexpr Vec2 kTileTitleSize{212, 46};

std::shared_ptr<const GameButtonRes> MakeGameButtonRes();
// Without a game until GameButtonSetting gives it one.
QvGameResourceManager& AddGameTile(Node& row, std::string_view name, std::shared_ptr<const GameButtonRes> art);
// A hidden veil over a whole tile, with a picture and a few words.
Node& AddTileCover(Node& tile, std::string_view name, std::string_view picture, std::string_view label);

}  // namespace gh
