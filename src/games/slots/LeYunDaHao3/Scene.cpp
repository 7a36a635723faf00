#include "games/history/GameHistory.h"
#include "games/slots/LeYunDaHao3/History.h"
#include "games/slots/LeYunDaHao3/Manager.h"
#include "slot/kit/BoughtMark.h"
#include "slot/kit/SlotScene.h"
#include "slot/panel/BetPanels.h"

namespace gh::le_yun {
namespace {

constexpr Vec2 kFreeWindow{840, 580};
constexpr Vec2 kCurtainCover{1010, 620};  // over either window and its frame
constexpr Vec2 kExtraBetBonusLogo{460, 184};

// A stage curtain over either window, hanging from its top edge.
Node& AddCurtain(Node& stage, Vec2 cover) {
    Image& curtain = Hidden(AddImage(stage, "Curtain", "Curtain", {0, cover.y / 2}, cover));
    SetSorting(curtain, kFeatureOrder);
    curtain.GetNode().pivot = {0.5f, 1};
    return curtain.GetNode();
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<LeYunDaHao3_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Wild}});
    game.baseReels = game.reels;
    game.baseWins = game.winShow;
    game.baseWindow = game.reels->GetNode().Parent();

    ReelSet& free = AddFramedReels(stage, "FreeReels", {0, 10}, {.grid = kFreeGrid, .size = kFreeWindow});
    game.freeReels = free;
    game.freeWins = WinShow::AddTo(free, {});
    game.freeWindow = Hidden(*free.GetNode().Parent());
    const Vec2 cell = free.CellSize();
    Image& lock = Hidden(AddImage(free, "TopRowLock", "TopLock", {0, free.CellPosition(0).y}, {kFreeWindow.x, cell.y}));
    look::AddLabel(lock, "Words", Tr("ly.top_row"), {}, {kFreeWindow.x - 40, cell.y - 20}, look::kGoldValue.Sized(30));
    game.topLock = lock.GetNode();
    game.curtain = AddCurtain(stage, kCurtainCover);
    // Lit round the free board as the jackpot is won, before its board opens.
    Image& frame = Hidden(
        AddImage(stage, "JackpotFrame", "JackpotFrame", free.GetNode().position.XY(), kFreeWindow + Vec2(40, 40)));
    SetSorting(frame, kFeatureOrder - 1);
    frame.GetNode().Add<Animator>(Clip("JpAwardFrame", 1.1).Blink(3, 0.3f));
    game.jackpotFrame = frame.GetNode();
    // The extra bet's own logo over the free board, as its two spins come.
    Node& bonusLogo = Hidden(AddNode(stage, "ExtraBetBonusLogo", {0, 40}, kExtraBetBonusLogo));
    SetSorting(bonusLogo, kFeatureOrder + 1);
    Image& picture = AddImage(bonusLogo, "Logo", "ExtraBetBonus", {}, kExtraBetBonusLogo);
    picture.GetNode().Add<Animator>(Clip("loop", 1.2).Looping().Pulse(0.05f));
    game.extraBetBonusLogo = bonusLogo;

    game.jackpotText =
        look::AddJackpotPill(stage, "JackpotFigure", Tr("ly.jackpot"), look::Tone::Red, {-kSideColumnX, 60}, {160, 52});
    game.extraLogo = Hidden(AddImage(stage, "ExtraBetLogo", "ExtraLogo", {-kSideColumnX, 0}, {150, 60})).GetNode();
    game.boughtLogo = Hidden(AddImage(stage, "BoughtGameLogo", "BoughtLogo", {-kSideColumnX, 15}, {150, 38})).GetNode();
    Image& shine = Hidden(AddImage(stage, "IndepTransitional", "Transitional", {}, kCurtainCover));
    SetSorting(shine, kFeatureOrder - 1);  // under the curtain
    shine.GetNode().Add<Animator>(Clip("Shine", 1.2).Looping().Blink(1, 0.35f)).Add(Clip("Out", 0.4).FadeOut());
    game.indepTransitional = shine.GetNode();
    game.boughtMark = AddBoughtMark(stage, {-kSideColumnX, -150});  // where the buy button stands in the base game
    game.spinCounter = game.freeGamePanel->GetNode().Child("FreeGameBox/FreeSpinsLeft");
    game.plusTwo =
        Hidden(look::AddLabel(*game.spinCounter, "PlusTwoSpins", "+2", {-105, 0}, {80, 50}, look::kGoldValue.Sized(40)))
            .GetNode();
    game.buyPanel = AddBuyPanel(scene, game, {-kSideColumnX, kSixSpinOfferY});
    game.buyPanel->formatPrice = false;
    game.buyPanel->priceScale = OfferPriceScale;
    // A confirm goes through whatever the credit; its spin goes out plain where the credit falls short of the price.
    game.buyPanel->shortPurchaseSpinsPlain = true;
    // The offer that the extra bet's setting doesn't allow stands beside the one for sale, masked.
    Button& other = AddButton(scene, "BuyOtherOffer", "Slot_BuyButton", {-kSideColumnX, kEightSpinOfferY}, {160, 104});
    SetSorting(other, SortingLayer::UI, kBetBarOrder).overrideSorting = false;
    look::AddLabel(other, "BuyCaption", "", {0, 19}, {132, 44}, look::kButtonText.Sized(22));
    game.otherOfferPrice = AddText(other, "BuyPrice", "", {0, -23}, {132, 34}, look::kGoldValue.Sized(27));
    other.interactable = false;
    game.otherOffer = other;
    // The round in play takes 70 of its record's row off the list.
    constexpr float kRowPitch = 125;
    constexpr float kHeldBackShare = 70;
    constexpr int kFewRows = 3;  // the mark over the list shows only over more rows than these
    GameHistory::AddTo(scene, {.read = ReadRecord,
                               .marksTheEndReached = true,
                               .marksStayTillTheMiddle = true,
                               .busyWaitsOutTheClock = true,
                               .busyThroughClosing = true,
                               .holdsFirstOfEveryPage = true,
                               .heldBackRoom = kRowPitch - kHeldBackShare,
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
                               .rowHeight = kRowPitch,
                               .pageSizeAtTheReply = true,
                               .marksAfterAFormerList = true,
                               .formerListIsTheLastReply = true,
                               .turnsAtTheDrawnSize = true,
                               .turnsOnFromAnEmptyPage = true,
                               .topMarkOverRows = kFewRows,
                               // Made as it first opens, the page clears the round in play then.
                               .firstOpeningListsRoundInPlay = true});
}

}  // namespace gh::le_yun
