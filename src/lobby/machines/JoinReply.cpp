/*
 * Copies the server's answer to a seat request into the shared stores Room(), Round() and
 * MainUser(). Each of the three join readers takes the first room record, copies the figures
 * common to all games and then branches on the kind. The stores are shared between games, so
 * leftovers of an earlier seat have to be cleared or overwritten here, and some steps depend on
 * their order. One field of the reply can feed different store fields from game to game, so a
 * field's name doesn't tell what a given game keeps in it.
 */
#include "lobby/machines/JoinReply.h"

#include "base/Log.h"
#include "core/Stores.h"
#include "core/store/RoomCopies.h"
#include "core/store/SeatReadings.h"
#include "core/traits/Families.h"
#include "lobby/machines/SeatText.h"

namespace gh {
namespace {

using enum GameKind;

// The range goes by the order of GameKind: moving or inserting a kind between MightyJoker and
// HoardOfTolan in that enum changes which games get buy limits.
constexpr KindSet kGamesWithBuyLimits =
    KindSet{
        Strongroom,  NewSkyhall,  LeYunDaHao3,    TabbyRanger, PayoutTorrent,    FrontierGulch, AnchorOdysseyPlus,
        SunnyShore,  NovaLounge,  Sirrocco,       SkyFalcon,   SunnyShoreFiesta, VenomFruit,    FrontierGulchMultiPath,
        ShireOutlaw, SilkWarrior, LotusLadRisen2, AbyssHexer,  FrontierGulch3} |
    KindSet::Range(MightyJoker, HoardOfTolan);
constexpr KindSet kGamesWithJackpotList = {BambooCubFortune, TrioSerpents, LusterTokens, IngotStack,
                                           PrairieBison,     Nova97,       MightyDigger};

void CopyJackpotShows(const GameInfo& game) {
    Round().JPGameGrandShow = game.JpGrand;
    Round().JPGameMajorShow = game.JpMajor;
    Round().JPGameMinorShow = game.JpMinor;
    Round().JPGameMiniShow = game.JpMini;
}

// Leaves FreeGameTotalWin and FeatureWin alone, so what JoinSunnyShoreFiesta puts there outlasts
// the call near the end of ReadSlotJoin.
void ClearFreeGame() {
    Round().FreeGameAction = false;
    Round().FreeGameRoundTotal = 0;
    Round().FreeGameRound = 0;
    Round().FreeGameRoundAdd = 0;
}

void JoinMaltPavilion(const GameInfo& game) {
    constexpr int kMultipliers = 10;
    Round().LeftWild_X.clear();
    // Takes exactly ten: further entries are ignored, and with fewer at() throws, leaving those
    // already pushed in the store.
    for (int i = 0; i < kMultipliers; ++i) Round().LeftWild_X.push_back(game.LeftWild_X.at(i));
}

void JoinMightyDigger(const GameInfo& game) {
    Round().TreeType = game.BankerPlayer;
    // RightWild_X and PlayerFightMove change together or not at all. Without the first in the
    // reply, both keep what the store holds.
    if (!game.RightWild_X) return;
    Round().RightWild_X = game.RightWild_X;
    Round().PlayerFightMove = game.WildMultiplier;
}

void JoinAnchorOdysseyPlus(const RoomInfo& room, const GameInfo& game) {
    Round().EnemyFightMove = game.EnemyFightMove;
    Round().JPGameInfo = game.ExtData2;
    Round().LeftWild_X = game.LeftWild_X;
    Round().PlayerFightMove = game.PlayerFightMove;
    Round().RightWild_X = game.RightWild_X;
    Round().WheelInfo = game.WildMultiplier;
    if (room.ExtData1) CopyWatchOdds(room);
}

void JoinSunnyShoreFiesta(const GameData& reply) {
    const GameInfo& game = *reply.gameInfo;
    // The bet is put back only when ReadFiestaBoard returns true; otherwise BetLine and BetValue
    // stay as they are.
    if (ReadFiestaBoard(game)) {
        Round().BetLine = reply.betInfo->LevelInfo;
        Round().BetValue = reply.betInfo->PlayInfo;
    }
    if (game.FreeGameAction == 1) {
        Round().FreeGameTotalWin = game.FreeGameTotalWin;
        Round().FeatureWin = game.FreeGameFeatureWin;
    }
}

void JoinStonegaze(const GameData& reply) {
    // This game can do without gameInfo, so it is tested here, where most cases of JoinSlotGame
    // simply dereference it.
    if (reply.gameInfo) Round().RightWild_X = reply.gameInfo->RightWild_X;
    Round().JPGameInfo.clear();  // another game's figures must not stand in for missing ones
    ReadStonegazeJackpots(reply);
}

void JoinSlotGame(GameKind kind, const RoomInfo& room, const GameData& reply) {
    // Kept as a Maybe and dereferenced only inside the cases that need it, so games such as
    // StoneSage or HarborSkipper, which read the room record alone, can join on a reply without
    // gameInfo.
    const Maybe<GameInfo>& game = reply.gameInfo;
    GameInfoGlobal& round = Round();
    switch (kind) {
        // Falls through because this game needs both settings, each read from the same ExtInfo.
        case HoardOfTolan: Room().SettingIndepMultiplies(room.ExtInfo); [[fallthrough]];
        case LuckyMaru3:
        case StoneSage:
        case TileGloryUltraSpread: Room().SettingExtraBetUnit(room.ExtInfo); break;
        case PayoutTorrent:
        case LotusLadRisen2:
        case ThornChampionZ: round.LeftWild_X = game->LeftWild_X; break;
        case HarborSkipper:
        case TimberFiesta: CopyBonusBounds(room); break;
        case LeYunDaHao3: CopyBonusValues(room); break;
        case ProsPerOak: round.TreeType = game->BankerPlayer; [[fallthrough]];
        case SunnyPoult:
        case SunWyrm: CopyJackpotShows(*game); break;
        // Three jackpots come from three places: grand from the game record, minor from the room's
        // IndepMinRateLimit and, by falling through, major from its MinStartRateLimit. Mini is not
        // written.
        case Wingdancer:
            round.JPGameGrandShow = game->JpGrand;
            round.JPGameMinorShow = room.IndepMinRateLimit;
            [[fallthrough]];
        case Tumblewick3: round.JPGameMajorShow = room.MinStartRateLimit; break;
        case Mighty8:
        case Q12Prize:
        case LotusLadRisen:
            // Two counters that these games show travel in the room's timers.
            Room().BetTime = game->RightRollActor;
            Room().Keeptime = game->LeftRollActor;
            break;
        case RetroDarling:
            round.WheelInfo = game->WildMultiplier;
            // Nothing in the reply fills this list for the game, so it is emptied to keep another
            // game's entries out.
            round.LeftWild_X.clear();
            round.RightRollActor = game->RightRollActor;
            break;
        case Wendimere:
            round.Prize = 0;
            round.FreeType = 0;
            round.LeftWild_X.clear();
            break;
        // The sides differ on purpose of the layout: the reply's left list fills the store's right
        // one.
        case DuchessBloom: round.RightWild_X = game->LeftWild_X; break;
        case Tangy7: round.LineMagnificationForm = game->MagnificationForm; break;
        case MaltPavilion: JoinMaltPavilion(*game); break;
        case MightyDigger: JoinMightyDigger(*game); break;
        case AnchorOdysseyPlus: JoinAnchorOdysseyPlus(room, *game); break;
        case SunnyShoreFiesta: JoinSunnyShoreFiesta(reply); break;
        case Stonegaze: JoinStonegaze(reply); break;
        default: break;
    }
}

void JoinArcadeGame(GameKind kind, const RoomInfo& room, const GameData& reply) {
    Room().mHistroyInfo = reply.historyData;
    switch (kind) {
        // Falls through to take the background index as well, which the next game needs on its
        // own.
        case ApeRegent2: Round().SubGameInfo = reply.gameInfo->FreeGameMultiplier; [[fallthrough]];
        case VRQ_EastwardTrek: Room().BackGroundIndex = room.BackGroundIndex; break;
        case Rapidora:
            Round().LBonus_L = room.ExtData1.at(0);
            Round().LBonus_U = room.ExtData1.at(1);
            break;
        case Motrix3D:
        case Corvane:
        case MightyNugget: Round().BankerPlayer = reply.gameInfo->BankerPlayer; break;
        default: break;
    }
}

void FindOwnSeat(const RoomInfo& room) {
    int number = 0;
    for (const std::string& text : room.SeatArray) {
        // Counted before parsing, so a text that can't be read still takes up its number. With the
        // player in the third text and the second unreadable, SeatID becomes 3. If no text names
        // the player, SeatID keeps its value.
        ++number;
        const std::optional<SeatState> seat = ParseSeatText(text);
        if (seat && seat->player == MainUser().UniquelID) {
            MainUser().SeatID = number;
            return;
        }
    }
}

}  // namespace

void ReadSlotJoin(GameKind kind, const GameData& reply) {
    const RoomInfo& room = reply.mRoomInfo.at(0);
    MainUser().RoomIndex = room.RoomIndex;
    Room().DefaultLevel = room.DefaultLevel;
    Room().DefaultBet = room.DefaultBet;
    CopyRoomBasics(room);
    Round().SlotInfo.clear();
    LogInfo("{} 打印資訊 最小押分:{}, 最大押分:{}", kind, room.MinRateLimit, room.MaxRateLimit);

    // Level games are asked first: a kind in both sets gets the ladder and no line limits, and a
    // kind in neither gets no limits from this step.
    if (kLevelGames.Contains(kind)) {
        CopyLevelLadder(room);
    } else if (kSlotGames.Contains(kind)) {
        CopyLineLimits(room);
    }
    if (kGamesWithBuyLimits.Contains(kind)) CopyBuyLimits(room);
    if (kGamesWithJackpotList.Contains(kind)) Round().JPGameInfo = room.ExtData2;
    JoinSlotGame(kind, room, reply);

    // Runs after JoinSlotGame, so the free game counters start at zero whatever a game's own
    // reader has written to them.
    ClearFreeGame();
    Round().PreGameUnFinished = false;
    Round().PreGameWin = 0;
    Round().PreGameTotalBet = 0;
}

void ReadJackpotShows(const GameData& reply) {
    if (!reply.extraData) return;
    // The list runs from the smallest jackpot to the largest: {10, 20, 30, 40} gives mini 10 and
    // grand 40. With fewer than four values at() throws after the earlier ones are stored.
    const std::vector<double>& values = reply.extraData->Data5;
    Round().JPGameMiniShow = values.at(0);
    Round().JPGameMinorShow = values.at(1);
    Round().JPGameMajorShow = values.at(2);
    Round().JPGameGrandShow = values.at(3);
}

void ReadTableJoin(GameKind kind, const GameData& reply) {
    const RoomInfo& room = reply.mRoomInfo.at(0);
    Room().BetTime = room.BetTime;
    Room().MinStartRateLimit = room.MinStartRateLimit;
    CopyRoomBasics(room);
    // A reply without gameTimeInfo counts as not waiting, which also overwrites a true left from
    // an earlier table.
    Room().isWait = reply.gameTimeInfo && reply.gameTimeInfo->isWait;
    MainUser().RoomIndex = room.RoomIndex;
    // Compares with MainUser().UniquelID, which must therefore be set before this reader runs.
    FindOwnSeat(room);
    LogInfo("{}打印資訊MIN:{},MAX:{},MINStart:{}", kind, room.MinRateLimit, room.MaxRateLimit, room.MinStartRateLimit);
    if (kArcadeGames.Contains(kind)) JoinArcadeGame(kind, room, reply);
}

void ReadOwnLobbyJoin(GameKind kind, const GameData& reply) {
    const RoomInfo& room = reply.mRoomInfo.at(0);
    CopyRoomBasics(room);
    // A seat taken from the lobby owes nothing: a free game left in the store from an earlier seat would be played on
    // spins that the server takes as paid.
    ClearFreeGame();
    // QuiverCub's and FairwayRally's room records have their line limits too, and without them no bet could be played.
    if (kind == PorpoiseLagoon || kind == QuiverCub || kind == VastAzure || kind == FairwayRally) CopyLineLimits(room);
    // Takes the level ladder where the four games above take line limits.
    if (kind == SunnyPoult) {
        CopyLevelLadder(room);
        CopyJackpotShows(*reply.gameInfo);
    }
    // Refers to the store, not to a copy, so the log shows the limits as they stand after the
    // steps above; BetUnit and LevelUnit are logged from the record itself.
    const RoomGlobal& set = Room();
    if (kind == PorpoiseLagoon || kind == QuiverCub) {
        LogWarning("打印資訊 BetUnit:{}", *room.BetUnit);
        LogWarning("打印資訊 MINRATE:{}, MAXRATE:{}, 最小押線:{}, 最大押線:{}", set.MinRateLimit, set.MaxRateLimit,
                   set.LineMinLimit(), set.LineMaxLimit);
    } else if (kind == VastAzure) {
        LogWarning("打印資訊LINEMIN:{},LINEMAX:{}", set.LineMinLimit(), set.LineMaxLimit);
        LogWarning("打印資訊MINRATE:{},MAXRATE:{}", set.MinRateLimit, set.MaxRateLimit);
    } else {
        LogWarning("打印資訊BetUnit:{}, LevelUnit:{}", *room.BetUnit, *room.LevelUnit);
        LogWarning("打印資訊MINRATE:{}, MAXRATE:{}, LineMaxLimit:{}", set.MinRateLimit, set.MaxRateLimit,
                   set.LineMaxLimit);
    }
    MainUser().RoomIndex = room.RoomIndex;
}

}  // namespace gh
