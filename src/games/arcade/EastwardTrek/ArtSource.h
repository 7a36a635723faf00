// Which layout and which art a table has, and the names of its pictures.
#pragma once

#include <string>

#include "base/Shared.h"
#include "games/arcade/lampring/rules/Results.h"
#include "games/arcade/panel/HistoryManager.h"

namespace gh::eastward_trek {

// The second has a panda in place of the pig.
enum class RegionalVersion { Nomal, Islam };

// From the settings "EastwardTrek_RegionalVersion" and "EastwardTrek_BetPlaneVersion".
struct TableVersion : Shared<TableVersion> {
    TableVersion();

    RegionalVersion mRegionalVersion;
    BetPlaneVersion mBetPlaneVersion;
};

namespace ArtSource {

// Of a result key: its character alone, its lamp, and the plate of its colour.
std::string Char(int key);
std::string Lamp(int key);
// The lamp of a key while it is shown as won.
std::string WonLamp(int key);
std::string Plate(int key);
// The score board of a result key's main lamp, framed and filled in its colour.
std::string ColourBoard(int key);
// Spelt out, and as one letter. Empty for an unknown outcome.
std::string ZXH(EGameResultZXH outcome);
std::string Mark(EGameResultZXH outcome);
// Of a special prize: its emblem, and its name. Empty for any other kind.
std::string SpAward(GameType kind);
std::string Word(GameType kind);
// The picture of a bet field, 1 to 15.
std::string Field(int field);

}  // namespace ArtSource
}  // namespace gh::eastward_trek
