/*
 * Save turns the written entries into checked records, and Next steps GameListIndex round them.
 * Rebuilding the records leaves the index where it stood.
 */
#include "games/arcade/QuirkyLemur/ResultEditor.h"

#include <set>

#include "base/Log.h"

namespace gh::quirky_lemur {

void QuirkyLemur_ResultEditor::Save() {
    GameList.clear();
    for (std::size_t index = 0; index < EditorList.size(); ++index) {
        const QuirkyLemur_LampEditor& entry = EditorList[index];
        std::set<QuirkyLemur_EGameResult> pairs{entry.mainKey};
        pairs.insert(entry.subKey.begin(), entry.subKey.end());
        // The set holds the main pair and the further ones, so a repeat leaves it smaller than
        // their count: 1_3 with 1_3 again gives 1 against 2. Surplus values pass and are ignored.
        if (pairs.size() != entry.subKey.size() + 1 || entry.subValue.size() < entry.subKey.size()) {
            LogError(
                "Race {} names {} pairs, {} of them distinct, with {} values for its further pairs; the races "
                "stop before it",
                index, entry.subKey.size() + 1, pairs.size(), entry.subValue.size());
            return;
        }
        QuirkyLemur_RtBaseGame& race = GameList.emplace_back();
        race.gameType = entry.gameType;
        race.EditorMainResult[entry.mainKey] = entry.mainValue;
        for (std::size_t sub = 0; sub < entry.subKey.size(); ++sub) {
            race.EditorSubResult[entry.subKey[sub]] = entry.subValue[sub];
        }
        race.OpenPrizeType = entry.OpenPrizeType;
        race.Jackpot = entry.Jackpot;
    }
}

void QuirkyLemur_ResultEditor::Next() {
    // From -1 the first call gives 0. An empty list gives 0 too, so the index alone doesn't prove
    // a record exists.
    if (++GameListIndex >= std::ssize(GameList)) GameListIndex = 0;
}

}  // namespace gh::quirky_lemur
