#include "platform/Window.h"

#include <SDL.h>
#include <SDL_egl.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/Keys.h"
#include "platform/Renderer.h"

namespace gh {
namespace {

using Type = InputEvent::Type;

constexpr int kSmallestSide = 240;
constexpr float kLargestShareOfDisplay = 0.92f;  // leaves room for the title bar

std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{.type = Type::Minimized};
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return InputEvent{.type = Type::Restored};
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{.type = Type::FocusLost};
        default: return std::nullopt;
    }
}

// Touches arrive as mouse events too, which makes the two one pointer.
std::optional<InputEvent> Translate(const SDL_Event& event, float pixelsPerPoint) {
    const auto pixel = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * pixelsPerPoint, static_cast<float>(y) * pixelsPerPoint};
    };
    switch (event.type) {
        case SDL_QUIT: return InputEvent{.type = Type::Quit};
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
        case SDL_MOUSEMOTION:
            return InputEvent{.type = Type::PointerMove, .position = pixel(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                              .position = pixel(event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL:
            return InputEvent{.type = Type::Wheel,
                              .position = pixel(event.wheel.mouseX, event.wheel.mouseY),
                              .wheel = {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return InputEvent{.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp,
                              .key = KeyFromCode(event.key.keysym.sym),
                              .repeat = event.key.repeat != 0};
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.type = Type::Composition, .text = event.edit.text};
        default: return std::nullopt;
    }
}

}  // namespace

// Loading and starting the GL driver takes some tens of milliseconds, most of them in the dynamic linker. A window that
// sets up drawing only when first drawn to has that done meanwhile, once for the process, on a thread of its own: it
// starts the display that an offscreen renderer takes, the first EGL device's that starts, and the renderer then finds
// the driver loaded and the display started.
//
// The windows share the start, and it ends as the window that opens waits for it, or as the last of them goes. A
// process ends by tearing down, newest first, what was set up since the start began, the driver's own libraries among
// them: a thread still starting the driver then would run on among their remains.
class DriverStart {
public:
    // The start under way, shared with the windows that hold it; null once it has ended.
    static std::shared_ptr<DriverStart> Begin() {
        static std::weak_ptr<DriverStart> current;
        static bool begun = false;
        if (auto shared = current.lock()) return shared;
        if (std::exchange(begun, true)) return nullptr;
        auto started = std::shared_ptr<DriverStart>(new DriverStart);
        current = started;
        return started;
    }

    ~DriverStart() { Wait(); }
    DriverStart(const DriverStart&) = delete;
    DriverStart& operator=(const DriverStart&) = delete;

    void Wait() {
        if (thread_.joinable()) thread_.join();
    }

private:
    DriverStart() : thread_(&DriverStart::Run) {}

    static void Run() {
        constexpr EGLint kMostDevices = 16;
        void* library = SDL_LoadObject("libEGL.so.1");
        const auto find =
            library ? reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(SDL_LoadFunction(library, "eglGetProcAddress"))
                    : nullptr;
        if (!find) return;
        const auto devices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(find("eglQueryDevicesEXT"));
        const auto display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(find("eglGetPlatformDisplayEXT"));
        const auto start = reinterpret_cast<PFNEGLINITIALIZEPROC>(find("eglInitialize"));
        EGLDeviceEXT found[kMostDevices];
        EGLint count = 0;
        if (!devices || !display || !start || devices(kMostDevices, found, &count) != EGL_TRUE) return;
        for (EGLint device = 0; device < count; ++device) {
            const EGLDisplay started = display(EGL_PLATFORM_DEVICE_EXT, found[device], nullptr);
            if (started != EGL_NO_DISPLAY && start(started, nullptr, nullptr) == EGL_TRUE) return;
        }
    }

    std::thread thread_;
};

Window::Window(WindowOptions options) : options_(std::move(options)) {
    pixelSize_ = {static_cast<float>(options_.width), static_cast<float>(options_.height)};
    if (!options_.offscreen) {
        Open();
    } else {
        driverStart_ = DriverStart::Begin();
    }
}

Window::~Window() {
    Close();
}

void Window::Open() {
    if (driverStart_) driverStart_->Wait();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options_.offscreen ? "offscreen" : nullptr,
                            options_.offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options_.offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    int width = options_.width;
    int height = options_.height;
    std::string failure;
    if (!options_.offscreen) {
        // With no display SDL falls back to drawing offscreen, and the player would wait for a window for ever.
        const bool fellBack = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
        if (fellBack && !SDL_getenv("SDL_VIDEODRIVER")) failure = "there is no display";
        FitToDisplay(width, height);
    }
    if (failure.empty()) {
        // Pictures are drawn in order, never tested for depth: a depth buffer would only take the window's memory.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (!window_) failure = SDL_GetError();
    }
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + failure);
    }
    try {
        renderer_ = std::make_unique<Renderer>(window_, !options_.offscreen);
    } catch (...) {
        Close();
        throw;
    }
    if (options_.offscreen) return;
    SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
    SDL_ShowWindow(window_);
    SDL_StopTextInput();
    ReadSize();
}

void Window::Close() {
    if (!window_) return;
    renderer_.reset();
    SDL_DestroyWindow(std::exchange(window_, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ReadSize() {
    int points = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    if (points <= 0 || width <= 0 || height <= 0) return;
    pixelSize_ = {static_cast<float>(width), static_cast<float>(height)};
    pixelsPerPoint_ = pixelSize_.x / static_cast<float>(points);
}

void Window::FitToDisplay(int& width, int& height) const {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(window_ ? SDL_GetWindowDisplayIndex(window_) : 0, &usable) != 0) return;
    const float room = std::min(static_cast<float>(usable.w) / static_cast<float>(width),
                                static_cast<float>(usable.h) / static_cast<float>(height));
    if (room >= 1) return;
    width = static_cast<int>(static_cast<float>(width) * room * kLargestShareOfDisplay);
    height = static_cast<int>(static_cast<float>(height) * room * kLargestShareOfDisplay);
}

void Window::Resize(int width, int height) {
    options_.width = width;
    options_.height = height;
    if (options_.offscreen) {
        Close();  // an offscreen surface cannot change its size; the next picture makes a new one
        pixelSize_ = {static_cast<float>(width), static_cast<float>(height)};
        return;
    }
    FitToDisplay(width, height);
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window_)),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window_)));
    ReadSize();
}

void Window::Turn(bool portrait) {
    if (portrait == (pixelSize_.y > pixelSize_.x)) return;
    if (!options_.offscreen && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))) return;
    // The size last asked for, not the one the display allowed, so that turning twice does not shrink the window.
    const int shorter = std::min(options_.width, options_.height);
    const int longer = std::max(options_.width, options_.height);
    Resize(portrait ? shorter : longer, portrait ? longer : shorter);
}

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events = std::exchange(injected_, {});
    if (!options_.offscreen) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESIZED) {
                options_.width = event.window.data1;
                options_.height = event.window.data2;
            }
            if (auto translated = Translate(event, pixelsPerPoint_)) events.push_back(std::move(*translated));
        }
        ReadSize();
    }
    for (const InputEvent& event : events) {
        if (event.type == Type::Minimized) minimized_ = true;
        if (event.type == Type::Restored) minimized_ = false;
    }
    return events;
}

void Window::StartTextInput(Vec2 topLeft, Vec2 size) {
    if (options_.offscreen) return;
    const auto points = [this](float pixels) { return static_cast<int>(pixels / pixelsPerPoint_); };
    const SDL_Rect rect{points(topLeft.x), points(topLeft.y), points(size.x), points(size.y)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void Window::StopTextInput() {
    if (!options_.offscreen) SDL_StopTextInput();
}

std::string Window::ClipboardText() const {
    if (options_.offscreen) return clipboard_;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) {
    if (options_.offscreen) {
        clipboard_ = text;
    } else {
        SDL_SetClipboardText(text.c_str());
    }
}

Renderer& Window::GetRenderer() {
    if (!window_) Open();
    return *renderer_;
}

}  // namespace gh
