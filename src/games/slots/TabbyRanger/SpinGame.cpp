// The boots spin game. The broadcast that opens it holds all of it: every cell's level after each of the eight
// rounds, and per cell the value printed on it and the credit it pays. The board plays it out.
#include "engine/Scenes.h"
#include "engine/motion/Tween.h"
#include "games/slots/TabbyRanger/Manager.h"
#include "games/slots/TabbyRanger/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotScene.h"

namespace gh::tabby_ranger {
namespace {

using enum TabbyRanger_Sound;
using Song = TabbyRanger_Song;

// In seconds.
constexpr float kTitle = 3;
constexpr float kBoardOpening = 1;
constexpr float kCellGap = 0.1f;  // the cells stop one at a time, in cell order
constexpr float kTurboWait = 0.15f;
constexpr float kStepDelay = 0.3f;  // between the steps of both passes
constexpr float kAfterRaise = 0.5f;
constexpr float kBoardEnd = 1;
constexpr float kPayOutLead = 1.5f;
constexpr float kCoinGap = 0.1f;
constexpr float kCoinsLand = 1.5f;
constexpr float kDoorCoinGap = 1.5f;
constexpr float kCoinFlight = 0.8f;
constexpr float kBootsStir = 0.45f;  // a cell's landing
// A level-3 boots draws a spray of coins from each lower boots: each starts within this many points of the cell's
// centre and flies for a time between the two.
constexpr int kSprayCoins = 30;
constexpr float kSpread = 40;
constexpr float kSprayShortest = 0.6f;
constexpr float kSprayLongest = 1.0f;
constexpr float kSprayCoinSize = 34;
constexpr float kBoardDone = 1;
constexpr float kBigWin = 3.5f;
constexpr float kSettlementOpen = 1.2f;
constexpr float kSettlementShown = 6;
constexpr float kSettlementClosing = 2;
constexpr float kAfterClose = 1;
constexpr float kBackToGame = 1.5f;
constexpr float kPanelFadeIn = 0.5f;
constexpr int kBigWinLevel3s = 2;

Cells CellsAt(const std::vector<int>& levels, int symbol) {
    Cells cells;
    for (int cell = 0; cell < std::ssize(levels); ++cell) {
        if (levels[cell] == symbol) {
            cells.push_back(cell);
        }
    }
    return cells;
}

void SprayCoins(const Node& from, const Node& to, Ref<Node> scoreBoard) {
    for (int k = 0; k < kSprayCoins; ++k) {
        const Vec2 offset{Random::Between(-kSpread, kSpread), Random::Between(-kSpread, kSpread)};
        Node& coin = AddNode(Scenes::Current(), "SprayCoin", from.WorldPosition().XY() + offset);
        SetSorting(coin, SortingLayer::Default, kFeatureOrder + 1);
        AddImage(coin, "Picture", "Coin", {}, {kSprayCoinSize, kSprayCoinSize}).preserveAspect = true;
        const float seconds = Random::Between(kSprayShortest, kSprayLongest);
        coin.DestroyAfter(seconds);
        Tweens::MoveWorld(coin, to.WorldPosition(), seconds).SetEase(Ease::InQuad).OnComplete([scoreBoard] {
            if (scoreBoard) {
                scoreBoard->Get<Animator>().Play("Coin");
            }
        });
    }
}

}  // namespace

SpinLists TabbyRanger_QvGM::StoredLists() const {
    return {.levels = Round().LeftWild_X, .values = Round().RightWild_X, .amounts = Round().JPGameInfo};
}

Routine TabbyRanger_QvGM::PlaySpinGame() {
    co_await OpenSpinGame();
    for (int round = 0; round < kSpinRounds; ++round) {
        co_await SpinRound(round);
        co_await RaiseRound(round);
    }
    co_await PayOut();
    co_await CloseSpinGame(false);
}

// The title over the board of single cells, which takes the reels' place at once and shows no boots yet; then the
// score board, and as it has opened the boots that opened the game lock at level 1.
Routine TabbyRanger_QvGM::OpenSpinGame() {
    GameAudio().PlaySound(TRA_SpinGame_title);
    關閉中獎動畫();
    for (const int cell : boots_.cells) {
        reels->Cell(cell).Pulse(true);
    }
    banner->Open({.title = Tr("tr.spin_game"), .note = Tr("tr.spin_game_note")});
    ShowBackdrop(2);
    const Board empty(kCells, none);
    board_->Open(empty, {});
    reels->GetNode().SetActive(false);
    spinGame_->SetActive(true);
    // The bought game's frame makes way for the board, and comes back with its settlement.
    if (Round().IndepGameMode == 1) {
        boughtFrame_->SetActive(false);
    }
    bonus.spinTime = true;
    bonus.bonusspins += kSpinRounds;
    Flags().準備完成 = false;
    MainPlaneManager::Instance()->LockExit(true);
    co_await Seconds(kTitle);
    banner->Close();

    for (const int cell : boots_.cells) {
        reels->Cell(cell).Pulse(false);
    }
    level_Boots = StartingLevels(reels->mResult);
    Cells held;
    for (int cell = 0; cell < kCells; ++cell) {
        if (level_Boots[cell] != none) {
            held.push_back(cell);
        }
    }
    board_->Open(empty, held);
    PlaceScoreBoard(freeGame.bonusTime);
    scoreBoard_->SetActive(true);
    scoreBoard_->Get<Animator>().Play("Show");
    GameAudio().PlaySound(TRA_SpinGame_panelOP);
    spinTotal = 0;
    spinWin_->Set(0);
    ShowSpinsLeft();
    PlayGameSong(Song::TRA_SpinGame_BGM);
    co_await Seconds(kBoardOpening);
    GameAudio().PlaySound(TRA_SpinGame_panelST);

    GameAudio().PlaySound(TRA_symbolLV1coin);
    for (const int cell : held) {
        board_->Repaint(cell, level_Boots[cell]);
        ShowBootsCell(cell, true);
    }
}

// The cells without boots spin and stop one by one; the new boots among them are held from then on.
Routine TabbyRanger_QvGM::SpinRound(int round) {
    GameAudio().PlaySound(cues.reelStart);
    --bonus.bonusspins;
    ShowSpinsLeft();
    ++spinRound;
    const std::vector<int> levels = lists_.Round(round);
    // A held boots that the round leaves as it was takes no symbol of the round; every other cell takes the round's.
    for (int cell = 0; cell < kCells; ++cell) {
        const bool stays = level_Boots[cell] != none && level_Boots[cell] == levels[cell];
        lastSpinCells_[cell] = stays ? none : levels[cell];
    }
    Board next = level_Boots;
    Cells caught;
    for (int cell = 0; cell < kCells; ++cell) {
        if (level_Boots[cell] == none && levels[cell] == Boots_spin) {
            next[cell] = Boots_spin;
            caught.push_back(cell);
        }
    }
    // A held boots that the round raises lands again as its cell's turn comes, and rings as a new one does.
    Cells rising;
    for (int cell = 0; cell < kCells; ++cell) {
        if (level_Boots[cell] != none && IsBoots(levels[cell]) && levels[cell] != level_Boots[cell]) {
            rising.push_back(cell);
        }
    }
    Cells order;
    if (CheckQuick()) {
        order = {0};  // then all the others together
    } else {
        for (int cell = 0; cell < kCells; ++cell) {
            order.push_back(cell);
        }
    }
    const float gap = CheckQuick() ? kTurboWait : kCellGap;
    cellsQuick_ = false;
    StartRoutine(RingCellStops(std::move(rising), order, gap));
    co_await board_->SpinInOrder(next, caught, order, gap);
    co_await StateSeconds(times.settle);
}

// Each cell rings its stop as its turn comes, whether it spins or holds a boots, unless the ring before still sounds;
// the last turn of the order stops every cell it left out, and a quick stop every cell at once, those already stopped
// again. A held boots that the round raises rings as a new one does.
Routine TabbyRanger_QvGM::RingCellStops(Cells rising, Cells order, float gap) {
    std::vector<bool> rung(kCells, false);
    for (std::size_t turn = 0; turn < order.size(); ++turn) {
        co_await Until([this, until = Time::Now() + gap] { return Time::Now() >= until || cellsQuick_; });
        const bool quick = cellsQuick_;
        const bool last = quick || turn + 1 == order.size();
        for (int cell = 0; cell < kCells; ++cell) {
            if ((rung[cell] && !quick) || (cell != order[turn] && !last)) {
                continue;
            }
            PlayOnce(cues.reelStop);
            if (!rung[cell] && std::ranges::count(rising, cell) > 0) {
                GameAudio().PlaySound(TRA_BootsHit);
            }
            rung[cell] = true;
        }
        if (quick) {
            co_return;
        }
    }
}

// New boots lock, then boots rise to level 2, then to level 3; each step rings once, at its first cell.
Routine TabbyRanger_QvGM::RaiseRound(int round) {
    const LevelUps ups = RaiseLevels(level_Boots, lists_.Round(round));
    const auto raise = [this](const Cells& cells, int level, const AudioTag& sound) {
        if (!cells.empty()) {
            GameAudio().PlaySound(sound);
        }
        for (const int cell : cells) {
            board_->Repaint(cell, level);
            ShowBootsCell(cell, true);
        }
    };
    raise(ups.locked, Boots_spin, TRA_symbolLV1coin);
    co_await Seconds(kStepDelay);
    raise(ups.toLevel2, Boots_spinL2, TRA_symbolLV2coin);
    co_await Seconds(kStepDelay);
    raise(ups.toLevel3, Boots_spinL3, TRA_symbolLV3change);
    co_await Seconds(kAfterRaise);
}

// Level 1 and level 2 boots show their values one by one and add them to the total; each level-3 boots draws coins
// from all of them, and from the level-3 boots before it, and then adds its own.
Routine TabbyRanger_QvGM::PayOut() {
    // The free game's box stays as it is until the settlement has gone, and then waits for the next free spin.
    AnimEnd = false;
    scoreBoard_->Get<Animator>().Play("End");
    GameAudio().PlaySound(TRA_SpinGame_panelED);
    co_await Seconds(kBoardEnd);
    const std::vector<int> last = lists_.Round(kSpinRounds - 1);
    const Cells level1 = CellsAt(last, Boots_spin);
    const Cells level2 = CellsAt(last, Boots_spinL2);
    const Cells level3 = CellsAt(last, Boots_spinL3);
    const auto light = [this](const Cells& cells) {
        for (const int cell : cells) {
            board_->reels->Cell(cell).Frame(true, LevelColor(LevelOf(board_->reels->mResult.at(cell))));
        }
    };
    const auto shake = [this](const Cells& cells) {
        for (const int cell : cells) {
            board_->reels->Cell(cell).Land();
        }
    };
    // Each level writes its values in its own colour.
    const auto pay = [this, &last](int cell) {
        board_->reels->Cell(cell).label->style.color = LevelColor(LevelOf(last.at(cell)));
        board_->reels->Cell(cell).SetLabel(std::to_string(lists_.Value(cell)));
        board_->reels->Cell(cell).Pulse(true);
        SpinWinAdd(lists_.Amount(cell));
    };

    co_await Seconds(kPayOutLead);
    GameAudio().PlaySound(TRA_symbolLV1change);
    light(level1);
    co_await Seconds(kStepDelay);
    GameAudio().PlaySound(TRA_symbolLV2change);
    light(level2);
    co_await Seconds(kStepDelay);
    GameAudio().PlaySound(TRA_symbolLV1shake);
    shake(level1);
    co_await Seconds(kStepDelay);
    for (const int cell : level1) {
        GameAudio().PlaySound(TRA_symbolLV1pay);
        co_await Seconds(kStepDelay);
        pay(cell);
        co_await Seconds(kStepDelay);
    }
    co_await Seconds(level1.empty() ? 0 : kStepDelay);
    GameAudio().PlaySound(TRA_symbolLV2shake);
    shake(level2);
    co_await Seconds(kStepDelay);
    for (const int cell : level2) {
        GameAudio().PlaySound(TRA_symbolLV2pay);
        co_await Seconds(kStepDelay);
        pay(cell);
        co_await Seconds(kStepDelay);
    }
    co_await Seconds(level2.empty() ? 0 : kStepDelay);
    co_await Seconds(kStepDelay);

    Cells lower = level1;
    lower.insert(lower.end(), level2.begin(), level2.end());
    std::ranges::sort(lower);
    const auto spray = [this](int from, int to) {
        SprayCoins(board_->reels->Cell(from).GetNode(), board_->reels->Cell(to).GetNode(), scoreBoard_);
    };
    // One coin from an earlier level-3 boots, which pays it out as it leaves; the boots that collects takes it in
    // and rings, and the score board with it.
    const auto fly = [this](int from, int to) {
        FlashPaidBoots(from);
        Fly("Coin", board_->reels->Cell(from).GetNode(), board_->reels->Cell(to).GetNode(), kCoinFlight, 56)
            .OnComplete([this, to] {
                FlashPaidBoots(to);
                scoreBoard_->Get<Animator>().Play("DoorCoin");
                GameAudio().PlaySound(TRA_symbolLV3payend);
            });
    };
    for (std::size_t k = 0; k < level3.size(); ++k) {
        const int cell = level3[k];
        board_->reels->Cell(cell).Land();
        GameAudio().PlaySound(TRA_symbolLV3pay);
        co_await Seconds(kStepDelay);
        GameAudio().PlaySound(TRA_symbolLV3paycoin);
        for (const int from : lower) {
            spray(from, cell);
            co_await Seconds(kCoinGap);
        }
        board_->reels->Cell(cell).Pulse(true);
        co_await Seconds(kCoinsLand);
        GameAudio().PlaySound(TRA_symbolLV3payend);
        if (k > 0) {
            GameAudio().PlaySound(TRA_symbolLV3paycoin2);
            for (std::size_t earlier = 0; earlier < k; ++earlier) {
                fly(level3[earlier], cell);
                co_await Seconds(kDoorCoinGap);
            }
        }
        pay(cell);
        Tweens::Scale(board_->reels->Cell(cell).label->GetNode(), 1.2f, 1).SetEase(Ease::InOutExpo);
    }
    SettleWin();
    scoreBoard_->Get<Animator>().Play("Done");
    co_await Seconds(kBoardDone);
}

// Two or more level-3 boots bring the big win first; then the settlement, and back to the game it came from.
Routine TabbyRanger_QvGM::CloseSpinGame(bool restored) {
    if (!restored && lists_.FinalCount(3) >= kBigWinLevel3s) {
        GameAudio().PlaySound(TRA_SpinGame_bigwin);
        Routine bigWin = banner->Show({.title = Tr("tr.spin_big_win"), .headline = ScoreText(spinTotal)}, kBigWin);
        co_await bigWin;
    }
    // The score board makes way for the settlement as it comes, and a bought game's frame comes back with a played
    // one. In the base game and on a free game's last spin the buy button wakes with it, as far as the price allows.
    scoreBoard_->SetActive(false);
    if (!restored && Round().IndepGameMode == 1) {
        boughtFrame_->SetActive(true);
    }
    buyAtSpinSettlement_ = !restored && (!Round().FreeGameAction || IsLastFreeSpin());
    SetPhrase(*settlement_.title, Tr("tr.spin_game"));
    settlement_.boughtMark->SetActive(false);
    settlement_.amount->Set(spinTotal);
    settlement_.root->SetActive(true);
    settlement_.root->Get<Animator>().Play("Show");
    GameAudio().PlaySound(TRA_SpinGame_settlement);
    if (!restored) {
        co_await Seconds(kSettlementOpen);
        // Inside a free game its total joins the free game's win, in one taken up again too, whose win so far holds
        // only the spins before. One that opens with the free game is part of the opening spin's win anyway.
        if (Round().FreeGameRoundTotal >= 1) {
            freeGame.bonusWin += spinTotal;
        }
        for (int cell = 0; cell < kCells; ++cell) {
            board_->reels->Cell(cell).SetLabel("");
            board_->reels->Cell(cell).Pulse(false);
            board_->reels->Cell(cell).Frame(false);
        }
        spinGame_->SetActive(false);
        reels->GetNode().SetActive(true);
        if (IsLastFreeSpin()) {
            FreeSpinGameEnd = true;
        }
    }
    // Shown once: the store keeps the total for a seat that is taken up again before the end, and nothing else.
    Round().LBonus = Round().JpBonusPoint = 0;
    Flags().準備完成 = false;
    co_await SettlementClose(restored);
}

// The settlement stands whole until it goes, 6 s and 2 s on.
Routine TabbyRanger_QvGM::SettlementClose(bool restored) {
    co_await Seconds(kSettlementShown);
    // A settlement taken up again gives the game its own backdrop and song back as it starts to close; back in the base
    // game the base game's song comes then too.
    if (restored) {
        ShowBackdrop(freeGame.bonusTime ? 1 : 0);
        PlayGameSong(freeGame.bonusTime ? cues.freeSong : cues.normalSong);
    } else if (!freeGame.bonusTime) {
        PlayGameSong(cues.normalSong);
    }
    co_await Seconds(kSettlementClosing);
    settlement_.root->SetActive(false);
    // A free game's box, which stayed through the spin game, goes with the settlement and fades in again below.
    if (!restored && freeGame.bonusTime) {
        freeGamePanel->GetNode().SetActive(false);
    }
    // The reel background only: a bought free game that went back to the base game under the spin game keeps the base
    // game's backdrop.
    ShowReelBackground(freeGame.bonusTime ? 1 : 0);
    LocalUpdate();
    // A played spin game is over here: back in the base game its win is celebrated, and inside a free game the next
    // free spin's count or the free game's own settlement starts, while the game comes back under them.
    if (!restored) {
        StartRoutine(BackToGame(restored));
        co_return;
    }
    co_await BackToGame(restored);
}

// The game's own panel and song again, a second after the settlement has gone, and the spin button 1.5 s later. The
// next round may have begun meanwhile, and what it has taken stays its own: the exit that a purchase holds, and the
// spin button and the player's presses once a spin has been asked for, a purchase armed or a free game's opening
// holds the idle.
Routine TabbyRanger_QvGM::BackToGame(bool restored) {
    const int moves = nextRoundMoves_;
    co_await Seconds(kAfterClose);
    // The free game's panel fades in again a second after the settlement has gone; its box with the spins and the win
    // comes back as the next free spin starts.
    if (Node& box = freeGamePanel->GetNode(); !box.ActiveSelf()) {
        box.SetActive(true);
        if (freeGame.bonusTime) {
            box.alpha = 0;
            Tweens::Fade(box, 1, kPanelFadeIn);
        }
    }
    if (freeGame.bonusTime) {
        AnimEnd = true;
    }
    // Back in a free game its song comes again.
    if (!restored && freeGame.bonusTime) {
        PlayGameSong(cues.freeSong);
    }
    if (!freeGame.bonusTime && !buyHeld_) {
        MainPlaneManager::Instance()->LockExit(false);
    }
    co_await Seconds(kBackToGame);
    const auto* idle = _S->As<Slot_State_Reset>();
    if (nextRoundMoves_ != moves || buy_->IsOpen() || (idle != nullptr && !idle->狀態鎖)) {
        co_return;
    }
    Flags().準備完成 = true;
    Flags().按鈕點擊紀錄 = false;
    Flags().跳過滾動紀錄 = false;
}

// A seat left before a spin game's settlement shows that settlement again, with the total the server kept.
Routine TabbyRanger_QvGM::RestoreSpinSettlement() {
    MainPlaneManager::Instance()->LockExit(true);
    PlayGameSong(Song::TRA_SpinGame_BGM);
    ShowBackdrop(2);
    spinTotal = Round().LBonus + Round().JpBonusPoint;
    co_await CloseSpinGame(true);
}

void TabbyRanger_QvGM::ShowBootsCell(int cell, bool lit) {
    CellView& view = board_->reels->Cell(cell);
    view.Land();
    view.Frame(lit, LevelColor(LevelOf(board_->reels->mResult.at(cell))));
}

// A paid boots stirs once and goes on with its win.
void TabbyRanger_QvGM::FlashPaidBoots(int cell) {
    board_->reels->Cell(cell).Land();
    After(kBootsStir, [this, cell] { board_->reels->Cell(cell).Pulse(true); });
}

void TabbyRanger_QvGM::SpinWinAdd(double amount) {
    if (!bonus.spinTime) {
        return;
    }
    spinTotal += amount;
    spinWin_->Set(spinTotal);
}

void TabbyRanger_QvGM::ShowSpinsLeft() {
    spinsLamps_->Show(bonus.bonusspins);
    spinsCount_->SetText(std::to_string(bonus.bonusspins));
}

}  // namespace gh::tabby_ranger
