#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/history/GameHistory.h"
#include "games/slots/TabbyRanger/History.h"
#include "games/slots/TabbyRanger/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::tabby_ranger {
namespace {

constexpr Vec2 kBuyButton{-kSideColumnX, -60};
constexpr Vec2 kBuyButtonSize{160, 104};
constexpr float kBoughtFlash = 1.1f;
constexpr float kSettlementWinBelow = 96;
// The score board stands in the right column; inside a free game, whose box holds that place through the spin game,
// it takes the room between the logo and the buy button in the left one, a little shorter and without its note.
struct ScoreBoardLayout {
    Vec2 at;
    float height;
    float caption, count, lamps, winCaption, win;
    bool note;
};
constexpr ScoreBoardLayout kScoreBoard{{kSideColumnX, 60}, 300, 118, 78, 38, -6, -46, true};
constexpr ScoreBoardLayout kScoreBoardBesideFreeBox{{-kSideColumnX, 86}, 184, 74, 37, 2, -27, -60, false};
constexpr float kScoreBoardWidth = 164;
constexpr Vec2 kSettlementSize{640, 380};
// The five reel columns stand some 168 apart, a little closer than most games', and not quite evenly.
constexpr float kColumnPitch = 168;
constexpr Vec2 kReelWindow{kColumnPitch * 5, 498};
const std::vector<float> kColumnX{-336, -169, -1.5f, 166, 336};
constexpr int kEmptyLook = J;  // an empty cell of the spin game shows a paying symbol, blurred

// What runs past while a reel turns: 1 to `last` - 1 on the reels 1 and 3, and on the others every symbol up to `last`
// but the one before it. The main reels so show no scatter in their middle and no wild elsewhere.
int RollingSymbol(int firstCell, int last) {
    const int reel = kGrid.ReelOf(firstCell);
    if (reel == 1 || reel == 3) {
        return Random::Range(1, last);
    }
    return (last - 1 + Random::Range(0, last - 1)) % last + 1;
}

Node& AddScoreBoard(Node& scene, Ref<LampRow>& lamps, Ref<Text>& count, Ref<NumberLabel>& win) {
    Node& board =
        AddImage(scene, "SpinScoreBoard", "BannerPanel", kScoreBoard.at, {kScoreBoardWidth, kScoreBoard.height})
            .GetNode();
    board.Add<Animator>()
        .Add(Clip("Show", 0.4).Pop())
        .Add(Clip("End", 0.6).Pulse(0.1f, 2))
        .Add(Clip("Coin", 0.2).Pulse(0.04f))       // a coin of a spray has come into a level-3 boots
        .Add(Clip("DoorCoin", 0.45).Pulse(0.12f))  // a coin from an earlier level-3 boots has come in
        .Add(Clip("Done", 0.5).Pulse(0.16f));
    look::AddLabel(board, "SpinsCaption", Tr("tr.spins_left"), {0, kScoreBoard.caption}, {150, 30}, look::kLabel);
    count = AddText(board, "SpinsLeftCount", "", {0, kScoreBoard.count}, {150, 54}, look::kGoldValue.Sized(48));
    lamps =
        LampRow::AddTo(board, "SpinsLeft", {0, kScoreBoard.lamps},
                       {.count = kSpinRounds, .off = "SpinLampOff", .on = "SpinLamp", .size = {18, 24}, .pitch = 18});
    look::AddLabel(board, "SpinWinCaption", Tr("tr.spin_win"), {0, kScoreBoard.winCaption}, {150, 30}, look::kLabel);
    Text& total = AddText(board, "SpinWin", "", {0, kScoreBoard.win}, {150, 50}, look::kGoldValue.Sized(32));
    win = NumberLabel::AddTo(total);
    look::AddLabel(board, "SpinNote", Tr("tr.spin_board_note"), {0, -108}, {150, 64}, look::kBody.Sized(17));
    board.SetActive(false);
    return board;
}

SettlementPanel AddSettlement(Node& stage) {
    Node& panel = AddImage(stage, "Settlement", "BannerPanel", {0, 10}, kSettlementSize).GetNode();
    AddImage(panel, "SettlementEmblem", "Emblem", {0, kSettlementSize.y / 2}, {0, 110});
    panel.Add<Animator>()
        .Add(Clip("Show", 0.45).Pop())
        .Add(Clip("Counted", 0.5).Pulse(0.08f));  // the count has reached the amount
    SettlementPanel settlement{.root = panel};
    settlement.title = AddText(panel, "SettlementTitle", "", {0, 110}, {580, 70}, look::kTitle.Sized(52));
    look::AddLabel(panel, "SettlementCaption", Tr("slot.total_win"), {0, 40}, {560, 36}, look::kLabel.Sized(26));
    Text& amount = AddText(panel, "SettlementWin", "", {0, -40}, {580, 100}, look::kGoldValue.Sized(78));
    settlement.amount = NumberLabel::AddTo(amount);
    settlement.boughtMark =
        look::AddLabel(panel, "SettlementBought", Tr("history.bought"), {0, -130}, {400, 40}, look::kLabel.Sized(26))
            .GetNode();
    panel.SetActive(false);
    return settlement;
}

}  // namespace

void TabbyRanger_QvGM::PlaceScoreBoard(bool besideFreeBox) {
    const ScoreBoardLayout& layout = besideFreeBox ? kScoreBoardBesideFreeBox : kScoreBoard;
    Node& board = *scoreBoard_;
    board.position = {layout.at.x, layout.at.y, board.position.z};
    board.size = {kScoreBoardWidth, layout.height};
    const auto place = [&board](const char* name, float y) {
        Node& child = board.Child(name);
        child.position = {child.position.x, y, child.position.z};
    };
    place("SpinsCaption", layout.caption);
    place("SpinsLeftCount", layout.count);
    place("SpinsLeft", layout.lamps);
    place("SpinWinCaption", layout.winCaption);
    place("SpinWin", layout.win);
    board.Child("SpinNote").SetActive(layout.note);
}

void TabbyRanger_QvGM::BuildScene(Node& scene) {
    Node& stage = BuildSlotScene(
        scene, *this,
        {.reels = {.grid = kGrid, .size = kReelWindow, .plainSymbols = J, .columnX = kColumnX}, .lines = kLines});
    AddLineMarks(*reels, kLines);
    reels->spinSymbol = [](int reel) { return RollingSymbol(kGrid.Cell(reel, 0), Scatter); };
    // The main reels run past sharp; the spin game's cells run blurred.
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        reels->ReelAt(reel).runsSharp = true;
    }
    Node& sky = AddBackdrop(scene, "SpinBackdrop", "SpinBackdrop").GetNode();
    const Node* under = scene.FindChild("FreeBackdrop");
    sky.SetSiblingIndex((under != nullptr ? *under : scene.Child("Backdrop")).SiblingIndex() + 1);
    sky.SetActive(false);
    spinBackdrop_ = sky;
    // The free game's backdrop comes with its title and goes as the base game comes back, not with its panel.
    freeBackdrop_ = freeGamePanel->scenery;
    freeGamePanel->scenery = {};
    // Ten more free spins stir the box; it fades in as the free game's title ends.
    freeGamePanel->GetNode()
        .Child("FreeGameBox")
        .Get<Animator>()
        .Add(Clip("Again", 0.6).Pulse(0.12f, 2))
        .Add(Clip("FadeIn", 0.5).FadeIn());

    Node& window = *reels->GetNode().Parent();
    const Node& back = window.Child("Back");
    Node& boughtBack =
        Hidden(AddImage(window, "BoughtReelBack", "BoughtReelBack", back.position.XY(), back.size)).GetNode();
    boughtBack.SetSiblingIndex(back.SiblingIndex() + 1);
    boughtReelBack_ = boughtBack;
    // The bought game's look: a gold frame that stays around its reels, and two flashes as it comes, one over the
    // frame and one around the buy button.
    Node& frame =
        Hidden(AddImage(stage, "BoughtFrame", "BoughtFrame", window.position.XY(), window.size + Vec2(56, 56)))
            .GetNode();
    frame.SetSiblingIndex(0);
    boughtFrame_ = frame;
    Node& flash =
        Hidden(AddImage(stage, "BoughtReelFlash", "BoughtReelFlash", window.position.XY(), window.size + Vec2(76, 76)))
            .GetNode();
    flash.SetSiblingIndex(frame.SiblingIndex() + 1);
    flash.Add<Animator>(
        Clip("ReelAni", kBoughtFlash).Pulse(0.03f).During(0, 0.35).FadeIn().During(0.35, kBoughtFlash).FadeOut());
    boughtFlash_ = flash;
    buy_ = AddBuyPanel(scene, *this, kBuyButton, std::nullopt);
    Node& chooseFrame =
        Hidden(AddImage(scene, "BoughtChooseFrame", "BoughtChooseFrame", kBuyButton, kBuyButtonSize + Vec2(24, 24)))
            .GetNode();
    chooseFrame.Add<Animator>(Clip("ChooseFrameAni", kBoughtFlash).Pulse(0.1f, 2).FadeOut());
    boughtChoose_ = chooseFrame;
    buy_->formatPrice = false;
    // Under the buy button, the round's win while the free game settles.
    settlementWin_ = Hidden(AddText(buy_->button->GetNode(), "BuyCreditText", "", {0, -kSettlementWinBelow}, {240, 44},
                                    look::kGoldValue.Sized(32)));

    spinGame_ = AddNode(stage, "SpinGame");
    HoldBoard& board =
        HoldBoard::AddTo(*spinGame_, "BootsBoard", window.position.XY(),
                         {.grid = kGrid, .size = reels->GetNode().size, .plainSymbols = J, .columnX = kColumnX});
    board.framesColumns = false;
    board.reels->spinSymbol = [](int cell) { return RollingSymbol(cell, Wild); };
    board.reels->paint = [&board](CellView& view, int cell) {
        const int symbol = board.reels->mResult.at(cell);
        if (IsBoots(symbol)) {
            view.Show(symbol);
            return;
        }
        const int look = Random::Range(TabbyRanger, kEmptyLook + 1);
        view.Show(look);
        view.icon->SetSprite(BlurredSymbolSprite(look));
    };
    board_ = board;
    spinGame_->SetActive(false);
    scoreBoard_ = AddScoreBoard(scene, spinsLamps_, spinsCount_, spinWin_);
    spinWin_->format = [](double value) { return ScoreText(value); };

    Node& kitty = Hidden(AddImage(stage, "KittyBigWin", "Kitty", {0, 20}, {460, 460})).GetNode();
    kitty.Add<Animator>(Clip("Show", 0.7).Pop());
    kitty_ = kitty;
    settlement_ = AddSettlement(stage);
    accumulate = AddAccumulateCoins(scene);
    for (int cell = 0; cell < kCells; ++cell) {
        const Vec3 at = reels->Cell(cell).GetNode().WorldPosition();
        Accumulate_StartPosition.push_back({at.x, at.y, 0});
    }
    Accumulate_EndPosition = Accumulate_StartPosition;
    // The records window of its family; the opening round of a free game is left out of the list but keeps its room,
    // and a page whose last record it is shows no marks. Left out as the newest record, it is not the one that a round
    // in play holds back.
    HistoryDescriptor history = SmallGameLineSlotRecords(ReadRecord, false);
    history.leftOutKeepTheirRoom = true;
    history.leftOutBeforeRoundInPlay = true;
    history.marksNeedTheLastRow = true;
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::tabby_ranger
