// The songs and sounds of the hall's helper, HallAudio(). The names are those of the clips.
#pragma once

#include "base/Enum.h"

namespace gh {

GH_ENUM(Song, MainMusic, JPMusic);

// The Test_ sounds belong to the bet panels: the auto-count slider and its end, the count panel, the settings panel,
// turbo, lines and bet level. 發牌 deals a card.
GH_ENUM(Sound, ButtonClick, ButtonClick01, ButtonCancle, Lobby_Enter, Lobby_Exit, JPCardFlip, FireWork1, FireWork2,
        FireWork3, FireWork4, MoneySound, JPLight, Test_次數調整條, Test_次數調整條end, Test_次數面板開關,
        Test_設定面板開關, Test_設定快速遊戲, Test_設定線數, Test_設定賠率, JPCoin, WinBGM_01, 發牌, JPBingo, jpEf,
        Star, RedEnvelopes, SmallEnvelope, freegame, mag, LuckeyBag, WinBox, Lottery01, Lottery02);

}  // namespace gh
