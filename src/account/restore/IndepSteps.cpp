/*
 * Restores the boards and features of slots that have independent games, writing to the shared
 * Round store and, for the multiples, to Room. Most boards go through TakeCells, whose result
 * tells whether the reply carried a usable board; steps that depend on one, such as Bet, are often
 * held back without it. Board sizes are those of the game at hand, so a step fits just the rows
 * that name it. Lists that are appended to rely on ClearRound having emptied them first.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "account/restore/GameSteps.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/store/SeatReadings.h"

namespace gh::restore {
namespace {

constexpr size_t kFiveByThree = 15;
constexpr size_t kFiveByFour = 20;
constexpr size_t kFiveByFive = 25;

// LeYunBoard calls this for actions above 0. Action 3 becomes independent mode 1 and action 4 mode
// 2, while action 2 marks the sub game; any other, such as 1, resets both members.
void LeYunFreeGames(const Reply& reply) {
    enum Action { kSubGame = 2, kFirstIndepGame = 3, kSecondIndepGame = 4 };
    Run({Free, Multiplier, RoundsAdded, Open, FightMoves, LeftWilds}, reply);
    auto& round = Round();
    round.JpGamePoint = reply.game.JpGamePoint;
    switch (reply.game.FreeGameAction) {
        case kSubGame: round.SubGameInfo = 1; break;
        case kFirstIndepGame: round.IndepGameMode = 1; break;
        case kSecondIndepGame: round.IndepGameMode = 2; break;
        default: round.IndepGameMode = 0; round.SubGameInfo = 0;
    }
}

}  // namespace

void StrongroomBoard(const Reply& reply) {
    const GameInfo& game = reply.game;
    const bool hasCells = game.SlotIcon.size() >= kFiveByFour;
    if (hasCells) {
        Round().SlotInfo = CellsOf(game.SlotIcon);
        Bet(reply);
    }
    Indep(reply);
    if (game.GameMode != 1) {
        return;
    }
    // ClearRound has set this to false, so the check is skipped just in game mode 1 with
    // independent rounds left.
    Round().IgnoreBetCheck = game.IndepGameRestRound != 0;
    if (hasCells) {
        // The three lists are the boards of the game's stages, latest first; an unplayed one starts with 0.
        Round().SlotInfo.clear();
        // The first list whose entry 0 is not 0 wins. With WildMultiplier {0, ...} and RightWild_X
        // {4, ...}, RightWild_X becomes the board and LeftWild_X is not looked at. SlotInfo stays
        // empty if all three start with 0.
        for (const auto* board : {&game.WildMultiplier, &game.RightWild_X, &game.LeftWild_X}) {
            if (EntryOf<int>(*board, 0) != 0) {
                Round().SlotInfo = CellsOf(*board);
                break;
            }
        }
    }
}

void LeYunBoard(const Reply& reply) {
    auto& round = Round();
    size_t index = 0;
    // The order of the pointers is the order of ExtData2: entry 0 goes to LBonus, entry 3 to
    // RBonus, entry 5 to RBonus_U. This comes before the board test, so the bounds are set even
    // when no board was sent.
    for (double* value :
         {&round.LBonus, &round.LBonus_L, &round.LBonus_U, &round.RBonus, &round.RBonus_L, &round.RBonus_U}) {
        *value = EntryOf<double>(reply.room.ExtData2, index++);
    }
    if (!TakeCells(reply.game.SlotIcon, kFiveByThree)) {
        // The step that fills the second cells is not reached on this path, so old ones are
        // dropped here.
        round.SlotInfo_Frist.clear();
        return;
    }
    Run({Bet, SecondCellsFromMultipliers, GrandJackpot}, reply);
    if (reply.game.FreeGameAction > 0) {
        LeYunFreeGames(reply);
    }
}

void TabbyBonus(const Reply& reply) {
    const GameInfo& game = reply.game;
    auto& round = Round();
    round.SlotSmallGameAction = game.Bonus > 0;
    if (round.SlotSmallGameAction) {
        round.LeftWild_X = game.LeftWild_X;
        round.RightWild_X = game.WildMultiplier;
        round.JPGameInfo = game.ExtData2;
        round.JpBonusPoint = game.JpGamePoint;
        round.LBonus = game.Bonus;
    } else {
        // The wild lists need no reset, since ClearRound empties them; these three members are not
        // covered there.
        round.JPGameInfo.clear();
        round.JpBonusPoint = 0;
        round.LBonus = 0;
    }
}

void GulchFeature(const Reply& reply) {
    // The two tests are independent, and one reply can pass both.
    if (reply.game.GameMode == 1) {
        Round().IndepGameFeatureWin = reply.game.FreeGameFeatureWin;
    }
    if (reply.game.FreeGameAction == 1) {
        Run({Free, PositiveMultiplier}, reply);
        Round().Prize = 1;
    }
}

void OdysseyPlusBoard(const Reply& reply) {
    const GameInfo& game = reply.game;
    auto& round = Round();
    round.LineMagnificationForm = reply.room.ExtData1;
    // The length must be exactly 15 here; a longer list is refused too, unlike in StrongroomBoard,
    // which accepts 20 or more.
    if (game.SlotIcon.size() != kFiveByThree) {
        round.JPGameInfo.clear();
        round.SlotInfo.clear();
        return;
    }
    Run({Bet, Wheel}, reply);
    round.JPGameInfo = game.ExtData2;
    round.SlotInfo = CellsOf(game.SlotIcon);
    round.Bonus = game.FreeGameTotalWin;
    if (game.GameMode == 1 || game.FreeGameAction == 1) {
        Run({FightMoves, LeftWilds, RightWilds}, reply);
    }
}

void SiroccoMode(const Reply& reply) {
    Round().LeftRollActor = reply.game.GameMode;
}

void SiroccoFeature(const Reply& reply) {
    if (reply.game.GameMode == 2 || reply.game.GameMode == 3) {
        Run({Free, Multiplier}, reply);
        Round().RightRollActor = reply.game.Prize;
    }
}

void FalconBoard(const Reply& reply) {
    const GameInfo& game = reply.game;
    // WildMultiplier has precedence: SlotIcon is tried just when the first list is not accepted as
    // a board. The bet is taken once, whichever one fits.
    if (TakeCells(game.WildMultiplier, kFiveByFour) || TakeCells(game.SlotIcon, kFiveByFour)) {
        Bet(reply);
    }
    auto& round = Round();
    round.IndepGameMode = game.FreeGameAction;
    if (game.FreeGameAction == 1) {
        round.IndepGameWinAcc = game.FreeGameTotalWin;
        round.IndepGameThisRound = game.FreeGameRound;
        round.Prize = 1;
        round.FreeGameRoundTotal = game.FreeGameTotalRound;
        // The remaining rounds are derived, not sent: a total of 10 with round 4 reached leaves 6.
        round.IndepGameRestRound = game.FreeGameTotalRound - game.FreeGameRound;
        Open(reply);
    }
}

// This game keeps its grid in WheelInfo, and has no cell map.
void FiestaBoard(const Reply& reply) {
    if (ReadFiestaBoard(reply.game)) {
        Run({Bet, OnAction({1}, {Rounds})}, reply);
    }
}

// More than one board's cells: the board as it first stopped, then the final one.
void DarlingBoard(const Reply& reply) {
    const std::vector<int>& cells = reply.game.SlotIcon;
    auto& round = Round();
    round.SlotInfo_Frist.clear();
    if (!TakeCells(cells, kFiveByFour)) {
        return;
    }
    Bet(reply);
    // With 40 entries, 0 to 19 go to SlotInfo_Frist and 20 to 39 replace what TakeCells put in
    // SlotInfo. With exactly 20 there is one board, and SlotInfo_Frist stays empty.
    if (cells.size() > kFiveByFour) {
        round.SlotInfo_Frist = CellsOf({cells.begin(), cells.begin() + kFiveByFour});
        round.SlotInfo = CellsOf({cells.begin() + kFiveByFour, cells.end()});
    }
    if (reply.game.FreeGameAction == 1) {
        Run({Free, LeftWilds}, reply);
    } else {
        // These two are outside ClearRound, so a win from an earlier free game is removed here.
        round.FreeGameTotalWin = 0;
        round.FeatureWin = 0;
    }
}

// Counters and fight moves are copied even when the board is refused. The result tells whether
// SlotIcon was accepted, and without a board the second cells are emptied as well.
bool OutlawBoard(const Reply& reply) {
    const GameInfo& game = reply.game;
    auto& round = Round();
    round.IndepGameRestRound = game.IndepGameRestRound;
    round.IndepGameThisRound = game.IndepGameThisRound;
    round.BankerPlayer = game.BankerPlayer;
    round.PlayerFightMove = game.PlayerFightMove;
    const bool hasCells = TakeCells(game.SlotIcon, kFiveByFive);
    round.SlotInfo_Frist = hasCells ? CellsOf(game.MagnificationForm) : std::map<int, int>();
    return hasCells;
}

void LotusSecondCells(const Reply& reply) {
    if (reply.game.LeftWild_X.has_value()) {
        SecondCellsFromLeftWilds(reply);
    }
}

bool CellsFromPayList(const Reply& reply) {
    return TakeCells(reply.game.MagnificationForm, kFiveByFive);
}

void HeistValues(const Reply& reply) {
    Round().SlotInfo_Frist.clear();
    Round().SlotSymbolBonus = reply.game.ExtData2;
}

void JesterWilds(const Reply& reply) {
    for (const double value : reply.game.ExtData2) {
        // Converting a double outside int's range is undefined behaviour, so the value is clamped
        // first: 3e9 becomes INT_MAX. The cast then drops the fraction, 2.7 becoming 2.
        Round().RightWild_X.push_back(static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)));
    }
}

void PrizeFromMode(const Reply& reply) {
    Round().Prize = reply.game.GameMode;
}

void RoverPending(const Reply& reply) {
    if (reply.game.FreeGameAction >= 1) {
        Unfinished(reply);
    }
}

// ExtData3 entry 0 reads "<anything>!<value>,<value>,...".
void StonegazeJackpots(const Reply& reply) {
    ReadStonegazeJackpots(reply.message);
}

void StonegazeValues(const Reply& reply) {
    // A list that was not sent leaves the present bonuses as they are; one sent empty clears them.
    if (reply.game.ExtData2.has_value()) {
        Round().SlotSymbolBonus.clear();
        for (const double value : reply.game.ExtData2) {
            // Truncation goes towards zero, so -2.7 becomes -2, and the value stays a double.
            Round().SlotSymbolBonus.push_back(std::trunc(value));
        }
    }
}

void IndepMultipliers(const Reply& reply) {
    Room().SettingIndepMultiplies(reply.room.ExtInfo);
}

void WheelIfSent(const Reply& reply) {
    if (reply.game.WildMultiplier.has_value()) {
        Wheel(reply);
    }
}

void BonusPoints(const Reply& reply) {
    Round().JpBonusPoint = reply.game.JpGamePoint;
}

}  // namespace gh::restore
