#include "engine/motion/Tween.h"
#include "games/history/GameHistory.h"
#include "games/slots/SunWyrm/History.h"
#include "games/slots/SunWyrm/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::sun_wyrm {
namespace {

constexpr Vec2 kGoldenIcon{34, 34};
constexpr float kGoldenIconInset = 8;    // its middle from the left end of its prize, over the rim
constexpr float kGoldenIconGlow = 0.8f;  // seconds of one swell of an icon's glow
// The bowl's prize marks stand in a column right of its coins, the biggest at the top.
constexpr float kMarksX = 460;
constexpr float kMarksTop = 165;
constexpr float kMarkStep = 110;
constexpr Vec2 kMark{88, 88};
constexpr Vec2 kSpark{56, 56};

// A golden icon on each prize that the bet level has unlocked; one that lights up glows on and on, until the panel
// hides. Then the icons rest, and only one that lights up later glows again.
class GoldenIcons : public Component {
public:
    std::array<Ref<Node>, 4> icons;

    void OnDisable() override {
        for (const Ref<Node>& icon : icons) {
            if (icon) {
                Tweens::Kill(*icon);
                icon->SetScale(1);
            }
        }
    }

    void OnFrame() override {
        const int level = MainUser().LineCount;
        if (level == level_) {
            return;
        }
        level_ = level;
        for (int prize = 0; prize < std::ssize(icons); ++prize) {
            Node& icon = *icons[prize];
            const bool shown = prize < level - 1;
            if (shown && !icon.ActiveSelf()) {
                Tweens::Kill(icon);
                icon.SetScale(1);
                Tweens::Scale(icon, 1.2f, kGoldenIconGlow).SetLoops(kForever, LoopType::Yoyo);
            }
            icon.SetActive(shown);
        }
    }

private:
    int level_ = 0;
};

void AddGoldenIcons(Node& bar) {
    GoldenIcons& golden = bar.Add<GoldenIcons>();
    for (int prize = 0; prize < std::ssize(golden.icons); ++prize) {
        Node& pill = bar.Child(fmt::format("LocalJackpot{}Box", prize));
        golden.icons[prize] =
            Hidden(AddImage(pill, "GoldenIcon", "GoldenIcon", {kGoldenIconInset - pill.size.x / 2, 0}, kGoldenIcon))
                .GetNode();
    }
}

void AddPrizeMarks(SunWyrm_QvGM& game) {
    Node& board = *game.jackpotPick->root;
    for (int prize = 0; prize < std::ssize(game.prizeMarks); ++prize) {
        const Vec2 at{kMarksX, kMarksTop - (std::ssize(game.prizeMarks) - 1 - prize) * kMarkStep};
        Node& mark =
            Hidden(AddImage(board, fmt::format("BowlPrizeMark{}", prize), fmt::format("BowlPrize{}", prize), at, kMark))
                .GetNode();
        Hidden(AddImage(mark, "Spark", "BowlSpark", kMark / 2.f - kSpark / 4.f, kSpark));
        game.prizeMarks[prize] = mark;
    }
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<SunWyrm_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Golden}});
    game.batNest = AddNode(stage, "BatNest", {0, -285});
    for (const float x : {-598.f, 598.f}) {
        game.moneyTrees.push_back(Hidden(AddImage(stage, "MoneyTree", "MoneyTree", {x, -175}, {150, 200})).GetNode());
    }
    game.freeGameWin = 50;
    game.dragon = Hidden(AddImage(stage, "DragonAnnouncement", "Dragon", {0, 0}, {640, 420})).GetNode();
    AddLocalJackpot(scene, game, scene, {0, 336}, Axis::Horizontal);
    AddGoldenIcons(*game.jackpotPanel->bar);
    AddPrizeMarks(game);
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.formerListIsTheLastReply = true;  // a reply that came while the window was closed counts too
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::sun_wyrm
