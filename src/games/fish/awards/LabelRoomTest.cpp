#include <gmock/gmock.h>

#include "engine/Build.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/widgets/Image.h"
#include "games/fish/awards/LabelRoom.h"

namespace gh::fish {
namespace {

// A label moves up or down off what covers it, by the shortest way that lands on nothing else and stays in sight.
TEST(LabelRoom, ALabelMovesTheShortestWayClearOfWhatCoversIt) {
    const Rect sight{{-100, -100}, {100, 100}};
    const Rect plate{{-50, -100}, {50, -60}}, title{{-50, -40}, {50, 10}};
    struct Case {
        const char* what;
        float y;  // of a label 40 wide and 20 high
        std::vector<Rect> covered;
        float shift;
    };
    const Case kCases[] = {
        {"clear already", 40, {plate, title}, 0},
        {"on the plate: up, just above it", -70, {plate}, 28},
        {"on the plate with the title above: past the title", -70, {plate, title}, 98},
        {"on the title's top, with the plate below: up", 5, {plate, title}, 23},
        {"clear of the title but nearer than the gap: up to the gap", 23, {title}, 5},
        {"on the title, nearer its bottom: down", -20, {title}, -38},
        {"half off the bottom: into sight", -95, {}, 5},
        {"covered everywhere: into sight only", -95, {{{-100, -100}, {100, 100}}}, 5},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.what);
        EXPECT_FLOAT_EQ(ClearShift(Rect::Around({0, each.y}, {40, 20}), each.covered, sight), each.shift);
    }
}

// A title that grows in is measured at its full size, its lights left out and its reel only where its window shows
// it. Once it has faded out, it covers nothing.
TEST(LabelRoom, ATitleCoversWhatItDrawsAtItsFullSizeThroughItsWindow) {
    Engine engine;
    Node& title = Scenes::Current().AddChild("Title", {100, 50});
    AddImage(title, "Plate", "", {}, {200, 40});
    AddImage(title, "Glow", "", {}, {600, 600}).additive = true;
    Node& window = AddMask(title, "Window", {0, 100}, {100, 60});
    AddImage(window, "Reel", "", {0, 100}, {100, 300});
    title.SetScale(0.25f);

    std::vector<Rect> areas;
    AddDrawnAreas(title, areas, 1);
    EXPECT_THAT(areas, testing::ElementsAre(Rect{{0, 30}, {200, 70}}, Rect{{50, 120}, {150, 180}}));
    EXPECT_EQ(title.scale, Vec3(0.25f, 0.25f, 0.25f));

    title.alpha = 0;
    areas.clear();
    AddDrawnAreas(title, areas, 1);
    EXPECT_TRUE(areas.empty());
}

}  // namespace
}  // namespace gh::fish
