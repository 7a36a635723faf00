#include "games/history/GameHistory.h"
#include "games/slots/IngotStack/History.h"
#include "games/slots/IngotStack/Manager.h"
#include "games/slots/IngotStack/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/Utilities.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace ingot_stack {
namespace {

// The records list stands its rows this far apart; a record held back for the round in play keeps its row's room.
constexpr float kRowHeight = 125;

enum FeatureAction { kBonus = 1, kRespin = 2, kGoldBoard = 3 };

// The feature's own fields before the cells: the roulette's award, or the second board of a respin or a gold board.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    switch (info.FreeGameAction) {
        case kBonus:
            store.SlotSmallGameAction = true;
            store.SlotSmallGameLevel = info.JpGameType;
            store.SlotSmallGameCredit = info.JpGamePoint;
            break;
        case kRespin:
        case kGoldBoard:
            store.SubGameInfo = info.FreeGameAction == kRespin ? 1 : 2;
            store.SlotSmallGameAction = false;
            store.SlotInfo_Frist = decode::ToCells(decode::Sent(info.WildMultiplier, "second board (WildMultiplier)"));
            store.SlotSmallGameCredit = info.JpGamePoint;
            break;
        default:
            store.SlotSmallGameAction = false;
            store.SlotSmallGameLevel = 0;
            store.LeftWild_X.clear();
            store.SubGameInfo = 0;
            store.SlotSmallGameCredit = 0;
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

std::vector<HelpPage> Help() {
    PayTable lines;
    for (int symbol = Seven; symbol <= AnyBar; ++symbol) {
        for (const auto& [count, pay] : kPays.PaysOf(symbol)) lines.Set(symbol, count, pay);
    }
    return {
        PayTablePage(lines),
        FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("ingot.help.wild")},
                      {{_3Bar, _2Bar, _1Bar}, Tr("ingot.any_bar"), Tr("ingot.help.any_bar")},
                      {{IngotStack}, Tr("ingot.respin"), Tr("ingot.help.ingot", kIngotLineOdds, kAllIngotLinesOdds)},
                      {{}, Tr("ingot.roulette"), Tr("ingot.help.roulette")}}),
        LinesPage(GoldGrid(), GoldLines(), Tr("ingot.help.gold_board")), LinesPage(classic::ThreeByThree(), Lines())};
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<IngotStack_QvGM>(scene);
    game.BuildScene(scene);
    // Rows 125 apart; the close button starts the list again, and a button beside the search puts the period and the
    // page size back to their first choices, the dates to today only as the period moves; a query out as the window
    // closes, or answered busy, waits out its five seconds on the window's own clock; the round in play holds back the
    // first record of every page and keeps its whole row below the others, unless the window was first opened during
    // that round; a reply is drawn at the page size chosen as it comes, and the pages turn at the size last drawn, from
    // an empty page too; a round's win is written as the other amounts are; and the list scrolled to an end shows that
    // end's mark, the one over the top only over more than three rows, once the last reply that came held records,
    // each mark staying till the list stands between its ends.
    GameHistory::AddTo(scene, {.read = ReadRecord,
                               .plainTotalBet = true,
                               .marksTheEndReached = true,
                               .marksStayTillTheMiddle = true,
                               .goldWins = false,
                               .busyWaitsOutTheClock = true,
                               .busyThroughClosing = true,
                               .holdsFirstOfEveryPage = true,
                               .heldBackRoom = kRowHeight,
                               .clockThroughClosing = true,
                               .closeResetsPage = true,
                               .resetButton = true,
                               .resetDatesWithPeriodOnly = true,
                               .detailNamesNoRecord = true,
                               .rowHeight = kRowHeight,
                               .pageSizeAtTheReply = true,
                               .marksAfterAFormerList = true,
                               .formerListIsTheLastReply = true,
                               .turnsAtTheDrawnSize = true,
                               .turnsOnFromAnEmptyPage = true,
                               .topMarkOverRows = 3,
                               .firstOpeningListsRoundInPlay = true});
}

}  // namespace
}  // namespace ingot_stack

GameDescriptor DescribeIngotStack() {
    using namespace ingot_stack;
    return {.kinds = {GameKind::IngotStack},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<IngotStack_Song, IngotStack_Sound>(),
            .help = Help(),
            .addToLobby = GiveGreetingInReadersLanguage};
}

}  // namespace gh
