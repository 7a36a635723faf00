// For developers: an overlay with the round's internals, and the board and free game of the offline test mode.
#include "core/SysManager.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "games/slots/PayoutTorrent/Manager.h"
#include "lobby/MachineNumberShow.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"

namespace gh::payout_torrent {
namespace {

// The overlay's lines write a flag as "True" or "False", an amount to fifteen significant digits and a time to seven,
// without trailing zeros.
const char* FlagText(bool on) {
    return on ? "True" : "False";
}

std::string AmountText(double amount) {
    return fmt::format("{:.15g}", amount);
}

std::string TimeText(float seconds) {
    return fmt::format("{:.7g}", seconds);
}

}  // namespace

// It exists only while the testers' machine-number display does, and the left Control key shows and hides it.
void PayoutTorrent_QvGM::AddDebugOverlay() {
    if (!MachineNumberShow::Instance()) {
        return;
    }
    // 300 by 300, 50 in from the top left corner of the screen.
    constexpr Vec2 kSize{300, 300};
    constexpr float kInset = 50, kPadding = 4;
    Image& box = Hidden(AddBox(Scenes::Current(), "DebugOverlay", Gray(0, 0.85f), {}, kSize, 4));
    box.GetNode().anchors = Anchors::At({0, 1});
    box.GetNode().pivot = {0, 1};
    box.GetNode().position = {kInset, -kInset};
    SetSorting(box, SortingLayer::Sys);
    const TextStyle style = look::kNote.Sized(16).Colored(kWhite).Aligned(Align::Left, VAlign::Top);
    StartRoutine(
        RunDebugOverlay(AddText(box, "DebugText", "", kSize / 2, kSize - Vec2(2 * kPadding, 2 * kPadding), style)));
}

Routine PayoutTorrent_QvGM::RunDebugOverlay(Ref<Text> text) {
    Node& box = *text->GetNode().Parent();
    // Before the first bet the time counts from the start.
    double askedAt = 0;
    double lastConnected = Time::UnscaledNow();
    for (bool waiting = false;; co_await NextFrame()) {
        if (!std::exchange(waiting, Flags().WaitServerLock) && waiting) {
            askedAt = Time::UnscaledNow();
        }
        if (!Sys().IsConnectionTipShown()) {
            lastConnected = Time::UnscaledNow();
        }
        if (Input::KeyDown(Key::LeftControl)) {
            box.SetActive(!box.ActiveSelf());
        }
        if (box.ActiveSelf()) {
            text->SetText(DisPalyDebug(lastConnected - askedAt));
        }
    }
}

// The state by the game's own names; the score's burst and free game are states of their own.
std::string PayoutTorrent_QvGM::StateName() const {
    if (_S->Is<Slot_State_Reset>()) {
        return "PayoutTorrent_State_Reset";
    }
    if (_S->Is<Slot_State_RollRun>()) {
        return "PayoutTorrent_State_RollRun";
    }
    if (_S->Is<Slot_State_ScoreAnimation>()) {
        switch (phase_) {
            case Phase::Burst: return "PayoutTorrent_State_Burst";
            case Phase::FreeGame: return "PayoutTorrent_State_Extra";
            case Phase::Round: return "PayoutTorrent_State_ScoreAnimation";
        }
    }
    const State& state = *_S->state();
    return ReadableTypeName(typeid(state).name());
}

std::string PayoutTorrent_QvGM::DisPalyDebug(double waited) const {
    const GameInfoGlobal& round = Round();
    std::string cells;
    for (const int symbol : SymbolsOf(round.SlotInfo)) {
        cells += fmt::format("{},", symbol);
    }
    return fmt::format(
        "{}\nCurrentStep：{}\nRespin：{}\nFreeType：{}\nFreeGameTotalWin：{}\nFeatureWin：{}\nBonusTime：{}\n"
        "LocalTotalWin：{}\nGameWinCredit：{}\nBonus：{}\nCanBuyGame：{}\nIsBuySpin：{}\nFreeGameAction：{}\n"
        "ServerNotConnet：{}\nSlot：{}\nTime：{}",
        StateName(), CurrentStep, FlagText(respin), round.FreeType, AmountText(round.FreeGameTotalWin),
        AmountText(round.FeatureWin), FlagText(freeGame.bonusTime), AmountText(LocalTotalWin),
        AmountText(MainUser().GameWinCredit()), AmountText(round.Bonus), FlagText(CanBuyGame()),
        FlagText(InBoughtGame()), FlagText(round.FreeGameAction), FlagText(Sys().IsConnectionTipShown()), cells,
        TimeText(static_cast<float>(waited)));
}

// Random symbols, with at least coutPTA bombs.
Board PayoutTorrent_QvGM::SetResult() const {
    Board board(kGrid.CellCount());
    std::ranges::generate(board, [] { return Random::Range(Grenade, Wild + 1); });
    int missing = coutPTA - std::ssize(CellsWith(board, PTA));
    for (int cell = kGrid.CellCount() - 1; cell >= 0 && missing > 0; --cell) {
        if (board[cell] != PTA && (missing > cell || Random::Source().OneIn(2))) {
            board[cell] = PTA;
            --missing;
        }
    }
    return board;
}

void PayoutTorrent_QvGM::ScatterCal(int extra) {
    constexpr int kFewest = 3;
    const int count = extra + std::ssize(CellsWith(reels->mResult, Scatter));
    if (count >= kFewest && !freeGame.bonusTime) {
        localFreeSpins_ = FreeSpinsFor(count);
    }
}

void PayoutTorrent_QvGM::GrantLocalFreeGame() {
    if (const int spins = std::exchange(localFreeSpins_, 0)) {
        offline::GrantFreeSpins(spins);
        LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", spins, Round().FreeGameMultiplier);
    }
}

}  // namespace gh::payout_torrent
