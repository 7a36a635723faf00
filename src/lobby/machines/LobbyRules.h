// What sets one machine lobby apart from another.
#pragma once

#include <optional>

#include "lobby/HistoryPage.h"
#include "lobby/machines/JoinReply.h"
#include "lobby/tool/JackpotFigures.h"

namespace gh {

struct LobbyRules {
    JoinReader readJoin = nullptr;
    std::optional<HistoryLayout> history{};  // without one, history replies are ignored
    bool readsJackpotShows = false;
    // It has no tips and no loading panel, and goes to the hall when, and only when, the game link is down.
    bool plain = false;
    // Its exit lets the other replies go but keeps the other player's, to the end of the lobby or a seat.
    bool keepsMemberRepliesThroughExit = false;
    bool showsSignInState = false;
    // Without the tool plane's bar at the top the lobby has an exit button of its own.
    bool hasToolPlane = true;
    bool hidesToolsOnLinkLoss = false;  // a plain lobby that also puts the tool plane away when its link goes down
    // Its sound switch turns only the lobby's own sound off and on, and the choice is not kept.
    bool mutesHallOnly = false;
    bool placesJackpotEffects = true;  // lays the jackpot sparkles out for the game as it opens
    // Its exit sounds only its own leaving: it puts no player's page away, which would answer with its cancel.
    bool exitLeavesPagesBe = false;
    LobbyFigures jackpots = LobbyFigures::TopLevel;  // how the tool plane's jackpot bar writes the four
};

LobbyRules SlotLobbyRules(GameKind kind);
LobbyRules ArcadeLobbyRules(GameKind kind);
// For the five games that can bring a lobby scene of their own; empty for the others.
std::optional<LobbyRules> OwnLobbyRules(GameKind kind);
// The rules of the lobby that the game's players pass through: its own where the game brings one, else the slot's.
LobbyRules LobbyRulesOf(GameKind kind);

}  // namespace gh
