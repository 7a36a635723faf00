#include "games/slots/RetroDarling/Manager.h"
#include "games/slots/RetroDarling/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/Utilities.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace retro_darling {
namespace {

constexpr int kScreen = 20;

// The round, its free game and its stamps. A broadcast of two screens carries the board the reels land on, then the
// board that pays, on which the sticky wilds stand. A round without its stamps' lists is not published.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.LeftRollActor = store.RightRollActor = 0;
    store.WheelInfo.clear();
    store.RightWild_X.clear();
    store.LeftWild_X.clear();
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    if (info.FreeGameAction == 1) {
        store.FreeGameAction = true;
        store.FreeGameRoundTotal = info.FreeGameTotalRound;
        store.FreeGameRound = info.FreeGameRound;
        store.FreeGameTotalWin = info.FreeGameTotalWin;
        store.FeatureWin = info.FreeGameFeatureWin;
        store.LeftWild_X = info.LeftWild_X;
    } else {
        store.FreeGameAction = false;
        store.FreeGameRoundTotal = store.FreeGameRound = 0;
        store.FreeGameTotalWin = store.FeatureWin = 0;
        store.IndepGameMode = 0;
    }
    const std::vector<int>& cells = decode::Board(info);
    CellMap board;
    if (std::ssize(cells) > kScreen) {
        store.SlotInfo_Frist = decode::ToCells({cells.begin(), cells.begin() + kScreen});
        board = decode::ToCells({cells.begin() + kScreen, cells.end()});
    } else {
        store.SlotInfo_Frist = {};
        board = decode::ToCells(cells);
    }
    store.WheelInfo = decode::Sent(info.WildMultiplier, "WildMultiplier");
    store.RightRollActor = info.RightRollActor;
    store.RightWild_X = decode::Sent(info.RightWild_X, "RightWild_X");
    LogDebug("{}", info.Prize);
    store.Prize = info.Prize;
    store.SlotInfo = std::move(board);
}

std::vector<HelpPage> Help() {
    return {PayTablePage([] { return PaysFor(Room().MagnificationForm); }, Tr("slot.help.line_pays")),
            FeaturesPage({{{嘴唇}, Tr("slot.wild"), Tr("rd.wild")},
                          {{跑車}, Tr("slot.scatter"), Tr("rd.scatter")},
                          {{嘴唇_FreeGame}, Tr("rd.sticky"), Tr("rd.sticky_text")}}),
            RulesPage(Tr("rd.stamps"), {Tr("rd.stamps_text"), Tr("rd.free_text")}), LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace retro_darling

GameDescriptor DescribeRetroDarling() {
    using namespace retro_darling;
    return {.kinds = {GameKind::RetroDarling},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<RetroDarling_Song, RetroDarling_Sound>(),
            .help = Help(),
            // Its lobby greets a reader of English or Simplified Chinese.
            .addToLobby = GiveGreetingInReadersLanguage};
}

}  // namespace gh
