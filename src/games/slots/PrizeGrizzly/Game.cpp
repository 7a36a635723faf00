#include "base/Numbers.h"
#include "games/slots/PrizeGrizzly/History.h"
#include "games/slots/PrizeGrizzly/Manager.h"
#include "games/slots/PrizeGrizzly/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace prize_grizzly {
namespace {

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    // The free spins wait for a tap, and the spin button must take it whatever the credit: free rounds cost nothing.
    if (!decode::FreeGame(round, {.multiplier = true, .betCheck = true})) {
        Round().FreeGameRoundAdd = 0;
    }
    Round().Bonus = round.gameInfo->JpGamePoint;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

// The reels' middles across, from the window's: they stand a little right of even.
const std::vector<float> kColumnX{-382, -189.5f, 3, 195.5f, 388};

void BuildScene(Node& scene) {
    auto& game = AddGameManager<PrizeGrizzly_QvGM>(scene);
    BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Nine, .columnX = kColumnX}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    game.lineNumber = game.reels->GetNode().FindChild("LineMarks");
    game.miniGame_Controller = PrizeGrizzly_MiniGame::AddTo(scene);
    // Each opening and closing of the records puts the dates back to today and the period and the page size to their
    // first choices, and the close button starts the list again; a page turn writes its number at once, the first
    // opening lists the round in play, and the marks wait for a former reply, drawn or not.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.formerListIsTheLastReply = true;
    history.busyThroughClosing = history.clockThroughClosing = false;
    history.pageTextTurnsAtOnce = true;
    history.firstOpeningListsRoundInPlay = true;
    GameHistory::AddTo(scene, std::move(history));
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("slot.help.line_and_scatter_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("pz.wild", kFreeSpins, kFreeMultiplier)},
                          {{Scatter}, Tr("slot.scatter"), Tr("pz.scatter")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace prize_grizzly

GameDescriptor DescribePrizeGrizzly() {
    using namespace prize_grizzly;
    return {.kinds = {GameKind::PrizeGrizzly},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<PrizeGrizzly_Song, PrizeGrizzly_Sound>(),
            .help = Help()};
}

}  // namespace gh
