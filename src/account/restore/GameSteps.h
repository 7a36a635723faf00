// The restore steps that belong to one game or a few, where the general-purpose members of the reply carry that
// game's own meanings. The table in SeatRestore.cpp says where each is used.
#pragma once

#include "account/restore/Steps.h"

namespace gh::restore {

// Classic and line slots (ClassicSteps.cpp).
void BetOneLevelUp(const Reply& reply);
void OakTree(const Reply& reply);
void MajorFromStartLimit(const Reply& reply);
void BlazeWhirlBanker(const Reply& reply);
void ClassicFreeMode(const Reply& reply);
void TumblewickWilds(const Reply& reply);
void NoSmallGame(const Reply& reply);
void MultiplierFromPlayMode(const Reply& reply);
void BonusBounds(const Reply& reply);
void SerpentFeature(const Reply& reply);
void LusterFeature(const Reply& reply);
void IngotBoard(const Reply& reply);
void BisonFeature(const Reply& reply);
void MaltFeature(const Reply& reply);
void BingoTimes(const Reply& reply);
void RightFromLeftWilds(const Reply& reply);
void LeftWildsFromMultipliers(const Reply& reply);
void LineMultipliers(const Reply& reply);
void DiggerLists(const Reply& reply);
void DiggerFeature(const Reply& reply);
void CaperBoard(const Reply& reply);
void LinguineFeature(const Reply& reply);
void WendimereFeature(const Reply& reply);

// Slots with independent (bought) games (IndepSteps.cpp).
void StrongroomBoard(const Reply& reply);
void LeYunBoard(const Reply& reply);
void TabbyBonus(const Reply& reply);
void GulchFeature(const Reply& reply);
void OdysseyPlusBoard(const Reply& reply);
void SiroccoMode(const Reply& reply);
void SiroccoFeature(const Reply& reply);
void FalconBoard(const Reply& reply);
void FiestaBoard(const Reply& reply);
void DarlingBoard(const Reply& reply);
bool OutlawBoard(const Reply& reply);
void LotusSecondCells(const Reply& reply);
bool CellsFromPayList(const Reply& reply);
void HeistValues(const Reply& reply);
void JesterWilds(const Reply& reply);
void PrizeFromMode(const Reply& reply);
void RoverPending(const Reply& reply);
void StonegazeJackpots(const Reply& reply);
void StonegazeValues(const Reply& reply);
void IndepMultipliers(const Reply& reply);
void WheelIfSent(const Reply& reply);
void BonusPoints(const Reply& reply);

// Shared tables (TableSteps.cpp).
void FishTable(const Reply& reply);
void GunLevels(const Reply& reply);
void Tidelord8Pool(const Reply& reply);
void ArcadeTable(const Reply& reply);
void RapidoraBounds(const Reply& reply);
void ApeSubGame(const Reply& reply);

}  // namespace gh::restore
