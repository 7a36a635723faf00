// The parts of the fish games that need no table.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "games/fish/Field.h"
#include "games/fish/ObjectPool.h"
#include "games/fish/awards/JPAward.h"
#include "games/fish/path/PathMoveByCurve.h"
#include "games/fish/rules/WheelAward.h"
#include "games/fish/sea/HitGrid.h"
#include "games/fish/stage/SceneStates.h"
#include "games/fish/weapons/BulletManager.h"

namespace gh::fish {
namespace {

// The mode sits at byte 4, the count at byte 6 and the points from byte 10. The count is passed
// apart from the points so that a case can announce more points than follow.
std::string PathFile(std::int16_t mode, std::int32_t count, const std::vector<Vec3>& points) {
    std::string bytes(10 + sizeof(Vec3) * points.size(), '\0');
    std::memcpy(&bytes[4], &mode, sizeof mode);
    std::memcpy(&bytes[6], &count, sizeof count);
    std::memcpy(&bytes[10], points.data(), sizeof(Vec3) * points.size());
    return bytes;
}

TEST(FishPath, ReadsEachModeAndSurvivesBadFiles) {
    const std::vector<Vec3> line{{6, 0}, {18, 12}};
    struct Case {
        const char* what;
        std::string file;
        Vec3 start, middle, end;
    };
    // The nodes are 12 apart on each axis, so a sixth is 2: the B-spline runs from 8 to 16 in x,
    // where Hermite runs from 6 to 18. The bytes of "tail" after the points must be ignored.
    for (const Case& path :
         std::vector<Case>{{"a B-spline stops a sixth short", PathFile(2, 2, line) + "tail", {8, 2}, {12, 6}, {16, 10}},
                           {"Hermite meets its nodes", PathFile(0, 2, line), {6, 0}, {12, 6}, {18, 12}},
                           {"points that coincide", PathFile(0, 2, {{1, 2}, {1, 2}}), {1, 2}, {1, 2}, {1, 2}},
                           {"a mode that is not evaluated", PathFile(3, 2, line), {}, {}, {}},
                           {"fewer points than it says", PathFile(2, 3, line), {}, {}, {}},
                           {"a negative count", PathFile(2, -1, line), {}, {}, {}},
                           {"no header", "abc", {}, {}, {}}}) {
        const path::Curve curve = path::ParseBin2Curve(path.file);
        EXPECT_LT(Distance(curve.GetPositionOnCurve(-1), path.start), 0.001) << path.what;
        EXPECT_LT(Distance(curve.GetPositionOnCurve(0.5f), path.middle), 0.01) << path.what;
        EXPECT_LT(Distance(curve.GetPositionOnCurve(1), path.end), 0.001) << path.what;
    }
}

TEST(FishPath, IsWalkedAtAnEvenSpeedHoweverItsNodesAreSpaced) {
    path::Curve curve;
    // The gaps are 1, 1, 10 and 12, so equal time for each gap would put half way near x = 2. Even
    // speed puts it midway between the two ends.
    curve.SetPoints({{0, 0}, {1, 0}, {2, 0}, {12, 0}, {24, 0}});
    const float start = curve.GetPositionOnCurve(0).x, end = curve.GetPositionOnCurve(1).x;
    for (const float part : {0.2f, 0.5f, 0.8f})
        EXPECT_NEAR(curve.GetPositionOnCurve(part).x, Lerp(start, end, part), 0.1);
}

class FishScene : public testing::Test {
protected:
    Engine engine;
    Node& root = Scenes::Current();
};

TEST_F(FishScene, AFollowerHurriesLessAsItCatchesUpAndFacesItsWay) {
    auto leftward = std::make_shared<path::Curve>();
    leftward->SetPoints({{6, 0}, {-6, 0}});
    Node& node = root.AddChild("Fish");
    PathMoveByCurve follower(node, leftward, 30);
    follower.syncTimerValue = 12;
    // Steps on to the given time, then measures the path time gained over one more step. Nothing
    // winds the follower back, so the cases have to ask for rising times.
    const auto speedFrom = [&](float elapsed) {
        constexpr float kStep = 0.01f;
        while (follower.Elapsed() < elapsed) follower.Update(kStep);
        const float before = follower.Elapsed();
        follower.Update(kStep);
        return (follower.Elapsed() - before) / kStep;
    };
    // The gap to the script's time of 12 sets the speed: 3 behind gives 10, 1.9 gives 2, 0.9 gives
    // 1.2 and 0.05 gives 1.
    for (const auto& [elapsed, speed] : {std::pair{9.f, 10.f}, {10.1f, 2}, {11.1f, 1.2f}, {11.95f, 1}}) {
        EXPECT_NEAR(speedFrom(elapsed), speed, 0.01) << "from " << elapsed;
    }
    EXPECT_NEAR(std::abs(node.rotation.z), 180, 0.1);

    // With the script at 30, the figure the follower was built with, a gap of only 0.5 must still
    // give 10. The whole step after it then carries the follower past the end.
    follower.syncTimerValue = 30;
    EXPECT_NEAR(speedFrom(29.5f), 10, 0.01) << "a fish that has left the script runs out";
    follower.Update(1);
    EXPECT_TRUE(follower.PathEnd());
}

TEST_F(FishScene, APoolGrowsReusesInOrderAndNeverReissuesAnOldTemplate) {
    auto& pool = AddObjectPool(root, "Pool", 2, [](Node& copy) { copy.tag = "old"; });
    Node &first = pool.PoolUse(), &second = pool.PoolUse(), &grown = pool.PoolUse();
    pool.PoolRecovery(second);
    pool.PoolRecovery(first);
    // A copy handed back twice must count once, or two users could later hold the same node. The
    // second copy came back first, so it is reissued first.
    pool.PoolRecovery(first);
    EXPECT_EQ(pool.IdleCount(), 2);
    EXPECT_EQ(&pool.PoolUse(), &second);

    pool.PoolStart([](Node& copy) { copy.tag = "new"; }, 0);
    // The first copy lies idle and this one was still out when the template changed. The next use
    // may return neither.
    pool.PoolRecovery(grown);
    EXPECT_EQ(pool.PoolUse().tag, "new");
}

TEST(FishBullet, BouncesOffTheEdgeAheadOnly) {
    Vec2 position = kField.max - Vec2(3, 4), direction{3, 4};
    EXPECT_TRUE(MoveAndBounce(position, direction, 10));
    EXPECT_EQ(position, kField.max);
    EXPECT_EQ(direction, Vec2(-3, -4));

    // Outside but heading in: after the step it is still 40 short of the edge, and a turn here
    // would send it away again.
    position = {0, kField.min.y - 50};
    direction = {0, 1};
    EXPECT_FALSE(MoveAndBounce(position, direction, 10));
}

// A shot must find through the grid exactly what it would find by looking at every area, in the same order, including
// areas that lie partly or wholly beyond the field and shapes that span it.
TEST(FishHitGrid, FindsWhatEveryPairWouldFindInOrder) {
    // A fixed seed makes a failing shot come up again on the next run.
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const Rect wide = kField.Grown(300);
    const auto anyRect = [&](float largest) {
        const Vec2 centre{between(wide.min.x, wide.max.x), between(wide.min.y, wide.max.y)};
        return Rect::Around(centre, {between(0, largest), between(0, largest)});
    };

    HitGrid grid(kField, 16, 9);
    for (const int count : {0, 1, 40, 400, 7}) {  // the grid is refilled as each frame does
        grid.Clear();
        std::vector<Rect> areas;
        for (int index = 0; index < count; ++index) {
            areas.push_back(anyRect(index % 10 == 0 ? 900 : 200));
            grid.Add(areas.back());
        }
        for (int shot = 0; shot < 300; ++shot) {
            const Rect query = anyRect(shot % 20 == 0 ? 2000 : 40);
            std::vector<std::uint32_t> expected, found;
            for (std::uint32_t index = 0; index < areas.size(); ++index) {
                if (areas[index].Overlaps(query)) expected.push_back(index);
            }
            // The grid may return areas that merely lie near, so they are filtered before the
            // comparison. Its own list must already be ascending and free of repeats, even for an
            // area that spans many cells.
            const auto& near = grid.Near(query);
            ASSERT_TRUE(std::ranges::is_sorted(near) && std::ranges::adjacent_find(near) == near.end());
            std::ranges::copy_if(near, std::back_inserter(found),
                                 [&](std::uint32_t index) { return areas[index].Overlaps(query); });
            ASSERT_EQ(found, expected) << count << " areas, shot " << shot;
        }
    }

    // An area whose node has gone wild is kept, and touches nothing.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    grid.Clear();
    // This area takes index 0, which is why the plain one after it is expected as 1.
    grid.Add({{kNaN, kNaN}, {kNaN, kNaN}});
    grid.Add(Rect::Around({}, {10, 10}));
    EXPECT_EQ(grid.Near(Rect::Around({}, {4, 4})), std::vector<std::uint32_t>{1});
}

TEST(FishWheel, CountsItsSpinsAndFindsItsStops) {
    const auto read = [](const char* stops) {
        return WheelAward::Read(fmt::format("3:50,4:Arrow,5:80;9:200,10:Arrow;16:600,17:1000;{};2.5", stops));
    };
    // Stops 4 and 10 are the Arrow entries of the first two lists, and each leads on to the next
    // list. So "4,9" counts one spin and "4,10,16" two, while ending on 17 counts a third. A lone
    // 17 is not in the first list and counts none.
    for (const auto& [stops, spins] : {std::pair{"5", 0}, {"4,9", 1}, {"4,10,16", 2}, {"4,10,17", 3}, {"17", 0}}) {
        EXPECT_EQ(read(stops)->SpinTimes, spins) << stops;
    }
    EXPECT_EQ(WheelAward::AngleOf(0, read("5")->endPos[0]), -113);
    EXPECT_EQ(WheelAward::AngleOf(0, read("99")->endPos[0]), 22);
    // In turn: nothing at all, a last field that is no number, an entry without its colon, and a
    // third list of four entries.
    for (const char* bad : {"", "1:2;1:2;1:2;1;much", "1;1:2;1:2;1;5", "1:2;1:2;1:1,2:2,3:3,4:4;1;5"}) {
        EXPECT_FALSE(WheelAward::Read(bad)) << bad;
    }
}

TEST(FishCommand, IsReadInTheEditionsOwnNumbers) {
    // Position in the list is the number on the wire, so the 1 in the command below means
    // King_Octopus, which decides both scene and background.
    const Numbering older{.fish = {EFishType::None, EFishType::King_Octopus}};
    const auto start = SceneCommand::Read("Start,6,1,2", older);
    EXPECT_TRUE(start->isStart);
    EXPECT_EQ(start->scene, SceneType::Octopus);
    EXPECT_EQ(start->background, BackgroundType::Octopus);
    EXPECT_EQ(start->rotation, 2);
    // A rotation that is absent, out of range or no number is dropped, yet the command itself must
    // still be read.
    for (const char* text : {"Start,6,40", "Start,6,40,4", "Start,6,40,-1", "Start,6,40,x"}) {
        EXPECT_FALSE(SceneCommand::Read(text, {})->rotation) << text;
    }
    EXPECT_EQ(SceneCommand::Read("Title,1,48", {})->scene, SceneType::Crocodile);
    for (const char* text : {"End", "Start,1", "Start,x,31", "Begin,1,31", ""})
        EXPECT_FALSE(SceneCommand::Read(text, {})) << text;
}

TEST(FishJackpot, ShowsMajorForWhatHasNoPicture) {
    EXPECT_EQ(JpAwardTextChoose(5, 25), "Sea_Jp_BONUS25");
    EXPECT_EQ(JpAwardTextChoose(5, 35), "Sea_Jp_MAJOR");
    EXPECT_EQ(JpAwardTextChoose(9, 25), "Sea_Jp_MAJOR");
}

}  // namespace
}  // namespace gh::fish
