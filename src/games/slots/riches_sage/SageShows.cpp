#include "core/SysManager.h"
#include "core/notices/Marquees.h"
#include "core/store/SysPlayerController.h"
#include "engine/Scenes.h"
#include "games/slots/riches_sage/SageGame.h"
#include "games/slots/riches_sage/SageRound.h"
#include "lobby/MainPlaneManager.h"
#include "slot/kit/SlotScene.h"

namespace gh::riches_sage {
namespace {

// State seconds.
constexpr float kPurpleCut = 1.8f;     // the purple Fa splits; then its halves fly
constexpr float kHalfSize = 96;        // of a half's picture as it flies
constexpr float kHalfFrom = 0.4f;      // of its size as it comes out of the purple Fa
constexpr float kCutShare = 0.3f;      // of the way to its cell that a half slides as it is cut out
constexpr float kGoldenFill = 1.5f;    // golden reels fill
constexpr float kBagsOpen = 4;         // lucky bags stand open
constexpr float kLionTurn = 1.2f;      // a lion comes out from under a golden reel
constexpr float kLionDance = 3.5f;     // three lions dance from their highlight; the round ends after it
constexpr float kNoAutoAward = -0.4f;  // without auto play the award is that much shorter
constexpr float kFreeSpinAward = 1;
constexpr double kOverAllSlow = 10;  // the all-over label's count-up
constexpr Color kLionFrame = Rgb(0xFF0000);
constexpr double kSettlementFadeAtMost = 1;

}  // namespace

std::string BagCreditText(double credit) {
    return UserInterfaceInfo().CreditConvertRatioForText(credit, UserInterfaceInfo().IsRate, false, true);
}

Routine SageGame::ShowScore() {
    co_await PurpleFa();
    co_await GoldenFa();
    if (edition_.luckyBags) co_await LuckyBags();
    co_await LionChange();
    ShowBats(false);
    Flags().跳過滾動紀錄 = false;
    EndStep();
    ShowWins();
    const bool last = IsLastFreeSpin();
    const RoutineHandle settlement = last ? StartRoutine(Settlement()) : RoutineHandle();
    co_await CountUp();
    awardPastGuard_ = false;
    if (last) {
        co_await settlement;
        // The clock starts again for the total's celebration, and for the last hold when the total earns none.
        EndStep();
        awardPastGuard_ = GetAwardShowTime(GetAwardShowType(freeGame.bonusWin)) >= times.skipGuard;
        co_await CelebrateWin(freeGame.bonusWin);
    } else {
        co_await Award();
    }
    StopSkippedShow();
    // The spin button stays as the award left it: live once the award has held past its guard, unless a tap ended it.
    Flags().準備完成 = awardPastGuard_ && !Flags().跳過滾動紀錄;
    const auto stopDancing = [this] {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) reels->Cell(cell).Pulse(false);
    };
    if (lions_.size() >= kFreeGameLions) {
        const auto danced = [this] { return Time::Now() >= lionDanceEnd_; };
        if (edition_.lionWinSkips) {
            // RichesSage5 stills the cells first and then lets the dance run out; a tap ends the wait.
            stopDancing();
            co_await Until([danced] { return danced() || Flags().跳過滾動紀錄; });
        } else {
            co_await Until(danced);
        }
    }
    stopDancing();
    co_await HoldEnd();
}

// Each purple Fa that can be shown splits, and its halves fly to the cells beside it. A tap in the score goes on
// without waiting for the show, which plays to its end over the board; the tap that stopped the reels doesn't.
Routine SageGame::PurpleFa() {
    std::vector<std::pair<PurpleSplit, SplitTargets>> splits;
    for (const PurpleSplit& split : Broadcast().purpleFaChangeInformation) {
        if (const std::optional<SplitTargets> targets = TargetsOf(split)) splits.emplace_back(split, *targets);
    }
    if (!splits.empty()) {
        const RoutineHandle show = StartRoutine(SplitShow(std::move(splits)));
        co_await Until([show] { return !show.IsRunning() || Flags().按鈕點擊紀錄; });
    }
    reels->Show(shown_);
}

// A half of a purple Fa, cut out of it: it slides from the purple cell a little way towards the cell it will fly to.
Node& SageGame::CutHalf(int symbol, int from, int to) {
    const Vec3 at = reels->Cell(from).GetNode().WorldPosition();
    const Vec3 towards = reels->Cell(to).GetNode().WorldPosition();
    Node& half = AddNode(Scenes::Current(), "PurpleHalf", at.XY());
    SetSorting(half, SortingLayer::Default, kFeatureOrder + 1);
    AddImage(half, "Picture", SymbolSprite(symbol), {}, {kHalfSize, kHalfSize}).preserveAspect = true;
    half.scale = {kHalfFrom, kHalfFrom, 1};
    half.DestroyAfter(2 * kPurpleCut);  // should the show be cut short
    Tweens::Scale(half, {1, 1, 1}, kPurpleCut).SetEase(Ease::OutBack);
    Tweens::MoveWorld(half, at + (towards - at) * kCutShare, kPurpleCut).SetEase(Ease::OutQuad);
    return half;
}

// Each purple Fa sounds its own split. It is cut along its shape, the golden half coming out on the side of the cell
// it will take and the silver one on the other; the halves then fly on to their cells.
Routine SageGame::SplitShow(std::vector<std::pair<PurpleSplit, SplitTargets>> splits) {
    std::vector<std::pair<Ref<Node>, Ref<Node>>> halves;
    for (const auto& [split, targets] : splits) {
        GameAudio().PlaySound(sageCues_.purpleChange);
        reels->Cell(split.cell).Pulse(true);
        halves.emplace_back(CutHalf(金發, split.cell, targets.golden), CutHalf(銀發, split.cell, targets.silver));
    }
    co_await StateSeconds(kPurpleCut);
    for (std::size_t index = 0; index < splits.size(); ++index) {
        const auto& [split, targets] = splits[index];
        const auto& [golden, silver] = halves[index];
        reels->Cell(split.cell).Pulse(false);
        for (const auto& [half, symbol, cell] :
             {std::tuple(golden, 金發, targets.golden), std::tuple(silver, 銀發, targets.silver)}) {
            if (!half) continue;
            Fly(SymbolSprite(symbol), *half, reels->Cell(cell), kPurpleCut, kHalfSize);
            half->Destroy();
        }
    }
    co_await StateSeconds(kPurpleCut);
}

// Every reel with a golden Fa fills with them, from two such reels on, or from one in a free game.
Routine SageGame::GoldenFa() {
    const GoldenRows rows = GoldenReels(shown_, bats_);
    if (Expands(rows, freeGame.bonusTime)) {
        if (edition_.logsClosing) LogInfo("全關閉");
        winShow->Clear();
        GameAudio().PlaySound(sageCues_.goldenChange);
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            if (rows[reel] == 0) continue;
            CellView& fill = reels->Pin(kGrid.Cell(reel, 0), none, kGrid.Rows(reel));
            fill.icon->SetSprite(FindSprite("GoldenReel"));
            fill.Land();
        }
        co_await (edition_.goldenFillSkips ? StateSecondsOrTap(kGoldenFill) : StateSeconds(kGoldenFill));
        reels->UnpinAll();
    }
    reels->Show(final_);
}

// RichesSage5: each bag opens on its two cells with its credit (unformatted, with the money sign) or its multiplier,
// and stays until the next spin; the two cells play their award animation, unframed, while the bags stand open.
Routine SageGame::LuckyBags() {
    const Bags& bags = Broadcast().luckyBags;
    if (!bags.bags.empty()) {
        GameAudio().PlaySound(sageCues_.luckyBag);
        for (const LuckyBag& bag : bags.bags) {
            if (bag.cell < 0 || bag.cell >= kBagCells) continue;
            CellView& shown = reels->Pin(bag.cell, none, 1, 2);
            shown.icon->SetSprite(FindSprite("LuckyBag"));
            shown.SetLabel(bag.item == kBagAmount ? BagCreditText(bag.value) : fmt::format("*{}", bag.value));
            shown.Pulse(true);
        }
        co_await StateSeconds(kBagsOpen);
        for (const LuckyBag& bag : bags.bags) {
            if (bag.cell < 0 || bag.cell >= kBagCells) continue;
            reels->Front(bag.cell).Pulse(false);
        }
    }
}

Wait SageGame::StateSecondsOrTap(float seconds) {
    Flags().按鈕點擊紀錄 = false;
    const float until = AnimRunTime + seconds;
    return Until([this, until] { return AnimRunTime > until || Flags().按鈕點擊紀錄; });
}

// With three lions, those that a golden reel covered come out again.
Routine SageGame::LionChange() {
    if (lions_.size() >= kFreeGameLions && !hiddenLions_.empty()) {
        for (const int cell : hiddenLions_) {
            final_[cell] = 舞獅;
            reels->mResult.at(cell) = 舞獅;
            reels->Cell(cell).FlipTo(舞獅);
        }
        // A tap cuts the lions' coming out short.
        co_await StateSecondsOrTap(kLionTurn);
    }
}

// The lines, or the all-over board; then the lions. A free spin adds the server's win to the free game's.
void SageGame::ShowWins() {
    const bool allOver = judgement_.allOver.isOverAll;
    if (allOver) {
        ShowAllOver();
    } else {
        winShow->ShowAll(judgement_.outcome);
        ShowPathScores(judgement_.outcome.wins);
        // The lines' wins join the shown win as they light; the count-up goes on from there to the server's.
        for (const Win& win : judgement_.outcome.wins) MainUser().AddArtWinCredit(win.amount);
        if (edition_.symbolVoices) {
            VoiceBigAward();
        } else if (!judgement_.outcome.wins.empty()) {
            GameAudio().PlaySound(cues.win);
        }
    }
    if (!allOver || edition_.allOverJoinsFreeWin) freeGame.BonusWinAdd(SeverTotalWin);
    LocalUpdate();
    // An all-over board shows its award alone: its lions dance with every cell, unframed and unvoiced.
    if (allOver) {
        lionDanceEnd_ = Time::Now() + kLionDance;
    } else {
        ShowLions();
    }
    winShow->HighlightFor(times.highlight);
}

// The greatest reading's symbol speaks as its cells begin to dance; if the show animates none of them, nothing does.
// A voice that still sounds is let run on.
void SageGame::VoiceBigAward() {
    const auto voice = sageCues_.symbolVoice.find(VoicedSymbol(judgement_, final_));
    if (voice != sageCues_.symbolVoice.end()) PlayOnce(voice->second);
}

void SageGame::ShowLions() {
    if (lions_.size() < kFreeGameLions) return;
    lionDanceEnd_ = Time::Now() + kLionDance;
    for (const int cell : lions_) {
        reels->Cell(cell).Pulse(true);
        reels->Cell(cell).Frame(true, kLionFrame);
    }
    GameAudio().PlaySound(sageCues_.lionsWin);
}

// Every cell dances, the award's picture shows, and its own label counts the win up.
void SageGame::ShowAllOver() {
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) reels->Cell(cell).Pulse(true);
    if (edition_.symbolVoices) VoiceBigAward();
    const int key = judgement_.allOver.key;
    if (key != 0) {
        const int picture = key / 10 >= 金發 ? 0 : key / 10;
        overAllPicture_->SetSprite(FindSprite(fmt::format("OverAll{}", picture)));
    }
    overAll_->SetActive(true);
    overAllPicture_->GetNode().Get<Animator>().Play("Play");
    GameAudio().PlaySong(sageCues_.allOverSong);
    if (const auto voice = sageCues_.allOver.find(key); voice != sageCues_.allOver.end()) {
        GameAudio().PlaySound(voice->second);
    }
    StartRoutine(CountOverAll(GetWinCredit_OnlySlot()));
}

// Each frame takes a step and writes it, the step past the win included; the frame after that writes the win, in the
// display's form as the steps are, so that a score is never followed by the bare amount of money.
Routine SageGame::CountOverAll(double win) {
    for (double shown = 0; shown < win;) {
        shown += win / 100 + Room().GetBetUnitValue() / kOverAllSlow;
        overAllScore_->SetText(ScoreText(shown));
        co_await NextFrame();
    }
    overAllScore_->SetText(ScoreText(win));
}

// How long the win holds: a free spin's a second, or its celebration's time, less without auto play.
Routine SageGame::Award() {
    const bool lionOrWild = !lions_.empty() || goldenFa_ > 0;
    float awardTime = UserInterfaceInfo().CheckAuto() ? 0 : kNoAutoAward;
    int type = 0;
    if (freeGame.bonusTime && !edition_.celebratesFreeSpins) {
        if (SeverTotalWin > 0) {
            awardTime = kFreeSpinAward;
        } else if (lionOrWild) {
            awardTime += edition_.lionAward;
        }
    } else {
        type = GetAwardShowType();
        awardTime += GetAwardShowTime(type);
        const bool added = edition_.lionAwardFromType ? type == 1 || lions_.size() >= kFreeGameLions : lionOrWild;
        if (added) awardTime += edition_.lionAward;
    }
    if (awardTime <= 0) co_return;
    EndStep();
    CelebratAnim_Start(judgement_.allOver.isOverAll ? 0 : type, awardTime, SeverTotalWin);
    awardPastGuard_ = awardTime >= times.skipGuard;
    co_await HoldCelebration(awardTime);
}

Routine SageGame::HoldEnd() {
    co_await Until([this] { return AnimRunTime > times.endHold || (times.endHoldTakesPress && Flags().跳過滾動紀錄); });
}

void SageGame::StopSkippedShow() {
    if (Flags().跳過滾動紀錄) mBigWinArtController->StopShow();
}

// An all-over round shows no big-win show, the free game's total after its last spin included.
void SageGame::CelebratAnim_Start(int type, float seconds, double win) {
    if (judgement_.allOver.isOverAll) type = 0;
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) GameAudio().PlaySong(sageCues_.youWinSong);
}

// --- Free games ---

// The door plays into the free game; its spins then start by themselves.
Routine SageGame::OpenFreeGame() {
    freeGame.Begin(SeverTotalWin, SeverTotalWin);
    CheckBGM();
    LocalUpdate();
    GameAudio().PlaySound(cues.freeGameStart);
    co_await DoorIn();
}

Routine SageGame::DoorIn() {
    beforeDoor_ = true;
    LocalUpdate();
    Node& door = door_->GetNode();
    door.SetActive(true);
    door_->Play("Start");
    co_await Seconds(kDoorShut);
    beforeDoor_ = false;
    MoveMarquees(true);
    CheckBg();
    ShowBats(false);
    LocalUpdate();
    co_await Seconds(kDoorTime - kDoorShut);
    door.SetActive(false);
}

void SageGame::MoveMarquees(bool intoFreeGame) {
    const float y = intoFreeGame ? edition_.freeGameMarqueeY : edition_.marqueeY;
    if (y != 0) PlaceMarquees(0, y, Sys().mGameKind);
}

// More lions in a free spin: the show of the spins added is the lions' own, and tells their count alone, not the
// spins. The next spin starts at once, under it, and counts its spins left from the new total; the count is written
// again as the show ends.
Routine SageGame::ShowRetrigger() {
    GameAudio().PlaySound(cues.retrigger);
    const BannerText text{.title = Tr("slot.more_free_spins"),
                          .headline = Phrase(std::to_string(lions_.size())),
                          .note = Tr("riches_sage.lions_landed")};
    freeGame.total = Round().FreeGameRoundTotal;
    StartRoutine(SpinsAdded(text));
    co_return;
}

Routine SageGame::SpinsAdded(BannerText text) {
    co_await banner->Show(std::move(text), times.retrigger);
    freeGame.Recount();
    LocalUpdate();
}

Routine SageGame::DoorOut() {
    Node& door = door_->GetNode();
    door.SetActive(true);
    door_->Play("Start");
    co_await Seconds(kDoorShut);
    behindDoor_ = false;
    LocalUpdate();
    MoveMarquees(false);
    CheckBg();
    ShowBats(false);
    co_await Seconds(kDoorTime - kDoorShut);
    door.SetActive(false);
}

Routine SageGame::Settlement() {
    // The free game is over for the room as its settlement opens: the player may leave from here.
    Round().FreeGameAction = false;
    settling_ = true;
    MainPlaneManager::Instance()->LockExit(false);
    GameAudio().StopSong(cues.freeSong);
    GameAudio().PlaySound(cues.settlement);
    LocalUpdate();
    banner->Open(SettlementText(freeGame.GameWin(), freeGame.FeatureWin));
    co_await Seconds(times.message);
    freeGame.bonusTime = false;
    behindDoor_ = true;
    settling_ = false;
    settlementClosing_ = true;
    if (banner->IsOpen()) {
        banner->Close();
        // Should another card take the banner over while it fades, the door does not wait on.
        After(kSettlementFadeAtMost, [this] { SettlementClosed(); });
    } else {
        SettlementClosed();
    }
    LocalUpdate();
}

// Once the settlement has faded out, the door plays out of the free game; RichesSage5's base song then comes, over
// the total's celebration that began as the settlement closed.
void SageGame::SettlementClosed() {
    if (!std::exchange(settlementClosing_, false)) return;
    StartRoutine(DoorOut());
    if (edition_.normalSongAfterSettlement) GameAudio().PlaySong(cues.normalSong);
}

}  // namespace gh::riches_sage
