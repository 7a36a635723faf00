// The steps of a round that every shared table takes, whatever it shows in between.
#pragma once

#include <string>
#include <vector>

#include "core/audio/SysAudioHelper.h"

namespace gh {

// While the server waits for everybody's game end (state 4), sends it in the first frame and every 51 frames after.
class GameEndRepeater {
public:
    // True in the frames of that state.
    bool Update();

private:
    int gameEndWaitCount_ = 0;
};

// A room of a developer's own, for the setting TsetStaticVar, until the server's settings come: these bet units
// ("0.1_0.5_1"), at most 20 a field, credit of 20,000 at a display rate of 100, a smallest start of 0.01, 30 s to
// bet, records for keys 0 to 17 of the seat table and, with `odds`, odds of 1 to 99 (a game whose odds are steps of a
// ladder leaves them to the server).
void SeedTestRoom(const std::string& betUnits, bool odds = true);

// Moves the shown win into the shown credit, a score a frame, and after `longest` seconds the rest at once.
class WinTransfer {
public:
    float longest = 3;
    // Played with each step unless it still plays, and stopped when the count ends; played when the count ends.
    AudioTag stepSound{}, endSound{};
    // The step sound starts again with every step, whether or not it still plays.
    bool stepSoundEveryStep = false;

    // Shows the round's win without its jackpot, and returns it.
    double Begin();
    // One frame. False once there is nothing left to move.
    bool Update(float dt);
    // The shown win is 0, and the shown credit is the real one less the jackpot still to be shown.
    static void Finish();

private:
    void StopStepSound() const;

    float timer_ = 0;
    float transTime_ = 0;
};

// Totals the player's form, takes that off the shown credit, and sends all fifteen amounts.
void SendBetForm();
// The total bet reaches the room's smallest start, so the player is in the round.
bool IsCommittedToRound();
// For a player whose bet the server has refused (BackToWait): no stakes, and the whole credit.
void SitRoundOut();
void PrintBetForm();
// The player's stakes on fields 1 to `fields`, and the pay table's odds for them, 0 where it has none.
std::vector<double> FieldStakes(int fields);
std::vector<int> FieldOdds(int fields);

// A stake, in thousands from 10,000 on; a chip's value, from 1,000 on.
std::string StakeText(double amount);
std::string ChipText(double amount);

}  // namespace gh
