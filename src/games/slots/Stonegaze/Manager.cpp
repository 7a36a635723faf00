#include "games/slots/Stonegaze/Manager.h"

#include "core/store/SysPlayerController.h"
#include "games/slots/Stonegaze/Sounds.h"
#include "platform/Device.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/kit/ValueLabels.h"

namespace gh::stonegaze {
namespace {

constexpr float kJackpotShow = 1.7f;
constexpr float kIdleMusicAfter = 5;
constexpr double kGoldCashAbove = 3;    // times the total bet
constexpr int kFirstLevelPicture = 13;  // the Stonegaze symbol of levels 1 to 4; level 0 is the symbol's own

const char* JackpotName(Stonegaze_Jackpot kind) {
    switch (kind) {
        case Stonegaze_Jackpot::Mini: return "MINI";
        case Stonegaze_Jackpot::Minor: return "MINOR";
        case Stonegaze_Jackpot::Major: return "MAJOR";
        case Stonegaze_Jackpot::Grand: return "GRAND";
        default: return "";
    }
}

AudioTag JackpotSound(Stonegaze_Jackpot kind) {
    switch (kind) {
        case Stonegaze_Jackpot::Mini: return SG_snd_prog_mini;
        case Stonegaze_Jackpot::Minor: return SG_snd_prog_minor;
        case Stonegaze_Jackpot::Major: return SG_snd_prog_major;
        case Stonegaze_Jackpot::Grand: return SG_snd_prog_grand;
        default: return {};
    }
}

}  // namespace

Stonegaze_QvGM::Stonegaze_QvGM() {
    cues = {.normalSong = SG_bgm_normal_reel,
            .freeSong = SG_bgm_bonus_reel,
            .reelStart = SG_snd_reel_spin_1,
            .reelStop = SG_snd_reel_stop,
            .anticipation = SG_snd_reel_delay,
            .win = SG_snd_symbol_hit,
            .scatterWin = SG_snd_scatter_hit,
            .celebration = SG_snd_coin_loop,
            .freeGameStart = SG_snd_bonus_opening_1,
            .settlement = SG_snd_bonus_ending};
    tick = Tick::FixedStep;
}

void Stonegaze_QvGM::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(Emerald, Scatter + 1); };
    // A reel takes the round's height as its result comes in.
    reels->onMayStop.Subscribe(*this, [this](int reel) { reels->ReelAt(reel).ShowRows(reelCount[reel]); });
    indepMgr->onOpen.Subscribe(*this, [] { GameAudio().PlaySound(SG_snd_qs_open); });
    indepMgr->onCancel.Subscribe(*this, [] { GameAudio().PlaySound(SG_snd_qs_close); });
    indepMgr->onConfirm.Subscribe(*this, [] { GameAudio().PlaySound(SG_snd_qs_click); });
    SingleBetGame::OnStart();
    GameAudio().PlaySound(SG_snd_welcome);
    CheckBGM();
    ShowLevel();
    Vibrate();
}

bool Stonegaze_QvGM::CheckBGM() {
    GameAudio().PlaySong(freeGame.bonusTime ? SG_bgm_bonus_reel : SG_bgm_normal_reel);
    return true;
}

void Stonegaze_QvGM::押注變更() {
    SingleBetGame::押注變更();
    ShowLevel();
}

int Stonegaze_QvGM::SetStonegazeLevel() {
    return LevelOf(Room().GetBetUnitValue(), Round().JPGameInfo);
}

double Stonegaze_QvGM::JackpotPrize(Stonegaze_Jackpot kind) {
    const size_t index = static_cast<size_t>(kind) - static_cast<size_t>(Stonegaze_Jackpot::Mini);
    const std::vector<double>& board = Round().JackpotBoard;
    return index < board.size() ? board[index] * Room().GetBetUnitValue() : 0;
}

// A seat without a round shows random symbols three to a reel.
void Stonegaze_QvGM::ShowFirstBoard() {
    const Board stored = SymbolsOf(Round().SlotInfo);
    const bool blank = std::ranges::all_of(stored, [](int symbol) { return symbol <= Emerald; });
    cash_ = Round().SlotSymbolBonus;
    jackpots_ = Round().LeftWild_X;
    if (std::ssize(stored) != kGrid.CellCount() || blank) {
        SetReelCount({3, 3, 3, 3, 3});
        reels->ShowRandom();
    } else {
        SetReelCount(HeightsOf(stored));
        reels->Show(stored);
    }
    for (int reel = 0; reel < kReels; ++reel) {
        reels->ReelAt(reel).ShowRows(reelCount[reel]);
    }
    ShowWays(waysCount);
}

// A purchase leaves the shown credit as the request goes out, and takes no bet when the reels start.
void Stonegaze_QvGM::SendBet() {
    MainUser().AddArtCredit(-purchase);
    SingleBetGame::SendBet();
}

double Stonegaze_QvGM::CreditDeducten() {
    return purchase > 0 ? MainUser().ArtCredit() : SingleBetGame::CreditDeducten();
}

// Left alone for five seconds, the game turns to quieter music; the next spin brings the reels' back.
void Stonegaze_QvGM::OnIdle() {
    SingleBetGame::OnIdle();
    idleMusic_ = After(kIdleMusicAfter, [this] {
        idle_ = true;
        GameAudio().PlaySong(SG_bgm_nospin);
        GameAudio().PlaySound(SG_snd_bridge);
    });
}

void Stonegaze_QvGM::StartRound() {
    idleMusic_.Stop();
    if (std::exchange(idle_, false)) {
        CheckBGM();
    }
    cash_ = Round().SlotSymbolBonus;
    jackpots_ = Round().LeftWild_X;
    SingleBetGame::StartRound();
    SetReelCount(HeightsOf(reels->mResult));
    if (isReelChange) {
        GameAudio().PlaySound(SG_snd_ways_1);
    }
}

void Stonegaze_QvGM::SetReelCount(const Heights& heights) {
    reelCount = heights;
    isReelChange = std::ranges::any_of(heights, [](int height) { return height > kLeastRows; });
    waysCount = WaysOf(heights);
}

void Stonegaze_QvGM::ShowWays(int ways) {
    shownWays_ = ways;
    if (wayNum) {
        SetPhrase(*wayNum, Tr("sg.ways", ways));
    }
}

void Stonegaze_QvGM::ShowLevel() {
    if (!levelText) {
        return;
    }
    const int level = SetStonegazeLevel();
    const std::vector<int>& payouts = Round().RightWild_X;
    const std::string upTo =
        level < std::ssize(payouts) ? CreditText(Room().GetBetUnitValue() * payouts[level]) : std::string("......");
    SetPhrase(*levelText, Tr("sg.level", level + 1, upTo));
    if (const int before = std::exchange(shownLevel_, level); before >= 0 && before != level) {
        GameAudio().PlaySound(SG_snd_change_bet_1_1);
    }
}

Outcome Stonegaze_QvGM::Evaluate(const Board& board) {
    Outcome result = AwardCal(board, cash_, stake.totalBet);
    result.extra = JackpotWin(result, jackpots_, Round().JackpotBoard, stake.betUnit);
    if (TsetStaticVar && result.scatters.isWin) {
        offline::GrantFreeSpins(FreeGamesFor(result.scatters.Count()));
    }
    return result;
}

bool Stonegaze_QvGM::Anticipates(int reel) const {
    return reel >= 2 && !freeGame.bonusTime && FollowsScatters(reel);
}

void Stonegaze_QvGM::PaintCell(CellView& view, int cell) {
    const int symbol = reels->mResult.at(cell);
    const int level = SetStonegazeLevel();
    view.Show(symbol == Stonegaze && level > 0 ? kFirstLevelPicture + level - 1 : symbol);
    // Boxes stand on reels 2 to 4: on the Stonegaze symbols, and in free games on every symbol.
    const bool boxed = kGrid.ReelOf(cell) >= 2 && (symbol == Stonegaze || IsFreeSpin());
    const double value = cell < std::ssize(cash_) ? cash_[cell] : 0;
    ShowCellValue(view, boxed ? value : 0, kGoldCashAbove * stake.totalBet);
    if (const Stonegaze_Jackpot kind = JackpotAt(jackpots_, cell); boxed && kind != Stonegaze_Jackpot::None) {
        view.SetLabel(JackpotName(kind));
    }
}

void Stonegaze_QvGM::OnReelLanded(int reel) {
    SingleBetGame::OnReelLanded(reel);
    if (const int scatters = outcome.scatters.UpTo(reel); scatters > outcome.scatters.UpTo(reel - 1)) {
        constexpr std::array kAppear{SG_snd_scatter_appear_1, SG_snd_scatter_appear_2, SG_snd_scatter_appear_3,
                                     SG_snd_scatter_appear_4, SG_snd_scatter_appear_5};
        GameAudio().PlaySound(kAppear[std::clamp(scatters, 1, 5) - 1]);
    }
    if (reel == kReels - 1 && std::ranges::any_of(kGrid.CellsOf(reel), [this](int cell) {
            return JackpotAt(jackpots_, cell) != Stonegaze_Jackpot::None;
        })) {
        GameAudio().PlaySound(SG_snd_prog_appear);
    }
    int ways = 1;
    for (int each = 0; each < kReels; ++each) {
        ways *= each <= reel ? reelCount[each] : kLeastRows;
    }
    if (ways != shownWays_) {
        GameAudio().PlaySound(SG_snd_reel_expand_1);
        GameAudio().PlaySound(SG_snd_ways_2);
    }
    ShowWays(ways);
}

// The jackpot boxes that the ways run through come up one after another.
Routine Stonegaze_QvGM::ShowFeatures() {
    for (int cell : WonJackpotCells(outcome, jackpots_)) {
        const Stonegaze_Jackpot kind = JackpotAt(jackpots_, cell);
        GameAudio().PlaySound(JackpotSound(kind));
        Vibrate();
        co_await banner->Show({.title = JackpotName(kind), .headline = CreditText(JackpotPrize(kind))}, kJackpotShow);
    }
    co_await SingleBetGame::ShowFeatures();
}

// A bought game opens on reels grown to their full 3087 ways.
Routine Stonegaze_QvGM::OpenFreeGame() {
    const bool bought = Round().IndepGameMode == 1;
    GameAudio().PlaySound(bought ? SG_snd_bonus_opening_2 : SG_snd_bonus_opening_1);
    if (bought) {
        GameAudio().PlaySound(SG_snd_reel_expand_2_1);
        ShowWays(WaysOf({3, 3, kMostRows, kMostRows, kMostRows}));
    }
    co_await SingleBetGame::OpenFreeGame();
    if (bought) {
        GameAudio().PlaySound(SG_snd_reel_expand_2_2);
    }
}

}  // namespace gh::stonegaze
