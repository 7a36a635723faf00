#include "games/arcade/lamp24/ResultEditor.h"

#include <set>

#include "base/Log.h"

namespace gh::lamp24 {

void Lamp24ResultEditor::Save() {
    GameList.clear();
    for (std::size_t index = 0; index < EditorList.size(); ++index) {
        const LampEditor& entry = EditorList[index];
        const std::set<int> distinct(entry.subKey.begin(), entry.subKey.end());
        if (entry.subValue.size() < entry.subKey.size() || distinct.size() < entry.subKey.size()) {
            LogWarning("Scripted round {} has {} further results, {} of them distinct, and {} values; it is left out",
                       index, entry.subKey.size(), distinct.size(), entry.subValue.size());
            continue;
        }
        ServerRound& round = GameList.emplace_back();
        round.prize = entry.gameType;
        round.main[entry.mainKey] = entry.mainValue;
        for (std::size_t sub = 0; sub < entry.subKey.size(); ++sub) round.sub[entry.subKey[sub]] = entry.subValue[sub];
        round.maxOdds = entry.MaxOdds;
        // The round keeps one bonus, that of its prize: the flame's doubling, or the extra of the others.
        round.bonus = entry.gameType == ToInt(GameType::FlameDoubled) ? entry.DoubleBonus : entry.ExtraBonus;
        round.seatWins = entry.PlayerScoreList;
    }
}

void Lamp24ResultEditor::Next() {
    if (++GameListIndex >= std::ssize(GameList)) GameListIndex = 0;
}

const ServerRound* Lamp24ResultEditor::Current() const {
    if (GameListIndex < 0 || GameListIndex >= std::ssize(GameList)) {
        LogError("測試結果未給值");
        return nullptr;
    }
    return &GameList[GameListIndex];
}

}  // namespace gh::lamp24
