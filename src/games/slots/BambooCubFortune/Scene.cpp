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
constexpr Vec2 kGradeSize{138, 46};
constexpr Vec2 kBowlAt{kSideColumnX, -62};
constexpr Vec2 kMascotAt{-kSideColumnX, -60};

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

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<BambooCub_QvGM>(scene);
    Node& stage = BuildSlotScene(
        scene, game,
        {.reels = {.grid = kGrid, .size = kWindow, .plainSymbols = Ten}, .lines = kLines, .offset = kOffset});
    AddLineMarks(*game.reels, kLines);
    AddJackpotRow(stage, game);

    Image& bowl = AddImage(stage, "TreasureBowl", "TreasureBowl", kBowlAt, {116, 116});
    bowl.GetNode().Add<Animator>(Clip("Hit", 0.4).Pulse(0.15f)).Add(Clip("Light", 1.2).Blink(3, 0.5f));
    game.bowl = bowl;
    Node& mascot = AddImage(stage, "Mascot", "Mascot", kMascotAt, {170, 170}).GetNode();
    mascot.Add<Animator>(Clip("Idle", 2.4).Looping().Bob({0, 8}));
    game.mascot = mascot;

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
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace gh::bamboo_cub
