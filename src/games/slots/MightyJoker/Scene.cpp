// The upright screen: the reels of cards under their decks, the ladder and the combo above them, the step's win over
// them, the buy button, the free game's shows and boards, and the opening.
#include "core/ui/Look.h"
#include "games/history/GameHistory.h"
#include "games/history/SlotRecords.h"
#include "games/slots/MightyJoker/History.h"
#include "games/slots/MightyJoker/Manager.h"
#include "games/slots/MightyJoker/Sounds.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotScene.h"

namespace gh::mighty_joker {
namespace {

constexpr Vec2 kReelsSize{640, 512};
constexpr float kLadderY = 326;  // on the stage, above the reels
constexpr float kDeckY = 272;    // over each reel's top
constexpr float kStepWinY = -190;
constexpr Vec2 kMulDigit{44, 68};
constexpr float kTopRowY = 440;  // the logo's row, in the middle of the screen's upper part
constexpr Vec2 kBuyPlace{-283, kTopRowY};
constexpr float kBoughtMarkY = 532;  // over the free games' box
constexpr Vec2 kShowSize{560, 380};

}  // namespace

MultiplierLadder& MultiplierLadder::AddTo(NodeArg parent, Vec2 at) {
    constexpr float kPitch = 124;
    MultiplierLadder& ladder = AddNode(parent, "MultiplierLadder", at).Add<MultiplierLadder>();
    ladder.sign_ = AddText(ladder, "MultiplySign", "×", {-2.35f * kPitch, 0}, {40, 56}, look::kGoldValue.Sized(40));
    for (std::size_t rung = 0; rung < ladder.rungs_.size(); ++rung) {
        const Vec2 place{(static_cast<float>(rung) - 1.5f) * kPitch, 0};
        ladder.rungs_[rung] = AddImage(ladder, fmt::format("Rung{}", rung + 1), "LadderRung", place, {120, 56});
        ladder.values_[rung] = AddText(ladder.rungs_[rung], "Value", "", {}, {110, 50}, look::kValue.Sized(34));
        ladder.rungs_[rung]->GetNode().Add<Animator>(Clip("Lit", 0.4).Pulse(0.2f));
    }
    return ladder;
}

void MultiplierLadder::Show(int rung, bool freeRound) {
    const auto& values = freeRound ? kFGMultiply : kMultiply;
    for (std::size_t index = 0; index < rungs_.size(); ++index) {
        const bool lit = static_cast<int>(index) == rung;
        rungs_[index]->SetSprite(freeRound ? (lit ? "FreeLadderRungLit" : "FreeLadderRung")
                                           : (lit ? "LadderRungLit" : "LadderRung"));
        values_[index]->SetText(fmt::format("x{}", values[index]));
        values_[index]->GetNode().color = lit ? kWhite : Gray(0.7f);
        if (lit && rung > 0) rungs_[index]->GetNode().Get<Animator>().Play("Lit");
    }
    sign_->SetActive(freeRound);
    sign_->GetNode().color = rung == 1 ? look::kGoldLight : Gray(0.5f);
}

namespace {

// A show card: its clips are named as the free game plays them. The start shows count themselves in with the
// combo's rising calls.
Skeleton& AddShow(Node& parent, std::string_view name, const char* card, const Phrase& title,
                  std::array<const char*, 3> clips, Ref<Text>& figure) {
    Node& node = Hidden(AddNode(parent, name));
    Image& plate = AddImage(node, "Card", card, {}, kShowSize);
    look::AddLabel(plate, "Title", title, {0, 110}, {500, 70}, look::kTitle.Sized(48));
    figure = AddText(plate, "Figure", "", {0, -30}, {500, 120}, look::kGoldValue.Sized(92));
    Clip opening = Clip(clips[0], 0.45).On("Card").Pop();
    if (std::string_view(clips[0]) == "Declare1_Start") {
        constexpr int kCalls = 3;
        for (int call = 1; call <= kCalls; ++call) opening.Call(0.12 * call, [call] { sound::ComboSE(call); });
    }
    auto data = std::make_shared<SkeletonData>();
    data->Add(opening)
        .Add(Clip(clips[1], 2.2).On("Card").Pulse(0.04f, 2))
        .Add(Clip(clips[2], 0.35).On("Card").Shrink());
    return node.Add<Skeleton>(data);
}

void AddFreeGameShows(Node& scene, MightyJoker_QvGM& game) {
    Node& overlay = AddCanvas(scene, "FreeGameShows", SortingLayer::UI, kBannerOrder);
    game.shows.blackMask = Hidden(AddShade(overlay, "BlackMask", kBlack.WithAlpha(0.6f))).GetNode();
    const std::array declare{"Declare1_Start", "Declare1_Loop", "Declare1_End"};
    const std::array more{"Start", "Loop", "End"};
    const std::array profit{"EndProfit_Start", "EndProfit_Loop", "EndProfit_End"};
    FreeGameShows& shows = game.shows;
    shows.FGStartSke = AddShow(overlay, "FGStart", "ShowCard", Tr("mj.free_games"), declare, shows.startCount[0]);
    shows.indepStartSke =
        AddShow(overlay, "IndepStart", "ShowCardBought", Tr("mj.bought"), declare, shows.startCount[1]);
    shows.FreeGame_More = AddShow(overlay, "FreeGameMore", "ShowCard", Tr("mj.free_games"), more, shows.moreCount[0]);
    shows.indepFreeGame_More =
        AddShow(overlay, "IndepFreeGameMore", "ShowCardBought", Tr("mj.bought"), more, shows.moreCount[1]);
    shows.settlement = AddShow(overlay, "Settlement", "ShowCard", Tr("mj.total_win"), profit, shows.totalWin[0]);
    shows.indepSettlement =
        AddShow(overlay, "IndepSettlement", "ShowCardBought", Tr("mj.total_win"), profit, shows.totalWin[1]);

    Node& flash = Hidden(AddNode(overlay, "Bling"));
    AddImage(flash, "Light", "White").GetNode().Stretch();
    auto bling = std::make_shared<SkeletonData>();
    bling->Add(Clip("Start", 0.5).On("Light").Fade(Curve{{0, 0}, {0.3, 0.85}, {1, 0}}));
    shows.bling = flash.Add<Skeleton>(bling);
}

void AddStepWin(Node& stage, MightyJoker_QvGM& game) {
    game.roundWin = StepScore::AddTo(stage, {0, kStepWinY});
    game.roundWin->credits = false;
    Node& badge = Hidden(AddNode(stage, "MultiplyBot", {250, kStepWinY}));
    AddImage(badge, "Plate", "ComboBadge", {}, {130, 86});
    // The multiplier is drawn in digits: one, or for 10 a "1" with its "0" after it.
    game.mulNum = AddImage(badge, "MulNum", "MulNum1", {}, kMulDigit);
    game.mulNum10 = Hidden(AddImage(badge, "MulNum10", "MulNum0", {kMulDigit.x - 6, 0}, kMulDigit));
    game.mulAnimator = badge.Add<Animator>(Clip("MulAdd", 0.6).Pop());
    game.multiplyBot = badge;
}

void AddTop(Node& scene, Node& stage, MightyJoker_QvGM& game) {
    // In a bought game the ladder stands in a frame of light.
    Node& ladderFrame = Hidden(AddNode(stage, "BoughtLadderFrame", {0, kLadderY}));
    Image& ladderLight = AddImage(ladderFrame, "Glow", "Glow", {}, {560, 110});
    ladderLight.additive = true;
    ladderLight.GetNode().color = look::kGoldLight;
    game.shows.mulAnim = ladderFrame.Add<Animator>(Clip("MulActive", 1.4).Looping().Blink(1, 0.4f));
    game.ladder = MultiplierLadder::AddTo(stage, {0, kLadderY});
    Node& combo = Hidden(AddNode(scene, "Combo", {283, kTopRowY}));
    AddImage(combo, "Plate", "ComboBadge", {}, {120, 76});
    look::AddLabel(combo, "Caption", Tr("mj.combo"), {0, 18}, {110, 26}, look::kLabel.Sized(20));
    game.comboText = AddText(combo, "Count", "0", {0, -12}, {110, 44}, look::kGoldValue.Sized(38));
    game.comboAnim = combo.Add<Animator>();
    game.comboAnim->Add(Clip("Start", 0.4).Pop()).Add(Clip("Loop", 1.2).Looping().Pulse(0.06f));
    game.combo = combo;

    const float pitch = kReelsSize.x / kReels;
    for (int reel = 0; reel < kReels; ++reel) {
        Node& deck = AddNode(stage, fmt::format("Deck{}", reel + 1), {(reel - 2) * pitch, kDeckY});
        AddImage(deck, "Card", "Deck", {}, {72, 72});
        auto deals = std::make_shared<SkeletonData>();
        deals->Add(Clip("Start", 0.3).On("Card").Hop(12).Pulse(0.1f));
        game.decks[reel] = deck.Add<Skeleton>(deals);
    }
}

void AddBoughtLook(Node& scene, Node& stage, MightyJoker_QvGM& game) {
    Image& backdrop = Hidden(AddBackdrop(scene, "IndepBG", "BoughtBackdrop"));
    backdrop.GetNode().SetSiblingIndex(stage.SiblingIndex());
    game.shows.indepBG = backdrop.GetNode();
    Node& glow = Hidden(AddNode(stage, "BoughtFrame"));
    Image& light = AddImage(glow, "Glow", "Glow", {}, kReelsSize + Vec2(120, 120));
    light.additive = true;
    light.GetNode().color = look::kGoldLight;
    game.shows.frameAnim = glow.Add<Animator>(Clip("FrameActive", 1.4).Looping().Blink(1, 0.4f));
    glow.SetAsFirstSibling();
    Text& mark = Hidden(
        look::AddLabel(scene, "IndepTopBoard", Tr("mj.bought"), {0, kBoughtMarkY}, {420, 44}, look::kTitle.Sized(34)));
    game.shows.indepTopBoard = mark.GetNode();
}

// The free games' box comes in with its count, under a light that runs while it does.
void AddBoardEntrance(MightyJoker_QvGM& game) {
    Node& box = game.freeGamePanel->GetNode().Child("FreeGameBox");
    game.shows.FGStartBoard = box.Get<Animator>();
    game.shows.FGStartBoard->Add(Clip("ShowNum", 1.7).Pop());
    Node& fx = Hidden(AddNode(box, "BoardFX"));
    Image& light = AddImage(fx, "Glow", "Glow", {}, {600, 150});
    light.additive = true;
    light.GetNode().color = look::kGoldLight;
    auto data = std::make_shared<SkeletonData>();
    data->Add(Clip("Start", 0.6).Looping().On("Glow").Blink(1, 0.3f));
    game.shows.BoardFX = fx.Add<Skeleton>(data);
}

// Where the buy button stood, a bought game's mark glows while it runs.
void AddActiveMark(Node& scene, MightyJoker_QvGM& game) {
    Node& mark = Hidden(AddNode(scene, "BuyActive", kBuyPlace));
    Image& light = AddImage(mark, "Glow", "Glow", {}, {170, 114});
    light.additive = true;
    light.GetNode().color = look::kGoldLight;
    // Under the free games' box, which comes to the same row.
    if (Node& box = game.freeGamePanel->GetNode(); box.Parent() == mark.Parent()) {
        mark.SetSiblingIndex(box.SiblingIndex());
    }
    mark.Add<Animator>(Clip("Active", 1.4).Looping().Pulse(0.05f));
    game.shows.activeAnim = mark;
}

// A hand on each side of the buy button points at it.
void AddFingers(Node& scene, MightyJoker_QvGM& game) {
    constexpr float kBeside = 84;
    const std::array<std::pair<const char*, float>, 2> sides{{{"FingerR", kBeside}, {"FingerL", -kBeside}}};
    for (int side = 0; side < 2; ++side) {
        const auto [name, x] = sides[side];
        Node& finger = AddNode(scene, name, kBuyPlace + Vec2(x, 0));
        AddImage(finger, "Hint", x > 0 ? "Icon_Left" : "Icon_Right", {}, {24, 30}).GetNode().color = look::kGoldLight;
        finger.Add<Animator>(Clip("Point", 1).Looping().Pulse(0.12f)).Play("Point");
        game.fingers[side] = finger;
    }
}

// The opening: the joker deals himself in, and the phone answers half a second later.
Routine Film(DailyOpening& opening) {
    Node& card = AddNode(opening.screen, "OpeningCard", {0, 80});
    AddImage(card, "Joker", SymbolSprite(Wild_R), {0, 60}, {360, 360}).preserveAspect = true;
    AddImage(card, "Title", "Logo", {0, -200}, {560, 120});
    auto data = std::make_shared<SkeletonData>();
    data->Add(Clip("CutTo", 2.6).On("Joker").Pop().Sway(6, 2).On("Title").Zoom(0.6f, 1));
    Skeleton& film = card.Add<Skeleton>(data);
    GameAudio().PlaySound(MJ_Opening);
    TrackEntry& cut = film.SetAnimation(0, "CutTo", false);
    film.After(0.5, [] { Vibrate(); });
    co_await cut.Finished();
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<MightyJoker_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game,
                                 {.reels = {.grid = kGrid, .size = kReelsSize, .plainSymbols = A}, .offset = {0, -20}});
    AddBoughtLook(scene, stage, game);
    AddTop(scene, stage, game);
    // The free games' box takes the logo's place while they play. It counts the rounds left and no win: the win field
    // below the reels carries the free game's.
    PlaceByOrientation(game.freeGamePanel, {{kSideColumnX, 60}}, {{0, kTopRowY}});
    game.freeGamePanel->showsWin = false;
    AddStepWin(stage, game);
    AddBoardEntrance(game);
    game.flyLayer = AddNode(stage, "JokerCopies");
    game.indepGameManager = AddBuyPanel(scene, game, kBuyPlace, 0.f);
    // The dialog opens over the game as it stands: a celebration still up stays under it. The manager closes the bet
    // plane as it opens.
    game.indepGameManager->opensOverTheGame = true;
    AddActiveMark(scene, game);
    AddFingers(scene, game);
    AddFreeGameShows(scene, game);
    // The records window of the line slots, the round in play taking the whole of its row off the list; the free games
    // of a series still to come are left out, even before their count has come.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.heldBackRoom = 0;
    history.snapping = true;
    // A step or a let-go puts the view on its page at once; the arrows show by where the view stands, each going at
    // its end.
    history.snapsAtOnce = true;
    history.snapArrowsFollowView = true;
    history.snapArrowsShowByView = true;
    HideUnplayedFreeSpins(history, false);
    GameHistory::AddTo(scene, std::move(history));
    game.opening = DailyOpening::AddTo(scene, {"MJOpeningAnimSwitch", "MJPlayerID", "MJLastResetDate"}, Film);
    game.opening->passesOver = [] {
        return (CheckFreeGame() && !FreeGameEnd()) || MightyJoker_QvGM::FreeGameToTakeUp();
    };
}

}  // namespace gh::mighty_joker
