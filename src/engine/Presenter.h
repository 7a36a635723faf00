// Joins the engine to the machine: the window, the fonts and the sound card. Until Open is called the window is an
// offscreen one and there is no sound, which is all that tests need.
//
//     Presenter::Get().Open({.offscreen = false});
//     while (!engine.HasQuit()) {
//         engine.Step(seconds);
//         Presenter::Get().Present();
//     }
#pragma once

#include <memory>

#include "base/Shared.h"
#include "platform/AudioDevice.h"
#include "platform/Fonts.h"
#include "platform/Renderer.h"
#include "platform/Window.h"

namespace gh {

class Presenter : public Shared<Presenter>, public Object {
public:
    Presenter();

    // A visible window also opens the sound card. Throws std::runtime_error when there is no display.
    void Open(const WindowOptions& options);
    // Opens the sound card behind an offscreen window too, where the machine has one.
    void OpenAudio();

    // Draws the tree and shows it, waiting for the display where it can. Does nothing while minimised.
    void Present();
    // Draws the tree and reads it back.
    Picture TakePicture();
    // Of the last frame drawn.
    int DrawCalls() const { return drawCalls_; }

    Window& GetWindow() { return *window_; }
    // Good until the next scene is drawn.
    Fonts& GetFonts() { return *fonts_; }
    // Null without a sound card.
    AudioDevice* Audio() { return audio_.get(); }

private:
    void TakeEvents();
    void Draw();

    std::unique_ptr<Window> window_;
    std::unique_ptr<Fonts> fonts_ = std::make_unique<Fonts>();
    std::unique_ptr<AudioDevice> audio_;
    int drawCalls_ = 0;
    bool sceneIsNew_ = false;
};

}  // namespace gh
