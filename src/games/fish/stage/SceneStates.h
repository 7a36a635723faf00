// The server decides the scene, and these states follow it: the start, a transition that waits for the command "Start",
// and the scene of one king. Play goes on in all but the first.
#pragma once

#include <optional>
#include <string>

#include "games/fish/rules/Types.h"
#include "slot/State.h"

namespace gh::fish {

// "Start" or "Title", the background and the king's fish type, and after a "Start" perhaps the octopus's rotation.
struct SceneCommand {
    bool isStart = false;
    BackgroundType background = BackgroundType::None;
    SceneType scene = SceneType::None;
    std::optional<int> rotation;

    // Nothing for "End", and for what can't be read.
    static std::optional<SceneCommand> Read(const std::string& text, const Numbering& numbering);
};

class SceneStates : public StateManager {
public:
    void ToResetState() override;
    // The command that the server holds now.
    const std::optional<SceneCommand>& Command();
    // The octopus's turn that the last "Start" with one gave.
    std::optional<int> BackgroundInfo() const { return backgroundInfo_; }

private:
    std::optional<std::string> text_;
    std::optional<SceneCommand> command_;
    std::optional<int> backgroundInfo_;
};

}  // namespace gh::fish
