// What every table of the ring adds first and last to its scene: its manager with the editor of the results played
// with the setting IsRealResult off, and, over everything, the readouts, the tips and the history window.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "games/arcade/TableGame.h"
#include "games/arcade/lampring/ResultProcessor.h"
#include "games/arcade/panel/Planes.h"
#include "games/history/GameHistory.h"

namespace gh {

// The editor takes the test results as they stand, or rows that it makes into results.
template <class Game, class Entry>
Game& AddLampTable(Node& scene, std::vector<Entry> testResults) {
    auto& game = AddNode(scene, "GameManager").template Add<Game>();
    if constexpr (requires { ToRecord(std::declval<const Entry&>()); }) {
        auto& editor = AddNode(scene, "ResultEditor").template Add<RowEditorOf<Entry>>();
        editor.EditorList = std::move(testResults);
        game.mResultEditor = editor;
    } else {
        game.mResultEditor = AddNode(scene, "ResultEditor").template Add<ResultEditorOf<Entry>>();
        game.mResultEditor->GameList = std::move(testResults);
    }
    return game;
}

// The readouts in the table's tone, with their help button, whose click is `helpCue`.
struct TableFront {
    look::Tone tone;
    AudioTag helpCue;
    HistoryDescriptor history;
};

// The readouts, the tips over the deck and the history window.
void AddTableFront(Node& scene, TableGame& game, TableFront front);

// A table's scene from the manager to the front, with the table's own steps between, from the back.
template <class Game, class Entry>
void BuildLampTable(Node& scene, std::vector<Entry> testResults, std::initializer_list<void (*)(Node&, Game&)> steps,
                    TableFront front) {
    Game& game = AddLampTable<Game>(scene, std::move(testResults));
    for (const auto step : steps) step(scene, game);
    AddTableFront(scene, game, std::move(front));
}

}  // namespace gh
