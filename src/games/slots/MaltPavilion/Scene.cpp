#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "games/history/GameHistory.h"
#include "games/slots/MaltPavilion/Manager.h"

namespace gh::malt_pavilion {
namespace {

constexpr Vec2 kWindow{900, 420};
constexpr float kBoardScale = 0.4f;
// The golden counter, where the stars end: right of the reels, at the screen's edge, its badge standing in from the
// edge; upright, at the top in the middle, its badge round the end.
constexpr Vec2 kGoldenCounter{685, -85.9f};
constexpr Vec2 kGoldenCounterUpright{0, 500};
constexpr Vec2 kGoldenBadge{140, 140};
// Upright, the boards take the width of the screen and the room below the logo.
constexpr Placement kBoardsUpright{{0, 8}, 1.15f};
// The free game's four boards, two by two.
const std::vector<Placement> kBoardPlaces{
    {{-205, 100}, kBoardScale}, {{205, 100}, kBoardScale}, {{-205, -140}, kBoardScale}, {{205, -140}, kBoardScale}};

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<MaltPavilion_QvGM>(scene);
    // The window opens on any of the paying symbols and the wild; the reels blur past with fewer (SpinSymbol).
    const ReelLayout layout{.grid = kGrid, .size = kWindow, .plainSymbols = Wild};
    Node& stage = BuildSlotScene(scene, game, {.reels = layout, .lines = kLines, .offset = {0, -36}});
    AddLineMarks(*game.reels, kLines);
    game.baseMugs = MugRow::AddTo(*game.reels, "Mugs");
    game.baseStage = *game.reels->GetNode().Parent();
    // A tap on the reels stops them, or ends the win's show, as the spin button does; it takes no spin.
    const Node& reels = game.reels->GetNode();
    Button& touch = AddButton(*game.baseStage, "FingerTouchArea", "", {reels.position.x, reels.position.y}, reels.size);
    touch.onClick.Subscribe(game, &MaltPavilion_QvGM::TouchReels);
    game.FingerTouchArea = touch.GetNode();

    Node& free = Hidden(AddNode(stage, "FreeBoards"));
    game.boards = BoardSet::AddTo(free, "Board", kBoardPlaces, layout, kLines);
    for (int board = 0; board < game.boards->Count(); ++board) {
        game.boardMugs.emplace_back(
            MugRow::AddTo(game.boards->Reels(board), fmt::format("BoardMugs{}", board + 1), board * kReels, true));
        if (board == 0) continue;
        Node& cover =
            Hidden(AddImage(game.boards->Window(board), "Lock", "BoardLock", {}, kWindow + Vec2(30, 30))).GetNode();
        AddImage(cover, "Padlock", "Padlock", {0, 40}, {200, 200});
        look::AddLabel(cover, "LockText", Tr("malt.locked"), {0, -130}, {800, 90}, look::kTitle.Sized(72));
        game.covers.emplace_back(cover);
    }
    PlaceByOrientation(free, {}, kBoardsUpright);
    game.freeStage = free;

    Node& counter = Hidden(AddNode(scene, "GoldenCounter"));
    PlaceByOrientation(counter, {kGoldenCounter}, {kGoldenCounterUpright, 0.8f});
    counter.Add<Animator>(Clip("Hit", 0.4).Pop());
    Node& badge = AddImage(counter, "Badge", "GoldenBadge", {}, kGoldenBadge).GetNode();
    PlaceByOrientation(badge, {{-kGoldenBadge.x / 2, 0}}, {});
    game.goldenCount = AddText(badge, "GoldenCount", "0", {0, -92}, {150, 50}, look::kGoldValue.Sized(40));
    game.goldenCounter = counter;
    // The detail's total row gives the list's bet read back as a plain number. Rows 125 apart, the round in play held
    // back on every page, a busy reply waited out to the end of its five seconds, which stop while the window is
    // closed, a query out as the window closes keeping the search busy, the close button starting the list again, and
    // the round in play listed by a window first opened during it, till that round is over.
    GameHistory::AddTo(scene, {.read = ReadRecord,
                               .plainTotalBet = true,
                               .totalBetAsListed = true,
                               .noScrollMarks = true,
                               .goldWins = false,
                               .busyWaitsOutTheClock = true,
                               .busyThroughClosing = true,
                               .holdsFirstOfEveryPage = true,
                               .heldBackRoom = 125,
                               .clockThroughClosing = true,
                               .closeResetsPage = true,
                               .resetButton = true,
                               .resetDatesWithPeriodOnly = true,
                               .detailNamesNoRecord = true,
                               .rowHeight = 125,
                               .pageSizeAtTheReply = true,
                               .turnsAtTheDrawnSize = true,
                               .turnsOnFromAnEmptyPage = true,
                               .firstOpeningListsRoundInPlay = true});
}

}  // namespace gh::malt_pavilion
