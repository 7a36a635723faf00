// The sound cues of the family's shows, one operation each: the reels, the win show, the free game's opening and
// settlement, and the mega win that silences the music until the next music check.
#pragma once

#include "core/audio/SysAudioHelper.h"

namespace gh::super_wild {

class SuperWildGame;

class MusicMessage {
public:
    explicit MusicMessage(const SuperWildGame& game) : game_(game) {}

    void RollStart() const;
    // The rolling loop: silent in turbo, cut off once the player stopped the reels.
    void Roll() const;
    void StopRoll() const;
    void ShellLine() const;
    void BonusIn() const;
    void FreeGameBGM() const;
    void FreeGameOver() const;
    void FreegetFree() const;
    void Wild() const;
    void Scatter() const;
    void OtherBingo() const;
    // Not 0: the mega-win loop, with both songs stopped; 0: the loop stops.
    void MegaWin(int on) const;
    void Wave() const;
    // A reel's click; when the reels were stopped at once or in turbo, only when none is sounding.
    void ReelStop() const;

private:
    AudioTag Own(std::string_view suffix) const;

    const SuperWildGame& game_;
};

}  // namespace gh::super_wild
