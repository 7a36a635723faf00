/*
 * Builds the board over one reel and plays its duel as a timed routine. StartDuel starts Duel,
 * which goes from the shot to the blood and the winner's pose and at last sets winIdle_, the flag
 * that WinIdle waits on; FinalDuelWinner shows the result without that sequence. The routines
 * started on the way are kept in running_ for BackToDefault to stop, and it belongs between two
 * duels, since StartDuel does not stop the old ones. Style and cues are read while a duel runs, so
 * they have to be set before it.
 */
#include "games/slots/duel_line/DuelBoard.h"

#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "slot/kit/CellView.h"

namespace gh::duel_line {
namespace {

constexpr float kFallen = 0.4f;
constexpr TextStyle kDuelValue{.size = 40, .outline = 5, .shadow = 2, .wrap = false};

// The sign of facing mirrors the moves: the enemy at the top gets -1 and slides down 26 as it
// shoots, the player's side gets 1 and slides up.
Animator& AddFighter(Node& board, std::string_view name, std::string_view sprite, Vec2 at, float size, float facing) {
    Node& figure = AddImage(board, name, sprite, at, {size, size}).GetNode();
    return figure.Add<Animator>(Clip("Idle", 1.6).Looping().Bob({0, 4}))
        .Add(Clip("Shoot", 0.5).During(0, 0.15).Slide({}, {0, facing * 26}).During(0.15, 0.5).Shake(8, 6))
        .Add(Clip("Fall", 0.6).Turn(0, facing * 70).During(0.3, 0.6).Fade(1, 0.55f))
        .Add(Clip("WinIdle", 1).Looping().Pulse(0.06f))
        .Add(Clip("Win", 0.6).Pop());
}

}  // namespace

std::string MultiplierText(int value) {
    return fmt::format("{}*", value);
}

DuelBoard& DuelBoard::AddTo(NodeArg parent, int reel, Vec2 at, Vec2 size) {
    Node& node = Hidden(AddNode(parent, fmt::format("Duel{}", reel), at, size));
    DuelBoard& board = node.Add<DuelBoard>();
    board.reel_ = reel;
    AddImage(node, "Back", "DuelBack", {}, size);
    // The figures are centred a quarter of the height above and below the middle, so 0.42 of the
    // height keeps them from touching. A reel of 150 by 540 gives min(138, 226.8), so 138.
    const float figure = std::min(size.x * 0.92f, size.y * 0.42f);
    board.enemy = AddFighter(node, "Enemy", "DuelEnemy", {0, size.y * 0.25f}, figure, -1);
    board.player = AddFighter(node, "Player", "DuelPlayer", {0, -size.y * 0.25f}, figure, 1);
    board.upBlood = AddImage(node, "UpBlood", "DuelBlood", {0, size.y * 0.25f}, {figure, figure}).GetNode();
    board.downBlood = AddImage(node, "DownBlood", "DuelBlood", {0, -size.y * 0.25f}, {figure, figure}).GetNode();
    board.upText = AddText(node, "UpText", "", {0, size.y * 0.06f}, {size.x, 50}, kDuelValue);
    board.downText = AddText(node, "DownText", "", {0, -size.y * 0.06f}, {size.x, 50}, kDuelValue);
    board.finalWild = Hidden(AddImage(node, "FinalWild", "Symbol12", {}, SymbolRoom({size.x, size.x}))).GetNode();
    board.finalWild->Add<Animator>(Clip("Show", 0.45).Pop());
    board.finalText = AddText(node, "FinalText", "", {0, -size.x * 0.62f}, {size.x, 60}, kDuelValue.Sized(52));
    board.frame = Hidden(AddImage(node, "Frame", "DuelFrame", {}, size + Vec2(16, 16))).GetNode();
    board.frame->Add<Animator>(Clip("Glow", 0.8).Looping().Blink(1, 0.5f));
    board.upBlood->alpha = board.downBlood->alpha = 0;
    // Outside the board, so that it also shows while the board is hidden.
    Node& trans = AddImage(parent, fmt::format("DuelTrans{}", reel), "DuelTrans", at, size + Vec2(30, 30)).GetNode();
    trans.Add<Animator>(Clip("Flash", 0.5).Fade(1, 0).Zoom(0.9f, 1.15f)).Add(Clip("Off", 0.1).Fade(0, 0));
    trans.alpha = 0;
    board.trans = trans;
    return board;
}

// Tells which side shoots. With 5 against 5 and a winner of 5 it is the player's, or the enemy's
// under enemyWinsTies, while PoseOf gives the enemy either way. A winner equal to neither value
// gives Nobody, and the duel runs without a shot.
DuelBoard::Side DuelBoard::WinnerOf(int winner, int enemyValue, int playerValue) const {
    const Side first = style.enemyWinsTies ? Side::Enemy : Side::Player;
    const Side second = style.enemyWinsTies ? Side::Player : Side::Enemy;
    const auto valueOf = [&](Side side) { return side == Side::Enemy ? enemyValue : playerValue; };
    if (winner == valueOf(first)) {
        return first;
    }
    return winner == valueOf(second) ? second : Side::Nobody;
}

DuelBoard::Side DuelBoard::PoseOf(int winner, int enemyValue, int playerValue) {
    if (winner == enemyValue) {
        return Side::Enemy;
    }
    return winner == playerValue ? Side::Player : Side::Nobody;
}

// The sound is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
Routine DuelBoard::PlayLater(float seconds, AudioTag sound) {
    co_await Seconds(seconds);
    if (!sound.name.empty()) {
        GameAudio().PlaySound(sound);
    }
}

void DuelBoard::StartDuel(int winner, int enemyValue, int playerValue) {
    // Left running, that fade would end in Rest and hide the board in the middle of the new duel.
    Tweens::Kill(GetNode());  // a fade out from the spin before
    GetNode().SetActive(true);
    // The flag and the start time are set before the routine starts, so that WinIdle neither sees
    // the last duel's flag nor counts from its start.
    winIdle_ = false;
    startedAt_ = Time::Now();
    running_.push_back(StartRoutine(Duel(winner, enemyValue, playerValue)));
}

// The waits add up: with shootAfter 0, playerStrike 0.5, winPoseAfter 1.7 and winIdleTime 0.3, a
// win of the player's side shoots at 0, poses at 2.2 and is settled at 2.5 seconds. With no
// winning side the strike takes no time.
Routine DuelBoard::Duel(int winner, int enemyValue, int playerValue) {
    const Side side = WinnerOf(winner, enemyValue, playerValue);
    enemy->Play("Idle");
    player->Play("Idle");
    enemy->GetNode().alpha = player->GetNode().alpha = 1;
    upBlood->alpha = downBlood->alpha = 0;
    if (style.keepsFinalText) {
        finalText->GetNode().SetActive(false);
    } else {
        finalText->SetText("");
    }
    finalWild->SetActive(false);
    frame->SetActive(false);
    upText->SetText(MultiplierText(enemyValue));
    downText->SetText(MultiplierText(playerValue));

    co_await Seconds(style.shootAfter);
    if (side == Side::Player) {
        player->Play("Shoot");
        enemy->Play("Fall");
        running_.push_back(StartRoutine(PlayLater(style.gunAfter, cues.gun)));
        running_.push_back(StartRoutine(PlayLater(0.2f, cues.hurtVoice)));
        running_.push_back(StartRoutine(PlayLater(0.2f, cues.hurt1)));
        running_.push_back(StartRoutine(PlayLater(0.5f, cues.hurt2)));
    } else if (side == Side::Enemy) {
        enemy->Play("Shoot");
        player->Play("Fall");
        running_.push_back(StartRoutine(PlayLater(style.enemyGunAfter, cues.gun)));
        running_.push_back(StartRoutine(PlayLater(0.3f, cues.weapon)));
    }
    co_await Seconds(side == Side::Player ? style.playerStrike : side == Side::Enemy ? style.enemyStrike : 0);
    running_.push_back(StartRoutine(ShowBlood(side)));
    co_await Seconds(style.winPoseAfter);

    // The winner's pose opens and settles into its idle: the moment the manager waits for.
    const Side pose = PoseOf(winner, enemyValue, playerValue);
    // This ending skips winIdleTime and does not dim the loser to kFallen.
    if (style.closesWithShot) {
        if (pose != Side::Nobody) {
            (pose == Side::Enemy ? enemy : player)->Play("Shoot");
        }
        SettleOnWinner(pose, winner);
        winIdle_ = true;
        co_return;
    }
    if (pose != Side::Nobody) {
        (pose == Side::Enemy ? enemy : player)->Play("Win");
    }
    if (style.finalWithPose) {
        SettleOnWinner(pose, winner);
    }
    co_await Seconds(style.winIdleTime);
    if (pose != Side::Nobody) {
        (pose == Side::Enemy ? enemy : player)->Play("WinIdle");
        (pose == Side::Enemy ? player : enemy)->GetNode().alpha = kFallen;
    }
    if (!style.finalWithPose) {
        SettleOnWinner(pose, winner);
    }
    // Set last, so that whoever waits finds the pose and the multiplier in place.
    winIdle_ = true;
}

void DuelBoard::SettleOnWinner(Side pose, int winner) {
    if (pose != Side::Nobody) {
        ShowFinal(winner);
    } else {
        ShowFinalAsItIs();
    }
    upText->SetText("");
    downText->SetText("");
    // The blood's fade has to be over by now, or it would raise the alpha again: bloodAfter 0.6
    // and bloodTime 1 end at 1.6, ahead of a winPoseAfter of 1.7.
    upBlood->alpha = downBlood->alpha = 0;
}

Routine DuelBoard::ShowBlood(Side side) {
    co_await Seconds(style.bloodAfter);
    if (side == Side::Nobody) {
        co_return;
    }
    // The loser bleeds.
    Node& blood = *(side == Side::Player ? upBlood : downBlood);
    Tween fade = Tweens::Fade(blood, 1, style.bloodTime);
    if (style.bloodLinear) {
        fade.SetEase(Ease::Linear);
    }
}

void DuelBoard::ShowFinal(int value) {
    finalText->SetText(MultiplierText(value));
    ShowFinalAsItIs();
}

void DuelBoard::ShowFinalAsItIs() {
    finalWild->SetActive(true);
    finalWild->Get<Animator>().Play("Show");
    finalText->GetNode().SetActive(true);
}

void DuelBoard::FinalDuelWinner(int winner, int enemyValue, int playerValue) {
    if (style.frameOnFinal) {
        frame->SetActive(true);
    }
    // Without this exit, PoseOf would match the 0 of a reel without a duel to the enemy's 0 and
    // show a pose.
    if (winner == 0) {
        return;
    }
    const Side side = PoseOf(winner, enemyValue, playerValue);
    GetNode().SetActive(true);
    upBlood->alpha = downBlood->alpha = 0;
    upText->SetText("");
    downText->SetText("");
    if (!cues.finalWin.name.empty()) {
        GameAudio().PlaySound(cues.finalWin);
    }
    if (side != Side::Nobody) {
        const AudioTag& voice = side == Side::Enemy ? cues.enemyVoice : cues.playerVoice;
        if (!voice.name.empty()) {
            GameAudio().PlaySound(voice);
        }
    }
    if (!cues.finalGun.name.empty() && (side != Side::Nobody || style.finalGunAlways)) {
        const float after = side == Side::Enemy ? style.enemyFinalGunAfter : style.finalGunAfter;
        running_.push_back(StartRoutine(PlayLater(after, cues.finalGun)));
    }
    if (side == Side::Nobody) {
        ShowFinalAsItIs();
        return;
    }
    (side == Side::Enemy ? enemy : player)->Play("Win");
    ShowFinal(winner);
}

Wait DuelBoard::WinIdle() const {
    constexpr double kMargin = 0.5;
    // The winner is not known here, so the longer strike counts: 0 + max(0.5, 0.3) + 1.7 + 0.3 +
    // 0.5 makes 3 seconds. A board still hidden ends the wait at once, so StartDuel comes first.
    const double longest = style.shootAfter + std::max(style.playerStrike, style.enemyStrike) + style.winPoseAfter +
                           style.winIdleTime + kMargin;
    return Until([this, longest] { return winIdle_ || !IsShown() || Time::Now() - startedAt_ > longest; });
}

void DuelBoard::Flash() {
    trans->Get<Animator>().Play("Flash");
}

void DuelBoard::BackToDefault(float fade) {
    // The routines stop first, since one that wakes later could show parts of the board or play a
    // sound after the reset.
    for (RoutineHandle& routine : running_) {
        routine.Stop();
    }
    running_.clear();
    winIdle_ = false;
    frame->SetActive(false);
    Node& node = GetNode();
    Tweens::Kill(node);
    if (fade > 0 && node.ActiveSelf()) {
        Tweens::Fade(node, 0, fade).OnComplete([this] { Rest(); });
        return;
    }
    Rest();
}

void DuelBoard::Rest() {
    finalWild->SetActive(false);
    // The board is hidden before its alpha returns to 1, so that a faded one does not show again
    // for a moment.
    GetNode().SetActive(false);
    GetNode().alpha = 1;
}

}  // namespace gh::duel_line
