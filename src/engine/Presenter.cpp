#include "engine/Presenter.h"

#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"

namespace gh {

Presenter::Presenter() : window_(std::make_unique<Window>()) {
    Engine::Current().input.Subscribe(*this, &Presenter::TakeEvents);
    Scenes::Loaded().Subscribe(*this, [this] {
        sceneIsNew_ = true;
        // The sounds go with their scene too, but for those still heard: the hall's as a game is entered, and a
        // game's as the player is back in the hall.
        if (audio_) audio_->LetGoOfEffects();
    });
}

void Presenter::Open(const WindowOptions& options) {
    window_ = std::make_unique<Window>();  // the old one lets go of the display first
    window_ = std::make_unique<Window>(options);
    if (Screen::IsPortrait()) window_->Turn(true);
    if (!options.offscreen) OpenAudio();
}

void Presenter::OpenAudio() {
    if (!audio_) audio_ = AudioDevice::Open();
}

void Presenter::TakeEvents() {
    InputRouter& router = InputRouter::Get();
    router.BeginFrame();
    for (const InputEvent& event : window_->PollEvents()) {
        if (event.type == InputEvent::Type::Quit) {
            Engine::Current().Quit();
        } else if (event.type == InputEvent::Type::Minimized || event.type == InputEvent::Type::Restored) {
            if (audio_) audio_->SetPaused(event.type == InputEvent::Type::Minimized);
            Engine::Current().SetPaused(event.type == InputEvent::Type::Minimized);
        } else {
            router.Take(event);
        }
    }
    router.EndFrame();
}

void Presenter::Draw() {
    Renderer& renderer = window_->GetRenderer();
    // What a new scene's first picture doesn't show belongs to the old one, or can wait.
    const bool sceneIsNew = std::exchange(sceneIsNew_, false);
    // The letters, too: left in the atlas, a game's would fill the hall's pages of letters long after it is gone.
    if (sceneIsNew) fonts_ = std::make_unique<Fonts>();
    fonts_->Trim();
    // A picture counts as undrawn for a while by the clock, however often frames are drawn.
    renderer.Begin((Screen::WindowSize() - Screen::ViewportSize()) / 2, Screen::ViewportSize(), Time::UnscaledNow());
    Painter painter(renderer);
    DrawList(DrawList::Purpose::Drawing).Draw(painter, Screen::ToWindowTransform());
    renderer.End(sceneIsNew);
    drawCalls_ = renderer.DrawCalls();
}

void Presenter::Present() {
    if (window_->IsMinimized()) return;
    Draw();
    window_->GetRenderer().Present();
}

Picture Presenter::TakePicture() {
    Draw();
    return window_->GetRenderer().ReadPicture();
}

}  // namespace gh
