// VenomFruit: a dark orchard of witches, queens and poisoned apples. Apple cards carry multipliers that pay when they
// chain from the left; a respin apple holds the apples and spins the other cells under three flames; a reverse game
// spins the reels back to a second board; scatters open free games, which can also be bought.
#include "base/Numbers.h"
#include "core/BetFormulas.h"
#include "core/SysManager.h"
#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "games/history/GameHistory.h"
#include "games/slots/VenomFruit/History.h"
#include "games/slots/VenomFruit/LineWinCount.h"
#include "games/slots/VenomFruit/Rules.h"
#include "games/slots/VenomFruit/WinEffects.h"
#include "games/slots/corsair_line/IndepLineGame.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/PlaneManager.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/HoldBoard.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace venom_fruit {

GH_ENUM(VenomFruit_Song, VenomFruit_BGM_FreeGameBGM, VenomFruit_BGM_NormalGameBGM, VenomFruit_BGM_RespinGameBGM,
        VenomFruit_BigWin);
GH_ENUM(VenomFruit_Sound, VenomFruit_BuyFree, VenomFruit_BuyFreeCheck, VenomFruit_Fire, VenomFruit_FireAdd,
        VenomFruit_MoneySound, VenomFruit_MoneySoundBGM, VenomFruit_ReelStop, VenomFruit_ReSpinBarShow,
        VenomFruit_ReSpinEnd_QueenEnd, VenomFruit_ReSpinEnd_SnowWhiteEnd, VenomFruit_ReSpinEnd_WitchEnd,
        VenomFruit_ReverseGame_End, VenomFruit_ReverseGame_Start, VenomFruit_Roll, VenomFruit_Symbol_Apple,
        VenomFruit_Symbol_Normal, VenomFruit_Symbol_Respin, VenomFruit_Symbol_Scatter01, VenomFruit_Symbol_Wild,
        VenomFruit_GetApplePrize01, VenomFruit_GetApplePrize02, VenomFruit_FreeGameEnd, VenomFruit_FreeGameStart,
        VenomFruit_ReverseGame_Start02, VenomFruit_ReSpinStart, VenomFruit_GameStart, VenomFruit_ReSpinEnd_QueenEnd02,
        VenomFruit_ReSpinEnd_SnowWhiteEnd02, VenomFruit_ReSpinEnd_WitchEnd02, VenomFruit_scatter_appear1,
        VenomFruit_scatter_appear2, VenomFruit_scatter_appear3, VenomFruit_scatter_appear4, VenomFruit_scatter_appear5,
        VenomFruit_apple_appear1, VenomFruit_apple_appear2, VenomFruit_apple_appear3, VenomFruit_apple_appear4,
        VenomFruit_apple_appear5);

using enum VenomFruit_Sound;
using Song = VenomFruit_Song;

const AudioTag kScatterLands[] = {VenomFruit_scatter_appear1, VenomFruit_scatter_appear2, VenomFruit_scatter_appear3,
                                  VenomFruit_scatter_appear4, VenomFruit_scatter_appear5};
const AudioTag kAppleLands[] = {VenomFruit_apple_appear1, VenomFruit_apple_appear2, VenomFruit_apple_appear3,
                                VenomFruit_apple_appear4, VenomFruit_apple_appear5};

constexpr CellDimming kDimmed{.picture = Gray(0.5f), .label = Gray(0.5f)};  // a won board as it turns back
// Behind a win only the symbols' pictures go grey: the apples' cards and multipliers over them keep their colours.
constexpr CellDimming kWonBoard{.picture = Gray(0.5f), .label = kWhite};

constexpr float kStopGap = 0.15f;
constexpr float kFreeStopGap = 0.4f;
constexpr float kFreeGameEntry = 3.6f;  // from the end of the round that won or bought it
constexpr float kFirstRoundHeld = 5;    // the round that won or bought it ends so long after its wins are shown
constexpr float kScattersCall = 1;      // the scatters' announcement of the free games, after their round's wins
constexpr float kScattersCallFor = 4;
constexpr float kEndPanel = 6.3f;
constexpr float kFreeGameBigWin = 3.9f;  // over the end panel, from its start
constexpr float kBoughtEndPanel = 4;
constexpr float kBoughtEndPanelAfter = 1;  // once what follows the last spin has reached its end panels
constexpr float kFreeGameEndAfter = 2;     // the same, for a won free game's end
// A bought game's last spin holds its total back so long after what follows the spin has begun (unless it respun),
// and then celebrates it for as long again and its celebration's own time, unless skipped.
constexpr float kBoughtTotalHeld = 120;
constexpr float kEndPanelSound = 1;
constexpr float kRebuyAfter = 5;
// The bought game's first round takes so many total bets off the shown credit, whatever the room's multiple.
constexpr double kBoughtRoundTakesBets = 100;
constexpr float kPurchaseShow = 3;
// A bought game taken up again with the seat holds the exit from so long after the scene starts.
constexpr float kResumedExitLockAfter = 0.2f;
constexpr int kConfirmRings = 3;  // a confirmed purchase rings so often, so far apart
constexpr float kConfirmRingGap = 0.85f;
constexpr float kWinCountUp = 0.25f;            // to the round's win
constexpr float kTotalCountWait = 0.5f;         // a free game's total, after the round's wins
constexpr float kTotalCountAfterRespin = 0.1f;  // after the apple respin's end; after a reverse game's, none
constexpr float kTotalCountUp = 0.5f;
constexpr float kSkyFade = 0.5f;     // to the reverse game's grey sky and back
constexpr float kReverseFrozen = 1;  // the credit stands so long before the reels turn back
constexpr float kReverseTail = 1;    // the round goes on so long after the sky has cleared
constexpr float kOutlineOut = 1;
constexpr float kOutlineMargin = 28;
constexpr float kAppleComesUp = 0.1f;  // after its reel stops, a respin apple's too; at once on a reel that turns back
// From there its card turns up so much later, a respin apple's a little later still.
constexpr float kAppleCardLead = 0.25f;
constexpr float kRespinAppleCardLead = 0.3f;
constexpr float kScatterComesUp = 0.2f;
constexpr float kScatterComesUpInTurbo = 0.1f;  // drawn over its neighbours, without its landing
constexpr float kLoneScattersLinger = 0.5f;     // after what follows the stops: one or two scatters open nothing
constexpr float kAfterStops = 0.3f;             // from the last reel's stop to what follows the spin
// What follows the spin waits so long after starting an apple respin, the scatters' call or nothing, before the buy
// button takes taps again and the end panels are due.
constexpr float kAfterFeatureStarts = 0.3f;
constexpr float kReverseStarts = 1;               // from what follows the spin to the reels turning back
constexpr float kLandingLinger = 1;               // a round that rang a landing and won nothing ends so long after that
constexpr Vec2 kRoundWinAt{-kSideColumnX, -150};  // under the buy button
constexpr Vec2 kRoundWinSize{170, 44};
constexpr float kRoundWinShow = 0.4f;
constexpr Vec2 kSpinsLeftAt{-kSideColumnX, 64};  // over the buy button
constexpr Vec2 kSpinsLeftSize{170, 60};
constexpr float kSpinsLeftComesUp = 0.4f;
constexpr float kShakeReach = 7;
constexpr float kReverseShake = 0.15f;

// The apple respin's pace, in seconds.
constexpr float kRespinLead = 2.8f;
constexpr float kRespinOpening = 5;
constexpr float kRespinPopup = 4;     // within the opening, before the flames come
constexpr float kRespinSpin = 0.85f;  // until every cell has stopped
constexpr float kRespinAfterStop = 1.5f;
constexpr float kRespinOddsAfterStop = 0.3f;   // a cell's multiplier, after its stop
constexpr float kRespinCardAfterStop = 0.15f;  // and a new apple's card
constexpr float kRespinAfterStep = 2;
constexpr float kClosingSpin = 0.7f;
constexpr float kClosingAfterStop = 2;
constexpr float kCollectEach = 0.1f;
constexpr float kCollected = 2;
constexpr float kCollectedPlays = 2;
constexpr float kRespinEnd = 4.7f;
constexpr float kEndingStands = 4.3f;
constexpr float kRespinBigWin = 6.8f;
constexpr float kEndingVoice = 1.5f;
constexpr float kMoneyAgain = 4;
constexpr int kFlames = 3;
constexpr float kFlamePitch = 52;
constexpr float kFlamesY = 110;     // between the logo and the buy button
constexpr float kFlamesOut = 0.5f;  // as the respin ends they fade away
constexpr int kMostAppearRounds = 10;
constexpr int kEmptySpinAbove = 72;  // of 0 to 99

int ValueAt(const CellMap& map, int cell) {
    const auto found = map.find(cell);
    return found == map.end() ? 0 : found->second;
}

// A cell that the server left out holds 0.
std::vector<int> ListOf(const CellMap& map) {
    std::vector<int> list(kGrid.CellCount());
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        list[cell] = ValueAt(map, cell);
    }
    return list;
}

// The buy button's price by the length of its text; nothing for a length that keeps the scale as it is.
std::optional<float> PriceScale(std::size_t length) {
    constexpr std::pair<std::size_t, float> kScales[] = {{4, 1.3f}, {5, 1.25f}, {6, 1}, {7, 0.8f}};
    for (const auto& [letters, scale] : kScales) {
        if (letters == length) {
            return scale;
        }
    }
    return std::nullopt;
}

bool IsApple(int symbol) {
    return symbol == Apple || symbol == ReSpinApple;
}

// The apples that a chain pays for.
Cells ChainCells(const Board& board, const AppleChain& chain, bool respinApples) {
    Cells cells;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int symbol = board.at(cell);
        if ((symbol == Apple || (respinApples && symbol == ReSpinApple)) && chain.Counts(kGrid.ReelOf(cell))) {
            cells.push_back(cell);
        }
    }
    return cells;
}

std::string OddsLabel(int symbol, int odds) {
    return symbol == Apple && odds >= 2 ? fmt::format("*{}", odds) : "";
}

// A multiplier is lettered in one of three hands: plain up to 5, poison green from 6, fire from 30. The cell keeps its
// size.
TextStyle OddsStyle(int odds, float size) {
    const TextStyle plain = kOverSymbol.Sized(size);
    if (odds >= 30) {
        return plain.Colored(Rgb(0xFFF07A), Rgb(0xFF3A1A));
    }
    if (odds >= 6) {
        return plain.Colored(Rgb(0xE6FFB8), Rgb(0x4FD22A));
    }
    return plain;
}

void ShowOdds(CellView& view, std::string_view text, int odds) {
    view.SetLabel(text);
    view.label->style = OddsStyle(text.empty() ? 0 : odds, view.label->style.size);
}

// Shuffles in place: each position in turn changes places with one drawn from all but the last.
void SortList(Cells& cells) {
    const int count = std::ssize(cells);
    for (int k = 0; k < count && count > 1; ++k) {
        std::swap(cells[k], cells[Random::Range(0, count - 1)]);
    }
}

// How many of the waiting cells turn into apples in each round: the same in each, and what is left over in one.
std::vector<int> ApplesPerRound(int waiting) {
    const int rounds = std::min(waiting, kMostAppearRounds);
    if (rounds == 0) {
        return {};
    }
    std::vector<int> apples(rounds, waiting / rounds);
    apples[Random::Range(0, rounds)] += waiting % rounds;
    return apples;
}

// How an apple respin ends: one of the three characters, each a third of the time. It shows nothing of the round.
struct RespinEnding {
    std::string_view figure;
    AudioTag voice, echo;
};

const RespinEnding& DrawRespinEnding() {
    static const RespinEnding endings[] = {
        {"Symbol6", VenomFruit_ReSpinEnd_SnowWhiteEnd, VenomFruit_ReSpinEnd_SnowWhiteEnd02},
        {"Symbol5", VenomFruit_ReSpinEnd_QueenEnd, VenomFruit_ReSpinEnd_QueenEnd02},
        {"Symbol4", VenomFruit_ReSpinEnd_WitchEnd, VenomFruit_ReSpinEnd_WitchEnd02}};
    return endings[Random::Range(0, 300) / 100];
}

// The win meter counts again from 0 to `win` over `seconds` and ends on the settled figure; the credit stands settled
// throughout.
Routine CountWin(double win, float seconds) {
    PLGameData& user = MainUser();
    user.SetArtCredit(CreditBeforeShows());
    const double start = Time::Now();
    for (double part = 0; part < 1; part = std::min(1.0, (Time::Now() - start) / seconds)) {
        user.SetArtWinCredit(win * part);
        co_await NextFrame();
    }
    CountUpStep(true, win, 0, CreditBeforeShows());
}

Routine PlayAfter(float seconds, AudioTag sound) {
    co_await Seconds(seconds);
    GameAudio().PlaySound(sound);
}

// The respin's big win rings its coins at once and again with their song; the character speaks meanwhile.
Routine RespinEndSounds(const RespinEnding& ending) {
    GameAudio().PlaySound(VenomFruit_MoneySound);
    co_await Seconds(kEndingVoice);
    GameAudio().PlaySound(ending.voice);
    GameAudio().PlaySound(ending.echo);
    co_await Seconds(kMoneyAgain - kEndingVoice);
    GameAudio().PlaySound(VenomFruit_MoneySound);
    GameAudio().PlaySound(VenomFruit_MoneySoundBGM);
}

class VenomFruit_QvGM : public IndepLineGame {
public:
    VenomFruit_QvGM() {
        cues = {.normalSong = Song::VenomFruit_BGM_NormalGameBGM,
                .freeSong = Song::VenomFruit_BGM_FreeGameBGM,
                // The reels' roll doesn't start again while it plays: the round's opening rings it itself.
                .reelStart = {},
                .reelStop = VenomFruit_ReelStop,
                .anticipation = VenomFruit_BuyFreeCheck,
                .win = VenomFruit_Symbol_Normal,
                .wildWin = VenomFruit_Symbol_Wild,
                .scatterWin = VenomFruit_Symbol_Scatter01,
                .freeGameStart = VenomFruit_FreeGameStart,
                .settlement = VenomFruit_FreeGameEnd};
        megaWinSong = Song::VenomFruit_BigWin;
        // In turbo every reel is told to stop as the spin starts; what follows the stops comes kAfterStops later.
        rhythm = {.gap = kStopGap, .turboWait = 0, .holdLead = 0.5f, .hold = 2};
        endDelay = 2.5f;
        rebuySpinAfter = kRebuyAfter;
        purchaseShow = kPurchaseShow;
        resumedBoughtLocksExitAfter = kResumedExitLockAfter;
        // A free game taken up again switches turbo and auto play off, and its end gives nothing back.
        resumedFeatureForgetsTurbo = true;
        boughtTotalHeld = kBoughtTotalHeld;
        boughtRoundTakesBets = kBoughtRoundTakesBets;
        // Only a bought game holds the bet unit; a free game won on a spin leaves the bet buttons to the panel.
        wonFeatureHoldsBetUnit = false;
        // A bought game's rounds are spun by the player or his auto play, at his turbo.
        boughtSpinsWaitForTap = true;
        // A skip of the celebration and a free game's opening put out only a big win's show: the round's wins stay
        // on the reels until the next spin.
        closingKeepsWins = true;
    }

    void BuildScene(Node& scene) {
        Node& stage =
            BuildSlotScene(scene, *this, {.reels = {.grid = kGrid, .plainSymbols = SnowWhite}, .lines = kLines});
        AddLineMarks(*reels, kLines);
        // The reverse game greys the backdrop on show: the normal game's, or the free game's in a free game. Both
        // skies lie over the free game's backdrop, so that the one that greyed stays in sight until it clears.
        const Node* under = scene.FindChild("FreeBackdrop");
        const int over = (under ? *under : scene.Child("Backdrop")).SiblingIndex() + 1;
        for (const auto& [sky, name, picture] :
             {std::tuple{&reverseSky_, "ReverseSky", "ReverseBackdrop"},
              std::tuple{&freeReverseSky_, "FreeReverseSky", "FreeReverseBackdrop"}}) {
            Node& node = AddBackdrop(scene, name, picture).GetNode();
            node.SetSiblingIndex(over);
            node.alpha = 0;
            *sky = node;
        }
        const Node& window = reels->GetNode();
        Image& outline =
            Hidden(AddImage(stage, "ReverseOutline", "ReverseOutline", {window.position.x, window.position.y},
                            window.size + Vec2(kOutlineMargin, kOutlineMargin)));
        outline_ = outline.GetNode().Add<Skeleton>();
        outline_->Add(Clip("hit", 0.4).Pulse(0.05f).FadeIn())
            .Add(Clip("loop", 0.8).Looping().Blink(1, 0.45f))
            .Add(Clip("out", kOutlineOut).Pulse(0.06f).FadeOut());
        stage_ = stage;
        buyFreeSpin = BuyPanel::AddTo(scene, *this, {-kSideColumnX, -60});
        buyFreeSpin->formatPrice = false;
        // The button reads nothing in a bought game and in an apple respin.
        buyFreeSpin->caption = [this]() -> std::optional<std::string> {
            return BoughtFace() ? std::optional<std::string>("") : std::nullopt;
        };
        // The price that the purchase sends.
        buyFreeSpin->price = [] { return Room().GetBetUnitValue() * (Room().LineMaxLimit * Room().IndepGameBetMulti); };
        // That price lies within the room's range for buying, taken as many times over as the price is the bet.
        buyFreeSpin->inRange = [this] {
            const double price = CorrectionPrecision(buyFreeSpin->Price());
            const double multiple = Room().IndepGameBetMulti;
            return price >= Room().IndepMinRateLimit * multiple && price <= Room().IndepMaxRateLimit * multiple;
        };
        // A short price is written larger, a long one smaller; a price of another length keeps the scale it had.
        buyFreeSpin->priceScale = [this](std::size_t length) {
            priceScale_ = PriceScale(length).value_or(priceScale_);
            return Vec2(priceScale_, priceScale_);
        };
        // The dialog puts out only a big win; the round's wins stay on the reels.
        buyFreeSpin->keepsWinShow = true;
        buyFreeSpin->windingUp = [this] { return BuyableInShow(); };
        frame_ = window.Parent()->Child("Frame").Get<Image>();
        // The box writes its multiplier in a row of its own under its caption: nothing sets it, so it reads 0, in a
        // free game taken up again too (ShownTracker).
        freeGamePanel->NameMultiplier(Tr("slot.multiplier"));
        freeGamePanel->multiplierText = [](int multiplier) { return std::to_string(multiplier); };
        // and its win as it stands, with thousands and two decimals.
        freeGamePanel->winText = [](double win) { return FormatNumber(win, "N2"); };
        // The win of the round in play, under the buy button: in view from the start, empty until a round wins.
        const Text& totalFigure = freeGamePanel->GetNode().Child("FreeGameBox").Child("FreeGameWin").Get<Text>();
        // The rounds left stand over the buy button from the free game's entry to its end; the box keeps its own.
        Image& spinsPlate = Hidden(look::AddPanel(buyFreeSpin->GetNode(), "SpinsLeft", kSpinsLeftAt, kSpinsLeftSize));
        spinsLeft_ = AddText(spinsPlate, "SpinsLeftText", "", {}, kSpinsLeftSize, totalFigure.style);
        spinsPlate_ = spinsPlate.GetNode();
        // As a won free game opens, its rounds left come up growing.
        spinsPlate_->Add<Animator>(Clip("Idle", 1)).Add(Clip("1", kSpinsLeftComesUp).Pop());
        roundWin_ = AddText(buyFreeSpin->GetNode(), "RoundWin", "", kRoundWinAt, kRoundWinSize, totalFigure.style);
        roundWin_->GetNode().Add<Animator>(Clip("Show", kRoundWinShow).Pop());
        // A won free game's total comes up in the round win's place as its end panel comes, until the next spin.
        freeTotal_ =
            AddText(buyFreeSpin->GetNode(), "FreeGameTotal", "", kRoundWinAt, kRoundWinSize, totalFigure.style);
        freeTotal_->GetNode().Add<Animator>(Clip("Show", kRoundWinShow).Pop());

        respin_ = AddNode(stage, "AppleRespin");
        HoldBoard& board =
            HoldBoard::AddTo(*respin_, "AppleBoard", {reels->GetNode().position.x, reels->GetNode().position.y},
                             {.grid = kGrid, .size = reels->GetNode().size, .plainSymbols = SnowWhite});
        // No cell and no column of it is framed: the apples in their cards are all that marks what it holds.
        board.framesColumns = false;
        // The apples respin on the reels' own cells: the lines' numbers stay beside them, over the board's frame.
        AddLineMarks(*board.reels, kLines);
        // Each cell's multiplier stands over the cell, not on what spins in it: it stays in place while the cell
        // spins, and changes only as the cell writes it after its stop.
        Node& odds = AddNode(*board.reels, "OddsLabels", {}, board.reels->GetNode().size);
        KeepOverRaisedCells(odds);
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            Node& label = board.reels->Cell(cell).label->GetNode();
            label.SetParent(odds);
            label.position = Vec3(board.reels->CellPosition(cell));
        }
        // Its apples, too, are drawn over their neighbours, a lower one over the one above.
        board.reels->paint = [this, &board](CellView& view, int cell) {
            const int symbol = board.reels->mResult.at(cell);
            view.Show(symbol);
            // A cell that a respin's spin stops writes its multiplier from 2 on a moment later, whether or not it holds
            // an apple yet; one that wrote it at an earlier stop keeps it meanwhile.
            if (oddsAfterStop_) {
                ShowOdds(view, oddsUp_.at(cell) ? fmt::format("*{}", OddsAt(cell)) : "", OddsAt(cell));
                After(kRespinOddsAfterStop, [this, &board, cell] {
                    const int odds = OddsAt(cell);
                    oddsUp_.at(cell) = odds >= 2;
                    ShowOdds(board.reels->Cell(cell), oddsUp_.at(cell) ? fmt::format("*{}", odds) : "", odds);
                });
            } else {
                ShowOdds(view, OddsLabel(symbol, OddsAt(cell)), OddsAt(cell));
            }
            if (IsApple(symbol)) {
                RaiseApple(view, kGrid.RowOf(cell));
            } else {
                Lower(view);
            }
            // Its apples idle in their cards; one that an appear round's spin brings turns up in its card a moment
            // after the stop. One that a closing spin brings, with the server's board, simply idles in its card.
            if (symbol == Apple && (!oddsAfterStop_ || closingSpin_)) {
                PlayAppleCard(view, false);
            } else if (symbol == Apple) {
                After(kRespinCardAfterStop, [&board, cell] {
                    if (board.reels->mResult.at(cell) == Apple) {
                        PlayAppleCard(board.reels->Cell(cell), true);
                    }
                });
            }
        };
        respinBoard_ = board;
        flames_ = LampRow::AddTo(
            *respin_, "Flames", {-kSideColumnX, kFlamesY},
            {.count = kFlames, .off = "FlameOut", .on = "Flame", .size = {48, 48}, .pitch = kFlamePitch});
        respin_->SetActive(false);
        // The records window of its family, whose page turn writes the page's number only as its records come; the
        // detail's two boards lie side by side.
        HistoryDescriptor history = SmallGameLineSlotRecords(ReadRecord, true);
        history.pageTextTurnsAtOnce = false;
        history.snapping = true;
        history.snapTitleStays = true;
        GameHistory::AddTo(scene, std::move(history));

        endPanel_ = Banner::AddTo(scene);
        endPanel_->GetNode().name = "BoughtEndPanel";

        // A free game's big win: gold apples rain over its end panel.
        Node& bigWin = AddCanvas(scene, "FreeGameBigWin", SortingLayer::Default, kBannerOrder + 1);
        Node& coins = AddNode(bigWin, "Coins", {0, kLandscapeSize.y / 2 + 20});
        coins.Add<Particles>(ParticleStyle{.sprite = "Coin",
                                           .rate = 24,
                                           .burst = 12,
                                           .loops = true,
                                           .life = {1.6f, 2.4f},
                                           .speed = {120, 260},
                                           .direction = {250, 290},
                                           .area = {kLandscapeSize.x, 20},
                                           .size = {36, 64},
                                           .spin = {-180, 180},
                                           .gravity = 260,
                                           .color = kWhite});
        freeGameBigWin_ = bigWin.Add<Skeleton>();
        freeGameBigWin_->Add(Clip("hit", kFreeGameBigWin).FadeIn());
        bigWin.SetActive(false);
    }

    void OnCreate() override {
        IndepLineGame::OnCreate();
        if (TsetStaticVar) {
            UseTestRoom();
        }
        Room().SetLineMinLimit(std::ssize(kLines));
    }

    void OnStart() override {
        buyFreeSpin->onOpen.Subscribe(*this, [] { GameAudio().PlaySound(VenomFruit_BuyFree); });
        buyFreeSpin->onConfirm.Subscribe(*this, [this] {
            roundWin_->SetText("");
            ConfirmSparks();
            // The first ring puts out the reverse game's call, as a reel landing backwards does; the others follow.
            GameAudio().StopSound(VenomFruit_ReverseGame_Start);
            GameAudio().PlaySound(VenomFruit_ReverseGame_End);
            for (int ring = 1; ring < kConfirmRings; ++ring) {
                StartRoutine(PlayAfter(ring * kConfirmRingGap, VenomFruit_ReverseGame_End));
            }
        });
        IndepLineGame::OnStart();
        // The reels keep their frame through the confirmation: the bought game's comes with its opening.
        buyFreeSpin->onConfirm.Subscribe(*this, [this] {
            boughtOpened_ = false;
            DressReels();
        });
        reels->onToldToStop.Subscribe(*this, [this](int reel) { RingAsToldToStop(reel); });
        // A held reel's anticipation sounds from its hint frame until the reel is told to stop in its turn. A tap
        // ends the stops that would have closed it, and it rings on to its end (QuickResult).
        reels->onHold.Subscribe(*this, [this](int reel) { heldReel_ = reel; });
        reels->onToldToStop.Subscribe(*this, [this](int reel) {
            if (reel == heldReel_) {
                heldReel_ = -1;
                GameAudio().StopSound(cues.anticipation);
            }
        });
        KeepOverRaisedCells(winShow->GetNode());
        // The game dims the board itself: not in a respin round, and a paying apple stays lit. No line is drawn.
        winShow->dims = false;
        winShow->drawsPaths = false;
        winShow->highlight = [](CellView& view, int, bool on) {
            if (on) {
                PlayWinEffect(view, view.Symbol());
            } else {
                StopEffect(view);
            }
        };
        if (!IsFeatureRound()) {
            GameAudio().PlaySound(VenomFruit_GameStart);
        }
    }

    // A confirmed purchase bursts from the button in green poison sparks.
    void ConfirmSparks() {
        Node& sparks = AddNode(buyFreeSpin->button->GetNode(), "ConfirmSparks");
        sparks.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                            .burst = 26,
                                            .life = {0.45f, 0.9f},
                                            .speed = {140, 380},
                                            .size = {20, 46},
                                            .endSize = 0.3f,
                                            .drag = 1.5f,
                                            .color = Rgb(0x9CFF5C),
                                            .otherColor = Rgb(0xD27CFF),
                                            .additive = true});
        sparks.DestroyAfter(1);
    }

    // The free game's song in a bought game, else the orchard's, a free game's rounds included; either plays on into
    // the other. A free game brings its song itself. A bought game whose last respin is over, and that is not bought
    // again, is back in the normal game.
    bool CheckBGM() override {
        if (respinSongHeld_) {
            return false;
        }
        if (GameAudio().IsSpecialSongPlaying(cues.freeSong) || GameAudio().IsSpecialSongPlaying(cues.normalSong)) {
            return false;
        }
        GameAudio().PlaySong(IsBought() && !boughtWoundUp_ ? cues.freeSong : cues.normalSong);
        return true;
    }

private:
    int OddsAt(int cell) const { return cell < std::ssize(cards_.odds) ? cards_.odds[cell] : 0; }

    Outcome Evaluate(const Board& board) override {
        cards_ = {.board = board,
                  .odds = ListOf(Round().SlotInfo_Frist),
                  .second = ListOf(Round().SubLamp),
                  .reverse = Round().BankerPlayer == 1};
        award_ = 對獎規則試算(cards_, stake);
        Outcome total = award_.outcome;
        total.extra += award_.reverse.Total();
        return total;
    }

    void StartRound() override {
        PlayOnce(VenomFruit_Roll);
        boxTotal_ = FreeRoundsWon();
        IndepLineGame::StartRound();
        respinning_ = false;
        reversed_ = false;
        PutOutWins();
        freeGameEndStarted_ = false;
        applesLanded_ = scattersLanded_ = 0;
        together_ = rungTogether_ = false;
        landingsOut_ = false;
    }

    // The spin asked for puts the last round's wins out at once, as its bet goes: the lit cells and their effects, the
    // dimmed board and the labels raised over their neighbours. A big win's show plays on until the result is in.
    // A purchase goes to the server even while the developer's own results stand in for the rounds.
    Routine WaitServer() override {
        PutOutWins();
        Routine wait = IndepLineGame::WaitServer();  // takes up the armed purchase
        if (purchase <= 0 || Sys().IsRealResult) {
            return wait;
        }
        return SendPurchaseAndWait();
    }

    void PutOutWins() {
        winShow->Clear();
        winShow->EndAnimState();
        if (std::exchange(boardDimmed_, false)) {
            DimTurningBoard(false);
        }
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            StopEffect(reels->Front(cell));
            Lower(reels->Front(cell));
        }
    }

    void ReelRoll() override {
        // From the round that wins a free game to the first spin after it, the win meter stands in for the real one:
        // it keeps what the real one showed until the free game's total counts up on it.
        plainWin_.reset();
        lineWinText_.reset();
        if (!std::exchange(keepsRoundWin_, false)) {
            roundWin_->SetText("");
        }
        freeTotal_->SetText("");
        lineWinCount_.Stop();
        winCount_.Stop();
        if (!Round().FreeGameAction) {
            freeWinMeter_.reset();
        } else if (Round().FreeGameRound == 0) {
            freeWinMeter_ = MainUser().ArtWinCredit();
        }
        // The reels of a free round stop further apart; the round that won the free game keeps the usual pace.
        rhythm.gap = Round().FreeGameAction && Round().FreeGameRound != 0 ? kFreeStopGap : kStopGap;
        together_ = CheckQuick();
        ++spins_;
        stopOrderedAt_.reset();
        featuresShown_ = false;
        IndepLineGame::ReelRoll();
    }

    // The reels that are still turning stop at once, and ring one landing for the board, once more after turbo has rung
    // its own; an anticipation that sounds rings on. The reels that turn back run their course: a tap then ends only
    // the win show's animations.
    void QuickResult() override {
        if (reversing_) {
            SkipShow();
            return;
        }
        together_ = rungTogether_ = true;
        heldReel_ = -1;
        RingLandingTogether();
        IndepLineGame::QuickResult();
    }

    // Each reel that brings an apple rings one note higher than the last as it is told to stop; reels told all at once
    // ring one note for the board. The reels that turn back ring none.
    void RingAsToldToStop(int reel) {
        if (reversing_) {
            return;
        }
        if (together_) {
            if (!std::exchange(rungTogether_, true)) {
                RingLandingTogether();
            }
            return;
        }
        const Cells cells = reels->CellsOf(reel);
        if (std::ranges::any_of(cells, [this](int cell) { return IsApple(reels->mResult.at(cell)); })) {
            RingApple();
        }
    }

    // From reel 2 on, once two scatters stand on the reels before.
    bool Anticipates(int reel) const override { return reel >= 2 && FollowsScatters(reel); }

    // A cell's label is written as its reel stops: an apple's multiplier from 2 on is put up; one below 2 is written on
    // the label as it stands, seen only where an earlier apple left it up; a respin apple leaves the label as it was;
    // anything else takes it down. The reels that turn back write only the second board's multipliers from 2 on.
    void PaintCell(CellView& view, int cell) override {
        const int symbol = reels->mResult.at(cell);
        const int odds = OddsAt(cell);
        view.Show(symbol);
        if (reversing_) {
            ShowOdds(view, OddsLabel(symbol, odds), odds);
            view.Dim(boardDimmed_, kDimmed);
            return;
        }
        StopLabel& label = stopLabels_.at(cell);
        if (symbol == Apple) {
            label.text = fmt::format("*{}", odds);
            label.odds = odds;
            label.up = label.up || odds >= 2;
        } else if (symbol != ReSpinApple) {
            label.up = false;
        }
        ShowOdds(view, label.up ? label.text : "", label.odds);
    }

    void OnReelLanded(int reel) override {
        // A reel that lands backwards rings the reverse game's end in place of the reel's stop.
        if (!reversing_) {
            IndepLineGame::OnReelLanded(reel);
        }
        if (reversing_) {
            outline_->SetAnimation(0, "hit", false);  // and it stays lit until the game is over
            Shake();
            // Each reel that lands backwards puts out the reverse game's call and rings its end.
            GameAudio().StopSound(VenomFruit_ReverseGame_Start);
            GameAudio().PlaySound(VenomFruit_ReverseGame_End);
        }
        for (int cell : reels->CellsOf(reel)) {
            ComeUp(cell);
        }
    }

    // Reels that stop all at once ring one note: an apple's if the board holds one, else a scatter's.
    void RingLandingTogether() {
        if (std::ranges::any_of(reels->mResult, IsApple)) {
            RingApple();
        } else if (std::ranges::count(reels->mResult, static_cast<int>(Scatter)) > 0) {
            RingScatter();
        }
    }

    // The card turns up `lead` seconds on, unless the cell holds something else by then or already plays another
    // effect, as the win show's.
    void TurnUpCard(int cell, int symbol, float lead, bool dim) {
        After(lead, [this, cell, symbol, dim, spin = spins_] {
            CellView& view = reels->Front(cell);
            if (spin != spins_ || reels->mResult.at(cell) != symbol || view.Figure() != nullptr) {
                return;
            }
            PlayAppleCard(view, true);
            view.Dim(dim, kDimmed);
        });
    }

    void RingApple() {
        if (applesLanded_ < std::ssize(kAppleLands)) {
            GameAudio().PlaySound(kAppleLands[applesLanded_++]);
        }
    }

    void RingScatter() {
        if (scattersLanded_ < std::ssize(kScatterLands)) {
            GameAudio().PlaySound(kScatterLands[scattersLanded_++]);
        }
    }

    // An apple is drawn over its neighbours a moment after the reel stops, and its card turns up a moment after that;
    // a scatter settles with rings, unless the reels stop all at once by turbo; either is then drawn over its
    // neighbours, the scatter in turbo too. Each scatter that comes up so rings one note higher than the last, unless
    // the spin was cut short. A cell that lands on anything else goes back among them, as does a scatter that the reels
    // bring back in the reverse game. A reel that lands backwards raises its apples as it stops, and only the plain
    // apples, whose cards turn up after the card's own moment.
    void ComeUp(int cell) {
        const int symbol = reels->mResult.at(cell);
        // It stays as dim as the board that turned back, until the reverse game is over.
        const bool dim = reversing_ && boardDimmed_;
        if (reversing_ && symbol == Apple) {
            RaiseApple(reels->Front(cell), kGrid.RowOf(cell));
            TurnUpCard(cell, symbol, kAppleCardLead, dim);
        } else if (IsApple(symbol) && !reversing_) {
            After(kAppleComesUp, [this, cell, symbol, dim] {
                if (reels->mResult.at(cell) == symbol) {
                    RaiseApple(reels->Front(cell), kGrid.RowOf(cell));
                    TurnUpCard(cell, symbol, symbol == Apple ? kAppleCardLead : kRespinAppleCardLead, dim);
                }
            });
        } else if (symbol == Scatter && !reversing_) {
            const bool turbo = CheckQuick();
            After(turbo ? kScatterComesUpInTurbo : kScatterComesUp,
                  [this, cell, turbo, rings = !together_ && !reversing_] {
                      if (reels->mResult.at(cell) != Scatter) {
                          return;
                      }
                      RaiseLanding(reels->Front(cell));
                      if (turbo || landingsOut_) {
                          return;
                      }
                      PlayScatterLanding(reels->Front(cell));
                      if (rings && !together_ && !Flags().跳過滾動紀錄) {
                          RingScatter();
                      }
                  });
        } else {
            Lower(reels->Front(cell));
        }
    }

    // What follows the stops begins a moment after the last reel is told to stop, at once after a quick stop. A winning
    // round's end wait counts from there, and so does the moment longer that a round stays which won nothing but rang
    // an apple or a scatter as it landed. One or two scatters open nothing: their landing goes out half a second after
    // that.
    void ReelEndSetAnim(float seconds) override {
        const double followsAt = Time::Now() + (seconds > 0 ? kAfterStops : 0);
        IndepLineGame::ReelEndSetAnim(seconds);
        if (!stopOrderedAt_) {
            stopOrderedAt_ = followsAt;
        }
        // The last round of a won free game lets the player leave as what follows its spin reaches its end.
        if (IsLastWonRound()) {
            After(followsAt + FeaturesStartFor() - Time::Now(), [this] { LetThePlayerGo(); });
        }
        const bool wins = outcome.Total() > 0 || outcome.scatters.isWin;
        const bool rang =
            std::ranges::any_of(reels->mResult, [](int symbol) { return IsApple(symbol) || symbol == Scatter; });
        // A respin that the round won rings in as it begins, and outside a free game the win meter counts up to its
        // line win.
        if (award_.respin) {
            After(followsAt + RespinStartsAfter() - Time::Now(), [this] {
                GameAudio().PlaySound(VenomFruit_Symbol_Respin);
                GameAudio().PlaySound(VenomFruit_ReSpinStart);
                GameAudio().PlaySong(Song::VenomFruit_BGM_RespinGameBGM);
                double lineWin = 0;
                for (const Win& win : award_.outcome.wins) {
                    lineWin += win.amount;
                }
                // A bought game's rounds, too, come outside a free game: the meter writes the line win as a plain
                // number, 0 without any.
                if (!Round().FreeGameAction) {
                    lineWinText_ = FormatNumber(0);
                    if (lineWin > 0) {
                        lineWinCount_ = StartRoutine(CountLineWin(lineWin));
                    }
                }
            });
        }
        if (wins) {
            KeepRoundUntil(followsAt + seconds);
        } else if (rang) {
            KeepRoundUntil(followsAt + kLandingLinger);
        }
        const Cells scatters = outcome.scatters.cells;
        if (scatters.empty() || scatters.size() > 2) {
            return;
        }
        StartRoutine(PutOutLandings(scatters, followsAt + kLoneScattersLinger));
    }

    // At `at`, whether or not the reels have come to rest: a scatter that comes up later shows no landing.
    Routine PutOutLandings(Cells scatters, double at) {
        co_await Until([at] { return Time::Now() >= at; });
        landingsOut_ = true;
        for (int cell : scatters) {
            if (reels->mResult.at(cell) == Scatter) {
                StopEffect(reels->Front(cell));
            }
        }
    }

    // The respin begins as what follows the spin begins, or, in a round that turns back, as the reverse game is
    // started.
    float RespinStartsAfter() const { return cards_.reverse ? kReverseStarts : 0; }

    static bool IsLastWonRound() {
        return !IsBought() && Round().FreeGameAction && Round().FreeGameRound == Round().FreeGameRoundTotal;
    }

    // How long what follows the spin takes, from its start, before it comes to its end panels: a second for a reverse
    // game to be started, then a moment after the respin or the scatters' call, which is a second later.
    float FeaturesStartFor() const {
        const bool calls = !award_.respin && std::ssize(award_.outcome.scatters.cells) > 2;
        return (cards_.reverse ? kReverseStarts : 0) + (calls ? kScattersCall : 0) + kAfterFeatureStarts;
    }

    double EndPanelsDueAt() const { return stopOrderedAt_.value_or(Time::Now()) + FeaturesStartFor(); }

    // The reverse game and the apple respin come before the round's wins are settled.
    Routine ShowScore() override {
        // A bought game bought again by itself as its last round respun waits for a spin to buy the next (AppleRespin);
        // else the next goes out by itself.
        rebuySpinAfter = award_.respin ? std::nullopt : std::optional<float>(kRebuyAfter);
        // A bought game's end panel comes up a second after what follows its last spin has reached it, over the apple
        // respin that the spin may have won; a won free game's two seconds after, over its reverse game.
        const double total = freeGame.bonusWin + LocalTotalWin;
        const BannerText settlement = SettlementText(total - freeGame.FeatureWin, freeGame.FeatureWin);
        if (IsBought() && SpinsLeft() <= 0) {
            boughtEndPanel_ = StartRoutine(ShowBoughtEndPanel(settlement));
        } else if (IsLastWonRound() && !award_.respin) {
            freeGameEnd_ = StartRoutine(ShowFreeGameEnd(settlement, total, EndPanelsDueAt() + kFreeGameEndAfter));
            freeGameEndStarted_ = true;
        }
        const double opensAt =
            stopOrderedAt_.value_or(Time::Now()) + (cards_.reverse ? kReverseStarts : 0) + kFreeGameEntry;
        if (freeGame.bonusTime && !entered_ && (award_.outcome.scatters.isWin || boughtOpensNext_)) {
            boughtOpensNext_ = false;
            StartRoutine(OpenLater(opensAt, false));
        }
        // The round that buys or wins the game, when its scatters call it, opens it so too when it respins or turns
        // back, while the respin or the reverse game plays on.
        openedAhead_ = false;
        if (OpensTheGame() && award_.outcome.scatters.isWin && (award_.respin || cards_.reverse)) {
            StartRoutine(OpenLater(opensAt, true));
        }
        // A reverse round's own board calls the games that its scatters win, as the reels begin to turn back; the
        // second board's are called after the reverse game. A round that respins calls none.
        if (cards_.reverse && !award_.respin && award_.outcome.scatters.isWin) {
            StartRoutine(CallOwnBoardsGames(FreeGamesFor(std::ssize(award_.outcome.scatters.cells))));
        }
        // A round that turns back and respins runs both at once: the respin begins as the reverse game is started, a
        // second after what follows the spin, and the round goes on once both are over.
        RoutineHandle respinBeside;
        if (cards_.reverse && award_.respin) {
            respinning_ = true;
            respinBeside = StartRoutine(AppleRespin());
        }
        if (cards_.reverse) {
            co_await ReverseGame();
            // The second board's scatters call their games a second after the sky starts to clear, while the respin
            // beside it plays on.
            if (award_.respin && award_.reverse.scatters.isWin) {
                StartRoutine(CallFreeGames(FreeGamesFor(std::ssize(award_.reverse.scatters.cells))));
            }
            // A game yet to open whose scatters only the reverse game brings opens 3.6 s after it; a bought one with
            // its next round, whatever that round shows (OpenFeature for the round that bought or won it).
            if (freeGame.bonusTime && !entered_ && OpensByReverseBoardAlone()) {
                if (IsBought()) {
                    boughtOpensNext_ = true;
                } else {
                    StartRoutine(OpenLater(Time::Now() + kFreeGameEntry, false));
                }
            }
        }
        if (award_.respin && cards_.reverse) {
            co_await Until([&respinBeside] { return !respinBeside.IsRunning(); });
            respinning_ = false;
        } else if (award_.respin) {
            ShowRespinRoundsBoard();
            respinning_ = true;
            co_await AppleRespin();
            respinning_ = false;
        }
        featuresShown_ = true;
        // In a free or bought game the scatters announce the games that they win as they did when it opened; a round
        // that respins announces none.
        if (freeGame.bonusTime && !award_.respin) {
            const Scatters& scatters = (reversed_ ? award_.reverse : award_.outcome).scatters;
            if (scatters.isWin) {
                StartRoutine(CallFreeGames(FreeGamesFor(std::ssize(scatters.cells))));
            }
        }
        Routine rest = IndepLineGame::ShowScore();
        co_await rest;
    }

    // A second after what follows the spin has begun (after a reverse game, a second after its sky starts to clear),
    // for four.
    Routine CallFreeGames(int games) {
        co_await ScattersCall();
        Routine call = banner->Show(FreeSpinsWonText(games), kScattersCallFor);
        co_await call;
    }

    // Two seconds after what follows the spin has begun: a second for the reverse game to be started, and one more.
    Routine CallOwnBoardsGames(int games) {
        const double callsAt =
            stopOrderedAt_.value_or(Time::Now()) + static_cast<double>(kReverseStarts + kScattersCall);
        co_await Until([callsAt] { return Time::Now() >= callsAt; });
        Routine call = banner->Show(FreeSpinsWonText(games), kScattersCallFor);
        co_await call;
    }

    Wait ScattersCall() const {
        const double callsAt =
            (reversed_ ? Time::Now() : stopOrderedAt_.value_or(Time::Now())) + static_cast<double>(kScattersCall);
        return Until([callsAt] { return Time::Now() >= callsAt; });
    }

    // The exit opens while the end of the feature is still shown.
    void LetThePlayerGo() {
        EndRoundHold();
        MainPlaneManager::Instance()->IndepLockExit(false);
    }

    // A reel that lands backwards jolts the reels for a moment.
    void Shake() {
        if (Animator* shaking = stage_->Find<Animator>()) {
            shaking->Play("Shake");
            return;
        }
        stage_->Add<Animator>(Clip("Shake", kReverseShake).Shake(kShakeReach, 3)).Play("Shake");
    }

    // Outside a free game the win meter counts up to the server's win in a quarter of a second as the celebration
    // begins; a respin round's counted as its respin ended, from 0 again after its line win. A round that the client
    // prices at 0 shows the server's win at once. A free game's rounds show theirs at once. A reverse game's round is
    // not celebrated, however much it won.
    bool CountsItsWin() const { return !freeGame.bonusTime && !IsBought() && LocalTotalWin > 0; }
    // The apple respin and the reverse game count their round's win up on the meter outside a free game as the round
    // has it, a bought game's rounds included; in a free game it goes to the total.
    bool CountsOutsideFreeGame() const { return !Round().FreeGameAction && LocalTotalWin > 0; }

    Routine Celebrate() override {
        if (CountsItsWin() && !award_.respin && !cards_.reverse) {
            winCount_ = StartRoutine(CountWin(GetWinCredit_OnlySlot(), kWinCountUp));
        }
        if (cards_.reverse) {
            EndStep();
            co_return;
        }
        Routine celebration = IndepLineGame::Celebrate();
        co_await celebration;
    }

    // The round's wins are shown as its show begins (ShowBoard). After a reverse game the second board's are told by
    // the win meter alone: no cell lights, no board dims and nothing rings for them.
    void ShowWins() override {
        // A respin round's board showed its wins before the respin (ShowRespinRoundsBoard); as the respin ends they are
        // not shown again: no cell lights and nothing rings, and the buy button's display keeps the win that the
        // respin's end wrote there into the next spin, in a round that turned back too.
        if (award_.respin) {
            keepsRoundWin_ = true;
            return;
        }
        if (reversed_) {
            return;
        }
        ShowBoard();
    }

    // The board's lines, each cell with its symbol's effect, and the apples that chain, with the sound of its wins: the
    // paying apples stay lit with their own multipliers, and no amount is written over them. A winning board, or one
    // whose scatters win free games though they pay nothing, is dimmed first, but for its apples when they pay, and not
    // in a round that respins. A reverse game's round shows its first board so as the reels
    // stop, before they turn back, the respin apple's card open when the round respins after it.
    void ShowBoard() {
        const Outcome& board = award_.outcome;
        const Board& shown = cards_.board;
        const double win = cards_.reverse ? board.Total() : LocalTotalWin;
        const AppleChain chain = ChainOf(shown, cards_.odds, false);
        const Cells apples = ChainCells(shown, chain, false);
        applesWon_ = board.extra > 0 && !apples.empty();
        boardDimmed_ = (win > 0 || board.scatters.isWin) && !award_.respin;
        if (boardDimmed_) {
            DimBoard(shown, applesWon_, chain.breakLine);
        }
        for (const Win& line : board.wins) {
            winShow->ShowWin(line);
        }
        if (award_.respin) {
            OpenRespinAppleCard();
        }
        if (board.scatters.isWin) {
            winShow->ShowCells(board.scatters.cells);
        }
        PlayWinSounds();
        // A round that respins writes its win as the respin ends.
        if (!award_.respin) {
            ShowRoundWin(win);
        }
    }

    // The first respin apple of the board, in cell order, opens its card.
    void OpenRespinAppleCard() {
        const auto respinApple = std::ranges::find(cards_.board, static_cast<int>(ReSpinApple));
        if (respinApple != cards_.board.end()) {
            PlayWinEffect(reels->Front(static_cast<int>(respinApple - cards_.board.begin())), ReSpinApple);
        }
    }

    // As its score begins, a respin round shows the wins of the board that its reels stopped on, before the respin
    // takes the board's place: every winning line's cells play, the first respin apple opens its card, the board stays
    // lit and the round's win stays out of the buy button's display until the respin ends. The lines' sound rings, the
    // apples' not: the apples pay with the respin.
    void ShowRespinRoundsBoard() {
        const Outcome& board = award_.outcome;
        for (const Win& line : board.wins) {
            winShow->ShowWin(line);
        }
        OpenRespinAppleCard();
        if (board.scatters.isWin) {
            winShow->ShowCells(board.scatters.cells);
        }
        applesWon_ = false;
        PlayWinSounds();
    }

    // Nothing for a round that won nothing; a win comes up with its show, in the normal game too.
    void ShowRoundWin(double win) {
        roundWin_->SetText(win == 0 ? "" : ScoreText(win, kShowInCurrentUnit));
        if (win != 0) {
            roundWin_->GetNode().Get<Animator>().Play("Show");
        }
    }

    // Every cell's picture dark, but for the apples when they pay; the fifth reel's only when the chain reaches it.
    void DimBoard(const Board& shown, bool applesLit, bool breakLine) {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const bool lit = applesLit && shown.at(cell) == Apple && !(breakLine && kGrid.ReelOf(cell) == 4);
            reels->Front(cell).Dim(!lit, kWonBoard);
        }
    }

    // One sound for the wins of the board that the show begins with: the scatters' with the free game's call, else the
    // apples' (with their prize unless the round respins; a round that turns back rings it too), else the wild's or a
    // line's followed by the voice of the best character on a line. The developer's test switch silences the scatters'
    // win and the wild's: a wild line then rings as any other line.
    void PlayWinSounds() override {
        const Outcome& board = award_.outcome;
        if (board.scatters.isWin) {
            if (!TsetStaticVar) {
                GameAudio().PlaySound(cues.scatterWin);
                GameAudio().PlaySound(cues.freeGameStart);
            }
            return;
        }
        if (applesWon_) {
            GameAudio().PlaySound(VenomFruit_Symbol_Apple);
            if (!award_.respin) {
                GameAudio().PlaySound(VenomFruit_GetApplePrize01);
            }
            return;
        }
        if (board.wins.empty()) {
            return;
        }
        if (!TsetStaticVar && std::ranges::any_of(board.wins, [](const Win& win) { return win.wilds > 0; })) {
            PlayOnce(cues.wildWin);
        } else if (!GameAudio().IsSoundPlaying(cues.wildWin) && !GameAudio().IsSoundPlaying(cues.scatterWin)) {
            GameAudio().PlaySound(cues.win);
        }
        // The best character of the board's lines.
        int best = 0;
        for (const Win& win : board.wins) {
            best = std::max(best, win.symbol == Witch ? 1 : win.symbol == Queen ? 2 : win.symbol == SnowWhite ? 3 : 0);
        }
        const AudioTag voices[] = {VenomFruit_ReSpinEnd_WitchEnd, VenomFruit_ReSpinEnd_QueenEnd,
                                   VenomFruit_ReSpinEnd_SnowWhiteEnd};
        if (best > 0) {
            GameAudio().PlaySound(voices[best - 1]);
        }
    }

    // The board's own wins first, dimmed board and sound as any round's; then, under a grey sky, the reels run
    // backwards, slowly and ever faster, to the second board, two seconds after what follows the spin has begun. As the
    // sky clears the win meter counts up to the round's win, and the round lasts a second more, two when the second
    // board's scatters call free games.
    Routine ReverseGame() {
        ShowBoard();
        const double turnsAt = stopOrderedAt_.value_or(Time::Now()) + kReverseStarts + kReverseFrozen;
        co_await Until([turnsAt] { return Time::Now() >= turnsAt; });
        winShow->Clear();
        // A board dimmed behind its wins stays dim as it turns back, and the second board lands dim.
        DimTurningBoard(boardDimmed_);
        GameAudio().PlaySound(VenomFruit_ReverseGame_Start);
        GameAudio().PlaySound(VenomFruit_ReverseGame_Start02);
        greySky_ = InFreeGameLook() ? freeReverseSky_ : reverseSky_;
        Tweens::Fade(*greySky_, 1, kSkyFade);
        outline_->GetNode().SetActive(true);
        outline_->SetAnimation(0, "hit", false);
        outline_->AddAnimation(0, "loop", true);
        reversing_ = true;
        Routine back = reels->RunBackwards(cards_.second);
        co_await back;
        reversing_ = false;
        co_await Seconds(0.5f);
        // A reverse game that wins nothing counts nothing: the meter keeps the round's 0, written as any round that
        // wins nothing writes it, never a figure that an earlier round's count left behind.
        if (CountsOutsideFreeGame()) {
            StartRoutine(CountReverseWin());
        }
        outline_->SetAnimation(0, "out", false);
        Tweens::Fade(*greySky_, 0, kSkyFade);
        // The round's win goes up under the buy button, while a respin beside it plays on too.
        ShowRoundWin(LocalTotalWin);
        reversed_ = true;
        After(kOutlineOut, [this] { outline_->GetNode().SetActive(false); });
        // The reverse game is over a second after the sky starts to clear, a second later when the second board's
        // scatters call free games; the round lasts as long.
        reverseEndsAt_ = Time::Now() + kReverseTail + (award_.reverse.scatters.isWin ? kScattersCall : 0);
        KeepRoundUntil(reverseEndsAt_);
        // As it is over, the second board's apples light up again.
        After(reverseEndsAt_ - Time::Now(), [this] {
            for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
                if (cards_.second.at(cell) == Apple) {
                    reels->Front(cell).Dim(false);
                }
            }
        });
    }

    // The free game's backdrop is on show.
    bool InFreeGameLook() const {
        const Ref<Node>& scenery = freeGamePanel->scenery;
        return scenery && scenery->ActiveInHierarchy() && scenery->alpha > 0.5f;
    }

    // The cells and the pictures that run past on the reels, dimmed or as they are.
    void DimTurningBoard(bool on) {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            reels->Front(cell).Dim(on, kDimmed);
        }
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            if (Node* strip = reels->GetNode().Child(fmt::format("Reel{}", reel)).FindChild("Strip")) {
                for (Node* passer : strip->Children()) {
                    passer->color = on ? kDimmed.picture : kWhite;
                }
            }
        }
    }

    // The win meter alone counts up to a respin round's line win, from 0 by a fiftieth of it a frame, written as plain
    // whole figures (the line win as it stands at last): the credit waits for the respin's end.
    Routine CountLineWin(double win) {
        const double step = LineWinStep(win);
        MainUser().SetArtWinCredit(0);
        for (double shown = 0; win > shown;) {
            shown = NextLineWinFigure(shown, step, win);
            MainUser().SetArtWinCredit(shown);
            lineWinText_ = FormatNumber(shown);
            co_await NextFrame();
        }
    }

    // As the sky clears the win meter counts up to the server's win, and then writes it as a plain number until the
    // next spin. The credit waits for the round's settling.
    Routine CountReverseWin() {
        // A respin beside it wrote its line win on the meter: the reverse game's count writes over it.
        lineWinCount_.Stop();
        lineWinText_.reset();
        const double win = GetWinCredit_OnlySlot();
        const double start = Time::Now();
        // The count holds the meter against the round's settling, which may come in the frame that it starts.
        struct Counting {
            std::optional<double>& figure;
            ~Counting() { figure.reset(); }
        } counting{reverseCount_};
        for (double part = 0; part < 1; part = std::min(1.0, (Time::Now() - start) / kWinCountUp)) {
            reverseCount_ = win * part;
            MainUser().SetArtWinCredit(win * part);
            co_await NextFrame();
        }
        reverseCount_.reset();
        MainUser().SetArtWinCredit(win);
        plainWin_ = FormatNumber(win);
    }

    // The apples stay and the other cells spin alone. Each spin costs a flame, and an apple that comes brings all three
    // back. The server has said which cells end as apples; the order and the empty spins between them are ours.
    Routine AppleRespin() {
        const double opensAt = stopOrderedAt_.value_or(Time::Now()) + RespinStartsAfter() + kRespinLead;
        co_await Until([opensAt] { return Time::Now() >= opensAt; });

        const Board& final = cards_.second;
        // The last respin apple becomes an apple and stays. Any respin apple before it spins with the other cells and
        // takes the server's symbol only with the closing spins: it is not among the apples that come one by one.
        Board now = cards_.board;
        for (int cell = kGrid.CellCount() - 1; cell >= 0; --cell) {
            if (now[cell] == ReSpinApple) {
                now[cell] = Apple;
                break;
            }
        }
        Cells held;
        Cells waiting;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (now[cell] == Apple) {
                held.push_back(cell);
            } else if (final.at(cell) == Apple && now[cell] != ReSpinApple) {
                waiting.push_back(cell);
            }
        }
        // The board of the respin takes the reels' place: nothing of theirs is drawn over it, and their wins' effects
        // go out.
        winShow->Clear();
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            StopEffect(reels->Front(cell));
            Lower(reels->Front(cell));
        }
        // A bought game's respin opens in the bought game's frame, whether or not its opening has come.
        if (IsBought() && !boughtWoundUp_) {
            boughtOpened_ = true;
        }
        DressReels();
        respin_->SetActive(true);
        oddsUp_.fill(false);
        respinBoard_->Open(now, held);
        flames_->GetNode().SetActive(false);
        GameAudio().PlaySound(VenomFruit_ReSpinEnd_WitchEnd);
        Routine popup = banner->Show({.title = Tr("vf.respin_won"), .emblem = "Symbol9"}, kRespinPopup);
        co_await popup;
        Tweens::Kill(flames_->GetNode());
        flames_->GetNode().alpha = 1;
        flames_->GetNode().SetActive(true);
        flames_->Show(kFlames);
        GameAudio().PlaySound(VenomFruit_ReSpinBarShow);
        co_await Seconds(kRespinOpening - kRespinPopup);

        SortList(waiting);
        int lives = kFlames;
        auto next = waiting.begin();
        // The cells spin under a flame fewer; the closing spins, to the server's board, are quicker.
        const auto spin = [&](std::optional<int> apple, bool toFinal) -> Routine {
            flames_->Show(--lives);
            GameAudio().PlaySound(VenomFruit_Fire);
            PlayOnce(VenomFruit_Roll);
            Board cells = now;
            for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
                if (now[cell] != Apple) {
                    cells[cell] = toFinal ? final.at(cell) : Random::Range(SymbolQ, SnowWhite + 1);
                }
            }
            Cells caught;
            if (apple) {
                cells[*apple] = now[*apple] = Apple;
                caught.push_back(*apple);
            }
            // Every cell stops at once when the spin's time is up: the first cell's turn is the whole wait, and
            // the others stop with it.
            oddsAfterStop_ = true;
            closingSpin_ = toFinal;
            return respinBoard_->SpinInOrder(cells, caught, {0}, toFinal ? kClosingSpin : kRespinSpin);
        };
        for (const int apples : ApplesPerRound(std::ssize(waiting))) {
            const bool empty = Random::Range(0, 100) > kEmptySpinAbove;
            for (int step = 0; step < apples + (empty ? 1 : 0); ++step) {
                const bool brings = !(empty && step == 0);
                // The spin keeps the step's clock: the cells stop when its time is up, whatever their landing takes,
                // and the apple that comes rings as it stops.
                StartRoutine(spin(brings ? std::optional(*next++) : std::nullopt, false));
                co_await Seconds(kRespinSpin);
                PlayOnce(cues.reelStop);
                if (brings) {
                    GameAudio().PlaySound(VenomFruit_Symbol_Apple);
                }
                co_await Seconds(kRespinAfterStop);
                oddsAfterStop_ = false;
                if (brings) {
                    GameAudio().PlaySound(VenomFruit_FireAdd);
                    lives = kFlames;
                    flames_->Show(lives);
                }
                co_await Seconds(kRespinAfterStep);
            }
        }
        if (std::ranges::count(now, static_cast<int>(Apple)) < kGrid.CellCount()) {
            while (lives > 0) {
                StartRoutine(spin(std::nullopt, true));
                co_await Seconds(kClosingSpin);
                PlayOnce(cues.reelStop);
                co_await Seconds(kClosingAfterStop);
                co_await Until([this] { return respinBoard_->reels->AtRest(); });
                oddsAfterStop_ = false;
                HoldClosingApples(now, final);
            }
        }

        // A multiplier of 1 shows only now, on every apple.
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (final.at(cell) == Apple && OddsAt(cell) == 1) {
                ShowOdds(respinBoard_->reels->Cell(cell), "*1", 1);
            }
        }
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (final.at(cell) != Apple) {
                continue;
            }
            if (kGrid.ReelOf(cell) == 4 && award_.breakLine) {
                break;
            }
            // Each collected apple plays for 2 s and then idles in its card again.
            CellView& apple = respinBoard_->reels->Cell(cell);
            apple.Pulse(true);
            After(kCollectedPlays, [this, cell] { respinBoard_->reels->Cell(cell).Pulse(false); });
            GameAudio().PlaySound(VenomFruit_Symbol_Apple);
            co_await Seconds(kCollectEach);
        }
        GameAudio().PlaySound(VenomFruit_GetApplePrize01);
        co_await Seconds(kCollected);
        GameAudio().PlaySound(VenomFruit_GetApplePrize02);
        // Outside a free game the round's win counts up from 0 as the respin ends, not once it has gone. The line win
        // that the meter showed meanwhile was the meter's alone: the credit counts up from where it waited.
        lineWinCount_.Stop();
        lineWinText_.reset();
        if (freeGame.bonusTime && !reversed_) {
            countingTotal_.Stop();
            countingTotal_ = StartRoutine(CountRespinIntoTotal(freeGame.bonusWin + LocalTotalWin));
        }
        if (CountsOutsideFreeGame()) {
            // A reverse game beside the respin left its plain figure on the meter: the count takes its place.
            plainWin_.reset();
            MainUser().SetArtWinCredit(0);
            StartRoutine(CountWin(GetWinCredit_OnlySlot(), kWinCountUp));
        }
        // The round's whole win goes up under the buy button as the respin ends.
        ShowRoundWin(LocalTotalWin);
        // The flames play their way out as the respin ends.
        Tweens::Fade(flames_->GetNode(), 0, kFlamesOut).OnComplete([flames = flames_] {
            flames->GetNode().SetActive(false);
        });
        const RespinEnding& ending = DrawRespinEnding();
        StartRoutine(RespinEndSounds(ending));
        BannerText total = TotalWinText(LocalTotalWin);
        total.emblem = ending.figure;
        StartRoutine(ShowRespinEnd(std::move(total)));
        co_await Seconds(kRespinEnd);
        // A bought game bought again by itself taps the spin button 5 s after its last respin is over: the tap ends
        // the celebration of its total, or, where that is over, sends the next purchase.
        // The respin's song plays on until then, unless a big win's took its place, and the bought game's song
        // follows the tap.
        const bool rebuys = IsBought() && SpinsLeft() <= 0 && UserInterfaceInfo().IsBuyIndepGame;
        if (rebuys) {
            respinSongHeld_ = true;
            After(kRebuyAfter, [this] {
                respinSongHeld_ = false;
                點擊命令();
                CheckBGM();
            });
        }
        // The last round of a bought game goes back to the normal game's look as its respin ends, the player free to
        // leave, unless the game is bought again; its total is celebrated after.
        if (IsBought() && SpinsLeft() <= 0 && !UserInterfaceInfo().IsBuyIndepGame) {
            boughtWoundUp_ = true;
            DressReels();
            LetThePlayerGo();
        }

        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            respinBoard_->reels->Cell(cell).Pulse(false);
        }
        respin_->SetActive(false);
        reels->Show(final);
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (final.at(cell) == Apple && !(award_.breakLine && kGrid.ReelOf(cell) == 4)) {
                RaiseApple(reels->Front(cell), kGrid.RowOf(cell));
                PlayAppleCard(reels->Front(cell), false);
            }
        }
        if (!rebuys) {
            GameAudio().StopSong(Song::VenomFruit_BGM_RespinGameBGM);
            CheckBGM();
        }
    }

    // Every cell has its own symbol after a closing spin: an apple that it brought, a first respin apple's, stays
    // from then on and spins no more.
    void HoldClosingApples(Board& now, const Board& final) {
        bool came = false;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (now[cell] != Apple && final.at(cell) == Apple) {
                now[cell] = Apple;
                came = true;
            }
        }
        if (!came) {
            return;
        }
        Cells held;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (now[cell] == Apple) {
                held.push_back(cell);
            }
        }
        respinBoard_->Open(respinBoard_->reels->mResult, held);
    }

    // The respin's end: the character that ends it stands for 4.3 s over the big win of its total, which stands for
    // 6.8 s; the round goes on from 4.7 s. A banner that something else opens meanwhile takes its place.
    Routine ShowRespinEnd(BannerText total) {
        banner->Open(total);
        const Text* headline = banner->Headline();
        if (headline == nullptr) {
            co_return;
        }
        const Ref<Node> card = *headline->GetNode().Parent();
        co_await Seconds(kEndingStands);
        if (Node* figure = card ? card->FindChild("Emblem") : nullptr) {
            figure->SetActive(false);
        }
        co_await Seconds(kRespinBigWin - kEndingStands);
        if (card && banner->IsOpen()) {
            banner->Close();
        }
    }

    // Scatters that open it announce the free games a second after their round's wins, for four, unless the round
    // respun. A while after the round that won it, the round's wins go out and the free game opens: its box, backdrop
    // and frame come up with its song. It opens so only with the first of its rounds whose scatters call it
    // (OpenLater), a bought game with the buy call besides; a first round without them is held as long and opens
    // nothing. The round ends a little later, and the first free spin goes out half a second after that.
    Routine OpenFeature() override {
        // The scatters call the games that they win, whatever the server's count holds besides.
        const Scatters& scatters = (reversed_ ? award_.reverse : award_.outcome).scatters;
        const bool called = scatters.isWin;
        // A first bought round that respun or turned back has opened its game already.
        const bool opened = std::exchange(openedAhead_, false);
        if (!opened) {
            entered_ = false;
        }
        LocalUpdate();
        // It opens 3.6 s after what follows the spin has begun, or after the reverse game whose board calls it.
        const double entersAt = (reversed_ ? Time::Now() : stopOrderedAt_.value_or(Time::Now())) + kFreeGameEntry;
        const double endsAt = Time::Now() + kFirstRoundHeld;
        if (called && !award_.respin) {
            co_await ScattersCall();
            StartRoutine(banner->Show(FreeSpinsWonText(FreeGamesFor(std::ssize(scatters.cells))), kScattersCallFor));
        }
        const bool nextRoundOpens = IsBought() && OpensByReverseBoardAlone();
        boughtOpensNext_ = !opened && nextRoundOpens;
        if (!opened && called && !nextRoundOpens) {
            co_await Until([entersAt] { return Time::Now() >= entersAt; });
            EnterFeature();
        }
        co_await Until([endsAt] { return Time::Now() >= endsAt; });
    }

    // The round turned back to scatters that call games, and showed too few on the board that its reels stopped on.
    bool OpensByReverseBoardAlone() const {
        return reversed_ && award_.reverse.scatters.isWin && !award_.outcome.scatters.isWin;
    }

    // The round's wins go out, and the game's box, backdrop and frame come up with the free game's song; a bought
    // game's with the buy call.
    void EnterFeature() {
        關閉中獎動畫();
        entered_ = true;
        boxTotal_ = FreeRoundsWon();
        boughtOpened_ = IsBought();
        LocalUpdate();
        if (!IsBought()) {
            spinsPlate_->Get<Animator>().Play("1");
        }
        GameAudio().PlaySong(cues.freeSong);
        if (IsBought()) {
            GameAudio().PlaySound(VenomFruit_BuyFree);
        }
    }

    // A free or bought game that its first round did not open opens 3.6 s after the stops of the first of its later
    // rounds whose scatters call it, beside what that round shows; the spin button takes no tap from the stops
    // meanwhile. So does the opening of the round that buys or wins it while that round respins or turns back.
    Routine OpenLater(double at, bool first) {
        Flags().準備完成 = false;
        co_await Until([at] { return Time::Now() >= at; });
        if (first ? OpensTheGame() : freeGame.bonusTime && !entered_) {
            openedAhead_ = first;
            EnterFeature();
        }
    }

    // A bought game's end panel, on a panel of its own.
    Routine ShowBoughtEndPanel(BannerText settlement) {
        const double at = EndPanelsDueAt() + kBoughtEndPanelAfter;
        co_await Until([at] { return Time::Now() >= at; });
        Routine panel = endPanel_->Show(std::move(settlement), kBoughtEndPanel);
        co_await panel;
    }

    // A won free game's end panel, over the coins of a big win. The last round's win goes from under the buy button as
    // the panel comes, and the game's total comes up there in its place.
    Routine ShowFreeGameEnd(BannerText settlement, double total, double at) {
        co_await Until([at] { return Time::Now() >= at; });
        roundWin_->SetText("");
        freeTotal_->SetText(ScoreText(total));
        freeTotal_->GetNode().Get<Animator>().Play("Show");
        GameAudio().PlaySound(VenomFruit_MoneySound);
        GameAudio().PlaySound(VenomFruit_MoneySoundBGM);
        GameAudio().PlaySound(VenomFruit_GetApplePrize02);
        StartRoutine(PlayFreeGameBigWin());
        StartRoutine(PlayAfter(kEndPanelSound, VenomFruit_FreeGameEnd));
        Routine panel = banner->Show(std::move(settlement), kEndPanel);
        co_await panel;
    }

    // The end panel: what the game won, what the round that opened it won, and both; a won free game's over the
    // coins of a big win, a bought game's plainly and for a shorter while (ShowBoughtEndPanel), its total held back
    // after it.
    Routine CloseFeature() override {
        if (IsBought()) {
            co_await Until([this] { return !boughtEndPanel_.IsRunning(); });
            // The spin button takes taps meanwhile; the celebration that follows drops those of its first second.
            if (!award_.respin) {
                Flags().準備完成 = true;
                const double celebratesAt = stopOrderedAt_.value_or(Time::Now()) + kBoughtTotalHeld;
                co_await Until([celebratesAt] { return Time::Now() >= celebratesAt; });
            }
            co_return;
        }
        // A last round that respins ends its free game only once the respin is over, so that no spin can begin while
        // the apples are still being shown.
        if (!std::exchange(freeGameEndStarted_, false)) {
            freeGameEnd_ = StartRoutine(ShowFreeGameEnd(SettlementText(freeGame.GameWin(), freeGame.FeatureWin),
                                                        freeGame.bonusWin, Time::Now() + kFreeGameEndAfter));
        }
        co_await Until([this] { return !freeGameEnd_.IsRunning(); });
        // As the panel goes the free game's song starts again, and plays on into the normal game.
        GameAudio().PlaySong(cues.freeSong);
    }

    // The big win stands over the panel for less than the panel does.
    Routine PlayFreeGameBigWin() {
        Node& bigWin = freeGameBigWin_->GetNode();
        bigWin.SetActive(true);
        freeGameBigWin_->SetAnimation(0, "hit", false);
        co_await Seconds(kFreeGameBigWin);
        bigWin.SetActive(false);
    }

    // The total that the win meter counts up to what the game has won.
    void LocalUpdate() override {
        if (!freeGame.bonusTime) {
            countingTotal_.Stop();
            shownTotal_ = meterTotal_ = 0;
            entered_ = true;  // for the next one, until it is won
        } else if (freeGame.bonusWin < shownTotal_) {
            countingTotal_.Stop();
            shownTotal_ = freeGame.bonusWin;
        } else if (freeGame.bonusWin > shownTotal_ && !countingTotal_.IsRunning()) {
            countingTotal_ = StartRoutine(CountTotal());
        }
        // Upright, the panel stands as it was last laid out lying: the box is neither shown, hidden nor written.
        ShowTracker(UserInterfaceInfo().GameOientation != Orientation::Vertical);
        DressReels();
        spinsPlate_->SetActive(Opened());
    }

    // From the bought game's opening on the reels wear its frame until its last respin is over, and in a free game the
    // free game's from its opening.
    void DressReels() {
        const bool opened = Opened();
        const std::string_view look = boughtWoundUp_ ? "ReelFrame"
                                      : IsBought()   ? (boughtOpened_ ? "IndepReelFrame" : "ReelFrame")
                                      : opened       ? "FreeReelFrame"
                                                     : "ReelFrame";
        if (look != frameLook_) {
            frameLook_ = look;
            frame_->SetSprite(std::string(look));
        }
        // The apple respin's board lies over the reels in the frame that they wear.
        if (respinBoard_) {
            Image& respinFrame = respinBoard_->reels->GetNode().Parent()->Child("Frame").Get<Image>();
            if (respinFrame.sprite != frame_->sprite) {
                respinFrame.SetSprite(std::string(look));
            }
        }
    }

    // Outside a free or bought game the button takes taps again soon after the reels are told to stop (a second later
    // when they are to turn back), through the round's show and its celebration, which the dialog then ends; so it does
    // once a bought game's last respin is over. While the apples respin it takes none. From the round's end it goes on
    // taking them, without a frame's break, until the next spin is asked for.
    bool BuyableInShow() const {
        const bool betweenRounds = _S->Is<Slot_State_Reset>() && !Flags().WaitServerLock && !Flags().IsOpenGame;
        return stopOrderedAt_ && Time::Now() >= *stopOrderedAt_ + FeaturesStartFor() &&
               (!IsFeatureRound() || boughtWoundUp_) && !IsBuySpin() && !(award_.respin && !featuresShown_) &&
               (_S->Is<Slot_State_RollRun>() || _S->Is<Slot_State_ScoreAnimation>() || betweenRounds);
    }

    // The round in the store bought or won the game that is yet to begin.
    bool OpensTheGame() const { return !freeGame.bonusTime && (IsBought() || Round().FreeGameAction); }

    // The free or bought game is shown as running: its box and its rounds left.
    bool Opened() const { return (freeGame.bonusTime || openedAhead_) && entered_; }

    bool CelebrationGivesWay() const override { return buyFreeSpin->IsOpen(); }

    // A free or bought spin between the first and the last that respun celebrates its own win; a reverse game's not.
    bool CelebratesFeatureSpin() const override { return award_.respin && !cards_.reverse; }

    // The buy button wears its bought face, bright though it takes no tap, from the confirmation to the end of the
    // bought game, and while the apples respin.
    bool BoughtFace() const { return (IsBought() && !boughtWoundUp_) || respinning_; }

    void OnFrame() override {
        IndepLineGame::OnFrame();
        if (freeWinMeter_) {
            MainUser().SetArtWinCredit(*freeWinMeter_);
        }
        if (std::exchange(shownRate_, UserInterfaceInfo().IsRate) != UserInterfaceInfo().IsRate) {
            MoneyUnitChanged();
        }
        const bool bought = BoughtFace();
        if (std::exchange(boughtFace_, bought) != bought) {
            buyFreeSpin->button->image->SetSprite(bought ? "BuyButtonBought" : "Slot_BuyButton");
        }
        buyFreeSpin->button->dimsWhenLocked = !bought && !FreeGameWindingUp();
    }

    // From the moment what follows a won free game's last spin has begun until the game is over, the buy button is
    // drawn lit with its price, though it takes no tap until then.
    bool FreeGameWindingUp() const {
        return IsLastWonRound() && stopOrderedAt_ && Time::Now() >= *stopOrderedAt_ + FeaturesStartFor();
    }

    // After the bet bars have written their figures, and whatever settled the round's win this frame.
    void OnLateFrame() override {
        IndepLineGame::OnLateFrame();
        if (freeWinMeter_) {
            MainUser().SetArtWinCredit(*freeWinMeter_);
        }
        const Ref<MainPlaneManager> tools = MainPlaneManager::Instance();
        if (!tools || !tools->mPlaneManager || !tools->mPlaneManager->win) {
            return;
        }
        if (reverseCount_) {
            MainUser().SetArtWinCredit(*reverseCount_);
            tools->mPlaneManager->win->SetText(ScoreText(*reverseCount_));
        } else if (lineWinText_) {
            tools->mPlaneManager->win->SetText(*lineWinText_);
        } else if (plainWin_) {
            tools->mPlaneManager->win->SetText(*plainWin_);
        } else if (freeWinMeter_) {
            tools->mPlaneManager->win->SetText(ScoreText(*freeWinMeter_));
        }
    }

    // A purchase that lapsed takes the bought game's frame with it.
    void OnIdle() override {
        IndepLineGame::OnIdle();
        boughtWoundUp_ = false;
        DressReels();
    }

    // Inside a bought game the round's win under the buy button, while it stands, is written again in the new unit;
    // anywhere else it keeps the unit it was written in.
    void MoneyUnitChanged() {
        if (!IsBought() || Round().IndepGameThisRound == 0) {
            return;
        }
        ShowTracker();
        if (!roundWin_->GetText().empty()) {
            roundWin_->SetText(ScoreText(LocalTotalWin, kShowInCurrentUnit));
        }
    }

    // What the game's own rounds have won, without the round that won or bought it.
    double FreeRoundsWon() const {
        return freeGame.bonusTime ? std::max(0.0, freeGame.bonusWin - freeGame.FeatureWin) : 0;
    }

    // A free game counts its rounds left out of all; a bought game its rounds left, then all it has had. The box writes
    // them too, unless it is to stand as it is.
    void ShowTracker(bool box = true) {
        if (box) {
            freeGamePanel->LocalUpdate(ShownTracker());
        }
        const int total = Round().FreeGameRoundTotal;
        spinsLeft_->SetText(IsBought() ? fmt::format("{} + {}", Round().IndepGameRestRound,
                                                     Round().IndepGameThisRound + Round().IndepGameRestRound)
                                       : fmt::format("{} / {}", total - Round().FreeGameRound, total));
    }

    FreeGameTracker ShownTracker() const {
        FreeGameTracker shown = freeGame;
        if (IsBought() && (freeGame.bonusTime || openedAhead_)) {
            shown.spins = Round().IndepGameRestRound;
            shown.total = Round().IndepGameThisRound + Round().IndepGameRestRound;
        }
        shown.bonusWin = boxTotal_;
        shown.bonusTime = Opened();
        shown.mutiplier = 0;
        return shown;
    }

    // Half a second after what follows the spin has begun (a tenth after an apple respin, once a reverse game is
    // over), the total counts up to the round's wins over another half; it follows what comes in meanwhile.
    Routine CountTotal() {
        if (reversed_) {
            co_await Until([this] { return Time::Now() >= reverseEndsAt_; });
        } else if (award_.respin) {
            co_await Seconds(kTotalCountAfterRespin);
        } else {
            const double at = stopOrderedAt_.value_or(Time::Now()) + kTotalCountWait;
            co_await Until([at] { return Time::Now() >= at; });
        }
        co_await CountShownTotal(std::nullopt);
    }

    // An apple respin's round joins the total a tenth of a second after the respin ends, while its end is shown.
    Routine CountRespinIntoTotal(double total) {
        co_await Seconds(kTotalCountAfterRespin);
        co_await CountShownTotal(total);
    }

    // Over half a second the shown total goes to `to`, or to what the game has won as it comes in; the win meter's
    // to the free game's total as the server has it.
    Routine CountShownTotal(std::optional<double> to) {
        const auto target = [this, to] { return to.value_or(freeGame.bonusWin); };
        const double from = shownTotal_;
        const double meterFrom = meterTotal_;
        const double meterTo = Round().FreeGameTotalWin;
        const double start = Time::Now();
        for (double part = 0; part < 1; part = std::min(1.0, (Time::Now() - start) / kTotalCountUp)) {
            shownTotal_ = from + (target() - from) * part;
            meterTotal_ = meterFrom + (meterTo - meterFrom) * part;
            ShowTotal();
            co_await NextFrame();
        }
        shownTotal_ = target();
        meterTotal_ = meterTo;
        ShowTotal();
    }

    // On the win meter while it stands in for the real one.
    void ShowTotal() {
        if (freeWinMeter_) {
            freeWinMeter_ = meterTotal_;
            MainUser().SetArtWinCredit(meterTotal_);
        }
    }

    // A free game taken up again shows its total at once, to its song.
    void Resume() override {
        IndepLineGame::Resume();
        if (freeGame.bonusTime && !IsBought()) {
            GameAudio().PlaySong(cues.freeSong);
        }
        countingTotal_.Stop();
        shownTotal_ = meterTotal_ = freeGame.bonusWin;
        boxTotal_ = FreeRoundsWon();
        if (freeGame.bonusTime && Round().FreeGameAction) {
            freeWinMeter_ = meterTotal_;
        }
        LocalUpdate();
    }

    float priceScale_ = 1;  // of the buy button's price, as last set
    // What each cell's label holds from the stops of the reels.
    struct StopLabel {
        bool up = false;
        std::string text;
        int odds = 0;
    };
    std::array<StopLabel, 15> stopLabels_;
    Ref<Image> frame_;
    Ref<Text> spinsLeft_;
    Ref<Node> spinsPlate_;
    Ref<Text> roundWin_;
    Ref<Text> freeTotal_;                          // a won free game's, from its end panel to the next spin
    bool shownRate_ = UserInterfaceInfo().IsRate;  // the display's unit as last seen
    bool keepsRoundWin_ = false;                   // the next spin leaves the round's win up
    std::string_view frameLook_ = "ReelFrame";
    bool entered_ = true;  // a free game that has been won is shown
    Ref<Node> reverseSky_;
    Ref<Node> freeReverseSky_;
    Ref<Node> greySky_;  // the one that the reverse game running greyed
    Ref<Node> respin_;
    Ref<HoldBoard> respinBoard_;
    Ref<LampRow> flames_;
    Ref<Skeleton> outline_;
    Ref<Skeleton> freeGameBigWin_;
    Ref<Banner> endPanel_;  // a bought game's, beside what the game's banner shows meanwhile
    RoutineHandle boughtEndPanel_;
    RoutineHandle freeGameEnd_;
    bool freeGameEndStarted_ = false;  // by the last round's show, beside its reverse game
    Ref<Node> stage_;
    RoundCards cards_;
    Award award_;
    bool reversed_ = false;
    bool boardDimmed_ = false;  // the round's first board, behind its wins
    double reverseEndsAt_ = 0;
    bool respinning_ = false;
    bool boughtOpened_ = true;      // a bought game has come to its opening, or was taken up again
    bool openedAhead_ = false;      // ... by its first round, while that round's respin or reverse game plays
    bool boughtOpensNext_ = false;  // a bought game yet to open opens with its next round
    bool boughtWoundUp_ = false;    // a bought game's last respin is over: the normal game's look, before its total
    bool boughtFace_ = false;
    bool reversing_ = false;
    bool oddsAfterStop_ = false;     // the respin's cells are spinning
    std::array<bool, 15> oddsUp_{};  // the respin's cells that have written their multipliers at a stop
    bool closingSpin_ = false;       // to the server's board, after the appear rounds
    bool applesWon_ = false;
    double shownTotal_ = 0;  // of the free game, as the client counts it up
    double meterTotal_ = 0;  // of the free game, as the win meter shows it: the server's
    // The box writes the free game's total only as it opens and as each of its rounds opens: what the rounds before
    // have won, whole.
    double boxTotal_ = 0;
    std::optional<double> freeWinMeter_;      // what the win meter shows in the real one's place
    std::optional<std::string> plainWin_;     // the win meter's text after a reverse game
    std::optional<double> reverseCount_;      // the win meter's figure while it counts up to a reverse game's win
    std::optional<std::string> lineWinText_;  // the win meter's text while it counts up to a respin round's line win
    RoutineHandle lineWinCount_;
    RoutineHandle winCount_;
    RoutineHandle countingTotal_;
    int applesLanded_ = 0;
    int scattersLanded_ = 0;
    int heldReel_ = -1;            // the reel whose anticipation sounds
    bool together_ = false;        // the reels land all at once, by turbo or a quick stop
    bool respinSongHeld_ = false;  // a bought game bought again keeps the respin's song until its tap
    int spins_ = 0;                // spins started, so that a card due from one spin doesn't turn up in the next
    bool rungTogether_ = false;
    bool landingsOut_ = false;             // the landings of one or two scatters have gone out
    std::optional<double> stopOrderedAt_;  // what follows the spin begins
    bool featuresShown_ = false;           // the reverse game and the apple respin are over
};

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::BoughtAndFreeGame(round);
    Round().FreeGameTotalWin = info.FreeGameTotalWin;
    // A round without the apples' or the respin's board ends the decoding before the board is published.
    Round().SlotInfo_Frist = decode::ToCells(decode::Sent(info.PlayerFightMove, "apples (PlayerFightMove)"));
    Round().SubLamp = decode::ToCells(decode::Sent(info.LeftWild_X, "respin board (LeftWild_X)"));
    Round().BankerPlayer = info.BankerPlayer;
    decode::Cells(round);
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("slot.help.line_pays")),
            FeaturesPage({{{WILD}, Tr("slot.wild"), Tr("vf.wild")},
                          {{Apple, ReSpinApple}, Tr("vf.apples"), Tr("vf.apples_text")},
                          {{Scatter}, Tr("slot.scatter"), Tr("vf.scatter")}}),
            LinesPage(kGrid, kLines),
            RulesPage(Tr("vf.features"), {Tr("vf.respin_text"), Tr("vf.reverse_text"), Tr("vf.bought_text")})};
}

}  // namespace venom_fruit

GameDescriptor DescribeVenomFruit() {
    using namespace venom_fruit;
    return {.kinds = {GameKind::VenomFruit},
            .buildScene = [](Node& scene) { AddGameManager<VenomFruit_QvGM>(scene).BuildScene(scene); },
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<VenomFruit_Song, VenomFruit_Sound>(),
            .help = Help()};
}

}  // namespace gh
