#include "games/slots/ProsperOak/Manager.h"

#include <numbers>

#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "games/slots/ProsperOak/Sounds.h"
#include "games/slots/level_ways/JackpotDeck.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotScene.h"
#include "slot/kit/Stacks.h"

namespace gh::prosper_oak {
namespace {

using enum ProsPerOak_Song;
using enum ProsPerOak_Sound;

constexpr float kFirstStopGap = 0.2f;  // before each of the first two reels
constexpr float kStopGap = 0.5f;
constexpr float kAfterAChain = 2;  // the wait of the reel after one that carries on a scatter chain
constexpr float kBigAnimalShow = 5.5f;
constexpr float kSlideSeconds = 0.6f;
constexpr int kBigAnimalRows = 3;
constexpr float kCoinGap = 0.1f;  // between the coins of a wild
constexpr float kCoinSize = 40;
constexpr float kCoinArcUnit = 20;  // of a coin's arc height, which is drawn from -5 to 4
constexpr float kTreeChew = 0.5f;
constexpr float kChoicePause = 4;
constexpr float kLeastPickTime = 0.02f;  // one step: a count-down that has run out picks at once
constexpr float kChoiceTime = 30;
constexpr float kChoiceTimeInAutoPlay = 15;
constexpr int kCoinsPerWild = 5;
constexpr int kFreeTypes = 5;

constexpr float kBeforeEggs = 1;  // from the round's end
constexpr float kDecidedAlone = 3;
constexpr float kOthersOpen = 0.5f;
constexpr float kResultPanel = 9.5f;  // until the game end
constexpr float kResultPictureGap = 14;

constexpr float kHalfTint = 128.0f / 255;
constexpr Color kBonusMark{0.55f, 0.55f, 0.55f, 1};  // over an egg that shows the bonus, where the others only fade
constexpr float kWildOnce = 1.7f;                    // the effect of a wild that plays once
constexpr float kScoreHold = 0.6f;                   // a won round's
constexpr float kLeastScore = 0.1f;                  // any round's

LocalJackpotStyle EggStyle() {
    return {
        .names = {Tr("po.mini"), Tr("po.minor"), Tr("po.major"), Tr("po.grand")},
        .tones = {look::Tone::Green, look::Tone::Blue, look::Tone::Purple, look::Tone::Red},
        .amounts = {[] { return Round().JPGameMiniShow; }, [] { return Round().JPGameMinorShow; },
                    [] { return Round().JPGameMajorShow; }, [] { return Round().JPGameGrandShow; }},
        .title = Tr("po.eggs"),
        .coin = "Egg",
        .prize = "EggPrize",
        .vessel = "MoneyTree2",
        .opening = LTUjpStart,
        .pick = JP_choose,  // the deciding egg too: the prize's sound waits for the result
        .won = JP_award,
        .coins = 18,
        .columns = 6,
        .itemSize = 116,
        .mostPicks = 18,
        .idleSeconds = 9,  // 4 s of nothing, then a count-down of 5, after every pick
        .autoOpenSeconds = 9,
        .countDownFor = 5,
        .autoInOrder = false,
        .refusesTapsWhileTurning = true,  // an egg that opens takes no other pick until it is open
        .kindName =
            [](int kind) {
                const std::array names{Tr("po.bonus"), Tr("po.mini"), Tr("po.minor"), Tr("po.major"), Tr("po.grand")};
                return names.at(std::clamp(kind, 0, 4));
            },
        .namesPicks = false,
        // The bonus and the grand yellow, the mini blue, the minor red, the major green.
        .pickTints = {Color{1, 1, kHalfTint, 1}, Color{kHalfTint, kHalfTint, 1, 1}, Color{1, kHalfTint, kHalfTint, 1},
                      Color{kHalfTint, 1, kHalfTint, 1}, Color{1, 1, kHalfTint, 1}},
        .unlockJumps = false};
}

bool IsBig(int symbol) {
    return symbol >= MonkeyBig;
}

bool Holds(const Board& board, int reel, std::initializer_list<int> symbols) {
    return std::ranges::any_of(kGrid.CellsOf(reel),
                               [&](int cell) { return std::ranges::count(symbols, board.at(cell)) > 0; });
}

// A scatter on the first reel, and on each later reel while it carries on a run: the second reel holds a scatter or a
// wild, and so does the reel before this one.
bool ScatterRings(const Board& board, int reel) {
    return reel == 0 || (Holds(board, 0, {SCATTER}) && Holds(board, 1, {SCATTER, Wild, FeatureWild}) &&
                         Holds(board, reel - 1, {SCATTER, Wild, FeatureWild}));
}

bool Chains(const Board& board, int reel) {
    return reel > 0 && ScatterRings(board, reel) && Holds(board, reel, {SCATTER});
}

// The big form that counts for a symbol in a free game, or 0.
int BigFormFor(int symbol) {
    if (symbol == Monkey) return MonkeyBig;
    return symbol >= GDHorse && symbol <= GDDragon ? HorseBig + symbol - GDHorse : 0;
}

}  // namespace

ProsperOak_QvGM::ProsperOak_QvGM() : LevelWaysGame(EggStyle()) {
    cues = {.normalSong = BGM_01,
            .freeSong = BGM_free,
            .reelStart = SlotStart,
            .reelStop = SlotMid,
            .anticipation = Speed,
            .scatterLand = scatter,
            .win = WinBGM_01,
            .wildWin = WinBGM_01,
            .scatterWin = Scatter_win,
            .freeGameStart = FG_begining,
            .settlement = big_win_01,
            .freeGameStartAlways = true};
    rhythm = {.gap = kStopGap, .holdLead = 0, .hold = kAfterAChain, .hintAtHold = false};
    // Each round celebrates by the kind of the server's win without its local jackpot and bonus; a round that won
    // only its jackpot celebrates nothing.
    celebratesEachRound = true;
    prizesHideInRounds = false;  // the four jackpots stay in sight, through rounds and free games too
    // The score's win leaves the local jackpot and its bonus out, as the credit does; the eggs then add the jackpot.
    bonusOutOfShownWin = true;
    times.settle = 0.6f;
    celebrationSongs = {BGM_02, BGM_03};
    // The game at rest asks for its song only when it isn't playing: the one that still fades out for a celebration's
    // counts, and the celebration's song plays on until the next round comes to rest.
    songBackAfterCelebration = false;
    times.opening = 0;
    times.message = 5;
    times.afterMessage = 1;
    times.closingSong = 0;  // the base game's song comes back as the result opens
}

void ProsperOak_QvGM::OnStart() {
    // The picture of each pass is drawn at once, so that a big animal's slices follow one another.
    reels->spinPasser = [this](int reel, int passer) {
        const BlurPicture picture = blur.Next(reel, passer, Random::Source());
        passerSlices_.at(reel).at(passer) = picture.slice;
        return picture.symbol;
    };
    reels->dressPasser = [this](int reel, int passer, int symbol) { DressPasser(reel, passer, symbol); };
    // A reel that carries a scatter chain on lights up as it is told to stop, until it lands, and the next one waits.
    reels->hintsUntilLanded = true;
    reels->onHoldBegins.Subscribe(*this, [this](int reel) { reels->ShowHint(reel - 1, true); });
    reels->onToldToStop.Subscribe(*this, [this](int reel) { OnToldToStop(reel); });
    winShow->highlight = [this](CellView& view, int cell, bool on) { LightCell(view, cell, on); };
    // The win stays written until the next spin, through the free game's result too; the choice and the eggs take it
    // away.
    winShow->clearsAmount = false;
    const auto freeFace = [this](const FreeGameTracker& game) { return game.bonusTime && !resultClosed_; };
    freeGamePanel->boxUp = freeFace;
    freeGamePanel->sceneryUp = freeFace;
    LevelWaysGame::OnStart();
    // The tree stands at the stage it had when the game was entered, of three; any other value leaves it as it is.
    if (const auto stage = static_cast<int>(Round().TreeType); stage >= 0 && stage <= 2) {
        tree->SetSprite(fmt::format("MoneyTree{}", stage));
    }
    EatCoins();  // it chews once as the game opens
}

void ProsperOak_QvGM::DressPasser(int reel, int passer, int symbol) {
    Image& picture = reels->ReelAt(reel).PasserAt(passer);
    if (const int slice = passerSlices_.at(reel).at(passer); slice > 0) {
        picture.SetSprite(StackSlice(FindSprite(fmt::format("Symbol{}_Tall", symbol)), slice, kBigAnimalRows));
    } else if (FreeLook() && symbol == Eight) {
        picture.SetSprite(FindSprite("Blank"));
    }
}

// A stored board is shown as it stands. Its big animals are drawn only while a free game is on, as their small
// animals; otherwise their cells keep the scene's own pictures, those it opens with when nothing is stored.
void ProsperOak_QvGM::ShowFirstBoard() {
    constexpr std::array kStartSymbols{SCATTER, Wild,   FeatureWild, Eight,   J,         K,       Q,
                                       A,       Monkey, GDHorse,     GDTiger, GDPhoenix, GDDragon};
    const auto startSymbol = [&kStartSymbols] { return kStartSymbols.at(Random::Range(0, std::ssize(kStartSymbols))); };
    Board board = SymbolsOf(Round().SlotInfo);
    const bool stored = std::ssize(board) == kGrid.CellCount() &&
                        std::ranges::all_of(board, [](int symbol) { return symbol >= SCATTER && symbol <= DragonBig; });
    if (!stored) {
        board.assign(kGrid.CellCount(), 0);
        std::ranges::generate(board, startSymbol);
        reels->Show(board);
        return;
    }
    for (int& symbol : board) {
        if (!IsBig(symbol)) continue;
        symbol = Round().FreeGameAction ? AnimalOf(static_cast<PO_FreeType>(symbol - MonkeyBig + 1)) : startSymbol();
    }
    reels->Show(board);
    for (int cell = 0; Round().FreeGameAction && cell < kGrid.CellCount(); ++cell) {
        if (board.at(cell) == Eight) reels->Cell(cell).icon->SetSprite(FindSprite("Blank"));
    }
}

void ProsperOak_QvGM::StartRound() {
    blur.Choose(FreeLook() ? FreeType : PO_FreeType::None, MainUser().LineCount);
    for (const Ref<Image>& back : stripBacks) back->SetSprite(FreeLook() ? "FreeStripBack" : "StripBack");
    winCells_ = {};  // the last round's frames and effects go only now
    effectsStopped_ = false;
    winShow->HideAmount();
    LevelWaysGame::StartRound();
}

// The celebration stops and the win text goes; the frames, and the effects unless the eggs have stopped them, stay
// until the next spin: through the free game's choice, the eggs and the free game's result too.
void ProsperOak_QvGM::關閉中獎動畫() {
    LevelWaysGame::關閉中獎動畫();
    winShow->ShowCells(winCells_.All(), false);
}

void ProsperOak_QvGM::OnIdle() {
    LevelWaysGame::OnIdle();
    if (!CheckFreeGame()) {
        FreeType = PO_FreeType::None;  // whatever was chosen belonged to a free game that is over
    }
}

void ProsperOak_QvGM::OnFrame() {
    LevelWaysGame::OnFrame();
    ShowGoldIcons();
    ShowGoldObject();
}

// It stays up from the spin press until the server's result is in.
void ProsperOak_QvGM::ShowGoldObject() {
    const bool idle = _S && _S->Is<Slot_State_Reset>() && (Flags().準備完成 || Flags().WaitServerLock);
    goldObject->SetActive(idle && !freeGame.bonusTime && UserInterfaceInfo().CheckAutoType() == 0);
}

// Each level above the first lights one more: the horse at 2, up to the dragon at 5. Other levels change nothing.
void ProsperOak_QvGM::ShowGoldIcons() {
    constexpr float kDarkIcon = 0.3f;
    const int level = MainUser().LineCount;
    if (level == shownLevel_ || level < 1 || level > kFreeTypes) {
        return;
    }
    shownLevel_ = level;
    for (int icon = 0; icon < std::ssize(goldIcons); ++icon) {
        goldIcons[icon]->alpha = icon < level - 1 ? 1 : kDarkIcon;
    }
}

// A free game left with its animal chosen goes on; one left before the choice opens the choice.
void ProsperOak_QvGM::Resume() {
    FreeType = static_cast<PO_FreeType>(std::clamp(Round().FreeType, 0, kFreeTypes));
    if (FreeType != PO_FreeType::None) {
        LevelWaysGame::Resume();
    }
}

std::optional<bool> ProsperOak_QvGM::GameEndAfterScore() const {
    return HasLocalJackpot() ? std::nullopt : std::optional(false);
}

Outcome ProsperOak_QvGM::Evaluate(const Board& board) {
    const ServerPays& server = Room().MagnificationForm;
    const std::map<int, double> pays = server.empty() ? kPays : std::map<int, double>(server.begin(), server.end());
    Outcome result = AwardCal(board, stake, freeGame.bonusTime, pays);
    result.extra = LocalJackpotPrize();
    winCells_ = WinCellsOf(board, freeGame.bonusTime);
    return result;
}

void ProsperOak_QvGM::LightCell(CellView& view, int cell, bool on) {
    view.Frame(on && winCells_.framed.contains(cell));
    view.Pulse(on && !effectsStopped_ && (winCells_.animated.contains(cell) || winCells_.once.contains(cell)));
}

Cells WinCells::All() const {
    Cells cells(framed.begin(), framed.end());
    cells.insert(cells.end(), animated.begin(), animated.end());
    cells.insert(cells.end(), once.begin(), once.end());
    return cells;
}

WinCells WinCellsOf(const Board& board, bool freeGame) {
    WinCells lit;
    // Whether a cell counts for a symbol; a feature wild counts without a frame of its own.
    const auto counts = [freeGame](int symbol, int value) {
        if (symbol == Wild || symbol == FeatureWild) return value == symbol;
        return value == symbol || value == Wild || value == FeatureWild ||
               (freeGame && BigFormFor(symbol) != 0 && value == BigFormFor(symbol));
    };
    for (int symbol = SCATTER; symbol <= GDDragon; ++symbol) {
        int run = 0;
        while (run < kGrid.Reels() &&
               std::ranges::any_of(kGrid.CellsOf(run), [&](int cell) { return counts(symbol, board.at(cell)); })) {
            ++run;
        }
        if (run < kScattersToStart) continue;
        for (int reel = 0; reel < run; ++reel) {
            for (const int cell : kGrid.CellsOf(reel)) {
                const int value = board.at(cell);
                if (!counts(symbol, value)) continue;
                if (value != FeatureWild || symbol == FeatureWild) lit.framed.insert(cell);
                if ((value == Wild && symbol != Wild) || (value == SCATTER && symbol == SCATTER)) {
                    lit.animated.insert(cell);
                }
            }
        }
    }
    const bool phoenixFirst = Holds(board, 0, {GDPhoenix});
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (board.at(cell) == FeatureWild) lit.animated.insert(cell);
        if (board.at(cell) == Wild && !phoenixFirst) {
            lit.animated.erase(cell);
            lit.once.insert(cell);
        }
    }
    return lit;
}

std::string CellSprite(const Board& board, int cell, PO_FreeType type) {
    const int symbol = board.at(cell);
    if (type != PO_FreeType::None && symbol == Eight) {
        return "Blank";
    }
    return fmt::format("Symbol{}", symbol);
}

// In a free game the big animal is three cells tall and may stand one or two rows off the window: each of its cells
// shows its own slice of it, and blanks stand beside it.
void ProsperOak_QvGM::PaintCell(CellView& view, int cell) {
    const Board& board = reels->mResult;
    const int symbol = board.at(cell);
    const bool freeLook = FreeLook();
    const int part = freeLook && IsBig(symbol) ? StackPart(board, kGrid, cell, kBigAnimalRows) : 0;
    ShowStackPart(view, symbol, part, kBigAnimalRows);
    if (freeLook && symbol == Eight) {
        view.icon->SetSprite(FindSprite("Blank"));
    }
}

// The first two reels are told to stop 0.2 s apart, the others 0.5 s apart; in turbo all at once.
Routine ProsperOak_QvGM::ReelStop() {
    const auto held = [this](int reel) { return Anticipates(reel); };
    if (CheckQuick()) {
        co_await reels->StopInTurn(rhythm, held);
        co_return;
    }
    StopRhythm first = rhythm;
    first.gap = kFirstStopGap;
    first.order = {0, 1};
    co_await reels->StopInTurn(first, held);
    StopRhythm rest = rhythm;
    rest.order = {2, 3, 4};
    co_await reels->StopInTurn(rest, held);
}

// A reel sounds its stop as it is told to stop, before it lands, and a scatter on a run of them rings then, whether or
// not the run comes to pay. In turbo the reels are all stopped at once and no scatter rings; nor does one on a reel
// that a tap stops: the tap sounds the stop once for them all, even over a stop that still sounds.
void ProsperOak_QvGM::OnToldToStop(int reel) {
    if (quickStop_) return;
    PlayOnce(cues.reelStop);
    const Board& board = reels->mResult;
    if (CheckQuick() || !ScatterRings(board, reel)) return;
    for (const int cell : kGrid.CellsOf(reel)) {
        if (board.at(cell) != SCATTER) continue;
        GameAudio().PlaySound(scatter);
        // Its opening lights over its row at once, as the scatter still comes in under it.
        Node& opening = *scatterOpenings.at(cell);
        opening.SetActive(true);
        opening.Get<Animator>().Play("OP");
    }
}

void ProsperOak_QvGM::QuickResult() {
    quickStop_ = true;
    LevelWaysGame::QuickResult();
    quickStop_ = false;
    GameAudio().PlaySound(cues.reelStop);
}

// A scatter has no landing of its own: it opened as its reel was told to stop.
void ProsperOak_QvGM::OnReelLanded(int /*reel*/) {}

double ProsperOak_QvGM::ServerOwnWin() const {
    return GetWinCredit_OnlySlot() - (HasLocalJackpot() ? LocalJackpotPrize() : 0);
}

int ProsperOak_QvGM::RoundCelebrationType() const {
    return GetAwardShowType(ServerOwnWin());
}

// The server's win without a local jackpot and its bonus is written over the reels until the next spin, the free
// game's choice or the eggs; nothing is written for a round that won nothing of its own.
void ProsperOak_QvGM::ShowWins() {
    LevelWaysGame::ShowWins();
    // The free game's totals count the ways and the scatters alone: a local jackpot is the eggs' to pay.
    if (freeGame.bonusTime) freeGame.bonusWin -= outcome.extra;
    LightWinCells();
    winShow->ShowAmount(ServerOwnWin());
}

// Beside the wins, every wild and feature wild of the board plays its effect; the wilds that play it once go out
// after it.
void ProsperOak_QvGM::LightWinCells() {
    winShow->ShowAll(outcome);
    winShow->ShowCells(winCells_.All(), false);
    wildsOnce_.Stop();
    wildsOnce_ = After(kWildOnce, [this] {
        for (const int cell : winCells_.once) reels->Cell(cell).Pulse(false);
        winCells_.once.clear();
    });
}

AudioTag ProsperOak_QvGM::WinSound() const {
    constexpr double kLeastSounded = 0.01;
    return RoundOwnWin() > kLeastSounded ? AudioTag(WinBGM_01) : AudioTag();
}

// The reel after one of the second to the fourth that carries a scatter chain on.
bool ProsperOak_QvGM::Anticipates(int reel) const {
    return reel >= 2 && reel <= 4 && Chains(reels->mResult, reel - 1);
}

// A scatter pay has its own sound beside the win's, as the score starts, before a big animal slides; the win's own
// sound, for any round's own win above a cent, waits for the slide.
Routine ProsperOak_QvGM::ShowScore() {
    if (outcome.scatters.isWin) GameAudio().PlaySound(Scatter_win);
    if (!freeGame.bonusTime) {
        FeedTree();
    } else if (!NudgedReels().empty()) {
        LightWinCells();  // the wins are lit while the animal slides; their sound waits for the score
        co_await SlideBigAnimals();
    }
    co_await LevelWaysGame::ShowScore();
    // The game end and the feature that follows wait for the room to be at rest.
    co_await RoomAtRest();
    // The eggs close the round, so that a shared jackpot's show, and the idle game, come after them.
    co_await PlayHeldLocalJackpot();
}

Routine ProsperOak_QvGM::CountUp() {
    SettleWin();
    co_return;
}

Routine ProsperOak_QvGM::Celebrate() {
    scoreBegan_ = Time::Now();
    if (ServerOwnWin() > 0) {
        Flags().跳過滾動紀錄 = false;
        co_await StateSecondsOrSkip(kScoreHold);
    }
}

Routine ProsperOak_QvGM::HoldEnd() {
    co_await StateSeconds(std::max(kLeastScore - static_cast<float>(Time::Now() - scoreBegan_), 0.0f));
}

Wait ProsperOak_QvGM::RoomAtRest() {
    return Until([] { return Room().state == GameStateCode::None; });
}

void ProsperOak_QvGM::FeedTree() {
    bool first = true;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int symbol = reels->mResult.at(cell);
        if (symbol != Wild && symbol != FeatureWild) continue;
        if (std::exchange(first, false)) GameAudio().PlaySound(wild_coin01);
        FlyCoin(cell);
        for (int coin = 1; coin < kCoinsPerWild; ++coin) {
            Tweens::Delay(*tree, kCoinGap * coin, [this, cell] { FlyCoin(cell); });
        }
    }
    // The tree eats once the last coin is on its way, as the coins still fly.
    if (!first) Tweens::Delay(*tree, kCoinGap * kCoinsPerWild, [this] { EatCoins(); });
}

float CoinFlightShare(float seconds) {
    const float run = seconds <= kCoinFullPace ? seconds : kCoinFullPace + (seconds - kCoinFullPace) * kCoinSlowPace;
    return std::clamp(run / kCoinLife, 0.f, 1.f);
}

Vec3 CoinFlightAt(Vec3 from, Vec3 to, int height, float seconds) {
    const float share = CoinFlightShare(seconds);
    return Lerp(from, to, share) + Vec3(0, height * kCoinArcUnit * std::sin(std::numbers::pi_v<float> * share), 0);
}

// Each coin takes an arc of its own, runs at full pace for its first 0.75 s and at a fifth of it after that, and is
// gone once it reaches the tree.
void ProsperOak_QvGM::FlyCoin(int cell) {
    Node& coin = AddNode(Scenes::Current(), "TreeCoin", reels->Cell(cell).GetNode().WorldPosition().XY());
    SetSorting(coin, SortingLayer::Default, kFeatureOrder + 1);
    coin.Add<Trail>(kCoinSize / 3, 0.25f, look::kGold);
    AddImage(coin, "Picture", "Coin", {}, {kCoinSize, kCoinSize}).preserveAspect = true;
    const float seconds = CoinFlightSeconds();
    coin.DestroyAfter(seconds);
    const auto fly = [&coin, from = coin.position, to = tree->GetNode().WorldPosition(), height = Random::Range(-5, 5),
                      seconds](double share) {
        coin.position = CoinFlightAt(from, to, height, static_cast<float>(share) * seconds);
    };
    Tweens::Value(coin, 0, 1, seconds, fly).SetEase(Ease::Linear);
}

// The tree swallows the coins that reached it: it swells and shakes its crown.
void ProsperOak_QvGM::EatCoins() {
    Node& crown = tree->GetNode();
    crown.scale = {1, 1, 1};
    Tweens::PunchScale(crown, {0.14f, 0.1f, 0}, kTreeChew, 6);
    ++treeMeals;
}

// A free game's big animal stands shifted on a reel when its cells are at one end of the reel and blanks fill the
// rest: one row or two of it in the window.
bool StandsShifted(const Board& board, int reel) {
    const Cells cells = kGrid.CellsOf(reel);
    const auto big = [&board](int cell) { return IsBig(board.at(cell)); };
    if (!std::ranges::all_of(cells, [&](int cell) { return big(cell) || board.at(cell) == Eight; })) return false;
    // Its cells then the blanks, or the blanks then its cells, and some of each.
    return big(cells.front()) != big(cells.back()) &&
           std::ranges::is_partitioned(cells, [&](int cell) { return big(cell) == big(cells.front()); });
}

// Any win of the blanks, the monkey or a gold animal moves them; an animal that stands whole stays.
std::vector<int> ProsperOak_QvGM::NudgedReels() const {
    std::vector<int> nudged;
    const bool wins = std::ranges::any_of(outcome.wins, [](const Win& win) {
        return win.symbol == Eight || win.symbol == Monkey || (win.symbol >= GDHorse && win.symbol <= GDDragon);
    });
    for (int reel = 0; wins && reel < kGrid.Reels(); ++reel) {
        if (StandsShifted(reels->mResult, reel)) nudged.push_back(reel);
    }
    return nudged;
}

// An animal shown by one row only makes the slide's sound; one shown by two slides silently.
bool ProsperOak_QvGM::ShowsOneRowOnly(int reel) const {
    const Cells cells = kGrid.CellsOf(reel);
    return std::ranges::count_if(cells, [this](int cell) { return IsBig(reels->mResult.at(cell)); }) == 1;
}

// The big animal slides over each reel where it stood partly off the window, its slices moving together.
Routine ProsperOak_QvGM::SlideBigAnimals() {
    const std::vector<int> nudged = NudgedReels();
    if (std::ranges::any_of(nudged, [this](int reel) { return ShowsOneRowOnly(reel); })) {
        PlayOnce(Free_up);
    }
    const int big = BigFormOf(FreeType);
    for (int reel : nudged) {
        const Cells cells = kGrid.CellsOf(reel);
        // Blanks above it: it stood lower, and rises by as many rows; blanks below: it comes down.
        const auto blanksAbove =
            std::ranges::find_if(cells, [this](int cell) { return reels->mResult.at(cell) != Eight; }) - cells.begin();
        const auto blanks = std::ranges::count(cells, Eight, [this](int cell) { return reels->mResult.at(cell); });
        const float rows = blanksAbove > 0 ? -static_cast<float>(blanksAbove) : static_cast<float>(blanks);
        for (int cell : cells) reels->mResult.at(cell) = big;
        for (int cell : cells) {
            CellView& view = reels->Cell(cell);
            PaintCell(view, cell);
            Node& picture = view.icon->GetNode();
            const Vec3 rest = picture.position;
            picture.position.y += rows * view.GetNode().size.y;
            Tweens::Move(picture, rest, kSlideSeconds);
        }
    }
    // A tap neither cuts the slide short nor carries on into the score: the quick stop of the reels included.
    co_await StateSeconds(kBigAnimalShow);
    Flags().按鈕點擊紀錄 = false;
    Flags().跳過滾動紀錄 = false;
}

bool ProsperOak_QvGM::WonFreeSpins() const {
    return !freeGame.bonusTime && CheckFreeGame() && !FreeGameEnd();
}

bool ProsperOak_QvGM::SpinsByItself() const {
    return freeGame.bonusTime && FreeType != PO_FreeType::None;
}

Routine ProsperOak_QvGM::OpenFreeGame() {
    GameAudio().PlaySong(BGM_free);
    if (LocalTotalWin > 0) winShow->HideAmount();
    if (FreeType == PO_FreeType::None) {
        co_await ChooseFreeType();
    }
    // A resumed free game comes with its wins so far; a new one begins at the spin that won it.
    const bool resumed = Round().FreeGameRound > 0 || LocalTotalWin == 0;
    const double won = LocalTotalWin - outcome.extra;  // without a local jackpot of the same spin
    freeGame.Begin(resumed ? Round().FeatureWin : won, resumed ? Round().FreeGameTotalWin : won);
    if (Round().FreeGameRound == 0) {
        freeGame.total = FreeSpinsOf(FreeType);  // the server counts them from the first free spin on
        freeGame.spins = freeGame.total;
    }
    LocalUpdate();
}

// The player picks one of the animals that the level allows, or, once the time is up, the highest of them.
Routine ProsperOak_QvGM::ChooseFreeType() {
    PickBoard& board = *freeChoice;
    board.countDownRounds = true;  // the time left to the nearest second: 0 for the last half
    const int allowed = std::clamp(MainUser().LineCount, 1, kFreeTypes);
    board.Open();
    playPanel->SetActive(false);
    for (int card = allowed; card < kFreeTypes; ++card) {
        board.Dim(card);
    }
    board.choose = [allowed] { return allowed - 1; };
    // The count-down shows nothing for a pause, then runs to 0; a covered card that is tapped takes no time back.
    const float time = kChoicePause + (AutoPlayGoesOn() ? kChoiceTimeInAutoPlay : kChoiceTime);
    const double start = Time::Now();
    do {
        const auto gone = static_cast<float>(Time::Now() - start);
        co_await board.Pick(std::max(time - gone, kLeastPickTime), true, time - kChoicePause);
    } while (board.picked >= allowed);
    GameAudio().PlaySound(Free_click);
    FreeType = static_cast<PO_FreeType>(board.picked + 1);
    // Every card but the chosen one is covered.
    for (int card = 0; card < kFreeTypes; ++card) {
        if (card != board.picked) board.Dim(card);
    }
    Tweens::PunchScale(board.Item(board.picked).GetNode(), {0.2f, 0.2f, 0}, 0.8);
    co_await Seconds(1);
    GameAudio().PlaySound(Free_close);
    board.Close();
    playPanel->SetActive(true);
}

// The panel goes back to its normal face as the result closes, a second before normal play.
Routine ProsperOak_QvGM::ShowSettlement() {
    co_await RoomAtRest();
    resultClosing_ = After(times.message, [this] {
        resultClosed_ = true;
        LocalUpdate();
    });
    co_await LevelWaysGame::ShowSettlement();
    resultClosing_.Stop();
    resultClosed_ = false;
    // The reels keep the free game's last board, its blanks and its animal's slices, until the next spin.
    FreeType = PO_FreeType::None;
}

std::optional<PlayProbe::Tap> ProsperOak_QvGM::NextFeatureTap() const {
    if (const Ref<Node> card = freeChoice ? freeChoice->WaitingItem() : nullptr) {
        return Tap{.node = card};
    }
    return LevelWaysGame::NextFeatureTap();
}

// --- The eggs ---

// Two of each kind, less the kinds that the level has not unlocked below it, and a third of the tier's, or of the
// bonus when there is one.
std::vector<int> ProsperOak_QvGM::DealDeck(int tier) const {
    if (!IsLocalJackpot(tier)) return {};
    std::vector<int> deck{0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
    if (const int level = MainUser().LineCount; level >= 2 && level <= 4 && tier <= level - 1) {
        deck.resize(2 * level);
    }
    deck.push_back(Round().JpBonusPoint > 0 ? 0 : tier);
    return deck;
}

int ProsperOak_QvGM::DrawFrom(std::vector<int>& deck) const {
    const int index = Random::Range(0, static_cast<int>(deck.size()));
    const int kind = deck.at(index);
    deck.erase(deck.begin() + index);
    return kind;
}

// Once the bonus has turned up three times, every pick that decides nothing adds a card of the prize. The bonus's
// amount waits for the result, which shows it beside the prize's.
void ProsperOak_QvGM::AfterPick(std::vector<int>& deck, int tier, const std::vector<int>& picks) {
    if (TimesPicked(picks, 0) >= 3) {
        deck.push_back(tier);
    }
}

// The won jackpot's shown amount and the bonus: the score holds them back from the shown credit.
double ProsperOak_QvGM::LocalJackpotPrize() const {
    if (!HasLocalJackpot()) return 0;
    return style.amounts.at(Round().JpGameType - 1)() + Round().JpBonusPoint;
}

// The round of a local jackpot ends when its eggs have been shown, in a free game too.
Routine ProsperOak_QvGM::PlayLocalJackpot(int tier, double prize) {
    winShow->HideAmount();
    resultPrize->GetNode().SetActive(false);
    resultBonus->GetNode().SetActive(false);
    co_await Seconds(kBeforeEggs);
    // The effects stop as the eggs open; the frames stay.
    effectsStopped_ = true;
    for (const int cell : winShow->Lit()) reels->Cell(cell).Pulse(false);
    GameAudio().PlaySong(BGM_jp);
    playPanel->SetActive(false);
    co_await LevelWaysGame::PlayLocalJackpot(tier, prize);
    playPanel->SetActive(true);
    CheckBGM();  // the game's song again as the eggs close
    SocketController::SendActorGameEnd(true);
    tree->SetSprite("MoneyTree0");  // its fruit has been picked
    co_await RoomAtRest();
}

// The deciding egg stands alone for a while; then the others open, and the result panel holds until the game end.
Routine ProsperOak_QvGM::ShowFound(int prize, double /*amount*/) {
    PickBoard& board = *jackpotPick;
    co_await Seconds(kDecidedAlone);
    // The bonus's eggs, when there is a bonus, stand with the prize's; every other opened egg is marked.
    const bool bonus = Round().JpBonusPoint > 0;
    for (int index = 0; index < std::ssize(Picks()); ++index) {
        if (Picks()[index] != prize && !(bonus && Picks()[index] == 0)) MarkEgg(PickedCoins()[index], Picks()[index]);
    }
    // The eggs left show a kind the level allows, by its picture alone, and are marked too.
    for (const int egg : std::vector(board.Left())) {
        const int kind = Random::Range(0, std::max(MainUser().LineCount, 1));
        board.Reveal(egg, fmt::format("{}{}", style.prize, kind));
        MarkEgg(egg, kind);
    }
    co_await Seconds(kOthersOpen);
    GameAudio().PlaySound(JP_award);
    // The prize's own amount; a bonus found three times stands beside it with its own.
    std::string result = fmt::format("{}  {}", KindName(prize).Str(), ScoreText(style.amounts.at(prize - 1)()));
    if (TimesPicked(Picks(), 0) >= 3) {
        result += fmt::format("    {}  {}", KindName(0).Str(), ScoreText(Round().JpBonusPoint));
    }
    board.note->SetText(result);
    ShowResultPictures(prize, TimesPicked(Picks(), 0) >= 3);
    Tweens::PunchScale(board.note->GetNode(), {0.4f, 0.4f, 0}, 0.6);
    co_await Seconds(kResultPanel);
}

// An egg that is not the prize's fades; one that shows the bonus has a mark of its own: it fades greyed.
void ProsperOak_QvGM::MarkEgg(int egg, int kind) {
    PickBoard& board = *jackpotPick;
    board.Dim(egg);
    if (kind == 0) board.Item(egg).image->GetNode().color = kBonusMark;
}

// The prize's picture stands before the result's text, the bonus's after it.
void ProsperOak_QvGM::ShowResultPictures(int prize, bool bonus) {
    const float halfText = jackpotPick->note->PreferredWidth() / 2;
    const float gap = kResultPictureGap + resultPrize->GetNode().size.x / 2;
    const Vec3 note = jackpotPick->note->GetNode().LocalPosition();
    resultPrize->SetSprite(fmt::format("{}{}", style.prize, prize));
    resultPrize->GetNode().SetLocalPosition(note - Vec3(halfText + gap, 0, 0));
    resultPrize->GetNode().SetActive(true);
    resultBonus->SetSprite(fmt::format("{}0", style.prize));
    resultBonus->GetNode().SetLocalPosition(note + Vec3(halfText + gap, 0, 0));
    resultBonus->GetNode().SetActive(bonus);
}

}  // namespace gh::prosper_oak
