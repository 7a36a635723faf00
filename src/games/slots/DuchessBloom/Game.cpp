#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/DuchessBloom/History.h"
#include "games/slots/DuchessBloom/Manager.h"
#include "games/slots/DuchessBloom/Sounds.h"
#include "games/slots/DuchessBloom/Testing.h"
#include "games/slots/ring/RingViews.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace duchess_bloom {
namespace {

constexpr Vec2 kWindow{970, 498};

// The multipliers of each cell, the pools and the two awards come before the cells. A round without one of them ends
// the decoding at it, and the game is not released.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    Round().LeftWild_X = decode::Sent(info.WildMultiplier, "multipliers (WildMultiplier)");
    Round().RightWild_X = decode::Sent(info.LeftWild_X, "pools (LeftWild_X)");
    const std::vector<double>& awards = decode::Sent(info.ExtData2, "awards (ExtData2)");
    Round().LBonus = awards.at(0);
    Round().RBonus = awards.at(1);
    ring::DecodeRest(round);
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<DuchessBloom_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game,
                                 {.reels = {.grid = kGrid, .size = kWindow, .plainSymbols = Scatter}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    DuchessBloom_PanelControl& panel = DuchessBloom_PanelControl::AddTo(stage, kWindow);
    ring::AddRingFront(stage, game);
    panel.AddViews(stage);
    panel.freeScenery = std::exchange(game.freeGamePanel->scenery, nullptr);
    panel.frame = ring::ReelFrameOf(stage);
    game.crl_Panel = panel;
    game.freeCounter = panel.free_Text;
    AddNode(scene, "Testing").Add<DuchessBloom_Testing>().control = panel;
    game.bingoArtController =
        DuchessBloom_BingoArtControl::AddTo(stage, *game.reels, *game.winShow, panel, *game.mBigWinArtController);
    // A record of respins pages through its screens, one a panel, dragged or stepped. The list is the line slots': a
    // round's win is written as the other amounts; the window's first opening during a round lists that round's record
    // till the round is over; the close button starts the list again; a reply without records leaves the page at 0 of
    // the count it gives, so the next page asks for page 1; the marks wait for a former list of records, the last
    // reply that came, drawn or not, and the mark of an end reached stays till the list stands between its ends; a
    // busy reply's five seconds stop with the window and run on once it is open again.
    HistoryDescriptor records = PanelledRecords(ReadRecord);
    records.goldWins = false;
    records.firstOpeningListsRoundInPlay = true;
    records.closeResetsPage = true;
    records.turnsOnFromAnEmptyPage = true;
    records.formerListIsTheLastReply = true;
    records.marksStayTillTheMiddle = true;
    records.clockThroughClosing = true;
    GameHistory::AddTo(scene, std::move(records));
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays),
            FeaturesPage({{{Hight, Hight_s}, Tr("db.help.roses"), Tr("db.help.roses_text", kFewestRoseReels)},
                          {{Hight_s}, Tr("db.help.gold"), Tr("db.help.gold_text", kFewestPoolRoses)},
                          {{Respin}, Tr("db.help.respin"), Tr("db.help.respin_text")},
                          {{Scatter},
                           Tr("slot.scatter"),
                           Tr("db.help.scatter_text", FreeSpinsFor(3, false), FreeSpinsFor(4, false),
                              FreeSpinsFor(5, false), FreeSpinsFor(2, true))}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace duchess_bloom

GameDescriptor DescribeDuchessBloom() {
    using namespace duchess_bloom;
    return {.kinds = {GameKind::DuchessBloom},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<DuchessBloom_Song, DuchessBloom_Sound>(),
            .help = Help()};
}

}  // namespace gh
