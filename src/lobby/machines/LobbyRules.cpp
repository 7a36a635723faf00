#include "lobby/machines/LobbyRules.h"

#include "core/traits/Families.h"

namespace gh {
namespace {

// No lobby tells of a busy server.
// A lobby's reader has no busy tip and logs only the arrival of a page.
HistoryLayout Quiet(HistoryLayout layout) {
    layout.tellsBusy = false;
    layout.logs = HistoryLayout::Logs::Arrival;
    return layout;
}

// The halls that leave the game's sound and the saved choice alone.
constexpr KindSet kHallOnlyMute{GameKind::PorpoiseLagoon, GameKind::QuiverCub,     GameKind::MaltPavilion,
                                GameKind::VastAzure,      GameKind::LotusLadRisen, GameKind::AnchorOdysseyPlus};
// The halls whose exit sounds only its own leaving, leaving the player's pages as they are.
constexpr KindSet kExitSoundsAlone{GameKind::RoadRush, GameKind::VastAzure, GameKind::LotusLadRisen};
// The games whose players are seated by the lobby they bring along.
constexpr KindSet kOwnLobbiesInUse{GameKind::VastAzure, GameKind::PorpoiseLagoon, GameKind::QuiverCub,
                                   GameKind::SunnyPoult, GameKind::FairwayRally};

// The halls of their own that write the jackpots as the record has them, and those of them that read the record in
// single precision.
constexpr KindSet kJackpotsAsTheyStand{GameKind::VRQ_EastwardTrek, GameKind::MaltPavilion, GameKind::PorpoiseLagoon,
                                       GameKind::QuiverCub};
constexpr KindSet kJackpotsInSinglePrecision{GameKind::RoadRush, GameKind::VastAzure, GameKind::LotusLadRisen};

LobbyFigures JackpotsOf(GameKind kind) {
    if (kJackpotsInSinglePrecision.Contains(kind)) return LobbyFigures::AsTheyStandInSinglePrecision;
    return kJackpotsAsTheyStand.Contains(kind) ? LobbyFigures::AsTheyStand : LobbyFigures::TopLevel;
}

LobbyRules WithHallTraits(LobbyRules rules, GameKind kind) {
    rules.mutesHallOnly = kHallOnlyMute.Contains(kind);
    rules.placesJackpotEffects = kind != GameKind::LotusLadRisen;
    if (kExitSoundsAlone.Contains(kind)) rules.exitLeavesPagesBe = true;
    rules.jackpots = JackpotsOf(kind);
    return rules;
}

}  // namespace

LobbyRules SlotLobbyRules(GameKind kind) {
    // The lobby's records window takes only the jackpot piece, and for RoadRush the odds and the bet before it.
    HistoryLayout history = {.pieces = {nullptr, nullptr, &HistoryRow::jpBonusWin}};
    if (kind == GameKind::RoadRush) history.pieces = {&HistoryRow::odds, &HistoryRow::bet, &HistoryRow::jpBonusWin};
    return WithHallTraits({.readJoin = ReadSlotJoin, .history = Quiet(history), .readsJackpotShows = true}, kind);
}

LobbyRules ArcadeLobbyRules(GameKind kind) {
    HistoryLayout history = Quiet(HistoryLayoutOf(GameKind::VRQ_EastwardTrek));
    history.arrivalWord = "send ";
    return {.readJoin = ReadTableJoin, .history = std::move(history), .jackpots = JackpotsOf(kind)};
}

std::optional<LobbyRules> OwnLobbyRules(GameKind kind) {
    LobbyRules rules = {.readJoin = ReadOwnLobbyJoin, .plain = true, .keepsMemberRepliesThroughExit = true};
    switch (kind) {
        case GameKind::QuiverCub:
            rules.showsSignInState = true;
            rules.hasToolPlane = false;
            rules.keepsMemberRepliesThroughExit = false;
            [[fallthrough]];
        case GameKind::PorpoiseLagoon:
            rules.history = Quiet(HistoryLayoutOf(kind));
            rules.exitLeavesPagesBe = true;
            break;
        case GameKind::SunnyPoult:
            rules.history = Quiet(HistoryLayoutOf(kind));
            rules.history->logs = HistoryLayout::Logs::None;
            rules.hidesToolsOnLinkLoss = true;
            break;
        case GameKind::FairwayRally: rules.showsSignInState = true; break;
        case GameKind::VastAzure: rules.history = Quiet(HistoryLayoutOf(kind)); break;
        default: return std::nullopt;
    }
    return WithHallTraits(rules, kind);
}

LobbyRules LobbyRulesOf(GameKind kind) {
    if (kOwnLobbiesInUse.Contains(kind)) return *OwnLobbyRules(kind);
    return SlotLobbyRules(kind);
}

}  // namespace gh
