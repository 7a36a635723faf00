#include "games/slots/Wingdancer/Manager.h"

#include "core/ui/Look.h"
#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"

namespace gh::wingdancer {
namespace {

using enum Wingdancer_Sound;
using namespace classic;

// On the state's clock, which runs double.
constexpr float kItemShow = 4;
constexpr float kItemAfter = 4;
constexpr float kEndHold = 0.1f;
// On the wall clock.
constexpr float kClipGrace = 1;  // past a clip's length, should its events not come
constexpr double kCountUpSteps = 100;
// From a million on an item's amount is drawn narrower, and a little further right.
constexpr double kNarrowFrom = 1'000'000;
constexpr float kNarrowScale = 0.8f;
constexpr float kNarrowShift = 8;
constexpr int kLeastSeriesFactor = 3;
constexpr int kMostSeriesFactor = 5;
constexpr const char* kTestBetUnits =
    "0.01_0.02_0.03_0.04_0.05_0.06_0.07_0.08_0.09_0.10_0.15_0.20_0.25_0.30_0.35_0.40_0.45_0.50_0.60_0.70_0.80_0.90_"
    "1.00_1.50_2.00_2.50_3.00_3.50_4.00_4.50_5.00_5.00_6.00_7.00_8.00_9.00_10.00_12.50_15.00_20.00";
constexpr int kTestLines = 8;
constexpr int kTestRate = 100;
constexpr double kTestCredit = 20'000;

}  // namespace

double ShownPool(double pool, double floor, double jackpot, double& previous, bool counted) {
    if (pool != floor) {
        previous = pool;
    }
    const double rest = previous - jackpot;
    if (!counted) {
        return rest < floor ? previous : jackpot + pool;
    }
    return rest < floor ? rest : pool;
}

Wingdancer_QvGM::Wingdancer_QvGM() {
    cues = {.normalSong = Wingdancer_Song::NormalGame,
            .freeSong = Wingdancer_Song::WingdancerGameBGM,
            .reelStart = Wingdancer_Sound::RollStart};
    tick = Tick::Both;
    rhythm = {.gap = 1, .turboWait = 0.75f};
}

void Wingdancer_QvGM::OnCreate() {
    ClassicSlot::OnCreate();
    if (TsetStaticVar) {
        UseTestRoom();
    }
}

void Wingdancer_QvGM::UseTestRoom() {
    Room().TestProJectSetting(kTestBetUnits, 0, 1, kTestLines);
    UserInterfaceInfo().Rate = kTestRate;
    Room().ConversionRaito = kTestRate;
    MainUser().SetCurCredit(kTestCredit);
}

void Wingdancer_QvGM::OnStart() {
    previousPool_ = Round().JPGameGrandShow;
    // Every winning cell is bordered, in gold on a full board and on the Wingdancer count; only the Wingdancer, the
    // spider and the ladybird move.
    winShow->highlight = [this](CellView& view, int cell, bool on) {
        const bool board = OverAllAward(outcome) != 0 || std::ranges::any_of(outcome.wins, [cell](const Win& win) {
                               return win.symbol > Wingdancer全盤x0 && std::ranges::count(win.cells, cell) > 0;
                           });
        view.Frame(on, board ? look::kGold : kWhite);
        const int symbol = view.Symbol();
        view.Pulse(on && (symbol == Wingdancer || symbol == 蜘蛛 || symbol == 瓢蟲));
    };
    ClassicSlot::OnStart();
    RefreshLinePays();
    for (int item = 0; item < kItemCount; ++item) {
        itemX_[item] = itemBoard->Value(ItemAward(item)).GetNode().position.x;
    }
}

void Wingdancer_QvGM::OnFrame() {
    ClassicSlot::OnFrame();
    RefreshItems();
    if (!reels->AtRest()) {
        PlayOnce(Wingdancer_Sound::ReelRoll);
    }
}

void Wingdancer_QvGM::押注變更() {
    ClassicSlot::押注變更();
    Linelight();
    RefreshLinePays();
}

void Wingdancer_QvGM::RefreshLinePays() {
    if (!lineBoard) {
        return;
    }
    for (int symbol = Wingdancer; symbol <= 瓢蟲; ++symbol) {
        lineBoard->Value(AwardKey(symbol, 3))
            .SetText(ScoreText(AwardRate(AwardKey(symbol, 3)) * Room().GetBetUnitValue()));
    }
    for (int key : {AwardKey(瓢蟲, 2), AwardKey(瓢蟲, 1), static_cast<int>(花全盤x3)}) {
        lineBoard->Value(key).SetText(ScoreText(AwardRate(key) * Room().GetBetUnitValue()));
    }
}

// The items follow the bet, except while one is being shown.
void Wingdancer_QvGM::RefreshItems() {
    poolText->SetText(ScoreText(ShownPool(Round().JPGameGrandShow, Round().JPGameMinorShow, Round().JpGamePoint,
                                          previousPool_, jackpotCounted_)));
    if (itemShowing_) {
        return;
    }
    for (int item = 0; item < kItemCount; ++item) {
        const double score = ItemScore(item, MainUser().TotalBet, BetBase());
        Text& text = itemBoard->Value(ItemAward(item));
        text.SetText(ScoreText(score));
        const bool narrow = score >= kNarrowFrom;
        text.GetNode().scale.x = narrow ? kNarrowScale : 1;
        text.GetNode().position.x = itemX_[item] + (narrow ? kNarrowShift : 0);
    }
}

// A song that waits for the music channel, while the one before it fades out, counts as playing: asked for again, it
// would take the channel and lose it at once to the second request.
bool Wingdancer_QvGM::CheckBGM() {
    const Wingdancer_Song song = seriesEntered_ ? Wingdancer_Song::WingdancerGameBGM : Wingdancer_Song::NormalGame;
    if (!GameAudio().IsSongPlayingOnOrWaiting(song)) {
        GameAudio().PlaySong(song);
    }
    return false;
}

// --- The bonus game ---

void Wingdancer_QvGM::Resume() {
    ClassicSlot::Resume();
    if (freeGame.bonusTime) {
        seriesEntered_ = true;
        resumedLead_ = 1;
        freeGame.spins += resumedLead_;
        ShowSeries(true);
        ChangeBake(Round().FreeGameMultiplier);
        CheckBGM();
    }
}

void Wingdancer_QvGM::ShowSeries(bool on) {
    seriesPanel->SetActive(on);
    lineBoard->GetNode().SetActive(!on);
    freeGamePanel->scenery->SetActive(on);
    freeGamePanel->scenery->alpha = 1;
    seriesFactor->SetText(fmt::format("X{}", Round().FreeGameMultiplier));
    LocalUpdate();
}

// A series of 3 keeps the stock free backdrop; 4 and 5 have their own.
void Wingdancer_QvGM::ChangeBake(int multiplier) {
    const bool own = multiplier >= kLeastSeriesFactor && multiplier <= kMostSeriesFactor;
    reelBack->SetSprite(own ? fmt::format("ReelBack{}", multiplier) : std::string("ReelBack"));
    if (freeGamePanel->scenery) {
        freeGamePanel->scenery->Get<Image>().SetSprite(own && multiplier > kLeastSeriesFactor
                                                           ? fmt::format("FreeBackdrop{}", multiplier)
                                                           : std::string("FreeBackdrop"));
    }
}

void Wingdancer_QvGM::LocalUpdate() {
    seriesSpins->SetText(std::to_string(std::max(freeGame.spins, 0)));
}

// The series is left at the start of the round after its last spin.
Routine Wingdancer_QvGM::BeforeSpin() {
    if (FreeGameEnd() && seriesEntered_) {
        seriesEntered_ = false;
        GameAudio().PlaySound(WingdancerGameStart);
        CheckBGM();  // the plain game's song comes back as the exit begins
        seriesSteps.Begin({[this] {
            ShowSeries(false);
            ChangeBake(0);
        }});
        seriesAnim->Play("End");
        co_await seriesSteps.Finish(seriesAnim->ClipLength("End") + kClipGrace);
    }
    co_await ClassicSlot::BeforeSpin();
    CheckBGM();
}

bool Wingdancer_QvGM::IsAtRest() const {
    return IsIdle() && !UserInterfaceInfo().CheckAuto() && MainPlaneManager::Instance()->LoadGame;
}

// The panel first shows one spin more, which its entry takes away; the entry's clip also changes the background.
Routine Wingdancer_QvGM::OpenFreeGame() {
    freeGame.Begin(0, 0);
    resumedLead_ = 0;
    seriesEntered_ = true;
    freeGame.spins = Round().FreeGameRoundTotal + 1;
    ShowSeries(true);
    GameAudio().PlaySound(WingdancerGameStart);
    CheckBGM();
    const int multiplier = Round().FreeGameMultiplier;
    const bool own = multiplier >= kLeastSeriesFactor && multiplier <= kMostSeriesFactor;
    const std::string entry = std::to_string(own ? multiplier - kLeastSeriesFactor : 0);
    seriesSteps.Begin({[this, multiplier] { ChangeBake(multiplier); },
                       [this] {
                           freeGame.spins = Round().FreeGameRoundTotal;
                           LocalUpdate();
                           關閉中獎動畫();
                       }});
    seriesAnim->Play(entry);
    co_await seriesSteps.Finish(seriesAnim->ClipLength(entry) + kClipGrace);
}

// --- Roll ---

// A spin of the series is paid like any other, at the bet that opened it.
void Wingdancer_QvGM::StartRound() {
    ClassicSlot::StartRound();
    if (freeGame.bonusTime && resumedLead_ > 0) {
        freeGame.spins += resumedLead_;
        LocalUpdate();
    }
    if (IsFreeSpin()) {
        MainUser().AddArtCredit(-Room().GetBetUnitValue() * MainUser().LineCount);
        ++seriesSpinsPaid_;
    }
    Linelight();
}

Board Wingdancer_QvGM::ResultBoard() const {
    if (!TsetStaticVar) {
        return ClassicSlot::ResultBoard();
    }
    Board cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
        cells.push_back(Random::Range(Wingdancer, 瓢蟲 + 1));
    }
    return cells;
}

Outcome Wingdancer_QvGM::Evaluate(const Board& board) {
    Outcome wins = CalAllBingoLines(board, stake);
    award_ = OverAllAward(wins);
    const std::optional<int> item = ItemOf(award_);
    itemScore_ = item ? ItemScore(*item, stake.totalBet, BetBase()) : 0;
    jackpot_ = Round().JpGamePoint;
    jackpotCounted_ = false;
    wins.extra += itemScore_ + jackpot_;
    return wins;
}

// No stop sound in the round that opens the series.
void Wingdancer_QvGM::OnReelLanded(int) {
    if (!Round().FreeGameAction) {
        PlayOnce(RollStop);
    } else if (seriesEntered_) {
        PlayOnce(WingdancerGameRollStop);
    }
}

// --- Score ---

// The line wins count up first, then the item and the jackpot join them.
Routine Wingdancer_QvGM::ShowScore() {
    BingoNumberAnimReset();
    ShowWinsUntimed();
    // Each line's win in its box; the full board's below the reels, or the Wingdancer count's when both are won. The
    // boxes show what the award pays at the bet: the series' multiplier is left to the round's win.
    for (const Win& win : outcome.wins) {
        const double pay = win.amount / stake.multiplier;
        if (win.line > 0) {
            lineBoard->Light(AwardKey(win.symbol, win.count));
            MarkLine(win.line, true);
            winShow->ShowTag(win.cells[win.cells.size() / 2], ScoreText(pay));
        } else {
            winShow->ShowAmount(pay);
        }
    }
    if (std::ranges::any_of(outcome.wins, [](const Win& win) { return win.line > 0; })) {
        GameAudio().PlaySound(OtherBingo);
    }
    Flags().跳過滾動紀錄 = false;
    // The board's item comes up with the show, and stands while the lines count.
    if (const std::optional<int> item = ItemOf(award_)) {
        BeginItem(*item);
    }
    double shown = outcome.Total() - outcome.extra;
    // The lines' count runs while their show does: a press that ends the show writes their total at once.
    co_await CountTo(shown, true);
    if (const std::optional<int> item = ItemOf(award_)) {
        co_await ShowItem(*item);
        shown += itemScore_;
        co_await CountTo(shown);
        co_await StateSeconds(kItemAfter);
        // The item's show goes on to the end of its turn.
        itemSteps.Begin({[] {}});
        co_await itemSteps.Finish(itemGlows[*item]->Get<Animator>().ClipLength() + kClipGrace);
        itemGlows[*item]->SetActive(false);
        itemShowing_ = false;
        itemBoard->Clear();
    }
    if (JackpotShareOf(award_, stake.totalBet, BetBase())) {
        co_await ShowJackpot(award_);
    }
    SettleWin();
    jackpotCounted_ = true;
    EndStep();
    co_await CelebrateWin(GetWinCredit_OnlySlot());
    co_await StateSeconds(kEndHold);
    Round().JpGamePoint = 0;
}

// Each step of the state a hundredth of the amount counted to and a bet unit more, on the credit as on the win; the
// last step writes both as they stand once the amount is reached.
Routine Wingdancer_QvGM::CountTo(double win, bool whileShown) {
    const double stride = win / kCountUpSteps + Room().GetBetUnitValue();
    co_await EachTick(
        [=, this] { return CountUpStep(whileShown && !winShow->bingoAnimPlay, win, stride, CreditBeforeShows()); });
}

void Wingdancer_QvGM::BeginItem(int item) {
    itemShowing_ = true;
    itemBoard->Light(ItemAward(item));
    itemGlows[item]->SetActive(true);
    GameAudio().PlaySound(BonusWin);
    GameAudio().PlaySound(OverAllBingo);
}

Routine Wingdancer_QvGM::ShowItem(int item) {
    co_await StateSeconds(kItemShow);
    if (itemBoard->Value(ItemAward(item)).GetText() != "0") {
        GameAudio().PlaySound(BonusWin);
    }
    itemBoard->Value(ItemAward(item)).SetText("0");
}

// The share of the pool that the board has won; below the least bet only the amount, which is then 0.
Routine Wingdancer_QvGM::ShowJackpot(int award) {
    const JackpotShare share = *JackpotShareOf(award, stake.totalBet, BetBase());
    BannerText text{.title = Tr("wingdancer.jackpot"), .headline = ScoreText(jackpot_)};
    if (share.share > 0) {
        text.rows = {{Tr("wingdancer.pool"), ScoreText(jackpot_ / share.share)}, {Tr("wingdancer.share"), share.text}};
    }
    GameAudio().PlaySound(JPGameWin);
    banner->Open(text);
    // The jackpot panel takes the items' place until its clip ends.
    itemBoard->GetNode().SetActive(false);
    jackpotSteps.Begin({[this] {
        banner->Close();
        itemBoard->GetNode().SetActive(true);
    }});
    jackpotShow->GetNode().SetActive(true);
    co_await CountTo(GetWinCredit_OnlySlot());
    jackpotCounted_ = true;
    co_await jackpotSteps.Finish(jackpotShow->ClipLength("WinJP") + kClipGrace);
    jackpotShow->GetNode().SetActive(false);
    itemBoard->GetNode().SetActive(true);
}

void Wingdancer_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    ClassicSlot::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        GameAudio().PlaySong(Wingdancer_Song::MegaWin);
    }
}

// Every line's show ends, which brings every line's number back.
void Wingdancer_QvGM::關閉中獎動畫() {
    ClassicSlot::關閉中獎動畫();
    ClearLineMarks();
    BingoNumberAnimReset();
    GameAudio().StopSong(Wingdancer_Song::MegaWin);
}

}  // namespace gh::wingdancer
