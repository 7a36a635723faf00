// Every sound of the game goes through one of these cues, which picks the clip and whether it may start again while
// it plays.
#pragma once

#include "games/arcade/Goalfest2022/Rules.h"

namespace gh::goalfest2022::MusicMessage {

void BetBGM();
void LampBGM();
void YouWinBGM();
// 1 to 3, the shortest to the longest; any other level plays nothing.
void SpecialAwardWinBGM(int level);
void Bet();
void BetFunction();
void BetUnit();
void BetTime(int secondsLeft);
void LightRun_Main();
void LightRun_AllPrizes();
void LightUp_Main();
void SoccerShootOut();
void LightUp_Award(GameType kind);
void ScoreBoardSound(GameType kind);
void Cheer(GameType kind);
// Nothing for the special result.
void MainLightVocal(int result);

}  // namespace gh::goalfest2022::MusicMessage
