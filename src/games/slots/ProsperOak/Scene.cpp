#include "core/ui/Look.h"
#include "games/history/GameHistory.h"
#include "games/slots/ProsperOak/History.h"
#include "games/slots/ProsperOak/Manager.h"
#include "slot/kit/CellView.h"
#include "slot/kit/SlotScene.h"

namespace gh::prosper_oak {

namespace {
// A record of a free game has a taller row, for its label and the animals standing out of its window. The list holds
// all of its rows, whatever their heights.
constexpr float kRowHeight = 120;
constexpr float kTallRowHeight = 170;
constexpr float kRecordPitch = 112;
constexpr float kHeldBackShare = 70;  // what the list takes off for the record that the round in play holds back
constexpr int kFewRows = 3;           // the mark over the list shows only over more rows than these
constexpr float kResultPicture = 56;
constexpr float kOpening = 0.9f;  // a ringing scatter's light, from its reel's stop command
constexpr float kOpeningRim = 20;
// The right-hand column holds the eggs' four prizes at its top and the free game's box, smaller, under them.
constexpr Vec2 kPrizesAt{kSideColumnX, 155};
constexpr Placement kFreeBox{{kSideColumnX, -42}, 0.78f};
}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<ProsperOak_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Dragon}, .freeBox = kFreeBox});
    ReelSet& reels = *game.reels;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        Node& opening = Hidden(AddNode(reels, fmt::format("ScatterOpen{}", cell), reels.CellPosition(cell)));
        AddBox(opening, "Glow", look::kGold.WithAlpha(0.3f), {}, reels.CellSize(), 14).additive = true;
        AddImage(opening, "Frame", "WinFrame", {}, reels.CellSize() + Vec2{kOpeningRim, kOpeningRim});
        opening.Add<Animator>(Clip("OP", kOpening).Pulse(0.15f).Fade(1, 0, Ease::InQuad).SetActiveAt(kOpening, false));
        game.scatterOpenings.at(cell) = opening;
    }
    // Behind the pictures that run past, shown only while a reel rolls.
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        Node& strip = reels.ReelAt(reel).GetNode().Child("Strip");
        game.stripBacks.at(reel) = AddImage(strip, "StripBack", "StripBack", {}, reels.ReelAt(reel).GetNode().size);
        game.stripBacks.at(reel)->GetNode().SetAsFirstSibling();
    }
    game.tree = AddImage(stage, "MoneyTree", "MoneyTree0", {-kSideColumnX, -150}, {170, 190});
    game.goldObject =
        look::AddLabel(stage, "GoldObject", Tr("po.gold"), {-kSideColumnX, 88}, {160, 36}, look::kLabel).GetNode();
    for (int icon = 0; icon < 4; ++icon) {
        const Vec2 at{-kSideColumnX + (icon % 2 - 0.5f) * 70, 20 - (icon / 2) * 70.f};
        game.goldIcons[icon] =
            AddImage(stage, fmt::format("GoldIcon{}", icon), SymbolSprite(GDHorse + icon), at, {64, 64}).GetNode();
    }
    game.playPanel = scene.Child("BetPanels");
    // The hall's jackpots take the top edge, so the eggs' prizes stand in the right-hand column.
    AddLocalJackpot(scene, game, stage, kPrizesAt, Axis::Vertical);
    // The eggs' result: the won prize's picture, and the bonus's once it has been found.
    const Vec2 result = game.jackpotPick->note->GetNode().LocalPosition().XY();
    const Vec2 picture{kResultPicture, kResultPicture};
    game.resultPrize = Hidden(AddImage(game.jackpotPick->root, "EggResultPrize", "EggPrize0", result, picture));
    game.resultBonus = Hidden(AddImage(game.jackpotPick->root, "EggResultBonus", "EggPrize0", result, picture));
    std::vector<std::string> cards;
    for (int type = 1; type <= 5; ++type) {
        cards.push_back(fmt::format("FreeCard{}", type));
    }
    game.freeChoice = PickBoard::AddTo(scene, {.title = Tr("po.choose"), .sprites = cards, .itemSize = {200, 260}});
    GameHistory::AddTo(scene, {.read = ReadRecord,
                               .marksTheEndReached = true,
                               .marksStayTillTheMiddle = true,
                               .busyWaitsOutTheClock = true,
                               .holdsFirstOfEveryPage = true,
                               .heldBackRoom = kRecordPitch - kHeldBackShare,
                               .clockThroughClosing = true,
                               .closeResetsPage = true,
                               .filtersResetOnOpen = true,
                               // Each opening and closing puts the dates back to today, picked ones too.
                               .datesResetOnOpen = true,
                               // Beside the search, a button puts the period and the page size back to their first
                               // choices: the dates go to today only as the period does.
                               .resetButton = true,
                               .resetDatesWithPeriodOnly = true,
                               .detailNamesNoRecord = true,
                               .rowHeight = kRowHeight,
                               .tallRowHeight = kTallRowHeight,
                               .pageSizeAtTheReply = true,
                               .marksAfterAFormerList = true,
                               .formerListIsTheLastReply = true,
                               .turnsAtTheDrawnSize = true,
                               .turnsOnFromAnEmptyPage = true,
                               .topMarkOverRows = kFewRows,
                               // Made as it first opens, the page clears the round in play then.
                               .firstOpeningListsRoundInPlay = true});
}

}  // namespace gh::prosper_oak
