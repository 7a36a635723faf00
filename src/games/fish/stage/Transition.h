// A stage change behind a screen of its own. When the server ends a scene, every fish runs out and a scrolling
// backdrop fades in over the sea; the coming king's title flies in and swings there until "Start" opens the scene.
#pragma once

#include <memory>

#include "engine/Node.h"
#include "games/fish/rules/Types.h"

namespace gh {
class Image;
class StateManager;
}  // namespace gh

namespace gh::fish {

class TransitionalControl : public Component {
public:
    // A fade runs.
    bool IsFadeIn = false;
    bool IsFadeOut = false;
    // Texture widths a second.
    float speed = 0.02f;

    // The scene's title flies in from the left and swings; the logo form only stands there.
    void SceneTitleChange(SceneType scene);
    void SceneTitleChangeLogo(SceneType scene);
    void TitleExitAnim();
    void FadeIn();
    void FadeOut();
    // It covers the sea, or is fading.
    bool IsUp() const;

    void OnCreate() override;
    void OnFrame() override;

private:
    bool ShowTitle(SceneType scene);
    void TitleLoopAnim();

    Ref<Image> backdrop_;
    Ref<Image> title_;
};

// The states of such a game: the entry, the transition, and the scene of a king.
std::unique_ptr<StateManager> MakeTransitionStates();

}  // namespace gh::fish
