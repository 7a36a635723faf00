#include "games/slots/Tangy7/History.h"
#include "games/slots/Tangy7/Manager.h"
#include "games/slots/Tangy7/Sounds.h"
#include "games/slots/ring/RingViews.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace tangy7 {
namespace {

constexpr Vec2 kWindow{940, 520};

// The marks of the cells go into the second map, the pages and the pots' multipliers beside them; the cells last.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    const std::vector<int>& board = decode::SentBoard(info);
    const std::vector<int>& marked = decode::Sent(info.WildMultiplier, "WildMultiplier");
    CellMap cells;
    CellMap marks;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        cells[cell] = board[cell];
        marks[cell] = cell < std::ssize(marked) ? marked[cell] : 0;
    }
    Round().SlotInfo_Frist = std::move(marks);
    Round().RightWild_X = decode::Sent(info.RightWild_X, "RightWild_X");
    Round().LineMagnificationForm = decode::Sent(info.MagnificationForm, "MagnificationForm");
    decode::LogFreeGame(round);
    decode::FreeGame(round, decode::kFull.WithBetCheck());
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    Round().SlotInfo = std::move(cells);
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<Tangy7_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .size = kWindow, .plainSymbols = Red7}});
    ring::AddRingFront(stage, game);
    Tangy7_PanelControl& panel = Tangy7_PanelControl::AddTo(stage, kWindow);
    panel.freeScenery = std::exchange(game.freeGamePanel->scenery, nullptr);
    panel.frame = ring::ReelFrameOf(stage);
    game.crl_Panel = panel;
    game.freeCounter = panel.free_Text;
    game.bingoArtController =
        Tangy7_BingoArtControl::AddTo(stage, *game.reels, *game.winShow, panel, *game.mBigWinArtController, game.music);
    // The records window of the line slots that wait out a query's five seconds, with the period and the page size
    // kept as the player left them when the window closes and opens again; the first opening lists the round in play.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    // A record of several rounds pages through them, one a panel, dragged or stepped.
    history.panels = true;
    history.filtersResetOnOpen = false;
    history.firstOpeningListsRoundInPlay = true;
    GameHistory::AddTo(scene, std::move(history));
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("t7.help.pays")),
            FeaturesPage({{{Red7}, Tr("t7.help.red7"), Tr("t7.help.red7_text")},
                          {{MINI, GRAND}, Tr("t7.help.pots"), Tr("t7.help.pots_text")},
                          {{Wild, Wildx4}, Tr("slot.wild"), Tr("t7.help.wild_text")},
                          {{Scatter},
                           Tr("slot.scatter"),
                           Tr("t7.help.scatter_text", FreeSpinsFor(3), FreeSpinsFor(4), FreeSpinsFor(5))}})};
}

}  // namespace
}  // namespace tangy7

GameDescriptor DescribeTangy7() {
    using namespace tangy7;
    return {.kinds = {GameKind::Tangy7},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<Tangy7_Song, Tangy7_Sound>(),
            .help = Help()};
}

}  // namespace gh
