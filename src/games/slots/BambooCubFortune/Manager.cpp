#include "games/slots/BambooCubFortune/Manager.h"

#include "core/SysManager.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/slots/BambooCubFortune/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"

namespace gh::bamboo_cub {
namespace {

using enum BambooCub_Sound;

constexpr Color kFaded = Gray(1, 75 / 255.f);  // a still symbol behind a winning line
constexpr float kStopGap = 0.5f;
constexpr float kSlowStopGap = 1.4f;  // after the second of three Tai-Chi
constexpr int kTaiChiToFollow = 2;    // landed, before the reels after them are watched
// What runs past a spinning reel: the cub, the Tai-Chi, the jackpot symbols and the four highest symbols, blurred. The
// board at first holds the others.
constexpr int kLastSpinSymbol = Peony;
constexpr float kTurboWait = 1;
constexpr float kScoreAfterStop = 0.5f;  // from the fifth reel's stop to the score
constexpr float kGameEndAfter = 0.5f;    // the round's end, before the game end goes out
// The count-downs run from 30, or 10 in counted auto play. The bamboo pick's is taken when it would pass 0; the
// blessings' when it reaches 0, and shows only in auto play.
constexpr int kPickCount = 30;
constexpr int kAutoPickCount = 10;
constexpr float kAfterLastBlessing = 2;
// The blessings' sparkles: a second after the board opens, then every five. After each, another follows while the
// count so far is no more than a draw from 1 to this.
constexpr float kFirstSparkle = 1;
constexpr float kSparkleEvery = 5;
constexpr int kSparkleDraw = 3;
constexpr float kSettlementTime = 4;
constexpr float kSmallGameSettlementRise = 138;  // the small game's settlement stands this much higher than a jackpot's
constexpr float kAwardHold = 2;
constexpr float kJpRefresh = 0.5f;
constexpr float kCoinFlight = 1;
// Each coin comes down at its own height about the bowl: a whole number from this one up to the next.
constexpr int kCoinLandsFrom = -5;
constexpr int kCoinLandsTo = 4;
// The room's jackpot settings: the least total bet that shows amounts, then per grade its odds, largest and
// smallest factor.
constexpr std::size_t kBetLimit = 0;
constexpr std::size_t kOdds = 1;
constexpr std::size_t kMax = kOdds + kGrades;
constexpr std::size_t kMin = kMax + kGrades;
// A settlement counts its coins in, one sound per unit.
constexpr std::array kCoinSounds{BC_Jp01, BC_Jp02, BC_Jp03, BC_Jp04, BC_Jp05, BC_Jp06, BC_Jp07, BC_Jp08, BC_Jp09};

constexpr std::string_view kTestBetUnits =
    "0.01_0.02_0.03_0.04_0.05_0.06_0.07_0.08_0.09_0.10_0.15_0.20_0.25_0.30_0.35_0.40_0.45_0.50_0.60_0.70_0.80_0.90_"
    "1.00_1.50_2.00_2.50_3.00_3.50_4.00_4.50_5.00_5.00_6.00_7.00_8.00_9.00_10.00_12.50_15.00_20.00";
constexpr int kTestLines = 20;
constexpr int kTestRate = 100;
constexpr double kTestCredit = 20'000;
constexpr float kTestWait = 0.1f;
// The test mode's boards draw every symbol from the cub to the jack: all below the ten.
constexpr int kTestSymbolsBelow = Ten;

bool CountedAuto() {
    return UserInterfaceInfo().AutoTime >= 1;
}

int PickCount() {
    return CountedAuto() ? kAutoPickCount : kPickCount;
}

}  // namespace

BambooCub_QvGM::BambooCub_QvGM() {
    cues = {.normalSong = BambooCub_Song::BC_NormalGameBGM,
            .freeSong = BambooCub_Song::BC_FreeGameBGM,
            .reelStart = BC_ReelStart,
            .reelStop = BC_ReelStop,
            .anticipation = BC_Axis,
            .win = BC_NormalSymbol,
            .scatterWin = BC_NormalSymbol,
            .freeGameStart = BC_FreeGameTitle,
            .settlement = BC_FreeGameTitle};
    tick = Tick::FixedStep;
    rhythm = {.gap = kStopGap, .turboWait = kTurboWait, .holdLead = kSlowStopGap, .hold = 0, .hintAtHold = false};
    times.opening = 3;
    times.message = 5;
    times.highlight = kAwardHold;
    times.settle = kScoreAfterStop;
    times.endHold = kGameEndAfter;
    // A free spin waits for a press, which no credit holds back.
    freeSpinsNeedNoCredit = true;
}

void UseTestRoom() {
    Room().TestProJectSetting(kTestBetUnits, 0, kTestLines, kTestLines);
    Room().ConversionRaito = UserInterfaceInfo().Rate = kTestRate;
    MainUser().SetCurCredit(kTestCredit);
}

void BambooCub_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        UseTestRoom();
    }
}

void BambooCub_QvGM::OnStart() {
    for (float& factor : fakeOdds_) {
        factor = 1;
    }
    SlotGame::OnStart();
    // A winning line fades the board's still symbols; no line is drawn.
    winShow->drawsPaths = false;
    winShow->dimming = {.picture = kFaded, .label = kFaded};
    reels->hintsUntilLanded = true;
    reels->spinSymbol = [](int) { return Random::Range(BambooCub, kLastSpinSymbol + 1); };
    // The free game's spins and total come up with the bamboo picked.
    freeGamePanel->boxUp = [this](const FreeGameTracker& shown) { return shown.bonusTime && !picking_; };
    StartRoutine(UpdatJpScore());
}

std::optional<PlayProbe::Tap> BambooCub_QvGM::NextFeatureTap() const {
    for (const Ref<PickBoard>& board : {bamboos, blessings}) {
        if (const Ref<Node> item = board->WaitingItem()) {
            return Tap{.node = item};
        }
    }
    return SlotGame::NextFeatureTap();
}

// Every bet carries the last bamboo picked, in the free game and after it.
void BambooCub_QvGM::SendBet() {
    SocketController::SendActorBetUpdate(LineBets(), static_cast<int>(bambooCubFortune_FreeType));
}

Routine BambooCub_QvGM::WaitServer() {
    if (!TsetStaticVar) {
        co_await SlotGame::WaitServer();
        co_return;
    }
    Round().SlotInfo.clear();
    if (Sys().IsRealResult) {
        SendBet();
    } else {
        offline::Deal();
    }
    Flags().WaitServerLock = true;
    co_await Seconds(kTestWait);
    Flags().WaitServerLock = false;
    Flags().IsOpenGame = true;
}

Board BambooCub_QvGM::ResultBoard() const {
    if (!TsetStaticVar) {
        return SlotGame::ResultBoard();
    }
    Board board(kGrid.CellCount());
    for (int& symbol : board) {
        symbol = Random::Range(BambooCub, kTestSymbolsBelow);
    }
    return board;
}

// --- The jackpot row ---

double BambooCub_QvGM::JackpotSetting(std::size_t index) const {
    const std::vector<double>& settings = Round().JPGameInfo;
    return index < settings.size() ? settings[index] : 0;  // short settings show 0
}

double BambooCub_QvGM::JackpotText(int grade) const {
    const auto at = static_cast<std::size_t>(std::clamp(grade, kLowestGrade, kHighestGrade) - kLowestGrade);
    return framed_.at(at).value_or(shown_.at(at));
}

// Between rounds the amounts shimmer; in a round they stand, but for the grade of its small game, which shows the
// server's credit.
Routine BambooCub_QvGM::UpdatJpScore() {
    for (;;) {
        const double bet = MainUser().TotalBet;
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            const double odds = JackpotSetting(kOdds + i);
            if (bet < JackpotSetting(kBetLimit)) {
                shown_[i] = 0;
            } else if (isGameStar_ && Round().SlotSmallGameAction &&
                       static_cast<int>(i) + kLowestGrade == Round().SlotSmallGameLevel) {
                shown_[i] = Round().Bonus;
            } else if (isGameStar_) {
                shown_[i] = odds * bet * fakeOdds_[i];
            } else {
                shown_[i] = odds * bet *
                            Random::Between(static_cast<float>(JackpotSetting(kMin + i)),
                                            static_cast<float>(JackpotSetting(kMax + i)));
            }
            shown_[i] = static_cast<float>(shown_[i]);
        }
        co_await Seconds(kJpRefresh);
    }
}

// A lit grade shows the server's credit in its frame until the round's end.
void BambooCub_QvGM::LightGrade(int grade, bool on, double credit) {
    framed_.at(static_cast<std::size_t>(std::clamp(grade, kLowestGrade, kHighestGrade) - kLowestGrade)) =
        on ? std::optional(credit) : std::nullopt;
    Node& pill = jackpots->Child(fmt::format("Grade{}Box", std::clamp(grade, kLowestGrade, kHighestGrade)));
    Node& frame = pill.Child("Lit");
    frame.SetActive(on);
    if (on) {
        frame.Get<Animator>().Play("Lit");
    }
}

// --- Idle ---

// A free game left with 8 spins or more opens again with its pick; one with fewer goes on with the stored pick.
void BambooCub_QvGM::Resume() {
    GameInfoGlobal& store = Round();
    if (!store.FreeGameAction) {
        return;
    }
    const int left = store.FreeGameRoundTotal - store.FreeGameRound;
    if (left <= 0) {
        store.FreeGameAction = false;
        store.SlotSmallGameAction = false;
        store.FreeGameRoundTotal = store.FreeGameRound = store.FreeGameMultiplier = 0;
        store.FreeGameTotalWin = store.FeatureWin = 0;
        return;
    }
    // Taken up with the seat, the free game leaves the exit as it stands: only a free game that opens in play locks it,
    // and the first free spin's round holds it from then on.
    Sys().mMarqueeManagerCtrl(false);  // back with the first free spin's win show
    seatCoin_ = store.FreeGameMultiplier >= 1;
    if (left >= kFreeGames) {
        resumedOpening_ = true;  // BeforeSpin finds free spins not yet told of, and opens the free game
        return;
    }
    // The seat's bet record keeps the last pick as it was sent; one that names none goes on with the first bamboo's
    // coin on the box.
    bambooCubFortune_FreeType = static_cast<BambooCubFortune_FreeType>(std::clamp(store.FreeGameMultiplier, 1, 3));
    store.FreeGameMultiplier = 0;
    freeGame.Resume();
    freeGame.mutiplier = 1;
    coin->SetSprite(fmt::format("Symbol{}", WildOf(bambooCubFortune_FreeType)));
    coin->GetNode().SetActive(true);
    LocalUpdate();
}

// A small game's song comes before a free game's, and a free game taken up with the seat has its song from the start,
// its opening still to show.
bool BambooCub_QvGM::CheckBGM() {
    const BambooCub_Song song = isBonus_                                ? BambooCub_Song::BC_SmallGameBGM
                                : freeGame.bonusTime || resumedOpening_ ? BambooCub_Song::BC_FreeGameBGM
                                                                        : BambooCub_Song::BC_NormalGameBGM;
    if (GameAudio().IsSpecialSongPlaying(song)) {
        return false;
    }
    GameAudio().PlaySong(song);
    return true;
}

// The hall's marquees stand down from the free game's opening to its first free spin's win show. A new free game's
// wins start from the server's win of the round that won it; one taken up with the seat, from the seat's record.
Routine BambooCub_QvGM::OpenFreeGame() {
    Sys().mMarqueeManagerCtrl(false);
    picking_ = true;
    // Also when the opening is cut short.
    struct Picking {
        bool& on;
        ~Picking() { on = false; }
    } picking{picking_};
    if (std::exchange(resumedOpening_, false)) {
        freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
        MainPlaneManager::Instance()->IndepLockExit(false);  // as in Resume: the opening of one taken up locks nothing
    } else {
        freeGame.Begin(SeverTotalWin, SeverTotalWin);
    }
    freeGame.mutiplier = 1;
    CheckBGM();
    LocalUpdate();
    GameAudio().PlaySound(cues.freeGameStart);
    co_await banner->Show(FreeSpinsWonText(freeGame.spins), times.opening);
    co_await PickBamboo();
}

// The player has 31 s (11 s in auto play) to pick; then a bamboo is picked at random.
Routine BambooCub_QvGM::PickBamboo() {
    bamboos->Open();
    co_await bamboos->PickPastZero(PickCount(), false);  // the count-down runs unseen
    const int bamboo = std::clamp(bamboos->picked, 0, 2);
    bambooCubFortune_FreeType = FreeTypeOfPick(bamboo);
    picking_ = false;
    LocalUpdate();
    GameAudio().PlaySound(BC_BambooCubGolden);
    bamboos->Reveal(bamboo, fmt::format("Symbol{}", WildOf(bambooCubFortune_FreeType)));
    LogInfo("Bamboo {} picked", bamboo);
    co_await Seconds(1);
    bamboos->Close();
}

// The settlement opens with the last free spin's win show, while its win still counts up, and takes no tap. It is
// crowned with the coin of the wild that the pick put on the centre where the seat's record named a pick, as in a free
// game taken up with the seat. The free game is over as it opens, so the base game's song comes back under it; it
// closes five seconds later.
Routine BambooCub_QvGM::ShowSettlement() {
    Flags().準備完成 = false;
    LocalUpdate();
    GameAudio().PlaySound(cues.settlement);
    BannerText text = SettlementText(freeGame.GameWin(), freeGame.FeatureWin);
    if (std::exchange(seatCoin_, false) && bambooCubFortune_FreeType != BambooCubFortune_FreeType::None) {
        text.emblem = fmt::format("Symbol{}", WildOf(bambooCubFortune_FreeType));
    }
    banner->Open(text);
    freeGame.bonusTime = false;
    LocalUpdate();
    CheckBGM();
    co_await Seconds(times.message);
    banner->Close();
    co_await Seconds(times.afterMessage);
}

void BambooCub_QvGM::StartRound() {
    isGameStar_ = true;
    if (!freeGame.bonusTime) {
        coin->GetNode().SetActive(false);
    }
    taiChiLanded_ = 0;
    for (std::size_t i = 0; i < fakeOdds_.size(); ++i) {
        fakeOdds_[i] =
            Random::Between(static_cast<float>(JackpotSetting(kMin + i)), static_cast<float>(JackpotSetting(kMax + i)));
    }
    SlotGame::StartRound();
}

// --- Roll ---

Outcome BambooCub_QvGM::Evaluate(const Board& board) {
    // The picked wild stands on the centre for the lines and jackpots alone; the reels go on showing the server's
    // symbol there.
    const Board judged = JudgedBoard(board, FreePlay() ? bambooCubFortune_FreeType : BambooCubFortune_FreeType::None);
    // The free game multiplies nothing but through its centre wild.
    Stake lines = stake;
    lines.multiplier = 1;
    Outcome result = bamboo_cub::Evaluate(judged, lines);
    // A winning line lights as many of its cells as it counted, from the left: a wild that the line passed over
    // before its symbol lights with them, and the last counted cell stays dark.
    for (Win& win : result.wins) {
        const PayLine& cells = kLines.at(static_cast<std::size_t>(win.line - 1));
        win.cells.assign(cells.begin(), cells.begin() + std::min<std::ptrdiff_t>(win.count, std::ssize(cells)));
    }
    jackpot_ = JackPotAwards(judged, FreePlay(), Round().Bonus);
    // The small game's credit comes with the round, but is counted in only after the small game. The test mode's
    // rounds pay their lines alone: the store's jackpot score is left from another round.
    result.extra = TsetStaticVar ? 0 : jackpot_.JackPot_score;
    return result;
}

// With three Tai-Chi, the reels after the second one's slow down.
bool BambooCub_QvGM::Anticipates(int reel) const {
    const Cells& taiChi = outcome.scatters.cells;
    return std::ssize(taiChi) >= kTaiChiToStart && reel > kGrid.ReelOf(taiChi[1]);
}

// A landing cub sends a coin to the treasure bowl, except in the free game, and a Tai-Chi or a cub plays its hit.
void BambooCub_QvGM::OnReelLanded(int reel) {
    SlotGame::OnReelLanded(reel);
    const bool hurried = UserInterfaceInfo().IsQuick || Flags().跳過滾動紀錄;
    FollowTaiChi(reel, hurried || Flags().按鈕點擊紀錄);
    for (const int cell : reels->CellsOf(reel)) {
        const int symbol = reels->mResult.at(cell);
        if (symbol == Tai_Chi) {
            // Every Tai-Chi lands with its hit; three or more have had theirs from the scatters' landing.
            if (std::ranges::count(outcome.scatters.cells, cell) == 0) {
                reels->Cell(cell).Land();
            }
            hurried ? PlayOnce(BC_TaiChiHit) : GameAudio().PlaySound(BC_TaiChiHit);
        } else if (symbol == BambooCub) {
            reels->Cell(cell).Land();
            hurried ? PlayOnce(BC_BambooCubHit) : GameAudio().PlaySound(BC_BambooCubHit);
            if (!FreePlay()) {
                const auto height = static_cast<float>(Random::Range(kCoinLandsFrom, kCoinLandsTo + 1));
                Node& landing = AddNode(bowl->GetNode(), "CoinLanding", {0, height});
                landing.DestroyAfter(kCoinFlight);
                Fly("Coin", reels->Cell(cell).GetNode(), landing, kCoinFlight, 48).OnComplete([this] {
                    GameAudio().PlaySound(BC_TreasureHit);
                    bowl->GetNode().Get<Animator>().Play("Hit");
                });
            }
        }
    }
}

// Of three Tai-Chi or more, the landing of the second one's reel brings up the next reel's hint frame, and so does
// each landing after it, but the last; that one lights the bowl. Turbo, or a tap before the second has landed, leaves
// them out.
void BambooCub_QvGM::FollowTaiChi(int reel, bool hurried) {
    const Cells& taiChi = outcome.scatters.cells;
    if (std::ssize(taiChi) < kTaiChiToStart) {
        return;
    }
    if (!hurried && taiChiLanded_ < kTaiChiToFollow && kGrid.ReelOf(taiChi.at(taiChiLanded_)) == reel) {
        ++taiChiLanded_;
    }
    if (taiChiLanded_ < kTaiChiToFollow) {
        return;
    }
    if (reel < kReels - 1 && reels->ReelAt(reel + 1).IsSpinning()) {
        reels->ShowHint(reel + 1, true);
    } else if (reel == kReels - 1) {
        bowl->GetNode().Get<Animator>().Play("Light");
    }
}

// --- Score ---

void BambooCub_QvGM::ShowWins() {
    winShow->dims = !outcome.wins.empty();
    winShow->ShowAll(outcome);
    for (const int cell : jackpot_.awarded ? jackpot_.JackPotPostion : Cells{}) {
        reels->Cell(cell).Dim(false);
        reels->Cell(cell).Pulse(true);
    }
    if (!outcome.wins.empty() || jackpot_.awarded) {
        GameAudio().PlaySound(BC_NormalSymbol);
    }
    if (freeGame.bonusTime) {
        Sys().mMarqueeManagerCtrl(true);
    }
    freeGame.BonusWinAdd(SeverTotalWin);
    LocalUpdate();
    winShow->HighlightFor(times.highlight);
}

Routine BambooCub_QvGM::ShowScore() {
    const bool smallGame = Round().SlotSmallGameAction;
    if (smallGame) {
        Round().SubGameBonus = Round().SlotSmallGameCredit;  // counted up after the small game
    }
    ShowWins();
    Flags().跳過滾動紀錄 = false;
    const bool inFreeGame = freeGame.bonusTime;
    const bool lastFreeSpin = inFreeGame && IsLastFreeSpin();
    const double total = freeGame.bonusWin;
    RoutineHandle settlement;
    if (lastFreeSpin) {
        settlement = StartRoutine(ShowSettlement());
    }
    co_await CountUp();
    // A big jackpot on the last free spin opens its settlement beside the free game's.
    co_await ShowJackpot();
    // A free spin, and a board of five jackpot units or more, have no celebration of their own; but after such a board
    // the game still waits the celebration's time, whether its units won a jackpot or not (in a free spin the picked
    // wild counts too), except on the last free spin, whose settlement is up. The small game's credit is already left
    // out of the slot's win.
    const bool manyUnits = jackpot_.JackPot_count >= kBigJackpot;
    if (!lastFreeSpin && (!inFreeGame || manyUnits)) {
        co_await CelebrateRound(GetWinCredit_OnlySlot(), !manyUnits);
    }
    if (smallGame) {
        co_await ShowSmallGame();
    }
    if (lastFreeSpin) {
        co_await settlement;
        co_await CelebrateRound(total, true);
    }
    co_await HoldEnd();
    isGameStar_ = false;
    for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade) {
        LightGrade(grade, false);
    }
}

// The celebration's time runs from here. A press at any time in the show, its count-up included, moves the round on at
// once, the celebration still up; after the first second a skip closes the celebration too.
Routine BambooCub_QvGM::CelebrateRound(double win, bool celebrated) {
    AnimRunTime = 0;
    const int type = GetAwardShowType(win);
    const float seconds = GetAwardShowTime(type);
    if (celebrated) {
        CelebratAnim_Start(type, seconds, win);
    }
    if (seconds <= 0) {
        co_return;
    }
    co_await EachTick([this, seconds] {
        if (AnimRunTime <= times.skipGuard) {
            Flags().跳過滾動紀錄 = false;
        } else {
            Flags().準備完成 = true;
            if (Flags().跳過滾動紀錄) {
                關閉中獎動畫();
                return true;
            }
        }
        return (!winShow->AwardEnd && AnimRunTime > seconds) || Flags().按鈕點擊紀錄;
    });
    EndStep();
}

// Three or four units light their grade; five or more also open its settlement.
Routine BambooCub_QvGM::ShowJackpot() {
    if (!jackpot_.awarded) {
        co_return;
    }
    LightGrade(jackpot_.Grade(), true, jackpot_.JackPot_score);
    if (jackpot_.JackPot_count >= kBigJackpot) {
        co_await ShowGradeSettlement(jackpot_.Grade(), jackpot_.JackPot_score, false);
        jackpotSettlementUp_ = true;
    }
}

// A jackpot's settlement stands until the win show closes: at the next spin, or at a tap that ends the show.
void BambooCub_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    CloseJackpotSettlement();
}

void BambooCub_QvGM::CloseJackpotSettlement() {
    if (std::exchange(jackpotSettlementUp_, false)) {
        gradeBanner->Close();
    }
}

// The grade stands as a bare number over its picture. The song of a grade of five or more plays on after the
// settlement, until the next music check: the next round's, or the small game's end.
Routine BambooCub_QvGM::ShowGradeSettlement(int grade, double win, bool smallGame) {
    if (grade >= kBigJackpot) {
        GameAudio().PlaySong(BambooCub_Song::BC_MegaWin);
    } else {
        GameAudio().PlaySound(BC_SWin);
    }
    BannerText text = TotalWinText(win);
    text.title = std::to_string(grade);
    text.emblem = fmt::format("Grade{}", std::clamp(grade, kLowestGrade, kHighestGrade));
    gradeBanner->Open(text);
    if (smallGame) {
        Node& cards = *gradeBanner->GetNode().FindDescendant("BannerRoot");
        cards.Child(cards.ChildCount() - 1).position.y += kSmallGameSettlementRise;  // the card just opened
    }
    for (int coin = 1; coin <= std::clamp(grade, 1, kHighestGrade); ++coin) {
        GameAudio().PlaySound(kCoinSounds.at(static_cast<std::size_t>(coin - 1)));
        co_await StateSeconds(kSettlementTime / kHighestGrade);
    }
    co_await StateSeconds(kSettlementTime / 2);
}

// Three of fifteen blessings, opened in any order, show the level's awards in the order they were dealt. The treasure
// bowl closes first, and the hall's marquees stand down until the board has closed.
Routine BambooCub_QvGM::ShowSmallGame() {
    const int level = std::clamp(Round().SlotSmallGameLevel, kLowestGrade, kHighestGrade);
    std::array<int, kBlessingPicks> awards = SetBlessing(level, Random::Range(0, 1201));
    ShuffleBlessings(awards, [](int count) { return Random::Range(0, count); });
    mBigWinArtController->StopShow();
    CloseJackpotSettlement();
    Sys().mMarqueeManagerCtrl(false);
    MainPlaneManager::Instance()->LockExit(true);
    for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade) {
        LightGrade(grade, false);
    }
    isBonus_ = true;
    GameAudio().PlaySound(BC_Treasure);
    Animator& bowlClips = bowl->GetNode().Get<Animator>();
    bowlClips.Play("Close");
    co_await bowlClips.Finished();
    CheckBGM();
    blessings->Open();
    RoutineHandle sparkles = StartRoutine(SparkleBlessings());
    for (int pick = 0; pick < kBlessingPicks; ++pick) {
        blessings->note->SetText(std::to_string(kBlessingPicks - pick));
        co_await blessings->Pick(static_cast<float>(PickCount()), CountedAuto());
        GameAudio().PlaySound(BC_Blessing);
        const std::size_t at = static_cast<std::size_t>(pick);
        blessings->Reveal(blessings->picked, fmt::format("BlessingJP{}", awards[at]));
    }
    blessings->note->SetText("0");
    co_await Seconds(kAfterLastBlessing);
    LightGrade(level, true, Round().SlotSmallGameCredit);
    co_await ShowGradeSettlement(level, Round().SlotSmallGameCredit, true);
    // With its settlement up, the board stands while the credit counts in, and then for the celebration time of the
    // round's win, on the state's clock from the count's end.
    Round().SubGameBonus = 0;
    LocalTotalWin += Round().SlotSmallGameCredit;
    AnimRunTime = 0;
    co_await EachTick([this] { return CheckArtWinCredit(false); });
    SettleWin();
    const float hold = GetAwardShowTime(GetAwardShowType());
    EndStep();
    co_await Until([this, hold] { return AnimRunTime > hold; });
    sparkles.Stop();
    gradeBanner->Close();
    blessings->Close();
    isBonus_ = false;
    Round().SlotSmallGameAction = false;
    Sys().mMarqueeManagerCtrl(true);
    MainPlaneManager::Instance()->LockExit(freeGame.bonusTime);
    CheckBGM();
}

// Every blessing sparkles as the board opens; then, a second in and every five seconds, two to four at random.
Routine BambooCub_QvGM::SparkleBlessings() {
    for (int item = 0; item < kBlessings; ++item) {
        blessings->Item(item).GetNode().Get<Animator>().Play("Effect");
    }
    co_await Seconds(kFirstSparkle);
    for (;;) {
        int sparkled = 0;
        do {
            blessings->Item(Random::Range(0, kBlessings)).GetNode().Get<Animator>().Play("Effect");
            ++sparkled;
        } while (sparkled <= Random::Range(1, kSparkleDraw + 1));
        co_await Seconds(kSparkleEvery);
    }
}

void BambooCub_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        GameAudio().PlaySong(BambooCub_Song::BC_MegaWin);
    }
}

}  // namespace gh::bamboo_cub
