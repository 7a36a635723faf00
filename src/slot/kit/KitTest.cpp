#include <map>

#include "engine/motion/Animator.h"
#include "slot/kit/Cascade.h"
#include "slot/kit/ClipSteps.h"
#include "slot/kit/FreeGame.h"
#include "slot/kit/HoldBoard.h"
#include "slot/kit/LampChase.h"
#include "slot/kit/LineScores.h"
#include "slot/kit/PickBoard.h"
#include "slot/kit/PrizeWheel.h"
#include "slot/kit/ReelSet.h"
#include "slot/kit/SlotScene.h"
#include "slot/kit/StopWaves.h"
#include "slot/kit/WinShow.h"
#include "slot/kit/rules/Ways.h"
#include "tests/support/CoreTest.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {
namespace {

using testing::ElementsAre;

// No game is mounted, so the reels show symbol 0 and the result as labels.
class KitTest : public CoreTest {
protected:
    ReelSet& AddReels(const ReelLayout& layout, Board result) {
        ReelSet& reels = ReelSet::AddTo(Scenes::Root(), "Reels", {}, layout);
        reels.mResult = std::move(result);
        reels.spinSymbol = [](int) { return 0; };
        reels.paint = [&reels](CellView& view, int cell) { view.SetLabel(std::to_string(reels.mResult.at(cell))); };
        reels.onLanded.Subscribe([this](int reel) { landed.push_back(reel); });
        return reels;
    }

    // Returns the seconds that it took.
    double StepUntil(const std::function<bool()>& done) {
        const double start = Time::Now();
        while (!done() && Time::Now() < start + 30) {
            engine.Step();
        }
        return Time::Now() - start;
    }

    static void ExpectShown(ReelSet& reels, const Board& board) {
        for (int cell = 0; cell < std::ssize(board); ++cell) {
            EXPECT_EQ(reels.Cell(cell).label->GetText(), std::to_string(board[cell]));
            EXPECT_LT(Distance(reels.Cell(cell).GetNode().WorldPosition(), reels.CellPosition(cell)), 0.01f);
        }
    }

    std::vector<int> landed;
};

TEST_F(KitTest, AWheelEasesToAnAngleWithinASegment) {
    PrizeWheel& wheel = PrizeWheel::AddTo(Scenes::Root(), "Wheel", "Circle", 5, {}, 400);
    wheel.SetAngle(-170);
    EXPECT_FALSE(wheel.EaseToAngle(-190, 0.5f));
    EXPECT_FLOAT_EQ(wheel.Angle(), -180);
    EXPECT_TRUE(wheel.EaseToAngle(-190, 0.95f));
    EXPECT_TRUE(wheel.EaseToAngle(-190, 0)) << "already within a degree";
}

TEST_F(KitTest, ACellDrawnByASkeletonIsPosedAtOnceAndGivesWayToItsPicture) {
    ReelSet& reels = AddReels({.grid = {1, 1}}, {0});
    CellView& cell = reels.Cell(0);
    auto data = std::make_shared<SkeletonData>();
    data->setUp = [](Node& figure) { AddNode(figure, "Heart"); };
    data->Add(Clip("on", 1).Looping().On("Heart").Slide({10, 0}, {30, 0}, Ease::Linear)).Add(Clip("hit", 0.5));
    data->defaultClip = "on";

    Skeleton& figure = cell.ShowFigure(17, data);
    EXPECT_EQ(cell.Symbol(), 17);
    EXPECT_EQ(cell.Figure(), &figure);
    EXPECT_FALSE(cell.icon->GetNode().ActiveSelf());
    EXPECT_NEAR(figure.GetNode().Child("Heart").position.x, 10, 0.01) << "posed before any frame";
    cell.ShowFigure(17, data, "hit", false);
    EXPECT_EQ(figure.AnimationName(), "hit");

    cell.Show(0);
    EXPECT_EQ(cell.Figure(), nullptr);
    EXPECT_TRUE(cell.icon->GetNode().ActiveSelf());
}

TEST_F(KitTest, ReelsOfEveryStyleLandOnceEachOnTheResult) {
    const ReelLayout layouts[] = {{.grid = Grid::OfHeights({1, 3, 2})},
                                  {.grid = Grid(3, 2), .style = ReelStyle::PerCell},
                                  {.grid = Grid(1, 6), .style = ReelStyle::Sideways}};
    for (const ReelLayout& layout : layouts) {
        landed.clear();
        ReelSet& reels = AddReels(layout, {1, 2, 3, 4, 5, 6});
        reels.ReelRoll(reels.StopInTurn({}));
        StepUntil([&] { return reels.AtRest(); });
        EXPECT_EQ(std::ssize(landed), reels.ReelCount());
        ExpectShown(reels, {1, 2, 3, 4, 5, 6});
    }
}

TEST_F(KitTest, ReelsThatFillTheWindowShareItOutAmongTheRowsTheyShow) {
    ReelSet& reels = AddReels({.grid = Grid::OfHeights({3, 7}), .size = {200, 420}, .fillsHeight = true},
                              {1, 2, 3, 1, 2, 3, 4, 5, 6, 7});
    Reel& tall = reels.ReelAt(1);
    EXPECT_FLOAT_EQ(reels.ReelAt(0).GetNode().size.y, 420);
    EXPECT_FLOAT_EQ(tall.GetNode().size.y, 420);
    EXPECT_FLOAT_EQ(reels.Cell(3).GetNode().size.y, 60);
    tall.ShowRows(3);
    EXPECT_FLOAT_EQ(reels.Cell(3).GetNode().size.y, 140);
    EXPECT_FLOAT_EQ(reels.CellPosition(3).y, reels.CellPosition(0).y);
    EXPECT_FALSE(reels.Cell(6).GetNode().ActiveSelf());
}

TEST_F(KitTest, AHeldReelWaitsUnlessInTurboOrTapped) {
    ReelSet& reels = AddReels({.grid = Grid(3, 1)}, {1, 2, 3});
    const auto roll = [&] {
        reels.ReelRoll(reels.StopInTurn({.order = {1, 0, 2}}, [](int reel) { return reel == 2; }));
    };
    roll();
    EXPECT_NEAR(StepUntil([&] { return reels.getResult; }), 0.15 + 0.15 + 0.5 + 2, 0.08);
    StepUntil([&] { return reels.AtRest(); });
    EXPECT_THAT(landed, ElementsAre(1, 0, 2));

    roll();
    StepUntil([] { return Scenes::FindNode("Reel2Hint") != nullptr; });
    reels.QuickResult();
    EXPECT_EQ(Scenes::FindNode("Reel2Hint"), nullptr);
    EXPECT_LT(StepUntil([&] { return reels.AtRest(); }), 0.5);

    UserInterfaceInfo().IsQuick = true;
    roll();
    EXPECT_NEAR(StepUntil([&] { return reels.getResult; }), 0.05, 0.02);
}

Routine ThenMark(Routine inner, bool& done) {
    co_await inner;
    done = true;
}

TEST_F(KitTest, ALeadAndATailFrameTheStopsOfEveryCell) {
    ReelSet& reels = AddReels({.grid = Grid(2, 2), .style = ReelStyle::PerCell}, {1, 2, 3, 4});
    bool done = false;
    reels.ReelRoll(ThenMark(reels.StopInTurn({.lead = 0.33f, .gap = 0.11f, .tail = 0.33f}), done));
    EXPECT_NEAR(StepUntil([&] { return reels.getResult; }), 0.33 + 4 * 0.11, 0.05);
    EXPECT_NEAR(StepUntil([&] { return done; }), 0.33, 0.05);
    StepUntil([&] { return reels.AtRest(); });
    EXPECT_THAT(landed, ElementsAre(0, 1, 2, 3));
    ExpectShown(reels, {1, 2, 3, 4});
}

TEST_F(KitTest, CellsStopInDiagonalWavesFromTheTopLeft) {
    EXPECT_THAT(DiagonalWaves(Grid(5, 3)), ElementsAre(Cells{0}, Cells{1, 3}, Cells{2, 4, 6}, Cells{5, 7, 9},
                                                       Cells{8, 10, 12}, Cells{11, 13}, Cells{14}));
    ReelSet& reels = AddReels({.grid = Grid(3, 2), .style = ReelStyle::PerCell}, {1, 2, 3, 4, 5, 6});
    std::vector<Cells> told;
    const auto roll = [&] {
        reels.ReelRoll(StopInWaves(reels, DiagonalWaves(reels.grid()), {.lead = 0.3f, .gap = 0.2f}));
    };
    roll();
    // Waves {0}, {1, 2}, {3, 4}, {5}: the last is told 0.3 + 3 x 0.2 seconds in.
    EXPECT_NEAR(StepUntil([&] { return reels.ReelAt(2).IsToldToStop(); }), 0.5, 0.05);
    EXPECT_TRUE(reels.ReelAt(1).IsToldToStop());
    EXPECT_FALSE(reels.ReelAt(3).IsToldToStop());
    EXPECT_NEAR(StepUntil([&] { return reels.getResult; }), 0.4, 0.05);
    StepUntil([&] { return reels.AtRest(); });
    EXPECT_EQ(std::ssize(landed), 6);
    ExpectShown(reels, {1, 2, 3, 4, 5, 6});

    UserInterfaceInfo().IsQuick = true;
    roll();
    EXPECT_NEAR(StepUntil([&] { return reels.getResult; }), 0.25, 0.03);
}

// Each line's number sits beside the cell it is marked at while that cell has room for its marks; a side with more
// marks on one cell than fit spreads them all over the height, top rows first, without overlap.
// A pin over several cells is centred on them and covers them all, and nothing beyond.
TEST_F(KitTest, APinSpanningRowsOrReelsCoversExactlyItsCells) {
    struct Case {
        int cell, rows, reels;
        int last;  // the cell diagonally opposite the first
    };
    const Case cases[] = {{4, 1, 2, 7}, {0, 3, 1, 2}, {1, 2, 2, 5}, {9, 1, 1, 9}};
    ReelSet& reels = AddReels({.grid = Grid(5, 3)}, Board(15, 0));
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << test.cell << ", " << test.rows << "x" << test.reels);
        CellView& pin = reels.Pin(test.cell, 0, test.rows, test.reels);
        const Vec2 middle = (reels.CellPosition(test.cell) + reels.CellPosition(test.last)) / 2.0f;
        const Node& cover = pin.GetNode().Child("Cover");
        EXPECT_LT(Distance(cover.WorldPosition(), middle), 0.01f);
        EXPECT_LT(Distance(pin.face->WorldPosition(), middle), 0.01f);
        const Vec2 cells{static_cast<float>(test.reels), static_cast<float>(test.rows)};
        EXPECT_LT(Distance(cover.size + Vec2(6, 6), reels.CellSize() * cells), 0.01f);
    }
}

TEST_F(KitTest, LineMarksStayBesideTheirCellsAndSpreadWhenACellIsCrowded) {
    const Grid grid(5, 4);
    struct Case {
        std::vector<std::vector<int>> rows;
        bool spread;
    };
    const std::vector<Case> cases{
        {{{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}}, false},
        {std::vector<std::vector<int>>(20, {0, 1, 2, 1, 0}), true},
    };
    for (const Case& test : cases) {
        ReelSet& reels = AddReels({.grid = grid}, Board(20, 0));
        const LineTable lines = LinesFromRows(grid, test.rows);
        AddLineMarks(reels, lines);
        const Node& marks = reels.GetNode().Child("LineMarks");
        ASSERT_EQ(marks.ChildCount(), std::ssize(lines));
        std::map<bool, std::vector<float>> heights;  // by side
        for (int index = 0; index < marks.ChildCount(); ++index) {
            const Node& mark = marks.Child(index);
            const int cell = index % 2 == 0 ? lines[index].front() : lines[index].back();
            const float y = mark.position.y;
            EXPECT_EQ(mark.position.x < 0, index % 2 == 0);
            EXPECT_LE(std::abs(y) + mark.size.y / 2, reels.GetNode().size.y / 2 + 0.01f);
            if (!test.spread) {
                EXPECT_LE(std::abs(y - reels.CellPosition(cell).y), reels.CellSize().y / 2);
            }
            heights[mark.position.x < 0].push_back(y);
        }
        for (auto& [side, ys] : heights) {
            std::ranges::sort(ys);
            for (size_t at = 1; at < ys.size(); ++at) {
                EXPECT_GE(ys[at] - ys[at - 1], marks.Child(0).size.y) << "side " << side;
            }
        }
        reels.GetNode().Destroy();
    }
}

// A line win on the middle row of three reels: its path is drawn and its cells framed unless the game says not, and
// with dimming every other cell takes the game's tints until the show is cleared.
TEST_F(KitTest, AWinShowDrawsItsPathsFramesAndDimsAsTheGameChooses) {
    const Grid grid(3, 3);
    ReelSet& reels = AddReels({.grid = grid}, Board(9, 1));
    WinShow& show = WinShow::AddTo(reels, LinesFromRows(grid, {{1, 1, 1}}));
    const auto& paths = reels.GetNode().Child("Lines").Get<LineArt>().paths;
    const Win win{.line = 1, .count = 3, .cells = {1, 4, 7}};

    const auto framed = [&reels](int cell) { return reels.Cell(cell).GetNode().Child("Frame").ActiveSelf(); };
    show.ShowWin(win);
    EXPECT_EQ(paths.size(), 1u);
    EXPECT_TRUE(framed(4));
    EXPECT_EQ(reels.Cell(0).icon->GetNode().color, kWhite) << "no dimming by default";
    show.Clear();
    EXPECT_TRUE(paths.empty());

    show.drawsPaths = false;
    show.frames = false;
    show.dims = true;
    show.dimming = {.picture = Gray(1, 0.3f), .label = Gray(0.5f)};
    show.ShowWin(win);
    EXPECT_TRUE(paths.empty());
    EXPECT_FALSE(framed(4));
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const bool wins = cell % 3 == 1;
        EXPECT_EQ(reels.Cell(cell).icon->GetNode().color, wins ? kWhite : Gray(1, 0.3f)) << cell;
        EXPECT_EQ(reels.Cell(cell).label->GetNode().color, wins ? kWhite : Gray(0.5f)) << cell;
    }
    show.Clear();
    EXPECT_EQ(reels.Cell(0).icon->GetNode().color, kWhite);
    EXPECT_EQ(reels.Cell(0).label->GetNode().color, kWhite);
}

// Lines that end on one cell each write their own amount, on a cell of their own where one is free, else below.
TEST_F(KitTest, EachLineWritesItsOwnAmountOnACellOfItsOwn) {
    const Grid grid(3, 3);
    ReelSet& reels = AddReels({.grid = grid}, Board(9, 1));
    WinShow& show = WinShow::AddTo(reels, LinesFromRows(grid, {{1, 1, 1}, {0, 1, 1}, {1, 1, 0}}));
    const std::vector<Win> wins{{.line = 1, .count = 3, .amount = 1, .cells = {1, 4, 7}},
                                {.line = 2, .count = 3, .amount = 2, .cells = {0, 4, 7}},
                                {.line = 3, .count = 3, .amount = 3, .cells = {1, 4, 6}},
                                {.line = 2, .count = 2, .amount = 4, .cells = {4, 7}}};
    Cells tagged;
    ShowLinesWithOwnScores(show, wins, tagged);
    EXPECT_THAT(tagged, ElementsAre(7, 4, 6, 7));
    const Node& tags = reels.GetNode().Child("WinShow/Tags");
    ASSERT_EQ(tags.ChildCount(), 4);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(tags.Child(index).Get<Text>().GetText(), ScoreText(index + 1));
    }
    EXPECT_EQ(tags.Child(3).position.x, tags.Child(0).position.x);
    EXPECT_LT(tags.Child(3).position.y, tags.Child(0).position.y) << "below the amount already on cell 7";
}

// Runs that end on one cell still show an amount each: the later one walks back along its run, and one with no cell
// left stands below the last.
TEST_F(KitTest, EachLineKeepsAnAmountOfItsOwnWhereRunsEndOnOneCell) {
    const Grid grid(3, 3);
    ReelSet& reels = AddReels({.grid = grid}, Board(9, 1));
    WinShow& show = WinShow::AddTo(reels, {});
    const std::vector<Win> wins{{.amount = 5, .cells = {1, 4, 7}},
                                {.amount = 3, .cells = {2, 4, 7}},
                                {.amount = 2, .cells = {1, 4, 7}},
                                {.amount = 1, .cells = {1, 4, 7}}};
    ShowEachLineScore(show, wins);
    const Node& tags = show.GetNode().Child("Tags");
    ASSERT_EQ(tags.ChildCount(), 4);
    const auto tag = [&](int index) -> std::pair<std::string, Vec2> {
        const Node& node = tags.Child(index);
        return {node.Get<Text>().GetText(), node.position.XY()};
    };
    const std::array expected{std::pair{5, 7}, std::pair{3, 4}, std::pair{2, 1}, std::pair{1, 7}};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(tag(index).first, ScoreText(expected[index].first));
        EXPECT_FLOAT_EQ(tag(index).second.x, reels.CellPosition(expected[index].second).x) << index;
    }
    EXPECT_EQ(tag(3).first, ScoreText(1));
    EXPECT_FLOAT_EQ(tag(3).second.x, tag(0).second.x);
    EXPECT_LT(tag(3).second.y, tag(0).second.y) << "below the first amount on its cell";
}

// An amount of 0 hides the win figure, unless the game shows it as it is.
TEST_F(KitTest, AWinOfNothingShowsOnlyWhereTheGameShowsZero) {
    ReelSet& reels = AddReels({.grid = Grid(3, 3)}, Board(9, 1));
    WinShow& show = WinShow::AddTo(reels, {});
    for (const bool showsZero : {false, true}) {
        show.showsZero = showsZero;
        show.ShowAmount(5);
        show.ShowAmount(0);
        EXPECT_EQ(show.ShowsAmount(), showsZero);
        EXPECT_EQ(show.GetNode().Child("RoundWinText").Get<Text>().GetText(), ScoreText(0)) << showsZero;
        show.HideAmount();
        EXPECT_FALSE(show.ShowsAmount());
    }
}

// A flier rises 90 over the straight way at its middle, and a quarter of the way by 4h t (1 - t) or by h sin(pi t).
TEST_F(KitTest, AFlierRisesByItsArc) {
    struct Case {
        FlightArc arc;
        float quarterRise;
    };
    for (const Case& each : {Case{FlightArc::Parabola, 67.5f}, Case{FlightArc::Sine, 63.64f}}) {
        Node& from = AddNode(Scenes::Current(), "From", {0, 0});
        Node& to = AddNode(Scenes::Current(), "To", {200, 0});
        Fly("Circle", from, to, 1, 64, each.arc);
        Node& flier = *Scenes::Current().FindDescendant("Flier");
        const auto riseAt = [&](double seconds) {
            StepUntil([&, until = Time::Now() + seconds] { return Time::Now() >= until - 1e-6; });
            return flier.position.y;
        };
        EXPECT_NEAR(riseAt(0.25), each.quarterRise, 1.5);
        EXPECT_NEAR(riseAt(0.25), 90, 1.5);
        riseAt(0.48);
        EXPECT_NEAR(flier.position.x, 196, 3) << "straight on between its ends";
        StepUntil([] { return Scenes::Current().FindDescendant("Flier") == nullptr; });
        from.Destroy();
        to.Destroy();
        engine.Step();
    }
}

TEST(LampChase, SpeedsUpRunsSlowsFromItsMarkAndLandsOnTheGivenLamp) {
    constexpr float kFrame = 1.f / 60;
    LampChase chase(8);
    for (const int end : {2, 3, 0, 0, 7}) {
        const int from = chase.Lit();
        chase.Start(end);
        float seconds = 0;
        float fastest = 1;
        int slowsFrom = -1;
        std::vector<int> path;
        while (chase.IsRunning() && seconds < 60) {
            if (chase.Update(kFrame)) {
                path.push_back(chase.Lit());
            }
            fastest = std::min(fastest, chase.StepTime());
            if (fastest < 0.15f && chase.StepTime() > 0.15f && slowsFrom < 0) {
                slowsFrom = chase.Lit();
            }
            seconds += kFrame;
        }
        EXPECT_EQ(slowsFrom, (end + 2) % 8);  // six lamps before the end
        ASSERT_TRUE(chase.HasLanded());
        EXPECT_EQ(chase.Lit(), end);
        EXPECT_NEAR(fastest, 0.1f, 1e-4f);
        EXPECT_EQ(chase.StepTime(), 0.8f);
        // 0.7 s to full speed, 1 s at it, 0.7 s to slow down and 0.5 s to settle at the least.
        EXPECT_GE(seconds, 2.9f);
        // One lamp at a time, round the ring.
        int previous = from;
        for (const int lamp : path) {
            EXPECT_EQ(lamp, (previous + 1) % 8);
            previous = lamp;
        }
    }
}

TEST_F(KitTest, ARingDressesItsPicturesAndCarriesItsFrontAlongToTheResult) {
    ReelSet& reels = AddReels({.grid = Grid(2, 3)}, {1, 2, 3, 4, 5, 6});
    reels.AddFront(AddNode(Scenes::Root(), "Above"));
    reels.paintsBottomFirst = true;
    std::vector<int> painted;
    reels.paintFront = [&painted](CellView& front, int cell) {
        painted.push_back(cell);
        front.SetLabel(fmt::format("x{}", cell));
    };
    std::map<int, int> dressed;  // by reel
    reels.dressPasser = [&](int reel, int passer, int) {
        ++dressed[reel];
        reels.ReelAt(reel).FrontPasserAt(passer).SetLabel("filler");
    };
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        reels.ReelAt(reel).stopsAtPass = true;
    }

    reels.ReelRoll(reels.StopInTurn({.gap = 0.5f}));
    StepUntil([&] { return dressed[0] >= 4; });
    const Reel& first = reels.ReelAt(0);
    for (int index = 0; index <= first.Rows(); ++index) {
        const Node& picture = first.PasserAt(index).GetNode();
        const Node& front = first.FrontPasserAt(index).GetNode();
        EXPECT_EQ(front.ActiveSelf(), picture.ActiveSelf());
        EXPECT_LT(Distance(front.WorldPosition(), picture.WorldPosition()), 0.01f) << "picture " << index;
    }
    StepUntil([&] { return reels.AtRest(); });
    for (int index = 0; index <= first.Rows(); ++index) {
        EXPECT_FALSE(first.FrontPasserAt(index).GetNode().ActiveInHierarchy()) << "out of the window at rest";
    }
    EXPECT_THAT(painted, ElementsAre(2, 1, 0, 5, 4, 3));
    EXPECT_GT(dressed[1], dressed[0]) << "the second reel ran longer";
    ExpectShown(reels, {1, 2, 3, 4, 5, 6});
    for (int cell = 0; cell < 6; ++cell) {
        EXPECT_EQ(reels.FrontCell(cell).label->GetText(), fmt::format("x{}", cell));
        EXPECT_LT(Distance(reels.FrontCell(cell).GetNode().WorldPosition(), reels.Cell(cell).GetNode().WorldPosition()),
                  0.01f);
    }
}

// A reel two rows tall in a window three rows tall runs its pictures half a row beyond each end as well. Mid-spin
// every point of that reach lies on a picture or a cell, the pictures in line with the cells and never over them. As
// it starts, the pictures beside the cells show what rests there (two rows of it above, as asked); as it lands, those
// beside the new cells do, and the one below them, which has come in already, takes what rests there then.
TEST_F(KitTest, AShortReelRunsItsPicturesIntoTheRoomBesideIt) {
    ReelSet& reels = AddReels({.grid = Grid::OfHeights({2, 3}), .size = {200, 300}}, {1, 2, 3, 4, 5});
    Reel& reel = reels.ReelAt(0);
    reel.RunBeyond(0.5f);
    EXPECT_EQ(reel.PasserCount(), 5);
    ASSERT_EQ(reel.RowsBeyond(), 1);
    EXPECT_EQ(reels.ReelAt(1).PasserCount(), 4);
    std::vector<int> asked;
    reel.besideAbove = 2;
    reel.besideCells = [&asked](int row) {
        asked.push_back(row);
        return 0;
    };
    const float row = reels.CellSize().y;
    const Mask& mask = reel.GetNode().Get<Mask>();
    const Node& resting = reel.GetNode().Child("Result");

    reels.ReelRoll(reels.StopInTurn({.gap = 0.5f}));
    int frames = 0;
    int framesOnPicturesAlone = 0;
    std::vector<int> askedAtStart;
    StepUntil([&] {
        if (++frames == 3) askedAtStart = asked;
        if (!reel.IsSpinning()) return reels.AtRest();
        std::vector<float> shown;
        for (int index = 0; index < reel.PasserCount(); ++index) {
            const Node& picture = reel.PasserAt(index).GetNode();
            if (picture.ActiveInHierarchy()) shown.push_back(picture.position.y);
        }
        std::vector<float> cells;
        for (int at = 0; at < reel.Rows(); ++at) cells.push_back(resting.position.y + reel.RowPosition(at).y);
        const auto on = [row](const std::vector<float>& centres, float y) {
            return std::ranges::any_of(centres, [&](float centre) { return std::abs(y - centre) <= row / 2 + 0.01f; });
        };
        bool picturesAlone = true;
        for (float y = -149; y <= 149; y += 7) {
            EXPECT_TRUE(on(shown, y) || on(cells, y)) << "at " << y << ", frame " << frames;
            picturesAlone = picturesAlone && !on(cells, y);
        }
        framesOnPicturesAlone += picturesAlone ? 1 : 0;
        for (const float centre : shown) {
            const float offRow = std::remainder(centre - resting.position.y - reel.RowPosition(0).y, row);
            EXPECT_NEAR(offRow, 0, 0.01f) << "in line with the cells";
            EXPECT_FALSE(on(cells, centre)) << "over a cell";
        }
        EXPECT_TRUE(mask.Shows({0, 148}) && mask.Shows({0, -148}));
        EXPECT_FALSE(mask.Shows({0, 152}) || mask.Shows({0, -152}));
        return reels.AtRest();
    });
    EXPECT_GT(framesOnPicturesAlone, 3);
    std::ranges::sort(askedAtStart);
    EXPECT_THAT(askedAtStart, ElementsAre(-2, -1, 2));
    EXPECT_THAT(std::vector<int>(asked.begin() + 3, asked.end()), ElementsAre(2, -1, -2))
        << "as it lands: below the new cells first, whose picture has come in already";
    ExpectShown(reels, {1, 2, 3, 4, 5});
    for (int index = 0; index < reel.PasserCount(); ++index) {
        EXPECT_FALSE(reel.PasserAt(index).GetNode().ActiveInHierarchy());
    }
}

// A reel's pace runs its whole motion faster or slower, and a game may change it once the landing cells are in: one
// reel at twice the pace lands in half the time, another settles four times as slowly from there.
TEST_F(KitTest, AReelsPaceRunsItsWholeMotionAndMayChangeAsItsCellsComeIn) {
    ReelSet& reels = AddReels({.grid = Grid(3, 2)}, {1, 2, 3, 4, 5, 6});
    std::vector<double> cellsIn(3, 0);
    std::vector<double> rested(3, 0);
    for (int reel = 0; reel < 3; ++reel) {
        reels.ReelAt(reel).onCellsIn.Subscribe([&cellsIn, reel] { cellsIn[reel] = Time::Now(); });
    }
    reels.onLanded.Subscribe([&rested](int reel) { rested.at(reel) = Time::Now(); });
    reels.ReelAt(1).pace = 2;
    reels.ReelAt(2).onCellsIn.Subscribe([&reels] { reels.ReelAt(2).pace = 0.25f; });
    const double start = Time::Now();
    reels.ReelRoll(reels.StopInTurn({.gap = 0}));
    StepUntil([&] { return reels.AtRest(); });
    EXPECT_NEAR((rested[0] - start) / (rested[1] - start), 2, 0.25);
    EXPECT_NEAR(cellsIn[2] - start, cellsIn[0] - start, 0.02) << "at its own pace until then";
    EXPECT_NEAR((rested[2] - cellsIn[2]) / (rested[0] - cellsIn[0]), 4, 0.5);
    EXPECT_EQ(reels.ReelAt(1).pace, 2) << "the game's to set";
    ExpectShown(reels, {1, 2, 3, 4, 5, 6});
}

TEST_F(KitTest, ACascadeEndsWithEveryCellInPlace) {
    ReelSet& reels = AddReels({.grid = Grid(2, 3)}, {1, 2, 3, 4, 5, 6});
    const RoutineHandle cascade = reels.StartRoutine([&reels]() -> Routine {
        const Cells removed{1, 5};
        const Board next{7, 1, 3, 8, 4, 5};
        co_await reels.Burst(removed);
        co_await reels.Drop(removed, next);
        co_await NextFrame();
    });
    StepUntil([&] { return !cascade.IsRunning(); });
    ExpectShown(reels, {7, 1, 3, 8, 4, 5});
    EXPECT_EQ(reels.Cell(1).face->alpha, 1);
}

// Reels 0 and 2 drop, reel 1 does not: reel 2 starts one gap after reel 0, not two, and the drop lasts as long as
// its last reel's.
TEST_F(KitTest, ACascadeWithAReelGapStartsEachDroppingReelAGapAfterTheLast) {
    ReelSet& reels = AddReels({.grid = Grid(3, 2)}, {1, 2, 3, 4, 5, 6});
    const DropTiming timing{.wait = 0.2f, .fall = 0.1f, .overshoot = 0, .settle = 0.1f, .reelGap = 0.05f};
    const double start = Time::Now();
    const RoutineHandle drop = reels.StartRoutine(DropCascade(reels, {1, 5}, {7, 1, 3, 4, 8, 5}, timing));
    StepUntil([&] { return Time::Now() >= start + timing.wait + 0.03; });
    // A cell that falls starts a row above its place.
    const auto falling = [&](int cell) {
        return Distance(reels.Cell(cell).GetNode().WorldPosition(), reels.CellPosition(cell - 1)) > 0.5f;
    };
    EXPECT_TRUE(falling(1)) << "reel 0 falls";
    EXPECT_FALSE(falling(5)) << "reel 2 waits its gap";
    StepUntil([&] { return !drop.IsRunning(); });
    EXPECT_NEAR(Time::Now() - start, timing.wait + timing.reelGap + timing.fall + timing.settle, 0.05);
    ExpectShown(reels, {7, 1, 3, 4, 8, 5});
}

// Cell 1 is held; the open cells stop in the order given, and a held cell keeps its turn.
TEST_F(KitTest, AHoldBoardStopsOneCellAtATimeInTheOrderGivenAndRepaintsAHeldCell) {
    const ExpectedErrors framePictures("no mounted bundle has the sprite \"Reel");  // they are a game's
    HoldBoard& board = HoldBoard::AddTo(Scenes::Root(), "Board", {}, {.grid = Grid(4, 1)});
    ReelSet& reels = *board.reels;
    reels.spinSymbol = [](int) { return 0; };
    reels.paint = [&reels](CellView& view, int cell) { view.SetLabel(std::to_string(reels.mResult.at(cell))); };
    reels.onLanded.Subscribe([this](int cell) { landed.push_back(cell); });
    board.Open({0, 4, 0, 0}, {1});
    const RoutineHandle spin = board.StartRoutine(board.SpinInOrder({7, 9, 8, 6}, {2}, {3, 1, 2, 0}, 0.25f));
    const double seconds = StepUntil([&] { return !spin.IsRunning(); });
    EXPECT_THAT(landed, ElementsAre(3, 2, 0));
    EXPECT_GT(seconds, 4 * 0.25) << "the held cell kept its turn";
    ExpectShown(reels, {7, 4, 8, 6});
    EXPECT_TRUE(board.IsHeld(2)) << "caught";
    EXPECT_FALSE(board.IsHeld(3));

    board.Repaint(1, 5);
    EXPECT_EQ(reels.mResult[1], 5);
    EXPECT_EQ(reels.Cell(1).label->GetText(), "5");
    EXPECT_TRUE(board.IsHeld(1));
}

// Column 0 holds two of its three cells, column 1 one, and the spin catches cell 4. Framed at the opening, the cell
// that column 0 lacks shows at once; framed at the stop, it shows only when its column is told to stop, and column 1's
// last cell once the catch makes it the only one left.
TEST_F(KitTest, AHoldBoardFramesTheCellThatAColumnLacksAtTheOpeningOrFromItsStop) {
    const ExpectedErrors framePictures("no mounted bundle has the sprite \"Reel");  // they are a game's
    for (const bool atStop : {false, true}) {
        SCOPED_TRACE(atStop ? "at the stop" : "at the opening");
        HoldBoard& board = HoldBoard::AddTo(Scenes::Root(), "Board", {}, {.grid = Grid(2, 3)});
        board.framesLastCellAtStop = atStop;
        ReelSet& reels = *board.reels;
        reels.spinSymbol = [](int) { return 0; };
        reels.paint = [&reels](CellView& view, int cell) { view.SetLabel(std::to_string(reels.mResult.at(cell))); };
        const auto framed = [&board] {
            std::vector<Vec2> cells;
            const Node& frames = *board.GetNode().FindChild("HoldFrames");
            for (int child = 0; child < frames.ChildCount(); ++child) {
                const Node& frame = frames.Child(child);
                if (frame.name == "LastCellFrame" && frame.ActiveInHierarchy()) {
                    cells.push_back(frame.position.XY());
                }
            }
            return cells;
        };
        board.Open(Board(6, 0), {0, 1, 3});
        engine.Step();
        EXPECT_EQ(framed().size(), atStop ? 0U : 1U) << "as it opens";
        const RoutineHandle spin = board.StartRoutine(board.Spin(Board(6, 0), {4}, 0.5f));
        const double start = Time::Now();
        StepUntil([&] { return Time::Now() >= start + 0.6; });
        EXPECT_THAT(framed(), ElementsAre(reels.CellPosition(2))) << "column 0 told to stop";
        StepUntil([&] { return !spin.IsRunning(); });
        engine.Step();
        EXPECT_THAT(framed(), ElementsAre(reels.CellPosition(2), reels.CellPosition(5)));
        board.GetNode().Destroy();
        engine.Step();
    }
}

// Nothing falls: each emptied cell is dealt its own new symbol, one at a time, each reel from the bottom up.
TEST_F(KitTest, ARefillInPlaceDealsEachEmptiedCellInTurnAndOnlyThose) {
    ReelSet& reels = AddReels({.grid = Grid(2, 3)}, {});
    reels.Show({1, 2, 3, 4, 5, 6});
    const Board next{7, 2, 8, 9, 5, 6};
    const Cells order = RefillOrder(reels.grid(), {3, 0, 2, 0});
    EXPECT_THAT(order, ElementsAre(2, 0, 3));
    std::vector<int> dealt;
    const RoutineHandle refill = reels.StartRoutine(RefillInPlace(reels, order, next, [&](int cell) {
        dealt.push_back(cell);
        return 0.1f;
    }));
    StepUntil([&] { return !refill.IsRunning(); });
    engine.Step(0.5);
    EXPECT_THAT(dealt, ElementsAre(2, 0, 3));
    ExpectShown(reels, {7, 2, 8, 9, 5, 6});
    EXPECT_EQ(reels.Cell(2).face->alpha, 1);
    EXPECT_LT(Distance(reels.Cell(2).face->WorldPosition(), reels.CellPosition(2)), 0.01f);
}

TEST_F(KitTest, APickIsTakenOnceByTapOrByTheCountDown) {
    PickBoard& board = PickBoard::AddTo(Scenes::Root(), {.title = "Pick", .sprites = {"Coin", "Coin"}});
    board.Open();
    Tap("Pick0");
    EXPECT_EQ(board.picked, -1) << "no pick was awaited";

    board.StartRoutine(board.Pick(0));
    Tap("Pick1");
    EXPECT_EQ(board.picked, 1);

    const RoutineHandle second = board.StartRoutine(board.Pick(3));
    Tap("Pick1");
    EXPECT_NEAR(StepUntil([&] { return !second.IsRunning(); }), 3, 0.1);
    EXPECT_EQ(board.picked, 0);

    // A count from 2 shows 2, 1 and 0 a second each, and picks one second after 0.
    board.Open();
    const RoutineHandle third = board.StartRoutine(board.PickPastZero(2));
    const Text& count = Scenes::Root().FindDescendant("PickCountDown")->Get<Text>();
    std::vector<std::string> shown;
    const double took = StepUntil([&] {
        if (shown.empty() || shown.back() != count.GetText()) {
            shown.push_back(count.GetText());
        }
        return !third.IsRunning();
    });
    EXPECT_NEAR(took, 3, 0.05);
    EXPECT_THAT(shown, ElementsAre("2", "1", "0", ""));
    EXPECT_NE(board.picked, -1);
}

TEST_F(KitTest, AWheelStopsOnItsSegmentSpinAfterSpin) {
    PrizeWheel& wheel = PrizeWheel::AddTo(Scenes::Root(), "Wheel", "Circle", 7, {}, 400);
    for (int segment : {3, 0, 6, 6}) {
        const RoutineHandle spin = wheel.StartRoutine(wheel.SpinTo(segment, 1));
        StepUntil([&] { return !spin.IsRunning(); });
        EXPECT_EQ(wheel.SegmentAtPointer(), segment);
    }
}

// The clip's events take the steps; those of a clip that stops half way are taken once its time is up.
TEST_F(KitTest, ClipStepsAreTakenOnceInOrderAlsoWhenTheClipStopsShort) {
    std::vector<int> taken;
    ClipSteps steps;
    const auto begin = [&] {
        steps.Begin({[&] { taken.push_back(1); }, [&] { taken.push_back(2); }, [&] { taken.push_back(3); }});
    };
    Animator& show = Scenes::Root().AddChild("Show").Add<Animator>(
        Clip("Show", 1).Call(0.2, [&] { steps.Reach(1); }).Call(0.5, [&] { steps.Reach(2); }).Call(0.8, [&] {
            steps.Reach(3);
        }));
    for (const bool stopsShort : {false, true}) {
        SCOPED_TRACE(stopsShort ? "stopped short" : "played whole");
        taken.clear();
        begin();
        show.Play("Show");
        const RoutineHandle finish = show.StartRoutine(steps.Finish(3));
        if (stopsShort) {
            StepUntil([&] { return taken.size() == 1; });
            show.SetEnabled(false);
        }
        const double seconds = StepUntil([&] { return !finish.IsRunning(); });
        EXPECT_THAT(taken, ElementsAre(1, 2, 3));
        EXPECT_NEAR(seconds, stopsShort ? 2.8 : 0.8, 0.1);
        show.SetEnabled(true);
    }

    taken.clear();
    begin();
    steps.Reach(2);
    steps.Reach(1);
    steps.Reach(3);
    steps.Reach(3);
    EXPECT_THAT(taken, ElementsAre(1, 2, 3)) << "a late event takes no step again";
}

// A free game is taken up again only with spins left: one whose last spin has gone out, though the room still calls it
// running, would keep the exit locked and every later spin a free one, with no settlement ever to end it.
TEST_F(KitTest, AFreeGameIsTakenUpAgainOnlyWithSpinsLeft) {
    struct Case {
        bool running;
        int played;
        bool resumes;
    };
    for (const auto [running, played, resumes] : {Case{true, 4, true}, Case{true, 10, false}, Case{false, 4, false}}) {
        SCOPED_TRACE(played);
        Round().FreeGameAction = running;
        Round().FreeGameRoundTotal = 10;
        Round().FreeGameRound = played;
        Round().FreeGameTotalWin = 7.5;
        FreeGameTracker game;
        EXPECT_EQ(game.Resume(), resumes);
        EXPECT_EQ(game.bonusTime, resumes);
        if (resumes) {
            EXPECT_EQ(game.spins, 6);
            EXPECT_EQ(game.bonusWin, 7.5);
        }
    }
}

}  // namespace
}  // namespace gh
