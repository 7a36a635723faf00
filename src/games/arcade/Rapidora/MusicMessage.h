// Every sound of the game goes through one of these cues, which picks the clip, whether it may start again while it
// plays, and for the voices the language: Chinese under simplified Chinese, English under any other.
#pragma once

#include "games/arcade/Rapidora/Rules.h"

namespace gh::rapidora::MusicMessage {

void BetBGM();
void LampBGM();
void YouWin();

void Bet();
void BetFunction();
void BetUnit();
void BetTime(int secondsLeft);

void LightRun_Start();
void LightUp_Main();
void LightUp_Special();
// At the end of a prize's light show; nothing for the kinds without one.
void LightUp_Award(GameType kind);
// A step of a main run.
void LightRun();
// A step of a shoot or of a prize's light show.
void LightRun(GameType kind);
// The colour, and 0.7 s later the logo, of a result key.
void MainLightVocal(int key);
// The voice of the prize that the spin-award board stops on.
void AwardVocal(GameType kind);

void SpinSpecialAward_Open();
void SpinSpecialAward();
void SpinSpecialAward_Close();
void SpinStop();
void SpinSeat();
void SpinAwardPrice(GameType kind);
void ThreeBonusVocal_LuckySeatWin();
// Nothing for a seat that is not 1 to 16.
void ThreeBonusVocal_Seat(int seat);
void ThreeBonusVocal_AwardWin();
void ThreeBonusVocal_Award(GameType kind);
void ScoreBoard(GameType kind);

}  // namespace gh::rapidora::MusicMessage
