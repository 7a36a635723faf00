/*
 * Turns each cue into play and stop calls on GameAudio(). Tags written out in full are the same
 * whichever game is playing, while those made through Own come from the game this object refers
 * to. No playing state is kept here: the cues that depend on it ask the audio helper or the round
 * flags when they are called.
 */
#include "games/slots/super_wild/Music.h"

#include "games/slots/super_wild/SuperWildGame.h"
#include "slot/RoundChecks.h"
#include "slot/RoundFlags.h"

namespace gh::super_wild {
namespace {

const AudioTag kRolling = "TFI_reelroll";
const AudioTag kNormal = "TFI_symbol_normal";
const AudioTag kMegaWin = "TFI_megawin";

void Play(const AudioTag& sound) {
    GameAudio().PlaySound(sound);
}

}  // namespace

AudioTag MusicMessage::Own(std::string_view suffix) const {
    return game_.Sound(suffix);
}

void MusicMessage::RollStart() const {
    Play(Own("start"));
}

void MusicMessage::Roll() const {
    // Turbo leaves before either branch, so a loop that is already sounding is not stopped here.
    if (CheckQuick()) return;
    if (Flags().跳過滾動紀錄) {
        GameAudio().StopSound(kRolling, false);
    } else {
        Play(kRolling);
    }
}

void MusicMessage::StopRoll() const {
    if (!GameAudio().IsSoundPlaying(Own("stop"))) Play(Own("stop"));
}

void MusicMessage::ShellLine() const {
    GameAudio().StopSound(kRolling, false);
    Play(Own("scatter_1"));
}

void MusicMessage::BonusIn() const {
    // The free game's own song does not start here; FreeGameBGM does that.
    GameAudio().StopSong(Own("normalbgm"), false);
    Play("TFI_FreeGame_title");
}

void MusicMessage::FreeGameBGM() const {
    GameAudio().PlaySong(Own("bonusbgm"));
}

void MusicMessage::FreeGameOver() const {
    GameAudio().PlaySong(Own("normalbgm"));
    Play("TFI_FreeGame_settlement");
}

void MusicMessage::FreegetFree() const {
    Play("TFI_FreeGame_getfree");
}

void MusicMessage::Wild() const {
    Play("TFI_symbol_wild");
}

void MusicMessage::Scatter() const {
    Play(Own("scatter_1"));
}

void MusicMessage::OtherBingo() const {
    Play(kNormal);
}

void MusicMessage::MegaWin(int on) const {
    if (on == 0) {
        // Ending the loop brings neither song back; that takes a later PlaySong, such as the one
        // in FreeGameOver.
        GameAudio().StopSound(kMegaWin, false);
        return;
    }
    GameAudio().PlaySound_Loop(kMegaWin);
    GameAudio().StopSong(Own("normalbgm"), false);
    GameAudio().StopSong(Own("bonusbgm"), false);
}

void MusicMessage::Wave() const {
    Play(kNormal);
}

void MusicMessage::ReelStop() const {
    const AudioTag stop = Own("stop");
    if ((Flags().跳過滾動紀錄 || CheckQuick()) && GameAudio().IsSoundPlaying(stop)) return;
    Play(stop);
}

}  // namespace gh::super_wild
