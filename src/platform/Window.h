// The app's window and the events that reach it. An offscreen window touches no display, and sets up drawing only
// when its renderer is first asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Math.h"
#include "platform/InputEvent.h"

struct SDL_Window;

namespace gh {

class DriverStart;
class Renderer;

struct WindowOptions {
    std::string title = "Game Hall";
    int width = 1366;
    int height = 768;
    bool offscreen = true;
};

class Window {
public:
    // Throws std::runtime_error when a visible window cannot be opened.
    explicit Window(WindowOptions options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsOffscreen() const { return options_.offscreen; }
    bool IsMinimized() const { return minimized_; }

    // The drawable size, which on a high-DPI screen exceeds the size the window was asked for.
    Vec2 PixelSize() const { return pixelSize_; }
    void Resize(int width, int height);
    // Gives the window the asked shape by swapping its sides, unless it has that shape or is maximised.
    void Turn(bool portrait);

    // Takes the events that arrived or were injected since the last call.
    std::vector<InputEvent> PollEvents();
    void Inject(InputEvent event) { injected_.push_back(std::move(event)); }

    // Text events and the input method's candidates, placed beside a rectangle given in pixels.
    void StartTextInput(Vec2 topLeft, Vec2 size);
    void StopTextInput();

    // An offscreen window keeps a clipboard of its own.
    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);

    // Throws std::runtime_error when the machine cannot draw.
    Renderer& GetRenderer();

private:
    void Open();
    void Close();
    void ReadSize();
    void FitToDisplay(int& width, int& height) const;

    WindowOptions options_;
    std::shared_ptr<DriverStart> driverStart_;  // of the GL driver, while it may still run
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Vec2 pixelSize_;
    float pixelsPerPoint_ = 1;
    bool minimized_ = false;
    std::vector<InputEvent> injected_;
    std::string clipboard_;
};

}  // namespace gh
