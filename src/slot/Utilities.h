// Small components that slot scenes share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/text/TargetLanguage.h"
#include "engine/widgets/Pointer.h"

namespace gh {

namespace CoroutineManager {

// Starts a routine that outlives the scene.
RoutineHandle DoCoroutine(Routine routine);

}  // namespace CoroutineManager

// Holds the flag "Big" of its node's animator while it is pressed.
class ButtonController : public PointerHandler {
public:
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
};

// An area that acts when a press on it is released.
class SlotPanelControl : public PointerHandler {
public:
    void OnRelease(const PointerEvent&) override { myEvent.Raise(); }

    Event<> myEvent;
};

// A developer's panel of drop-down lists, one per cell, that gives the board for offline play. It hides itself.
class _VirtualPanelControl : public Component {
public:
    void OnCreate() override;
    void OnStart() override { SetActive(false); }

    // The lists' values, in cell order, into finalPanel; finalPanel into artPanel.
    void OutputDropDownToFinalPanel();
    void FinalPanelToArtPanel() { artPanel = finalPanel; }
    // The key C shows or hides it: for its game to call every frame.
    void CheckKey();

    std::vector<int> finalPanel;
    std::vector<int> artPanel;
};

// The panel, hidden, over the reels of a 5 x 3 game: a list of `symbols` for each cell, its value kept in finalPanel
// as it is chosen.
_VirtualPanelControl& AddVirtualPanel(Node& scene, const std::vector<std::string>& symbols);

// Greets the player in the machine lobbies.
class Slot_GameHallManager : public Component {
public:
    void OnStart() override;

    // The tip that the marquee gives as the lobby opens; a game's lobby may give its own.
    std::function<void()> tip;
};

// The lobby tip of some games in place of the hall's greeting: one of the sign-in's greetings, picked by a draw of 0
// to 16, a Chinese one (even entries) in Simplified Chinese and an English one (odd entries) in English. Other
// languages have none, and neither has a list too short to hold the entry. With `traditionalToo`, a reader of
// Traditional Chinese is given a Chinese one as well.
inline constexpr int kLobbyTipDraws = 17;
void AddGreetingInReadersLanguage(TargetLanguage language, int draw, bool traditionalToo = false);
// Makes the machine lobby give that tip, at a random draw.
void GiveGreetingInReadersLanguage(Node& lobby);
void GiveGreetingInReadersLanguageTraditionalToo(Node& lobby);

}  // namespace gh
