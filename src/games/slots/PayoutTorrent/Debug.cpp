// For developers: an overlay with the round's internals, and the board of the offline test mode.
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "games/slots/PayoutTorrent/Manager.h"
#include "lobby/MachineNumberShow.h"

namespace gh::payout_torrent {

// It exists only while the testers' machine-number display does, and the left Control key shows and hides it.
void PayoutTorrent_QvGM::AddDebugOverlay() {
    if (!MachineNumberShow::Instance()) {
        return;
    }
    Image& box = Hidden(AddBox(Scenes::Current(), "DebugOverlay", Gray(0, 0.8f), {-150, 400}, {400, 440}));
    SetSorting(box, SortingLayer::Sys);
    const TextStyle style = look::kNote.Sized(16).Colored(kWhite).Aligned(Align::Left, VAlign::Top);
    StartRoutine(RunDebugOverlay(AddText(box, "DebugText", "", {}, {380, 420}, style)));
}

Routine PayoutTorrent_QvGM::RunDebugOverlay(Ref<Text> text) {
    Node& box = *text->GetNode().Parent();
    double askedAt = Time::UnscaledNow();
    for (bool waiting = false;; co_await NextFrame()) {
        if (!std::exchange(waiting, Flags().WaitServerLock) && waiting) {
            askedAt = Time::UnscaledNow();
        }
        if (Input::KeyDown(Key::LeftControl)) {
            box.SetActive(!box.ActiveSelf());
        }
        if (box.ActiveSelf()) {
            text->SetText(DisPalyDebug(Time::UnscaledNow() - askedAt));
        }
    }
}

std::string PayoutTorrent_QvGM::DisPalyDebug(double waited) const {
    const GameInfoGlobal& round = Round();
    std::string cells;
    for (const int symbol : SymbolsOf(round.SlotInfo)) {
        cells += fmt::format("{},", symbol);
    }
    return fmt::format(
        "CurrentStep：{}\nRespin：{}\nFreeType：{}\nFreeGameTotalWin：{}\nFeatureWin：{}\nBonusTime：{}\n"
        "LocalTotalWin：{}\nGameWinCredit：{}\nBonus：{}\nCanBuyGame：{}\nIsBuySpin：{}\nFreeGameAction：{}\n"
        "Slot：{}\nTime：{:.2f}",
        CurrentStep, respin, round.FreeType, round.FreeGameTotalWin, round.FeatureWin, freeGame.bonusTime,
        LocalTotalWin, MainUser().GameWinCredit(), round.Bonus, indepGameManager->CanBuy(), InBoughtGame(),
        round.FreeGameAction, cells, waited);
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

}  // namespace gh::payout_torrent
