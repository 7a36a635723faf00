/*
 * Plays the super wild's shows over the reels as timed routines. A starter raises its flag and
 * starts a routine, and the flag drops once that show is over. The arrow show takes the super
 * wild's cell, the directions and the final board from the mailroom, turns the cells ring by ring
 * and hands the final board to the reels at its end. The win show and the celebration both finish
 * in AnimationEnd, which stops all routines, so a step that has to happen must come before it.
 */
#include "games/slots/super_wild/BingoArt.h"

#include "core/Stores.h"
#include "engine/Build.h"
#include "engine/motion/Tween.h"
#include "games/slots/super_wild/Figure.h"
#include "games/slots/super_wild/SuperWildGame.h"
#include "slot/kit/ReelSet.h"

namespace gh::super_wild {
namespace {

constexpr float kJump = 3;  // the arrows fly and the cells change within this
constexpr float kPerDistance = 0.5f;
constexpr float kBurnDelay = 0.1f;
// A celebration of this type plays the big win's sound alone, without its screen.
constexpr int kSongOnly = -10;

void Play(const AudioTag& sound) {
    GameAudio().PlaySound(sound);
}

// True when some winning cell holds SuperWild on the mailroom's final board. Cells past the end of
// that board are passed over, so an empty board gives false instead of a read out of range.
bool SuperWildWins(const SuperWildGame& game) {
    const Board& board = game.mailroom.mResult;
    return game.superWild->ActiveSelf() && std::ranges::any_of(game.outcome.wins, [&](const Win& win) {
               return std::ranges::any_of(
                   win.cells, [&](int cell) { return cell < std::ssize(board) && board[cell] == SuperWild; });
           });
}

}  // namespace

void SuperWild_BingoArtControl::ChangeSlotStart() {
    // Raised before the routine starts, because ChangeSlot can drop it without waiting at all;
    // raised afterwards, it could stay up with no show running.
    changeAnimPlay = true;
    StartRoutine(ChangeSlot());
}

// With no super wild there is nothing to fire, and the show ends at once.
Routine SuperWild_BingoArtControl::ChangeSlot() {
    SuperWildGame& game = *mQvGM;
    const Mailroom& mail = game.mailroom;
    if (mail.coordinate < 0) {
        changeAnimPlay = false;
        co_return;
    }
    if (!game.superWild->ActiveSelf()) {
        game.superWild->SetLocalPosition(game.CalculatePosition());
        game.superWild->SetActive(true);
        game.figure->DisplayArrowTails();
    }
    LogInfo("~~~變牌~~~");
    // A level of 0 still shows as one arrow.
    game.crl_Panel.Arrows->Show(std::max(mail.level, 1));
    co_await Seconds(0.2);
    if (game.crl_Panel.hero) {
        Tweens::PunchScale(*game.crl_Panel.hero, {0.15f, 0.15f, 0}, 0.5);
    }
    co_await Seconds(game.variant.fireWait);
    Play(game.Sound("shoot"));
    co_await Seconds(0.2);
    Tweens::PunchScale(*game.superWild, {0.3f, 0.3f, 0}, 0.6);
    // The cell's own face makes way for the super wild's node, which stands in the same place, and
    // returns when the arrows are done.
    game.reels->Cell(mail.coordinate).face->SetActive(false);
    game.figure->ChangeHead();
    game.figure->DisplayArrows();
    FireArrows();
    // One beat of kPerDistance for each ring of cells, the pace at which FireArrows moves its
    // arrows, so a cell turns as the arrow gets to it.
    for (int around = 1; around <= kFarthest; ++around) {
        co_await Seconds(kPerDistance);
        ChangeCard(around);
    }
    // Waits out the rest of kJump: however many rings there were, the faces come back 3 seconds
    // after the arrows left.
    co_await Seconds(kJump - kFarthest * kPerDistance);
    game.reels->Cell(mail.coordinate).face->SetActive(true);
    game.figure->Idle();
    LogInfo("~~~完成~~~");
    effects->DestroyChildren();
    // The reels take over the final board only now, after ChangeCard has turned the cells one by
    // one.
    game.reels->mResult = mail.mResult;
    changeAnimPlay = false;
}

void SuperWild_BingoArtControl::FireArrows() {
    SuperWildGame& game = *mQvGM;
    const Mailroom& mail = game.mailroom;
    for (int direction = 0; direction < kDirections; ++direction) {
        if (std::ranges::count(mail.fireWays, direction) == 0) continue;
        // Steps outward until Target finds no further cell. A super wild at the edge gets 0 for
        // the directions that leave the board, and no arrow is made for them.
        int farthest = 0;
        while (Target(mail.coordinate, direction, farthest + 1)) ++farthest;
        if (farthest == 0) continue;
        const Vec3 from = game.CalculatePosition();
        Image& arrow = AddImage(*effects, fmt::format("Arrow{}", direction), "Arrow", {from.x, from.y}, {96, 40});
        arrow.GetNode().rotation = {0, 0, kAngles[direction]};
        const Vec2 to = game.reels->CellPosition(*Target(mail.coordinate, direction, farthest));
        // Time grows with distance and the ease is linear, so the arrow passes the nth cell at n *
        // 0.5 seconds. With three cells to cross it flies 1.5 seconds and is destroyed at 1.7.
        Tweens::Move(arrow.GetNode(), {to.x, to.y, 0}, farthest * kPerDistance).SetEase(Ease::Linear);
        arrow.GetNode().DestroyAfter(farthest * kPerDistance + 0.2);
    }
}

void SuperWild_BingoArtControl::ChangeCard(int around) {
    SuperWildGame& game = *mQvGM;
    const Mailroom& mail = game.mailroom;
    for (int target : TargetsAt(mail.coordinate, mail.fireWays, around)) {
        const Vec2 at = game.reels->CellPosition(target);
        Image& burn = AddImage(*effects, fmt::format("Burn{}", target), "Burn", {at.x, at.y}, game.reels->CellSize());
        // The burn stays in full for 0.3 seconds and then fades, so the symbol, swapped after
        // kBurnDelay (0.1), changes while still covered.
        Tweens::Fade(burn.GetNode(), 0, 0.6).SetDelay(0.3);
        // Several cells can turn in one ring; the sound is not started again while it still plays.
        if (!GameAudio().IsSoundPlaying(game.Sound("change"))) {
            Play(game.Sound("change"));
        }
        // Runs after this method has returned, so it looks up the board again and checks that the
        // cell is still on it.
        After(kBurnDelay, [this, target] {
            SuperWildGame& owner = *mQvGM;
            if (target < std::ssize(owner.mailroom.mResult)) {
                owner.reels->Cell(target).Show(owner.mailroom.mResult[target]);
            }
        });
    }
}

void SuperWild_BingoArtControl::AwardAnimationStart() {
    bingoAnimPlay = true;
    StartRoutine(AwardAnimation());
}

Routine SuperWild_BingoArtControl::AwardAnimation() {
    SuperWildGame& game = *mQvGM;
    const bool lines = !game.outcome.wins.empty();
    // Inside a free game scatters do not start this part; there they light lamps in
    // SingleScatterAward.
    const bool scatterWin = game.ScatterCount() >= kTriggerScatters && !game.bonusTime;
    if (lines) {
        Play(game.Sound("payout_1"));
        if (game.outcome.HasWildWin()) {
            game.music.Wild();
        } else {
            game.music.OtherBingo();
        }
        game.winShow->ShowAll({.wins = game.outcome.wins});
        if (SuperWildWins(game)) {
            // The super wild cheers with the line it stands in.
            Tweens::PunchScale(*game.superWild, {0.2f, 0.2f, 0}, 0.8);
        }
        // The payout sound runs longer with more wins: 4 wins give 0.1 seconds, 8 or more give
        // 0.2. The cap must stay under the 0.3 seconds waited below, or AnimationEnd could stop
        // AwardT before it has ended the sound.
        StartRoutine(AwardT(std::clamp(0.025f * static_cast<float>(game.outcome.wins.size()), 0.0f, 0.2f)));
        game.crl_Panel.win_Text->SetText(ScoreText(game.LocalTotalWin));
        game.crl_Panel.Win->SetActive(true);
        co_await Seconds(0.3);
    }
    if (scatterWin) {
        co_await Seconds(game.variant.scatterWait[lines ? 1 : 0]);
        // Clears the line wins first, so that the scatters are shown alone.
        Allclose();
        if (game.variant.introDelay <= 0) Play(game.Sound("bonus_intro"));
        ShowScatters(true);
        if (game.variant.introDelay > 0) {
            co_await Seconds(game.variant.introDelay);
            Play(game.Sound("bonus_intro"));
        }
        co_await Seconds(1);
    }
    if (game.bonusTime) {
        co_await Seconds(0.5);
    }
    // Has to be the last step, as it stops this routine along with the others.
    AnimationEnd();
}

Routine SuperWild_BingoArtControl::AwardT(float seconds) {
    co_await Seconds(seconds);
    GameAudio().StopSound(mQvGM->Sound("payout_1"));
    Play(mQvGM->Sound("payout_1_end"));
}

void SuperWild_BingoArtControl::ShowScatters(bool open) {
    SuperWildGame& game = *mQvGM;
    if (open) {
        game.winShow->ShowCells(game.outcome.scatters.cells);
    }
}

void SuperWild_BingoArtControl::SingleScatterAwardStart() {
    changeAnimPlay = true;
    StartRoutine(SingleScatterAward());
}

// Each scatter lights the next dark lamp; the row holds three.
Routine SuperWild_BingoArtControl::SingleScatterAward() {
    SuperWildGame& game = *mQvGM;
    const Cells& cells = game.outcome.scatters.cells;
    if (cells.empty()) {
        changeAnimPlay = false;
        co_return;
    }
    LampRow& lamps = *game.crl_Panel.mini;
    for (int cell : cells) {
        game.LightCell(game.reels->Cell(cell), true);
        // Capped at the row's length: with two lamps lit, two more scatters light the third and
        // leave it at three.
        lamps.Show(std::min(lamps.Lit() + 1, lamps.Count()));
    }
    game.music.Scatter();
    co_await Seconds(1);
    for (int cell : cells) {
        game.LightCell(game.reels->Cell(cell), false);
    }
    changeAnimPlay = false;
}

void SuperWild_BingoArtControl::CelebrateAnimation_Start(int rank, float second, double winScore) {
    SuperWildGame& game = *mQvGM;
    AwardEnd = true;
    // Types 3 to 6 map to the WinKind one below, so 3 plays kind 2. Any other type but kSongOnly
    // shows and plays nothing and only holds for the given seconds.
    if (rank >= 3 && rank <= 6) {
        game.mBigWinArtController->PlayAward(static_cast<WinKind>(rank - 1), winScore);
        // The loop outlasts the hold: AnimationEnd does not touch it, and it plays on until
        // Allclose stops it.
        GameAudio().PlaySound_Loop(game.Sound("big_win"));
        if (rank - 1 >= static_cast<int>(WinKind::MegaWin)) game.music.MegaWin(1);
    } else if (rank == kSongOnly) {
        GameAudio().PlaySound_Loop(game.Sound("big_win"));
    }
    StartRoutine(CelebrateAnimationKeepTime(second));
    LogInfo("{}  強制停秒: {}", EnumName(static_cast<WinKind>(rank - 1)), second);
}

Routine SuperWild_BingoArtControl::CelebrateAnimationKeepTime(float second) {
    co_await Seconds(second);
    AnimationEnd();
}

void SuperWild_BingoArtControl::AnimationEnd() {
    StopAllRoutines();
    AwardEnd = false;
    bingoAnimPlay = false;
}

// Leaves routines and flags alone, because AwardAnimation calls it halfway through its own run.
void SuperWild_BingoArtControl::Allclose() {
    SuperWildGame& game = *mQvGM;
    game.winShow->Clear();
    for (int cell = 0; cell < kCells; ++cell) {
        game.reels->Cell(cell).Calm();
    }
    if (game.superWild->ActiveSelf()) {
        // A punch may have left the super wild off its normal size.
        game.superWild->scale = {1, 1, 1};
    }
    game.figure->Idle();
    GameAudio().StopSound(game.Sound("big_win"));
    game.music.MegaWin(0);
}

}  // namespace gh::super_wild
