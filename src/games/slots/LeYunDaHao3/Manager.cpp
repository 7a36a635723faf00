#include "games/slots/LeYunDaHao3/Manager.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "games/slots/LeYunDaHao3/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/CellView.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"

namespace gh::le_yun {
namespace {

using enum LeYunDaHao3_Sound;
using Song = LeYunDaHao3_Song;

constexpr float kBaseStopGap = 0.25f;
constexpr float kTurboWait = 0.5f;
constexpr float kFreeStopGap = 0.45f;
constexpr float kPrewinHold = 2;
constexpr int kPrewinFrom = 14;         // coins held before the spin, from which each free reel is held back
constexpr float kTriggerShow = 2;       // the least a round that opens the free game is held
constexpr float kCelebrationGuard = 1;  // a celebration's first second holds off a tap that came before it
constexpr float kOpening = 2.5f;
constexpr float kCurtainMove = 0.7f;
constexpr float kCurtainReopens = 2;     // from the start of its fall to the start of its rise
constexpr float kCurtainRaised = 0.02f;  // of its height
constexpr float kBoughtLogoDrop = -35;   // below the bought game's logo
// The extra bet's bonus: its logo stands, a spark flies from it to the counter and a "+2" swells there, then a
// second spark flies to the lock, which fades.
constexpr float kExtraBetLogoIn = 0.5f;
constexpr float kExtraBetLogo = 4;  // from its coming in to its going out
constexpr float kExtraBetLogoOut = 0.3f;
constexpr float kSpinSparkFlight = 2.5f;
constexpr float kSpinSparkRise = 1.1f;  // of the counter's height, half way
constexpr float kPlusTwoIn = 1;
constexpr float kPlusTwoStands = 2;
constexpr float kPlusTwoOut = 0.5f;
constexpr float kLockSparkFlight = 0.6f;
constexpr float kUnlockFade = 1.2f;
constexpr float kSettlement = 4;
constexpr float kAfterSettlement = 3;  // from the panel's closing to the curtain's
// The collection show: a spin-again swells, then its badge flies to the counter; the show goes on 3 s after it began.
constexpr float kBadgeIn = 0.8f;  // as it is pinned
constexpr float kSpinAgainSwell = 1.5f;
constexpr float kSpinAgainSwollen = 1.25f;
constexpr float kSpinAgainFlight = 1;
constexpr float kSpinAgainSequence = 2 * kSpinAgainSwell;  // the swell, then the flight with the return
constexpr float kSpinAgainGlow = 0.35f;                    // the badge's glow as it comes back
constexpr float kSpinAgainStep = 3;
// The jackpot: the alarm, the coins lit row by row from the bottom, the frame, then the board and its song.
constexpr float kJackpotAlarm = 3;
constexpr int kFreeRows = 4;
constexpr float kJackpotRow = 0.25f;
constexpr float kJackpotFrame = 1.1f;
constexpr float kJackpotSong = 0.5f;
constexpr float kJackpotAdded = 2.5f;
constexpr float kJackpotBoard = 5;
constexpr float kJackpotBoardClosing = 1;
constexpr float kBannerFade = 0.3f;  // the board's fade as it closes
constexpr float kJackpotStep = 13;   // the collection goes on as the board closes
constexpr int kTestJackpot = 10'000;
constexpr int kTestLines = 50;
constexpr double kTestTotalBet = 0.88;
constexpr int kTestLineCount = 88;
constexpr int kTestFirstReelCells = 3;  // where test mode puts no red coin of 8
// A value flight: the coin swells, then its value flies; the next flight starts 0.5 s after this one.
constexpr float kCoinSwell = 0.3f;  // to its size and back, each way
constexpr float kCoinSwollen = 1.2f;
constexpr float kValueSwell = 0.15f;  // the collector's value, as a flight lands
constexpr float kValueSwollen = 1.5f;
constexpr float kJackpotPulse = 0.5f;  // each coin of a row, as the jackpot lights it
constexpr float kValueFlight = 0.2f;
constexpr float kGlowGrows = 1.8f;       // a coin's glow, as the coin comes back from its swell
constexpr float kBonusGlowGrows = 1.5f;  // a collector's, as it comes back from the mirror's trail
constexpr float kHaloGrows = 0.2f;       // the collector's halo, from 0.4 of its size to 0.9
constexpr float kFlightStep = 0.5f;
// Each collector's share of time for the mirror's value, with a mirror on the board.
constexpr float kMirrorStep = 1.1f;
constexpr float kAfterCollectors = 1;
// The mirror's change before each collector it names takes in a second time, its trail, and its return.
constexpr float kMirrorRise = 0.5f;
constexpr float kMirrorRiseStep = 0.6f;
constexpr float kMirrorChange = 3.5f;
constexpr float kMirrorTrail = 0.3f;
constexpr float kAfterTrail = 0.8f;
constexpr float kTrailGrace = 0.1f;  // the trail outlives its flight, should the flight's last frame come late
constexpr float kBonusFlinch = 0.9f;
constexpr float kBonusFlinchTime = 0.25f;
constexpr float kBonusFlinchDelayShort = 0.1f;  // the collector's pause after the trail is that much shorter than it
constexpr float kMirrorBack = 3;
constexpr float kMirrorSettle = 0.5f;
constexpr double kExtraBetCoverage = 1 + kExtraBetShare;  // the credit must exceed this times the total bet

// For each collecting cell, the other cells in the order their values fly in, nearest first.
const std::map<int, std::array<int, 19>> ScatterAwardPosDict{
    {0, {15, 1, 16, 3, 4, 2, 5, 17, 6, 7, 8, 18, 9, 10, 11, 19, 12, 13, 14}},
    {1, {0, 2, 3, 4, 5, 15, 16, 17, 6, 7, 8, 18, 9, 10, 11, 19, 12, 13, 14}},
    {2, {1, 4, 5, 0, 3, 6, 7, 8, 15, 16, 17, 18, 9, 10, 11, 19, 12, 13, 14}},
    {3, {15, 0, 1, 16, 4, 17, 6, 7, 2, 5, 8, 18, 9, 10, 11, 19, 12, 13, 14}},
    {4, {0, 1, 2, 3, 5, 6, 7, 8, 15, 16, 17, 18, 9, 10, 11, 19, 12, 13, 14}},
    {5, {1, 2, 4, 7, 8, 0, 3, 6, 9, 10, 11, 15, 16, 17, 18, 19, 12, 13, 14}},
    {6, {16, 3, 4, 17, 7, 18, 9, 10, 15, 0, 1, 2, 5, 8, 11, 19, 12, 13, 14}},
    {7, {3, 4, 5, 6, 8, 9, 10, 11, 15, 0, 1, 2, 16, 17, 18, 19, 12, 13, 14}},
    {8, {4, 5, 7, 10, 11, 0, 1, 2, 3, 6, 9, 12, 13, 14, 15, 16, 17, 18, 19}},
    {9, {17, 6, 7, 18, 10, 19, 12, 13, 16, 3, 4, 5, 8, 11, 14, 15, 0, 1, 2}},
    {10, {6, 7, 8, 9, 11, 12, 13, 14, 16, 3, 4, 5, 17, 18, 19, 15, 0, 1, 2}},
    {11, {7, 8, 10, 13, 14, 3, 4, 5, 6, 9, 12, 15, 0, 1, 2, 16, 17, 18, 19}},
    {12, {18, 9, 10, 19, 13, 17, 6, 7, 8, 11, 14, 16, 3, 4, 5, 15, 0, 1, 2}},
    {13, {9, 10, 11, 12, 14, 17, 6, 7, 8, 18, 19, 16, 3, 4, 5, 15, 0, 1, 2}},
    {14, {10, 11, 13, 6, 7, 8, 9, 12, 16, 3, 4, 5, 17, 18, 19, 15, 0, 1, 2}},
    {15, {0, 16, 3, 1, 4, 17, 6, 7, 2, 5, 8, 18, 9, 10, 11, 19, 12, 13, 14}},
    {16, {15, 0, 3, 17, 6, 1, 4, 7, 18, 9, 10, 2, 5, 8, 11, 19, 12, 13, 14}},
    {17, {16, 3, 6, 18, 9, 15, 0, 1, 4, 7, 10, 19, 12, 13, 2, 5, 8, 11, 14}},
    {18, {17, 6, 9, 19, 12, 16, 3, 4, 7, 10, 13, 15, 0, 1, 2, 5, 8, 11, 14}},
    {19, {18, 9, 12, 17, 6, 7, 10, 13, 16, 3, 4, 5, 8, 11, 14, 15, 0, 1, 2}},
};

// The mirror shows its own two colours, "Double", until it names a collector: it then turns green or golden, flashes
// in that colour as it activates, and idles so until it turns back at the end of the bonus.
constexpr float kMirrorTurn = 1.2f;
constexpr float kMirrorFlash = 1;
constexpr Color kMirrorGreen = Rgb(0x7CF08A);

const char* MirrorColour(bool green) {
    return green ? "Green" : "Golden";
}

std::shared_ptr<const AnimatorController> MirrorLooks() {
    static const std::shared_ptr<const AnimatorController> looks = [] {
        auto controller = std::make_shared<AnimatorController>();
        controller->Add(Clip("Double_idle", 1).Looping());
        const std::pair<std::string, Color> colours[] = {{"Green", kMirrorGreen}, {"Golden", look::kGold}};
        for (const auto& [name, tint] : colours) {
            controller->Add(Clip(name + "_idle", 1.6).Looping().Tint(tint, tint).Pulse(0.04f));
            controller->Add(Clip("Double_To_" + name, kMirrorTurn).Flip(0, 360).Tint(kWhite, tint));
            for (const auto& [from, fromTint] : colours) {
                controller->Add(Clip(from + "_To_" + name, kMirrorTurn).Flip(0, 360).Tint(fromTint, tint));
            }
            controller->Add(Clip(name + "_To_Double_NEW", kMirrorTurn).Flip(0, 360).Tint(tint, kWhite));
            controller->Then(name + "_To_Double_NEW", "Double_idle");
        }
        controller->Add(Clip("In", 1).Pulse(0.2f));
        controller->Then("In", "Double_idle");
        return controller;
    }();
    return looks;
}

// The looks of the mirror's picture, and the flash behind it as it activates.
Animator& MirrorAnimator(CellView& mirror) {
    Node& picture = mirror.icon->GetNode();
    if (Animator* looks = picture.Find<Animator>()) return *looks;
    return picture.Add<Animator>(MirrorLooks());
}

void PlayMirrorFlash(CellView& mirror, bool green) {
    Node* flash = mirror.face->FindChild("MirrorFlash");
    if (!flash) {
        Image& image = Hidden(AddImage(*mirror.face, "MirrorFlash", "CoinSpark", {}, mirror.GetNode().size * 1.4f));
        flash = &image.GetNode();
        flash->SetAsFirstSibling();  // behind the picture
        Animator& animator = flash->Add<Animator>();
        animator.Add(Clip("Rest", 1));
        for (const bool isGreen : {true, false}) {
            const Color tint = isGreen ? kMirrorGreen : look::kGold;
            animator.Add(Clip(std::string(MirrorColour(isGreen)) + "_Active", kMirrorFlash)
                             .Zoom(0.5f, 1.3f)
                             .Fade(1, 0)
                             .Tint(tint, tint)
                             .SetActiveAt(kMirrorFlash, false));
        }
    }
    flash->SetActive(true);
    flash->Get<Animator>().Play(std::string(MirrorColour(green)) + "_Active");
}

// Swells to `to` and comes back, `each` seconds either way.
void Swell(Node& node, float to, float each) {
    Tweens::Scale(node, to, each).OnComplete([&node, each] { Tweens::Scale(node, 1, each); });
}

AudioTag StopSoundOf(int symbol) {
    if (IsRed(symbol)) return LYDH3_Scatter_Stop;
    if (symbol == Green_Scatter) return LYDH3_GreenScatter_Stop;
    if (symbol == Gold_Scatter) return LYDH3_GoldScatter_Stop;
    if (symbol == SpinAgain) return LYDH3_Spin_Stop;
    if (IsMirror(symbol)) return LYDH3_EightTrigramsMirror_Stop;
    return {};
}

// A spark of the extra bet's bonus, or a spin-again's trail: it shows at `from`, trails gold, and is gone after
// `seconds`.
Node& BonusSpark(const Node& from, float seconds, std::string_view picture = "CoinSpark") {
    constexpr float kSize = 72;
    Node& spark = AddNode(Scenes::Current(), "BonusSpark", from.WorldPosition().XY());
    SetSorting(spark, SortingLayer::Default, kFeatureOrder + 1);
    spark.Add<Trail>(kSize / 3, 0.25f, look::kGold);
    AddImage(spark, "Picture", picture, {}, {kSize, kSize}).preserveAspect = true;
    spark.DestroyAfter(seconds);
    return spark;
}

// A coin's value as it flies: over the coin, a little above its middle, in the coin's own letters, white and whole.
Node& FlyingValue(const CellView& coin, int value) {
    constexpr float kAbove = 5;
    const Text& label = *coin.label;
    Node& flier = AddNode(Scenes::Current(), "FlyingValue", coin.GetNode().WorldPosition().XY() + Vec2(0, kAbove));
    SetSorting(flier, SortingLayer::Default, kFeatureOrder + 1);
    const Vec2 scale = label.GetNode().WorldScale();
    flier.scale = {scale.x, scale.y, 1};
    AddText(flier, "Value", std::to_string(value), {}, label.GetNode().size, label.style).GetNode().color = kWhite;
    return flier;
}

// A light behind a coin's or a badge's picture, made the first time it is asked for, `size` times the cell.
Node& Behind(CellView& coin, std::string_view name, float size) {
    if (Node* light = coin.face->FindChild(name)) return *light;
    Image& light = AddImage(*coin.face, name, "CoinSpark", {}, coin.GetNode().size * size);
    light.additive = true;
    light.GetNode().SetAsFirstSibling();  // behind the picture
    light.GetNode().alpha = 0;
    return light.GetNode();
}

// The glow behind a spin-again's badge.
Node& SpinAgainGlow(CellView& badge) {
    constexpr float kSize = 1.3f;
    return Behind(badge, "SpinGlow", kSize);
}

// A coin's glow as it swells over `seconds` and comes back as long: it fades in over the first half of the swell, and
// grows to `grow` times its size, fading out, as the coin comes back.
void PulseGlow(CellView& coin, float seconds, float grow) {
    Node& glow = Behind(coin, "ScatterLight", 1);
    Tweens::Kill(glow);
    glow.SetScale(1);
    glow.alpha = 0;
    Tweens::Sequence(glow)
        .Append(Tweens::Fade(glow, 1, seconds / 2))
        .AppendInterval(seconds / 2)
        .Append(Tweens::Scale(glow, grow, seconds))
        .Join(Tweens::Fade(glow, 0, seconds));
}

// The halo round a collector as a value lands on it: it comes on small and whole and grows over `seconds`, and goes
// after `shown`, as the value has swollen.
void ShowHalo(CellView& collector, float seconds, float shown) {
    constexpr float kSize = 1.4f;
    constexpr float kFrom = 0.4f;
    constexpr float kTo = 0.9f;
    Node& halo = Behind(collector, "Halo", kSize);
    Tweens::Kill(halo);
    halo.SetActive(true);
    halo.SetScale(kFrom);
    halo.alpha = 1;
    Tweens::Scale(halo, kTo, seconds);
    Tweens::Delay(halo, shown, [&halo] { halo.SetActive(false); });
}

}  // namespace

LeYunDaHao3_QvGM::LeYunDaHao3_QvGM() {
    cues = {.normalSong = Song::LYDH3_MainGame_BGM,
            .freeSong = Song::LYDH3_FreeGame_BGM,
            .reelStart = LYDH3_Roll_Start,
            .reelStop = LYDH3_Normal_Stop,
            .anticipation = LYDH3_Jackpot_LightningFramePrewin,
            .win = LYDH3_Normal_Win,
            .scatterWin = LYDH3_Freegame_Trigger,
            .freeGameStart = LYDH3_FetaureGame_Alarm,
            .winBesideScatterWin = true,
            .winInFreeSpins = false};
    tick = Tick::FixedStep;
    rhythm = {.gap = kBaseStopGap, .turboWait = kTurboWait};
    // A tap ends a celebration from its first frame on.
    times.skipGuard = 0;
    times.guardDropsSkip = false;
    times.opening = 0;
    levelBet = true;
}

// For developers without the server: bet units 1 to 20 on up to 50 lines, at a total bet of 0.88 on 88.
void UseTestRoom() {
    offline::UseTestRoom(kTestLines);
    MainUser().TotalBet = kTestTotalBet;
    MainUser().LineCount = kTestLineCount;
}

void LeYunDaHao3_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) UseTestRoom();
}

void LeYunDaHao3_QvGM::OnStart() {
    // Each board paints its own result, whichever is in play.
    for (const Ref<ReelSet>& set : {baseReels, freeReels}) {
        set->paint = [set](CellView& view, int cell) { view.Show(set->mResult.at(cell)); };
    }
    freeReels->onLanded.Subscribe(*this, &LeYunDaHao3_QvGM::OnReelLanded);
    for (const Ref<ReelSet>& set : {baseReels, freeReels}) {
        set->onToldToStop.Subscribe(*this, &LeYunDaHao3_QvGM::OnReelReleased);
    }
    freeReels->onHoldBegins.Subscribe(*this, [this](int reel) { LightColumn(reel, true); });
    // A turning reel shows any symbol up to the red coin of 88, its value on it.
    const auto turning = [](int) { return Random::Range(Ace, Red_Scatter88 + 1); };
    baseReels->spinSymbol = turning;
    freeReels->spinSymbol = turning;
    freeReels->ShowRandom();
    // Either backdrop takes the other's place at once as the curtain starts to rise.
    freeGamePanel->sceneryUp = [this](const FreeGameTracker&) { return freeBackdrop_; };
    // The free spins left and the free game's win go as the settlement's panel closes.
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) { return game.bonusTime && !settling_; };
    freeGamePanel->sceneryFade = 0;
    // A winning way's cell plays its symbol's animation within its border; a coin plays its own with none.
    for (const Ref<WinShow>& show : {baseWins, freeWins}) {
        show->highlight = [this](CellView& view, int cell, bool on) {
            view.Frame(on && std::ranges::any_of(outcome.wins, [cell](const Win& win) {
                           return std::ranges::count(win.cells, cell) > 0;
                       }));
            view.Pulse(on);
        };
    }

    buyPanel->price = [] {
        const double six = MainUser().TotalBet * Room().IndepGameBetMulti;
        return UserInterfaceInfo().IsExtraBet ? six * kEightSpinPriceShare : six;
    };
    buyPanel->offered = [this] { return CanBuyGame && !StepByStepTime() && !IsBuySpin(); };
    // A confirmed purchase leaves its offer unmasked until its spin starts, though no second plane opens.
    buyPanel->litWhileLocked = [this] { return IsBuySpin(); };
    buyPanel->onConfirm.Subscribe(*this, [this] {
        buysEight_ = UserInterfaceInfo().IsExtraBet;
        purchasePending_ = true;
        UserInterfaceInfo().IsExtraBetLock = true;
        GameAudio().PlaySound(LYDH3_IndepTransitional);
        ShowPurchase(true);
    });
    buyPanel->onCancel.Subscribe(*this, [this] {
        ClearPurchase();
        ShowPurchase(false);
    });

    CanBuyGame = true;
    IsRandomJp = true;
    spins_.Listen(*this);
    SlotGame::OnStart();
}

void LeYunDaHao3_QvGM::OnFrame() {
    SlotGame::OnFrame();
    JackpotUpdate();
    // Between rounds, outside a free game, the game's extra bet follows the player's switch, and its logo with it.
    if (_S && _S->Is<Slot_State_Reset>() && !freeGame.bonusTime && !NextSpinIsFree()) {
        IsExtraBet = UserInterfaceInfo().IsExtraBet;
    }
    ShowExtraLogo();
    NameOffer();
}

Vec2 OfferPriceScale(std::size_t length) {
    constexpr float kHeight = 0.8f;
    const float width = length > 6 ? 0.58f : length == 6 ? 0.65f : length == 5 ? 0.7f : 0.8f;
    return {width, kHeight};
}

// With the extra bet on, the game of eight spins is the one for sale; without it, the game of six. Each keeps its
// place, and the other stands masked with its own price.
void LeYunDaHao3_QvGM::NameOffer() {
    const bool eight = UserInterfaceInfo().IsExtraBet;
    Node& sold = buyPanel->button->GetNode();
    Node& other = otherOffer->GetNode();
    other.SetActive(sold.ActiveSelf());
    const double six = MainUser().TotalBet * Room().IndepGameBetMulti;
    const std::string price = UserInterfaceInfo().CreditConvertRatioForText_Symbol(
        eight ? six : six * kEightSpinPriceShare, false, true, buyPanel->shortenFrom);
    otherOfferPrice->SetText(price);
    const Vec2 scale = OfferPriceScale(DecodeUtf8(price).size());
    otherOfferPrice->GetNode().scale = {scale.x, scale.y, 1};
    const int spins = eight ? kFreeSpins + kExtraBetSpins : kFreeSpins;
    if (spins == offeredSpins_) return;
    offeredSpins_ = spins;
    SetPhrase(sold.Child("BuyCaption").Get<Text>(), Tr("ly.buy", spins));
    SetPhrase(other.Child("BuyCaption").Get<Text>(), Tr("ly.buy", eight ? kFreeSpins : kFreeSpins + kExtraBetSpins));
    sold.position.y = eight ? kEightSpinOfferY : kSixSpinOfferY;
    other.position.y = eight ? kSixSpinOfferY : kEightSpinOfferY;
}

// A figure drawn each frame from the room's range for the bet, until the reels have stopped; then the broadcast's.
// Test mode draws below 10,000 and then stays at 10,000. A purchase takes the bought game's range from its
// confirmation on, before its spin has gone out.
void LeYunDaHao3_QvGM::JackpotUpdate() {
    if (TsetStaticVar) {
        JpScore = IsRandomJp ? Random::Range(0, kTestJackpot) : kTestJackpot;
    } else if (IsRandomJp) {
        const GameInfoGlobal& round = Round();
        const bool bought = IsBuy6Spin || IsBuy8Spin || IsBuySpin();
        const double bonus = bought ? round.RBonus : round.LBonus;
        const double lower = bought ? round.RBonus_L : round.LBonus_L;
        const double upper = bought ? round.RBonus_U : round.LBonus_U;
        const int low = static_cast<int>(RoundHalfEven(MainUser().TotalBet * bonus * lower, 0));
        const int high = static_cast<int>(RoundHalfEven(MainUser().TotalBet * bonus * upper, 0));
        JpScore = high > low ? Random::Range(low, high) : low;
    } else {
        JpScore = Round().JPGameGrandShow;
    }
    if (jackpotText) jackpotText->SetText(ScoreText(JpScore));
}

// The game of eight spins makes room for the bought game's logo from its confirmation on.
void LeYunDaHao3_QvGM::ShowExtraLogo() {
    const bool eight = IsBuy8Spin || buysEight_;
    const bool on = UserInterfaceInfo().IsExtraBet || IsExtraBet || eight;
    extraLogo->SetActive(on);
    if (on) extraLogo->position.y = eight ? kBoughtLogoDrop : 0;
}

bool LeYunDaHao3_QvGM::CheckBGM() {
    const AudioTag song = !freeGame.bonusTime         ? AudioTag(Song::LYDH3_MainGame_BGM)
                          : Round().IndepGameMode < 1 ? AudioTag(Song::LYDH3_FreeGame_BGM)
                                                      : AudioTag(Song::LYDH3_IndepGame_BGM);
    // A song that waits for the channel to be freed, behind another's fading out, is as good as playing: asked for
    // again, it would be started and then faded out for its own second start.
    modeSong_ = song;
    if (!GameAudio().IsSongPlayingOnOrWaiting(song)) GameAudio().PlaySong(song);
    return true;
}

void LeYunDaHao3_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    if (freeWins) freeWins->Clear();
    // Whenever the win show is closed the win's song goes and the mode's song comes back unless it plays: after a free
    // game the free game's, until the next spin starts, its settlement's song having gone with the curtain.
    if (GameAudio().IsSpecialSongPlaying(Song::LYDH3_YouWin_BGM)) GameAudio().StopSong(Song::LYDH3_YouWin_BGM);
    if (!modeSong_.name.empty() && !GameAudio().IsSongPlayingOnOrWaiting(modeSong_)) GameAudio().PlaySong(modeSong_);
}

Routine LeYunDaHao3_QvGM::Celebrate() {
    if (CheckFreeGame() && IsLastFreeSpin()) {
        totalDue_ = true;
        co_return;
    }
    if (freeGame.bonusTime) co_return;
    AnimRunTime = 0;
    const double win = GetWinCredit_OnlySlot();
    const int type = GetAwardShowType(win);
    const float seconds = GetAwardShowTime(type);
    CelebratAnim_Start(type, seconds, win);
    const bool celebrated = type >= kFirstCelebratedType;
    // Only a celebrated win has a celebration running.
    if (!celebrated) winShow->AwardEnd = false;
    const float hold = triggered_ && seconds < 1 ? kTriggerShow : seconds;
    if (hold > 0) {
        co_await EachTick([this, hold, celebrated] {
            const bool on = celebrated && winShow->AwardEnd;
            if (on && AnimRunTime <= kCelebrationGuard) {
                Flags().跳過滾動紀錄 = false;
            } else if (on) {
                Flags().準備完成 = true;
                if (Flags().跳過滾動紀錄) {
                    關閉中獎動畫();
                    return true;
                }
            }
            return Flags().跳過滾動紀錄 || (AnimRunTime > hold && (!on || Flags().按鈕點擊紀錄));
        });
    }
    EndStep();
}

Routine LeYunDaHao3_QvGM::ShowFeatures() {
    settlementDue_ = IsLastFreeSpin();
    return {};
}

Routine LeYunDaHao3_QvGM::BeforeSpin() {
    if (std::exchange(settlementDue_, false)) {
        FreeRunEnd();
        // As a routine of its own, so that its failure doesn't leave the state held.
        co_await StartRoutine(ShowSettlement());
        _S->NextStep();
    }
    co_await SlotGame::BeforeSpin();
    if (std::exchange(totalDue_, false)) {
        const int type = GetAwardShowType(freeGame.GameWin());
        CelebratAnim_Start(type, GetAwardShowTime(type), freeGame.bonusWin);
    }
}

// A celebrated win has its own song over the mode's, which comes back when the show closes.
void LeYunDaHao3_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type < kFirstCelebratedType) return;
    GameAudio().PlaySong(Song::LYDH3_YouWin_BGM);
    for (const AudioTag& song : {AudioTag(Song::LYDH3_MainGame_BGM), AudioTag(Song::LYDH3_FreeGame_BGM),
                                 AudioTag(Song::LYDH3_IndepGame_BGM)}) {
        GameAudio().StopSong(song);
    }
}

// --- Boards ---

int LeYunDaHao3_QvGM::KitCell(int cell) {
    const auto found = std::ranges::find(stepReelDict, cell);
    return static_cast<int>(found - stepReelDict.begin());
}

void LeYunDaHao3_QvGM::UseBoard(bool free) {
    reels = free ? freeReels : baseReels;
    winShow = free ? freeWins : baseWins;
    freeWindow->SetActive(free);
    baseWindow->SetActive(!free);
}

// A board the store holds is put back on the base reels, and the cells of the first board that hold a symbol over it:
// a seat taken up in a free game so keeps under the free board the base board that won it.
void LeYunDaHao3_QvGM::ShowFirstBoard() {
    const CellMap& cells = Round().SlotInfo;
    if (std::ssize(cells) < kBaseCells) {
        baseReels->ShowRandom();
        return;
    }
    if (std::ssize(cells) == kBaseCells && Round().SlotInfo_Frist.empty()) {
        SlotGame::ShowFirstBoard();
        return;
    }
    Board board(kBaseCells);
    for (int cell = 0; cell < kBaseCells; ++cell) board[cell] = cells.at(cell);
    for (const auto& [cell, symbol] : Round().SlotInfo_Frist) {
        if (cell < kBaseCells && symbol != 0) board.at(cell) = symbol;
    }
    baseReels->Show(board);
}

Board LeYunDaHao3_QvGM::SetResult() const {
    const bool free = StepByStepTime();
    Board cells(free ? kFreeCells : kBaseCells);
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        int symbol = Random::Range(Ace, free ? SpinAgain + 1 : Red_Scatter888 + 1);
        if (symbol == Red_Scatter8 && cell < kTestFirstReelCells) symbol = LuckyBag;
        if (free && IsRed(symbol)) symbol = Ace;
        cells[cell] = symbol;
    }
    if (free) cells.front() = EightTrigramsMirror38;
    return cells;
}

Board LeYunDaHao3_QvGM::ResultBoard() const {
    if (!testBoard_.empty()) {
        Board board;
        for (int cell = 0; cell < std::ssize(testBoard_); ++cell) {
            board.push_back(testBoard_.at(StepByStepTime() ? stepReelDict.at(cell) : cell));
        }
        return board;
    }
    const CellMap& cells = Round().SlotInfo;
    Board board;
    if (StepByStepTime()) {
        for (const int cell : stepReelDict) board.push_back(cells.at(cell));
    } else {
        for (int cell = 0; cell < kBaseCells; ++cell) board.push_back(cells.at(cell));
    }
    return board;
}

// --- The spin ---

Routine LeYunDaHao3_QvGM::WaitServer() {
    // The player's switch goes out with every spin, free ones too, while the credit covers it; the game keeps the
    // extra bet of the spin that won its free game until that game ends.
    sendsExtraBet_ = UserInterfaceInfo().IsExtraBet;
    if (sendsExtraBet_ && !(MainUser().CurCredit() > kExtraBetCoverage * MainUser().TotalBet)) {
        sendsExtraBet_ = false;
        UserInterfaceInfo().IsExtraBet = false;
    }
    if (!NextSpinIsFree()) IsExtraBet = sendsExtraBet_;
    // A confirmed purchase stands until its bought game has been played: each base spin asks for it at the price of
    // its own bet, and one whose price the credit no longer covers goes out as a plain spin, the purchase still
    // standing for the next.
    const bool asksToBuy = purchasePending_ && !NextSpinIsFree();
    if (asksToBuy) ArmPurchase(PurchasePrice());
    CanBuyGame = false;
    spins_.Begin();
    co_await SlotGame::WaitServer();
    if (asksToBuy && purchase == 0) ArmPurchase(PurchasePrice());
    if (spins_.Refused()) {
        CanBuyGame = true;
        Flags().CanQuickClick = false;  // no reels turn
    }
    spins_.End();
}

// The result is in once the store holds a base board's cells: a free board's come in the same broadcast.
bool LeYunDaHao3_QvGM::HasResult() const {
    return spins_.Refused() || std::ssize(Round().SlotInfo) >= kBaseCells;
}

// A tap that asks for a spin turns the spin button to its stop face until the reels have stopped.
void LeYunDaHao3_QvGM::點擊命令() {
    const bool asks = _S && _S->Is<Slot_State_Reset>() && !Flags().IsOpenGame;
    if (!spins_.Tap(*this)) SlotGame::點擊命令();
    if (asks) Flags().CanQuickClick = true;
}

int LeYunDaHao3_QvGM::PlayMode() const {
    return sendsExtraBet_ ? 1 : 0;
}

void LeYunDaHao3_QvGM::SendBet() {
    IsBuy6Spin = purchase > 0 && !buysEight_;
    IsBuy8Spin = purchase > 0 && buysEight_;
    const int mode = IsBuy6Spin ? 1 : IsBuy8Spin ? 2 : 0;
    const int level = static_cast<int>(CalculateLineValue(MainUser().LineCount));
    SocketController::SendActorBetUpdate(level, Room().GetBetUnitValue(), PlayMode(), mode, purchase);
}

// A bought spin costs its price alone; otherwise the extra bet adds half the total bet.
double LeYunDaHao3_QvGM::CreditDeducten() {
    const double extra = purchase == 0 && IsExtraBet ? kExtraBetShare * MainUser().TotalBet : 0;
    MainUser().AddArtCredit(-extra);
    return SlotGame::CreditDeducten();
}

void LeYunDaHao3_QvGM::局數計數() {
    SlotGame::局數計數();
    if (Round().FreeGameRound != 0 && IsExtraBet && Round().IndepGameMode < 1) {
        MainUser().AddArtCredit(-kExtraBetShare * MainUser().TotalBet);
    }
}

// The mode's song comes back as a spin starts: after a free game's settlement, the base game's.
void LeYunDaHao3_QvGM::StartRound() {
    CheckBGM();
    if (!StepByStepTime()) IsRandomJp = true;
    testBoard_ = TsetStaticVar ? SetResult() : Board{};
    SlotGame::StartRound();
}

Outcome LeYunDaHao3_QvGM::Evaluate(const Board& board) {
    const bool free = StepByStepTime();
    Board cells(free ? kFreeCells : kBaseCells, 0);
    for (int cell = 0; cell < std::ssize(board); ++cell) cells.at(free ? stepReelDict.at(cell) : cell) = board[cell];
    const GameInfoGlobal& round = Round();
    // The bonus cells, their odds and the jackpot are the server's, in a free spin as in the base spin that wins the
    // free game; test mode has none.
    const CoinBonus bonus =
        TsetStaticVar ? CoinBonus{} : CoinBonus{round.LeftWild_X, round.EnemyFightMove, round.JpGamePoint};
    const Award award = AwardCal(cells, stake.betUnit, PaysInUse(Room().MagnificationForm), free, round.FreeGameRound,
                                 free ? ScatterAwardInfo : ScatterRecord{}, bonus);
    AwardWinningInfo = award.ways;
    ScatterAwardInfo = award.scatters;
    triggered_ = !free && award.scatters.isWin;
    if (TsetStaticVar && triggered_) {
        offline::GrantFreeSpins(kFreeSpins);
        LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", Round().FreeGameRoundTotal, Round().FreeGameMultiplier);
    }

    Outcome result;
    double ways = 0;
    for (const WaysWin& win : award.ways) {
        Win shown{.symbol = win.symbol, .count = win.reels, .ways = win.ways, .pay = win.odds, .amount = win.win};
        for (const int cell : win.cells) shown.cells.push_back(free ? KitCell(cell) : cell);
        result.wins.push_back(std::move(shown));
        ways += win.win;
    }
    if (triggered_) {
        // Of the coins that open the free game only the red ones play their animation.
        result.scatters.isWin = true;
        for (const int cell : award.scatters.pos_Scatter) {
            if (cell < kBaseCells && IsRed(cells.at(cell))) result.scatters.cells.push_back(cell);
        }
    }
    result.extra = award.total - ways;
    return result;
}

Routine LeYunDaHao3_QvGM::ReelStop() {
    landingsSilent_ = false;
    if (!StepByStepTime()) {
        landingsSilent_ = UserInterfaceInfo().IsQuick;
        return SlotGame::ReelStop();
    }
    const ScatterRecord& record = ScatterAwardInfo;
    const int held = record.count_Scatter - static_cast<int>(record.pos_newScatter.size());
    const StopRhythm free{
        .gap = kFreeStopGap, .turboWait = -1, .holdLead = 0, .hold = kPrewinHold, .hintAtHold = false};
    return reels->StopInTurn(free, [held](int) { return held >= kPrewinFrom; });
}

// A reel sounds its stop as it is released, before it lands, and a reel that brings a new coin its landing with it, at
// most one a reel; its lightning frames go with it. Stopped by a tap, the free reels sound the coin of each column at
// once and the base reels the first coin of all; the base reels stopped together in turbo sound none. A coin's landing
// plays over its own; a spin-again's and a mirror's don't.
void LeYunDaHao3_QvGM::OnReelReleased(int reel) {
    PlayOnce(cues.reelStop);
    if (StepByStepTime()) LightColumn(reel, false);
    if (landingsSilent_) return;
    if (const int cell = NewCoinOf(reel); cell >= 0) SoundLanding(reels->mResult.at(cell));
}

// The new coin of a reel that has landed plays its landing animation.
void LeYunDaHao3_QvGM::OnReelLanded(int reel) {
    if (const int cell = NewCoinOf(reel); cell >= 0) reels->Cell(cell).Land();
}

int LeYunDaHao3_QvGM::NewCoinOf(int reel) const {
    const bool free = StepByStepTime();
    for (const int cell : reels->CellsOf(reel)) {
        const int server = free ? stepReelDict.at(cell) : cell;
        if (std::ranges::count(ScatterAwardInfo.pos_newScatter, server) > 0) return cell;
    }
    return -1;
}

void LeYunDaHao3_QvGM::SoundLanding(int symbol) {
    if (symbol == SpinAgain || IsMirror(symbol)) {
        PlayOnce(StopSoundOf(symbol));
    } else {
        GameAudio().PlaySound(StopSoundOf(symbol));
    }
}

void LeYunDaHao3_QvGM::QuickResult() {
    landingsSilent_ = true;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const int cell = NewCoinOf(reel);
        if (cell < 0) continue;
        SoundLanding(reels->mResult.at(cell));
        if (!StepByStepTime()) break;
    }
    SlotGame::QuickResult();
}

// A free reel held back for the coins on the board lights a frame on each coin of its column, held or new, the top
// row's only while that row is open; the frames go as it lands.
void LeYunDaHao3_QvGM::LightColumn(int reel, bool on) {
    if (on) GameAudio().PlaySound(cues.anticipation);
    for (const int cell : freeReels->CellsOf(reel)) {
        const int server = stepReelDict.at(cell);
        const bool coin = ScatterAwardInfo.ScatterName.at(server) != 0 && (server < kBaseCells || TopRowOpen());
        if (coin || !on) freeReels->Front(cell).Frame(on);
    }
}

// --- The free game ---

Routine LeYunDaHao3_QvGM::OpenFreeGame() {
    GameAudio().StopSong(Song::LYDH3_MainGame_BGM);
    GameAudio().PlaySound(cues.freeGameStart);
    GameAudio().PlaySound(LYDH3_FetaureGame_Board);
    co_await banner->Show(FreeSpinsWonText(kFreeSpins), kOpening);
    GameAudio().StopSound(LYDH3_FetaureGame_Board);
    GameAudio().PlaySound(LYDH3_FetaureGame_BGMEnd);
    // The free game's song, or the bought game's, comes as the curtain starts to fall; the offers go, and a bought
    // game's mark and logo come.
    modeSong_ = Round().IndepGameMode >= 1 ? AudioTag(Song::LYDH3_IndepGame_BGM) : AudioTag(Song::LYDH3_FreeGame_BGM);
    GameAudio().PlaySong(modeSong_);
    boughtMark->SetActive(IsBuy6Spin || IsBuy8Spin);
    boughtLogo->SetActive(IsBuy6Spin || IsBuy8Spin);
    buyPanel->button->GetNode().SetActive(false);
    co_await CloseCurtain();
    SetFreeGameBg(IsBuy6Spin || IsBuy8Spin);
    if (indepTransitional->ActiveSelf()) indepTransitional->Get<Animator>().Play("Out");
    UseBoard(true);
    ReelCopy();
    topLock->SetActive(true);
    topLock->alpha = 1;
    UserInterfaceInfo().IsExtraBetLock = true;  // as a free game taken up again has it, until the game ends
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    freeGame.spins = kFreeSpins;
    freeGame.total = kFreeSpins;
    CheckBGM();
    LocalUpdate();
    // The counter comes up once the curtain is open.
    const Ref<Node> counter = freeGamePanel->GetNode().Child("FreeGameBox");
    counter->SetActive(false);
    co_await Seconds(kCurtainReopens - kCurtainMove);
    freeBackdrop_ = true;
    LocalUpdate();
    counter->SetActive(false);
    co_await OpenCurtain();
    counter->SetActive(true);
    if (TopRowOpen()) {
        co_await ExtraBetBonus();
    }
    freeGame.Recount();
    LocalUpdate();
}

Routine LeYunDaHao3_QvGM::ExtraBetBonus() {
    GameAudio().PlaySound(LYDH3_ExtarBet_Trigger);
    Node& logo = *extraBetBonusLogo;
    logo.SetActive(true);
    logo.SetScale(0);
    logo.Child("Logo").Get<Animator>().Play("loop");
    Tweens::Scale(logo, 1, kExtraBetLogoIn).SetEase(Ease::OutBack);
    co_await Seconds(kExtraBetLogo);
    co_await Tweens::Scale(logo, 0, kExtraBetLogoOut).SetEase(Ease::InBack);
    logo.SetActive(false);
    // The spin's spark moves across to the counter, rising meanwhile to 1.1 times the counter's height and coming down
    // to it.
    GameAudio().PlaySound(LYDH3_Freegame_Increase_Spin);
    {
        Node& spark = BonusSpark(*extraLogo, kSpinSparkFlight);
        const Vec3 to = spinCounter->WorldPosition();
        Tweens::MoveX(spark, to.x, kSpinSparkFlight).SetEase(Ease::Linear);
        Tweens::Sequence(spark)
            .Append(Tweens::MoveY(spark, to.y * kSpinSparkRise, kSpinSparkFlight / 2))
            .Append(Tweens::MoveY(spark, to.y, kSpinSparkFlight / 2));
        co_await Seconds(kSpinSparkFlight);
    }
    GameAudio().PlaySound(LYDH3_Freegame_Collect_SpinPlus);
    plusTwo->SetActive(true);
    plusTwo->SetScale(0);
    co_await Tweens::Scale(*plusTwo, 1, kPlusTwoIn).SetEase(Ease::OutBack);
    freeGame.Recount();
    LocalUpdate();
    co_await Seconds(kPlusTwoStands);
    co_await Tweens::Scale(*plusTwo, 0, kPlusTwoOut);
    plusTwo->SetActive(false);
    // The lock's spark moves straight to it.
    GameAudio().PlaySound(LYDH3_Freegame_Increase_Spin);
    co_await Tweens::Move(BonusSpark(*extraLogo, kLockSparkFlight), topLock->WorldPosition(), kLockSparkFlight);
    co_await OpenTopRow();
}

Routine LeYunDaHao3_QvGM::OpenTopRow() {
    GameAudio().PlaySound(LYDH3_Unlock);
    co_await Tweens::Fade(*topLock, 0, kUnlockFade);
    topLock->SetActive(false);
}

// The curtain drops from the top of the window, and rises again. Its opening sounds as soon as it has closed, while it
// stays down.
Routine LeYunDaHao3_QvGM::CloseCurtain() {
    GameAudio().PlaySound(LYDH3_CloseCurtain);
    curtain->SetActive(true);
    curtain->scale.y = kCurtainRaised;
    co_await Tweens::ScaleY(*curtain, 1, kCurtainMove).SetEase(Ease::OutBounce);
    GameAudio().PlaySound(LYDH3_OpenCurtain);
}

Routine LeYunDaHao3_QvGM::OpenCurtain() {
    co_await Tweens::ScaleY(*curtain, kCurtainRaised, kCurtainMove).SetEase(Ease::InQuad);
    curtain->SetActive(false);
}

void LeYunDaHao3_QvGM::ReelCopy() {
    freeReels->UnpinAll();
    shownValues_.clear();
    Board board(kFreeCells, 0);
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        board.at(4 * reel) = Random::Range(Ace, LuckyBag + 1);
        for (int row = 0; row < 3; ++row) board.at(4 * reel + row + 1) = baseReels->mResult.at(3 * reel + row);
    }
    freeReels->Show(board);
    for (const int cell : ScatterAwardInfo.pos_Scatter) {
        PinCoin(cell, ScatterAwardInfo.ScatterName.at(cell), ScatterAwardInfo.ScatterValue.at(cell));
    }
    // A spin-again of the spin that opened the free game shows its badge there until the free game ends.
    for (const int cell : ScatterAwardInfo.pos_SpinAgain) PinSpinAgain(cell);
}

void LeYunDaHao3_QvGM::PinSpinAgain(int cell) {
    freeReels->Pin(KitCell(cell), SpinAgain);
    Tweens::Scale(freeReels->Front(KitCell(cell)).GetNode(), 0.f, kBadgeIn).From().SetEase(Ease::OutBack);
}

void LeYunDaHao3_QvGM::PinCoin(int cell, int symbol, int value) {
    freeReels->Pin(KitCell(cell), symbol);
    shownValues_[cell] = value;
    ShowCoinValue(cell, value);
}

// A red coin or a mirror has its value printed; a collector shows what it has taken in.
void LeYunDaHao3_QvGM::ShowCoinValue(int cell, int value, bool zeroShown) {
    const int symbol = ScatterAwardInfo.ScatterName.at(cell);
    if (symbol != Green_Scatter && symbol != Gold_Scatter) return;
    freeReels->Front(KitCell(cell)).SetLabel(value > 0 || zeroShown ? std::to_string(value) : "");
}

// Takes up a free game left unfinished: its board, its coins with the values they hold, and how it came.
void LeYunDaHao3_QvGM::Resume() {
    SlotGame::Resume();
    // One whose spins have all been played is taken up too, and the next idle settles it: its panel, the curtain and
    // the celebration of its total.
    if (!freeGame.bonusTime && FreeGameEnd()) {
        freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
        MainPlaneManager::Instance()->LockExit(true);
        settlementDue_ = totalDue_ = true;
    }
    if (!freeGame.bonusTime) return;
    const GameInfoGlobal& round = Round();
    // The win so far holds the jackpot of the spin last played beside the free game's total.
    freeGame.bonusWin = round.JpGamePoint + round.FreeGameTotalWin;
    IsRandomJp = false;
    IsBuy6Spin = round.IndepGameMode == 1;
    IsBuy8Spin = round.IndepGameMode == 2;
    IsExtraBet = !IsBuy6Spin && !IsBuy8Spin && round.SubGameInfo == 1;
    freeBackdrop_ = true;
    UseBoard(true);
    // A cell the store leaves empty shows the first symbol.
    Board shown = ResultBoard();
    std::ranges::replace(shown, 0, static_cast<int>(Ace));
    freeReels->Show(shown);
    ScatterRecord record{.isWin = true};
    for (const int cell : stepReelDict) {
        const int symbol = round.SlotInfo.at(cell);
        if (!IsCoin(symbol)) continue;
        ++record.count_Scatter;
        if (IsRed(symbol)) ++record.count_RedScatter;
        if (IsMirror(symbol)) record.EightTrigramsPos = cell;
        record.pos_Scatter.push_back(cell);
        record.ScatterName.at(cell) = symbol;
        record.ScatterValue.at(cell) = cell < std::ssize(round.PlayerFightMove) ? round.PlayerFightMove[cell] : 0;
    }
    ScatterAwardInfo = record;
    for (const int cell : record.pos_Scatter) {
        PinCoin(cell, record.ScatterName.at(cell), record.ScatterValue.at(cell));
        // A collector taken up again writes what it holds, 0 too.
        ShowCoinValue(cell, record.ScatterValue.at(cell), true);
    }
    SetFreeGameBg(IsBuy6Spin || IsBuy8Spin);
    topLock->SetActive(!TopRowOpen());
    topLock->alpha = 1;
    boughtMark->SetActive(IsBuy6Spin || IsBuy8Spin);
    boughtLogo->SetActive(IsBuy6Spin || IsBuy8Spin);
    buyPanel->button->GetNode().SetActive(false);
    UserInterfaceInfo().IsExtraBetLock = true;
    if (TopRowOpen()) UserInterfaceInfo().IsExtraBet = true;
    CheckBGM();
    LocalUpdate();
}

Routine LeYunDaHao3_QvGM::ShowRetrigger() {
    freeGame.Recount();
    LocalUpdate();
    co_return;
}

Routine LeYunDaHao3_QvGM::ShowScore() {
    IsRandomJp = false;
    Flags().CanQuickClick = false;
    ShowWins();
    Flags().跳過滾動紀錄 = false;
    if (StepByStepTime()) {
        // The spin's coins are in the free game's win as the show starts, all but the jackpot, which its board adds.
        ShowWinBefore(outcome.Total() - ScatterAwardInfo.JPScore);
        // The button doesn't answer through the collection show.
        Flags().準備完成 = false;
        co_await CollectionShow();
        // The award show of a free spin is its collection: with it over, the win is written whole, not counted up.
        winShow->EndAnimState();
        Flags().準備完成 = true;
        Flags().跳過滾動紀錄 = false;
        freeGame.spins = Round().FreeGameRoundTotal - Round().FreeGameRound;
        LocalUpdate();
    }
    co_await ShowFeatures();
    co_await CountUp();
    co_await Celebrate();
    CanBuyGame = true;
    // A tap ends the round from its last step at once.
    co_await StateSecondsOrSkip(times.endHold);
}

// Each step waits its own time, worked out from the coins on the board, and not for the flights it starts: a green
// collector is given half a second for each red coin, a gold one for each coin, and each 1.1 s more for the mirror's
// value when a mirror is on the board.
Routine LeYunDaHao3_QvGM::CollectionShow() {
    const ScatterRecord record = ScatterAwardInfo;
    for (const int cell : record.pos_newScatter) PinCoin(cell, record.ScatterName.at(cell), 0);
    for (const int cell : record.pos_newScatter) {
        if (!IsMirror(record.ScatterName.at(cell))) continue;
        shownValues_[cell] = PrintedValue(record.ScatterName.at(cell));
        ShowCoinValue(cell, shownValues_[cell]);
        // A mirror that has just landed comes in, then idles.
        MirrorAnimator(freeReels->Front(KitCell(cell))).Play("In");
    }
    for (const int cell : record.pos_SpinAgain) PinSpinAgain(cell);
    if (!record.pos_newScatter.empty()) co_await Seconds(1);

    const float mirrorStep = record.EightTrigramsPos >= 0 ? kMirrorStep : 0;
    for (const int cell : record.pos_SpinAgain) {
        StartRoutine(SpinAnim(cell));
        co_await Seconds(kSpinAgainStep);
    }
    if (record.JPScore > 0) {
        StartRoutine(JackpotShow(record.JPScore));
        co_await Seconds(kJackpotStep);
    }
    co_await Collectors(record.pos_newGreenScatter,
                        kFlightStep * static_cast<float>(record.count_RedScatter) + mirrorStep);
    co_await Collectors(record.pos_newGoldScatter, kFlightStep * static_cast<float>(record.count_Scatter) + mirrorStep);
    if (!record.pos_BonusScatter.empty()) {
        Node& mirror = freeReels->Front(KitCell(record.EightTrigramsPos)).GetNode();
        Tweens::Scale(mirror, 1.1f, kMirrorRise);
        co_await Seconds(kMirrorRiseStep);
        int before = -1;
        for (const int cell : record.pos_BonusScatter) {
            const bool green = record.ScatterName.at(cell) == Green_Scatter;
            StartRoutine(BonusCollect(cell, std::exchange(before, cell)));
            const int sources = green ? record.count_RedScatter : record.count_Scatter;
            co_await Seconds(kFlightStep * static_cast<float>(sources) + kMirrorChange + kAfterTrail + mirrorStep);
        }
        co_await Seconds(kAfterCollectors);
        GameAudio().PlaySound(LYDH3_EightTrigramsMirror_Lose);
        const bool lastGreen = record.ScatterName.at(record.pos_BonusScatter.back()) == Green_Scatter;
        MirrorAnimator(freeReels->Front(KitCell(record.EightTrigramsPos)))
            .Play(std::string(MirrorColour(lastGreen)) + "_To_Double_NEW");
        co_await Seconds(kMirrorBack);
        Tweens::Scale(mirror, 1, kMirrorSettle);
        co_await Seconds(kMirrorSettle);
    }
    // The values drawn are the client's sums; they end as the calculation has them.
    for (const int cell : record.pos_Scatter) {
        if (shownValues_[cell] != record.ScatterValue.at(cell)) {
            shownValues_[cell] = record.ScatterValue.at(cell);
            ShowCoinValue(cell, shownValues_[cell]);
        }
    }
    for (const int cell : record.pos_SpinAgain) {
        SpinAgainGlow(freeReels->Front(KitCell(cell))).alpha = 0;
        freeReels->Unpin(KitCell(cell));
    }
}

Routine LeYunDaHao3_QvGM::Collectors(Cells cells, float each) {
    for (const int cell : cells) {
        StartRoutine(Collect(cell, false));
        co_await Seconds(each);
    }
    if (!cells.empty()) co_await Seconds(kAfterCollectors);
}

// One sequence, eased out-back as a whole: the badge swells; then its trail moves across to the counter, rising to
// 1.1 times the counter's height and coming down to it, while the badge comes back and its glow comes up; the counter
// counts one more as the trail arrives.
Routine LeYunDaHao3_QvGM::SpinAnim(int cell) {
    GameAudio().PlaySound(LYDH3_Freegame_Increase_Spin);
    CellView& front = freeReels->Front(KitCell(cell));
    Node& badge = front.GetNode();
    // A badge that is still coming in stands at once, so that the swell starts from its full size.
    Tweens::Kill(badge, true);
    Node& glow = SpinAgainGlow(front);
    glow.alpha = 0;
    Node& trail = BonusSpark(badge, kSpinAgainSequence + 1, "Symbol18");
    trail.SetActive(false);
    const Vec3 to = spinCounter->WorldPosition();
    Tween across = Tweens::MoveX(trail, to.x, kSpinAgainFlight)
                       .OnStart([&trail] { trail.SetActive(true); })
                       .OnComplete([this, &trail] {
                           trail.SetActive(false);
                           GameAudio().PlaySound(LYDH3_Freegame_Collect_SpinPlus);
                           ++freeGame.spins;
                           // The counter and the free game's win as they now stand, this spin's included.
                           ShowWinBefore(outcome.Total());
                       });
    Tween rise = Tweens::Sequence(trail)
                     .Append(Tweens::MoveY(trail, to.y * kSpinSparkRise, kSpinAgainFlight / 2))
                     .Append(Tweens::MoveY(trail, to.y, kSpinAgainFlight / 2));
    co_await Tweens::Sequence(badge)
        .Append(Tweens::Scale(badge, kSpinAgainSwollen, kSpinAgainSwell))
        .Append(across)
        .Join(rise)
        .Join(Tweens::Scale(badge, 1, kSpinAgainSwell))
        .Join(Tweens::Fade(glow, kSpinAgainGlow, kSpinAgainSwell))
        .SetEase(Ease::OutBack);
}

// The panel with the spins as they stand and the free game's win before this spin's, plus `part` of it: the spin's
// win comes in whole as a spin-again lands or as its collection ends, the jackpot's part as the jackpot's board shows
// it.
void LeYunDaHao3_QvGM::ShowWinBefore(double part) {
    FreeGameTracker shown = freeGame;
    shown.bonusWin = freeGame.bonusWin - outcome.Total() + part;
    freeGamePanel->LocalUpdate(shown);
}

// The coins light row by row from the bottom before the jackpot's board opens; its song plays while it is open.
Routine LeYunDaHao3_QvGM::JackpotShow(double jackpot) {
    GameAudio().PlaySound(LYDH3_Jackpot_Trigger);
    co_await Seconds(kJackpotAlarm);
    GameAudio().PlaySound(LYDH3_Jackpot_Scatter15);
    for (int row = kFreeRows - 1; row >= 0; --row) {
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const int cell = row == 0 ? kBaseCells + reel : 3 * reel + row - 1;
            const int symbol = ScatterAwardInfo.ScatterName.at(cell);
            if (symbol == 0) continue;
            if (IsMirror(symbol)) {
                MirrorAnimator(freeReels->Front(KitCell(cell))).Play("In");
            } else {
                Swell(freeReels->Front(KitCell(cell)).GetNode(), kCoinSwollen, kJackpotPulse);
                PulseGlow(freeReels->Front(KitCell(cell)), kJackpotPulse, kGlowGrows);
            }
        }
        GameAudio().PlaySound(LYDH3_Scatter_Show);
        co_await Seconds(kJackpotRow);
    }
    jackpotFrame->SetActive(true);
    jackpotFrame->Get<Animator>().Play("JpAwardFrame");
    co_await Seconds(kJackpotFrame);
    banner->Open({.title = Tr("ly.jackpot"), .headline = ScoreText(jackpot)});
    const Text* board = banner->Headline();
    jackpotFrame->SetActive(false);
    GameAudio().PlaySound(LYDH3_Jackpot_BoardTrigger);
    co_await Seconds(kJackpotSong);
    GameAudio().StopSong(freeGame.bonusTime && Round().IndepGameMode >= 1 ? AudioTag(Song::LYDH3_IndepGame_BGM)
                                                                          : AudioTag(Song::LYDH3_FreeGame_BGM));
    GameAudio().PlaySong(Song::LYDH3_Jackpot_BGM);
    co_await Seconds(kJackpotAdded);
    // The jackpot comes into the free game's win, once: a spin-again's landing may have written it already.
    ShowWinBefore(outcome.Total());
    co_await Seconds(kJackpotBoard);
    // The board closes with its song and is gone a second later, as it fades.
    CheckBGM();
    GameAudio().StopSong(Song::LYDH3_Jackpot_BGM);
    co_await Seconds(kJackpotBoardClosing - kBannerFade);
    // Unless the settlement's board has taken its place meanwhile.
    const Text* shown = banner->Headline();
    if (shown != nullptr && shown == board && shown->GetText() == ScoreText(jackpot)) banner->Close();
}

// One value flight to each cell it takes in: a green collector takes in the red coins and then the mirror, a gold one
// the green and the gold coins besides.
Routine LeYunDaHao3_QvGM::Collect(int collector, bool bonus) {
    const ScatterRecord& record = ScatterAwardInfo;
    const bool gold = record.ScatterName.at(collector) == Gold_Scatter;
    std::vector<int> reds, greens, golds;
    for (const int cell : ScatterAwardPosDict.at(collector)) {
        const int name = record.ScatterName.at(cell);
        if (IsRed(name)) reds.push_back(cell);
        if (name == Green_Scatter) greens.push_back(cell);
        if (name == Gold_Scatter && (bonus || shownValues_[cell] >= 1)) golds.push_back(cell);
    }
    for (const int cell : reds) co_await FlyValue(cell, collector, true);
    if (record.EightTrigramsPos >= 0) {
        co_await Seconds(kFlightStep);
        co_await FlyValue(record.EightTrigramsPos, collector, false);
    }
    if (gold) {
        for (const int cell : greens) co_await FlyValue(cell, collector, true);
        for (const int cell : golds) co_await FlyValue(cell, collector, true);
    }
}

// The mirror turns from its colour of the collector before, or from its own, to the colour of this one and flashes;
// its trail flies to the collector, which then takes in a second time.
Routine LeYunDaHao3_QvGM::BonusCollect(int collector, int before) {
    CellView& mirrorView = freeReels->Front(KitCell(ScatterAwardInfo.EightTrigramsPos));
    Node& mirror = mirrorView.GetNode();
    Node& target = freeReels->Front(KitCell(collector)).GetNode();
    const bool green = ScatterAwardInfo.ScatterName.at(collector) == Green_Scatter;
    const std::string from =
        before < 0 ? "Double" : MirrorColour(ScatterAwardInfo.ScatterName.at(before) == Green_Scatter);
    GameAudio().PlaySound(LYDH3_EightTrigramsMirror_Change);
    MirrorAnimator(mirrorView).Play(from + "_To_" + MirrorColour(green));
    PlayMirrorFlash(mirrorView, green);
    co_await Seconds(kMirrorChange);
    GameAudio().PlaySound(LYDH3_Freegame_Increase_Scatterprice);
    // The trail flies straight from the mirror to the collector.
    Node& trail = BonusSpark(mirror, kMirrorTrail + kTrailGrace);
    trail.name = "MirrorTrail";
    co_await Tweens::MoveWorld(trail, target.WorldPosition(), kMirrorTrail).SetEase(Ease::Linear);
    trail.Destroy();
    GameAudio().PlaySound(LYDH3_EightTrigramsMirror_Hit);
    // A moment after the trail has landed, the collector flinches and comes back; it starts taking in meanwhile.
    Tweens::Scale(target, kBonusFlinch, kBonusFlinchTime)
        .SetDelay(kMirrorTrail - kBonusFlinchDelayShort)
        .OnStart(
            [this, collector] { PulseGlow(freeReels->Front(KitCell(collector)), kBonusFlinchTime, kBonusGlowGrows); })
        .OnComplete([&target] { Tweens::Scale(target, 1, kBonusFlinchTime); });
    co_await Seconds(kAfterTrail - kMirrorTrail);
    MirrorAnimator(mirrorView).Play(std::string(MirrorColour(green)) + "_idle");
    co_await Collect(collector, true);
}

// The coin swells and its value flies to the collector, which adds it as it lands; each flight takes half a second,
// the collector's value swelling behind the next. The value comes up over the coin as its glow has come in, and flies
// straight to the collector as the coin comes back, fading as it goes. The mirror's value flies at once and lands
// without a sound.
Routine LeYunDaHao3_QvGM::FlyValue(int from, int to, bool swells) {
    GameAudio().PlaySound(LYDH3_Scatter_Show);
    CellView& sourceView = freeReels->Front(KitCell(from));
    Node& source = sourceView.GetNode();
    Node& target = freeReels->Front(KitCell(to)).GetNode();
    if (swells) {
        Swell(source, kCoinSwollen, kCoinSwell);
        PulseGlow(sourceView, kCoinSwell, kGlowGrows);
        co_await Seconds(kCoinSwell / 2);
    }
    Node& value = FlyingValue(sourceView, shownValues_[from]);
    if (swells) co_await Seconds(kCoinSwell / 2);
    Tweens::Fade(value, 0, kValueFlight).SetEase(Ease::Linear);
    co_await Tweens::MoveWorld(value, target.WorldPosition(), kValueFlight).SetEase(Ease::Linear);
    value.Destroy();
    if (swells) GameAudio().PlaySound(LYDH3_Scatter_Hit);
    ShowHalo(freeReels->Front(KitCell(to)), kHaloGrows, kValueSwell);
    shownValues_[to] += shownValues_[from];
    ShowCoinValue(to, shownValues_[to]);
    Swell(freeReels->Front(KitCell(to)).label->GetNode(), kValueSwollen, kValueSwell);
    co_await Seconds(swells ? kFlightStep - kCoinSwell - kValueFlight : kFlightStep - kValueFlight);
}

// The free game's three wins, then the curtain closes over the free board and opens on the base game.
Routine LeYunDaHao3_QvGM::ShowSettlement() {
    SettleWin();
    GameAudio().StopSong(Round().IndepGameMode >= 1 ? AudioTag(Song::LYDH3_IndepGame_BGM)
                                                    : AudioTag(Song::LYDH3_FreeGame_BGM));
    GameAudio().PlaySong(Song::LYDH3_Settlement_BGM);
    BannerText settlement = SettlementText(freeGame.GameWin(), freeGame.FeatureWin);
    if (Round().IndepGameMode >= 1) settlement.panel = "BoughtSettlementPanel";
    banner->Open(settlement);
    co_await Seconds(kSettlement);
    banner->Close();
    // The free game's interface fades as the panel closes, and its box goes with it.
    settling_ = true;
    LocalUpdate();
    co_await Seconds(kAfterSettlement);
    co_await CloseCurtain();
    GameAudio().StopSong(Song::LYDH3_Settlement_BGM);
    co_await Seconds(kCurtainReopens - kCurtainMove);
    // The base game's backdrop and board, and a bought game's mark, logo and purchase go, as the curtain starts to
    // rise; auto play ends with it.
    freeReels->UnpinAll();
    shownValues_.clear();
    UseBoard(false);
    topLock->SetActive(false);
    freeBackdrop_ = false;
    LocalUpdate();
    boughtMark->SetActive(false);
    if (UserInterfaceInfo().IsBuyIndepGame) {
        // The developer's setting that buys again: the purchase stands for the next spin, as it was confirmed, with
        // its auto play and the extra bet's lock; only the bought game's logo goes.
        boughtLogo->SetActive(false);
        if (Round().IndepGameMode >= 1) {
            buysEight_ = Round().IndepGameMode == 2;
            IsBuy6Spin = !buysEight_;
            IsBuy8Spin = buysEight_;
            const double six = MainUser().TotalBet * Room().IndepGameBetMulti;
            ArmPurchase(buysEight_ ? six * kEightSpinPriceShare : six);
        }
    } else {
        if (Round().IndepGameMode >= 1) mBetController->IndepGameAutoReset();
        ClearPurchase();
        ShowPurchase(false);
    }
    co_await OpenCurtain();
    buyPanel->button->GetNode().SetActive(true);
    freeGame.bonusTime = false;
    settling_ = false;
    LocalUpdate();
}

void LeYunDaHao3_QvGM::SetFreeGameBg(bool bought) {
    freeWindow->Child("Back").Get<Image>().SetSprite(bought ? "BoughtReelBack" : "ReelBack");
    topLock->Get<Image>().SetSprite(bought ? "BoughtTopLock" : "TopLock");
}

bool LeYunDaHao3_QvGM::TopRowOpen() const {
    return IsExtraBet || IsBuy8Spin;
}

void LeYunDaHao3_QvGM::ShowPurchase(bool on) {
    boughtLogo->SetActive(on);
    indepTransitional->SetActive(on);
    if (on) indepTransitional->Get<Animator>().Play("Shine");
}

double LeYunDaHao3_QvGM::PurchasePrice() const {
    const double six = MainUser().TotalBet * Room().IndepGameBetMulti;
    return buysEight_ ? six * kEightSpinPriceShare : six;
}

void LeYunDaHao3_QvGM::ClearPurchase() {
    if (purchasePending_) ArmPurchase(0);
    purchasePending_ = false;
    IsBuy6Spin = false;
    IsBuy8Spin = false;
    buysEight_ = false;
    UserInterfaceInfo().IsExtraBetLock = false;
}

}  // namespace gh::le_yun
