#include "games/slots/MightyDigger/Manager.h"

#include <charconv>

#include "base/Numbers.h"
#include "games/slots/MightyDigger/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"
#include "slot/kit/BarFigures.h"
#include "slot/kit/SlotScene.h"

namespace gh::mighty_digger {
namespace {

using enum MightyDigger_Sound;

constexpr float kStopGap = 0.15f;
// State clock: the stopped reels rest before the score, and the round's end rests longer while auto play goes on.
constexpr float kScoreAfterStop = 1;
constexpr float kEndHold = 0.1f;
constexpr float kEndHoldInAuto = 1.5f;
constexpr float kFeatureStopGap = 0.25f;
constexpr float kSuspenseLead = 0.6f;
constexpr float kSuspense = 2;
// The steps of a cart award, in seconds: the bombs fly up to their carts, which hold their awards closed, then open;
// the dice carts' title stands before the dice shake, and their totals after they fall; planted wilds fly, land and
// settle.
constexpr float kBombFlight = 0.9f;  // up to the carts and back
constexpr float kBombTurn = 90;      // degrees, one way up and the other way down
constexpr float kBombDrop = 30;      // above the dynamite that it falls back to
constexpr float kBombSize = 72;
// The star of a blast bursts as the dynamite goes off and again as the blast ends.
constexpr float kStarSize = 160;
constexpr float kStarTime = 0.6f;
constexpr float kStarLingers = 2;
constexpr float kCartReveal = 3;
constexpr float kCartHold = 3;
constexpr float kBeforeTitle = 0.6f;
// The heights of the title's rows from the bottom, and of its caption over the highest.
constexpr std::array kTitleRowY{-4.f, 73.f, 147.f};
constexpr float kTitleCaptionY = 74;
constexpr float kTitleMargin = 12;
constexpr float kTitleTime = 3;
constexpr float kDiceShake = 3;
constexpr float kAwardRings = 0.35f;  // into the awards' turn
constexpr float kDiceRattle = 0.05f;  // into the shake
constexpr float kDiceRing = 1.1f;
constexpr float kDiceResult = 3;
constexpr float kWildStand = 1.2f;
constexpr float kWildFlight = 1.2f;
constexpr float kWildPinned = 0.6f;
constexpr float kWildTextOut = 0.4f;  // a wild's flying text, as it lands
constexpr float kWildTextSize = 96;
constexpr float kJackpotTime = 3;
// The jackpots' levels count from the lowest of the seven, 0; the grand jackpot's is the one above them.
constexpr int kGrandJackpotLevel = static_cast<int>(kJackpotOdds.size());
// State clock: an award round without dice, and the last respin, stand at least this long before they celebrate.
constexpr float kAwardStand = 3;
// In the super bonus a round that blows up carts is marked as a bonus before the awards pay out; the spins left,
// if they show more than the server counts, come down to its count.
constexpr float kSpinsMark = 0.9f;
// State clock: the super bonus opens a while after the round that won it, and its opening stands this long.
constexpr float kBeforeOpening = 3;
constexpr float kOpening = 11.4f;
// The super bonus's settlement stands this long; the normal game's look and music come this long after it closes.
// Meanwhile the score stands twice as long on the state clock: the settlement's, then the whole win's before it is
// celebrated.
constexpr float kSettlement = 3.3f;
constexpr float kAfterSettlement = 4;
constexpr float kSettlementStands = 7;
constexpr int kHeldForSuspense = 2;  // more carts than this blown up hold the other reels back
constexpr int kBowlLevels = 5;
constexpr float kCoinFlight = 1;  // from a landing wild to the bowl
constexpr float kCoinSize = 48;
// A coin's flight turns about the coin controller's place, well under the reels, so that it bows up over them; its
// rise grows from nothing to the arc's height, drawn for each coin from -5 to 4.
constexpr Vec2 kCoinTurnsAbout{0, -1000};
constexpr int kLeastArc = -5;
constexpr int kMostArc = 4;
// The room's figures of the grand jackpot: its odds, and the largest and smallest factor.
constexpr std::size_t kJpOdds = 0;
constexpr std::size_t kJpMax = 4;
constexpr std::size_t kJpMin = 8;
constexpr float kGrandRedraw = 0.5f;
// The seven texts shimmer by up to this share of their value.
constexpr float kShimmer = 0.02f;
// The screen shakes with a blast: this long, from a half to one hundredth of its size each way.
constexpr float kShakeTime = 0.5f;
constexpr float kShakeLevel = 3;
// What the blast over each reel sounds like.
constexpr std::array kBlasts{MD_reel1, MD_reel2, MD_reel3, MD_reel4, MD_reel5};

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::count(list, value) > 0;
}

// Entry `index` of a server list, or 0 where it is short.
int At(const std::vector<int>& list, std::size_t index) {
    return index < list.size() ? list[index] : 0;
}

}  // namespace

Vec3 FigureScale(std::string_view figure, bool inScores, Vec3 now) {
    std::string digits(figure);
    std::erase(digits, ',');
    double number = 0;
    const char* const end = digits.data() + digits.size();
    const auto read = std::from_chars(digits.data(), end, number);
    if (digits.empty() || read.ec != std::errc() || read.ptr != end) return now;
    const double first = inScores ? 100'000'000 : 1'000'000;
    const double second = inScores ? 1'000'000 : 10'000;
    if (number >= first) return {1.2f, 1.2f, 1};
    if (number >= second) return {1.5f, 1.5f, 1};
    return now;
}

void MightyDigger_QvGM::LocalUpdate() {
    SlotGame::LocalUpdate();
    if (emblem) {
        emblem->SetSprite(FeatureLook() ? "EmblemFree" : "Emblem");
    }
    ForEachBarFigure(*this, [](Text& figure, std::string_view reads) {
        const Vec3 now = figure.GetNode().scale;
        const Vec3 scale = FigureScale(reads, UserInterfaceInfo().IsRate, now);  // scores while IsRate
        if (scale.x != now.x || scale.y != now.y) {
            ScaleWithinRoom(figure, scale.x);
        }
    });
}

int SuperBonusTakenUp(int serverSpinsLeft, bool running, int played, int total) {
    return serverSpinsLeft != 0 && running && played != total ? serverSpinsLeft : 0;
}

TakenUp WhatIsTakenUp(bool awardOwed, const std::vector<int>& respins, bool wildsStand) {
    if (awardOwed) {
        return TakenUp::CartAward;
    }
    const int granted = At(respins, 0);
    const int played = At(respins, 1);
    const bool running = At(respins, 2) > 1 || (granted > 1 && played != granted) || wildsStand;
    return running && granted != played ? TakenUp::Respins : TakenUp::Nothing;
}

namespace {

std::vector<int> HeldReels() {
    std::vector<int> reels;
    for (int reel = 0; reel < kReels; ++reel) {
        if (At(Round().WheelInfo, static_cast<std::size_t>(reel)) == 1) {
            reels.push_back(reel);
        }
    }
    return reels;
}

}  // namespace

MightyDigger_QvGM::MightyDigger_QvGM() {
    cues = {.normalSong = MightyDigger_Song::MD_NormalGame_BGM,
            .freeSong = MightyDigger_Song::MD_FreeGame_BGM,
            .reelStart = MD_reelstart,
            .reelStop = MD_reelstop,
            .anticipation = MD_reelroll,
            .scatterLand = MD_symbol_stopScatter,
            .win = MD_symbol_normal,
            .scatterWin = MD_symbol_scatter,
            .celebration = MD_megawin,
            .freeGameStart = {},  // the opening's clip sounds it
            .retrigger = {},      // more spins of the super bonus come without a sound or a banner
            .settlement = {},     // it sounds as the settlement closes
            .scatterLandOnce = true};
    tick = Tick::Both;
    // A reel held in an award round takes its turn like the others.
    rhythm = {.gap = kStopGap, .holdLead = kSuspenseLead, .hold = kSuspense, .gapForStill = true};
    times.settle = kScoreAfterStop;
    times.skipGuard = 0.1f;  // a tap in the celebration's first tenth of a second is dropped
    times.opening = 0;       // it stands on the state clock
    freeGameAddsServerWin = true;
    // The settlement's closing changes the songs itself (CloseSettlement).
}

void MightyDigger_QvGM::OnStart() {
    // The train first, so that a respin bonus taken up labels its carts. It pulls in as the scene opens.
    train->Paint(Round().RightWild_X, Round().PlayerFightMove);
    StartRoutine(train->RollIn());
    opening->Get<Animator>().onEvent.Subscribe(*this, &MightyDigger_QvGM::OnOpeningEvent);
    // The super bonus's look stays through its closing.
    const auto featureLook = [this](const FreeGameTracker&) { return FeatureLook(); };
    freeGamePanel->sceneryUp = featureLook;
    freeGamePanel->boxUp = featureLook;
    // Under the spins left, the super bonus's box counts the spins played; its total stands in the credit's place.
    freeGamePanel->NameWin(Tr("md.played"));
    freeGamePanel->winShown = [this](const FreeGameTracker&) { return std::optional<double>(spinsPlayed_); };
    freeGamePanel->winText = [](double played) { return fmt::format("{}", static_cast<int>(played)); };
    // The bowl starts empty at every visit; the coins bring it the server's level as they land.
    Round().BankerPlayer = 0;
    bowl->SetSprite("Bowl0");
    // What runs past: any symbol on the first, middle and last reels, all but the wild on the second and fourth.
    reels->spinSymbol = [](int reel) { return Random::Range(1, (reel == 1 || reel == 3 ? Dynamite : WILD) + 1); };
    SlotGame::OnStart();
    SetStatus("初始化-無進入任何流程");
    winShow->drawsPaths = false;  // a winning line is shown on its cells, borders and animations alone
    StartRoutine(DrawGrandFactor());
    StartRoutine(ShowSteps());
}

// --- Jackpot texts ---

double MightyDigger_QvGM::RoomFigure(std::size_t index) const {
    const std::vector<double>& figures = Round().JPGameInfo;
    return index < figures.size() ? figures[index] : 0;  // short settings show 0
}

// Each text shimmers anew every frame, but for the moment between a result's arrival and the reels' start, when it
// holds the figure it last read.
double MightyDigger_QvGM::JackpotText(std::size_t level) const {
    const std::size_t text = std::min(level, jackpotShown_.size() - 1);
    if (Flags().IsOpenGame) {
        return jackpotShown_.at(text);
    }
    const double odds = level < kJackpotOdds.size() ? kJackpotOdds[level] : kJackpotOdds.back();
    jackpotShown_.at(text) = odds * MainUser().TotalBet * (1 + Random::Between(0, kShimmer));
    return jackpotShown_.at(text);
}

// Every half second the grand jackpot's factor is drawn anew between the room's smallest and largest, to cents, and
// its amount is written again: the round's jackpot while a round carries one, else the factor times the room's odds
// and the total bet. Between two writings it stands, whatever the bet does.
Routine MightyDigger_QvGM::DrawGrandFactor() {
    for (;;) {
        const float drawn =
            Random::Between(static_cast<float>(RoomFigure(kJpMin)), static_cast<float>(RoomFigure(kJpMax)));
        fakeOdds_ = static_cast<float>(std::floor(RoundHalfEven(drawn * 100.0, 2)) / 100);
        grandText_ =
            isGameStart_ && Round().Bonus > 0 ? Round().Bonus : fakeOdds_ * RoomFigure(kJpOdds) * MainUser().TotalBet;
        co_await Seconds(kGrandRedraw);
    }
}

double MightyDigger_QvGM::GrandJackpotText() const {
    return grandText_;
}

// --- Idle ---

// Without a stored result each cell shows any symbol, drawn alike from the donkey to the wild, the dynamite included.
void MightyDigger_QvGM::ShowFirstBoard() {
    SlotGame::ShowFirstBoard();
    if (reels->mResult == SymbolsOf(Round().SlotInfo)) {
        return;  // the stored result
    }
    Board board(kGrid.CellCount());
    for (int& symbol : board) {
        symbol = Random::Range(Donkey, WILD + 1);
    }
    reels->Show(board);
}

// A super bonus that was running when the player left goes on with its music, its box counting the spins the server
// has left of it; one of which the server counts none left is not taken up. A respin bonus goes on with its
// respins, multiplier and wilds, and the carts it has blown up, lit.
void MightyDigger_QvGM::Resume() {
    const GameInfoGlobal& store = Round();
    spinsPlayed_ = store.FreeGameRound;
    if (const int spins =
            SuperBonusTakenUp(store.FreeType, store.FreeGameAction, store.FreeGameRound, store.FreeGameRoundTotal);
        spins != 0) {
        SlotGame::Resume();
        freeGame.spins = spins;
        LocalUpdate();
    }
    if (freeGame.bonusTime) {
        FreeGameBGM();
        SetBonusGameTxt(true);
        countFrom_ = BonusTotal();
    }
    const std::vector<int>& respins = Round().LeftWild_X;
    if (respins.empty()) {
        return;
    }
    const TakenUp taken = WhatIsTakenUp(Round().OpenPrizeType, respins, !Round().EnemyFightMove.empty());
    if (taken == TakenUp::CartAward) {
        ResumeAward();
        return;
    }
    if (taken == TakenUp::Nothing) {
        return;
    }
    awarded_ = HeldReels();
    cartOrder_ = CartsTakenUp(Round().RightWild_X, At(respins, 0) - At(respins, 1), At(respins, 2),
                              !Round().EnemyFightMove.empty());
    // The dice carts that the bonus runs on are taken by what they give, blown up or not: the respins' while respins
    // remain, the multiplier's from 2 up, and the wilds' while their wilds stand. They alone are labelled and lit: a
    // cart blown up beside them, or one whose dice give nothing any more, keeps its plain look, its reel still held.
    const int left = At(respins, 0) - At(respins, 1);
    resumedDice_.clear();
    for (int reel = 0; reel < kReels; ++reel) {
        const int award = At(Round().RightWild_X, static_cast<std::size_t>(reel + 1));
        if ((award == WinSpins && left > 0) || (award == Multiplier && At(respins, 2) >= 2) ||
            (award == Wilds && !Round().EnemyFightMove.empty())) {
            resumedDice_.push_back(reel);
        }
    }
    // The other held reels are not counted as awarded: a round that blows up carts sets off their dynamites too.
    unlisted_.clear();
    for (const int reel : awarded_) {
        if (!Contains(cartOrder_, reel)) unlisted_.push_back(reel);
    }
    ReadRespins();
    // A multiplier cart is labelled from 2 up.
    for (const int reel : RespinCarts()) {
        if (At(Round().RightWild_X, static_cast<std::size_t>(reel + 1)) == Multiplier) {
            train->ShowDiceText(reel, bonus_.mutiplier >= 2 ? fmt::format("X{}", bonus_.mutiplier) : "");
        }
    }
    bonus_.respinTime = true;
    bonus_.bonusWin = freeGame.bonusTime ? 0 : Round().TreeType;
    isMincartAward_ = true;
    for (const int reel : resumedDice_) {
        train->Light(reel, true);
    }
    PinWilds();
    ShowBonusBox();
    SetBonusGameTxt(true);
    countFrom_ = BonusTotal();
    MainPlaneManager::Instance()->LockExit(true);
}

void MightyDigger_QvGM::ResumeAward() {
    // Owed by the last spin of the super bonus, which the server counts as played: the super bonus is taken up too,
    // to settle after the award.
    if (FreeGameEnd() && !freeGame.bonusTime) {
        freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
        FreeGameBGM();
        MainPlaneManager::Instance()->LockExit(true);
        LocalUpdate();
    }
    awarded_ = HeldReels();
    cartOrder_ = awarded_;
    owed_ = awarded_;
    owedUnknown_ = awarded_.size() > 1;
    awardByItself_ = false;
    isMincartAward_ = true;
    bonus_.bonusWin = Round().TreeType;
    for (const int reel : awarded_) {
        train->Light(reel, true);
        train->StandOnAward(reel);
    }
    SetBonusGameTxt(true);
    countFrom_ = BonusTotal();
}

// The base game's song, unless a bonus keeps its own: the super bonus, a cart award that is owed, the respins.
bool MightyDigger_QvGM::CheckBGM() {
    if (Round().FreeType > 0 || Round().OpenPrizeType || bonus_.respinTime || opening_ || closing_ ||
        GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM)) {
        return false;
    }
    GameAudio().PlaySong(MightyDigger_Song::MD_NormalGame_BGM);
    return true;
}

Routine MightyDigger_QvGM::BeforeSpin() {
    if (bonus_.respinTime && bonus_.respins == 0) {
        EndRespins();
        SetStatus("進入BonusGame");
    }
    // The super bonus settles only once the award round and the respins of its last spin are played.
    if (!(bonus_.respinTime || !owed_.empty()) || !FreeGameEnd()) {
        co_await SlotGame::BeforeSpin();
    }
    if (!CheckFreeGame() && !freeGame.bonusTime && !isMincartAward_) {
        SetBonusGameTxt(false);
    }
}

// The flow takes at least a frame over each of its steps, and so each of their names stands at least a frame.
void MightyDigger_QvGM::SetStatus(std::string_view step) {
    steps_.emplace_back(step);
}

Routine MightyDigger_QvGM::ShowSteps() {
    for (;;) {
        if (!steps_.empty()) {
            StartReciprocalText->SetText(steps_.front());
            steps_.pop_front();
        }
        co_await NextFrame();
    }
}

// A tap at rest checks the credit against the bet, as the framework's does: a bet the credit can't cover would be
// refused, and the round would wait for a result that never comes.
void MightyDigger_QvGM::點擊命令() {
    tapped_ = true;
    SlotGame::點擊命令();
    tapped_ = false;
}

void MightyDigger_QvGM::發出開始訊號() {
    if (!Flags().WaitServerLock && !Flags().IsOpenGame) {
        SetStatus(tapped_ ? "開始一局遊戲" : AwardStartsByItself() ? "自動開始一局遊戲" : "自動開始一局遊戲(自動遊戲)");
    }
    SlotGame::發出開始訊號();
}

bool MightyDigger_QvGM::AwardStartsByItself() const {
    return (bonus_.respinTime && bonus_.respins > 0) || (!owed_.empty() && awardByItself_);
}

bool MightyDigger_QvGM::SpinsByItself() const {
    return freeGame.bonusTime || (bonus_.respinTime && bonus_.respins > 0) || (!owed_.empty() && awardByItself_);
}

bool MightyDigger_QvGM::NextSpinIsFree() const {
    return SpinsByItself() || !owed_.empty() || SlotGame::NextSpinIsFree();
}

void MightyDigger_QvGM::StartRound() {
    SetStatus(AwardStartsByItself() ? "自動啟動遊戲" : "啟動遊戲");
    isGameStart_ = true;
    paid_ = std::exchange(owed_, {});
    awardRound_ = !paid_.empty();
    cartsFromServer_ = std::exchange(owedUnknown_, false) && awardRound_;
    respinRound_ = !awardRound_ && bonus_.respinTime && bonus_.respins > 0;
    standingAward_ = std::exchange(awardStandsOver_, false) && !awardRound_ && !respinRound_;
    if (!standingAward_) standing_.clear();
    // A respin's planted wilds stand over its turning reels, from this round's list.
    if (respinRound_) {
        PinWilds();
    }
    hit_.clear();
    sweep_ = false;
    celebrated_ = 0;
    MinerSpinAniController("idle", true);
    ShowBonusText(false);
    SlotGame::StartRound();
    if (Round().FreeGameAction) {
        spinsPlayed_ = Round().FreeGameRound;
        LocalUpdate();
        freeGamePanel->GetNode().Child("FreeGameBox/FreeSpinsLeft").Get<Animator>().Play("SpinsAni");
    }
    countFrom_ = bonusTotal.IsShown() ? BonusTotal() : 0;
    rhythm.gap = freeGame.bonusTime || bonus_.respinTime ? kFeatureStopGap : kStopGap;
    settled_ = false;
    // The train stands while its blown-up carts are being paid out, and while they stand after the award.
    if (!isMincartAward_ && !standingAward_) {
        StartRoutine(train->Move(Round().RightWild_X, Round().PlayerFightMove));
    }
}

// A respin costs nothing, nor does an award round.
double MightyDigger_QvGM::CreditDeducten() {
    return respinRound_ || awardRound_ ? MainUser().ArtCredit() : SlotGame::CreditDeducten();
}

// An award round holds the reels whose carts have been blown up, with what their blasts have left; so does the super
// bonus's first spin, those of the award that opened it.
void MightyDigger_QvGM::ReelRoll() {
    if (!awardRound_ && !standingAward_) {
        HideBombEnds();
        SlotGame::ReelRoll();
        NameStopsInTurn();
        return;
    }
    const std::vector<int>& held = awardRound_ ? awarded_ : standing_;
    std::vector<int> spinning;
    for (int reel = 0; reel < kReels; ++reel) {
        if (!Contains(held, reel)) {
            spinning.push_back(reel);
            continue;
        }
        for (const int cell : reels->CellsOf(reel)) {
            if (!bombEnds.at(static_cast<std::size_t>(cell))->ActiveSelf()) {
                PaintCell(reels->Cell(cell), cell);
            }
        }
    }
    HideBombEnds(spinning);
    reels->ReelRoll(spinning, ReelStop());
    NameStopsInTurn();
}

// In turn, as each reel is let go, the status names the reels' stop, a reel that stands still in an award round too;
// a reel held back for its dynamite names none, nor does turbo or a quick stop.
void MightyDigger_QvGM::NameStopsInTurn() {
    stopNames_.Stop();
    if (!CheckQuick()) {
        stopNames_ = StartRoutine(NameStops());
    }
}

Routine MightyDigger_QvGM::NameStops() {
    for (int reel = 0; reel < kReels; ++reel) {
        const Reel& each = reels->ReelAt(reel);
        if (!each.IsSpinning()) {
            co_await Seconds(rhythm.gap);
        } else {
            const bool held = Anticipates(reel);
            co_await Until([&each] { return each.IsToldToStop(); });
            if (held) {
                continue;
            }
        }
        SetStatus("滾輪全停止");
    }
}

void MightyDigger_QvGM::QuickResult() {
    stopNames_.Stop();
    SlotGame::QuickResult();
}

// --- Roll ---

Outcome MightyDigger_QvGM::Evaluate(const Board& board) {
    Stake lines = stake;
    if (respinRound_) {
        lines.multiplier *= bonus_.mutiplier;
    }
    Outcome result = MightyDigger_WinCalculate(Room().MagnificationForm).Evaluate(board, lines);
    if (!DynamiteReels(board).empty()) {
        LogInfo("中炸藥獎勵");
    }
    if (Round().OpenPrizeType) {
        for (const int reel : HeldReels()) {
            if (!Contains(awarded_, reel) && !(standingAward_ && Contains(standing_, reel))) {
                hit_.push_back(reel);
            }
        }
    }
    sweep_ = !hit_.empty() && std::ssize(awarded_) + std::ssize(hit_) == kReels;
    std::vector<int> paying;
    std::vector<int> before = awarded_;
    if (awardRound_) {
        paying = paid_;
        std::erase_if(before, [this](int reel) { return Contains(paid_, reel); });
    } else if (PaysCartsNow()) {
        paying = hit_;
    }
    const CartPay carts =
        PayCarts(Round().RightWild_X, Round().PlayerFightMove, paying, before, stake.totalBet, Round().Bonus);
    result.extra = carts.amounts + carts.jackpot;
    if (cartsFromServer_) {
        result.extra = 0;
        result.extra = std::max(GetWinCredit_OnlySlot() - result.Total(), 0.0);
    }
    // The carts standing over the super bonus's first spin still count as awarded.
    result.scatters.isWin = DynamitesWin(board, standingAward_ && cartOrder_.empty() ? standing_ : cartOrder_);
    return result;
}

// With more than two carts blown up, each reel still free is held back, for the dynamite that would blow up its own,
// unless the reel's last dynamite is past the fifth on the board.
bool MightyDigger_QvGM::Anticipates(int reel) const {
    const bool standing = standingAward_ && !isMincartAward_;
    const std::vector<int>& held = standing ? standing_ : awarded_;
    return DynamiteMarks(reels->mResult).at(reel) <= kMarkForSuspense && (isMincartAward_ || standing) &&
           !respinRound_ && std::ssize(held) > kHeldForSuspense && !Contains(held, reel);
}

// A landing wild flares and sends a coin to the bowl, outside the super bonus's rounds.
void MightyDigger_QvGM::OnReelLanded(int reel) {
    SlotGame::OnReelLanded(reel);
    for (const int cell : reels->CellsOf(reel)) {
        if (reels->mResult.at(cell) != WILD) {
            continue;
        }
        PlayOnce(MD_symbol_stopWild);
        if (Round().FreeGameRound < 1) {
            reels->Cell(cell).Land();
            FlyCoin(reels->Cell(cell).GetNode(), static_cast<float>(Random::Range(kLeastArc, kMostArc + 1)))
                .OnComplete([this] { FillBowl(); });
            MinerSpinAniController("excited", false);
        }
    }
}

// The coin's place goes round the controller's, its distance from it changing evenly between the ends, and then
// rises by the arc's curve at the share of the flight.
Tween MightyDigger_QvGM::FlyCoin(const Node& from, float arcHeight) {
    const Vec2 start = from.WorldPosition().XY() - kCoinTurnsAbout;
    const Vec2 end = bowl->GetNode().WorldPosition().XY() - kCoinTurnsAbout;
    const float startAngle = std::atan2(start.y, start.x);
    const float turn = std::remainder(std::atan2(end.y, end.x) - startAngle, 2 * std::numbers::pi_v<float>);
    Node& coin = AddNode(Scenes::Current(), "Flier", from.WorldPosition().XY());
    SetSorting(coin, SortingLayer::Default, kFeatureOrder + 1);
    coin.Add<Trail>(kCoinSize / 3, 0.25f, look::kGold);
    AddImage(coin, "Picture", "Coin", {}, {kCoinSize, kCoinSize}).preserveAspect = true;
    coin.DestroyAfter(kCoinFlight);
    const auto place = [&coin, start, end, startAngle, turn, arcHeight](double share) {
        const auto t = static_cast<float>(share);
        const float angle = startAngle + turn * t;
        const float distance = std::lerp(start.Length(), end.Length(), t);
        const Vec2 round = kCoinTurnsAbout + Vec2(std::cos(angle), std::sin(angle)) * distance;
        coin.position = Vec3(round + Vec2(0, arcHeight * t));
    };
    return Tweens::Value(coin, 0, 1, kCoinFlight, place).SetEase(Ease::Linear);
}

// A while after the round that won it, the super bonus opens, and the bowl goes into it with its coins. Its opening
// sounds its title as it starts, and the super bonus's music as it ends. The wait before it and the opening itself
// each stand the round's celebration time longer, and the opening the wait's 3 s as well: the score's award time
// runs on through both.
Routine MightyDigger_QvGM::OpenFreeGame() {
    SetStatus("結算流程從RespinGame進入FreeGameOpening");
    const float awardTime = celebrated_ + kBeforeOpening;
    co_await StateSeconds(awardTime);
    bowl->GetNode().Get<Animator>().Play("IntoBonus");
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    spinsPlayed_ = 0;
    LocalUpdate();
    // Its win starts from the cart award's that won it, the round that blew up the cart included.
    freeGame.bonusWin = bonus_.bonusWin;
    SetBonusGameTxt(true);
    countFrom_ = BonusTotal();
    banner->Open(FreeSpinsWonText(freeGame.spins, freeGame.mutiplier));
    SetStatus("結算流程從FreeGameOpening進入FreeGameOpeningEnd");
    opening_ = true;
    opening->SetActive(true);
    opening->Get<Animator>().Play("epicBonusOP");
    co_await StateSeconds(awardTime + kOpening);
    banner->Close();
    SetStatus("結算流程從FreeGameOpeningEnd進入End");
    // Its music is on by now; should its clip have been cut short, the music is started here.
    opening_ = false;
    SlotGame::CheckBGM();
    SetStatus("進入SuperBonus");
}

// More spins of the super bonus open no message: its box takes up the server's count as the round goes on.
Routine MightyDigger_QvGM::ShowRetrigger() {
    freeGame.Recount();
    LocalUpdate();
    co_return;
}

void MightyDigger_QvGM::OnOpeningEvent(const ClipEvent& event) {
    if (event.name == "FreeGaminIn") {
        FreeGameOP();
    } else if (event.name == "FreeGameOPout") {
        FreeGameBGM();
    }
}

void MightyDigger_QvGM::FreeGameOP() {
    GameAudio().StopSong(MightyDigger_Song::MD_NormalGame_BGM, false);
    GameAudio().PlaySound(MD_FreeGame_title);
}

void MightyDigger_QvGM::FreeGameBGM() {
    GameAudio().PlaySong(MightyDigger_Song::MD_FreeGame_BGM);
    GameAudio().StopSong(MightyDigger_Song::MD_NormalGame_BGM, false);
    GameAudio().StopSound(MD_FreeGame_title);
}

void MightyDigger_QvGM::FillBowl() {
    const int level = std::clamp(Round().BankerPlayer, 0, kBowlLevels - 1);
    bowl->SetSprite(fmt::format("Bowl{}", level));
    if (Animator* animator = bowl->GetNode().Find<Animator>()) {
        animator->Play("Hit");
    }
}

// He stands idle from each spin, excited while an award blows up more carts, and sad from the end of a cart award
// to the next spin.
void MightyDigger_QvGM::MinerSpinAniController(std::string_view clip, bool loop) {
    miner->SetAnimation(0, clip, loop);
}

// --- Score ---

Routine MightyDigger_QvGM::ShowScore() {
    SetStatus("離開滾輪跑動流程，進入結算流程");
    const bool opensSuperBonus =
        !freeGame.bonusTime && Round().FreeGameRoundTotal != 0 && Round().FreeGameRound < 1 && WonFreeSpins();
    // A respin's score shows the wilds that landed under the planted ones; the next respin plants them again.
    if (respinRound_) {
        reels->UnpinAll();
    }
    ShowWins();
    // The win of a cart award runs from the round that blows up its first cart; it grows by the server's win of each
    // round.
    if (!hit_.empty() && !isMincartAward_ && !bonus_.respinTime) {
        bonus_.bonusWin = GetWinCredit_OnlySlot();
    } else if (isMincartAward_ || bonus_.respinTime) {
        bonus_.bonusWin += GetWinCredit_OnlySlot();
    }
    Flags().跳過滾動紀錄 = false;
    // A respin, a round that lands dynamite or pays carts, and a spin of the super bonus show their win beside the
    // reels.
    if (respinRound_ || isMincartAward_ || outcome.scatters.Count() > 0 ||
        (Round().FreeGameAction && Round().FreeGameRound > 0)) {
        ShowBonusText(true);
    }
    if (respinRound_ || isMincartAward_ || outcome.scatters.Count() > 0) {
        SetBonusGameTxt(true);
    }
    if (respinRound_) {
        ReadRespins();
        ShowBonusBox();
    }
    // The last of the five carts, outside the respins, settles the round's win at once, before its carts turn over.
    if (sweep_ && !respinRound_) {
        SettleWin();
    }
    // The last spin of the super bonus, when it blows up no carts, opens the settlement at once, which settles its win.
    const bool settlesAtOnce = hit_.empty() && !awardRound_ && !respinRound_ && SettlesSuperBonus();
    if (settlesAtOnce) {
        co_await ShowFeatures();
    }
    // A respin that blows up carts, short of the five, counts up and celebrates its win before they go off.
    const bool cartsAfterScore = respinRound_ && !hit_.empty() && !sweep_ && !SettlesSuperBonus();
    if (PaysCartsNow() && !cartsAfterScore) {
        // Dice among the five, outside the respins, open them: the round then ends with their dice, and the respins
        // celebrate at their end.
        const bool diceEnd = sweep_ && !bonus_.respinTime && HasDice(hit_);
        co_await RevealCarts();
        if (sweep_) {
            SetStatus("結算流程從SmallGame進入GrandJackpot");
        }
        co_await ShowJackpots(hit_);
        if (diceEnd) {
            SetStatus("結算流程從GrandJackpot進入GrandJackpotSmallGame");
            co_await RollDiceOf(hit_);
            SetStatus("結算流程從GrandJackpotSmallGame進入End");
            countFrom_ = BonusTotal();
            co_await HoldEnd();
            co_return;
        }
        if (sweep_) {
            SetStatus("結算流程從GrandJackpot進入Score");
        }
        co_await RollDiceOf(hit_);
        if (!bonus_.respinTime) {
            ClearMincartAwardSetting();
        }
    } else if (awardRound_) {
        co_await ShowJackpots(paid_);
    }
    co_await CountUp();
    LogInfo("算分結束{}", GetWinCredit_OnlySlot());
    const bool stands = (awardRound_ && hit_.empty() && !HasDice(awarded_)) || (respinRound_ && bonus_.respins == 0) ||
                        (standingAward_ && hit_.empty());
    if (stands && AnimRunTime < kAwardStand) {
        co_await StateSeconds(kAwardStand - AnimRunTime);
    }
    countFrom_ = BonusTotal();
    if (!settlesAtOnce) {
        co_await ShowFeatures();
    }
    co_await Celebrate();
    // The carts blown up turn over their awards after the score; the round after pays them. The dice of the carts
    // blown up roll after the score of the award round that blows up no more, for the respins that follow it.
    if (cartsAfterScore) {
        co_await RevealCarts();
        co_await ShowJackpots(hit_);
        co_await RollDiceOf(hit_);
        SetStatus("結算流程從SmallGame進入End");
    } else if (OwesAwardRound()) {
        co_await RevealCarts();
        owed_ = hit_;
        awardByItself_ = true;
        SetStatus("結算流程從SmallGame進入End");
    } else if (awardRound_ && HasDice(awarded_)) {
        SetStatus("進入Bonus遊戲結算流程從RespinGame進入SmallGame");
        co_await RollDiceOf(awarded_);
        if (!bonus_.respinTime) {
            ClearMincartAwardSetting();
        }
        SetStatus("結算流程從SmallGame進入End");
    } else if (awardRound_ && opensSuperBonus && !bonus_.respinTime) {
        // The award is paid; its carts stay as they are through the opening and go with the super bonus's first spin,
        // which holds their reels.
        standing_ = awarded_;
        EndCartAward();
        awardStandsOver_ = true;
    } else if (awardRound_) {
        if (!bonus_.respinTime) {
            ClearMincartAwardSetting();
        }
        SetStatus("無繼續中Respin結算流程從RespinGame進入End");
    } else if (respinRound_) {
        SetStatus(bonus_.respins < 1 ? "無繼續中Respin結算流程從RespinGame進入End"
                                     : "Bonus遊戲中結算流程從RespinGame進入End");
    } else if (standingAward_) {
        ClearMincartAwardSetting();
        SetStatus("無繼續中Respin結算流程從RespinGame進入End");
    } else {
        SetStatus("結算流程從RespinGame進入End");
    }
    // The round that wins the super bonus opens it before it ends.
    if (opensSuperBonus) {
        關閉中獎動畫();
        MainPlaneManager::Instance()->LockExit(true);
        co_await OpenFreeGame();
    }
    co_await HoldEnd();
}

// The round that wins the super bonus celebrates what its cart award has won; the super bonus's own rounds celebrate
// nothing until it has settled, and then its whole win. The respin bonus celebrates once, its whole win after its
// last respin; its other rounds, the one that opened it included, celebrate nothing.
Routine MightyDigger_QvGM::Celebrate() {
    // The last of the five carts celebrates the win of the feature it ends; a round that owes the award round
    // leaves the celebration to it, and so does an award round whose dice open the respins.
    if (sweep_) {
        return CelebrateWin(freeGame.bonusTime ? freeGame.bonusWin : bonus_.bonusWin);
    }
    if (OwesAwardRound()) {
        return CelebrateWin(0);
    }
    if (Round().FreeGameRoundTotal != 0) {
        if (freeGame.bonusTime) {
            return CelebrateWin(0);
        }
        return CelebrateWin(IsTriggerSpin() ? bonus_.bonusWin : freeGame.bonusWin);
    }
    if (awardRound_) {
        return CelebrateWin(HasDice(awarded_) ? 0 : bonus_.bonusWin);
    }
    if (bonus_.respinTime) {
        return CelebrateWin(bonus_.respins == 0 ? bonus_.bonusWin : 0);
    }
    return SlotGame::Celebrate();
}

// The round is over once the rest has passed: the grand jackpot goes back to the room's figure.
Routine MightyDigger_QvGM::HoldEnd() {
    co_await StateSeconds(AutoPlayGoesOn() ? kEndHoldInAuto : kEndHold);
    isGameStart_ = false;
}

// The pass lights the winning lines alone: the dynamites show their blasts as their carts go up. Dynamites that blow
// up carts sound as the pass starts, however long their blasts wait.
void MightyDigger_QvGM::ShowWins() {
    const bool scatters = std::exchange(outcome.scatters.isWin, false);
    SlotGame::ShowWins();
    outcome.scatters.isWin = scatters;
    if (scatters) {
        GameAudio().PlaySound(cues.scatterWin);
    }
}

// A big win's loop silences both songs; the next idle, or the super bonus's closing, brings the music back.
void MightyDigger_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    // The score goes on to the celebration, or past it when it has no time.
    SetStatus(seconds > 0 ? "結算流程從Score進入Award" : "結算流程從Score進入RespinGame");
    celebrated_ += std::max(seconds, 0.f);
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        GameAudio().StopSong(cues.normalSong, false);
        GameAudio().StopSong(cues.freeSong, false);
    }
}

AudioTag MightyDigger_QvGM::WinSound() const {
    return outcome.wins.empty() ? AudioTag() : cues.win;
}

// Respins pay the carts they blow up at once, and so does the round that blows up the last of the five.
bool MightyDigger_QvGM::PaysCartsNow() const {
    return !hit_.empty() && (respinRound_ || sweep_);
}

Routine MightyDigger_QvGM::RevealCarts() {
    const bool firstWin = !isMincartAward_ && !respinRound_;  // the carts blown up open a cart award
    SetStatus(isMincartAward_ ? "再中Respin結算流程從RespinGame進入SmallGame"
                              : "第一次中Respin結算流程從RespinGame進入SmallGame");
    // Carts blown up while an award pays out others excite the miner until the next spin.
    if (isMincartAward_) {
        MinerSpinAniController("excited", true);
    }
    // The dynamites of every reel blown up go off together, each reel's with its own sound, and their carts with
    // them.
    if (!hit_.empty()) {
        Vibrate();
        StartRoutine(ShakeScreen(stage, kShakeTime, kShakeLevel));
    }
    std::vector<RoutineHandle> blasts;
    for (const int reel : hit_) {
        // Each dynamite of the reel goes off with the reel's sound.
        for (const int cell : reels->CellsOf(reel)) {
            if (reels->mResult.at(cell) == Dynamite) {
                reels->Cell(cell).Burst();
                GameAudio().PlaySound(kBlasts.at(static_cast<std::size_t>(reel)));
            }
        }
        // A star bursts where the dynamite went off, and the cart's frame flashes.
        ShowBombStar(reel);
        train->FlashFrame(reel, "MincartAwardBombEffect");
        blasts.push_back(StartRoutine(BlowUp(reel)));
    }
    // The bombs rise to their carts as the dynamites go off; the carts start to show their awards once the flight is
    // over, their blasts too.
    FlyBombs();
    const double flown = Time::Now() + kBombFlight;
    // The dynamites on a held reel whose cart the bonus taken up does not count as awarded go off with them; their
    // cart stays as it is.
    for (const int reel : unlisted_) {
        if (Contains(hit_, reel)) continue;
        bool blasts = false;
        for (const int cell : reels->CellsOf(reel)) {
            if (reels->mResult.at(cell) == Dynamite) {
                reels->Cell(cell).Burst();
                GameAudio().PlaySound(kBlasts.at(static_cast<std::size_t>(reel)));
                blasts = true;
            }
        }
        if (blasts) ShowBombStar(reel);
    }
    for (const RoutineHandle& blast : blasts) {
        co_await blast;
    }
    awarded_.insert(awarded_.end(), hit_.begin(), hit_.end());
    cartOrder_.insert(cartOrder_.end(), hit_.begin(), hit_.end());
    isMincartAward_ = true;
    co_await Until([flown] { return Time::Now() >= flown; });
    for (const int reel : hit_) {
        train->StartAward(reel);
    }
    SetStatus("RespinGame入場動畫流程開始");

    // The carts blown up turn over their awards together, and hold them before the game goes on.
    co_await Seconds(kCartReveal);
    for (const int reel : hit_) {
        train->ShowAward(reel);
    }
    // The miner stands as he stood; the awards ring as they turn over, and a dice cart's dice chime.
    After(kAwardRings, [] { PlayOnce(MD_minerAward1); });
    if (HasDice(hit_)) {
        After(kAwardRings, [] { PlayOnce(MD_minerDiceAward); });
    }
    co_await Seconds(kCartHold);
    // A dice cart's dice then turn up in a burst of stars, and stand lit.
    for (const int reel : hit_) {
        if (IsDice(At(Round().RightWild_X, static_cast<std::size_t>(reel + 1)))) {
            train->TurnDice(reel);
        }
    }
    // In the super bonus, the round that opens a cart award is marked on its box.
    if (freeGame.bonusTime && firstWin) {
        co_await MarkRespinBonus();
    }
    SetStatus("RespinGame入場動畫流程結束");
}

// A cart blows up, and what the blast leaves of its reel's dynamites stays in sight.
Routine MightyDigger_QvGM::BlowUp(int reel) {
    co_await train->Explode(reel);
    // As the blast ends its star bursts again and the cart starts to show its award; its frame flashes once more.
    if (bombStars_.at(static_cast<std::size_t>(reel))) {
        bombStars_.at(static_cast<std::size_t>(reel))->Get<Animator>().Play("BombStar");
    }
    train->PlayAward(reel);
    train->FlashFrame(reel, "MincartAwardEffect");
    for (const int cell : reels->CellsOf(reel)) {
        if (reels->mResult.at(cell) == Dynamite) {
            ShowBombEnd(cell);
        }
    }
}

Routine MightyDigger_QvGM::ShowJackpots(const std::vector<int>& carts) {
    const bool grand = std::ranges::any_of(
        carts, [](int reel) { return At(Round().RightWild_X, static_cast<std::size_t>(reel + 1)) == GrandJackpot; });
    if (grand) {
        std::vector<int> grandCarts;
        for (const int reel : carts) {
            if (At(Round().RightWild_X, static_cast<std::size_t>(reel + 1)) == GrandJackpot) {
                grandCarts.push_back(reel);
            }
        }
        co_await ShowJackpot(Tr("md.grand"), Round().Bonus, grandCarts);
    }
    if (sweep_) {
        co_await ShowJackpot(Tr("md.sweep"), Round().Bonus, {0, 1, 2, 3, 4});
    }
}

bool MightyDigger_QvGM::HasDice(const std::vector<int>& carts) const {
    return std::ranges::any_of(
        carts, [](int reel) { return IsDice(At(Round().RightWild_X, static_cast<std::size_t>(reel + 1))); });
}

Routine MightyDigger_QvGM::RollDiceOf(const std::vector<int>& carts) {
    std::vector<int> diceCarts;
    std::vector<int> diceKinds;
    for (const int reel : carts) {
        const int award = At(Round().RightWild_X, static_cast<std::size_t>(reel + 1));
        if (IsDice(award)) {
            diceCarts.push_back(reel);
            diceKinds.push_back(award);
        }
    }
    if (!diceCarts.empty()) {
        co_await RollDice(diceCarts, diceKinds);
    }
}

// A bomb rises from the dynamite of each reel blown up to the cart above it, turning a quarter on its way up, and
// falls back turning the other way, to a little above where it rose from. Of two dynamites on a reel it takes the
// lower one's place.
void MightyDigger_QvGM::FlyBombs() {
    for (const int reel : hit_) {
        const Cells cells = reels->CellsOf(reel);
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
            const int cell = *it;
            if (reels->mResult.at(cell) != Dynamite) {
                continue;
            }
            const Vec3 from = reels->Cell(cell).GetNode().WorldPosition();
            const Vec3 top{from.x, train->CartOver(reel).WorldPosition().y, from.z};
            Node& bomb = AddNode(Scenes::Current(), "Bomb", from.XY());
            SetSorting(bomb, SortingLayer::Default, kFeatureOrder + 1);
            AddImage(bomb, "Picture", "Bomb", {}, {kBombSize, kBombSize}).preserveAspect = true;
            Tweens::MoveWorld(bomb, top, kBombFlight / 2).OnComplete([&bomb, from] {
                Tweens::MoveWorld(bomb, from + Vec3{0, kBombDrop, 0}, kBombFlight / 2).OnComplete([&bomb] {
                    bomb.Destroy();
                });
                Tweens::Rotate(bomb, -kBombTurn, kBombFlight / 2);
            });
            Tweens::Rotate(bomb, kBombTurn, kBombFlight / 2);
            break;
        }
    }
}

// The star of a reel's blast, at the dynamite that the bomb rises from: the lower one of two.
void MightyDigger_QvGM::ShowBombStar(int reel) {
    Ref<Node>& star = bombStars_.at(static_cast<std::size_t>(reel));
    if (star) star->Destroy();
    const Cells cells = reels->CellsOf(reel);
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        if (reels->mResult.at(*it) != Dynamite) continue;
        Node& node = AddNode(Scenes::Current(), "BombStar", reels->Cell(*it).GetNode().WorldPosition().XY());
        SetSorting(node, SortingLayer::Default, kFeatureOrder + 1);
        AddImage(node, "Picture", "CartStar", {}, {kStarSize, kStarSize});
        node.Add<Animator>(Clip("BombStar", kStarTime).Pop().Spin(0.25f).Fade(Curve{{0, 1}, {0.6f, 1}, {1, 0}}));
        node.Get<Animator>().Play("BombStar");
        node.DestroyAfter(kStarLingers);
        star = node;
        return;
    }
}

void MightyDigger_QvGM::ShowBombEnd(int cell) {
    Node& end = *bombEnds.at(static_cast<std::size_t>(cell));
    end.SetActive(true);
    end.Get<Animator>().Play("BombEnd");
}

void MightyDigger_QvGM::HideBombEnds(const std::vector<int>& which) {
    for (const int reel : which) {
        for (const int cell : reels->CellsOf(reel)) {
            Node& end = *bombEnds.at(static_cast<std::size_t>(cell));
            if (!end.ActiveSelf()) {
                continue;
            }
            end.SetActive(false);
            // The cell shows its own symbol again, which the blast took away.
            PaintCell(reels->Cell(cell), cell);
        }
    }
}

// The award's title shows its caption, the respin bonus, and goes again; the spins left are on the super bonus's box.
Routine MightyDigger_QvGM::MarkRespinBonus() {
    LayOutTitleCaption();
    awardTitle->SetActive(true);
    awardTitle->Get<Animator>().Play("RespinBonus");
    co_await Seconds(kRespinBonusMark);
    Node& box = freeGamePanel->GetNode().Child("FreeGameBox");
    if (freeGame.spins > Round().FreeType) {
        freeGame.spins = Round().FreeType;
        LocalUpdate();
        box.Child("FreeSpinsLeft").Get<Animator>().Play("spinsBonusAni");
    }
    co_await Seconds(kSpinsMark);
}

// The dice carts open the respin bonus: its title names what they give and stands while their dice shake, and goes
// as they fall on the server's totals; a wilds cart's wilds then fly to their cells.
Routine MightyDigger_QvGM::RollDice(const std::vector<int>& carts, const std::vector<int>& kinds) {
    HideBombEnds();
    // As the respins open, the blasts' glow leaves the carts blown up, and only the dice carts that the respins run
    // on stay lit.
    if (!bonus_.respinTime) {
        for (int reel = 0; reel < kReels; ++reel) {
            train->Light(
                reel, Contains(awarded_, reel) && IsDice(At(Round().RightWild_X, static_cast<std::size_t>(reel + 1))));
        }
    }
    SetStatus("BonusGame入場動畫流程開始");
    co_await Seconds(kBeforeTitle);
    AwardTitleAnim(kinds);
    co_await Seconds(kTitleTime);
    // The dice rattle as they shake, and ring as they come to rest.
    After(kDiceRattle, [] { PlayOnce(MD_minerDiceRollAward); });
    After(kDiceRing, [] { PlayOnce(MD_minerAward2); });
    for (const int reel : carts) {
        StartRoutine(train->ShakeDice(reel, kDiceShake));
    }
    co_await Seconds(kDiceShake);
    awardTitle->Get<Animator>().Play("BonusOut");
    // The dice roll out as they fall on their faces.
    for (const int reel : carts) {
        const auto at = static_cast<std::size_t>(reel + 1);
        train->ShowDice(reel, At(Round().RightWild_X, at), At(Round().PlayerFightMove, at),
                        Random::Range(0, kDiceDraws));
    }
    PlayOnce(MD_minerDice2Award);
    PlayOnce(MD_minerRollAward);  // the dice roll out on their faces
    ReadRespins();
    bonus_.respinTime = true;
    ShowBonusBox();
    co_await Seconds(kDiceResult);
    if (Contains(kinds, Wilds)) {
        co_await PlantWilds(carts.front());
        SetStatus("BonusGame入場動畫(含Wild)流程結束");
    } else {
        SetStatus("BonusGame入場動畫(不含Wild)流程結束");
    }
}

// The wilds come out of the wilds cart, one for each of their cells, stand a moment over it, then fly to their cells,
// land, and stay there for the respins.
Routine MightyDigger_QvGM::PlantWilds(int fromReel) {
    int fromCart = fromReel;
    for (const int reel : awarded_) {
        if (At(Round().RightWild_X, static_cast<std::size_t>(reel + 1)) == Wilds) {
            fromCart = reel;
        }
    }
    std::vector<std::pair<Ref<Node>, int>> texts;
    for (const int cell : Round().EnemyFightMove) {
        if (cell >= 0 && cell < kGrid.CellCount()) {
            Node& text = AddNode(Scenes::Current(), "WildText", train->CartOver(fromCart).WorldPosition().XY());
            SetSorting(text, SortingLayer::Default, kFeatureOrder + 1);
            AddImage(text, "Picture", fmt::format("Symbol{}", FakeWild), {}, {kWildTextSize, kWildTextSize})
                .preserveAspect = true;
            // As it lands it swells and fades into the wild that its cell then shows.
            text.Add<Animator>(Clip("Idle", 1)).Add(Clip("WildTxtAniOut", kWildTextOut).Zoom(1, 1.3f).FadeOut());
            text.DestroyAfter(kWildStand + kWildFlight + kWildTextOut);
            texts.emplace_back(text, cell);
        }
    }
    co_await Seconds(kWildStand);
    for (const auto& [text, cell] : texts) {
        if (text) {
            Tweens::MoveWorld(*text, reels->Cell(cell).GetNode().WorldPosition(), kWildFlight)
                .OnComplete([node = text] {
                    if (node) {
                        node->Get<Animator>().Play("WildTxtAniOut");
                    }
                });
        }
    }
    co_await Seconds(kWildFlight);
    // The wilds cart's count fades in again as they land.
    train->FadeInDiceText(fromCart);
    PlayOnce(MD_minerDiceWildAward);
    // The wilds play their animation as they land, and stand still once it is over.
    const std::vector<Ref<CellView>> landed = PinWilds();
    for (const Ref<CellView>& wild : landed) {
        wild->Pulse(true);
    }
    co_await Seconds(kWildPinned);
    for (const Ref<CellView>& wild : landed) {
        if (wild) {
            wild->Pulse(false);
        }
    }
}

std::vector<Ref<CellView>> MightyDigger_QvGM::PinWilds() {
    std::vector<Ref<CellView>> pinned;
    for (const int cell : Round().EnemyFightMove) {
        if (cell >= 0 && cell < kGrid.CellCount()) {
            pinned.emplace_back(reels->Pin(cell, FakeWild));
        }
    }
    return pinned;
}

// The title shows a row for each kind that the dice give, stacked from the bottom: the wilds, the respins, the
// multiplier. Its caption stands over the highest.
void MightyDigger_QvGM::AwardTitleAnim(const std::vector<int>& kinds) {
    std::size_t shown = 0;
    for (const auto& [kind, row] :
         {std::pair{Wilds, "Wilds"}, std::pair{WinSpins, "Respins"}, std::pair{Multiplier, "Multiplier"}}) {
        Node& node = awardTitle->Child(row);
        node.SetActive(Contains(kinds, kind));
        if (node.ActiveSelf()) {
            node.position = {0, kTitleRowY.at(shown++), 0};
        }
    }
    const float caption = kTitleRowY.at(std::max<std::size_t>(shown, 1) - 1) + kTitleCaptionY;
    awardTitle->Child("Caption").position = {0, caption, 0};
    // Its panel holds the rows shown and the caption.
    const float bottom = kTitleRowY.front() - kTitleRow.y / 2 - kTitleMargin;
    const float top = caption + kTitleRow.y / 2 + kTitleMargin;
    Node& back = awardTitle->Child("Back");
    back.size.y = top - bottom;
    back.position = {0, (top + bottom) / 2, 0};
    awardTitle->SetActive(true);
    awardTitle->Get<Animator>().Play("BonusIn");
    GameAudio().PlaySound(MD_SpinGame_title);
}

void MightyDigger_QvGM::LayOutTitleCaption() {
    for (const char* row : {"Wilds", "Respins", "Multiplier"}) {
        awardTitle->Child(row).SetActive(false);
    }
    awardTitle->Child("Caption").position = {};
    Node& back = awardTitle->Child("Back");
    back.size.y = kTitleRow.y + 2 * kTitleMargin;
    back.position = {};
}

// The jackpot's settlement: its level, the grand jackpot's above the seven, and its win as a single-precision amount
// with thousands and two decimals.
Routine MightyDigger_QvGM::ShowJackpot(const Phrase& title, double win, std::vector<int> fireCarts) {
    BannerText text{.title = title,
                    .headline = FormatNumber(static_cast<float>(win), "N2"),
                    .note = std::to_string(kGrandJackpotLevel)};
    // Its carts go up in flames.
    GameAudio().PlaySound(MD_minerFire);
    for (const int reel : fireCarts) {
        train->PlayEffect(reel, "Fire");
    }
    banner->Open(text);
    co_await StateSecondsOrSkip(kJackpotTime);
    banner->Close();
}

// Respins left, and the multiplier, as the server counts them, on the carts that gave them.
void MightyDigger_QvGM::ReadRespins() {
    const std::vector<int>& respins = Round().LeftWild_X;
    const int before = bonus_.respins;
    bonus_.respins = std::max(At(respins, 0) - At(respins, 1), 0);
    bonus_.mutiplier = std::max(At(respins, 2), 1);
    const bool stepsDown = bonus_.respins < before;
    bool countsDown = false;
    for (const int reel : RespinCarts()) {
        // A respins cart counts down to the last respin's 0, its count stepping down with each.
        if (At(Round().RightWild_X, static_cast<std::size_t>(reel + 1)) == WinSpins) {
            const std::string count = fmt::format("{}", bonus_.respins);
            if (stepsDown) {
                train->StepDiceText(reel, count);
            } else {
                train->ShowDiceText(reel, count);
            }
            countsDown = true;
        }
    }
    if (countsDown && stepsDown) {
        PlayOnce(MD_minerDiceTxtAward);
    }
}

void MightyDigger_QvGM::ShowBonusText(bool show) {
    Animator& animator = bonusWinText->Get<Animator>();
    const double win = MainUser().WinCredit();
    if (show && win > 0) {
        PlaceBonusWinText();
        bonusWinText->Child("Value").Get<Text>().SetText(UserInterfaceInfo().ScoreConvertRatioForText(win));
        bonusWinText->SetActive(true);
        animator.Play("BonusWinEffect");
    } else if (bonusWinText->ActiveSelf()) {
        animator.Play("BonusWinEffectEnd");
    }
}

// The box leaves with the frame's way out as the respins end, showing its last figures as it goes.
// In the super bonus its box stands in the text's place: the text goes over the bowl, or, while the respin bonus's box
// stands there, over the tunnel that the train comes out of.
void MightyDigger_QvGM::PlaceBonusWinText() {
    const Vec2 at = !freeGame.bonusTime ? kBonusWinTextAt
                    : bonus_.respinTime ? kBonusWinTextOverTunnelAt
                                        : kBonusWinTextInFreeGameAt;
    bonusWinText->position = {at.x, at.y, 0};
}

void MightyDigger_QvGM::ShowBonusBox() {
    if (!bonus_.respinTime) {
        if (bonusBox->ActiveSelf()) {
            bonusBox->Get<Animator>().PlayUnlessCurrent("BonusFrameOut");
        }
        return;
    }
    bonusBox->SetActive(true);
    const Vec2 at = freeGame.bonusTime ? kBonusBoxInFreeGameAt : kBonusBoxAt;
    bonusBox->position = {at.x, at.y, 0};
    bonusBox->Child("Respins").Get<Text>().SetText(fmt::format("{}", bonus_.respins));
    bonusBox->Child("Multiplier").Get<Text>().SetText(bonus_.mutiplier > 1 ? fmt::format("×{}", bonus_.mutiplier) : "");
    bonusBox->Child("Win").Get<Text>().SetText(UserInterfaceInfo().ScoreConvertRatioForText(bonus_.bonusWin));
    PlaceBonusWinText();
}

void MightyDigger_QvGM::SetBonusGameTxt(bool on) {
    if (!on) {
        standInWin_ = 0;
        bonusTotal.Hide();
        return;
    }
    if (!bonusTotal.IsShown()) {
        standInWin_ = MainUser().WinCredit();
        // It counts up as the round's win does, from the total before the round.
        bonusTotal.Show([this] { return std::min(BonusTotal(), countFrom_ + MainUser().ArtWinCredit()); });
    }
}

// The super bonus's whole win, or the respin bonus's, or else the win of the round that switched the total on.
double MightyDigger_QvGM::BonusTotal() const {
    if (freeGame.bonusTime || settled_) {
        return freeGame.bonusWin;
    }
    return bonus_.respinTime || awardRound_ ? bonus_.bonusWin : standInWin_;
}

// The super bonus settles after its last spin, and after the award round and the respins that spin opened.
bool MightyDigger_QvGM::SettlesSuperBonus() const {
    const bool respinsFollow = (bonus_.respinTime && bonus_.respins > 0) || (awardRound_ && HasDice(awarded_));
    return IsLastFreeSpin() && !respinsFollow && !OwesAwardRound();
}

Routine MightyDigger_QvGM::ShowFeatures() {
    if (SettlesSuperBonus()) {
        co_await ShowSettlement();
        // The score stands as long again before the super bonus's whole win is celebrated.
        co_await StateSeconds(kSettlementStands);
    }
}

// A settlement's game win and feature win are drawn narrower and lower the longer they are.
Vec2 ChangeTxtSclae(double amount) {
    if (amount >= 1e8) return {0.7f, 0.5f};
    if (amount >= 1e6) return {0.8f, 0.6f};
    return {0.9f, 0.7f};
}

// The super bonus's settlement stands on the state clock, once it has closed; its closing runs on beside the score.
Routine MightyDigger_QvGM::ShowSettlement() {
    FreeGameClosing();
    LocalUpdate();
    SettleWin();
    BannerText text = SettlementText(freeGame.GameWin(), freeGame.FeatureWin);
    const std::array amounts{freeGame.GameWin(), freeGame.FeatureWin};
    for (std::size_t i = 0; i < amounts.size() && i < text.rows.size(); ++i) {
        const Vec2 scale = ChangeTxtSclae(amounts[i]);
        text.rows[i].valueWidthScale = scale.x;
        text.rows[i].valueHeightScale = scale.y;
    }
    banner->Open(text);
    SetStatus("FreeGame結算動畫流程開始");
    closing_ = true;
    StartRoutine(CloseSettlement());
    co_await StateSeconds(kSettlementStands);
    co_await Until([this] { return !freeGame.bonusTime; });
    SetStatus("結算流程從FreeGameSettlement進入Score");
}

// The settlement sounds as it closes, which ends the super bonus; its look and music stay until the normal game's
// come, 4 s later. Its total stays in the credit's place until the next spin.
Routine MightyDigger_QvGM::CloseSettlement() {
    co_await Seconds(kSettlement);
    banner->Close();
    GameAudio().PlaySound(MD_FreeGame_settlement);
    settled_ = true;
    freeGame.bonusTime = false;
    co_await Seconds(kAfterSettlement);
    closing_ = false;
    SetStatus("FreeGame結算動畫流程結束");
    LocalUpdate();
    GameAudio().PlaySong(MightyDigger_Song::MD_NormalGame_BGM);
    GameAudio().StopSong(MightyDigger_Song::MD_FreeGame_BGM, false);
}

std::vector<int> MightyDigger_QvGM::RespinCarts() const {
    std::vector<int> carts = awarded_;
    for (const int reel : resumedDice_) {
        if (!Contains(carts, reel)) carts.push_back(reel);
    }
    return carts;
}

void MightyDigger_QvGM::EndCartAward() {
    awarded_.clear();
    cartOrder_.clear();
    resumedDice_.clear();
    unlisted_.clear();
    isMincartAward_ = false;
}

void MightyDigger_QvGM::ClearMincartAwardSetting() {
    // The counts on the dice carts fade out as the carts take their plain look again.
    for (const int reel : RespinCarts()) {
        if (IsDice(At(Round().RightWild_X, static_cast<std::size_t>(reel + 1)))) {
            train->FadeOutDiceText(reel);
        }
    }
    HideBombEnds();
    EndCartAward();
    train->LightNone();
    train->Paint(Round().RightWild_X, Round().PlayerFightMove);
    MinerSpinAniController("sad", true);
}

void MightyDigger_QvGM::EndRespins() {
    reels->UnpinAll();
    bonus_ = {};
    ClearMincartAwardSetting();
    ShowBonusBox();
    MainPlaneManager::Instance()->LockExit(freeGame.bonusTime);
    // The game's song, should a big win have silenced it, comes back with the next idle, not this one's.
}

}  // namespace gh::mighty_digger
