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
            store.SlotInfo_Frist = decode::ToCells(info.WildMultiplier);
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
    GameHistory::AddTo(scene, {.read = ReadRecord, .plainTotalBet = true});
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
