// AnchorOdysseyPlus: a pirate ship's deck at dusk. Twenty-five lines pay from the left, and pocket watches carry a
// credit or a jackpot. Three or more open the watch game, which the server deals whole in the round that opens it:
// the watches fall into a grid of single cells, every later spin may bring more, three spins run out without one, and
// each of the first three rows to fill hauls the grid one row taller on the rope. At the end each column pays its
// watches. The watch game can be bought, and bought again by itself.
#include <stdexcept>

#include "core/text/CreditDisplay.h"
#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "games/debug/DebugOverlay.h"
#include "games/history/GameHistory.h"
#include "games/history/LobbyRecords.h"
#include "games/slots/AnchorOdysseyPlus/BuyButton.h"
#include "games/slots/AnchorOdysseyPlus/FreeArt.h"
#include "games/slots/AnchorOdysseyPlus/GridFrame.h"
#include "games/slots/AnchorOdysseyPlus/Hall.h"
#include "games/slots/AnchorOdysseyPlus/History.h"
#include "games/slots/AnchorOdysseyPlus/MiniGamePanel.h"
#include "games/slots/AnchorOdysseyPlus/Overlay.h"
#include "games/slots/AnchorOdysseyPlus/Rules.h"
#include "games/slots/AnchorOdysseyPlus/SpecialWatchOdds.h"
#include "games/slots/AnchorOdysseyPlus/SpinBar.h"
#include "lobby/MainPlaneManager.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/Utilities.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/HoldBoard.h"
#include "slot/kit/NumberLabel.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace anchor_odyssey_plus {

void SpecialWatchOdds::SetSpecialWatchOdd(const std::vector<int>& list) {
    if (list.size() < kCount) throw std::invalid_argument("the special watch odds are fewer than eight");
    odds.assign(list.begin(), list.begin() + kCount);
}

GH_ENUM(AnchorOdysseyPlus_Song, AnchorOdysseyPlus_NormalBGM, AnchorOdysseyPlus_FreeGameBGM,
        AnchorOdysseyPlus_BuyFreeGameBGM, AnchorOdysseyPlus_MegaWin);
GH_ENUM(AnchorOdysseyPlus_Sound, AnchorOdysseyPlus_RollStart, AnchorOdysseyPlus_FreeRollStart,
        AnchorOdysseyPlus_RollStop, AnchorOdysseyPlus_HintAxis, AnchorOdysseyPlus_WatchBingo,
        AnchorOdysseyPlus_WatchHit, AnchorOdysseyPlus_WatchSwing, AnchorOdysseyPlus_WatchDrop,
        AnchorOdysseyPlus_WatchPay, AnchorOdysseyPlus_WatchLine, AnchorOdysseyPlus_Extend,
        AnchorOdysseyPlus_PiratePullRope1, AnchorOdysseyPlus_PiratePullRope2, AnchorOdysseyPlus_PiratePullRope3,
        AnchorOdysseyPlus_RespinTimeChanged, AnchorOdysseyPlus_RopePulled, AnchorOdysseyPlus_GeneralFreeED,
        AnchorOdysseyPlus_BuyFreeED, AnchorOdysseyPlus_FGresultCounting, AnchorOdysseyPlus_FGresult,
        AnchorOdysseyPlus_GerneralFreeOP, AnchorOdysseyPlus_BuyFreeOP, AnchorOdysseyPlus_BuyFreeButton_O,
        AnchorOdysseyPlus_BuyFreeButton_X, AnchorOdysseyPlus_BuyFreeButtonCall, AnchorOdysseyPlus_Bingo);

using enum AnchorOdysseyPlus_Sound;
using Song = AnchorOdysseyPlus_Song;

const AudioTag kRopePulls[] = {AnchorOdysseyPlus_PiratePullRope1, AnchorOdysseyPlus_PiratePullRope2,
                               AnchorOdysseyPlus_PiratePullRope3};

// The reels stop 0.2 s apart; a reel with two watches to its left runs 2 s longer. In turbo all stop at 0.5 s.
constexpr StopRhythm kRhythm{.gap = 0.2f, .turboWait = 0.5f, .holdLead = 0.2f, .hold = 2};

// The watch game's pace, in seconds.
// Behind a line of three or more, every symbol fades to these until the show is closed; the winning ones play over.
constexpr CellDimming kLineDimming{.picture = Gray(1, 80 / 255.f), .label = Gray(1, 128 / 255.f)};
constexpr int kDimmingRun = 3;
constexpr float kIntoWatchGame = 1;
// A landed watch swinging on its chain: a full swing's seconds, and degrees to either side.
constexpr float kWatchSwing = 0.9f;
constexpr float kWatchSway = 8;
// A watch that lands still comes on once, silently: it swells from this share of its size.
constexpr const char* kWatchOn = "On";
constexpr float kWatchOnSeconds = 0.4f;
constexpr float kWatchOnFrom = 0.7f;
constexpr float kOpeningSound = 1.1f;
constexpr float kOpeningMusic = 4.2f;
constexpr float kOpeningEnd = 8;
constexpr float kCellGap = 0.1f;
constexpr float kDropSeconds = 1;
constexpr float kAfterDrop = 1.1f;
constexpr float kAfterLanding = 0.2f;
constexpr float kRopeHaul = 1.3f;
// The rope beside the grid, in design units and seconds.
constexpr float kRopeTop = 300;
constexpr float kRopeLength = 220;
constexpr float kRopeWidth = 10;
constexpr float kRopePull = 70;
constexpr float kRopeSway = 5;  // degrees to either side
constexpr float kRopeSwing = 2.4f;
constexpr float kRopeRelease = 0.5f;
constexpr float kRopeSwingsAgain = 1.4f;  // into the wait after the grid grows
constexpr float kRopeLetGo = kRopeSwingsAgain - kRopeRelease;
constexpr float kRopeDown = 0.4f;
constexpr float kBubbleY = 150;
constexpr Color kRopeColour = Rgb(0x9A6B3C);
constexpr float kZoomSeconds = 0.7f;
constexpr float kAfterZoom = 2;
constexpr float kNoCatchWait = 0.2f;
constexpr float kRowLightsOff = 1.2f;
constexpr float kCountFirst = 1.9f;
constexpr float kCountEach = 0.6f;
constexpr float kCountRun = 0.5f;
constexpr float kCountEnd = 5.2f;
constexpr float kResultBoard = 5;
constexpr float kResultText = 4;
constexpr float kRecoveryBoard = 4.2f;
constexpr float kRebuyAfter = 0.5f;
constexpr float kBoughtBubble = 1;
// The side panel's place, and the bar's and the win's in it.
constexpr Vec2 kPanelAt{-kSideColumnX, -18};
constexpr float kBarY = 56;
constexpr float kWinY = 120;

// A falling watch's path: twenty even steps down to its cell, the end itself left out, then nine of a small bounce
// about it, which dips first and rises last.
constexpr int kFallSteps = 20;
constexpr float kBounceShare = 0.13f;  // of the cell's height

std::vector<Vec2> DropPath(Vec2 from, Vec2 to, float bounce) {
    std::vector<Vec2> path;
    for (int i = 0; i < kFallSteps; ++i) {
        path.push_back(from + (to - from) * (static_cast<float>(i) / kFallSteps));
    }
    for (double angle = 1.5; angle <= 7.7831855; angle += 0.75) {
        path.push_back(to + Vec2(0, static_cast<float>(std::cos(angle)) * bounce));
    }
    return path;
}

// The point of the path that a fall of `seconds` is on `elapsed` into it; halves round to the even neighbour.
std::size_t DropStep(double elapsed, float seconds, std::size_t points) {
    const auto step = static_cast<std::size_t>(std::nearbyint(elapsed / seconds * static_cast<double>(points)));
    return std::min(step, points - 1);
}

// The row light waits until the drops are over, longer for a row that opens another.
float RowLightDelay(bool opensRow, bool anyDrop) {
    const float wait = opensRow ? 2.0f : 1.2f;
    return anyDrop ? wait : wait - 0.9f;
}

// How far into the zoom the new row's cells come in: a little later for the fourth row than for the fifth and sixth.
float RowOpening(int step) {
    return step == 1 ? 0.7233f : 0.697f;
}

// The longer the price, the smaller it is drawn on the buy button, flatter too.
Vec2 PriceScale(std::size_t length) {
    return length <= 5   ? Vec2(0.8f, 0.7f)
           : length <= 7 ? Vec2(0.5f, 0.65f)
           : length <= 9 ? Vec2(0.44f, 0.6f)
                         : Vec2(0.36f, 0.55f);
}

constexpr int kMusicOnlyCelebration = -10;
constexpr int kEmptyCell = 13;  // a porthole without a watch
constexpr Color kRowLight = Rgb(0xFFD36A);
// An empty porthole: a won game's, and every one that runs past.
constexpr Color kRedGlass{255 / 255.f, 118 / 255.f, 118 / 255.f, 155 / 255.f};
constexpr Color kWarningVeil{0, 0, 0, 0.45f};

// What runs past while the reels spin: on the second and fourth reels every symbol, on the others the line symbols but
// the wild, and the watch. A watch running past carries a credit, never the largest.
int StripSymbol(int reel) {
    return reel == 1 || reel == 3 ? Random::Range(Badge, Watch + 1) : (Random::Range(0, 11) + 11) % 12 + 1;
}
const char* const kStripCredits[] = {"5", "10", "20", "50", "100", "250"};
// A cell of the grid runs empty portholes past, and one time in five a watch: with a credit four times in five, else
// with a jackpot's face.
int GridStripSymbol(int) {
    return Random::Range(0, 5) < 4 ? kEmptyCell : Watch;
}
const char* const kGridCredits[] = {"5", "10", "20", "50", "100"};
constexpr int kJackpotCodes[] = {kMini, kMajor, kMinor, kGrand};

const Grid kWatchGrid(kColumns, kMostRows);

int GridCell(int freeCell) {
    return kWatchGrid.Cell(ColumnOf(freeCell), kMostRows - 1 - RowOf(freeCell));
}

// A watch's value is written across its round face, which is as wide as the picture's smaller side: in a cell
// wider than tall the cell's own width would carry "MAJOR" past the rim.
constexpr float kFaceShare = 0.72f;

void LabelWatch(CellView& view, std::string_view text) {
    view.SetLabel(text);
    const Vec2 picture = view.icon->GetNode().size;
    view.label->GetNode().size.x = std::min(picture.x, picture.y) * kFaceShare;
}

// The value written on a picture that runs past; none for an empty text.
void LabelPasser(Image& picture, const std::string& text) {
    constexpr float kLetterShare = 0.3f;
    Node& node = picture.GetNode();
    Node* label = node.FindChild("PassLabel");
    if (label == nullptr) {
        if (text.empty()) {
            return;
        }
        const float letters = std::min(node.size.x, node.size.y) * kLetterShare;
        label =
            &AddText(node, "PassLabel", "", {}, {node.size.x * kFaceShare, letters * 1.4f}, kOverSymbol.Sized(letters))
                 .GetNode();
    }
    label->SetActive(!text.empty());
    label->Get<Text>().SetText(text);
}

WatchLists StoredLists() {
    const GameInfoGlobal& round = Round();
    return {.perRound = round.EnemyFightMove,
            .cells = round.LeftWild_X,
            .scores = round.JPGameInfo,
            .kinds = round.WheelInfo,
            .spinsLeft = round.RightWild_X};
}

class AnchorOdysseyPlus_QvGM : public SlotGame {
public:
    AnchorOdysseyPlus_QvGM() {
        cues = {.normalSong = Song::AnchorOdysseyPlus_NormalBGM,
                .freeSong = Song::AnchorOdysseyPlus_FreeGameBGM,
                .reelStart = AnchorOdysseyPlus_RollStart,
                .reelStop = AnchorOdysseyPlus_RollStop,
                .anticipation = AnchorOdysseyPlus_HintAxis,
                .win = AnchorOdysseyPlus_Bingo};
        rhythm = kRhythm;
        // A held reel's frame comes up as the reel before it lands, and goes as the held reel lands.
        rhythm.hintAtHold = false;
        // The win counts up by half a bet unit a frame beside its hundredth.
        times.countUpSlow = 0.5;
        // A tap during a celebration ends it at once, however soon it comes.
        times.skipGuard = 0;
        times.guardDropsSkip = false;
        times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
        // The deck's music starts with the scene and comes back as a win show closes, not at every idle: a big win's
        // song plays on until the next spin.
        songAtIdle = false;
        // A confirmed purchase goes out with the next spin, at the price of the bet then (WaitServer).
        purchaseIgnoresCredit = true;
    }

    void BuildScene(Node& scene) {
        Node& stage = BuildSlotScene(scene, *this, {.reels = {.grid = kGrid, .plainSymbols = Club}, .lines = kLines});
        AddLineMarks(*reels, kLines);
        AddWarningMask();
        // A purchase arms the next spin: the spin button starts the bought game once the bubble has gone.
        buy_ = AddBuyPanel(scene, *this, {-kSideColumnX, -60}, std::nullopt);
        buy_->formatPrice = false;
        buy_->priceScale = PriceScale;
        // Opening it closes the big-win display alone: the round's lines stay lit under it until the purchase.
        buy_->keepsWinShow = true;
        buy_->onOpen.Subscribe(*this, [this] {
            GameAudio().PlaySound(AnchorOdysseyPlus_BuyFreeButtonCall);
            CloseBigWinDisplay();
        });
        // Also when a confirmed purchase lapses: the bought mode ends with it.
        buy_->onCancel.Subscribe(*this, [this] {
            GameAudio().PlaySound(AnchorOdysseyPlus_BuyFreeButton_X);
            if (!IsBuySpin() && Round().IndepGameMode == 1) {
                EndBoughtMode();
            }
        });
        buy_->onConfirm.Subscribe(*this, [this] {
            關閉中獎動畫();
            ArmBoughtGame();
        });
        // For a second after a purchase a bubble beside the reels says so.
        Image& bubble = Hidden(AddImage(stage, "BoughtBubble", "BoughtBubble", {kSideColumnX, kBubbleY}, {156, 90}));
        look::AddLabel(bubble, "BoughtBubbleText", Tr("aop.bought"), {}, {136, 60},
                       look::kTitle.Sized(28).Colored(Rgb(0x8A4B12), Rgb(0x5A2A08)));
        bubble_ = bubble.GetNode();

        const Node& window = *reels->GetNode().Parent();
        const Vec2 size = window.size;
        watchGame_ = AddNode(stage, "WatchGame");
        HoldBoard& board = HoldBoard::AddTo(*watchGame_, "WatchGrid", window.position.XY(),
                                            {.grid = kWatchGrid, .size = {size.x, size.y * 2}, .plainSymbols = Club});
        Node& grid = *board.reels->GetNode().Parent();
        for (const char* part : {"Back", "Frame", "Lanes"}) {
            grid.Child(part).SetActive(false);
        }
        board.reels->paint = [this](CellView& view, int cell) {
            const int symbol = board_->reels->mResult.at(cell);
            view.Show(symbol);
            const auto value = gridValues_.find(cell);
            // On the grid a watch whose value the game doesn't know shows 0.
            const bool valued = symbol == Watch && value != gridValues_.end();
            LabelWatch(view, valued ? WatchFace(value->second) : "");
            DressPorthole(view, symbol == kEmptyCell);
        };
        for (int cell = 0; cell < kWatchGrid.CellCount(); ++cell) {
            Node& picture = board.reels->Cell(cell).icon->GetNode();
            Hidden(AddImage(picture, "PortholeShine", "PortholeShine")).GetNode().Stretch();
            Hidden(AddImage(picture, "PortholeGlint", "PortholeGlint")).GetNode().Stretch();
        }
        board_ = board;
        board.reels->spinSymbol = GridStripSymbol;
        board.reels->dressPasser = [this](int cell, int passer, int symbol) {
            Image& picture = board_->reels->ReelAt(cell).PasserAt(passer);
            // The empty portholes that run past are the red glass in a bought game too; at rest its own stay clear.
            picture.GetNode().color = symbol == kEmptyCell ? kRedGlass : kWhite;
            std::string text;
            if (symbol == Watch) {
                text = Random::Range(0, 5) < 4 ? kGridCredits[Random::Range(0, std::ssize(kGridCredits))]
                                               : WatchFace(kJackpotCodes[Random::Range(0, std::ssize(kJackpotCodes))]);
            }
            LabelPasser(picture, text);
        };
        reels->spinSymbol = StripSymbol;
        reels->dressPasser = [this](int reel, int passer, int symbol) {
            LabelPasser(reels->ReelAt(reel).PasserAt(passer),
                        symbol == Watch ? kStripCredits[Random::Range(0, std::ssize(kStripCredits))] : "");
        };
        board.reels->onLanded.Subscribe(*this, &AnchorOdysseyPlus_QvGM::OnGridCellLanded);
        gridFrame_ = GridFrame::AddTo(*watchGame_, window.position.XY(), size, kRowsAtStart);
        freeArt_ = FreeArt::AddTo(scene, stage, grid, size);
        freeArt_->AddRowSweeps(*board.reels);
        buyLook_ = BuyButton::AddTo(*buy_, [this](int step) { return gridFrame_->EdgeShift(step); });
        // Beside the grid, under the game's title: the spins left, on the bar of the game's kind, and what the game
        // has won.
        panel_ = MiniGamePanelControl::AddTo(scene, kPanelAt);
        panel_->Hold(freeArt_->Title(), freeArt_->ResultPanel());
        Node& shell = panel_->Shell();
        wonBar_ = SpinBar::AddTo(shell, "ReSpinBar", {0, kBarY},
                                 {.plate = "SpinBarWon", .label = "SpinLamp", .labelOff = "SpinLampOff", .labels = 3});
        boughtBar_ =
            SpinBar::AddTo(shell, "ReSpinBarBuyFree", {0, kBarY},
                           {.plate = "SpinBarBought", .label = "SpinLampGold", .labelOff = "SpinLampOff", .labels = 5});
        Text& win = AddText(shell, "WatchGameWin", "", {0, kWinY}, {180, 40}, {.size = 28, .outline = 3});
        gameWin_ = NumberLabel::AddTo(win);
        // The rope hangs beside the reels as well as beside the grid, just above the watch game's layer.
        AddRope(stage);
        rope_->GetNode().SetSiblingIndex(watchGame_->SiblingIndex() + 1);
        gameWin_->format = [](double value) { return "$ " + ScoreText(value); };
        watchGame_->SetActive(false);
        GameHistory::AddTo(scene, Records());
        DebugCtrl = AddNode(scene, "DebugOverlay").Add<AnchorOdysseyPlus_Debug>();
    }

    // While a reel is held for a third watch a veil lies over the reels: the held reel stands above it, and so do the
    // watches that have landed.
    void AddWarningMask() {
        Node& mask = Hidden(AddNode(reels->GetNode(), "WarningMask"));
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            AddBox(mask, fmt::format("Veil{}", cell), kWarningVeil, reels->CellPosition(cell), reels->CellSize());
        }
        warningMask_ = mask;
    }

    // The veil over every cell but the held reel's, until it lands, and the landed watches'.
    void ShowWarningMask(bool on) {
        warningMask_->SetActive(on);
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const bool above = kGrid.ReelOf(cell) == raisedReel_ || std::ranges::find(ringing_, cell) != ringing_.end();
            warningMask_->Child(fmt::format("Veil{}", cell)).SetActive(!above);
        }
    }

    // The rope that hauls the grid a row taller: it hangs beside the grid, swinging, and is pulled down and let go
    // as a row fills. It turns about the point it hangs from. It comes in with the watch game, and with the close of
    // a purchase's bubble, which takes its place while it shows; once in, it stays, beside the reels too.
    void AddRope(Node& parent) {
        Node& rope = Hidden(AddNode(parent, "Rope", {kSideColumnX, kRopeTop}));
        AddBox(rope, "RopeLine", kRopeColour, {0, -kRopeLength / 2}, {kRopeWidth, kRopeLength}, kRopeWidth / 2);
        AddImage(rope, "RopeHook", "RopeHook", {0, -kRopeLength - 30}, {96, 96});
        rope_ = rope.Add<Animator>();
        rope_->Add(Clip("Swing", kRopeSwing).Looping().Sway(kRopeSway));
        rope_->Add(
            Clip("Pull", kRopeHaul + kRopeLetGo).During(0, kRopeDown).Slide({0, 0}, {0, -kRopePull}, Ease::OutQuad));
        rope_->Add(Clip("Release", kRopeRelease).Slide({0, -kRopePull}, {0, 0}, Ease::OutBack));
        rope_->Then("Release", "Swing");
    }

    void SwingRope() {
        rope_->GetNode().SetActive(true);
        rope_->Play("Swing");
    }

    void OnCreate() override {
        SlotGame::OnCreate();
        Room().SetLineMinLimit(std::ssize(kLines));
        // The room's odds as the seat was taken; a list short of eight is taken as it is, and matches nothing it lacks.
        const std::vector<int>& roomOdds = Round().LineMagnificationForm;
        if (roomOdds.size() >= SpecialWatchOdds::kCount) {
            SpecialWatchOdds::Get().SetSpecialWatchOdd(roomOdds);
        } else {
            SpecialWatchOdds::Get().odds = roomOdds;
        }
    }

    void OnStart() override {
        SlotGame::OnStart();
        // The deck's music fades as a reel is held for a third watch.
        reels->onHold.Subscribe(*this, [this](int) { GameAudio().StopSong(cues.normalSong); });
        reels->hintsUntilLanded = true;
        winShow->dimming = kLineDimming;
        DebugCtrl->CloseAllDisplayObj();
        DebugCtrl->SetActive(DebugMode);
    }

    // A tap that closes the big-win display after a watch game brings the deck's music back with it.
    void 點擊命令() override {
        const bool closesBigWin = quiet_ && !_S->Is<Slot_State_Reset>() && mBigWinArtController->IsOpen;
        SlotGame::點擊命令();
        if (closesBigWin) {
            quiet_ = false;
            關閉中獎動畫();
        }
    }

    Ref<AnchorOdysseyPlus_Debug> DebugCtrl;
    bool& DebugMode = OverlaySwitch::Get().on;

    // The win show closes: the big-win song stops, and outside the watch game the deck's music comes back.
    void 關閉中獎動畫() override {
        SlotGame::關閉中獎動畫();
        if (GameAudio().IsSpecialSongPlaying(Song::AnchorOdysseyPlus_MegaWin)) {
            GameAudio().StopSong(Song::AnchorOdysseyPlus_MegaWin);
        }
        if (step_.empty()) {
            CheckBGM();
        }
    }

private:
    WatchStake StakeNow() const {
        return {.betUnit = Room().GetBetUnitValue(), .lines = MainUser().LineCount, .totalBet = MainUser().TotalBet};
    }
    WatchOdds OddsNow() const { return {.odds = SpecialWatchOdds::Get().odds, .bought = bought_}; }

    // The big-win display closes, its song with it, and the deck's music comes back; the lines stay lit, and the
    // award's stage ends.
    void CloseBigWinDisplay() {
        mBigWinArtController->StopShow();
        winShow->EndAnimState();
        if (GameAudio().IsSpecialSongPlaying(Song::AnchorOdysseyPlus_MegaWin)) {
            GameAudio().StopSong(Song::AnchorOdysseyPlus_MegaWin);
        }
        quiet_ = false;
        if (step_.empty()) {
            CheckBGM();
        }
    }

    // A confirmed purchase, the player's or auto buy's: the seat is held until the bought game is over, and the spin
    // button waits while the bubble shows.
    void ArmBoughtGame() {
        buyLook_->ShowBought(true);
        GameAudio().PlaySound(AnchorOdysseyPlus_BuyFreeButton_O);
        GameAudio().PlaySound(AnchorOdysseyPlus_BuyFreeOP);
        bubble_->SetActive(true);
        rope_->GetNode().SetActive(false);
        Flags().準備完成 = false;
        After(kBoughtBubble, [this] {
            bubble_->SetActive(false);
            SwingRope();
            Flags().準備完成 = true;
        });
        Round().IndepGameMode = 1;
        Round().SCWild_X = 1;
        MainPlaneManager::Instance()->IndepLockExit(true);
    }

    void EndBoughtMode() {
        buyLook_->ShowBought(false);
        Round().IndepGameMode = 0;
        Round().SCWild_X = 0;
        Round().IgnoreBetCheck = false;
        MainPlaneManager::Instance()->IndepLockExit(false);
    }

    // A result left unshown: the watch game the seat had begun.
    void Resume() override {
        HistorySpoiler() = false;
        // The free-game counters mean nothing here: the watch game is shown from its lists.
        Round().FreeGameAction = false;
        Round().FreeGameRoundTotal = Round().FreeGameRound = 0;
        recovering_ =
            Round().SlotInfo.size() >= static_cast<std::size_t>(kGrid.CellCount()) && !Round().EnemyFightMove.empty();
        if (!recovering_) {
            EndBoughtMode();
        }
        quiet_ = recovering_;
    }

    // After a watch game, or its result shown on return, the deck's music waits for the next spin.
    bool CheckBGM() override { return !quiet_ && SlotGame::CheckBGM(); }

    // The watch game is not played again: the result board of its kind shows what it won, with the buy button's fire
    // lit under it and the spin button at rest, and the round ends there.
    Routine BeforeSpin() override {
        if (std::exchange(recovering_, false)) {
            // The spin button does nothing while the result board stands.
            Flags().準備完成 = false;
            mBetController->ControlPanelButton(true);
            MainPlaneManager::Instance()->IndepLockExit(true);
            step_ = "Disconnection Recovery";
            const double won = Round().Bonus;
            LocalTotalWin = won;
            MainUser().SetWinCredit(won);
            buyLook_->Glow(true);
            GameAudio().PlaySound(AnchorOdysseyPlus_FGresult);
            freeArt_->ShowResult(Round().IndepGameMode == 1, ScoreText(won), kResultText);
            co_await Seconds(kRecoveryBoard);
            PlayEnding(Round().IndepGameMode == 1);
            buyLook_->Glow(false);
            EndBoughtMode();
            freeArt_->ResetResult();
            mBetController->ControlPanelButton(false);
            EndStep();
            // The round ends as its celebration starts; the next spin closes it.
            const int type = GetAwardShowType(won);
            CelebratAnim_Start(type, GetAwardShowTime(type) + 0.01f, won);
            SocketController::SendActorGameEnd(false);
            Round().EnemyFightMove.clear();
            Flags().準備完成 = true;
            step_.clear();
        }
        // A game bought again during the celebration starts once its bubble has gone.
        if (std::exchange(rebought_, false)) {
            co_await Until([this] { return Time::Now() >= reboughtAt_ + kBoughtBubble; });
            if (PurchaseStands()) {
                點擊命令();
            } else if (IsBuySpin()) {
                ArmPurchase(0);
                EndBoughtMode();
            }
        }
        co_await SlotGame::BeforeSpin();
    }

    // Bought again half a second into the celebration that ends a bought game, while the credit and the room's
    // limits allow; otherwise auto play ends.
    Routine AutoBuy() {
        co_await Seconds(kRebuyAfter);
        const double price = buy_->Price();
        const int multiple = Room().IndepGameBetMulti;
        if (price > Room().IndepMaxRateLimit * multiple || MainUser().CurCredit() < price ||
            price < Room().IndepMinRateLimit * multiple) {
            UserInterfaceInfo().AutoReset();
            co_return;
        }
        ArmPurchase(price);
        ArmBoughtGame();
        rebought_ = true;
        reboughtAt_ = Time::Now();
    }

    // The celebration of the spin's win. Below eight times the bet there is none: without auto play the round ends
    // at once, with it the round waits the level's time. After the watch game it celebrates the whole round's win, a
    // second longer when auto buy buys the next game during it.
    Routine Celebrate() override {
        constexpr float kMargin = 0.01f;
        constexpr int kFirstShownType = 2;
        const double win = GetWinCredit_OnlySlot();
        const int type = GetAwardShowType(win);
        const float seconds = GetAwardShowTime(type);
        EndStep();
        if (playsWatchGame_) {
            const bool rebuy = std::exchange(rebuy_, false);
            if (rebuy) {
                StartRoutine(AutoBuy());
            }
            CelebratAnim_Start(type, seconds + (rebuy ? 1 : kMargin), win);
            co_await HoldWatchGameCelebration();
            co_return;
        }
        if (type < kFirstShownType) {
            CheckBGM();
            if (UserInterfaceInfo().CheckAuto()) {
                overlay_.second = "Award";
                co_await HoldCelebration(seconds + kMargin);
            }
            co_return;
        }
        overlay_.second = "Award";
        CelebratAnim_Start(type, seconds + kMargin, win);
        co_await HoldCelebration(seconds + kMargin);
    }

    // Until the celebration's time is up; a tap ends it only while the big-win art shows.
    Routine HoldWatchGameCelebration() {
        Flags().跳過滾動紀錄 = false;
        Flags().準備完成 = true;
        co_await EachTick([this] {
            if (std::exchange(Flags().跳過滾動紀錄, false) && mBigWinArtController->IsOpen) {
                關閉中獎動畫();
                return true;
            }
            return !winShow->AwardEnd;
        });
        EndCelebrationSong();
        EndStep();
    }

    // While a watch game is under way its watch cells end the wait too, the room storing them last. A purchase
    // answered without a watch game still ends it with its cells.
    bool HasResult() const override {
        return (Round().SCWild_X == 1 && !Round().LeftWild_X.empty()) || SlotGame::HasResult();
    }

    // The cells and the watch cells go out empty; the room stores the new ones. A confirmed purchase goes out at
    // the price of the bet as it is sent, whatever the bet was when it was confirmed.
    Routine WaitServer() override {
        if (DebugMode) DebugCtrl->SetSocketDisplay(false, false);
        Round().LeftWild_X.clear();
        const bool armed = IsBuySpin();
        if (armed) {
            ArmPurchase(buy_->Price());
        }
        Routine wait = SlotGame::WaitServer();
        if (armed && purchase == 0) {
            EndBoughtMode();  // the purchase lapsed: the spin goes out as an ordinary one
        }
        if (DebugMode) DebugCtrl->SetSocketDisplay(true, false);
        co_await wait;
        if (DebugMode) {
            const GameInfoGlobal& round = Round();
            DebugCtrl->SetDataDisplay(round.SlotInfo, round.EnemyFightMove, round.JPGameInfo, round.LeftWild_X,
                                      round.PlayerFightMove, round.RightWild_X, round.WheelInfo);
            DebugCtrl->SetSocketDisplay(false, true);
        }
    }

    // The developer's overlay names the state and its step.
    void OnFrame() override {
        SlotGame::OnFrame();
        if (!DebugMode || !_S) {
            return;
        }
        // At rest the reset state waits for the result; its first two steps last a frame each.
        const auto [state, step] = recovering_ || step_ == "Disconnection Recovery"
                                       ? std::pair{"Disconnection", "Disconnection Recovery"}
                                   : _S->Is<Slot_State_Reset>()   ? std::pair{"Reset", "StartWait"}
                                   : _S->Is<Slot_State_RollRun>() ? std::pair{"RollRun", "RollRun"}
                                                                  : overlay_;
        DebugCtrl->SetStateDisplay(fmt::format("AnchorOdysseyPlus_State_{}", state), step);
    }

    void StartRound() override {
        quiet_ = false;
        StopSwinging();
        handedOn_.clear();
        SlotGame::StartRound();
        bought_ = purchase > 0;
        // A purchase answered without the watch game keeps its price off the shown credit for its round, which the
        // count of the win settles to the server's credit; the game is no longer bought, so the next spin is plain.
        if (bought_ && Round().EnemyFightMove.empty()) {
            bought_ = false;
            EndBoughtMode();
        }
    }

    // Every round is charged, the one that opens the watch game included: the price when it is bought.
    void 局數計數() override {
        if (UserInterfaceInfo().CheckAutoType() == kAutoCounted) {
            --UserInterfaceInfo().AutoTime;
        }
        CreditDeducten();
    }

    // What each watch of the board shows, from the stored scores and kinds.
    std::vector<int> BoardValues(const Board& board, const WatchLists& lists, const WatchOdds& odds) const {
        // A watch the lists lack shows nothing.
        std::vector<int> values(kGrid.CellCount(), kNoWatch);
        const WatchStake watchStake = StakeNow();
        std::size_t watch = 0;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (board.at(cell) != Watch) {
                continue;
            }
            // Every watch keeps its place, one the lists lack included.
            if (watch < lists.kinds.size() && watch < lists.scores.size()) {
                values[cell] = WatchValue(lists.kinds[watch], lists.scores[watch], watchStake, odds);
            }
            ++watch;
        }
        return values;
    }

    // The seat's last board shows its watches' values too.
    void ShowFirstBoard() override {
        const Board stored = SymbolsOf(Round().SlotInfo);
        if (std::ssize(stored) == kGrid.CellCount()) {
            boardValues_ = BoardValues(stored, StoredLists(),
                                       {.odds = SpecialWatchOdds::Get().odds, .bought = Round().IndepGameMode == 1});
        }
        SlotGame::ShowFirstBoard();
    }

    Outcome Evaluate(const Board& board) override {
        lists_ = StoredLists();
        boardValues_ = BoardValues(board, lists_, OddsNow());
        const WatchStake watchStake = StakeNow();
        Outcome result{.wins = LineWinsOf(board, stake)};
        playsWatchGame_ = WatchCount(board) >= kWatchesForFreeGame && !lists_.perRound.empty();
        plan_.clear();
        if (playsWatchGame_) {
            plan_ = PlanWatchGame(lists_, watchStake, OddsNow(), [](int n) { return Random::Range(0, n); });
            // The opening round's watches are the board's: each falls from where it stood on the reels to the bottom
            // of its column, and is then shown in the cell it rests in.
            std::vector<WatchLanding>& opening = plan_.front().landings;
            std::size_t watch = 0;
            for (int cell = 0; cell < kGrid.CellCount() && watch < opening.size(); ++cell) {
                if (board.at(cell) == Watch) {
                    WatchLanding& landing = opening[watch++];
                    landing.shownAt = FreeCellOf(cell);
                    landing.fallsTo = ColumnOf(landing.shownAt);
                }
            }
            result.extra = WatchGameWin(lists_);
        }
        return result;
    }

    // A celebrated win plays the big-win song in place of the deck's music; the music-only level plays the song
    // without the big-win art.
    void CelebratAnim_Start(int type, float seconds, double win) override {
        SlotGame::CelebratAnim_Start(type, seconds, win);
        const bool music = type >= kFirstCelebratedType || type == kMusicOnlyCelebration;
        if (music && !GameAudio().IsSpecialSongPlaying(Song::AnchorOdysseyPlus_MegaWin)) {
            GameAudio().StopSong(cues.normalSong);
            GameAudio().PlaySong(Song::AnchorOdysseyPlus_MegaWin);
        }
    }

    bool Anticipates(int reel) const override {
        int watches = 0;
        for (int before = 0; before < reel; ++before) {
            for (const int cell : kGrid.CellsOf(before)) {
                watches += reels->mResult.at(cell) == Watch ? 1 : 0;
            }
        }
        return watches >= 2;
    }

    void PaintCell(CellView& view, int cell) override {
        const int symbol = reels->mResult.at(cell);
        view.Show(symbol);
        const bool known = symbol == Watch && cell < std::ssize(boardValues_);
        const bool handedOn = std::ranges::find(handedOn_, cell) != handedOn_.end();
        LabelWatch(view,
                   known && (handedOn || WrittenOnReels(boardValues_[cell])) ? WatchFace(boardValues_[cell]) : "");
    }

    // The first watch of a landed reel rings once, or, once two watches are in, swings and keeps swinging; as the
    // second watch comes in, those before it start swinging too. A skipped or turbo spin, and the last reel, show
    // theirs coming on once, silent, and then still. The reel after it, held for a third watch, shows its frame as this
    // one lands.
    void OnReelLanded(int reel) override {
        // Each reel's stop sound starts again, cutting off the one before.
        GameAudio().StopSound(AnchorOdysseyPlus_RollStop);
        GameAudio().PlaySound(AnchorOdysseyPlus_RollStop);
        const bool last = reel == kGrid.Reels() - 1;
        const bool hurried = Flags().跳過滾動紀錄 || CheckQuick();
        const bool holdsNext = !last && !hurried && Anticipates(reel + 1);
        if (reel == raisedReel_) {
            raisedReel_ = -1;
        }
        if (holdsNext) {
            reels->ShowHint(reel + 1, true);
            raisedReel_ = reel + 1;
        }
        const Cells cells = kGrid.CellsOf(reel);
        const auto isWatch = [this](int cell) { return reels->mResult.at(cell) == Watch; };
        const auto first = std::ranges::find_if(cells, isWatch);
        landedWatches_ += static_cast<int>(std::ranges::count_if(cells, isWatch));
        const bool still = hurried || last;
        if (landedWatches_ == 2 && !still) {
            for (const int cell : ringing_) {
                Swing(cell, true);
            }
        }
        if (first != cells.end()) {
            ringing_.push_back(*first);
            // The watch that the reel hands on writes whatever it is worth.
            handedOn_.push_back(*first);
            PaintCell(reels->Cell(*first), *first);
            if (still) {
                Animate(*first, kWatchOn);
            } else {
                GameAudio().StopSound(AnchorOdysseyPlus_RollStop);
                if (landedWatches_ >= 2) {
                    GameAudio().PlaySound(AnchorOdysseyPlus_WatchSwing);
                    Swing(*first, true);
                } else {
                    GameAudio().PlaySound(AnchorOdysseyPlus_WatchHit);
                    reels->Cell(*first).Land();
                }
            }
        }
        ShowWarningMask(holdsNext || (warningMask_->ActiveSelf() && !last));
    }

    // A watch swinging on its chain, about its top.
    void Swing(int cell, bool on) {
        if (on || reels->Cell(cell).icon->GetNode().Find<Animator>() != nullptr) {
            Animate(cell, on ? "Swing" : "Still");
        }
    }

    // A landed watch at rest, swinging on its chain, or coming on once in the grid's look, as it does when it lands
    // in a hurried spin or on the last reel.
    void Animate(int cell, const char* clip) {
        Node& picture = reels->Cell(cell).icon->GetNode();
        auto* watch = picture.Find<Animator>();
        if (watch == nullptr) {
            watch = &picture.Add<Animator>();
            watch->Add(Clip("Still", kWatchSwing))
                .Add(Clip("Swing", kWatchSwing).Looping().Sway(kWatchSway))
                .Add(Clip(kWatchOn, kWatchOnSeconds).Zoom(kWatchOnFrom, 1, Ease::OutBack));
        }
        watch->Play(clip);
    }

    void StopSwinging() {
        for (const int cell : ringing_) {
            Swing(cell, false);
        }
        ringing_.clear();
        landedWatches_ = 0;
    }

    Routine ShowScore() override {
        overlay_ = {"ScoreAnimation", playsWatchGame_ ? "EnterFreeGame" : "Score"};
        return SlotGame::ShowScore();
    }

    // After the watch game the round ends with its celebration, the free-game state standing at no step.
    Routine HoldEnd() override {
        if (!playsWatchGame_) {
            overlay_.second = "End";
        }
        return SlotGame::HoldEnd();
    }

    // The lines first; the watches are counted when the watch game ends.
    void ShowWins() override {
        StopSwinging();
        Outcome lines = outcome;
        lines.extra = 0;
        winShow->dims = std::ranges::any_of(lines.wins, [](const Win& win) { return win.count >= kDimmingRun; });
        winShow->ShowAll(lines);
        // A round that wins the watch game rings its watches instead.
        if (lines.Total() > 0 && !playsWatchGame_) {
            PlayOnce(AnchorOdysseyPlus_Bingo);
        }
        winShow->HighlightFor(times.highlight);
    }

    Routine ShowFeatures() override {
        if (playsWatchGame_) {
            co_await PlayWatchGame();
        }
    }

    // --- The watch game ---

    Routine PlayWatchGame() {
        const double lineWin = outcome.Total() - outcome.extra;
        GameAudio().StopSong(cues.normalSong);
        // The buy button stays in view, live to the eye though it takes no tap; a won game's is dimmed.
        buyLook_->OnEnterFG();
        if (!bought_) {
            buyLook_->Lock();
        }
        // The watches that the reels handed on as they landed, the first of each reel, ring; a reel's later watches
        // stay as they are.
        for (const int cell : handedOn_) {
            reels->Cell(cell).Land();
            GameAudio().PlaySound(AnchorOdysseyPlus_WatchBingo);
        }
        Round().SCWild_X = 1;
        Round().IndepGameMode = 1;
        Round().IgnoreBetCheck = true;
        MainPlaneManager::Instance()->IndepLockExit(true);
        mBetController->ControlPanelButton(true);
        step_ = "NotBy_FreeOpening";
        co_await CountIntoWatchGame(lineWin);
        // The free-game state runs its steps against its waiting clock: it is in a step of its own only while the
        // grid spins.
        overlay_ = {"SmallGame", "WaitingState"};
        winShow->Clear();
        // The watch game is no round in play, but the records hold its round back until it is over.
        UserInterfaceInfo().IsPlaying = false;
        HistorySpoiler() = true;

        // The opening.
        co_await Seconds(kOpeningSound);
        GameAudio().PlaySound(AnchorOdysseyPlus_GerneralFreeOP);
        freeArt_->OpenOpening(Tr(bought_ ? "aop.bought_game" : "aop.watches_fall"));
        co_await Seconds(kOpeningMusic - kOpeningSound);
        GameAudio().PlaySong(bought_ ? Song::AnchorOdysseyPlus_BuyFreeGameBGM : Song::AnchorOdysseyPlus_FreeGameBGM);
        OpenGrid(lineWin);
        co_await Seconds(kOpeningEnd - kOpeningMusic);
        freeArt_->CloseOpening();
        // A bought game's bar opens without a count; a won game's with the spins of its first round.
        Bar().Open(bought_ ? 0 : plan_.front().spinsLeft);

        for (std::size_t r = 0; r < plan_.size(); ++r) {
            const WatchRound& round = plan_[r];
            if (r > 0) {
                step_ = "StartRoll";
                overlay_.second = "Rolling";
                co_await SpinGrid(round);
                overlay_.second = "WaitingState";
            } else {
                // The opening spin's watches are on the grid from the start, where they stood on the reels.
                Board shown = grid_;
                board_->Open(shown, ShowUp(round, shown));
            }
            step_ = "Drop";
            co_await LandWatches(round);
            // The count of each round, the first's too, shows once its watches are in.
            ShowSpinsLeft(r);
            if (round.landings.empty() && r + 1 < plan_.size()) {
                co_await Seconds(kNoCatchWait);
            }
        }
        step_ = "Result";
        co_await CountColumns(lineWin);
        step_ = "CelebrateBoard";
        co_await CloseGrid(lineWin + outcome.extra);
    }

    // Over a second the line win counts into the shown win and the credit; the watches' scores are not shown as won
    // until the watch game is over.
    Routine CountIntoWatchGame(double lineWin) {
        const double from = MainUser().ArtCredit();
        const double to = CreditBeforeShows() - WatchGameWin(lists_);
        const double begun = Time::Now();
        co_await Until([&] {
            const double share = std::clamp((Time::Now() - begun) / kIntoWatchGame, 0.0, 1.0);
            MainUser().SetArtWinCredit(lineWin * share);
            MainUser().SetArtCredit(from + (to - from) * share);
            return share >= 1;
        });
    }

    void OpenGrid(double lineWin) {
        gridValues_.clear();
        held_.clear();
        grid_.assign(kWatchGrid.CellCount(), kEmptyCell);
        ClearRowLights();
        board_->OpenRows(kRowsAtStart);
        board_->Open(grid_, {});
        wonBar_->Close();
        boughtBar_->Close();
        gridFrame_->Dress(bought_);
        Zoom(0);
        gameWin_->Set(lineWin);
        reels->GetNode().SetActive(false);
        ShowNightDeck(true);
        watchGame_->SetActive(true);
        panel_->Show(true);
        freeArt_->Switch(bought_);
        SwingRope();
        if (!bought_) {
            NormalIntoFreeReelsAlpha();
        }
    }

    // A won game's grid: its cells are drawn at full strength, and every empty porthole is tinted a translucent red
    // and loses its glass shine and its glint.
    void NormalIntoFreeReelsAlpha() {
        board_->reels->GetNode().alpha = 1;
        redPortholes_ = true;
        for (int cell = 0; cell < kWatchGrid.CellCount(); ++cell) {
            board_->reels->Repaint(cell);
        }
    }

    void DressPorthole(CellView& view, bool empty) {
        Node& picture = view.icon->GetNode();
        picture.color = empty && redPortholes_ ? kRedGlass : kWhite;
        for (const char* part : {"PortholeShine", "PortholeGlint"}) {
            picture.Child(part).SetActive(empty && !redPortholes_);
        }
    }

    // The watch game is played at night: the night sky fades in over the dusk, lit by fire for a bought game, and the
    // grid's own frame takes the place of the reels' frame and backing.
    void ShowNightDeck(bool on) {
        constexpr float kSkyFade = 0.8f;
        constexpr Color kFireLit = Rgb(0xFFB27A);
        for (const char* part : {"Back", "Frame", "Lanes"}) {
            reels->GetNode().Parent()->Child(part).SetActive(!on);
        }
        if (Node* sky = freeGamePanel->scenery.Get()) {
            Tweens::Kill(*sky);
            sky->SetActive(true);
            if (on) {
                sky->color = bought_ ? kFireLit : Rgb(0xFFFFFF);
            }
            Tweens::Fade(*sky, on ? 1 : 0, kSkyFade).OnComplete([sky = freeGamePanel->scenery] {
                sky->SetActive(sky->alpha > 0);
            });
        }
    }

    void ShowSpinsLeft(std::size_t r) {
        const int left = plan_[r].spinsLeft;
        if ((r == 0 && left != 0) || (r > 0 && left != plan_[r - 1].spinsLeft)) {
            GameAudio().PlaySound(AnchorOdysseyPlus_RespinTimeChanged);
            wonBar_->ClearLabels();
            boughtBar_->ClearLabels();
        }
        Bar().Open(left);
    }

    SpinBar& Bar() const { return bought_ ? *boughtBar_ : *wonBar_; }

    // The open cells that hold no watch spin, and stop from the top row down; this round's watches are caught.
    // A round's watches show up in the cells they fall from, which are the cells they rest in when they don't fall;
    // a cell that already holds a watch keeps it. Returns the cells that show one.
    Cells ShowUp(const WatchRound& round, Board& board) {
        shownUp_.clear();
        for (const WatchLanding& landing : round.landings) {
            const int cell = GridCell(landing.shownAt);
            if (grid_.at(cell) != Watch) {
                board[cell] = Watch;
                gridValues_[cell] = landing.value;
                shownUp_.push_back(cell);
            }
        }
        return shownUp_;
    }

    Routine SpinGrid(const WatchRound& round) {
        GameAudio().PlaySound(AnchorOdysseyPlus_FreeRollStart);
        Board next = grid_;
        const Cells caught = ShowUp(round, next);
        co_await board_->SpinFromTop(next, caught, kCellGap);
    }

    // A cell that stops sounds the reel's stop, unless it catches a watch.
    void OnGridCellLanded(int cell) {
        if (std::ranges::find(shownUp_, cell) != shownUp_.end()) {
            return;
        }
        GameAudio().StopSound(AnchorOdysseyPlus_RollStop);
        GameAudio().PlaySound(AnchorOdysseyPlus_RollStop);
    }

    // The watches leave the cells they showed up in for the cells they rest in, falling down their column.
    Routine LandWatches(const WatchRound& round) {
        if (round.landings.empty()) {
            co_return;
        }
        ReelSet& cells = *board_->reels;
        for (const int cell : shownUp_) {
            cells.mResult.at(cell) = kEmptyCell;
            gridValues_.erase(cell);
        }
        for (const WatchLanding& landing : round.landings) {
            const int cell = GridCell(landing.cell);
            grid_[cell] = Watch;
            gridValues_[cell] = landing.value;
            held_.push_back(cell);
            cells.mResult.at(cell) = Watch;
        }
        shownUp_.clear();
        Cells held;
        for (int cell = 0; cell < kWatchGrid.CellCount(); ++cell) {
            if (grid_[cell] == Watch) {
                held.push_back(cell);
            }
        }
        board_->Open(cells.mResult, held);
        bool anyDrop = false;
        for (const WatchLanding& landing : round.landings) {
            if (landing.shownAt != landing.fallsTo) {
                anyDrop = true;
                PlayOnce(AnchorOdysseyPlus_WatchDrop);
                StartRoutine(DropWatch(GridCell(landing.cell), GridCell(landing.shownAt), GridCell(landing.fallsTo),
                                       kDropSeconds));
            }
        }
        co_await Seconds(anyDrop ? kAfterDrop : kAfterLanding);
        for (const int row : round.rowsFilled) {
            const bool opensRow = row < kGrowingRows;
            After(RowLightDelay(opensRow, anyDrop) - (anyDrop ? kAfterDrop : kAfterLanding), [this, row] {
                GameAudio().PlaySound(AnchorOdysseyPlus_WatchLine);
                board_->LightRow(row, kRowLight);
                freeArt_->SweepRow(row);
            });
        }
        // A round that fills one of the first three rows or more hauls the grid once, with the voice of the last row
        // it fills, to as many rows as its full rows open.
        if (std::ranges::none_of(round.rowsFilled, [](int row) { return row < kGrowingRows; })) {
            co_return;
        }
        GameAudio().PlaySound(kRopePulls[std::min(round.rowsFilled.back(), kGrowingRows - 1)]);
        GameAudio().PlaySound(AnchorOdysseyPlus_RopePulled);
        rope_->Play("Pull");
        co_await Seconds(kRopeHaul);
        GameAudio().PlaySound(AnchorOdysseyPlus_Extend);
        const int fullRows = round.fullRowsBefore + static_cast<int>(round.rowsFilled.size());
        const int rowsBefore = board_->OpenRowCount();
        board_->OpenRows(OpenRowsFor(fullRows), kZoomSeconds);
        const int step = board_->OpenRowCount() - kRowsAtStart;
        Zoom(step);
        ShowRowsLater(rowsBefore, board_->OpenRowCount(), RowOpening(step));
        // The rope is held down until it is let go to swing again.
        co_await Seconds(kRopeLetGo);
        rope_->Play("Release");
        co_await Seconds(kAfterZoom - kRopeLetGo);
    }

    // An empty porthole behind a grid cell, in the cell's place.
    Node& EmptyStandIn(int cell) {
        ReelSet& cells = *board_->reels;
        const std::string name = fmt::format("EmptyStandIn{}", cell);
        Node* stand = cells.GetNode().FindChild(name);
        if (stand == nullptr) {
            const Node& icon = cells.Cell(cell).icon->GetNode();
            stand = &AddImage(cells.GetNode(), name, SymbolSprite(kEmptyCell), {}, icon.size).GetNode();
            const Vec2 icons = icon.WorldScale();
            const Vec2 set = cells.GetNode().WorldScale();
            stand->scale = {icons.x / set.x, icons.y / set.y, 1};
        }
        stand->position = cells.ReelAt(cell).GetNode().position;
        stand->color = redPortholes_ ? kRedGlass : kWhite;
        stand->SetSiblingIndex(0);
        stand->SetActive(true);
        return *stand;
    }

    // The cells of the rows that the grid grows by come in a moment into its zoom.
    void ShowRowsLater(int from, int to, float seconds) {
        Cells cells;
        for (int row = from; row < to; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                cells.push_back(GridCell(row * kColumns + column));
            }
        }
        for (const int cell : cells) {
            board_->reels->ReelAt(cell).GetNode().SetActive(false);
        }
        After(seconds, [this, cells] {
            for (const int cell : cells) {
                board_->reels->ReelAt(cell).GetNode().SetActive(true);
            }
        });
    }

    // The cell's watch falls from the cell above along its path, a point a frame, and rests in its own place; one that
    // falls to another cell is shown in its own place as the round's watches are shown.
    Routine DropWatch(int cell, int from, int to, float seconds) {
        ReelSet& cells = *board_->reels;
        Node& reel = cells.ReelAt(cell).GetNode();
        const Vec3 home = reel.position;
        reel.SetSiblingIndex(cells.GetNode().ChildCount() - 1);
        // While its watch is away the cell shows an empty porthole.
        Node& stand = EmptyStandIn(cell);
        const Vec2 end = cells.ReelAt(to).GetNode().position.XY();
        const std::vector<Vec2> path = DropPath(cells.ReelAt(from).GetNode().position.XY(), end,
                                                kBounceShare * cells.Cell(cell).icon->GetNode().size.y);
        reel.position = {path.front().x, path.front().y, home.z};
        double elapsed = 0;
        co_await Until([&] {
            if (elapsed >= seconds) {
                return true;
            }
            elapsed += Time::Delta();
            const Vec2 at = path[DropStep(elapsed, seconds, path.size())];
            reel.position = {at.x, at.y, home.z};
            return false;
        });
        if (to != cell) {
            reel.position = {end.x, end.y, home.z};
            co_await Seconds(kAfterDrop - seconds);
        }
        reel.position = home;
        stand.SetActive(false);
    }

    void ClearRowLights() {
        board_->ClearLights();
        freeArt_->DefaultHorizontalEff();
    }

    // The grid's size, on its frame and on the buy button: 0 at three rows, then one step for each row added.
    void Zoom(int step) {
        gridFrame_->Zoom(step);
        freeArt_->Resize(gridFrame_->WindowAt(step), step == 0 ? 0 : kZoomSeconds);
        buyLook_->BuyFreeButton(static_cast<BuyButton::ButtonState>(step));
    }

    // The watch game's closing sound, of its kind, as it leaves its result board.
    static void PlayEnding(bool bought) {
        GameAudio().PlaySound(bought ? AnchorOdysseyPlus_BuyFreeED : AnchorOdysseyPlus_GeneralFreeED);
    }

    // A watch of the grid plays its pay once as its column is counted, and then stays as it is.
    static void PayOnce(CellView& view) {
        constexpr float kWatchPay = 0.6f;
        Node& picture = view.icon->GetNode();
        auto* pay = picture.Find<Animator>();
        if (pay == nullptr) {
            pay = &picture.Add<Animator>();
            // At rest whenever the cell is shown again.
            pay->Add(Clip("Still", kWatchPay)).Add(Clip("Pay", kWatchPay).Pulse(0.2f));
        }
        pay->Play("Pay");
    }

    // Column by column, the watches pay and the game's win counts up to what they have paid so far. From the second
    // column on each column first cuts the pay sound, so that its own watches are heard afresh.
    Routine CountColumns(double lineWin) {
        GameAudio().StopSong(Song::AnchorOdysseyPlus_FreeGameBGM);
        GameAudio().StopSong(Song::AnchorOdysseyPlus_BuyFreeGameBGM);
        GameAudio().PlaySound(AnchorOdysseyPlus_FGresultCounting);
        const auto pays = ColumnPays(plan_, StakeNow(), OddsNow());
        Bar().ShowResult();
        co_await Seconds(kRowLightsOff);
        ClearRowLights();
        co_await Seconds(kCountFirst - kRowLightsOff);
        double sum = lineWin;
        for (int column = 0; column < kColumns; ++column) {
            if (column > 0) {
                GameAudio().StopSound(AnchorOdysseyPlus_WatchPay);
            }
            sum += pays[column];
            gameWin_->CountTo(sum, kCountRun);
            Bar().CountTo(sum, kCountRun);
            bool pays = false;
            for (const int cell : kWatchGrid.CellsOf(column)) {
                if (grid_[cell] == Watch) {
                    PayOnce(board_->reels->Cell(cell));
                    pays = true;
                }
            }
            // Only the column's watches sound as they pay; an empty column is silent.
            if (pays) {
                PlayOnce(AnchorOdysseyPlus_WatchPay);
            }
            co_await Seconds(kCountEach);
        }
        co_await Seconds(kCountEnd - kCountFirst - kColumns * kCountEach);
        // The last column's pay is cut off as the count ends.
        GameAudio().StopSound(AnchorOdysseyPlus_WatchPay);
    }

    // The result board shows the server's total over the deck's own reels: as it opens the grid and the watch game's
    // art go, and the sky turns back to dusk. When it closes the grid's size is set back to three rows.
    Routine CloseGrid(double total) {
        GameAudio().StopSound(AnchorOdysseyPlus_FGresultCounting);
        GameAudio().PlaySound(AnchorOdysseyPlus_FGresult);
        freeArt_->ShowResult(bought_, ScoreText(total), kResultText);
        reels->GetNode().SetActive(true);
        watchGame_->SetActive(false);
        panel_->Show(false);
        buyLook_->BuyFreeButton(BuyButton::ButtonState::None);
        ShowNightDeck(false);
        freeArt_->Reset();
        redPortholes_ = false;
        ClearRowLights();
        wonBar_->Close();
        boughtBar_->Close();
        co_await Seconds(kResultBoard);
        step_ = "Leave";
        overlay_.second = "None";
        PlayEnding(bought_);
        Zoom(0);
        freeArt_->ResetResult();
        const bool wasBought = bought_;
        EndBoughtMode();
        buyLook_->OnExitFG();
        mBetController->ControlPanelButton(false);
        // Through the closing celebration the records show the watch game.
        HistorySpoiler() = false;
        quiet_ = true;
        // Auto buy buys the next game after any watch game, a won one too; otherwise a bought one ends auto play.
        if (UserInterfaceInfo().IsBuyIndepGame) {
            rebuy_ = true;
        } else if (wasBought) {
            UserInterfaceInfo().AutoReset();
        }
        bought_ = false;
        step_.clear();
        Round().FreeGameAction = false;
        Round().FreeGameRoundTotal = Round().FreeGameRound = 0;
        Round().EnemyFightMove.clear();
    }

    Ref<BuyPanel> buy_;
    Ref<BuyButton> buyLook_;
    Ref<FreeArt> freeArt_;
    Ref<MiniGamePanelControl> panel_;
    Ref<Node> watchGame_;
    Ref<HoldBoard> board_;
    Ref<GridFrame> gridFrame_;
    Ref<SpinBar> wonBar_;
    Ref<SpinBar> boughtBar_;
    Ref<NumberLabel> gameWin_;
    Ref<Animator> rope_;
    Ref<Node> bubble_;

    WatchLists lists_;
    std::vector<WatchRound> plan_;
    std::vector<int> boardValues_;
    std::map<int, int> gridValues_;
    Board grid_;
    Cells held_;
    Cells shownUp_;   // grid cells that show a watch of this round before it falls
    Cells ringing_;   // the first watch of each reel landed in this spin
    Cells handedOn_;  // the same, kept until the next spin
    Ref<Node> warningMask_;
    int raisedReel_ = -1;  // the held reel, drawn above the veil until it lands
    int landedWatches_ = 0;
    bool playsWatchGame_ = false;
    bool redPortholes_ = false;
    bool bought_ = false;
    bool recovering_ = false;
    bool quiet_ = false;     // the deck's music waits for the next spin
    bool rebuy_ = false;     // auto buy buys the next game during the closing celebration
    bool rebought_ = false;  // and has bought it
    double reboughtAt_ = 0;
    std::string step_;  // of the watch game or the recovery
    // The developer's overlay: the state the round is in, and that state's step, as the state would name them.
    std::pair<const char*, const char*> overlay_{"ScoreAnimation", "Start"};
};

// The lists of the watch game, or of the board's watches alone; the cells, or while a bought game waits the watch
// cells, are stored last, as they end the game's wait.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    const CellMap cells = decode::ToCells(decode::SentBoard(info));
    if (info.FreeGameAction == 1) {
        store.FreeGameAction = true;
        store.FreeGameRoundTotal = info.FreeGameTotalRound;
        store.FreeGameRound = info.FreeGameRound;
        LogInfo("FreeGame[True]  總局數={}, 已玩局數={}", store.FreeGameRoundTotal, store.FreeGameRound);
    } else {
        store.FreeGameAction = false;
        store.FreeGameRoundTotal = 0;
        store.FreeGameRound = 0;
    }
    std::vector<int> watchCells;
    if (info.FreeGameAction == 1 || store.IndepGameMode == 1) {
        store.EnemyFightMove = decode::Sent(info.EnemyFightMove, "EnemyFightMove");
        store.JPGameInfo = decode::Sent(info.ExtData2, "ExtData2");
        watchCells = decode::Sent(info.LeftWild_X, "LeftWild_X");
        store.PlayerFightMove = decode::Sent(info.PlayerFightMove, "PlayerFightMove");
        store.RightWild_X = decode::Sent(info.RightWild_X, "RightWild_X");
        store.WheelInfo = decode::Sent(info.WildMultiplier, "WildMultiplier");
    } else {
        store.EnemyFightMove.clear();
        store.JPGameInfo.clear();
        store.PlayerFightMove.clear();
        store.RightWild_X.clear();
        store.WheelInfo.clear();
        for (const auto& [cell, symbol] : cells) {
            if (symbol == Watch) {
                store.JPGameInfo = decode::Sent(info.ExtData2, "ExtData2");
                store.WheelInfo = decode::Sent(info.WildMultiplier, "WildMultiplier");
                break;
            }
        }
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    if (store.SCWild_X == 1) {
        store.SlotInfo = cells;
        store.LeftWild_X = watchCells;
    } else {
        store.LeftWild_X = watchCells;
        store.SlotInfo = cells;
    }
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("slot.help.line_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("aop.wild")}, {{Watch}, Tr("aop.watch"), Tr("aop.watch_text")}}),
            LinesPage(kGrid, kLines),
            RulesPage(Tr("aop.watch_game"), {Tr("aop.watch_game_text"), Tr("aop.rows_text"), Tr("aop.bought_text")})};
}

}  // namespace anchor_odyssey_plus

GameDescriptor DescribeAnchorOdysseyPlus() {
    using namespace anchor_odyssey_plus;
    return {.kinds = {GameKind::AnchorOdysseyPlus},
            .buildScene = [](Node& scene) { AddGameManager<AnchorOdysseyPlus_QvGM>(scene).BuildScene(scene); },
            // A settings notice that brings the room's eight watch odds hands them to the game.
            .room = {.decode = DecodeRound,
                     .onSettings = [] { SpecialWatchOdds::Get().SetSpecialWatchOdd(Round().LineMagnificationForm); }},
            .sounds = SoundsOf<AnchorOdysseyPlus_Song, AnchorOdysseyPlus_Sound>(),
            .help = Help(),
            // The machine lobby's top bar opens the player's records before a seat is taken.
            .addToLobby = [](Node& lobby) { AddHall(lobby, Records()); }};
}

}  // namespace gh
