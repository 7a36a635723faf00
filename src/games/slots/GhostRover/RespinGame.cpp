/*
 * Plays a hold-and-spin game whose boards, wheel values and awards are already settled in the info
 * handed to Play; the routines here pace it, sound it and add up the win. Play runs the opening,
 * the respins, the boost wheels, the collection and the closing one after another. info_.pots
 * keeps the values as they came, pots_ takes what the wheels add, and the collection reads both.
 * Play ends with the screen and its last banner still up, and Close puts them away.
 */
#include "games/slots/GhostRover/RespinGame.h"

#include <numeric>

#include "engine/Input.h"
#include "engine/motion/Particles.h"
#include "games/slots/GhostRover/Manager.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "slot/kit/SingleBetGame.h"

namespace gh::ghost_rover {
namespace {

constexpr Color kBoostColor = Rgb(0xFF9A2E);

// In seconds.
constexpr float kStopSoundDelay = 0.15f;
// A board or the wheel rests this long before its round is scored.
constexpr float kAfterStop = PLGameData::StepTimeUnite[2];
constexpr float kWheelTime = 3.5f;
constexpr float kBigMultAwardWaitTime = 3;
constexpr float kGrandBigMultAwardWaitTime = 5;
constexpr float kAwardBoardAppears = 0.4f;
constexpr float kCollectStep = 0.5f;
constexpr float kClosingTime = 5;
constexpr float kLabelPop = 1.5f;
constexpr float kLabelPopsAfter = 0.3f;
constexpr float kLabelSettles = 0.2f;
constexpr int kTireSparks = 10;

struct AwardLook {
    const char* title;
    GhostRover_Sound voice;
};
// By BigAward, from Mini on.
constexpr std::array<AwardLook, 4> kAwardLooks{{{"slot.mini", jackpot_mini_vo1},
                                                {"slot.minor", jackpot_minor_vo1},
                                                {"slot.major", jackpot_major_vo1},
                                                {"slot.grand", jackpot_grand_vo1}}};

// The card of the board just opened is the last; the one it replaces may not be gone yet.
Node* NewestNote(const Node& banner) {
    // A board has to be open already, since the last child of BannerRoot is taken without asking
    // whether there is one.
    const Node& root = banner.Child("BannerRoot");
    return root.Child(root.ChildCount() - 1).FindChild("BannerNote");
}

Routine StopWheelLater(Ref<ReelSet> wheel, Ref<Animator> gear) {
    co_await Seconds(kWheelTime);
    gear->Play(kGearStops);
    wheel->StopAll();
}

}  // namespace

void TireParticle(CellView& view) {
    Node& sparks = AddNode(view, "TireParticle");
    sparks.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                        .burst = kTireSparks,
                                        .life = {0.35f, 0.6f},
                                        .speed = {100, 260},
                                        .size = {20, 40},
                                        .color = kBoostColor,
                                        .additive = true});
    sparks.DestroyAfter(0.7);
}

// The server hears of the end of every board and wheel, as of a round: of the board that brought the tires before the
// game opens, of each later one once it has been scored, and of the last one after the collection.
Routine GhostRover_RespinGameManager::Play(GhostRover_RespinGameInfo info) {
    info_ = std::move(info);
    // The wheels change this copy; the collection still asks info_.pots which cells had a value of
    // their own.
    pots_ = info_.pots;
    winMoney = 0;
    SendTime_GameEnd();
    co_await GameProcessing();
    const int respins = std::ssize(info_.respins);
    const int wheels = std::ssize(info_.wheels);
    // The collection must come before the last report. With 3 boards and 2 wheels there is 1
    // report at the opening, 3 after the boards and 2 after the wheels, with the collection before
    // the sixth; with 3 boards and no wheel it comes before the fourth.
    for (int index = 0; index < respins; ++index) {
        co_await Respin(index);
        if (index + 1 == respins && wheels == 0) {
            co_await CollectAwardTextProcessing();
        }
        SendTime_GameEnd();
    }
    if (wheels > 0) {
        co_await BoostGameProcessing();
    }
    for (int index = 0; index < wheels; ++index) {
        co_await BoostRespin(index);
        co_await AwardTextProcessing(index);
        if (index + 1 == wheels) {
            co_await CollectAwardTextProcessing();
        }
        SendTime_GameEnd();
    }
    // Neither loop has run here, so the collection pays the tires of the base board and no further
    // report follows the opening one.
    if (respins == 0 && wheels == 0) {
        co_await CollectAwardTextProcessing();
    }
    co_await GameEndProcessing();
}

void GhostRover_RespinGameManager::Close() {
    game_->banner->Close();
    // Set only if a collection outside a free game got as far as showing money; the round's text
    // then takes over the count reached so far.
    if (freeWinText_) {
        FreeWinTextCtrl(false);
    }
    BgSetting(false);
    MainPlaneManager::Instance()->LockExit(CheckFreeGame());
}

void GhostRover_RespinGameManager::OnFrame() {
    skipBigAward_ = skipBigAward_ || Input::PointerDown();
}

// Every column is told to stop at once, and frames the cell that it lacks; the stop sounds one time for them all.
void GhostRover_RespinGameManager::QuickResult() {
    board_->reels->QuickResult();
    // The pending sounds are dropped before PlayStopSoon adds the new one, or that one would be
    // stopped with them.
    for (RoutineHandle& sound : std::exchange(stopSounds_, {})) {
        sound.Stop();
    }
    for (int column = 0; column < kGrid.Reels(); ++column) {
        board_->FrameLastCell(column);
    }
    PlayStopSoon();
}

void GhostRover_RespinGameManager::PlayStopSoon() {
    std::erase_if(stopSounds_, [](const RoutineHandle& sound) { return !sound.IsRunning(); });
    stopSounds_.push_back(After(kStopSoundDelay, [] { music::Play(reel_stop); }));
}

Routine GhostRover_RespinGameManager::GameProcessing() {
    const Cells tires = TiresOn(info_.base);
    Flags().準備完成 = false;
    MainPlaneManager::Instance()->LockExit(true);
    game_->關閉中獎動畫();
    game_->winShow->HideAmount();
    game_->winShow->ShowCells(tires);
    // The board is set up now, full columns framed with their sound, though it shows only after the opening board.
    for (std::size_t full = FullColumnsOf(tires).size(); full > 0; --full) {
        music::Play(respin_reel_full);
    }
    music::Play(reel_notify1);
    music::Play(bonus_show);
    music::PlayAny(respin_wheel_vo1, respin_wheel_vo2);
    co_await Seconds(1.5);

    Vibrate();
    music::PlayAny(board_respin_enter_vo1, board_respin_enter_vo2);
    music::Play(board_respin_enter_open);
    game_->banner->Open(
        {.title = Tr("rover.respin"), .headline = std::to_string(kRespins), .note = Tr("rover.respin_note")});
    FingerTouchState(false);
    co_await Seconds(3);

    music::BGMCtrl(bgm_respin);
    music::Play(respin_board_appear);
    music::Play(board_respin_enter_close);
    game_->banner->Close();
    game_->winShow->Clear();
    // Until the repaint below, PaintCell draws the tires plain, without their values, so this has
    // to be cleared before Open.
    showsValues_ = false;
    BgSetting(true);
    // The sound of the full columns was played above; without this flag onColumnFull would play it
    // a second time.
    quietColumns_ = true;
    board_->Open(info_.base, tires);
    quietColumns_ = false;
    Board wheel(kGrid.Reels());
    std::ranges::generate(wheel, [] { return Random::Range(Score1, X5 + 1); });
    wheel_->SetActive(true);
    wheel_->Show(wheel);
    gear_->Play(kGearIdle);
    MaskWheel({});
    SetAwardFrame({});
    AwardMultAnim({});
    collectScore_->SetActive(false);
    collectPlate_->SetActive(false);
    boostSpins_.root->SetActive(false);
    spins_.root->SetActive(true);
    spins_.Show(kRespins);
    co_await Seconds(1);

    music::Play(respin_lizheng);
    // Now the values appear. Repainting the tires is enough, as PaintCell draws the other cells
    // the same way with this flag on or off.
    showsValues_ = true;
    for (int cell : tires) {
        board_->reels->Repaint(cell);
        board_->reels->Cell(cell).Land();
        PopLabel(board_->reels->Cell(cell));
    }
    co_await Seconds(2);
}

// The value comes up large once the tire has turned, and settles.
void GhostRover_RespinGameManager::PopLabel(CellView& view) {
    Node& label = view.label->GetNode();
    label.SetActive(false);
    label.SetScale(kLabelPop);
    After(kLabelPopsAfter, [label = Ref<Node>(label)] {
        if (label) {
            label->SetActive(true);
            Tweens::Scale(*label, 1.f, kLabelSettles);
        }
    });
}

Routine GhostRover_RespinGameManager::Respin(int index) {
    const auto& respin = info_.respins[index];
    spins_.Show(respin.RespinTimes);
    Flags().準備完成 = true;
    co_await board_->Spin(respin.board, respin.caught, PLGameData::RollStopTimeUnite[SpeedLevel()] / kGrid.CellCount());
    Flags().準備完成 = false;
    co_await Seconds(kAfterStop);
    // A new tire brings the count back to three, the last board's too, except the one that fills the board with
    // wheels to come: that board goes straight on to the boost.
    const bool last = index + 1 == std::ssize(info_.respins);
    if (!respin.caught.empty() && !(last && info_.IsFull() && !info_.wheels.empty())) {
        music::Play(respin_reset_3);
        spins_.Show(kRespins);
    }
}

// The respins' counter stays up beside the boost's.
Routine GhostRover_RespinGameManager::BoostGameProcessing() {
    boostSpins_.root->SetActive(true);
    boostSpins_.Show(0);
    music::Play(respin_board_change);
    co_await Seconds(0.5);

    const std::vector<int> columns = info_.FullColumns();
    SetAwardFrame(columns);
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const bool full = std::ranges::count(columns, kGrid.ReelOf(cell)) > 0;
        MaskTire(cell, !full);
        if (full) {
            board_->reels->Cell(cell).Land();
            TireParticle(board_->reels->Cell(cell));
        }
    }
    board_->HideLastCellFrames();
    music::BGMCtrl(bgm_wheel);
    music::Play(respin_boost_start);
    // The wheels may outnumber the lamps: with 7 wheels and 5 lamps the count stops at 5. The
    // limit also keeps the lamp number within the five sounds below. Both sides have the same row,
    // so the first one answers for both.
    const int lamps = std::min<int>(std::ssize(info_.wheels), boostSpins_.rows.front()->Count());
    for (int lamp = 1; lamp <= lamps; ++lamp) {
        boostSpins_.Show(lamp);
        boostSpins_.Play(lamp - 1, kBoostSpinStart);
        music::PlayNumber(respin_board_1, respin_board_5, lamp);
        co_await Seconds(1);
    }

    board_->FrameFullColumns(kBoostColor);
    music::Play(respin_reel_full);
    co_await Seconds(1);
    music::Play(respin_boost_show);
}

Routine GhostRover_RespinGameManager::BoostRespin(int index) {
    constexpr float kLampBurnsOut = 1.5f;
    // Wheels still to come after this one. Of 3 wheels the first leaves 2: Show lights lamps 0 and
    // 1, and Run sets lamp 2 flickering, the one being used up. The delayed Show(2) then puts it
    // out, well before the wheel is told to stop after 3.5 seconds.
    const int left = std::ssize(info_.wheels) - index - 1;
    boostSpins_.Show(left);
    boostSpins_.Run(left);
    After(kLampBurnsOut, [this, left] { boostSpins_.Show(left); });
    music::Play(respin_wheel_spin);
    std::vector<int> everyColumn(kGrid.Reels());
    std::iota(everyColumn.begin(), everyColumn.end(), 0);
    MaskWheel(everyColumn);
    AwardMultAnim({});
    // The sideways reel counts its cells from the right, while the wheel's values come by column
    // from the left. Values 1, 2, 3, 4, 5 go in as 5, 4, 3, 2, 1, and WheelCell counts back in the
    // same way.
    wheel_->mResult.assign(info_.wheels[index].rbegin(), info_.wheels[index].rend());
    gear_->Play(kGearSpins);
    wheel_->ReelRoll(StopWheelLater(wheel_, gear_));
    co_await Until([this] { return wheel_->AtRest(); });
    MaskWheel(info_.FullColumns());
    AwardMultAnim(info_.FullColumns());
    co_await Seconds(kAfterStop);
    music::Play(respin_wheel_stop);
}

Routine GhostRover_RespinGameManager::AwardTextProcessing(int index) {
    const std::vector<int> columns = info_.FullColumns();
    for (int column : columns) {
        WheelCell(column).Frame(true);
    }
    co_await Seconds(columns.empty() ? 0 : 1);
    for (int column : columns) {
        for (int cell : kGrid.CellsOf(column)) {
            // The values fly to the column's cells side by side, since the routines are started
            // and not awaited. One flight takes 0.8 + 0.5 + 0.5 = 1.8 seconds, so the 3 seconds
            // below must stay longer than that: the pots have to be changed before the next
            // column, and before the collection reads them.
            StartRoutine(AddBonusShow(column, info_.wheels[index][column], cell));
        }
        WheelCell(column).Frame(false);
        co_await Seconds(3);
    }
    co_await Seconds(2);
}

// The running total stands over the wheel, which stays.
Routine GhostRover_RespinGameManager::CollectAwardTextProcessing() {
    collectPlate_->SetActive(true);
    collectScore_->SetActive(true);
    collectScore_->SetText(ScoreText(0));
    board_->HideFrames();
    for (int cell : info_.tires) {
        MaskTire(cell, false);
        board_->reels->Cell(cell).Land();
    }
    music::Play(bonus_appear);
    co_await Seconds(0.8);

    // A cell without a value of its own shows nothing, though what a wheel gave it counts.
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (!info_.pots[cell].IsEmpty()) {
            co_await CollectTire(cell);
        }
        // The pot's own money is added here, jackpot awards in ShowBigAward. A tire with a jackpot
        // award of 100 and 30 in money takes a count of 0 to 100 inside CollectTire and to 130
        // here.
        winMoney += pots_[cell].score;
        ShowWinMoney();
    }
    if (info_.IsFull()) {
        music::Play(respin_grand_show);
        co_await Seconds(kCollectStep);
        // A full board wins the Grand on top of what its tires have paid; a multiplier of 0 leaves
        // the award board without a label.
        co_await ShowBigAward(BigAward::Grand, info_.awards.GrandAward, 0);
    }
    ShowWinMoney();
    co_await Seconds(1);
    collectScore_->SetActive(false);
    collectPlate_->SetActive(false);
}

Routine GhostRover_RespinGameManager::CollectTire(int cell) {
    // The reference is held across the waits, so pots_ may not be resized while a tire is being
    // collected.
    const Pot& pot = pots_[cell];
    CellView& view = board_->reels->Cell(cell);
    view.Frame(true);
    view.Land();
    music::Play(pot.jackpot == BigAward::None ? respin_pots_jiesuan : respin_jackpot_jiesuan);
    if (pot.jackpot != BigAward::None) {
        co_await Seconds(1);
        co_await ShowBigAward(pot.jackpot, pot.JackpotWin(info_.awards), pot.mult);
        co_await Seconds(kCollectStep);
    }
    if (pot.score > 0) {
        AddColloctScoreText(pot.score, false);
        co_await Seconds(kCollectStep);
    }
    view.Frame(false);
    MaskTire(cell, true);
}

// Any press closes the board.
Routine GhostRover_RespinGameManager::ShowBigAward(BigAward kind, double award, int mult) {
    // Mini is 1 and takes entry 0, Grand is 4 and takes entry 3. None has no entry, so CollectTire
    // asks for it first; at() throws on an index outside the table.
    const AwardLook& look = kAwardLooks.at(static_cast<int>(kind) - 1);
    // A press from before this board would close it at once.
    skipBigAward_ = false;
    music::Play(jackpot_board);
    // The multiplier's label comes up once the board has appeared.
    game_->banner->Open(
        {.title = Tr(look.title), .headline = ScoreText(award), .note = mult > 0 ? std::to_string(mult) : ""});
    Node* multLabel = mult > 0 ? NewestNote(game_->banner->GetNode()) : nullptr;
    if (multLabel) {
        multLabel->SetActive(false);
    }
    After(kAwardBoardAppears, [multLabel = Ref<Node>(multLabel), voice = look.voice] {
        if (multLabel) {
            multLabel->SetActive(true);
            music::Play(jackpot_board_multi);
        }
        music::Play(voice);
    });
    // The limit counts from now, so the 0.4 seconds until the label and the voice come up are part
    // of it: 5 seconds for the Grand, 3 for the others.
    const double until = Time::Now() + (kind == BigAward::Grand ? kGrandBigMultAwardWaitTime : kBigMultAwardWaitTime);
    co_await Until([this, until] { return skipBigAward_ || Time::Now() >= until; });
    music::Play(jackpot_board_close);
    game_->banner->Close();
    co_await Seconds(kCollectStep);
    AddColloctScoreText(award, true);
    winMoney += award;
}

// Outside a free game the free game's win text keeps count too; the shown win waits for the closing.
void GhostRover_RespinGameManager::ShowWinMoney() {
    collectScore_->SetText(ScoreText(winMoney));
    if (!game_->freeGame.bonusTime) {
        FreeWinTextCtrl(true);
    }
}

void GhostRover_RespinGameManager::FreeWinTextCtrl(bool on) {
    freeWinText_ = on;
    if (on) {
        game_->winShow->HideAmount();
    } else {
        // The cast isn't checked, so game_ has to be a GhostRover_QvGM. The text gets the whole
        // count, a 0 emptying it.
        static_cast<GhostRover_QvGM&>(*game_).WinTextShow(winMoney);
    }
    game_->freeGamePanel->LocalUpdate(game_->freeGame);
}

Routine GhostRover_RespinGameManager::GameEndProcessing() {
    music::PlayAny(board_respin_exit_vo1, board_respin_exit_vo2);
    // The base reels get their new board while this screen is still up, so that it is there when
    // Close takes the screen away.
    RespinGameChangeNormalGame();
    game_->banner->Open(TotalWinText(winMoney));
    FingerTouchState(false);
    co_await Seconds(kClosingTime);
}

void GhostRover_RespinGameManager::FingerTouchState(bool state) const {
    if (FingerTouch) {
        FingerTouch->SetActive(state);
    }
}

// The base reels take the last board, but keep their sticky tires.
void GhostRover_RespinGameManager::RespinGameChangeNormalGame() const {
    Board board = board_->reels->mResult;
    for (int cell : info_.tires) {
        // A cell that held TireWild_Orange on the base board gets it back; any other tire, from
        // the base board or caught later, becomes a plain Tire.
        board[cell] = info_.base[cell] == TireWild_Orange ? TireWild_Orange : Tire;
    }
    game_->reels->Show(std::move(board));
}

}  // namespace gh::ghost_rover
