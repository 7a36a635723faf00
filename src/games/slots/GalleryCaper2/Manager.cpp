#include "games/slots/GalleryCaper2/Manager.h"

#include <set>

#include "core/ui/Look.h"
#include "engine/Build.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "games/slots/GalleryCaper2/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/RoundChecks.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/ValueLabels.h"

namespace gh::gallery_caper2 {
namespace {

// The reels stop 0.3 s apart, 0.2 s more in a free game or a round with respins; a held reel shows its frame after
// 0.3 s and stops 1.33 s later, with those 0.2 s more.
constexpr float kStopGap = 0.3f;
constexpr float kSlowerStops = 0.2f;
constexpr float kDelayLead = 0.3f;
constexpr float kDelay = 1.33f;
constexpr int kMostScattersHeld = 5;
// A scatter lands in this time; on a spin that holds a reel for the scatters it goes on throbbing after.
constexpr float kScatterAppears = 0.45f;
// Seconds of the free game's opening title and of its closing; the closing stops the free game's song, and the base
// game's comes this long after. The scatters that win it show alone for a while before the opening, and the last free
// spin's wins, or its respin's end, before the closing.
constexpr float kFreeGameOpening = 4.5f;
constexpr float kFreeGameClosing = 4;
constexpr float kClosingSong = 4.33f;
constexpr float kScattersBeforeOpening = 2;
constexpr float kWinsBeforeClosing = 2;
constexpr float kRespinBeforeClosing = 4;
// The round that wins a free game ends this long after its opening, on the tick after the opening's last step.
constexpr float kGameEndAfterOpening = 0.2f;
// The spin that wins a free game shows its lines this long before its scatters; any other spin's win is settled at
// once and celebrated this long after.
constexpr float kLinesBeforeScatters = 2;
constexpr float kBeforeCelebration = 0.5f;

// In seconds: the strongrooms stand open before the first hands out its value, in a steal and in a respin spin; the
// bag falls, and its amount leaves with it; the coins splash over the reel.
constexpr float kOpenSteal = 1;
constexpr float kOpenRespin = 2;
constexpr float kBagDrop = 1.4f;
constexpr float kBagShown = 1;
constexpr float kHeistEffect = 1;  // the thief's effect, "end1"
constexpr float kSplash = 1.4f;
constexpr float kSplashInRespin = 0.5f;
constexpr float kSplashLength = 2.8f;
constexpr float kSplashRate = 12;  // coins a second over a thief that took little
constexpr int kCoinLooks = 6;
constexpr int kMostCoins = 15;
constexpr float kCoinLandsAt = 0.4f;  // of the cell's height above its centre
// In seconds: a grading of a big take, and of a small one; the two halves of a big blue steal's ending.
constexpr float kBigGrading = 2;
constexpr float kSmallGrading = 1.5f;
constexpr float kEndingTitle = 2;
constexpr float kEndingPump = 2;
// In seconds: the respin's opening, as the round waits on it and as it runs on; its closing likewise, step by step.
constexpr float kOpeningTitle = 3;
constexpr float kOpeningWait = 4;
constexpr float kOpeningEnd = 2;
constexpr float kClosingWait = 7.5f;
constexpr std::array kClosingSteps{3.f, 1.f, 2.f, 1.8f, 0.2f, 2.f};
constexpr float kRespinFade = 0.5f;
// The title of the respin's closing loops this long, over the coin hit.
constexpr float kClosingTitleLoop = 2.6f;

// On a respin spin the blue thieves point their own way; the red one by what it carries already: nothing, some,
// from three and from ten total bets, and then collects.
constexpr const char* kBlueRespinSteal = "point2";
constexpr std::array<const char*, 4> kRedSteals{"point", "1point", "2point", "3point"};
constexpr std::array<const char*, 4> kRedCollects{"point", "point1", "point1", "point2"};

// A strongroom opens to the steal in one of four looks: at a big take it bursts open, harder when its own value is
// from three total bets; otherwise it is knocked at, in a respin with a swing of its own.
const Clip& StrongroomOpening(bool high, bool medium, bool inRespin) {
    static const Clip kPoint = Clip("point", 0.6).Shake(4, 6);
    static const Clip kPoint2 = Clip("point2", 0.6).Sway(8, 2).Pulse(0.08f);
    static const Clip kBigwin = Clip("bigwin", 0.9).Pulse(0.18f).Shake(3, 4);
    static const Clip kBigwin2 = Clip("bigwin2", 0.9).Pulse(0.3f, 2).Shake(5, 8);
    if (high) return medium ? kBigwin2 : kBigwin;
    return inRespin ? kPoint2 : kPoint;
}

// As the respin's symbols turn, the thieves come up onto the board: the blue ones strike, the red one steps in, and
// both stay there.
constexpr const char* kThiefUp = "hit";
constexpr const char* kRedUp = "in";
constexpr const char* kThiefStay = "stay";

// Coins spin through six looks in turn; a place past the fifteen coins that a strongroom holds has none.
std::string CoinLook(int place) {
    if (place >= kMostCoins) return "Coin_wrongnum";
    return place % kCoinLooks == 0 ? std::string("Coin_hit") : fmt::format("Coin_hit{}", place % kCoinLooks + 1);
}

AudioTag CoinCollectSound(int turn) {
    using enum GalleryCaper2_Sound;
    constexpr std::array kFirst{snd_money_collect_1, snd_money_collect_2, snd_money_collect_3, snd_money_collect_4};
    return turn >= 0 && turn < std::ssize(kFirst) ? AudioTag(kFirst[turn]) : AudioTag(snd_money_collect_5);
}

// No scatter runs past on a spin that brings a respin, nor on its respin spins.
int SpinSymbol(int) {
    const int symbol = Random::Range(J, Strongroom + 1);
    return Round().Prize >= 1 && symbol == Scatter ? SpinSymbol(0) : symbol;
}

// A multiple of the total bet with one decimal, from 1.1 to 10.9.
double StripValue(double totalBet) {
    constexpr int kMostWhole = 10;
    constexpr int kMostTenths = 9;
    return totalBet * (Random::Range(1, kMostWhole + 1) + Random::Range(1, kMostTenths + 1) / 10.0);
}

// A sound that may still be playing from the last time fades out and begins anew.
void RestartSound(GalleryCaper2_Sound sound) {
    GameAudio().StopSound(sound, true);
    GameAudio().PlaySound(sound);
}

std::string RespinPicture(int symbol) {
    return fmt::format("RespinSymbol{}", symbol);
}

}  // namespace

GalleryCaper2_QvGM::GalleryCaper2_QvGM()
    : idleSong_(GalleryCaper2_Song::bgm_nospin, GalleryCaper2_Song::bgm_normal_reel) {
    using enum GalleryCaper2_Sound;
    cues = {.normalSong = GalleryCaper2_Song::bgm_normal_reel,
            .freeSong = GalleryCaper2_Song::bgm_bonus,
            .reelStart = snd_reel_spin_1,
            .anticipation = snd_reel_delay_1,
            .win = snd_payout_1,
            .scatterWin = snd_scatter_hit,
            .celebrationSong = GalleryCaper2_Song::bgm_payout_2,
            .celebrationEnd = snd_payout_2_end,
            .freeGameStart = snd_bonus_opening,
            .settlement = snd_bonus_ending};
    // The thieves come out to no sound of their own but the grading's; the respin's end sounds in its closing.
    heistCues = {.respinSong = GalleryCaper2_Song::bgm_respin,
                 .valueFlight = snd_money_move,
                 .valueLanded = snd_money_collect_1,
                 .respinStart = snd_respin_hit,
                 .winEnd = snd_payout_1_end};
    // The respin's opening and closing are this game's own, with their own timings.
    heistTimes = {
        .stealEntry = 0, .respinLines = 0, .respinWinsShown = 0.5f, .respinEntry = 2, .climb = 0, .beforeRespinEnd = 2};
    // A respin spin but the last counts its take a second after its collection, and ends there.
    heistTimes.beforeRespinCount = 1;
    heistTimes.respinSteal = 0;
    heistTimes.perStrongroom = 0;
    heistTimes.strongroomGaps = {0.45f, 0.35f, 0.3f};
    heistTimes.afterFlights = 1.66f;
    heistTimes.afterRespinFlights = 1.4f;
    // A steal darkens every other cell; a respin spin, in its own pictures, darkens none.
    stealDimming = {.picture = Gray(0.25f), .label = Gray(0.25f)};
    respinDims = false;
    // The coins stay on the thieves that took them until the steal's show is over, on the thief's upper half so that
    // its amount is read beneath them; what counts and what falls in a bag is written plain, and a take's amount pops
    // once it has counted up.
    flights = {.look = CoinLook,
               .size = 48,
               .countDown = 0.3f,
               .flight = 1.33f,
               .countUp = 0.2f,
               .landAt = {0, kCoinLandsAt},
               .goldFromThree = true,
               .coinsStay = true,
               .plainCounts = true,
               .amountPopsWhenCounted = true};
    rhythm = {.gap = kStopGap, .holdLead = kDelayLead, .hold = kDelay};
    // The score begins on the tick on which the last reel lands.
    times.settle = 0;
    times.opening = kFreeGameOpening;
    times.message = kFreeGameClosing;
    times.afterMessage = 0;  // the celebration of the free game's total follows the closing at once
    times.closingSong = kClosingSong;
    // A tap ends a big win's celebration as soon as it has begun; its time up, it closes by itself (Celebrate).
    times.skipGuard = 0;
    // Closing it puts out the celebration alone: the round's lines stay drawn on their board until the next spin.
    closingKeepsWins = true;
    // The score ends on the tick after its last step, with no hold of its own.
    times.endHold = 0;
    // Settled, a free spin shows the free game's total so far, and a respin's last spin its Bonus.
    settlesOnWholeWins = true;
    // Turbo and auto play stay off through the free spins and are given back as the closing starts, before the free
    // game's total is celebrated.
    freeGameAuto = FreeGameAuto::BackAtClosing;
    // The songs change at set moments of the shows; the music is checked only as the scene starts.
    songAtIdle = false;
    // The closing title writes the free game's total alone, the server's, and that total is celebrated.
    settlementBreakdown = false;
    closingTakesServerTotal = true;
    // A thief collects the harder the more it takes: from 3 and from 10 total bets; the red one comes up out of its
    // jump and waits with its bag.
    thiefPoses = {.idle = "loop",
                  .steal = "point",
                  .stolen = {"collect", "collect2a", "collect3a"},
                  .redJump = "hit",
                  .redCollect = "point",
                  .redCollected = {"collect", "collect2a", "collect3a"},
                  .redLook = "loop_a",
                  .redReady = {"1end", "2end", "3end"},
                  .redUp = {"1up", "2up", "3up"},
                  .redStand = {"1stay", "2stay", "3stay"},
                  .drop = {"end", "end2", "end3"},
                  .respinDrop = {"end_a", "end_a2", "end_a3"},
                  .more = {kBlueRespinSteal, kRedSteals[1], kRedSteals[2], kRedSteals[3], kRedCollects[1],
                           kRedCollects[3], kThiefUp, kRedUp, kThiefStay}};
    tick = Tick::FixedStep;
}

void GalleryCaper2_QvGM::OnStart() {
    reels->spinSymbol = SpinSymbol;
    reels->dressPasser = [this](int reel, int passer, int symbol) { DressPasser(reel, passer, symbol); };
    // A reel sounds its stop as it is told to, not as it lands; reels told together, in turbo or by a press, once.
    reels->onToldToStop.Subscribe(*this, [this](int) {
        if (std::exchange(stopSoundFrame_, Time::FrameCount()) != Time::FrameCount()) {
            GameAudio().PlaySound(GalleryCaper2_Sound::snd_reel_stop);
        }
    });
    HeistGame::OnStart();
    winShow->clearsAmount = false;
    // The free game's box counts the spins left, and no win.
    freeGamePanel->showsWin = false;
    // It stands, over the free game's backdrop, from the opening title's end to the closing's start.
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) {
        return game.bonusTime && !openingFreeGame_ && !closingFreeGame_;
    };
    freeGamePanel->sceneryUp = freeGamePanel->boxUp;
    GameAudio().PlaySound(GalleryCaper2_Sound::snd_welcome);
}

// The verification reply that gives the seat back in a free game leaves the free game unmarked, and marks the game
// unfinished with the rounds played and granted: with rounds left, the free game that the server holds is running,
// and it goes on.
void GalleryCaper2_QvGM::Resume() {
    GameInfoGlobal& round = Round();
    if (round.PreGameUnFinished && round.FreeGameRound < round.FreeGameRoundTotal) {
        round.FreeGameAction = true;
    }
    HeistGame::Resume();
    if (freeGame.bonusTime) {
        ReconnectShowTotalWin();
    }
}

void GalleryCaper2_QvGM::ShowFirstBoard() {
    constexpr int kMostJs = 20;
    Board stored = SymbolsOf(Round().SlotInfo);
    if (std::ssize(stored) > heist::kCells) {
        stored.resize(heist::kCells);  // a respin's boards: its first
    }
    if (std::ranges::count(stored, J) > kMostJs) {
        reels->Show(StandInBoard());
    } else if (std::ssize(stored) == heist::kCells) {
        reels->Show(stored);
    } else {
        HeistGame::ShowFirstBoard();
    }
}

Board GalleryCaper2_QvGM::StandInBoard() {
    Board board(heist::kCells);
    for (int& symbol : board) {
        symbol = Random::Range(J, Strongroom + 1);
    }
    return board;
}

void GalleryCaper2_QvGM::OnIdle() {
    HeistGame::OnIdle();
    if (respinHoldsExit_ && !HasNextStep()) {
        respinHoldsExit_ = false;
        MainPlaneManager::Instance()->LockExit(false);
    }
    idleSong_.Idle(*this);
    idleCells_.Stop();
    idleCells_ = After(IdleSong::kAfter, [this] { ShowIdleCells(); });
}

// In turn: a reel waits 0.3 s; one held waits 0.3 s, shows its frame and runs on 1.33 s; one past five scatters
// waits a frame. In a free game or a round with respins each then waits 0.2 s more.
Routine GalleryCaper2_QvGM::ReelStop() {
    if (CheckQuick()) {
        reels->StopAll();
        co_return;
    }
    const float slower = Round().FreeGameAction || Round().Prize > 0 ? kSlowerStops : 0;
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        if (!reels->ReelAt(reel).IsSpinning()) {
            continue;
        }
        if (outcome.scatters.UpTo(reel) > kMostScattersHeld) {
            co_await NextFrame();
        } else if (Anticipates(reel)) {
            co_await Seconds(kDelayLead);
            reels->ShowHint(reel, true);
            co_await Seconds(kDelay);
        } else {
            co_await Seconds(kStopGap);
        }
        if (slower > 0) {
            co_await Seconds(slower);
        }
        reels->Stop(reel);
    }
}

// While the scatters up to a reel, its own included, number 2 to 5, except on the reel that brings the second.
bool GalleryCaper2_QvGM::Anticipates(int reel) const {
    const int upTo = outcome.scatters.UpTo(reel);
    const bool bringsTheSecond = reel >= 1 && upTo == 2 && outcome.scatters.UpTo(reel - 1) == 1;
    return upTo >= 2 && upTo <= kMostScattersHeld && !bringsTheSecond;
}

// The reels start to their fast roll in turbo, and in a respin from its second spin on to the respin's own.
void GalleryCaper2_QvGM::StartRound() {
    using enum GalleryCaper2_Sound;
    SendGameEndAfterOpening();  // should an opening not have run
    idleCells_.Stop();
    idleSong_.Spin();
    ++rounds_;
    scattersCalm_ = false;
    openingFreeGame_ = closingFreeGame_ = false;
    const int step = HasNextStep() ? Step() + 1 : 0;
    cues.reelStart = step >= 2 ? snd_respin_reel_spin_1 : CheckQuick() ? snd_reel_fast_1 : snd_reel_spin_1;
    if (std::exchange(winShown_, false)) {
        winShow->FadeAmountOut();
    }
    const bool requested = !ReplayPending();
    HeistGame::StartRound();
    // The box counts the spins left out of the total as the round store has it, spins won again on this one included.
    if (freeGame.bonusTime) {
        freeGame.Recount();
        LocalUpdate();
    }
    if (requested && Place().runs && Step() == 0) {
        respinHoldsExit_ = true;
        MainPlaneManager::Instance()->LockExit(true);
    }
    KeepTriggerSpecials();
}

void GalleryCaper2_QvGM::RollStart() {
    const double shown = MainUser().ArtWinCredit();
    HeistGame::RollStart();
    winShow->Clear();  // the last round's lines, which its celebration's closing left drawn
    const bool respinStarts = Round().FreeGameRound == 0 && Place().runs && Step() == 0;
    if ((Round().FreeGameAction || Place().runs) && !respinStarts) {
        MainUser().SetArtWinCredit(shown);
    }
}

// The first respin spin keeps the blue thieves and strongrooms of the board that started the respin where they stood,
// over the running reels and whatever lands under them; the next spin puts them away, all but the red thief.
void GalleryCaper2_QvGM::KeepTriggerSpecials() {
    if (!Place().IsRespinSpin()) {
        kept_.clear();
        return;
    }
    if (Step() >= 2) {
        for (const int cell : kept_) {
            if (reels->Front(cell).Symbol() != RedHeist) reels->Unpin(cell);
        }
        kept_.clear();
        return;
    }
    const Board& first = Boards().front();
    const std::vector<double>& values = ValuesSent();
    for (int cell = 0; cell < heist::kCells; ++cell) {
        const int symbol = first.at(cell);
        if ((symbol != BlueHeist && symbol != Strongroom) || reels->Front(cell).Symbol() == RedHeist) {
            continue;
        }
        CellView& kept = reels->Pin(cell, symbol);
        if (respinArt_) {
            kept.icon->SetSprite(FindSprite(RespinPicture(symbol)));
        }
        if (symbol == Strongroom) {
            ShowCellValue(kept, cell < std::ssize(values) ? values[cell] : 0, goldAbove());
        }
        kept_.push_back(cell);
    }
}

void GalleryCaper2_QvGM::局數計數() {
    if (StakeShownAtCount()) {
        CreditDeducten();
        return;
    }
    HeistGame::局數計數();
}

void GalleryCaper2_QvGM::PaintCell(CellView& view, int cell) {
    HeistGame::PaintCell(view, cell);
    if (respinArt_ && view.Symbol() != None) {
        view.icon->SetSprite(FindSprite(RespinPicture(view.Symbol())));
    }
}

void GalleryCaper2_QvGM::DressPasser(int reel, int passer, int symbol) {
    Image& picture = reels->ReelAt(reel).PasserAt(passer);
    if (respinArt_) {
        picture.SetSprite(FindSprite(RespinPicture(symbol) + "_Blur"));
    }
    Node& node = picture.GetNode();
    Node* value = node.FindChild("Value");
    if (symbol != Strongroom) {
        if (value != nullptr) value->SetActive(false);
        return;
    }
    if (value == nullptr) {
        value = &AddText(node, "Value", "", {}, node.size, kOverSymbol).GetNode();
    }
    value->SetActive(true);
    PaintValue(value->Get<Text>(), StripValue(stake.totalBet), goldAbove());
}

void GalleryCaper2_QvGM::WearRespinArt(bool on) {
    respinArt_ = on;
    for (int cell = 0; cell < heist::kCells; ++cell) {
        reels->Repaint(cell);
    }
}

// A landing scatter sounds higher for each reel with a scatter told to stop so far, landed or not; a landing thief or
// strongroom sounds its appearance, in a respin spin only the blue thieves from the second spin on and the strongrooms
// their own, unless a strongroom kept from the respin's first board stands on the cell.
void GalleryCaper2_QvGM::OnReelLanded(int reel) {
    using enum GalleryCaper2_Sound;
    HeistGame::OnReelLanded(reel);
    const auto holds = [this](int each, int symbol) {
        return std::ranges::any_of(reels->CellsOf(each), [&](int cell) { return reels->mResult.at(cell) == symbol; });
    };
    const int respinStep = Place().runs ? Step() : 0;
    // A strongroom kept from the board that started the respin still stands on its cell: what lands there lands
    // unheard.
    const auto keptStrongroom = [this](int cell) {
        return std::ranges::count(kept_, cell) > 0 && Boards().front().at(cell) == Strongroom;
    };
    std::set<int> landed;
    for (const int cell : reels->CellsOf(reel)) {
        if (!keptStrongroom(cell)) landed.insert(reels->mResult.at(cell));
    }
    if (landed.contains(Scatter) && HoldsForScatters()) {
        for (const int cell : reels->CellsOf(reel)) {
            if (reels->mResult.at(cell) == Scatter) {
                After(kScatterAppears, [this, view = Ref<CellView>(reels->Cell(cell)), round = rounds_] {
                    if (view && rounds_ == round && !scattersCalm_) view->Pulse(true);
                });
            }
        }
    }
    if (landed.contains(Scatter)) {
        // Reels land in the order they were told, and the next may be told before this one is in.
        int scatterReels = 0;
        for (int each = 0; each < reels->ReelCount(); ++each) {
            const bool told = each <= reel || reels->ReelAt(each).IsToldToStop();
            scatterReels += told && holds(each, Scatter) ? 1 : 0;
        }
        constexpr std::array kAppear{snd_scatter_appear_1, snd_scatter_appear_2, snd_scatter_appear_3,
                                     snd_scatter_appear_4, snd_scatter_appear_5};
        if (scatterReels >= 1 && scatterReels <= std::ssize(kAppear)) {
            GameAudio().PlaySound(kAppear[scatterReels - 1]);
        }
    }
    if (landed.contains(BlueHeist) && respinStep != 1) {
        RestartSound(snd_thief_appear);
    }
    if (landed.contains(RedHeist) && respinStep == 0) {
        GameAudio().PlaySound(snd_thief_appear_2);
    }
    if (landed.contains(Strongroom)) {
        RestartSound(respinStep > 0 ? snd_respin_appear : snd_safe_appear);
    }
}

bool GalleryCaper2_QvGM::HoldsForScatters() const {
    for (int reel = 0; reel < heist::kGrid.Reels(); ++reel) {
        if (Anticipates(reel)) return true;
    }
    return false;
}

// Whatever the score shows over the board stops the scatters throbbing; on a board that shows nothing they go on.
Routine GalleryCaper2_QvGM::ShowScore() {
    scattersCalm_ = !outcome.wins.empty() || outcome.scatters.isWin || Award().steal || Place().runs;
    if (scattersCalm_) {
        for (int cell = 0; cell < heist::kCells; ++cell) {
            if (reels->mResult.at(cell) == Scatter) reels->Cell(cell).Pulse(false);
        }
    }
    co_await HeistGame::ShowScore();
}

Routine GalleryCaper2_QvGM::ShowFeatures() {
    if (IsLastFreeSpin() && IsLastStep() && Steps() > 0) {
        co_await StateSeconds(kRespinBeforeClosing);
    }
    co_await HeistGame::ShowFeatures();
}

// A steal shows no lines, and its show ends on the round's win. Any other spin lights its lines and scatters, with the
// payout sound, which gives way to its end as the win is settled at once; the round's win stands over the reels, and
// a big one is celebrated half a second later. The last free spin shows its lines for two seconds before the
// closing, which follows a steal at once.
Routine GalleryCaper2_QvGM::ShowPlainSpin() {
    freeGame.BonusWinAdd(RoundLocal());
    if (IsTriggerSpin()) {
        co_await ShowTriggerSpin();
        co_return;
    }
    const bool steal = Award().steal;
    if (steal) {
        co_await StealShow(false);
    } else if (outcome.scatters.isWin) {
        // The scatters' show takes the place of the lines' on their cells: the lines stay drawn, and only the scatters
        // light on the darkened board.
        for (const Win& win : outcome.wins) {
            winShow->ShowLine(win.line);
        }
        winShow->ShowCells(outcome.scatters.cells);
    } else {
        winShow->ShowAll(outcome);
    }
    if (!steal) {
        if (!outcome.wins.empty()) {
            GameAudio().PlaySound(cues.win);
        }
        if (!outcome.wins.empty() || outcome.scatters.isWin) {
            HideStrongroomValues();
        }
        ShowRoundWinText();
    }
    if (IsLastFreeSpin()) {
        if (!steal) {
            co_await StateSeconds(kWinsBeforeClosing);
        }
        SettleRound();
        winShow->HideAmount();
        co_await HeistGame::ShowFeatures();
    } else {
        SettleRound();
        if (!steal && GetWinCredit_OnlySlot() > 0) {
            co_await StateSeconds(kBeforeCelebration);
        }
    }
    co_await Celebrate();
}

// The spin that wins a free game shows its lines with their sound for two seconds; then its scatters alone with
// theirs, while the base game's song stops, for two more before the opening.
Routine GalleryCaper2_QvGM::ShowTriggerSpin() {
    gameEndAfterOpening_ = true;
    if (!outcome.wins.empty()) {
        for (const Win& win : outcome.wins) {
            winShow->ShowWin(win);
        }
        GameAudio().PlaySound(cues.win);
        HideStrongroomValues();
        ShowRoundWinText();
        co_await StateSeconds(kLinesBeforeScatters);
    }
    SettleRound();
    GameAudio().PlaySound(cues.scatterWin);
    GameAudio().StopSong(cues.normalSong);
    winShow->HideAmount();
    winShow->Clear();
    winShow->ShowCells(outcome.scatters.cells);
    HideStrongroomValues();
    co_await StateSeconds(kScattersBeforeOpening);
    co_await Celebrate();
}

Routine GalleryCaper2_QvGM::Celebrate() {
    if (freeGame.bonusTime || CheckFreeGame()) {
        co_await HeistGame::Celebrate();
    } else if (const double win = GetWinCredit_OnlySlot(); GetAwardShowType(win) < kFirstCelebratedType) {
        co_await CelebrateWin(0);
    } else {
        // The last respin spin's show writes the respin's Bonus.
        const bool respinEnds = Place().IsRespinSpin() && Place().IsLast();
        co_await CelebrateWin(win, respinEnds ? std::optional(Round().Bonus) : std::nullopt);
    }
    // Its time up, the celebration closes by itself; the round's lines stay drawn until the next spin.
    if (mBigWinArtController->IsOpen) {
        mBigWinArtController->StopShow();
        GameAudio().StopSound(cues.celebration);
    }
}

void GalleryCaper2_QvGM::ShowRoundWinText() {
    winShown_ = outcome.Total() > 0;
    if (winShown_) {
        winShow->ShowAmount(GetWinCredit_OnlySlot());
    } else {
        winShow->HideAmount();
    }
}

void GalleryCaper2_QvGM::ReconnectShowTotalWin() {
    const bool showsZero = std::exchange(winShow->showsZero, true);
    winShow->ShowAmount(Round().FreeGameTotalWin);
    winShow->showsZero = showsZero;
    // At rest at once: the figure's show is played through.
    winShow->GetNode().Child("RoundWinText").Get<Animator>().Play("Show", 1);
    winShown_ = false;
}

void GalleryCaper2_QvGM::HideStrongroomValues() {
    for (int cell = 0; cell < heist::kCells; ++cell) {
        if (reels->mResult.at(cell) == Strongroom) {
            reels->Cell(cell).label->SetActive(false);
            reels->Front(cell).label->SetActive(false);
        }
    }
}

std::optional<double> GalleryCaper2_QvGM::RespinWinShown(bool last, double blue, double red) {
    if (last) {
        return blue + red;
    }
    return blue > 0 ? std::optional(blue) : std::nullopt;
}

void GalleryCaper2_QvGM::ShowRespinWinText() {
    const std::optional<double> shown =
        RespinWinShown(Place().IsLast(), Award().blue.total, TakenBy(Award().red.Cell()));
    winShown_ = shown.has_value();
    if (!shown) {
        winShow->HideAmount();
        return;
    }
    const bool showsZero = std::exchange(winShow->showsZero, true);
    winShow->ShowAmount(*shown);
    winShow->showsZero = showsZero;
}

// The blue thieves, the strongrooms, the scatters and, outside a respin, the red thief of the last spin's award each
// play their idle loop; before the first spin there is none.
void GalleryCaper2_QvGM::ShowIdleCells() {
    const heist::HeistAward& award = Award();
    if (!outcome.wins.empty() || award.blue.isWin || award.red.isWin) {
        return;
    }
    Cells cells = award.blue.cells;
    for (const heist::Strongroom& strongroom : award.strongrooms) {
        cells.push_back(strongroom.cell);
    }
    cells.insert(cells.end(), outcome.scatters.cells.begin(), outcome.scatters.cells.end());
    if (award.red.Cell() >= 0 && Round().Prize <= 0) {
        cells.push_back(award.red.Cell());
    }
    for (const int cell : cells) {
        Pose(cell, thiefPoses.idle, thiefPoses.idle);
    }
}

// Every strongroom opens, in gold once the board's take reaches ten total bets, its own light brighter from three;
// the blue thieves point at them, in a respin with their respin pose.
Routine GalleryCaper2_QvGM::OpenStrongrooms(bool withRed) {
    const double bet = stake.totalBet;
    const bool high = IsBig(Award().Thieves());
    // The steal is graded as it starts, and a big one a second time as its strongrooms open: the blue thieves by
    // their take, the red thief's respin spin by all that the thieves take on it.
    const double graded = withRed ? Award().Thieves() : Award().blue.total;
    BigWinLayer& title = withRed ? bigWin.redHeistBigWin : bigWin.blueHeistBigWin;
    StartRoutine(Grading(graded, title, withRed));
    if (IsBig(graded)) {
        StartRoutine(Grading(graded, title, withRed));
    }
    for (const heist::Strongroom& strongroom : Award().strongrooms) {
        CellView& view = reels->Front(strongroom.cell);
        const bool medium = strongroom.value >= heist::ThiefPoses::kMore * bet;
        view.PlayOwn(StrongroomOpening(high, medium, withRed));
        if (high) {
            view.Frame(true, medium ? look::kGoldLight : kWhite);
            Node& light = AddNode(view.GetNode(), "StrongroomLight", {});
            light.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                               .burst = 18,
                                               .life = {0.4f, 0.8f},
                                               .speed = {80, 220},
                                               .size = {18, 40},
                                               .color = look::kGoldLight,
                                               .additive = true});
            light.DestroyAfter(1);
        }
    }
    if (withRed) {
        for (const int cell : Award().blue.cells) {
            Pose(cell, kBlueRespinSteal, thiefPoses.idle);
        }
        if (const int red = Award().red.Cell(); red >= 0) {
            const double carried = TakenBy(red);
            const int size = IsBig(carried) ? 3 : carried >= heist::ThiefPoses::kMore * bet ? 2 : carried > 0 ? 1 : 0;
            Pose(red, kRedSteals[size], kRedCollects[size]);
        }
    }
    co_await Seconds(withRed ? kOpenRespin : kOpenSteal);
}

// In a respin each strongroom sounds its money on the move; in a steal the coins go quietly.
void GalleryCaper2_QvGM::GiveValue(const heist::Strongroom& strongroom, bool withRed) {
    if (withRed) {
        GameAudio().PlaySound(heistCues.valueFlight);
    }
    RunValueDown(strongroom);
    FlareStrongroomEffect(strongroom.cell);
}

// As it hands its value out, the strongroom's effect flashes over it once.
void GalleryCaper2_QvGM::FlareStrongroomEffect(int cell) {
    constexpr float kFlash = 0.6f;
    CellView& view = reels->Front(cell);
    Image& effect = AddImage(*view.face, "StrongroomEffect", "Glow", {}, CellSize() * 1.3f);
    effect.additive = true;
    effect.GetNode().color = look::kGoldLight;
    effect.GetNode().Add<Animator>(Clip("hit2", kFlash).Zoom(0.8f, 1.2f).Fade(1, 0, Ease::InQuad));
    effect.GetNode().DestroyAfter(kFlash);
}

// The thief's take counts up and it collects the harder the more it holds, once, holding its last frame until it
// throws its bag or jumps; the first thief's coin sounds, higher for each strongroom and highest for the last.
void GalleryCaper2_QvGM::CoinLanded(int taker, int place, int turn, int lastTurn) {
    if (place == 0 && turn == lastTurn) {
        // The last strongroom's collect begins anew should the one before still sound.
        RestartSound(GalleryCaper2_Sound::snd_money_collect_6);
    } else if (place == 0) {
        GameAudio().PlaySound(CoinCollectSound(turn));
    }
    CountTakeUp(taker, turn);
    const double bets = stake.totalBet > 0 ? TakenBy(taker) / stake.totalBet : 0;
    PoseAndHold(taker, heist::ThiefPoses::ByTake(thiefPoses.stolen, bets));
}

// The thieves throw their bags down: in a steal and on a respin's last spin every thief, on the others only the blue
// ones, while the red one makes ready to climb. Then the coins splash over their reels.
Routine GalleryCaper2_QvGM::AfterCollect(bool withRed, const Cells& takers) {
    using enum GalleryCaper2_Sound;
    const bool last = !withRed || Place().IsLast();
    GameAudio().PlaySound(snd_no_throw);
    bool first = true;
    if (withRed && !last) {
        StartRoutine(JumpRed());
    }
    for (const int taker : takers) {
        const bool red = taker == Award().red.Cell();
        if (red && !last) {
            continue;
        }
        if (withRed && std::exchange(first, false)) {
            RestartSound(snd_bundle_fall_1);
        }
        DropBag(taker, withRed);
    }
    co_await Seconds(kBagDrop);
    if (withRed) {
        ShowRespinWinText();
    } else {
        ShowRoundWinText();
    }
    if (last || !Award().blue.cells.empty()) {
        GameAudio().PlaySound(snd_bundle_fall_end);
        GameAudio().PlaySound(snd_coin_end);
    }
    // The splash over a blue thief grows with the spin's whole take, over the red one with the respin's. Once it has
    // splashed, the big-win layers go if the take of the spin then on the reels is big: a respin spin that has begun
    // since, and takes little, leaves them up.
    const int red = Award().red.Cell();
    const double take = Award().Thieves();
    for (const int taker : takers) {
        if (taker != red || last) {
            SplashCoins(taker, taker == red ? TakenBy(red) : take);
            After(kSplashLength, [this] { BigwinAnimOut(Award().Thieves()); });
        }
    }
    if (withRed && Award().blue.cells.empty()) {
        BigwinAnimOut(take);
    }
    co_await Seconds(withRed ? kSplashInRespin : kSplash);
    heist::GatherCoins();
    if (!withRed) {
        co_await BlueEnding();
    }
}

// The thief makes ready, harder the more it holds, sounds its jump as it leaves, and once up stands a row higher with
// its take; on the top row it jumps where it stands.
Routine GalleryCaper2_QvGM::JumpRed() {
    const int cell = Award().red.Cell();
    if (cell < 0) {
        co_return;
    }
    const double bets = stake.totalBet > 0 ? TakenBy(cell) / stake.totalBet : 0;
    const auto pose = [bets](const std::array<std::string, 3>& clips) {
        return heist::ThiefPoses::ByTake(clips, bets);
    };
    Pose(cell, pose(thiefPoses.redReady), pose(thiefPoses.redUp), false);
    FlareHeistEffect(cell);
    co_await Seconds(heist::ThiefPoses::kReadyToJump);
    GameAudio().PlaySound(GalleryCaper2_Sound::snd_thief_jump);
    co_await Seconds(heist::ThiefPoses::kJumpUp);
    if (heist::kGrid.RowOf(cell) > 0) {
        MoveRedUp(cell, pose(thiefPoses.redStand));
    } else {
        Pose(cell, pose(thiefPoses.redStand), pose(thiefPoses.redStand));
    }
}

// The laser sweeps the reels; a big take brings up its title, the light, the background and the coin shower, and
// the reel window jolts.
Routine GalleryCaper2_QvGM::Grading(double amount, BigWinLayer& title, bool red) {
    using enum GalleryCaper2_Sound;
    bigWin.laser.Pass();
    if (!IsBig(amount)) {
        GameAudio().PlaySound(snd_thief_hit_nobig);
        co_await Seconds(kSmallGrading);
        co_return;
    }
    GameAudio().PlaySound(snd_thief_hit);
    GameAudio().PlaySound(snd_bigwin_hit);
    GameAudio().PlaySound(bgm_payout_2);
    title.Hit(kBigGrading);
    bigWin.bigWinLight.Pass();
    bigWin.bigWinBG.In();
    bigWin.splashCoins3.In();
    Tweens::PunchScale(reels->GetNode(), {red ? 0.03f : 0.04f, red ? 0.03f : 0.04f, 0}, 0.5);
    co_await Seconds(kBigGrading);
}

void GalleryCaper2_QvGM::BigwinAnimOut(double spinTake) {
    if (IsBig(spinTake)) {
        bigWin.bigWinBG.Out();
        bigWin.splashCoins3.Out();
    }
}

// The coins stop falling, the ending's title strikes in over the round's whole win, and the coins pump once more.
Routine GalleryCaper2_QvGM::BlueEnding() {
    using enum GalleryCaper2_Sound;
    if (!IsBig(Award().blue.total)) {
        co_return;
    }
    winShow->HideAmount();
    GameAudio().PlaySound(snd_bigwin_omen);
    bigWin.splashCoins3.Out();
    bigWin.blueHeistBigWinEnd.Hit();
    bigWin.bigWinBG.Out();
    if (bigWin.finalScoreText) {
        bigWin.finalScoreText->SetText(ScoreText(GetWinCredit_OnlySlot(), kShowInCurrentUnit));
    }
    co_await Seconds(kEndingTitle);
    GameAudio().PlaySound(snd_coin_pump);
    co_await Seconds(kEndingPump);
    bigWin.blueHeistBigWinEnd.Hide();
}

// The thief throws, harder the more it holds; a bag with its amount drops from it onto the board, and the thief's
// own amount is hidden meanwhile, to come back a second later outside a respin.
void GalleryCaper2_QvGM::DropBag(int cell, bool inRespin) {
    const double amount = TakenBy(cell);
    const double bets = stake.totalBet > 0 ? amount / stake.totalBet : 0;
    const bool red = cell == Award().red.Cell();
    Pose(cell, heist::ThiefPoses::ByTake(inRespin ? thiefPoses.respinDrop : thiefPoses.drop, bets),
         red || inRespin ? thiefPoses.redLook : thiefPoses.idle);
    FlareHeistEffect(cell);
    CellView& view = reels->Front(cell);
    view.label->GetNode().SetActive(false);
    if (!inRespin) {
        After(kBagShown, [label = Ref<Node>(view.label->GetNode())] {
            if (label) label->SetActive(true);
        });
    }
    const Vec2 size = CellSize();
    // The bag falls over the coins that stayed on the thief and over its flare, so that it is seen whole; its amount is
    // written under its knot, on its lower half.
    Node& bag = AddNode(*view.face, "MoneyBag", {size.x * 0.1f, -size.y * 0.25f});
    SetSorting(bag, SortingLayer::Default, kFeatureOrder + 2);
    AddImage(bag, "Picture", "MoneyBag", {}, size * 0.8f).preserveAspect = true;
    // The bag's amount takes the thief's gold or silver.
    const TextStyle& take = view.label->style;
    AddText(bag, "Amount", heist::CountText(amount, 1000, flights.plainCounts), {0, -size.y * 0.42f},
            {size.x, size.y * 0.3f}, kOverSymbol.Colored(take.color, take.gradient));
    Tweens::Jump(bag, Vec3(size.x * 0.35f, -size.y * 0.75f, 0), size.y * 0.3f, 1, kBagShown);
    Tweens::Fade(bag, 0, kBagShown * 0.3f).SetDelay(kBagShown * 0.7f);
    bag.DestroyAfter(kBagShown);
}

void GalleryCaper2_QvGM::FlareHeistEffect(int cell) {
    CellView& view = reels->Front(cell);
    Image& effect = AddImage(*view.face, "HeistEffect", "Glow", {}, CellSize() * 1.6f);
    effect.additive = true;
    effect.GetNode().color = look::kGoldLight;
    effect.GetNode().Add<Animator>(Clip("end1", kHeistEffect).Zoom(0.5f, 1.3f).Fade(1, 0, Ease::InQuad));
    AddNode(effect, "Sparks", {})
        .Add<Particles>(ParticleStyle{.sprite = "Spark",
                                      .burst = 14,
                                      .life = {0.4f, 0.8f},
                                      .speed = {120, 260},
                                      .size = {14, 30},
                                      .color = look::kGoldLight,
                                      .additive = true});
    effect.GetNode().DestroyAfter(kHeistEffect);
}

// Coins thrown up over the thief's reel, more of them the more it took.
void GalleryCaper2_QvGM::SplashCoins(int cell, double amount) {
    const double bets = stake.totalBet > 0 ? amount / stake.totalBet : 0;
    const float more = bets >= heist::ThiefPoses::kMost ? 2.4f : bets >= heist::ThiefPoses::kMore ? 1.6f : 1;
    Node& place = reels->Front(cell).GetNode();
    Particles& coins = AddCoinFountain(place, {});
    SetSorting(coins.GetNode(), SortingLayer::Default, kFeatureOrder + 1);
    coins.style.rate = kSplashRate * more;
    coins.style.speed = {380, 620};
    coins.style.area = {60, 0};
    coins.style.size = {22, 38};
    After(kSplash, [coins = Ref<Particles>(coins)] {
        if (coins) coins->Stop();
    });
    coins.GetNode().DestroyAfter(kSplashLength);
}

Routine GalleryCaper2_QvGM::RespinOpening() {
    StartRoutine(EnterRespin());
    co_await StateSeconds(kOpeningWait);
}

Routine GalleryCaper2_QvGM::EnterRespin() {
    using enum GalleryCaper2_Sound;
    RespinLayers& layers = respinLayers;
    layers.respinOpening.Hit();
    bigWin.bigWinBG.In();
    layers.respinBGEffect.In();
    layers.respinBGEffect2.In();
    GameAudio().PlaySound(snd_respin_opening);
    GameAudio().PlaySong(heistCues.respinSong);
    co_await Seconds(kOpeningTitle);
    WearRespinArt(true);
    for (const int cell : Award().blue.cells) {
        Pose(cell, kThiefUp, kThiefStay);
    }
    if (const int red = Award().red.Cell(); red >= 0) {
        Pose(red, kRedUp, kThiefStay);
    }
    bigWin.bigWinBG.Out();
    for (const Ref<Node>& group : {layers.respinFrameBG, layers.respinBG}) {
        if (group) {
            Tweens::Kill(*group);
            group->alpha = 1;
        }
    }
    layers.respinReelsLine.In();
    co_await Seconds(kOpeningEnd);
    layers.respinOpening.Hide();
}

Routine GalleryCaper2_QvGM::OpenFreeGame() {
    openingFreeGame_ = true;
    co_await HeistGame::OpenFreeGame();
    openingFreeGame_ = false;
    LocalUpdate();
    if (gameEndAfterOpening_) {
        co_await Seconds(kGameEndAfterOpening);
        SendGameEndAfterOpening();
    }
}

std::optional<bool> GalleryCaper2_QvGM::GameEndAfterScore() const {
    return gameEndAfterOpening_ ? std::nullopt : HeistGame::GameEndAfterScore();
}

void GalleryCaper2_QvGM::SendGameEndAfterOpening() {
    if (std::exchange(gameEndAfterOpening_, false)) {
        SocketController::SendActorGameEnd(false);
    }
}

Routine GalleryCaper2_QvGM::ShowRetrigger() {
    freeGame.Recount();
    co_return;
}

Routine GalleryCaper2_QvGM::ShowSettlement() {
    closingFreeGame_ = true;
    co_await HeistGame::ShowSettlement();
    closingFreeGame_ = false;
}

Routine GalleryCaper2_QvGM::RespinClosing() {
    StartRoutine(RespinEndAnimation());
    co_await StateSeconds(kClosingWait);
    ThievesIdle();
}

// The thieves of the last respin board go back to their idle loops.
void GalleryCaper2_QvGM::ThievesIdle() {
    Cells thieves = Award().blue.cells;
    if (Award().red.Cell() >= 0) {
        thieves.push_back(Award().red.Cell());
    }
    for (const int cell : thieves) {
        Pose(cell, thiefPoses.idle, thiefPoses.idle);
    }
}

// The pay shown is the server's Bonus as it stands, while the calculator counts it in thousandths.
Routine GalleryCaper2_QvGM::RespinEndAnimation() {
    using enum GalleryCaper2_Sound;
    RespinLayers& layers = respinLayers;
    const int round = rounds_;
    winShow->HideAmount();
    if (layers.respinPayText) {
        layers.respinPayText->SetText(ScoreText(Round().Bonus, kShowInCurrentUnit));
    }
    bigWin.splashCoins3.Hide();
    layers.splashCoins.In();
    layers.redHeistBigWinEnd.Pass(kClosingTitleLoop);
    for (const AudioTag& song : {heistCues.respinSong, cues.freeSong, cues.normalSong}) {
        GameAudio().StopSong(song);
    }
    GameAudio().PlaySound(snd_respin_ending);
    GameAudio().PlaySound(snd_coin_loop);
    layers.respinClosingBG.In();
    co_await Seconds(kClosingSteps[0]);
    layers.splashCoinHit.Hit();
    GameAudio().PlaySound(snd_coin_pump);
    co_await Seconds(kClosingSteps[1]);
    for (BigWinLayer* layer :
         {&layers.respinBGEffect, &layers.respinBGEffect2, &layers.splashCoins, &layers.respinClosingBG}) {
        layer->Out();
    }
    co_await Seconds(kClosingSteps[2]);
    GameAudio().PlaySound(snd_respin_ending_2);
    co_await Seconds(kClosingSteps[3]);
    CheckBGM();
    co_await Seconds(kClosingSteps[4]);
    for (const Ref<Node>& group : {layers.respinFrameBG, layers.respinBG}) {
        if (group) Tweens::Fade(*group, 0, kRespinFade);
    }
    layers.respinReelsLine.Out();
    layers.redHeistBigWinEnd.Hide();
    layers.respinClosingBG.Hide();
    // The red thief goes back among the symbols, every symbol to its own picture, and nothing stays dimmed; a round
    // already under way repaints its own cells.
    respinArt_ = false;
    if (rounds_ == round) {
        WearRespinArt(false);
        reels->UnpinAll();
        for (int cell = 0; cell < heist::kCells; ++cell) {
            CellView& view = reels->Front(cell);
            view.Dim(false);
            view.Frame(false);
        }
        ThievesIdle();
    }
    co_await Seconds(kClosingSteps[5]);
    for (BigWinLayer* layer :
         {&layers.splashCoins, &layers.respinReelsLine, &layers.respinClosingBG, &layers.splashCoinHit}) {
        layer->Hide();
    }
}

HeistAward GalleryCaper2_QvGM::Judge(const Board& board, const std::vector<double>& values) const {
    const Stake judged{.totalBet = stake.totalBet,
                       .lines = stake.lines,
                       .multiplier = static_cast<double>(Round().FreeGameMultiplier)};
    return GalleryCaper2_WinCalculate(Room().MagnificationForm)
        .AwardCal(board, values, judged, Place(), Round().FreeGameAction, Round().Bonus);
}

}  // namespace gh::gallery_caper2
