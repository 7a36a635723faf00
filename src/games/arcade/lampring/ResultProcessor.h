// Where a round's result comes from: the server's broadcast or, with Sys().IsRealResult off, a developer's list.
#pragma once

#include <optional>
#include <vector>

#include "base/Math.h"
#include "base/Shared.h"
#include "engine/Component.h"
#include "games/arcade/lampring/rules/Results.h"

namespace gh {

struct GameData;

// Hand-made results, played in turn. The scene fills the list.
class ResultEditor : public Component {
public:
    std::vector<RtBaseGame> GameList;
    Vec2 lookAtPoint;
    int GameListIndex = 0;

    // Exchanges the two entries that lookAtPoint names, if both exist.
    void Change();
    void Next();
};

// The last result's lamps in the server's order, which the round store's maps don't keep.
struct ServerLamps : Shared<ServerLamps> {
    LightDictionary main;
    LightDictionary sub;
};

namespace ResultProcessor {

// For ArcadeRoomOf: the prize, its lamps, the roll, the duel's moves, the bonus and the background.
void StoreResult(const GameData& round);

RtBaseGame CalculateRealResult();
// Logs an error when the list is empty.
std::optional<RtBaseGame> CalculateFakeResult(const ResultEditor& editor);

}  // namespace ResultProcessor
}  // namespace gh
