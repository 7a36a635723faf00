// The scene, the help and the history that the family's games share.
//
// Beyond the pictures of Tile.h and the kit's, a game's content gives "FreeReelFrame", "MultiplierBoard", "BoostBolt",
// "Mascot", "WideLogo", and both backdrops upright too.
#pragma once

#include "games/history/HistoryRound.h"
#include "games/slots/TopReelCascade/Manager.h"
#include "lobby/HistoryPage.h"
#include "lobby/help/HelpPage.h"

namespace gh::top_reel_cascade {

void BuildCascadeScene(Node& scene, CascadeGame& game, OpeningKeys keys, std::function<Routine(DailyOpening&)> film);

// Shown when the scene opens, unless the player has switched these panels off.
InformationPanelCtrl& AddInformation(Node& scene, const Edition& edition);
std::vector<HelpPage> Help(const Edition& edition);

// The board's wilds wear gold frames with `wildsInGold`, as on the reels.
HistoryRound ReadRecord(const HistoryRow& row, bool wildsInGold = false, const FigureSides& figures = kFigureSides,
                        RecordsLook look = {});

}  // namespace gh::top_reel_cascade
