// A fixture with an engine and an empty screen, worked through pointer and key events.
#pragma once

#include <gtest/gtest.h>

#include "engine/Build.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"

namespace gh {

class WidgetTest : public testing::Test {
protected:
    void Tap(Vec2 point) {
        Input::InjectPointerDown(point);
        engine.Step();
        Input::InjectPointerUp(point);
        engine.Step();
    }

    // Moves evenly over so many frames, and keeps the pointer down.
    void Pull(Vec2 from, Vec2 to, int frames = 10) {
        Input::InjectPointerDown(from);
        for (int frame = 1; frame <= frames; ++frame) {
            Input::InjectPointerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            engine.Step();
        }
    }

    // Comes to a stop before letting go, so that nothing is flung.
    void Drag(Vec2 from, Vec2 to) {
        Pull(from, to);
        engine.Run(1);
        Release();
    }

    void Release() {
        Input::InjectPointerUp(Input::PointerPosition());
        engine.Step();
    }

    void Press(Key key, Key modifier = Key::None) {
        Input::InjectKey(modifier, true);
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
        Input::InjectKey(modifier, false);
        engine.Step();
    }

    void Type(std::string_view text) {
        Input::InjectText(text);
        engine.Step();
    }

    // A white picture that needs no bundle.
    static Sprite WhiteSprite(int side = 32) {
        auto texture = std::make_shared<Texture>(side, side);
        texture->Write(0, 0, side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side), 255));
        return {.texture = texture, .size = {side, side}};
    }

    Engine engine;
    Node& screen = Scenes::AddPersistent("Screen");
};

}  // namespace gh
