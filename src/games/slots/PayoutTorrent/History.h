// How PayoutTorrent's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::payout_torrent {

// "cells;wins;respin cells;respin wins;mode_buffs_total_played": a win is "line_key_multiplier_pay_win", a line above
// 100 a count of bombs. A respin has a page of its own. Each page that won is totalled, a bought round's at the bet it
// was bought for.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::payout_torrent
