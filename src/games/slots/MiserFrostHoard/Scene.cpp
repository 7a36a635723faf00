#include "engine/motion/Skeleton.h"
#include "games/slots/MiserFrostHoard/History.h"
#include "games/slots/MiserFrostHoard/Manager.h"
#include "games/slots/MiserFrostHoard/TextEffect.h"
#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotScene.h"

namespace gh::miser_frost_hoard {
namespace {

constexpr Vec2 kBuyPlace{-kSideColumnX, -120};
constexpr Vec2 kCoinPlace{-kSideColumnX, 70};
constexpr Vec2 kStarTreePlace{-kSideColumnX, -20};

// The big coin, which rings a big line win and rises with the balls' levels: in, three beats ever harder, out, and
// its ending, which stays until the coin is put away.
Animator& AddBigCoin(Node& scene) {
    Image& coin = AddImage(scene, "BigCoin", "BigCoin", kCoinPlace, {110, 110});
    coin.preserveAspect = true;
    return coin.GetNode()
        .Add<Animator>()
        .Add(Clip("Hit", 0.6).Pop())
        .Add(Clip("In", 0.5).Zoom(0.2f, 1, Ease::OutBack).FadeIn())
        .Add(Clip("Loop", 0.8).Looping().Pulse(0.05f))
        .Add(Clip("Loop2", 0.6).Looping().Pulse(0.1f))
        .Add(Clip("Loop3", 0.45).Looping().Pulse(0.15f).Sway(4))
        .Add(Clip("Out", 0.5).Pop())
        .Add(Clip("End", 1).Looping())
        .Then("In", "Loop")
        .Then("Out", "End");
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<MiserFrostHoard_QvGM>(scene);
    // The reels open on any symbol, balls, stars and respin balls too, as they run past.
    BuildSlotScene(scene, game,
                   {.reels = {.grid = kGrid, .plainSymbols = Logo, .opensAsItSpins = true}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    // The respin box's count runs round the colours.
    Node& count = game.freeGamePanel->GetNode().Child("FreeGameBox").Child("FreeSpinsLeft");
    count.Add<MiserFrostHoard_TextEffect>().targetText = count.Get<Text>();
    game.bigCoin = AddBigCoin(scene);
    game.starTree =
        LampRow::AddTo(scene, "StarTree", kStarTreePlace,
                       {.count = 5, .off = "StarLampOff", .on = "StarLampOn", .size = {26, 26}, .pitch = 30});
    // It pays while the balls climb; as they have all ended, it pays once more and comes to rest.
    game.starTree->GetNode()
        .Add<Animator>()
        .Add(Clip("Rest", 1))
        .Add(Clip("Pay", 0.6).Looping().Pulse(0.15f))
        .Add(Clip("PayOnce", 0.6).Pulse(0.15f))
        .Then("PayOnce", "Rest");

    // The confirmation starts the bought round at once; the price is written in thousands from 1,000; the button
    // that can't be pressed is half grey and half see-through. Opening the dialog leaves the round's wins on the
    // reels, and the button under it as it was.
    BuyPanel& buy = AddBuyPanel(scene, game, kBuyPlace, 0.f);
    game.indepMgr = buy;
    buy.shortenFrom = 1000;
    buy.lockedTint = Gray(0.5f, 0.5f);
    buy.keepsWinShow = true;
    // A confirm the credit no longer covers still plays the round, as a plain spin.
    buy.shortPurchaseSpinsPlain = true;
    buy.litWhileLocked = [&buy] { return buy.IsOpen(); };
    // The idle state wakes the button whatever follows it: between auto play's rounds, and between the steps of a
    // respin sequence, it is live from the idle state's start until the next roll, as at rest. A press then stops auto
    // play and opens the dialog, over the round already asked for.
    buy.windingUp = [&game] {
        return game._S && game._S->Is<Slot_State_Reset>() && MainPlaneManager::Instance()->LoadGame;
    };
    Node& button = buy.button->GetNode();
    button.Add<BuyButtonArt>(button.Add<Skeleton>(), buy);
    // The records window is Stonegaze's: the line slots' window, wins in gold, a first opening during a round lists
    // that round, and the marks wait for the records that the last reply brought, drawn or not.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.goldWins = true;
    history.firstOpeningListsRoundInPlay = true;
    history.formerListIsTheLastReply = true;
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::miser_frost_hoard
