// For developers: an overlay with the round's internals, and the board and free game of the offline test mode.
#include "core/SysManager.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "games/slots/PayoutTorrent/Manager.h"
#include "lobby/MachineNumberShow.h"
#include "slot/Offline.h"

namespace gh::payout_torrent {

// It exists only while the testers' machine-number display does, and the left Control key shows and hides it.
void PayoutTorrent_QvGM::AddDebugOverlay() {
    if (!MachineNumberShow::Instance()) {
        return;
    }
    Image& box = Hidden(AddBox(Scenes::Current(), "DebugOverlay", Gray(0, 0.85f), {-124, 423}, {420, 420}));
    SetSorting(box, SortingLayer::Sys);
    const TextStyle style = look::kNote.Sized(16).Colored(kWhite).Aligned(Align::Left, VAlign::Top);
    StartRoutine(RunDebugOverlay(AddText(box, "DebugText", "", {}, {400, 400}, style)));
}

Routine PayoutTorrent_QvGM::RunDebugOverlay(Ref<Text> text) {
    Node& box = *text->GetNode().Parent();
    double askedAt = Time::UnscaledNow();
    double lastConnected = askedAt;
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

std::string PayoutTorrent_QvGM::DisPalyDebug(double waited) const {
    const GameInfoGlobal& round = Round();
    const State& state = *_S->state();
    std::string cells;
    for (const int symbol : SymbolsOf(round.SlotInfo)) {
        cells += fmt::format("{},", symbol);
    }
    return fmt::format(
        "{}\nCurrentStep：{}\nRespin：{}\nFreeType：{}\nFreeGameTotalWin：{}\nFeatureWin：{}\nBonusTime：{}\n"
        "LocalTotalWin：{}\nGameWinCredit：{}\nBonus：{}\nCanBuyGame：{}\nIsBuySpin：{}\nFreeGameAction：{}\n"
        "ServerNotConnet：{}\nSlot：{}\nTime：{:.2f}",
        ReadableTypeName(typeid(state).name()), CurrentStep, respin, round.FreeType, round.FreeGameTotalWin,
        round.FeatureWin, freeGame.bonusTime, LocalTotalWin, MainUser().GameWinCredit(), round.Bonus,
        indepGameManager->CanBuy(), InBoughtGame(), round.FreeGameAction, Sys().IsConnectionTipShown(), cells, waited);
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
