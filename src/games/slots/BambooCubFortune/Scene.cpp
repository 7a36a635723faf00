#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/history/GameHistory.h"
#include "games/slots/BambooCubFortune/History.h"
#include "games/slots/BambooCubFortune/Manager.h"

namespace gh::bamboo_cub {
namespace {

constexpr Vec2 kWindow{860, 400};
constexpr Vec2 kOffset{0, -70};
constexpr Vec2 kJackpotsAt{0, kWindow.y / 2 + 58};
constexpr Vec2 kGradeSize{130, 60};  // seven in a row between the title and the right column
constexpr Vec2 kBowlAt{kSideColumnX, -62};
constexpr Vec2 kMascotAt{-kSideColumnX, -60};
constexpr Vec2 kSmallGameCubAt{-520, -150};
constexpr float kCoinSize = 84;

void AddJackpotRow(Node& stage, BambooCub_QvGM& game) {
    std::vector<JackpotSpot> spots;
    for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade) {
        spots.push_back({.name = fmt::format("Grade{}", grade),
                         .caption = Tr("bc.grade", grade),
                         .tone = grade >= 8   ? look::Tone::Red
                                 : grade >= 5 ? look::Tone::Gold
                                              : look::Tone::Green,
                         .value = [&game, grade] { return game.JackpotText(grade); }});
    }
    Node& row = AddJackpotBar(stage, kJackpotsAt, Axis::Horizontal, spots, kGradeSize);
    for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade) {
        Node& lit = Hidden(AddImage(row.Child(fmt::format("Grade{}Box", grade)), "Lit", "GradeFrame", {},
                                    kGradeSize + Vec2{16, 16}))
                        .GetNode();
        lit.Add<Animator>(Clip("Lit", 0.8).Looping().Pulse(0.06f));
    }
    game.jackpots = row;
}

// The cub bobs three times, then its idle turns to the other variant ("Index" 1): it rolls about and hops, and
// goes back to bobbing.
Node& AddMascot(Node& stage) {
    constexpr float kBob = 2.4f;
    constexpr int kBobs = 3;
    Node& mascot = AddImage(stage, "Mascot", "Mascot", kMascotAt, {170, 170}).GetNode();
    Animator& cub = mascot.Add<Animator>();
    cub.Add(Clip("Idle", kBob * kBobs).Bob({0, 8}, kBobs).Call(kBob * kBobs, [&cub] { cub.SetInteger("Index", 1); }))
        .Add(Clip("Round", 1.6)
                 .Call(0, [&cub] { cub.SetInteger("Index", 0); })
                 .During(0, 1.2)
                 .Sway(14, 2)
                 .During(0.8, 1.6)
                 .Hop(22))
        .When("Idle", "Round", Equals("Index", 1))
        .Then("Round", "Idle");
    return mascot;
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<BambooCub_QvGM>(scene);
    Node& stage =
        BuildSlotScene(scene, game,
                       {.reels = {.grid = kGrid, .size = kWindow, .plainSymbols = Jack, .firstPlainSymbol = Crap},
                        .lines = kLines,
                        .offset = kOffset});
    AddLineMarks(*game.reels, kLines);
    game.gradeBanner = Banner::AddTo(scene);
    AddJackpotRow(stage, game);

    Image& bowl = AddImage(stage, "TreasureBowl", "TreasureBowl", kBowlAt, {116, 116});
    bowl.GetNode()
        .Add<Animator>(Clip("Hit", 0.4).Pulse(0.15f))
        .Add(Clip("Light", 1.2).Blink(3, 0.5f))
        .Add(Clip("Close", 0.8).Squash(0.12f, 2).Shake(5, 4));
    game.bowl = bowl;
    game.mascot = AddMascot(stage);
    // The coin of the wild picked before a free game that the seat took up stands on its box.
    Node& box = *game.freeGamePanel->GetNode().FindDescendant("FreeGameBox");
    game.coin = Hidden(AddImage(box, "FreeGameCoin", fmt::format("Symbol{}", int{WILDx1}),
                                {0, box.size.y / 2 + kCoinSize / 2}, {kCoinSize, kCoinSize}));

    game.bamboos = PickBoard::AddTo(scene, {.title = Tr("bc.pick"),
                                            .sprites = {"BambooPick", "BambooPick", "BambooPick"},
                                            .columns = 3,
                                            .itemSize = {220, 330},
                                            .backdrop = "PickBackdrop"});
    std::vector<std::string> blessings(kBlessings, "Blessing");
    game.blessings = PickBoard::AddTo(scene, {.title = Tr("bc.blessings.pick"),
                                              .sprites = blessings,
                                              .columns = 5,
                                              .itemSize = {120, 120},
                                              .backdrop = "PickBackdrop"});
    // The cub cheers beside the blessings for as long as the board is up.
    Image& cheer = AddImage(game.blessings->root, "SmallGameCub", "Mascot", kSmallGameCubAt, {150, 150});
    cheer.GetNode().Add<Animator>(Clip("Cheer", 1.6).Looping().Hop(18).Sway(8, 2));
    for (int item = 0; item < kBlessings; ++item) {
        Node& blessing = game.blessings->Item(item).GetNode();
        AddImage(blessing, "Sparkle", "BlessingSparkle", {}, {150, 150});
        blessing.Add<Animator>()
            .Add(Clip("Idle", 1).Looping().On("Sparkle").Fade(0, 0))
            .Add(Clip("Effect", 0.8).On("Sparkle").During(0, 0.3).Fade(0, 1).During(0.3, 0.8).Fade(1, 0))
            .Then("Effect", "Idle");
    }
    // A record held back takes 120 of its 125 off the list.
    constexpr float kHeldBackRoom = 5;
    HistoryDescriptor records = GoldLineSlotRecords(ReadRecord, kHeldBackRoom);
    // A round's win is written as the other amounts; the window's first opening during a round lists that round's
    // record till the round is over; the marks wait for the last reply that came, drawn or not; a button beside the
    // search puts the period and the page size back to their first choices, the dates to today only as the period
    // moves.
    records.goldWins = false;
    records.firstOpeningListsRoundInPlay = true;
    records.formerListIsTheLastReply = true;
    records.resetButton = true;
    records.resetDatesWithPeriodOnly = true;
    GameHistory::AddTo(scene, std::move(records));
}

}  // namespace gh::bamboo_cub
