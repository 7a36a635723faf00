// NewSkyhall: cars and dashboards on six reels under a city sky. Its wilds multiply the whole win wherever they stand,
// and an eight-round game can be bought, which plays by itself and turns cells into wilds as the reels land.
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/history/GameHistory.h"
#include "games/slots/NewSkyhall/History.h"
#include "games/slots/NewSkyhall/Rules.h"
#include "games/slots/corsair_line/IndepLineGame.h"
#include "lobby/MainPlaneManager.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"
#include "slot/kit/CreditStandIn.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace new_skyhall {

GH_ENUM(NewSkyhall_Song, NSE_FreeGameBGM, NSE_NightGameBGM, NSE_IdleBGM, NSE_megawin);
GH_ENUM(NewSkyhall_Sound, NSE_BuyFree, NSE_wildchange, NSE_reelstop, NSE_reelstart, NSE_symbol_normal,
        NSE_symbol_scatter, NSE_symbol_wild, NSE_Indep_op, NSE_Normal_op, NSE_Voice_Welcome);

using enum NewSkyhall_Sound;

constexpr float kIdleSongAfter = 10;  // without a spin
constexpr float kWelcomeAfter = 3.2f;
// From the confirmation to the purchase's spin; the opening of the bought game shows meanwhile.
constexpr float kPurchaseAfter = 2.4f;
constexpr float kWildChange = 0.5f;
constexpr float kFlipToFace = 0.2f;  // a cell's flip shows its new face so far into it
constexpr float kStopGap = 0.15f;
constexpr float kBoughtStopGap = 0.4f;
constexpr float kRedLight = 1;  // the flash of a winning stop, from the order that stops the last reel
constexpr float kRedLightMargin = 30;
constexpr int kBackdrops = 3;
// The shown credit loses so many total bets as the bought game's first round starts, whatever the room's multiple.
constexpr double kBoughtRoundTakesBets = 100;
// A bought game taken up again with the seat holds the exit from so long after the scene starts.
constexpr float kResumedExitLockAfter = 0.2f;
constexpr int kBackdropChangeOneIn = 21;

// The end of a bought game, from the order that stops the reels of its last round.
constexpr float kEndPanelUp = 2.6f;
constexpr float kEndRoundWinGone = 3.6f;
constexpr float kEndPanelDown = 6.6f;
constexpr float kEndBuyBack = 7.6f;  // the buy button takes taps again, and the player may leave
// From the last round's score: the game's total is celebrated then.
constexpr float kEndCelebration = 8;
// The buy button takes taps again so long after the reels were told to stop, through the round's show.
constexpr float kBuyAfterStop = 0.3f;
// Into the score the wins come up so late, with turbo sooner; in a bought game's last round at once.
constexpr float kWinsAfter = 0.25f;
constexpr float kWinsAfterTurbo = 0.12f;
// The price on the buy button is written at this size, smaller for a longer amount; the round counter at the first.
constexpr float kPriceSize = 42;
constexpr float kPriceSizeFrom1000 = 36;
constexpr float kPriceSizeFrom10000 = 33;

float PriceSize(double price) {
    return price < 1'000 ? kPriceSize : price < 10'000 ? kPriceSizeFrom1000 : kPriceSizeFrom10000;
}

// The city behind the reels: one of three skies, which now and then gives way to the next.
class Skyline : public Component {
public:
    static Skyline& AddTo(Node& scene) {
        Node& node = AddNode(scene, "Skyline");
        node.SetSiblingIndex(scene.Child("Backdrop").SiblingIndex() + 1);
        Skyline& skyline = node.Add<Skyline>();
        skyline.front_ = AddBackdrop(node, "Sky", "Backdrop");
        skyline.shown_ = Random::Range(0, kBackdrops);
        skyline.front_->SetSprite(SkyOf(skyline.shown_));
        return skyline;
    }

    void MaybeChange() {
        if (Random::Range(0, kBackdropChangeOneIn) != 0) {
            return;
        }
        shown_ = (shown_ + 1) % kBackdrops;
        Image& next = AddBackdrop(GetNode(), "Sky", SkyOf(shown_));
        next.GetNode().alpha = 0;
        Tweens::Fade(next.GetNode(), 1, 1.2).OnComplete([fading = front_] { fading->GetNode().Destroy(); });
        front_ = next;
    }

private:
    static std::string SkyOf(int index) { return index == 0 ? "Backdrop" : fmt::format("Backdrop{}", index); }

    Ref<Image> front_;
    int shown_ = 0;
};

class NewSkyhall_QvGM : public IndepLineGame {
public:
    NewSkyhall_QvGM() {
        cues = {.normalSong = NewSkyhall_Song::NSE_NightGameBGM,
                .freeSong = NewSkyhall_Song::NSE_FreeGameBGM,
                .reelStart = NSE_reelstart,
                .reelStop = NSE_reelstop,
                .win = NSE_symbol_normal,
                .wildWin = NSE_symbol_wild,
                .scatterWin = NSE_symbol_scatter};
        megaWinSong = NewSkyhall_Song::NSE_megawin;
        rhythm = {.gap = kStopGap, .turboWait = 0.03f};
        endDelay = 1.6f;
        buySpinAfter = kPurchaseAfter;
        purchaseShow.reset();
        // A game bought again by itself goes out as soon as the last one's celebration is over.
        rebuySpinAfter = 0;
        resumedBoughtLocksExitAfter = kResumedExitLockAfter;
        purchaseKeepsTurbo = true;
        boughtRoundTakesBets = kBoughtRoundTakesBets;
        // The round's win, over the reels, stays through a tap that ends the show, until the next spin.
        winStaysUntilSpin = true;
        // The bought game's last round writes its win into the win box and the credit as its total is celebrated.
        closingHoldsWin = true;
    }

    void BuildScene(Node& scene) {
        Node& stage = BuildSlotScene(
            scene, *this, {.reels = {.grid = kGrid, .size = {1000, 498}, .plainSymbols = Scatter}, .lines = kLines});
        const Node& window = reels->GetNode();
        Image& light = Hidden(AddImage(stage, "RedLight", "RedLight", {window.position.x, window.position.y},
                                       window.size + Vec2(kRedLightMargin, kRedLightMargin)));
        light.GetNode().Add<Animator>(Clip("Q", kRedLight).Blink(2).FadeOut());
        redLight_ = light.GetNode();
        skyline_ = Skyline::AddTo(scene);
        // Reels 1 and 3 blur any symbol but the multiplying wilds; the others no scatter either.
        reels->spinSymbol = [this](int reel) { return 隨機_針對海豚(reels->CellsOf(reel).front()); };
        buyFreeSpin = BuyPanel::AddTo(scene, *this, {-kSideColumnX, -60});
        buyFreeSpin->formatPrice = false;
        buyFreeSpin->priceScale = [this](std::size_t) {
            const float size = WearsBoughtFace() ? kPriceSize : PriceSize(buyFreeSpin->Price());
            return Vec2(size / kPriceSize, size / kPriceSize);
        };
        buyFreeSpin->keepsWinShow = true;
        buyFreeSpin->windingUp = [this] { return BuyableInShow(); };
        // From the confirmation on, the button counts the bought game's rounds.
        // The count stays on the button until it takes taps again, though the game's end has set it back.
        buyFreeSpin->caption = [this]() -> std::optional<std::string> {
            if (IsBought()) {
                roundShown_ = Round().IndepGameThisRound;
            }
            return WearsBoughtFace() ? std::optional(fmt::format("{}/{}", roundShown_, kBoughtRounds)) : std::nullopt;
        };
        // The button counts the rounds and the credit's place shows the win: the kit's box has nothing to add.
        freeGamePanel->GetNode().SetActive(false);
        winInPlaceOfCredit_.AddTo(scene, "FreeGameWin", Tr("slot.total_win"));
        // A plain 0 from the confirmation until the first bought round starts.
        winInPlaceOfCredit_.format = [](double amount) {
            return Round().IndepGameThisRound == 0 ? std::string("0") : ScoreText(amount);
        };
        GameHistory::AddTo(scene, {.read = ReadRecord, .detailNamesNoRecord = true});
    }

    // Without the server a room of its own, which holds the twelve lines that are always played, and no reel or win
    // sound.
    void OnCreate() override {
        IndepLineGame::OnCreate();
        if (TsetStaticVar) {
            offline::UseTestRoom(static_cast<int>(std::ssize(kLines)));
            cues.reelStart = cues.reelStop = cues.win = cues.wildWin = cues.scatterWin = {};
        }
        Room().SetLineMinLimit(std::ssize(kLines));
    }

    void OnStart() override {
        winShow->drawsPaths = false;
        buyFreeSpin->onOpen.Subscribe(*this, [] { GameAudio().PlaySound(NSE_BuyFree); });
        IndepLineGame::OnStart();
        // After the purchase has been armed, so that the look it shows is the bought game's.
        buyFreeSpin->onConfirm.Subscribe(*this, [this] { StartRoutine(OpenBoughtGame()); });
        GameAudio().PlaySong(NewSkyhall_Song::NSE_IdleBGM);
        if (!IsBought()) {
            GameAudio().PlaySound(NSE_Normal_op);
            StartRoutine(banner->Show({.title = Tr("nse.welcome"), .headline = Tr("nse.name")}, kWelcomeAfter));
            After(kWelcomeAfter, [] { GameAudio().PlaySound(NSE_Voice_Welcome); });
        }
    }

    // After a while without a spin the idle song comes back. The time runs from the end of the round, whatever is
    // open meanwhile, the buy dialog too.
    void OnFrame() override {
        IndepLineGame::OnFrame();
        DressBoughtGame();
        const State* between = _S ? _S->As<Slot_State_Reset>() : nullptr;
        if (std::exchange(idleIn_, between) != between) {
            idleFor_ = 0;
        }
        if (between != nullptr && !GameAudio().IsSpecialSongPlaying(NewSkyhall_Song::NSE_IdleBGM)) {
            idleFor_ += Time::Delta();
        }
        if (idleFor_ >= kIdleSongAfter) {
            idleFor_ = 0;
            GameAudio().PlaySong(NewSkyhall_Song::NSE_IdleBGM);
        }
    }

    // A round brings the night's song, or the bought game's; either plays on into the other. One that is fading out
    // for the idle song plays no more, and the idle song that waits for it is not played.
    bool CheckBGM() override {
        if (GameAudio().IsSongPlayingOnOrWaiting(cues.freeSong) ||
            GameAudio().IsSongPlayingOnOrWaiting(cues.normalSong)) {
            return false;
        }
        GameAudio().DropWaitingSong(NewSkyhall_Song::NSE_IdleBGM);
        GameAudio().PlaySong(IsBought() ? cues.freeSong : cues.normalSong);
        return true;
    }

private:
    Outcome Evaluate(const Board& board) override {
        Award award = 對獎規則試算(board, stake);
        wilds_ = std::move(award.wilds);
        return std::move(award.outcome);
    }

    // Only the cells of a bought round that has just been dealt change, each once.
    void StartRound() override {
        IndepLineGame::StartRound();
        changes_ = IsBought() ? Round().LeftWild_X : std::vector<int>();
        ending_ = scored_ = false;
    }

    void ReelRoll() override {
        skyline_->MaybeChange();
        rhythm.gap = IsBought() ? kBoughtStopGap : kStopGap;
        stopOrderedAt_.reset();
        IndepLineGame::ReelRoll();
    }

    // The bought game's end runs from the order that stops the last round's reels, in turn or at a tap.
    Routine ReelStop() override {
        co_await IndepLineGame::ReelStop();
        ReelsToldToStop();
    }

    void QuickResult() override {
        IndepLineGame::QuickResult();
        ReelsToldToStop();
    }

    // Reels told to stop on a win, one by one or all at once, flash red around them as the last is told.
    void ReelsToldToStop() {
        if (!stopOrderedAt_) {
            stopOrderedAt_ = Time::Now();
            if (!outcome.wins.empty() || outcome.scatters.isWin) {
                redLight_->SetActive(true);
                After(kRedLight, [this] { redLight_->SetActive(false); });
            }
        }
        EndBoughtGame();
    }

    // A purchase goes to the server even while the other rounds are dealt here.
    Routine WaitServer() override {
        if (PurchaseStands()) {
            ArmPurchase(SentPrice());
        }
        if (Sys().IsRealResult || !PurchaseStands()) {
            co_await IndepLineGame::WaitServer();
            co_return;
        }
        purchase = SentPrice();
        ArmPurchase(0);
        co_await SendPurchaseAndWait();
    }

    // The button and the dialog show the total bet as many times over as the purchase buys, and a purchase is
    // possible by that price; the request carries the bet unit on every line the room has as many times over, which
    // is the same while the player bets all of the room's lines.
    static double SentPrice() { return Room().GetBetUnitValue() * (Room().LineMaxLimit * Room().IndepGameBetMulti); }

    // A second into a celebration the buy dialog puts an end to it.
    bool CelebrationGivesWay() const override { return buyFreeSpin->IsOpen(); }

    // Outside a bought game the button is covered only while the reels turn: it can be tapped while they land, while
    // the round's wins show, and on from the round's end, without a frame's break, until the next spin is asked for.
    bool BuyableInShow() const {
        const bool betweenRounds = _S->Is<Slot_State_Reset>() && !Flags().WaitServerLock && !Flags().IsOpenGame;
        return !IsBought() && stopOrderedAt_ &&
               Time::Now() >= *stopOrderedAt_ + (ending_ ? kEndBuyBack : kBuyAfterStop) &&
               (_S->Is<Slot_State_RollRun>() || _S->Is<Slot_State_ScoreAnimation>() || betweenRounds);
    }

    // The button wears the bought face and its count from the confirmation until it takes taps again, a second after
    // the end panel has closed and the credit has come back.
    bool WearsBoughtFace() const {
        return IsBought() || (ending_ && stopOrderedAt_ && Time::Now() < *stopOrderedAt_ + kEndBuyBack);
    }

    void EndBoughtGame() {
        if (IsBought() && Round().IndepGameThisRound == kBoughtRounds && !std::exchange(ending_, true)) {
            StartRoutine(CloseBoughtGame());
        }
    }

    // The end panel with the game's win; the round's win goes while it stands, and as it closes the game looks as it
    // did before the purchase, unless it is bought again.
    Routine CloseBoughtGame() {
        co_await Seconds(kEndPanelUp);
        // With the last round's win, which its score adds.
        co_await Until([this] { return scored_; });
        StartRoutine(banner->Show(TotalWinText(freeGame.bonusWin), kEndPanelDown - kEndPanelUp));
        co_await Seconds(kEndRoundWinGone - kEndPanelUp);
        winShow->HideAmount();
        co_await Seconds(kEndPanelDown - kEndRoundWinGone);
        if (UserInterfaceInfo().IsBuyIndepGame) {
            co_return;
        }
        Round().IndepGameMode = Round().IndepGameThisRound = 0;
        freeGame.bonusTime = false;
        LocalUpdate();
        // The bet can be changed again at once, and a second later the player may leave, while the total is still to
        // be celebrated.
        Round().SCWild_X = 0;
        mBetController->ControlPanelButton(false);
        co_await Seconds(kEndBuyBack - kEndPanelDown);
        EndRoundHold();
        MainPlaneManager::Instance()->IndepLockExit(false);
    }

    // In a bought round a cell that the server turned into a wild lands as it was, with the change's effect and sound,
    // and shows the wild half a second later.
    void PaintCell(CellView& view, int cell) override {
        const int symbol = reels->mResult.at(cell);
        const int before = cell < std::ssize(changes_) ? std::exchange(changes_[cell], 0) : 0;
        if (before <= 0 || before == symbol) {
            view.Show(symbol);
            return;
        }
        view.Show(before);
        view.Land();
        GameAudio().PlaySound(NSE_wildchange);
        After(kWildChange - kFlipToFace, [&view, symbol] { view.FlipTo(symbol); });
    }

    // A purchase confirmed while the round is shown leaves the round's own win uncelebrated.
    Routine Celebrate() override {
        if (IsBought()) {
            EndStep();
            co_return;
        }
        co_await IndepLineGame::Celebrate();
    }

    Routine ShowScore() override {
        if (!IsBought() || Round().IndepGameThisRound != kBoughtRounds) {
            co_await Seconds(UserInterfaceInfo().IsQuick ? kWinsAfterTurbo : kWinsAfter);
        }
        co_await IndepLineGame::ShowScore();
    }

    // The wilds that multiply the win light up with it.
    void ShowWins() override {
        scored_ = true;
        for (const Win& win : outcome.wins) {
            winShow->ShowWin(win);
        }
        if (outcome.scatters.isWin) {
            winShow->ShowCells(outcome.scatters.cells);
        }
        if (outcome.Total() > 0) {
            winShow->ShowCells(wilds_);
        }
        winShow->ShowAmount(LocalTotalWin);
        PlayWinSounds();
    }

    void PlayWinSounds() override {
        const bool wild = std::ranges::any_of(outcome.wins, [](const Win& win) { return win.wilds > 0; });
        if (wild && !GameAudio().IsSoundPlaying(cues.scatterWin)) {
            PlayOnce(cues.wildWin);
        }
        if (!outcome.wins.empty() && !GameAudio().IsSoundPlaying(cues.wildWin)) {
            GameAudio().PlaySound(cues.win);
        }
        if (outcome.scatters.isWin) {
            GameAudio().PlaySound(cues.scatterWin);
        }
    }

    // The confirmation shows the bought game's look before the server answers.
    Routine OpenBoughtGame() {
        winShow->HideAmount();
        GameAudio().PlaySound(NSE_Indep_op);
        GameAudio().PlaySound(NSE_BuyFree);
        GameAudio().PlaySong(cues.freeSong);
        LocalUpdate();
        Routine opening = banner->Show(FreeSpinsWonText(kBoughtRounds), kPurchaseAfter - 0.4f);
        co_await opening;
    }

    // The first round has been shown: the rest follow by themselves.
    Routine OpenFeature() override { co_return; }

    // The end panel has come and gone (CloseBoughtGame) by the time the game's total is celebrated.
    Routine CloseFeature() override { co_await StateSeconds(kEndCelebration); }

    // From the confirmation on, the counter reads the round out of eight.
    void LocalUpdate() override {
        if (!IsBought()) {
            IndepLineGame::LocalUpdate();
            return;
        }
        FreeGameTracker shown = freeGame;
        shown.bonusTime = true;
        shown.total = kBoughtRounds;
        shown.spins = kBoughtRounds - Round().IndepGameThisRound;
        freeGamePanel->LocalUpdate(shown);
        // 0 from the confirmation until the first round, whatever the last game left in the tracker.
        boughtWin_ = freeGame.bonusTime ? freeGame.bonusWin : 0;
    }

    // A purchase that lapsed takes the bought game's look with it.
    void OnIdle() override {
        IndepLineGame::OnIdle();
        LocalUpdate();
    }

    // From the confirmation until the game is over the credit gives way to the game's win, and the buy button wears
    // its bought face, bright though it takes no tap, until it takes taps again.
    void DressBoughtGame() {
        const bool bought = IsBought();
        if (bought && !winInPlaceOfCredit_.IsShown()) {
            winInPlaceOfCredit_.Show([this] { return boughtWin_; });
        } else if (!bought && winInPlaceOfCredit_.IsShown()) {
            winInPlaceOfCredit_.Hide();
        }
        const bool face = WearsBoughtFace();
        if (std::exchange(boughtFace_, face) != face) {
            buyFreeSpin->button->image->SetSprite(face ? "BuyButtonBought" : "Slot_BuyButton");
            buyFreeSpin->button->dimsWhenLocked = !face;
        }
    }

    Ref<Skyline> skyline_;
    Ref<Node> redLight_;
    Cells wilds_;
    std::vector<int> changes_;  // what each cell showed before it changed; 0 once it has
    bool ending_ = false;       // the bought game's end has begun
    bool scored_ = false;       // the round's wins have been shown
    std::optional<double> stopOrderedAt_;
    CreditStandIn winInPlaceOfCredit_;
    double boughtWin_ = 0;  // as shown in the credit's place
    bool boughtFace_ = false;
    int roundShown_ = 0;  // on the button
    float idleFor_ = 0;
    const State* idleIn_ = nullptr;  // the state between rounds that idleFor_ counts in
};

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    Round().IndepGameMode = info.GameMode;
    Round().IndepGameThisRound = info.IndepGameThisRound;
    Round().IndepGameRestRound = info.IndepGameRestRound;
    if (Round().IndepGameMode == 1) {
        Round().LeftWild_X = decode::Sent(info.LeftWild_X, "LeftWild_X");
    }
    decode::SentCells(round);
}

// Two pages' contents on one: side by side, or the first over the second while upright.
HelpPage OnePageOf(HelpPage first, const HelpPage& second) {
    return {first.title, [first = first.build, second = second.build](Node& page) {
                const bool upright = page.size.y > page.size.x;
                const Vec2 half = upright ? Vec2(page.size.x, page.size.y / 2) : Vec2(page.size.x / 2, page.size.y);
                const Vec2 offset = upright ? Vec2(0, half.y / 2) : Vec2(-half.x / 2, 0);
                first(AddNode(page, "First", offset, half));
                second(AddNode(page, "Second", -offset, half));
            }};
}

// Two pages: the pays, then the wilds, the scatter and the bought game beside the lines.
std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("slot.help.line_and_scatter_pays")),
            OnePageOf(FeaturesPage({{{Wildx1, Wildx2, Wildx3}, Tr("slot.wild"), Tr("nse.wild")},
                                    {{Scatter}, Tr("slot.scatter"), Tr("nse.scatter")},
                                    {{}, Tr("nse.bought"), Tr("nse.bought_text", kBoughtRounds)}}),
                      LinesPage(kGrid, kLines))};
}

}  // namespace new_skyhall

GameDescriptor DescribeNewSkyhall() {
    using namespace new_skyhall;
    return {.kinds = {GameKind::NewSkyhall},
            .buildScene = [](Node& scene) { AddGameManager<NewSkyhall_QvGM>(scene).BuildScene(scene); },
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<NewSkyhall_Song, NewSkyhall_Sound>(),
            .help = Help()};
}

}  // namespace gh
