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
// Upright, the reels stand further apart and 1.25 times as large, and 100 higher on their bed.
constexpr std::array<float, 5> kUprightX{-480, -235, 0, 235, 480};
constexpr float kUprightY = 100;
constexpr float kUprightScale = 1.25f;
// The bed stands low enough upright that the larger frame's top is where the logo and the free-spin box expect it, and
// the stage is drawn smaller to hold the wider frame.
constexpr float kUprightBedY = -167.75f;
constexpr float kUprightSideRoom = 121.75f;

// The reels, with their lanes, hint frames, frame, lines and line numbers, stand at the places of the way the game is
// turned, as the panel is refreshed; lying until the first refresh.
std::function<void(bool upright)> ReelLayout(Node& stage, ReelSet& reels) {
    struct Lying {
        float windowWidth, backWidth, frameWidth;
        std::vector<float> reelX, markX;
    };
    Node& window = *reels.GetNode().Parent();
    Node& bed = AddNode(stage, "ReelBed");
    window.SetParent(bed);
    Node* marks = reels.GetNode().FindChild("LineMarks");
    Lying lying{window.size.x, window.Child("Back").size.x, window.Child("Frame").size.x, {}, {}};
    for (int reel = 0; reel < reels.ReelCount(); ++reel) lying.reelX.push_back(reels.ReelAt(reel).GetNode().position.x);
    for (int mark = 0; marks && mark < marks->ChildCount(); ++mark)
        lying.markX.push_back(marks->Child(mark).position.x);
    const float cellWidth = reels.CellSize().x;
    return [&bed, &window, &reels, marks, lying, cellWidth](bool upright) {
        const float scale = upright ? kUprightScale : 1;
        bed.position.y = upright ? kUprightBedY : 0;
        window.position.y = upright ? kUprightY : 0;
        window.SetScale(scale);
        const float width = upright ? (kUprightX.back() - kUprightX.front()) / scale + cellWidth : lying.windowWidth;
        const float grows = width - lying.windowWidth;
        window.size.x = reels.GetNode().size.x = width;
        window.Child("Back").size.x = lying.backWidth + grows;
        window.Child("Frame").size.x = lying.frameWidth + grows;
        for (int mark = 0; mark < static_cast<int>(lying.markX.size()); ++mark) {
            marks->Child(mark).position.x = lying.markX[mark] + std::copysign(grows / 2, lying.markX[mark]);
        }
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            Node& node = reels.ReelAt(reel).GetNode();
            const float x = upright ? kUprightX.at(reel) / scale : lying.reelX.at(reel);
            for (Node* each : {&node, &reels.GetNode().Child(node.name + "Hint"), &window.Child("Lanes").Child(reel)}) {
                each->position.x = x;
            }
        }
    };
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<PrizeGrizzly_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game,
                                 {.reels = {.grid = kGrid, .plainSymbols = Nine, .columnX = kColumnX},
                                  .lines = kLines,
                                  .sideRoom = kUprightSideRoom});
    AddLineMarks(*game.reels, kLines);
    game.layReels = ReelLayout(stage, *game.reels);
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
