#include "core/text/Phrase.h"
#include "core/ui/Look.h"
#include "games/slots/NovaLounge/History.h"
#include "games/slots/NovaLounge/Manager.h"
#include "games/slots/NovaLounge/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/BoughtMark.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace nova_lounge {
namespace {

// In a free game the step leaves FreeGameRoundAdd as it was; outside one it clears it.
constexpr decode::FreeGameForm kInFreeGame =
    decode::FreeGameForm{.multiplier = true, .wins = true}.WithBetCheck().WithIndepMode();
constexpr decode::FreeGameForm kOutOfFreeGame = decode::kFull.WithBetCheck().WithIndepMode();

// The credit is stored before anything reads the round record, so a broadcast without one still settles the credit.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::LogFreeGame(round);
    const GameInfo& info = *round.gameInfo;
    Round().Prize = info.Prize;
    LogDebug("因:{}", info.Prize);
    Round().JPGameGrandShow = info.JpGrand;
    if (info.FreeGameAction == 1) {
        decode::InFreeGame(round, kInFreeGame);
    } else {
        decode::OutOfFreeGame(kOutOfFreeGame);
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

constexpr Vec2 kBuyPlace{-kSideColumnX, -90};
constexpr double kBuyTransition = 1;  // seconds
// On the left, between the logo and the buy button; the free games' box takes the right.
constexpr Vec2 kCollectPlace{-kSideColumnX, 62};

// The coffee-cup board: a cup for each one collected, three to a board, and the free games they would give.
void AddCollectBoard(Node& scene, NovaLounge_QvGM& game) {
    Node& board = AddNode(scene, "ScatterCollectKanban", kCollectPlace, {160, 172});
    AddImage(board, "KanbanBack", "KanbanBack", {}, {160, 172});
    board.Add<Animator>().Add(Clip("CollectKanban", 0.6).Pulse(0.1f, 2));
    game.collectBoard = board;
    look::AddLabel(board, "KanbanCaption", Tr("nl.cups"), {0, 64}, {150, 28}, look::kLabel);
    game.cups =
        LampRow::AddTo(board, "Cups", {0, 26},
                       {.count = kCupsPerBoard, .off = "CupEmpty", .on = "CupFull", .size = {40, 40}, .pitch = 44});
    game.horizontalScatter = AddText(board, "Collected", "0", {0, -20}, {150, 44}, look::kGoldValue.Sized(36));
    game.horizontalTitleSpin = AddText(board, "SpinsToWin", "", {0, -62}, {150, 30}, look::kLabel);
}

// A bought free game has a mark of its own under the buy button, its own base background, and its own background
// behind the reels; the free game's multiplier bursts as each free spin starts.
void AddBoughtLook(Node& scene, NovaLounge_QvGM& game) {
    game.buyGameInFreeGameUI = AddBoughtMark(scene, kBuyPlace - Vec2(0, 90));
    Node& backdrop = AddBackdrop(scene, "BuyBackdrop", "BuyBackdrop").GetNode();
    backdrop.SetSiblingIndex(scene.Child("Backdrop").SiblingIndex() + 1);
    backdrop.alpha = 0;
    backdrop.SetActive(false);
    game.buyBackdrop = backdrop;
    Node& window = *game.reels->GetNode().Parent();
    const Node& back = window.Child("Back");
    Node& reelBack = AddImage(window, "BuyReelBack", "BuyReelBack", back.position.XY(), back.size).GetNode();
    reelBack.SetSiblingIndex(back.SiblingIndex() + 1);
    game.buyReelBack = Hidden(reelBack);
    Node& freeReelBack = AddImage(window, "FreeReelBack", "FreeReelBack", back.position.XY(), back.size).GetNode();
    freeReelBack.SetSiblingIndex(back.SiblingIndex() + 1);
    game.freeReelBack = Hidden(freeReelBack);
    // Over the screen as a purchase is confirmed, once.
    Node& transition = AddImage(scene, "IndepTransitional", "BuyTransition", {}, {900, 900}).GetNode();
    transition.Add<Animator>(Clip("Transition", kBuyTransition)
                                 .Pop()
                                 .During(kBuyTransition / 2, kBuyTransition)
                                 .FadeOut()
                                 .SetActiveAt(kBuyTransition, false));
    game.indepTransitional = Hidden(transition);

    // The multiplier is written after its figure, and 0 reads as 1.
    game.freeGamePanel->multiplierText = [](int multiplier) { return fmt::format("{}X", std::max(multiplier, 1)); };
    // Behind the multiplier, which stays readable.
    const Node& multiplier = game.freeGamePanel->GetNode().Child("FreeGameBox/FreeGameMultiplier");
    Node& box = *multiplier.Parent();
    Node& burst = AddImage(box, "MultiplierBurst", "MultiplierBurst", multiplier.position.XY(), {150, 150}).GetNode();
    burst.SetSiblingIndex(multiplier.SiblingIndex());
    burst.Add<Animator>(Clip("Burst", 0.8).Pop().During(0.4, 0.8).FadeOut().SetActiveAt(0.8, false));
    game.horizontalMultiplierSFX = Hidden(burst);
}

// The box shows the spin's line win, and its count of spins flares as it rises from 0 to 1.
void AddFreeGameBox(NovaLounge_QvGM& game) {
    game.freeGamePanel->NameWin(Tr("nl.spin_win"));
    const Node& spins = game.freeGamePanel->GetNode().Child("FreeGameBox/FreeSpinsLeft");
    Node& box = *spins.Parent();
    Node& flare = AddImage(box, "SpinPlus", "SpinPlus", spins.position.XY(), {110, 110}).GetNode();
    flare.SetSiblingIndex(spins.SiblingIndex());
    flare.Add<Animator>(Clip("SpinPlus", 0.8).Pop().During(0.4, 0.8).FadeOut().SetActiveAt(0.8, false));
    game.spinPlus = Hidden(flare);
}

// Four pages: the pays, the respins, the cups' free games and their purchase, and the lines.
std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("nl.help.pays")),
            FeaturesPage({{{Coffee, CoffeePot}, Tr("nl.respin"), Tr("nl.respin.text")}}, Tr("nl.respin")),
            FeaturesPage({{{Coffee + kCupMark},
                           Tr("nl.cups"),
                           Tr("nl.cups.text", FreeGamesFor(3), FreeGamesFor(4), FreeGamesFor(5))},
                          {{Waitress}, Tr("nl.buy"), Tr("nl.buy.text")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<NovaLounge_QvGM>(scene);
    BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = CoffeePot}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    AddCollectBoard(scene, game);
    game.indepGameManager = AddBuyPanel(scene, game, kBuyPlace, std::nullopt);
    game.indepGameManager->formatPrice = false;
    // The price keeps its height, and is squeezed the more the longer it reads and the smaller it is.
    game.indepGameManager->priceScale = [&game](std::size_t length) {
        const double price = game.indepGameManager->Price();
        return Vec2(length >= 6 ? 0.5f : price >= 5 ? 0.58f : price >= 4 ? 0.72f : 0.8f, 1);
    };
    AddBoughtLook(scene, game);
    AddFreeGameBox(game);
    game.wave = Hidden(AddImage(scene, "Wave", "Wave", {}, {1500, 900})).GetNode();
    // Over the reels' top edge; the game manager hands both to the system's node as it starts.
    game.Canopy = AddImage(scene, "Canopy", "Canopy", {}, {1010, 30}).GetNode();
    game.Title = AddImage(scene, "Title", "TitleSign", {}, {250, 44}).GetNode();
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.panels = true;
    history.formerListIsTheLastReply = true;  // a reply that came while the window was closed counts too
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace nova_lounge

GameDescriptor DescribeNovaLounge() {
    using namespace nova_lounge;
    return {.kinds = {GameKind::NovaLounge},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<NovaLounge_Song, NovaLounge_Sound>(),
            .help = Help()};
}

}  // namespace gh
