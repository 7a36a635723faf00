#include "engine/motion/Tween.h"
#include "games/slots/LotusLadRisen/Manager.h"
#include "games/slots/LotusLadRisen/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"

namespace gh::lotus_lad {
namespace {

using enum LotusLad_Song;
using enum LotusLad_Sound;

constexpr float kFlight = 0.7f;
constexpr float kAfterHit = 1.3f;  // a ball's pause after its hit
constexpr float kBallSize = 72;
constexpr float kHitGrowth = 1.8f;
constexpr float kRedTurnsGold = 1;  // before a turning lotus fires
constexpr float kTitleShot = 0.6f;  // the title gathers itself before it fires back
constexpr double kWaitLimit = 6;    // for a hit or a ball that may never come
constexpr float kCharacterEnters = 0.8f;
constexpr float kFadeTime = 0.3f;
constexpr float kBeforeYell = 2.2f;
constexpr float kLongFire = 3.5f;
constexpr float kAttack = 2;
constexpr float kWholeReelLines = 3.3f;  // the lines of turned reels before Mr Lee leaves
constexpr float kEndPose = 2.5f;
constexpr float kAllOfKindTime = 12;
constexpr float kNoAutoShortening = 0.4f;
constexpr float kFreeRoundAward = 0.5f;
constexpr float kFinalHoldAuto = 6;
constexpr float kFinalHold = 2;

constexpr Color kTitleLit{1, 0.85f, 0.2f, 1};

// The free-game type of a celebration, by the total to the bet, from the second type on.
bool Celebrated(int type) {
    return type >= 2 && type <= 6;
}

// The exit show's own reading of a free game's total: the amount itself against the celebration steps, not its ratio
// to the bet.
int TypeOfAmount(double amount) {
    int type = static_cast<int>(PLGameData::CelebrateBet.size()) - 1;
    while (type > 0 && amount < PLGameData::CelebrateBet[type]) --type;
    return type;
}

// Waits until `done`, or at most `limit` seconds.
Wait UntilOrAfter(std::function<bool()> done, double limit) {
    return Until([done = std::move(done), until = Time::Now() + limit] { return done() || Time::Now() >= until; });
}

}  // namespace

// --- Fire and frost ---

Routine LotusLad_QvGM::FireLotuses(int reel) {
    co_await NextFrame();
    for (const int cell : kGrid.CellsOf(reel)) {
        const int symbol = first_.at(cell);
        if (!IsLotus(symbol)) continue;
        CellView& view = reels->Cell(cell);
        if (symbol == Lotus_Red_to_Glod) {
            // The red lotus turns gold as its reel stops, and fires once it has. No ball is out meanwhile, so the
            // reels may come to rest and the score begin without waiting for it.
            reels->mResult.at(cell) = Lotus_Glod;
            view.FlipTo(Lotus_Glod);
            co_await Seconds(kRedTurnsGold);
        }
        view.Pulse(true);
        StartRoutine(Launch("Fireball", view.GetNode(), title, false));
        PlayOnce(LotusLad_Fireball);
    }
}

// A ball flies, and shows its hit where it lands through the pause after it.
Routine LotusLad_QvGM::Launch(std::string sprite, Ref<Node> from, Ref<Node> to, bool frost) {
    ++BallCount;
    co_await Fly(sprite, *from, *to, kFlight, kBallSize, FlightArc::Sine);
    (frost ? frostHit_ : fireballHit_) = true;
    if (!frost) {
        titleHit->SetActive(true);
        titleHit->Get<Animator>().Play("Hitted_01");
    }
    Node& hit = AddNode(Scenes::Current(), "Hit", to->WorldPosition().XY());
    SetSorting(hit, SortingLayer::Default, kFeatureOrder + 1);
    AddImage(hit, "Picture", sprite, {}, {kBallSize, kBallSize}).preserveAspect = true;
    Tweens::Scale(hit, {kHitGrowth, kHitGrowth, 1}, kAfterHit);
    Tweens::Fade(hit, 0, kAfterHit);
    hit.DestroyAfter(kAfterHit);
    co_await Seconds(kAfterHit);
    particleEnd_ = true;
    --BallCount;
}

// --- The change ---

// The lotuses have reached the title, which lights up and fires frost at the cells that turn; Mr Lee comes for whole
// reels. Each wait has a limit, so that a round whose fire never comes still ends.
Routine LotusLad_QvGM::ChangeShow() {
    changing = true;
    Flags().準備完成 = false;
    co_await UntilOrAfter([this] { return fireballHit_; }, kWaitLimit);
    Tweens::Tint(*title, kTitleLit, 0.3);
    GameAudio().PlaySound(LotusLad_LotusTitleChange);
    co_await Seconds(kTitleShot);

    std::vector<int> wholeReels;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const Cells cells = kGrid.CellsOf(reel);
        const auto wild = [](const Board& board) { return [&board](int cell) { return board.at(cell) == Mr_Lee; }; };
        if (!std::ranges::all_of(cells, wild(first_)) && std::ranges::all_of(cells, wild(final_))) {
            wholeReels.push_back(reel);
        }
    }
    if (wholeReels.empty()) {
        frostHit_ = false;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (final_[cell] == Mr_Lee && first_[cell] != Mr_Lee) {
                StartRoutine(Launch("FrostBall", title, reels->Cell(cell).GetNode(), true));
            }
        }
        PlayOnce(LotusLad_Fireball);
        co_await UntilOrAfter([this] { return frostHit_; }, kWaitLimit);
        TurnCells();
        // The lines light once a ball's pause has ended, mostly that of the lotuses' fire, and so with the turn; the
        // frost's own pauses run on under the lines.
        co_await UntilOrAfter([this] { return particleEnd_; }, kWaitLimit);
        ShowWins();
    } else {
        co_await TurnWholeReels(wholeReels);
    }
    Tweens::Tint(*title, kWhite, 0.3);
    GameAudio().PlaySound(LotusLad_LotusTitleChange);
    changing = false;
}

// Mr Lee fades in on the turned reels, sets them alight, and they turn; two turned reels take the pair from the lower
// one, three or more the three from the lowest, beside which a run of four lights the waterfalls. Of a pair he stands
// on either, but his end pose is on the lower.
Routine LotusLad_QvGM::TurnWholeReels(const std::vector<int>& turned) {
    const int first = turned.front();
    std::vector<int> axis{first};
    int standsOn = first;
    if (turned.size() == 2) {
        axis = {first, std::min(first + 1, kGrid.Reels() - 1)};
        standsOn = axis.at(Random::Range(0, 2));
    } else if (turned.size() >= 3) {
        axis = {first, first + 1, std::min(first + 2, kGrid.Reels() - 1)};
        standsOn = first + 1;
    }
    Node& middle = reels->Cell(kGrid.Cell(standsOn, 1)).GetNode();
    StartRoutine(Launch("FrostBall", title, middle, true));
    PlayOnce(LotusLad_Fireball);
    character->SetWorldPosition(middle.WorldPosition());
    character->alpha = 0;
    character->Get<Animator>().Play("Rest");
    character->SetActive(true);

    if (turned.size() >= 3) LightRunOfFour(first);

    // Mr Lee fades in and takes up his long fire together, yells, and 3.5 s into the fire attacks the reels; the
    // fire goes out as he fades away.
    co_await Seconds(kCharacterEnters);
    Tweens::Fade(*character, 1, kFadeTime);
    character->Get<Animator>().Play("LongFire");
    co_await Seconds(kFadeTime + kBeforeYell);
    GameAudio().PlaySound(LotusLad_AttakeYelling);
    co_await Seconds(kLongFire - kFadeTime - kBeforeYell);
    for (const int reel : axis) reelFire.at(reel)->SetActive(true);
    GameAudio().PlaySound(LotusLad_ChangePad);
    co_await Seconds(kAttack);
    // The attack over, every wild of the final board shows, and the lines light with them as he fades away.
    TurnCells();
    ShowWins();
    character->Get<Animator>().Play("Rest");
    Tweens::Fade(*character, 0, kFadeTime);
    co_await Seconds(kFadeTime);
    character->SetActive(false);
    co_await Seconds(kWholeReelLines - kFadeTime);
    // As Mr Lee leaves, the lit title sounds once more.
    GameAudio().PlaySound(LotusLad_LotusTitleChange);
    GameAudio().PlaySound(LotusLad_Satin);
    const int endsOn = turned.size() >= 3 ? first + 1 : first;
    character->SetWorldPosition(reels->Cell(kGrid.Cell(endsOn, 1)).GetNode().WorldPosition());
    character->alpha = 1;
    character->SetActive(true);
    character->Get<Animator>().Play("End");
    co_await Seconds(kEndPose);
    character->SetActive(false);
    for (const Ref<Node>& fire : reelFire) fire->SetActive(false);
}

// Three turned reels beside a reel of one symbol make a run of four: the scenery changes, the waterfalls run, and
// the song changes, but not for a run on the last reel beside reels 1 to 3. The scenery stays so until the free
// game's opening or closing changes it again.
void LotusLad_QvGM::LightRunOfFour(int first) {
    const auto oneSymbol = [this](int reel) {
        const Cells cells = kGrid.CellsOf(reel);
        return std::ranges::all_of(cells, [&](int cell) { return final_[cell] == final_[cells.front()]; });
    };
    const auto light = [this](std::initializer_list<int> falls, bool song) {
        changeBackdrop->SetActive(true);
        if (song) GameAudio().PlaySong(LotusLad_BGM_Allsame);
        for (const int reel : falls) waterfalls.at(reel)->SetActive(true);
    };
    if (first == 0 && oneSymbol(3)) light({0, 1, 2, 3}, true);
    if (first == 2 && oneSymbol(1)) light({1, 2, 3, 4}, true);
    if (first == 1 && oneSymbol(0)) light({2, 0}, true);
    if (first == 1 && oneSymbol(4)) light({2, 4}, false);
}

// Every cell that is wild on the final board shows the wild's picture at once.
void LotusLad_QvGM::TurnCells() {
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (final_[cell] != Mr_Lee || reels->mResult.at(cell) == Mr_Lee) continue;
        reels->mResult.at(cell) = Mr_Lee;
        reels->Cell(cell).Show(Mr_Lee);
    }
}

// --- The score ---

Routine LotusLad_QvGM::ShowScore() {
    GameAudio().StopSound(LotusLad_Spin);
    GameAudio().StopSound(LotusLad_WarringAxis);
    bigLotusGold->SetActive(false);
    linesShown_ = false;
    if (Changes(first_, final_)) {
        co_await ChangeShow();
    }
    // A tap that stopped the reels stands: once the score has run its first second, it closes the win show as the
    // celebration begins.
    if (!linesShown_) ShowWins();

    const bool freeRound = freeGame.bonusTime;
    const bool last = freeRound && IsLastFreeSpin();
    // Each free round's win, as the server paid it, joins the free games' total once. The box writes it as the
    // all-of-a-kind ribbon comes up, as the exit show begins, or else once the round's count-up is done.
    freeGame.BonusWinAdd(GetWinCredit_OnlySlot());
    if (evaluation.allOfKind != none) {
        CheckArtWinCredit(true);
        LocalUpdate();
        co_await AllOfKindShow();
    }
    if (last) {
        LocalUpdate();
        co_await ExitShow();
        co_await FinalCelebration();
    } else if (!(FreeGamesCounted() && evaluation.allOfKind != none)) {
        // The spin that opens free games is scored as their rounds are, without a celebration of its own; like them, it
        // ends with its all-of-a-kind show.
        co_await CountAndCelebrate(FreeGamesCounted());
    }
    co_await HoldEnd();
}

void LotusLad_QvGM::ShowWins() {
    linesShown_ = true;
    winShow->ShowAll(evaluation.outcome);
    // The show's animation phase runs from here until the celebration, a tap or the next round ends it, so the score
    // counts up under the lines however long a change show kept them lit first.
    winShow->bingoAnimPlay = true;
    // The best line chooses the sound, the later of two equal ones.
    const Win* best = nullptr;
    for (const Win& win : evaluation.outcome.wins) {
        if (!best || win.pay >= best->pay) best = &win;
    }
    if (!best) return;
    if (best->symbol <= Miss_Cai || best->symbol == Mr_Lee) {
        GameAudio().PlaySound(LotusLad_Character);
    } else if (best->symbol == Motorcycle) {
        GameAudio().PlaySound(LotusLad_Motorcycle);
    } else if (best->symbol <= Bottle) {
        GameAudio().PlaySound(LotusLad_Bingo);
    }
}

Routine LotusLad_QvGM::AllOfKindShow() {
    allOfKind->SetActive(true);
    // While free games run, the award is written with their multiplier.
    allOfKindAmount->SetText(ScoreText(evaluation.outcome.extra * (FreeGamesCounted() ? freeOdd_ : 1)));
    Tweens::PunchScale(*allOfKind, {0.15f, 0.15f, 0}, 0.5);
    if (!GameAudio().IsSpecialSongPlaying(LotusLad_Allofkind)) GameAudio().PlaySong(LotusLad_Allofkind);
    co_await Seconds(kAllOfKindTime);
    allOfKind->SetActive(false);
    if (GameAudio().IsSpecialSongPlaying(LotusLad_Allofkind)) {
        // The spin that opens free games counts as one of them.
        GameAudio().PlaySong(FreeGamesCounted() ? LotusLad_BGM_Freegame : LotusLad_BGM_Normal);
    }
}

// Free rounds have no celebration of their own, and are not compared with the server. The state's clock runs on from
// the score's start, so that once the score has run a second a tap ends the celebration, however young it is.
Routine LotusLad_QvGM::CountAndCelebrate(bool freeRound) {
    co_await EachTick([this] { return !winShow->bingoAnimPlay || CheckArtWinCredit(false, times.countUpSlow); });
    float seconds = UserInterfaceInfo().CheckAuto() ? 0 : -kNoAutoShortening;
    int type = 0;
    if (freeRound) {
        CheckArtWinCredit(true);
        seconds += kFreeRoundAward;
    } else {
        SettleWin();
        type = GetAwardShowType();
        seconds += Celebrated(type) ? GetAwardShowTime(type) : kFreeRoundAward;
    }
    CelebratAnim_Start(type, seconds, GetWinCredit_OnlySlot());
    if (freeRound) LocalUpdate();
    co_await HoldCelebration(seconds);
}

// --- Free games ---

// The multiplier that the gold lotuses fixed, the spins to play, and the free games' own scenery at once, with a
// boom; the motorcycle roars in a second later, and their box and song come 3 s after the boom. A settlement still up
// from earlier free games goes at once.
Routine LotusLad_QvGM::EntryShow() {
    constexpr float kMotorcycleAfterBoom = 1;
    bonusUiUp_ = false;
    baffle->SetActive(true);
    banner->Close();
    co_await Seconds(0.5f);
    changeBackdrop->SetActive(false);
    GameAudio().PlaySound(LotusLad_FreeGameBoom);
    BannerText text = FreeSpinsWonText(freeGame.spins);
    text.note = Tr("ll.wins_times", freeOdd_);  // x1 too, written as the box writes it
    banner->Open(text);
    LocalUpdate();
    co_await Seconds(kMotorcycleAfterBoom);
    GameAudio().PlaySound(LotusLad_Motorcycle);
    co_await Seconds(3 - kMotorcycleAfterBoom);
    bonusUiUp_ = true;
    LocalUpdate();
    if (!GameAudio().IsSpecialSongPlaying(LotusLad_BGM_Freegame)) GameAudio().PlaySong(LotusLad_BGM_Freegame);
    co_await Seconds(2);
    baffle->SetActive(false);
    banner->Close();
}

// The settlement, then the base game's look and song again. The settlement stays up over the base game until the next
// free games' opening takes it down. The spin button is dead through the show, until the free games' celebration.
Routine LotusLad_QvGM::ExitShow() {
    Flags().準備完成 = false;
    CheckArtWinCredit(true);
    co_await Seconds(0.5f);
    changeBackdrop->SetActive(false);
    banner->Open(SettlementText(freeGame.GameWin(), freeGame.FeatureWin));
    co_await Seconds(3);
    freeGame.bonusTime = false;
    LocalUpdate();
    co_await Seconds(1);
    const bool celebrated = Celebrated(TypeOfAmount(freeGame.bonusWin));
    if (celebrated) GameAudio().StopSound(LotusLad_MegaWin);
    GameAudio().PlaySong(LotusLad_BGM_Normal);
    co_await Seconds(celebrated ? 1.5f : 0.5f);
    MainPlaneManager::Instance()->LockExit(false);
}

// The whole free game's celebration, by what its rounds won. It runs twice its show time (half a second for a total
// below the second type or above the last), and the round ends once it has run, or on a tap, and once the score
// state has run 6 s in auto play and 2 s without, counted from the state's start and not from the celebration's.
Routine LotusLad_QvGM::FinalCelebration() {
    const int type = GetAwardShowType(freeGame.GameWin());
    winShow->CelebrateFor(Celebrated(type) ? 2 * GetAwardShowTime(type) : kFreeRoundAward);
    if (type >= kFirstCelebratedType) {
        mBigWinArtController->PlayAward(static_cast<WinKind>(type - 1), freeGame.bonusWin);
        GameAudio().PlaySound_Loop(LotusLad_MegaWin);
    }
    co_await HoldCelebration(UserInterfaceInfo().CheckAuto() ? kFinalHoldAuto : kFinalHold);
}

}  // namespace gh::lotus_lad
