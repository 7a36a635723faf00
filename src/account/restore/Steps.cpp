/*
 * Copies parts of a server reply into the shared stores, one small step at a time. A game's
 * restore is a list of such steps, which Run carries out in order until one returns false;
 * TakeCells does so for a short board. Steps pass nothing to each other except through the stores,
 * so order matters: a later step overwrites an earlier one that writes the same member, and the
 * log steps print whatever the stores hold by then.
 */
#include "account/restore/Steps.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/store/RoomCopies.h"

namespace gh::restore {

// The caller is not told of an early end, and what the earlier steps stored stays in place.
void Run(const Steps& steps, const Reply& reply) {
    for (const Step& step : steps) {
        if (!step(reply)) {
            return;
        }
    }
}

// The returned function gives no result, which Step counts as true. A short board inside `steps`
// therefore ends only that inner list, and the outer one goes on. Both lists are moved into the
// function because it outlives this call.
Step OnAction(std::vector<int> actions, Steps steps) {
    return [actions = std::move(actions), steps = std::move(steps)](const Reply& reply) {
        if (std::ranges::count(actions, reply.game.FreeGameAction) > 0) {
            Run(steps, reply);
        }
    };
}

std::map<int, int> CellsOf(const std::vector<int>& list) {
    std::map<int, int> cells;
    for (const int symbol : list) {
        // The size before the insertion is the next position, so the list 7, 7, 9 becomes 0:7,
        // 1:7, 2:9, with no gaps and with repeated symbols kept.
        cells.emplace(static_cast<int>(cells.size()), symbol);
    }
    return cells;
}

void Limits(const Reply& reply) {
    CopyLineLimits(reply.room);
}

void IndepLimits(const Reply& reply) {
    CopyBuyLimits(reply.room);
}

void LimitsWithIndep(const Reply& reply) {
    Limits(reply);
    IndepLimits(reply);
}

void Levels(const Reply& reply) {
    CopyLevelLadder(reply.room);
}

void ExtraBets(const Reply& reply) {
    Room().SettingExtraBetUnit(reply.room.ExtInfo);
}

void RoomJackpotInfo(const Reply& reply) {
    Round().JPGameInfo = reply.room.ExtData2;
}

// Counts entries from 1, including those that do not parse, because an entry's place in the list
// is the seat number. Without a match SeatID keeps its earlier value, which is then passed on to
// Sys(). RoomIndex is read here, not set, so it must be in place before this step.
void Seat(const Reply& reply) {
    int seat = 0;
    for (const std::string& entry : reply.room.SeatArray) {
        ++seat;
        // Without a comma, find gives npos and substr takes the whole entry. An entry that is no
        // number yields an empty optional, which equals no ID.
        if (ParseInt(entry.substr(0, entry.find(','))) == MainUser().UniquelID) {
            MainUser().SeatID = seat;
        }
    }
    Sys().roomNumber = MainUser().RoomIndex;
    Sys().seatNumber = MainUser().SeatID;
}

// Prints the limits from the store, not from the reply, so it belongs after the steps that copy
// them.
void Log(const Reply& reply) {
    LogInfo("{} 打印資訊MINRATE:{}, MAXRATE:{}, LineMaxLimit:{}", reply.kind, Room().MinRateLimit, Room().MaxRateLimit,
            Room().LineMaxLimit);
}

void LogUnnamed(const Reply&) {
    LogInfo("打印資訊MINRATE:{}, MAXRATE:{}, LineMaxLimit:{}", Room().MinRateLimit, Room().MaxRateLimit,
            Room().LineMaxLimit);
}

Step Cells(size_t count) {
    return [count](const Reply& reply) { return TakeCells(reply.game.SlotIcon, count); };
}

// `count` is a minimum: a longer list is stored whole. A shorter one empties the map, so that no
// earlier board stays on show.
bool TakeCells(const std::vector<int>& list, size_t count) {
    const bool enough = list.size() >= count;
    Round().SlotInfo = enough ? CellsOf(list) : std::map<int, int>();
    return enough;
}

// One entry per cell of the first map.
void SecondCellsFromMultipliers(const Reply& reply) {
    std::vector<int> multipliers = reply.game.WildMultiplier;
    // Pads with 0 or cuts to the length of the board: 15 icons with 10 multipliers give cells 10
    // to 14 the value 0.
    multipliers.resize(reply.game.SlotIcon.size());
    Round().SlotInfo_Frist = CellsOf(multipliers);
}

void SecondCellsFromLeftWilds(const Reply& reply) {
    Round().SlotInfo_Frist = CellsOf(reply.game.LeftWild_X);
}

void Bet(const Reply& reply) {
    Round().BetLine = reply.bet.LevelInfo;
    Round().BetValue = reply.bet.PlayInfo;
}

// Leaves FreeGameAction alone, so it also suits a game whose counts are wanted without free games
// running.
void Rounds(const Reply& reply) {
    Round().FreeGameRoundTotal = reply.game.FreeGameTotalRound;
    Round().FreeGameRound = reply.game.FreeGameRound;
    Round().FreeGameTotalWin = reply.game.FreeGameTotalWin;
    Round().FeatureWin = reply.game.FreeGameFeatureWin;
}

// Sets the flag whatever the reply's action is; the list that holds this step has to pick the
// case, for instance through OnAction.
void Free(const Reply& reply) {
    Round().FreeGameAction = true;
    Rounds(reply);
}

void Counts(const Reply& reply) {
    Rounds(reply);
    Multiplier(reply);
}

void Multiplier(const Reply& reply) {
    Round().FreeGameMultiplier = reply.game.FreeGameMultiplier;
}

// A multiplier of 0 or less leaves the one already in the store.
void PositiveMultiplier(const Reply& reply) {
    if (reply.game.FreeGameMultiplier > 0) {
        Multiplier(reply);
    }
}

// The added rounds travel in LeftRollActor, the same member that LeftRoll copies under its own
// name.
void RoundsAdded(const Reply& reply) {
    Round().FreeGameRoundAdd = reply.game.LeftRollActor;
}

void FreeType(const Reply& reply) {
    Round().FreeType = reply.game.FreeGameType;
}

// Writes both outcomes: 3 of 10 rounds played gives true, 10 of 10 gives false and so clears an
// earlier true.
void Open(const Reply& reply) {
    Round().IgnoreBetCheck = reply.game.FreeGameRound != reply.game.FreeGameTotalRound;
}

// Only action 1 changes anything. The round counts are not copied here, and a FreeGameMode other
// than 1 leaves IndepGameMode as it was.
void Resume(const Reply& reply) {
    if (reply.game.FreeGameAction != 1) {
        return;
    }
    Round().FreeGameAction = true;
    if (reply.game.FreeGameMode == 1) {
        Round().IndepGameMode = 1;
    }
}

// Bonus carries the total bet in this case. FreeGameAction is not touched, so this step alone does
// not set free games running again.
void Unfinished(const Reply& reply) {
    Round().PreGameUnFinished = true;
    Round().PreGameWin = reply.game.FreeGameTotalWin;
    Round().PreGameTotalBet = reply.game.Bonus;
}

void Pending(const Reply& reply) {
    if (reply.game.FreeGameAction == 1) {
        Unfinished(reply);
    }
}

// The mode is copied even when it is 0, which clears an old one, while the win and the rounds are
// taken only in mode 1. The Prize of 1 set here would be overwritten by a later Prize step.
void Indep(const Reply& reply) {
    IndepMode(reply);
    if (reply.game.GameMode == 1) {
        Round().IndepGameWinAcc = reply.game.FreeGameTotalWin;
        Round().IndepGameThisRound = reply.game.IndepGameThisRound;
        Round().IndepGameRestRound = reply.game.IndepGameRestRound;
        Round().Prize = 1;
    }
}

void IndepMode(const Reply& reply) {
    Round().IndepGameMode = reply.game.GameMode;
}

void LogAction(const Reply& reply) {
    LogInfo("ACC GameInfoGlobal.FreeGameAction:{}", reply.game.FreeGameAction);
}

void LeftWilds(const Reply& reply) {
    Round().LeftWild_X = reply.game.LeftWild_X;
}

void RightWilds(const Reply& reply) {
    Round().RightWild_X = reply.game.RightWild_X;
}

void FightMoves(const Reply& reply) {
    Round().PlayerFightMove = reply.game.PlayerFightMove;
    Round().EnemyFightMove = reply.game.EnemyFightMove;
}

// The wheel's content arrives in WildMultiplier.
void Wheel(const Reply& reply) {
    Round().WheelInfo = reply.game.WildMultiplier;
}

void LeftRoll(const Reply& reply) {
    Round().LeftRollActor = reply.game.LeftRollActor;
}

void RightRoll(const Reply& reply) {
    Round().RightRollActor = reply.game.RightRollActor;
}

void Prize(const Reply& reply) {
    Round().Prize = reply.game.Prize;
}

void Bonus(const Reply& reply) {
    Round().Bonus = reply.game.Bonus;
}

void GrandJackpot(const Reply& reply) {
    Round().JPGameGrandShow = reply.game.JpGrand;
}

void AllJackpots(const Reply& reply) {
    GrandJackpot(reply);
    Round().JPGameMajorShow = reply.game.JpMajor;
    Round().JPGameMinorShow = reply.game.JpMinor;
    Round().JPGameMiniShow = reply.game.JpMini;
}

}  // namespace gh::restore
