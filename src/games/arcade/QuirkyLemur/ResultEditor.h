// Races a developer writes by hand, turned into result records when the scene starts; with the setting IsRealResult
// off each round's reset moves on to the next, and from the first again after the last. The races themselves are
// still the server's: nothing plays these records.
#pragma once

#include <map>
#include <vector>

#include "engine/Component.h"
#include "games/arcade/QuirkyLemur/Rules.h"

namespace gh::quirky_lemur {

// A hand-made race: its event, the main winning pair and its value, the further pairs and theirs by position, the
// prize flag and the jackpot multiple.
struct QuirkyLemur_LampEditor {
    QuirkyLemur_GameType gameType = QuirkyLemur_GameType::Normal;
    QuirkyLemur_EGameResult mainKey = QL_1_6;
    int mainValue = 0;
    std::vector<QuirkyLemur_EGameResult> subKey{};
    std::vector<int> subValue{};
    bool OpenPrizeType = false;
    int Jackpot = 0;
};

// What a hand-made race becomes: the pairs with their values, the prize flag and the jackpot multiple.
struct QuirkyLemur_RtBaseGame {
    QuirkyLemur_GameType gameType = QuirkyLemur_GameType::Normal;
    std::map<QuirkyLemur_EGameResult, int> EditorMainResult;
    std::map<QuirkyLemur_EGameResult, int> EditorSubResult;
    bool OpenPrizeType = false;
    int Jackpot = 0;
};

class QuirkyLemur_ResultEditor : public Component {
public:
    std::vector<QuirkyLemur_LampEditor> EditorList;
    std::vector<QuirkyLemur_RtBaseGame> GameList;
    // The record in use; the first reset moves it to the first.
    int GameListIndex = -1;

    // The records afresh from the entries. An entry that names a pair twice, or lacks a value for one of its further
    // pairs, is reported, and the records stop before it.
    void Save();
    // The next record, or the first after the last.
    void Next();

    void OnStart() override { Save(); }
};

}  // namespace gh::quirky_lemur
