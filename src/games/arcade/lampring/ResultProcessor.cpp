#include "games/arcade/lampring/ResultProcessor.h"

#include "base/Log.h"
#include "core/Stores.h"
#include "net/protocol/GameData.h"

namespace gh {

void ResultEditor::Change() {
    const auto names = [this](float index) { return index >= 0 && index < static_cast<float>(GameList.size()); };
    if (!names(lookAtPoint.x) || !names(lookAtPoint.y)) return;
    std::swap(GameList[static_cast<std::size_t>(lookAtPoint.x)], GameList[static_cast<std::size_t>(lookAtPoint.y)]);
}

void ResultEditor::Next() {
    if (++GameListIndex >= std::ssize(GameList)) GameListIndex = 0;
}

namespace ResultProcessor {

void StoreResult(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    store.Prize = info.Prize;
    store.MainLamp = info.MainLamp.ToMap();
    store.SubLamp = info.SubLamp.ToMap();
    store.BankerPlayer = info.BankerPlayer;
    store.OpenPrizeType = info.OpenPrizeType;
    store.LeftRollActor = info.LeftRollActor;
    store.RightRollActor = info.RightRollActor;
    store.EnemyFightMove = info.EnemyFightMove;
    store.PlayerFightMove = info.PlayerFightMove;
    store.Bonus = info.Bonus;
    ServerLamps::Get().main = *info.MainLamp;
    ServerLamps::Get().sub = *info.SubLamp;
    if (!round.mRoomInfo.empty()) Room().BackGroundIndex = round.mRoomInfo.front().BackGroundIndex;
}

RtBaseGame CalculateRealResult() {
    return {.gameType = static_cast<EGameType>(Round().Prize),
            .mainResult = ServerLamps::Get().main,
            .subResult = ServerLamps::Get().sub,
            .bpResult = static_cast<EGameResultZXH>(Round().BankerPlayer),
            .OpenPrizeType = Round().OpenPrizeType,
            .LotteryBonus = Round().Bonus};
}

std::optional<RtBaseGame> CalculateFakeResult(const ResultEditor& editor) {
    if (editor.GameList.empty()) {
        LogError("測試結果未給值");
        return std::nullopt;
    }
    return editor.GameList.at(editor.GameListIndex);
}

}  // namespace ResultProcessor
}  // namespace gh
