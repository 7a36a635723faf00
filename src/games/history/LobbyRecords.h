// A game's records, which can be read in the machine lobby before taking a seat: the shared history window and a
// button that opens it.
#pragma once

#include <functional>

#include "core/text/Phrase.h"
#include "games/history/GameHistory.h"

namespace gh {

class Node;

// With `sounded`, the window opens with the hall's click and closes with its cancel.
void AddRecordsToLobby(Node& lobby, HistoryDescriptor game, Phrase buttonText, bool sounded = false);

// A hall whose records button lights for a moment as it is tapped and then shows whether the window is open, beside
// a sound button that lights likewise and then shows whether the sound is off. The records window comes back on
// today's dates at each opening and closing, unless `resetsDates` is false: then the descriptor says. Without
// `soundShownAtStart` the sound button keeps its plain look until it is first tapped, whatever the saved state.
void AddLitRecordsAndSound(Node& lobby, HistoryDescriptor game, Phrase buttonText, bool resetsDates = true,
                           bool soundShownAtStart = true);

// The tool plane's sound button in the menu lights for a moment as it is tapped, and then shows whether the sound is
// off, lit as it was while it is.
void LightMenuSoundButton(Node& lobby);

// A lobby whose records window sounds as it opens and closes, and whose tip is a greeting in the reader's language
// (`GiveGreetingInReadersLanguage`): a descriptor's `addToLobby`. With `litRecords`, the records button lights for a
// moment as the window opens or closes, and then shows whether it is open.
std::function<void(Node& lobby)> SoundedRecordsAndGreeting(HistoryDescriptor game, bool litRecords = false);
// The same with the lit records button and sound button of `AddLitRecordsAndSound`; the records window's dates are
// the descriptor's, and the sound button shows the saved state from the start unless `soundShownAtStart` is false.
std::function<void(Node& lobby)> LitRecordsSoundAndGreeting(HistoryDescriptor game, bool soundShownAtStart = true);

}  // namespace gh
