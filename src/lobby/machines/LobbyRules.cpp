#include "lobby/machines/LobbyRules.h"

namespace gh {
namespace {

// No lobby tells of a busy server.
HistoryLayout Quiet(HistoryLayout layout) {
    layout.tellsBusy = false;
    return layout;
}

}  // namespace

LobbyRules SlotLobbyRules(GameKind kind) {
    HistoryLayout history = {.pieces = {nullptr, nullptr, &HistoryRow::jpBonusWin}};
    if (kind == GameKind::SunnyPoult) history = HistoryLayoutOf(kind);
    if (kind == GameKind::RoadRush) history.pieces = {&HistoryRow::odds, &HistoryRow::bet, &HistoryRow::jpBonusWin};
    return {.readJoin = ReadSlotJoin, .history = Quiet(history), .readsJackpotShows = true};
}

LobbyRules ArcadeLobbyRules() {
    return {.readJoin = ReadTableJoin, .history = Quiet(HistoryLayoutOf(GameKind::VRQ_EastwardTrek))};
}

std::optional<LobbyRules> OwnLobbyRules(GameKind kind) {
    LobbyRules rules = {.readJoin = ReadOwnLobbyJoin, .plain = true};
    switch (kind) {
        case GameKind::QuiverCub: rules.showsSignInState = true; [[fallthrough]];
        case GameKind::PorpoiseLagoon: rules.history = Quiet(HistoryLayoutOf(kind)); break;
        case GameKind::SunnyPoult:
            rules.history = Quiet(HistoryLayoutOf(kind));
            rules.hidesToolsOnLinkLoss = true;
            break;
        case GameKind::FairwayRally: rules.showsSignInState = true; break;
        case GameKind::VastAzure: break;
        default: return std::nullopt;
    }
    return rules;
}

}  // namespace gh
