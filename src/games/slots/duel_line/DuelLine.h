// What the three duel line slots share beside the manager: the scene, the decoder, the history and the help.
#pragma once

#include "games/history/HistoryRound.h"
#include "games/slots/duel_line/DuelLineGame.h"
#include "lobby/HistoryPage.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/Banner.h"

namespace gh::duel_line {

// The record is "cells;awards;free game;duels": an award "line_key_odds_wild odds_win,", the free game
// "1_played_total" or empty, the duels "enemy values_player values_winners", each a list with one value per reel.
// A free spin's board stands on the free game's plate only in ShadowBlade; in the other two only its counts tell it.
HistoryRound ReadRecord(const HistoryRow& row, DuelEdition edition = DuelEdition::ShadowBlade);

// The board of a record's row in the list: its bars without their multipliers, and for a free spin of FrontierGulch3H
// or FrontierGulch3, higher on their one plate (ShadowBlade's changes its plate, from ReadRecord, and keeps its place).
void ListThumbnail(DuelEdition edition, const HistoryRow& row, HistoryRound& round);

// The settlement's amounts, each game's drawn smaller the longer they are written: `text` holds the game win and the
// feature win as its rows, and the total as its headline.
void FitSettlement(DuelEdition edition, BannerText& text);

// `symbols` names the game's symbols in the help: its wild, duel wild and scatter captions come from its texts.
std::vector<HelpPage> Help(bool scattersPay);

template <class Game>
GameDescriptor Describe(GameKind kind, GameSounds sounds, bool scattersPay = true) {
    return {.kinds = {kind},
            .buildScene = [](Node& scene) { AddGameManager<Game>(scene).BuildScene(scene); },
            .room = {.decode = DecodeRound},
            .sounds = sounds,
            .help = Help(scattersPay)};
}

}  // namespace gh::duel_line
