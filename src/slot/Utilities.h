// Small components that slot scenes share.
#pragma once

#include <functional>
#include <vector>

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

    std::vector<int> finalPanel;
    std::vector<int> artPanel;
};

// Greets the player in the machine lobbies.
class Slot_GameHallManager : public Component {
public:
    void OnStart() override;

    // The tip that the marquee gives as the lobby opens; a game's lobby may give its own.
    std::function<void()> tip;
};

}  // namespace gh
