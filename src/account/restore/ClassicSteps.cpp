/*
 * Copies the parts of a reply that classic and line slots use in their own way into the shared
 * Round store, and in one case the Room store. Each step is a free function that the table in
 * SeatRestore.cpp places among the general steps, and several depend on that place. ClearRound has
 * already emptied some members before a step runs; members it leaves alone are reset here where a
 * stale value would matter.
 */
#include "account/restore/GameSteps.h"
#include "core/Stores.h"

namespace gh::restore {
namespace {

constexpr int kFreeGames = 1;
constexpr int kSmallGame = 2;

// The list is taken by value, so the reply stays untouched. The result has exactly `count`
// entries: with 3, {5, 7} becomes {5, 7, 0} and {5, 7, 8, 9} becomes {5, 7, 8}.
std::vector<int> FirstEntries(std::vector<int> list, size_t count) {
    list.resize(count);
    return list;
}

}  // namespace

// Bet must run first, because the increment applies to the BetLine that stands after it.
void BetOneLevelUp(const Reply& reply) {
    Bet(reply);
    ++Round().BetLine;
}

void OakTree(const Reply& reply) {
    Round().TreeType = reply.game.BankerPlayer;
}

void MajorFromStartLimit(const Reply& reply) {
    Round().JPGameMajorShow = reply.room.MinStartRateLimit;
}

void BlazeWhirlBanker(const Reply&) {
    Round().BankerPlayer = 1;
}

void ClassicFreeMode(const Reply& reply) {
    Round().SCWild_X = reply.game.FreeGameMode;
}

// The list interleaves left and right values, and at most three pairs are taken. {1, 2, 3, 4, 5}
// gives left {1, 3} and right {2, 4}; the unpaired 5 is dropped by the `left + 1` test. The values
// are appended, so both lists must have been emptied by ClearRound.
void TumblewickWilds(const Reply& reply) {
    constexpr size_t kMostEntries = 6;
    const std::vector<int>& pairs = reply.game.EnemyFightMove;
    for (size_t left = 0; left + 1 < pairs.size() && left < kMostEntries; left += 2) {
        Round().LeftWild_X.push_back(pairs[left]);
        Round().RightWild_X.push_back(pairs[left + 1]);
    }
}

void NoSmallGame(const Reply&) {
    Round().SlotSmallGameAction = false;
    Round().SlotSmallGameLevel = 0;
    Round().SlotSmallGameCredit = 0;
}

void MultiplierFromPlayMode(const Reply& reply) {
    Round().FreeGameMultiplier = reply.bet.PlayMode;
}

void BonusBounds(const Reply& reply) {
    const std::vector<double>& bounds = reply.room.ExtData2;
    Round().LBonus_L = EntryOf(bounds, 0);
    Round().LBonus_U = EntryOf(bounds, 1);
    Round().RBonus_L = EntryOf(bounds, 2);
    Round().RBonus_U = EntryOf(bounds, 3);
}

void SerpentFeature(const Reply& reply) {
    constexpr size_t kSerpents = 3;
    const GameInfo& game = reply.game;
    auto& round = Round();
    // The action is recorded whatever it is; the other members are written just for actions 1 and
    // 2.
    round.FreeType = game.FreeGameAction;
    if (game.FreeGameAction == 1 || game.FreeGameAction == 2) {
        round.LeftWild_X = FirstEntries(game.LeftWild_X, kSerpents);
        round.FreeGameMultiplier = game.FreeGameMultiplier;
        round.FreeGameRoundTotal = game.FreeGameTotalRound;
        round.FreeGameRound = game.FreeGameRound;
        round.JpGamePoint = game.JpGamePoint;
        round.FeatureWin = game.FreeGameFeatureWin;
    }
}

void LusterFeature(const Reply& reply) {
    Round().SlotInfo_Frist = CellsOf(reply.game.WildMultiplier);
    if (reply.game.FreeGameAction == kFreeGames) {
        Run({Free, Multiplier, RoundsAdded, LeftWilds}, reply);
    } else if (reply.game.FreeGameAction == kSmallGame) {
        Run({Counts, RoundsAdded, Bonus, LeftWilds}, reply);
        Round().SlotSmallGameAction = true;
        // The round count is the second entry of LeftWild_X, not a member of its own.
        Round().SpinsGameRound = EntryOf<int>(reply.game.LeftWild_X, 1);
    }
}

// The table puts this after Cells(9), so for action 2 the board from WildMultiplier is the one
// that remains in SlotInfo.
void IngotBoard(const Reply& reply) {
    if (reply.game.FreeGameAction == kSmallGame) {
        Round().SlotInfo = CellsOf(reply.game.WildMultiplier);
    }
}

void BisonFeature(const Reply& reply) {
    const GameInfo& game = reply.game;
    if (game.FreeGameAction == kFreeGames) {
        Free(reply);
    }
    // The small game is open either by action 2 or during free games when OpenPrizeType is set. In
    // the second case Free has already run, and this block has to follow it so that the win values
    // from JpMini and JpMinor stand.
    if (game.FreeGameAction == kSmallGame || (game.FreeGameAction == kFreeGames && game.OpenPrizeType)) {
        auto& round = Round();
        round.SpinsGameRound = game.BankerPlayer;
        round.SlotSmallGameAction = true;
        round.SlotSmallGameLevel = game.Prize;
        round.SubGameInfo = game.JpGameType;
        round.FreeGameTotalWin = game.JpMini;
        round.FeatureWin = game.JpMinor;
    }
}

void MaltFeature(const Reply& reply) {
    if (reply.game.FreeGameAction == kFreeGames) {
        Run({Free, LeftRoll, RightRoll}, reply);
    } else {
        // ClearRound does not touch these three, so without the reset a seat outside free games
        // would show values from an earlier round.
        Round().FeatureWin = 0;
        Round().LeftRollActor = 0;
        Round().RightRollActor = 0;
    }
}

// The two times belong to the room, not the round, and come from the roll members: right is the
// bet time, left the keep time. These games have no Cells step, so SlotInfo is emptied here to
// drop another game's board.
void BingoTimes(const Reply& reply) {
    Room().BetTime = reply.game.RightRollActor;
    Room().Keeptime = reply.game.LeftRollActor;
    Round().SlotInfo.clear();
}

// DuchessBloom and AbyssHexer receive their lists one member along: the reply's LeftWild_X is the
// right list, and its WildMultiplier the left one, which LeftWildsFromMultipliers takes.
void RightFromLeftWilds(const Reply& reply) {
    Round().RightWild_X = reply.game.LeftWild_X;
}

void LeftWildsFromMultipliers(const Reply& reply) {
    Round().LeftWild_X = reply.game.WildMultiplier;
}

void LineMultipliers(const Reply& reply) {
    Round().LineMagnificationForm = reply.game.MagnificationForm;
}

void DiggerLists(const Reply& reply) {
    // The presence of RightWild_X decides for both lists; a WildMultiplier sent without it is not
    // taken.
    if (reply.game.RightWild_X.has_value()) {
        RightWilds(reply);
        Round().PlayerFightMove = reply.game.WildMultiplier;
    }
}

void DiggerFeature(const Reply& reply) {
    constexpr size_t kSmallGameValues = 4;
    const GameInfo& game = reply.game;
    auto& round = Round();
    round.OpenPrizeType = game.OpenPrizeType;
    if (game.FreeGameAction == kFreeGames) {
        Run({Free, Multiplier, RoundsAdded, FreeType}, reply);
    } else {
        // ClearRound leaves the multiplier alone, so it is reset here when no free game is
        // running.
        round.FreeGameMultiplier = 0;
    }
    if (game.PlayerFightMove.has_value()) {
        round.WheelInfo = game.PlayerFightMove;
    }
    // The small game is recognised by LeftWild_X being sent, not by the action. NoSmallGame stands
    // earlier in this game's row and has set the flag to false, which is what remains when the
    // list is absent.
    if (game.LeftWild_X.has_value()) {
        round.SlotSmallGameAction = true;
        round.LeftWild_X = FirstEntries(game.LeftWild_X, kSmallGameValues);
        round.EnemyFightMove = game.EnemyFightMove;
        round.RightRollActor = game.RightRollActor;
        round.TreeType = game.Bonus;
    }
    // Mind the crossing: Round's Bonus comes from JpGamePoint, while the reply's own Bonus went to
    // TreeType above.
    round.Bonus = game.JpGamePoint;
    round.BankerPlayer = game.BankerPlayer;
}

void CaperBoard(const Reply& reply) {
    constexpr size_t kCells = 20;
    const GameInfo& game = reply.game;
    auto& round = Round();
    // The bet and the right list are taken just when SlotIcon is accepted as a board; the
    // free-game part below runs either way.
    if (TakeCells(game.SlotIcon, kCells)) {
        round.RightWild_X = game.WildMultiplier;
        Bet(reply);
    }
    // The multiple, too: a free game whose scatters shared reels has fewer open reels than its multiple tells.
    if (game.FreeGameAction == kFreeGames) {
        Run({Free, RoundsAdded, Multiplier}, reply);
        round.RightRollActor = game.FreeGameType;
    } else {
        round.RightRollActor = 0;
        round.FreeGameTotalWin = 0;
        round.FeatureWin = 0;
        round.FreeGameMultiplier = 0;
    }
}

void LinguineFeature(const Reply& reply) {
    if (reply.game.FreeGameAction > 0) {
        Run({Free, PositiveMultiplier}, reply);
        Round().PlayerFightMove = reply.game.MagnificationForm;
    }
}

void WendimereFeature(const Reply& reply) {
    enum BonusGame { kHeart = -2, kMenu = -1, kPocketWatchWheel = 1, kFreeSpins = 3 };
    const GameInfo& game = reply.game;
    auto& round = Round();
    // The mode is kept even when no case below matches it.
    round.FreeType = game.FreeGameMode;
    switch (game.FreeGameMode) {
        case kPocketWatchWheel:
            Run({Free, Prize}, reply);
            round.JPGameMinorShow = game.JpMinor;
            round.JPGameMiniShow = game.JpMini;
            break;
        case kFreeSpins: Free(reply); break;
        case kMenu:
        case kHeart:
            // Free is not run for these two modes, so the flag that ClearRound lowered is raised
            // by hand.
            round.FreeGameAction = true;
            round.JPGameInfo = game.ExtData2;
            break;
        default: break;
    }
}

}  // namespace gh::restore
