// Tidelord8's names for the family's classes.
#pragma once

#include "games/fish/FishGame.h"
#include "games/fish/Sounds.h"
#include "games/fish/seats/FishUIManager.h"

namespace gh {

using Tidelord8_QvGM = fish::FishGame;
using Tidelord8_EFishType = fish::EFishType;
using Tidelord8_WeaponType = fish::WeaponType;
using Tidelord8_SceneType = fish::SceneType;
using Tidelord8_BackgroundType = fish::BackgroundType;
using Tidelord8_PlayerType = fish::PlayerType;
using Tidelord8_CommandType = fish::CommandType;
using Tidelord8_GameInfo = fish::SeatAction;
using Tidelord8_Song = fish::FishSong;
using Tidelord8_Sound = fish::FishSound;
using Tidelord8_UIManager = fish::FishUIManager;

}  // namespace gh
