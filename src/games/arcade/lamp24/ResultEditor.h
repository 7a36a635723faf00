// Rounds a developer scripts in place of the server's results, for the setting IsRealResult off: each entry is one
// round, played in turn and from the first again after the last.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "games/arcade/lamp24/rules/Round.h"

namespace gh::lamp24 {

// A scripted round: the prize by the server's number, the main result and its value, the further results and theirs
// (as many values as results), whether a normal prize is played as the max odds, the bonuses and each seat's win.
struct LampEditor {
    int gameType = 1;
    int mainKey = 1;
    int mainValue = 0;
    std::vector<int> subKey{};
    std::vector<int> subValue{};
    // Carried along; the round does not read it.
    bool OpenPrizeType = false;
    int ExtraBonus = 0;   // the lightning's or the super bonus's
    int DoubleBonus = 0;  // the flame's
    bool MaxOdds = false;
    std::vector<double> PlayerScoreList{};
};

class Lamp24ResultEditor : public Component {
public:
    std::vector<LampEditor> EditorList;
    std::vector<ServerRound> GameList;
    // The round in use; the first reset moves it to the first.
    int GameListIndex = -1;

    // The rounds afresh from the entries, so that an entry changed while the game runs is played as it now is. An
    // entry whose further results repeat or lack a value is reported and left out.
    void Save();
    // The next round, or the first after the last.
    void Next();
    // Null, with an error logged, when there is none.
    const ServerRound* Current() const;

    void OnStart() override { Save(); }
};

}  // namespace gh::lamp24
