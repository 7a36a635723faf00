/*
 * Opens the gallery through the driver's steps, listens to its animator and skeleton for twelve
 * seconds, and then works a button and a dropdown as a player would. What it collects in sets is
 * compared with the names that the gallery gives its clips and events, so a change there has to be
 * repeated here.
 */
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Skeleton.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using testing::IsSupersetOf;

class GalleryTest : public ClientTest {};

// Every motion of the gallery goes round at least once, through the driver's steps, and nothing logs an error.
TEST_F(GalleryTest, EveryKindOfMotionGoesRoundAndTheWidgetsAnswer) {
    Do("gallery");
    Node& scene = Scenes::Current();
    auto& gem = scene.Child("Motions/Gem").Get<Animator>();
    auto& juggler = scene.Child("Motions/Juggler").Get<Skeleton>();
    std::set<std::string> states, events;
    gem.onEvent.Subscribe([&](const ClipEvent& event) { events.insert(event.text); });
    juggler.onEvent.Subscribe([&](TrackEntry&, const ClipEvent& event) { events.insert(event.name); });
    // Looks at the state after each frame, since a look once a second could miss a short one.
    afterFrame = [&](double) { states.emplace(gem.StateName()); };

    std::set<int> pages;
    const auto& pageView = scene.Child("Controls/Pages").Get<ScrollView>();
    // Longer than one round of the gem's six acts, 6 * 1.6 = 9.6 s.
    for (int second = 0; second < 12; ++second) {
        Wait(1);
        pages.insert(pageView.Page());
    }
    EXPECT_THAT(states, IsSupersetOf({"Idle", "Pop", "Spin", "Flip", "Slide", "Shake"}));
    EXPECT_THAT(events, IsSupersetOf({"out", "top", "land"}));
    EXPECT_EQ(pages.size(), 4u);
    EXPECT_EQ(juggler.AnimationName(1), "wave");
    EXPECT_FALSE(scene.Child("Motions/Stage/World").Get<Particles>().IsStopped());
    EXPECT_NE(Sight::TextOf(scene.Child("Motions/Timer")), "");

    Do("tap Hold");
    EXPECT_EQ(TextOf("Heard"), "clicked");
    const Vec2 button = Screen::RectOf(scene.Child("Controls/Hold")).Centre();
    // A drag that goes nowhere is a long press.
    Drag(button, button);
    EXPECT_EQ(TextOf("Heard"), "held, released");

    Do("tap Language");
    Do("tap Option1");
    // Options count from 0, so this is the second language.
    EXPECT_EQ(scene.Child("Controls/Language").Get<Dropdown>().GetValue(), 1);

    Presenter::Get().TakePicture();
    EXPECT_LE(Presenter::Get().DrawCalls(), 40);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace gh
