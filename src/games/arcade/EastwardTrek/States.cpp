/*
 * Gives the duel show this game's own timings, opening roll and sounds. The functions read the
 * prize and the main light from the table's manager, so both must be set before the roll or a call
 * is asked for.
 */
#include "games/arcade/EastwardTrek/States.h"

#include "games/arcade/EastwardTrek/Manager.h"
#include "games/arcade/EastwardTrek/Sounds.h"
#include "games/arcade/lampring/duel/DuelShow.h"

namespace gh::eastward_trek {
namespace {

using Cue = EastwardTrek_Sound;

// Counts on from a first cue, so the clips of a group must stay adjacent and in order in
// EastwardTrek_Sound.
void PlayCue(Cue first, int offset = 0) {
    GameAudio().PlaySound(static_cast<Cue>(ToInt(first) + offset));
}

constexpr DuelShow kShow{.specialRun = 12,
                         .firstSubRun = 2,
                         .subRun = 11,
                         .afterSubRuns = 1,
                         .untilPrizeCall = 5.5f,
                         .prizeCall = 2,
                         .untilResultCall = 3,
                         .boardOpen = 8,
                         .boardShown = 10};

}  // namespace

const DuelShow& DuelShowOf(const QvGM&) {
    return kShow;
}

void OpenRoll(QvGM& game, bool specialRun) {
    game.mRollController->ControllerOpen(game.AwardKind, game.result.bpResult, specialRun);
}

void PlayPrizeWord(const QvGM& game) {
    PlayCue(Cue::Award_Rotation);
    PlayCue(Cue::Char_Wukoun_Win, CharacterOf(game.MainLight()));
}

// The calls of two, three and four lamps and on stand in the order of the prizes.
void PlayPrizeCall(const QvGM& game) {
    PlayCue(Cue::Vocal_2Peat, ToInt(game.AwardKind) - ToInt(GameType::二連));
}

void OnScoreBoardOpen(QvGM&) {
    PlayCue(Cue::MainLight);
}

// Main lights count from 1: light 4 gives offset 3, which is Vocal_RedPig.
void PlayResultCall(const QvGM& game) {
    PlayCue(Cue::Vocal_RedWukoun, game.MainLight() - 1);
}

}  // namespace gh::eastward_trek

namespace gh {

// These stand in gh because a template cannot be explicitly instantiated from a namespace nested
// inside its own.
template class State_OpenAwardOf<eastward_trek::QvGM>;
template class State_OASubOf<eastward_trek::QvGM>;
template class State_ScoreBoardOf<eastward_trek::QvGM>;

}  // namespace gh
