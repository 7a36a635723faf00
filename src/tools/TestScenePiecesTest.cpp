/*
 * Loads a scene with a QvTestMode twice, with IsTest off and then on, and expects the hall only
 * the second time.
 */
#include "tools/TestScenePieces.h"

#include "core/SceneNames.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using TestScenePieces = ClientTest;

// Serves as the hall template, which must add the loader that QvTestMode looks up.
void AddHallLoader(Node& node) {
    auto& loader = node.Add<QvMainAssetBundle>();
    loader.progress = ProgressView::Build(node, "Bar", "Percentage");
    loader.opening = QvHallOpeningAnim::Build(node);
}

TEST_F(TestScenePieces, TestModeLoadsTheHallOnlyWhenAsked) {
    SignIn();
    for (const bool isTest : {false, true}) {
        Scenes::Register("TestScene", [isTest](Node& scene) {
            auto& mode = scene.Add<tools::QvTestMode>();
            // Set after Add, so the test relies on OnCreate running later.
            mode.IsTest = isTest;
            mode.HallAssetBundle = {"Hall", AddHallLoader};
            mode.GameAssetBundle = {"Game", [](Node&) {}};
        });
        Scenes::Load("TestScene");
        Wait(20);
        EXPECT_EQ(Scenes::CurrentName(), isTest ? kHallScene : "TestScene");
    }
}

}  // namespace
}  // namespace gh
