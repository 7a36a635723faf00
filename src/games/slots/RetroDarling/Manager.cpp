#include "games/slots/RetroDarling/Manager.h"

#include "base/Strings.h"
#include "engine/motion/Tween.h"
#include "games/history/GameHistory.h"
#include "games/slots/RetroDarling/History.h"
#include "games/slots/RetroDarling/Sounds.h"
#include "games/slots/line_four/Records.h"
#include "lobby/MainPlaneManager.h"
#include "slot/kit/SlotScene.h"

namespace gh::retro_darling {
namespace {

using Sound = RetroDarling_Sound;
using Song = RetroDarling_Song;

constexpr float kTransition = 3.5f;  // the free game's opening, with its spins
constexpr float kSettlement = 4;
constexpr float kClosingTransition = 1.6f;
constexpr float kTransitionSweep = 1500;
constexpr Vec2 kCounterAt{-kSideColumnX, -40};
constexpr float kBadgeDrop = 44;

}  // namespace

RetroDarling_QvGM::RetroDarling_QvGM() {
    cues = {.normalSong = Song::NormalGame,
            .freeSong = Song::FreeGame,
            .reelStart = Sound::RollStart,
            .reelStop = Sound::RollStop};
    winSong = Song::NormalGame_YouWin;
    winBadge = true;
}

float RetroDarling_QvGM::SettlementFigureScale(std::size_t longest) {
    constexpr std::size_t kLong = 8;
    constexpr std::size_t kLonger = 10;
    return longest > kLonger ? 0.65f : longest > kLong ? 0.8f : 1;
}

BannerText RetroDarling_QvGM::SettlementBanner(double gameWin, double featureWin) {
    constexpr float kApart = 160;
    BannerText text = SettlementText(gameWin, featureWin);
    text.rowValueScale =
        SettlementFigureScale(std::max(DecodeUtf8(text.rows[0].value).size(), DecodeUtf8(text.rows[1].value).size()));
    text.rowPlaces = {Vec2(-kApart, 0), Vec2(kApart, 0)};
    return text;
}

void RetroDarling_QvGM::BuildScene(Node& scene) {
    Node& stage = BuildSlotScene(scene, *this, {.reels = {.grid = kGrid, .plainSymbols = 紅髮女郎}, .lines = kLines});
    AddLineMarks(*reels, kLines);
    stamps_ = StampBoard::AddTo(stage, *reels, kCounterAt);
    // The closing transition: the kiss sweeps over the screen in a band of light.
    Node& transitions = Hidden(AddNode(stage, "Transitions"));
    AddImage(transitions, "TransitionRays", "Rays", {}, {1100, 1100});
    AddImage(transitions, "TransitionEmblem", "Emblem", {}, {360, 360});
    transitions_ = transitions;
    // The free game's box counts its spins left; the win so far is the bar's.
    freeGamePanel->showsWin = false;
    // It is up from the opening's end until the settlement is over.
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) {
        return game.bonusTime && freeGame_Enum_ != FreeGame_Enum::End;
    };
    // The round's win stands on the window's lower edge, below the stamps of the bottom row.
    reels->GetNode().Child("WinShow/RoundWinText").position.y -= kBadgeDrop;
    // Rows 125 apart with no marks over and under the list; the round in play held back on every page, its row's room
    // kept below the others; a busy reply waited out to the end of its five seconds; a query out as the window closes
    // waited out once it opens again; the close button starting the list again; a reply drawn at the page size chosen
    // as it comes; and a round's win written as the other amounts are.
    GameHistory::AddTo(scene, LineFourRecords(ReadRecord));
}

void RetroDarling_QvGM::OnStart() {
    LineFourGame::OnStart();
    winShow->drawsPaths = false;  // a line win is shown on its cells alone
    // A lit car plays its animation without the win frame that the cells of a line take.
    winShow->highlight = [](CellView& view, int, bool on) {
        view.Frame(on && view.Symbol() != 跑車);
        view.Pulse(on);
    };
    stamps_->onChange.Subscribe(*this, [] { PlayOnce(Sound::StampEffect); });
    // The sticky wilds of a free game left unfinished come back with its stamps.
    const GameInfoGlobal& store = Round();
    const bool unfinished = store.FreeGameAction && store.FreeGameRound != store.FreeGameRoundTotal;
    const std::vector<int> sticky = unfinished ? store.LeftWild_X : std::vector<int>();
    stamps_->Update(Round().WheelInfo, sticky);
    for (int stamp = 0; stamp < kStamps && stamp < std::ssize(sticky); ++stamp) {
        if (sticky[stamp] == 1) {
            reels->Pin(kFirstStampCell + stamp, 嘴唇_FreeGame);
        }
    }
    ShowCounter();
}

// --- Idle ---

AudioTag RetroDarling_QvGM::BackgroundSong() const {
    return freeGame_Enum_ == FreeGame_Enum::None ? cues.normalSong : cues.freeSong;
}

// A free game left unfinished opens again and spins on by itself.
void RetroDarling_QvGM::Resume() {
    const GameInfoGlobal& store = Round();
    if (!store.FreeGameAction || store.FreeGameRound == store.FreeGameRoundTotal) {
        return;
    }
    record_ = {.isFreeGame = true,
               .TotalRound = store.FreeGameRoundTotal,
               .Round = store.FreeGameRound,
               .TotalWin = store.FreeGameTotalWin,
               .FeatureWin = store.FeatureWin};
    resumed_ = true;
    MainUser().SetArtWinCredit(record_.TotalWin);
}

Routine RetroDarling_QvGM::BeforeSpin() {
    if (std::exchange(resumed_, false)) {
        co_await StartRoutine(OpenFreeGame());
    }
}

void RetroDarling_QvGM::StartRound() {
    const GameInfoGlobal& store = Round();
    const Board first = SymbolsOf(store.SlotInfo_Frist);
    const Board second = SymbolsOf(store.SlotInfo);
    const bool twoScreens = std::ssize(first) + std::ssize(second) > kGrid.CellCount();
    landing_ = twoScreens ? first : second;
    final_ = second;
    record_ = {.isFreeGame = store.FreeGameAction,
               .TotalRound = store.FreeGameRoundTotal,
               .Round = store.FreeGameRound,
               .TotalWin = store.FreeGameTotalWin,
               .FeatureWin = store.FeatureWin};
    ArmGlow(CarCells(final_));
    const bool playing = freeGame_Enum_ == FreeGame_Enum::Playing;
    pace = playing ? StopPace{.seconds = 0.5f, .first = 1, .each = 1} : StopPace{};
    LineFourGame::StartRound();

    stamps_->Update(playing ? store.RightWild_X : store.WheelInfo, store.LeftWild_X);
    if (playing && store.Prize == 1) {
        // A new cycle of the free game's counter: the sticky wilds go.
        reels->UnpinAll();
        for (int stamp = 0; stamp < kStamps; ++stamp) {
            stamps_->MarkSticky(stamp, false);
        }
    }
    ShowCounter();
    LocalUpdate();
}

// A free spin starts at what the free game has won so far.
void RetroDarling_QvGM::RollStart() {
    LineFourGame::RollStart();
    if (freeGame_Enum_ == FreeGame_Enum::Playing) {
        MainUser().SetArtWinCredit(record_.TotalWin - GetWinCredit_OnlySlot());
    }
}

Board RetroDarling_QvGM::ResultBoard() const {
    return landing_;
}

// --- Roll ---

Outcome RetroDarling_QvGM::Evaluate(const Board&) {
    Outcome outcome =
        retro_darling::Evaluate(final_, stake, PaysFor(Room().MagnificationForm), stamps_->Values(), StampsCount());
    if (TsetStaticVar) {
        outcome.extra = 0;
    }
    return outcome;
}

// Once the second car has landed, a glow runs from reel to reel to the right; a tap or turbo stops it from starting.
void RetroDarling_QvGM::OnReelLanded(int reel) {
    LineFourGame::OnReelLanded(reel);
    if (freeGame_Enum_ != FreeGame_Enum::None) {
        return;
    }
    RunGlow(reel, Sound::AxisStart);
}

void RetroDarling_QvGM::PaintCell(CellView& view, int cell) {
    view.Show(reels->mResult.at(cell));
}

// --- Score ---

Routine RetroDarling_QvGM::ShowScore() {
    // The stamps award before the lines, which are lit at once after them.
    if (StampsCount()) {
        StampAward(freeGame_Enum_ == FreeGame_Enum::Playing);
    }
    ShowWins();
    Flags().跳過滾動紀錄 = false;
    const bool inFreeGame = Round().FreeGameAction;
    // A free spin counts from what the free game had won before it up to its own win only; the total follows.
    co_await CountUpTo(GetWinCredit_OnlySlot());
    ShowWinBadge(SeverTotalWin);
    CheckWinCredit();
    if (inFreeGame) {
        // The free game's total; its celebration waits for the settlement.
        MainUser().SetArtWinCredit(record_.TotalWin);
        MainUser().SetArtCredit(CreditBeforeShows());
    } else {
        CheckArtWinCredit(true);
        co_await CelebrateLevel(GetAwardShowType(SeverTotalWin), SeverTotalWin);
    }

    if (record_.isFreeGame && record_.TotalRound >= 1) {
        if (freeGame_Enum_ == FreeGame_Enum::None) {
            co_await OpenFreeGame();
        } else if (freeGame_Enum_ == FreeGame_Enum::Playing) {
            StickyWilds();
            if (record_.Round == record_.TotalRound) {
                co_await CloseFreeGame();
            }
        }
    }
    co_await HoldEnd();
}

// Every winning line at once, and the cars, however many.
void RetroDarling_QvGM::ShowWins() {
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
    }
    if (!Triggers().empty()) {
        winShow->ShowCells(Triggers());
        PlayOnce(Sound::Scatter);
    }
    PlayWinSound();
    winShow->HighlightFor(times.highlight);
}

// By the best line at the own table's odds: a darling sings, with the wild's sound first when lips helped.
void RetroDarling_QvGM::PlayWinSound() const {
    if (outcome.wins.empty()) {
        return;
    }
    int best = 0;
    double most = 0;
    bool wild = false;
    for (const Win& win : outcome.wins) {
        const double odds = kPays.Pay(win.symbol, win.count);
        if (most < odds) {
            most = odds;
            best = win.symbol;
        }
        wild |= win.wilds > 0;
    }
    const bool darling = best >= 紅髮女郎 && best <= 黑髮女郎;
    if (darling && wild) {
        PlayOnce(Sound::Wild);
    }
    PlayOnce(darling ? Sound::Beauty : wild ? Sound::Wild : Sound::OtherBingo);
}

bool RetroDarling_QvGM::StampsCount() const {
    return (freeGame_Enum_ == FreeGame_Enum::None && Round().RightRollActor == kNormalStampCycle) ||
           (freeGame_Enum_ == FreeGame_Enum::Playing && Round().Prize == kFreeStampCycle);
}

// Lips on the stamps show their multipliers; in a free spin the cell turns to what the final board holds there.
void RetroDarling_QvGM::StampAward(bool inFreeGame) {
    const Cells cells = StampedLips(inFreeGame ? final_ : landing_);
    for (const int cell : cells) {
        // The award reads every value, a 1 too, where the stamp itself shows none.
        winShow->ShowTag(cell, fmt::format("{}*", stamps_->Values()[cell - kFirstStampCell]));
        // The awarding stamp takes its plain picture, under a sticky wild too.
        stamps_->ShowPlain(cell - kFirstStampCell);
        if (inFreeGame && landing_.at(cell) != 嘴唇) {
            reels->Cell(cell).FlipTo(final_.at(cell));
        }
    }
    // The lips hit their stamps; with none on a stamp nothing is hit.
    if (!cells.empty()) {
        PlayOnce(Sound::WildHit);
    }
}

// Lips that came to a stamp in this free spin stay there.
void RetroDarling_QvGM::StickyWilds() {
    for (const int cell : StampedLips(final_)) {
        const int stamp = cell - kFirstStampCell;
        if (reels->Front(cell).Symbol() == 嘴唇_FreeGame) {
            continue;
        }
        reels->Pin(cell, 嘴唇_FreeGame).Land();
        PlayOnce(Sound::FgWild);
        stamps_->MarkSticky(stamp, true);
    }
}

// The opening announces the spins, and the free game spins on by itself from its end.
Routine RetroDarling_QvGM::OpenFreeGame() {
    freeGame_Enum_ = FreeGame_Enum::Start;
    Flags().準備完成 = false;
    MainPlaneManager::Instance()->LockExit(true);
    CheckBGM();
    GameAudio().PlaySound(Sound::FreeGame_Start);
    co_await banner->Show(FreeSpinsWonText(FreeSpinsCount()), kTransition);
    freeGame_Enum_ = FreeGame_Enum::Playing;
    freeGame.bonusTime = true;
    LocalUpdate();
    ShowCounter();
}

// The settlement panel, the total's celebration, and the way back to the boulevard.
Routine RetroDarling_QvGM::CloseFreeGame() {
    freeGame_Enum_ = FreeGame_Enum::Settlement;
    HideWinBadge();
    GameAudio().PlaySound(Sound::Settlement);
    co_await banner->Show(SettlementBanner(record_.GameWin(), record_.FeatureWin), kSettlement);
    freeGame_Enum_ = FreeGame_Enum::End;
    Round().FreeGameAction = false;
    MainPlaneManager::Instance()->LockExit(false);
    LocalUpdate();  // the spins-left box goes; the free game's frame stays until its closing
    // The transition out starts as the settlement ends, and the total is celebrated meanwhile; the round ends once
    // both are over.
    StartRoutine(ClosingTransition());

    CheckWinCredit();
    MainUser().SetArtWinCredit(record_.TotalWin);
    MainUser().SetArtCredit(CreditBeforeShows());
    LogDebug("算分結束{}", SeverTotalWin);
    const double total = record_.TotalWin;
    co_await CelebrateLevel(GetAwardShowType(total), total);
    co_await Until([this] { return freeGame_Enum_ == FreeGame_Enum::None; });
}

Routine RetroDarling_QvGM::ClosingTransition() {
    Node& sweep = *transitions_;
    Tweens::Kill(sweep);
    sweep.position = Vec2(kTransitionSweep, 0);
    sweep.SetActive(true);
    Tweens::Move(sweep, Vec3(-kTransitionSweep, 0, 0), kClosingTransition).SetEase(Ease::InOutSine);
    GameAudio().PlaySound(Sound::FreeGame_End);
    co_await Seconds(kClosingTransition);
    sweep.SetActive(false);
    FreeGameEnd();
}

// The frame goes, the free game's record is renewed and its sticky wilds cleared, the counter back to the normal game.
void RetroDarling_QvGM::FreeGameEnd() {
    freeGame_Enum_ = FreeGame_Enum::None;
    freeGame = {};
    record_ = {};
    reels->UnpinAll();
    for (int stamp = 0; stamp < kStamps; ++stamp) {
        stamps_->MarkSticky(stamp, false);
    }
    LocalUpdate();
    ShowCounter();
}

int RetroDarling_QvGM::FreeSpinsCount() const {
    const int won = FreeSpinsFor(std::ssize(Triggers()));
    return won > 0 && !resumed_ ? won : record_.TotalRound - record_.Round;
}

void RetroDarling_QvGM::LocalUpdate() {
    if (freeGame.bonusTime) {
        freeGame.total = record_.TotalRound;
        freeGame.spins = record_.TotalRound - record_.Round;
        freeGame.bonusWin = record_.TotalWin;
        freeGame.FeatureWin = record_.FeatureWin;
    }
    LineFourGame::LocalUpdate();
}

void RetroDarling_QvGM::ShowCounter() {
    const bool playing = freeGame_Enum_ == FreeGame_Enum::Playing;
    if (playing || freeGame_Enum_ == FreeGame_Enum::None) {
        stamps_->ShowCounter(playing, playing ? Round().Prize : Round().RightRollActor);
    }
}

void BuildScene(Node& scene) {
    AddGameManager<RetroDarling_QvGM>(scene).BuildScene(scene);
}

}  // namespace gh::retro_darling
