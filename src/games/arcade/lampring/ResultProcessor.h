// Where a round's result comes from: the server's broadcast or, with Sys().IsRealResult off, a developer's list.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "base/Log.h"
#include "base/Math.h"
#include "base/Shared.h"
#include "engine/Component.h"
#include "games/arcade/lampring/rules/Results.h"

namespace gh {

struct GameData;
struct GameInfo;

// Hand-made results, played in turn. The scene fills the list.
template <class Result>
class ResultEditorOf : public Component {
public:
    std::vector<Result> GameList;
    Vec2 lookAtPoint;
    int GameListIndex = 0;

    // Exchanges the two entries that lookAtPoint names, if both exist.
    void Change() {
        const auto names = [this](float index) { return index >= 0 && index < static_cast<float>(GameList.size()); };
        if (!names(lookAtPoint.x) || !names(lookAtPoint.y)) return;
        std::swap(GameList[static_cast<std::size_t>(lookAtPoint.x)], GameList[static_cast<std::size_t>(lookAtPoint.y)]);
    }
    void Next() {
        if (++GameListIndex >= std::ssize(GameList)) GameListIndex = 0;
    }
    // Null, with an error logged, when the list is empty.
    const Result* Current() const {
        if (GameList.empty()) {
            LogError("測試結果未給值");
            return nullptr;
        }
        return &GameList.at(GameListIndex);
    }
    // Makes the list afresh from the rows a developer entered, before each round played from it. A list that the
    // scene fills as it stands is kept.
    virtual void Save() {}
};

// Hand-made results entered as rows, each a prize, its main lamp and further lamps with their values, and the prize's
// own figures; `ToRecord(row)`, found beside the row, makes a row's result. The list is made afresh as the editor
// starts and before every round played from it, so that a row changed while the game runs is played as it now is.
template <class Row>
class RowEditorOf : public ResultEditorOf<decltype(ToRecord(std::declval<const Row&>()))> {
public:
    std::vector<Row> EditorList;

    // A row whose further lamps repeat, or that has fewer values than further lamps, is reported and left out.
    void Save() override {
        this->GameList.clear();
        for (std::size_t index = 0; index < EditorList.size(); ++index) {
            const Row& row = EditorList[index];
            const std::set<int> distinct(row.subKey.begin(), row.subKey.end());
            if (row.subValue.size() < row.subKey.size() || distinct.size() < row.subKey.size()) {
                LogWarning("Test result {} has {} further lamps, {} of them distinct, and {} values; it is left out",
                           index, row.subKey.size(), distinct.size(), row.subValue.size());
                continue;
            }
            this->GameList.push_back(ToRecord(row));
        }
    }
    void OnStart() override { Save(); }
};

using ResultEditor = ResultEditorOf<RtBaseGame>;

// The last result's lamps in the server's order, which the round store's maps don't keep.
struct ServerLamps : Shared<ServerLamps> {
    LightDictionary main;
    LightDictionary sub;
};

namespace ResultProcessor {

// What every table of the ring stores of its round: the prize, and its lamps both as the round store's maps and in the
// server's order.
void StoreLamps(const GameInfo& round);
// For ArcadeRoomOf: the prize, its lamps, the roll, the duel's moves, the bonus and the background.
void StoreResult(const GameData& round);

RtBaseGame CalculateRealResult();

}  // namespace ResultProcessor
}  // namespace gh
