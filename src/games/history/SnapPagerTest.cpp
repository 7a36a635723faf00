#include "games/history/SnapPager.h"

#include "engine/Time.h"

#include "tests/support/WidgetTest.h"

namespace gh {
namespace {

constexpr Vec2 kPage{400, 300};

class SnapPagerTest : public WidgetTest {
protected:
    SnapPager& Pager(int pages) {
        SnapPager& pager = AddScrollView<SnapPager>(screen, "Pager", {}, kPage, Axis::Horizontal);
        pager.content->size = {kPage.x * static_cast<float>(pages), kPage.y};
        pager.previousArrow = AddNode(screen, "Previous");
        pager.nextArrow = AddNode(screen, "Next");
        pager.settled.Subscribe(pager, [this](int page) { rested.push_back(page); });
        pager.Start(pages);
        return pager;
    }

    // The arrows that show: previous, next.
    static std::pair<bool, bool> Arrows(const SnapPager& pager) {
        return {pager.previousArrow->ActiveSelf(), pager.nextArrow->ActiveSelf()};
    }

    // Frames until it rests.
    int Glide(const SnapPager& pager) {
        int frames = 0;
        for (; pager.Gliding() && frames < 1000; ++frames) engine.Step();
        return frames;
    }

    std::vector<int> rested;
};

// Of three pages a step apart by 0.5: halfway between two pages goes to the even one, on either side.
TEST_F(SnapPagerTest, TheNearestPageRoundsHalfwayToTheEvenOne) {
    SnapPager& pager = Pager(3);
    const std::pair<float, int> cases[] = {{0, 0},    {0.2f, 0},  {0.25f, 0}, {0.26f, 1},
                                           {0.5f, 1}, {0.74f, 1}, {0.75f, 2}, {1, 2}};
    for (const auto& [position, page] : cases) {
        pager.SetHorizontalPosition(position);
        EXPECT_EQ(pager.Nearest(), page) << position;
    }
}

// A lone page has no arrows, and a drag let go lands back on it.
TEST_F(SnapPagerTest, ALonePageHasNoArrowsAndStays) {
    SnapPager& pager = Pager(1);
    EXPECT_EQ(Arrows(pager), std::pair(false, false));
    Drag({0, 0}, {-0.6f * kPage.x, 0});
    Glide(pager);
    EXPECT_EQ(Arrows(pager), std::pair(false, false));
    EXPECT_EQ(pager.OnPage(), 0);
    EXPECT_EQ(rested, std::vector{0});
}

// Each frame it goes a tenth of what is left, and lands once that is at most 0.02 of a page: from a page away, the
// first tenth at once and 37 more frames. It says where it rests only then.
TEST_F(SnapPagerTest, TheArrowsGlideATenthOfTheWayAFrameAndLandOnThePage) {
    SnapPager& pager = Pager(3);
    EXPECT_EQ(Arrows(pager), std::pair(false, true));
    pager.Next();
    EXPECT_NEAR(pager.NormalizedPosition().x, 0.05f, 1e-4f);
    EXPECT_EQ(Arrows(pager), std::pair(true, true));
    engine.Step();
    EXPECT_NEAR(pager.NormalizedPosition().x, 0.5f - 0.45f * 0.9f, 1e-4f);
    EXPECT_EQ(Glide(pager), 37);
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0.5f);
    EXPECT_EQ(rested, std::vector{1});

    pager.Next();
    EXPECT_EQ(Arrows(pager), std::pair(true, false));
    pager.Next();
    EXPECT_EQ(pager.OnPage(), 2) << "no page after the last";
    Glide(pager);
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 1);
    EXPECT_EQ(rested.back(), 2);
    pager.Previous();
    Glide(pager);
    EXPECT_EQ(rested.back(), 1);

    pager.Start(3);
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0);
    EXPECT_EQ(Arrows(pager), std::pair(false, true));
    pager.Next();
    Glide(pager);
    EXPECT_EQ(rested.back(), 1) << "started again, it steps from the first page";
}

// Ramping at 4, each frame it goes t x 4 of what is left, t the seconds since it began, and is there after a quarter of
// a second; the arrows that follow the view show at each end only the one leading away from it.
TEST_F(SnapPagerTest, ARampingGlideIsThereInAQuarterOfASecondAndTheArrowsFollowTheView) {
    SnapPager& pager = Pager(3);
    pager.rampPerSecond = 4;
    pager.arrowsFollowView = true;
    pager.Next();
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0) << "at its start, none of the way";
    engine.Step();
    const float first = Time::Delta();
    EXPECT_NEAR(pager.NormalizedPosition().x, 0.5f * 4 * first, 1e-4f);
    double seconds = first;
    while (pager.Gliding() && seconds < 2) {
        engine.Step();
        seconds += Time::Delta();
    }
    EXPECT_NEAR(seconds, 0.25, first + 1e-3);
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0.5f);
    EXPECT_EQ(rested, std::vector{1});

    const std::pair<float, std::pair<bool, bool>> cases[] = {
        {0, {false, true}}, {0.005f, {false, true}}, {0.2f, {true, true}}, {0.995f, {true, false}}, {1, {true, false}}};
    for (const auto& [position, arrows] : cases) {
        pager.SetHorizontalPosition(position);
        engine.Step();
        EXPECT_EQ(Arrows(pager), arrows) << position;
    }
}

// With letGoStays and jumps, a let-go leaves the view where it is and the arrows stepping from the page they last went
// to: the next step lands on the page after that one, wherever the drag left the view.
TEST_F(SnapPagerTest, ALetGoThatStaysLeavesTheViewAndTheArrowsPage) {
    SnapPager& pager = Pager(3);
    pager.jumps = true;
    pager.letGoStays = true;
    Drag({0, 0}, {-1.2f * kPage.x, 0});
    engine.Run(0.5);
    EXPECT_FALSE(pager.Gliding());
    EXPECT_NEAR(pager.NormalizedPosition().x, 0.6f, 0.05f);
    EXPECT_EQ(pager.OnPage(), 0);
    pager.Next();
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0.5f);
    EXPECT_EQ(pager.OnPage(), 1);
}

// Started late, it stands still at its start without arrows, then takes its pages.
TEST_F(SnapPagerTest, AStartAfterWaitsStillWithoutArrows) {
    SnapPager& pager = Pager(3);
    pager.arrowsFollowView = true;
    pager.StartAfter(3, 0.2);
    engine.Run(0.15);
    EXPECT_EQ(pager.Pages(), 1);
    EXPECT_EQ(Arrows(pager), std::pair(false, false));
    engine.Run(0.1);
    EXPECT_EQ(pager.Pages(), 3);
    EXPECT_EQ(Arrows(pager), std::pair(false, true));
}

// A drag stops a glide and moves the view; let go, it glides to the page nearest to where it was let go.
TEST_F(SnapPagerTest, ADragLetGoGlidesToTheNearestPage) {
    SnapPager& pager = Pager(2);
    pager.Next();
    Pull({0, 0}, {0.1f * kPage.x, 0});
    EXPECT_FALSE(pager.Gliding());
    EXPECT_EQ(Arrows(pager), std::pair(false, true)) << "the arrows follow the drag";
    engine.Run(0.5);
    Release();
    EXPECT_TRUE(pager.Gliding());
    Glide(pager);
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0);
    EXPECT_EQ(rested, std::vector{0});

    Drag({0, 0}, {-0.4f * kPage.x, 0});
    Glide(pager);
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0) << "short of halfway: back";
    Drag({0, 0}, {-0.6f * kPage.x, 0});
    EXPECT_EQ(Arrows(pager), std::pair(true, false));
    Glide(pager);
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 1);
    EXPECT_EQ(rested, (std::vector{0, 0, 1}));
}

// Jumping, a step or a let-go lands at once, the arrows keep still through a drag, and an arrow that leads nowhere
// stays in sight, locked; halfway between two pages is the first's.
TEST_F(SnapPagerTest, AJumpingPagerLandsAtOnceAndLocksTheArrowsAtItsEnds) {
    SnapPager& pager = AddScrollView<SnapPager>(screen, "Pager", {}, kPage, Axis::Horizontal);
    pager.content->size = {kPage.x * 3, kPage.y};
    Button& previous = AddNode(screen, "Previous", {-300, 0}, {40, 40}).Add<Button>();
    Button& next = AddNode(screen, "Next", {300, 0}, {40, 40}).Add<Button>();
    pager.previousArrow = previous.GetNode();
    pager.nextArrow = next.GetNode();
    pager.jumps = true;
    pager.settled.Subscribe(pager, [this](int page) { rested.push_back(page); });
    const auto usable = [&] { return std::pair(previous.interactable, next.interactable); };

    pager.Start(1);
    EXPECT_TRUE(previous.GetNode().ActiveSelf() && next.GetNode().ActiveSelf()) << "one page: both in sight";
    EXPECT_EQ(usable(), std::pair(false, false));

    pager.Start(3);
    EXPECT_EQ(usable(), std::pair(false, true));
    pager.Next();
    EXPECT_FALSE(pager.Gliding());
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0.5f);
    EXPECT_EQ(usable(), std::pair(true, true));
    pager.Next();
    EXPECT_EQ(usable(), std::pair(true, false));
    EXPECT_TRUE(next.GetNode().ActiveSelf());
    EXPECT_EQ(rested, (std::vector{1, 2}));

    Pull({0, 0}, {0.6f * kPage.x, 0});
    EXPECT_EQ(usable(), std::pair(true, false)) << "still through the drag";
    Release();
    EXPECT_FALSE(pager.Gliding());
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0.5f);
    EXPECT_EQ(usable(), std::pair(true, true));

    for (const auto& [position, page] : {std::pair(0.25f, 0), std::pair(0.75f, 1), std::pair(0.76f, 2)}) {
        pager.SetHorizontalPosition(position);
        EXPECT_EQ(pager.Nearest(), page) << position;
    }
}

// Jumping with arrows shown by the view: a step lands at once; an arrow shows by where the view stands, through a drag
// too, and is locked where no page lies its way from the page it steps from; a lone page shows its next arrow, locked.
TEST_F(SnapPagerTest, AJumpingPagersArrowsShowByTheViewAndLockByThePage) {
    SnapPager& pager = AddScrollView<SnapPager>(screen, "Pager", {}, kPage, Axis::Horizontal);
    pager.content->size = {kPage.x * 3, kPage.y};
    Button& previous = AddNode(screen, "Previous", {-300, 0}, {40, 40}).Add<Button>();
    Button& next = AddNode(screen, "Next", {300, 0}, {40, 40}).Add<Button>();
    pager.previousArrow = previous.GetNode();
    pager.nextArrow = next.GetNode();
    pager.jumps = true;
    pager.arrowsFollowView = true;
    pager.arrowsShowByView = true;
    pager.settled.Subscribe(pager, [this](int page) { rested.push_back(page); });
    const auto shown = [&] { return std::pair(previous.GetNode().ActiveSelf(), next.GetNode().ActiveSelf()); };
    const auto usable = [&] { return std::pair(previous.interactable, next.interactable); };

    pager.Start(1);
    engine.Step();
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_EQ(usable(), std::pair(false, false));

    pager.Start(3);
    engine.Step();
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_EQ(usable(), std::pair(false, true));
    pager.Next();
    EXPECT_FALSE(pager.Gliding());
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0.5f);
    pager.Next();
    engine.Step();
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_EQ(usable(), std::pair(true, false));
    Pull({0, 0}, {0.6f * kPage.x, 0});
    engine.Step();
    EXPECT_EQ(shown(), std::pair(true, true)) << "between the ends, through the drag";
    EXPECT_EQ(usable(), std::pair(true, false)) << "locked by the page until let go";
    Release();
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0.5f);
    EXPECT_EQ(usable(), std::pair(true, true));
    EXPECT_EQ(rested, (std::vector{1, 2, 1}));
}

}  // namespace
}  // namespace gh
