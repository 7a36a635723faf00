#include "games/history/LobbyRecords.h"

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Utilities.h"

namespace gh {

void AddRecordsToLobby(Node& lobby, HistoryDescriptor game, Phrase buttonText, bool sounded) {
    // The lobby's marquees run along its top, over the window's filters: the window covers them, as the hall's
    // dialogs do.
    SetSorting(GameHistory::AddTo(lobby, std::move(game)).GetNode(), SortingLayer::Sys, SysOrder::kMarquees + 1);
    Button& records =
        look::AddPill(lobby, "RecordButton", std::move(buttonText), {-540, -334}, {220, 58}, look::Tone::Blue);
    records.onClick.Subscribe(records, [] { MainPlaneManager::Instance()->HistoryButtonClick(); });
    if (!sounded) return;
    MainPlaneManager& plane = *MainPlaneManager::Instance();
    plane.HistoryReset.Subscribe(records, [&plane] {
        const bool open = plane.historyObj && plane.historyObj->ActiveSelf();
        HallAudio().PlaySound(open ? Sound::ButtonClick : Sound::ButtonCancle);
    });
}

std::function<void(Node& lobby)> SoundedRecordsAndGreeting(HistoryDescriptor game) {
    return [game = std::move(game)](Node& lobby) {
        AddRecordsToLobby(lobby, game, Tr("lobby.bet_records"), true);
        GiveGreetingInReadersLanguage(lobby);
    };
}

}  // namespace gh
