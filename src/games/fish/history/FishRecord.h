// How a fish game's history record reads. Its result is one of:
//
//     0;bullets;kills            plain shots
//     1;fish;multiple            one big fish
//     2;multiple;kills[;bonus]   a special weapon or an awakening
//     3;kills                    a lightning chain
//     4;kill                     a vortex
//
// where kills are "fish,count,win", joined by "_". The weapon, one shot's bet and a special award come with the row.
#pragma once

#include "games/fish/rules/Types.h"
#include "games/history/GameHistory.h"

namespace gh::fish {

// Where a game's records read apart from the others'.
struct FishHistoryStyle {
    // Shots of the lock gun carry the normal gun's mark, and their count stands without an "x".
    bool marksLockAsNormalGun = false;
    // The count of plain shots stands without an "x".
    bool countsBulletsBare = false;
    // A kill whose odds the table gives as 0 shows "0" rather than a dash.
    bool showsZeroOdds = false;
    // The total row's bet is that of the shots: one shot's bet times their count for plain shots, one shot's for a
    // big fish or a special weapon, and none for the rest. Otherwise it is the record's bet.
    bool totalsTheShots = false;
    // A jackpot's row shows the picture of its kind; otherwise a trophy and the kind's name.
    bool picturesJackpots = false;
    // The weapons whose bonus row carries their picture; empty for every weapon's.
    std::vector<WeaponType> bonusPictures{};
    // The bonus row and the special award's row carry no word, only their picture.
    bool wordlessAwardRows = false;
    // The kings' weapons that multiply their kills show a multiple of 1 beside their wins too.
    bool showsMultipleOfOne = false;
    // Odds are written as the history writes its amounts.
    bool oddsAsAmounts = false;
    // A record of a kind beyond the special weapon's shows its weapon's picture and no rows of its own, as one of no
    // kind known; otherwise the lightning chain and the vortex show theirs.
    bool knowsNoChainOrVortex = false;
    // Weapons whose records show another weapon's picture: {weapon, the weapon whose picture it shows}.
    std::vector<std::pair<WeaponType, WeaponType>> picturedAs{};
    // Weapons whose picture carries a small mark on its corner, over the record and on its bonus row.
    std::vector<WeaponType> markedWeapons{};
    // Of those, the weapons whose mark the list leaves off, showing it only over the detail and on its bonus row.
    std::vector<WeaponType> unmarkedInTheList{};
    // Plain shots show the lightning gun's or the lock gun's picture, and the normal gun's for any other weapon;
    // otherwise the picture of the weapon the record names.
    bool plainShotsShowTheBasicGuns = false;
    // A record of a kind beyond the vortex's totals its wins against a bet of 0, written as such; otherwise against the
    // record's bet.
    bool beyondTheKindsTotalsNoBet = false;
    // The total row writes its bet even when it is 0, as a free weapon's record has; otherwise a dash.
    bool totalWritesAZeroBet = false;
    // A kill whose entry lacks its fish, count or win still takes a row, left blank, and the kills after it are read
    // on; otherwise the list of kills ends there.
    bool blanksIncompleteKills = false;
};

// Throws on a record that makes no sense.
HistoryRound ReadFishRecord(const HistoryRow& row, const Numbering& numbering, const FishHistoryStyle& style = {});

// The window's `read` is the record's; its other choices are the game's.
void AddFishHistory(Node& scene, const Numbering& numbering, FishHistoryStyle style = {},
                    HistoryDescriptor window = {});

}  // namespace gh::fish
