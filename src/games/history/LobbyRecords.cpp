#include "games/history/LobbyRecords.h"

#include "core/ui/Look.h"
#include "lobby/MainPlaneManager.h"

namespace gh {

void AddRecordsToLobby(Node& lobby, HistoryDescriptor game, Phrase buttonText) {
    GameHistory::AddTo(lobby, std::move(game));
    Button& records =
        look::AddPill(lobby, "RecordButton", std::move(buttonText), {-540, -334}, {220, 58}, look::Tone::Blue);
    records.onClick.Subscribe(records, [] { MainPlaneManager::Instance()->HistoryButtonClick(); });
}

}  // namespace gh
