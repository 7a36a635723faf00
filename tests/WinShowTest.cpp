// What each game's win show draws while a line win shows, as its own rules for the show say: the lines' paths, the
// round's win in large figures over the reels, the lines' amounts on their cells, and how the cells that don't win
// are dimmed: tinted, or behind a veil.
#include "base/Strings.h"
#include "engine/Scenes.h"
#include "server/Dealer.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

// Each row of kLooks drives one run of the test below: it enters the row's game, deals its
// scenario, stakes, and compares what is drawn with the row as soon as cells light up. A losing
// round then follows, to see the dimming gone. The defaults describe a plain show without paths,
// round win or dimming, so a row spells out just what differs. An empty optional leaves its check
// out, while false checks that the thing is absent.
struct WinLook {
    std::string game;
    std::string scenario;
    bool paths = false;
    // Unlike frames and tags this starts as false, not empty: a row that leaves it out still
    // requires the round's win to be hidden. Skipping the check takes an explicit std::nullopt.
    std::optional<bool> amount = false;  // where the test looks
    // With the default white, winning and other cells are expected to look alike, which checks
    // that nothing is tinted.
    Color others = kWhite;               // the tint of a cell that doesn't win
    std::optional<bool> frames;          // whether a winning cell is framed, where the test looks
    std::optional<bool> tags;            // whether a line's amount stands on its cells, where the test looks
    // The name of the node to look up in the scene, null where the game has no such layer.
    const char* veil = nullptr;          // a layer that dims the reels behind the winning cells, where one does
    bool figures = false;                // the cells are figures, and their tint is what the player sees
    bool wholeReels = false;             // a reel with a winning cell stands bright whole
};

// GoogleTest finds this through the argument's namespace and uses it to name the row in its
// messages. Without it a failure would show the struct as raw bytes.
void PrintTo(const WinLook& look, std::ostream* out) {
    *out << look.game << " " << look.scenario;
}

// Designated initializers must follow the order in which WinLook declares its fields, and those
// left out keep their defaults. The f in 75 / 255.f matters: it gives about 0.294, where whole
// numbers would divide to 0. Rows of one game may repeat, but each needs another scenario, as the
// test names are built from the two.
const WinLook kLooks[] = {
    {.game = "SilkWarrior", .scenario = "win"},
    {.game = "ShireOutlaw", .scenario = "win"},
    {.game = "Sirrocco", .scenario = "win", .frames = true},
    {.game = "AnchorOdysseyPlus", .scenario = "line", .paths = true, .others = Gray(1, 80 / 255.f)},
    {.game = "MiserFrostHoard", .scenario = "win", .paths = true, .amount = true, .others = Gray(0.25f)},
    {.game = "CrimsonMaiden", .scenario = "win", .others = Gray(120 / 255.f)},
    {.game = "MoonlitSpecter", .scenario = "win", .others = Gray(120 / 255.f)},
    {.game = "LinguineRosso", .scenario = "win", .amount = true, .others = Gray(1, 75 / 255.f)},
    {.game = "TabbyRanger", .scenario = "win", .others = Gray(1, 75 / 255.f)},
    {.game = "VenomFruit", .scenario = "win", .others = Gray(0.5f)},
    {.game = "BambooCubFortune", .scenario = "win", .others = Gray(1, 75 / 255.f)},
    {.game = "PrairieBison", .scenario = "win", .others = Gray(1, 75 / 255.f), .frames = false, .tags = false},
    {.game = "RetroDarling", .scenario = "win", .amount = true},
    {.game = "Strongroom", .scenario = "win", .amount = true, .others = Gray(1, 75 / 255.f)},
    {.game = "SkyFalcon", .scenario = "win"},
    {.game = "StoneSage", .scenario = "win", .paths = true, .amount = true, .others = Gray(0.25f)},
    {.game = "GalleryCaper2", .scenario = "win", .paths = true, .amount = true, .others = Gray(0.25f)},
    {.game = "FrontierGulch", .scenario = "win", .paths = true, .others = Gray(1, 0.5f), .frames = false},
    {.game = "JesterPrizeRiot", .scenario = "win", .amount = true, .others = Gray(0.25f), .frames = true},
    {.game = "LadRegentHoard", .scenario = "win", .frames = true},
    {.game = "PrizeGrizzly", .scenario = "win", .paths = true, .frames = true},
    {.game = "NovaLounge", .scenario = "win"},
    {.game = "Q12Prize", .scenario = "win"},
    {.game = "FairwayRally", .scenario = "win", .paths = true, .frames = true},
    // Its round's win comes over the reels with the count's end, after the time this looks at.
    {.game = "SunnyPoult", .scenario = "ways", .amount = std::nullopt, .frames = true},
    {.game = "SunWyrm", .scenario = "win", .amount = std::nullopt, .frames = false},
    {.game = "LeYunDaHao3", .scenario = "ways", .frames = true},
    {.game = "LusterTokens", .scenario = "win", .amount = true, .frames = false},
    {.game = "MightyDigger", .scenario = "win", .frames = true, .tags = false},
    {.game = "FrontierGulch3", .scenario = "win", .amount = true, .others = Gray(0.4f)},
    {.game = "FrontierGulch3H", .scenario = "win", .amount = true, .others = Gray(0.4f)},
    {.game = "ShadowBlade", .scenario = "win", .paths = true, .amount = true, .others = Gray(0.4f)},
    {.game = "Wendimere", .scenario = "win", .paths = true, .others = Gray(0.4f)},
    {.game = "Wendimere", .scenario = "cats-no-line"},
    {.game = "AnchorOdyssey", .scenario = "wild", .paths = true, .frames = true},
    {.game = "NewSkyhall", .scenario = "wild-x1", .amount = true, .others = Gray(0.4f), .frames = true},
    {.game = "ShinyChime", .scenario = "wild", .paths = true, .amount = true, .others = Gray(1, 100 / 255.f)},
    {.game = "TarmacMonarchPlus", .scenario = "wild-x2", .paths = true, .amount = true, .frames = true},
    {.game = "HarborSkipper", .scenario = "win"},
    {.game = "TimberFiesta", .scenario = "win"},
    {.game = "JaguarNight", .scenario = "win", .paths = true, .frames = true},
    {.game = "IngotStack", .scenario = "any-bar", .paths = true, .frames = false},
    {.game = "LotusLadRisen2", .scenario = "both-ways", .paths = true, .amount = true},
    {.game = "PayoutTorrent", .scenario = "win", .paths = true, .amount = true, .others = Gray(0.4f), .frames = false},
    {.game = "GhostRover", .scenario = "win", .amount = std::nullopt, .frames = true},
    {.game = "RichesSage2", .scenario = "win", .paths = true, .frames = true},
    {.game = "RichesSage5", .scenario = "win", .paths = true, .frames = true},
    {.game = "LotusLadRisen", .scenario = "win", .paths = true, .frames = true, .tags = false},
    {.game = "VastAzure", .scenario = "win", .paths = true, .frames = true, .tags = true},
    {.game = "RoadRush", .scenario = "win", .paths = true, .frames = true},
    {.game = "DuchessBloom", .scenario = "win", .paths = true, .frames = false, .veil = "Filter"},
    {.game = "CorsairHoard",
     .scenario = "win",
     .paths = true,
     .amount = true,
     .others = Gray(1, 100 / 255.f),
     .frames = true},
    {.game = "MaltPavilion", .scenario = "win", .paths = true},
    {.game = "PorpoiseLagoon", .scenario = "win", .paths = true, .frames = true, .tags = true},
    {.game = "QuiverCub", .scenario = "win", .paths = true, .frames = true, .tags = true},
    {.game = "MekongKitchen",
     .scenario = "win",
     .paths = true,
     .amount = true,
     .others = Gray(1, 100 / 255.f),
     .frames = true},
    {.game = "ThornChampionZ", .scenario = "win", .amount = true, .frames = true},
    {.game = "MightyJoker",
     .scenario = "cascade-2",
     .others = Gray(0.4f),
     .frames = false,
     .figures = true,
     .wholeReels = true},
};

// The match is on the exact name of the GameKind, so a row has to spell its game as the enum does
// or its test is skipped.
bool IsBuilt(const std::string& game) {
    for (const auto& dealer : server::BuiltDealers()) {
        for (const GameKind kind : dealer.kinds) {
            if (EnumName(kind) == game) return true;
        }
    }
    return false;
}

// Falls back to the icon when a cell of a figures game has no figure, so the caller gets a color
// for every cell.
Color Tint(const CellView& view, const WinLook& look) {
    const Skeleton* figure = look.figures ? view.Figure() : nullptr;
    return figure ? figure->GetNode().color : view.icon->GetNode().color;
}

class WinShowTest : public ClientTest, public testing::WithParamInterface<WinLook> {};

TEST_P(WinShowTest, ALineWinShowsAsTheGamesRulesSay) {
    const WinLook& look = GetParam();
    // GTEST_SKIP returns from the test body, so this stands before SignIn and a game that isn't
    // built is never entered.
    if (!IsBuilt(look.game)) GTEST_SKIP() << look.game << " is not built";
    SignIn();
    Enter(look.game);
    Deal(look.scenario);
    Stake();
    const SlotGame& game = *Scenes::Find<SlotGame>();
    const WinShow& show = *game.winShow;
    // Lit cells are the sign that the show has begun; they have to be there before any look is
    // judged, or every cell would count as a loser.
    WaitUntil("the win", [&] { return !show.Lit().empty(); });
    Wait(0.1);

    ReelSet& reels = *game.reels;
    // Ring reels play a win on the views in front of them.
    const auto lit = [&](int cell) -> CellView& {
        return reels.HasFront() ? reels.FrontCell(cell) : reels.Front(cell);
    };
    // Looked up anew at each call, so it gives the state at that moment. It uses look.veil, so
    // call it just where that is set.
    const auto veiled = [&] { return Scenes::FindNode(look.veil, true)->ActiveSelf(); };
    const Node* lines = reels.GetNode().FindChild("Lines");
    if (lines == nullptr) lines = Scenes::FindNode("ReelsFront")->FindChild("Lines");  // drawn over a veil
    // Compares emptiness alone: a row with paths needs at least one, a row without them needs
    // none.
    EXPECT_EQ(lines->Get<LineArt>().paths.empty(), !look.paths);
    // The condition asks whether the optional holds a value, not whether that value is true; a row
    // with false gets here too and expects the text to be inactive.
    if (look.amount) EXPECT_EQ(reels.GetNode().Child("WinShow/RoundWinText").ActiveSelf(), *look.amount);
    if (look.tags) EXPECT_EQ(reels.GetNode().Child("WinShow/Tags").ChildCount() > 0, *look.tags);
    if (look.veil) EXPECT_TRUE(veiled()) << look.veil << " dims the reels";
    for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
        const bool wins = std::ranges::count(show.Lit(), cell) > 0;
        // True for every cell that shares a reel with a lit one, the lit cell itself included.
        const bool reelWins = std::ranges::any_of(
            show.Lit(), [&](int other) { return reels.grid().ReelOf(other) == reels.grid().ReelOf(cell); });
        // The conditional operator binds more loosely than ||, so the whole "or" chooses the
        // color. In MightyJoker's row a cell that doesn't win is still expected white if another
        // cell of its reel is lit, and Gray(0.4f) if none is. The tint is read from the reels' own
        // views even where front views play the win.
        EXPECT_EQ(Tint(reels.Front(cell), look), wins || (look.wholeReels && reelWins) ? kWhite : look.others)
            << "cell " << cell;
        if (look.frames) {
            // With frames true exactly the lit cells must be framed; with false the right side is
            // false for every cell, so a frame on a winning cell fails as well. The frame is read
            // from the view that plays the win, unlike the tint above.
            EXPECT_EQ(lit(cell).GetNode().Child("Frame").ActiveSelf(), wins && *look.frames) << "cell " << cell;
        }
    }
    // The winning round has to end before the next one is dealt. The next is a loss, so no new win
    // can dim the cells again before they are looked at.
    PlayOut();
    Deal("lose");
    Play();
    // Covers all the cells, not just the dimmed ones, so a tint left on any of them is caught.
    for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
        EXPECT_EQ(Tint(reels.Front(cell), look), kWhite) << "the next spin brightens cell " << cell;
    }
    if (look.veil) EXPECT_FALSE(veiled()) << "the next spin takes " << look.veil << " away";
}

// A game's first row is named after the game; a further one adds its scenario.
std::string LookName(const testing::TestParamInfo<WinLook>& info) {
    // Looks at the rows before this one; the range stops short of info.index, so a row never finds
    // itself. The index fits kLooks because ValuesIn keeps the array's order.
    const bool first = std::none_of(std::begin(kLooks), std::begin(kLooks) + info.index,
                                    [&](const WinLook& look) { return look.game == info.param.game; });
    if (first) return info.param.game;
    std::string name = info.param.game + "_" + info.param.scenario;
    // GoogleTest takes only letters, digits and underscores in these names, so Wendimere's second
    // row becomes Wendimere_cats_no_line. The cast is needed because isalnum is undefined for
    // negative char values.
    std::ranges::replace_if(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Games, WinShowTest, testing::ValuesIn(kLooks), LookName);

}  // namespace
}  // namespace gh
