// A fixture with the engine, the packaged art and texts and the system manager, but no scene and no server.
#pragma once

#include <gmock/gmock.h>

#include "core/Install.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/widgets/Text.h"
#include "platform/AppResources.h"

namespace gh {

class CoreTest : public testing::Test {
protected:
    CoreTest() {
        MountPackagedBundles(ContentFolder() / "app");
        InstallCore();
        engine.Step();
    }

    void Tap(Vec2 point) {
        Input::InjectPointerDown(point);
        engine.Step();
        Input::InjectPointerUp(point);
        engine.Step();
    }

    // Throws when the node is hidden or covered.
    void Tap(std::string_view node) {
        engine.Step();
        Tap(Input::FindTapPoint(Shown(node)).value());
    }

    static Node& Shown(std::string_view name) {
        Node* node = Scenes::FindNode(name);
        if (node == nullptr) {
            throw std::runtime_error("no node is shown as " + std::string(name));
        }
        return *node;
    }

    static std::string TextOf(std::string_view node) { return Shown(node).Get<Text>().GetText(); }

    Engine engine;
};

}  // namespace gh
