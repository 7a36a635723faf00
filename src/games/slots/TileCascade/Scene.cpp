/*
 * Builds the scene that the tile games share. The kit's slot scene comes first, because the marks,
 * columns, ladder and covers need the reels and stage it makes; the history comes last. What
 * differs from game to game comes in through the edition and the layout. Many of the nodes start
 * hidden and are kept on the game, whose show switches them on when a step or a feature calls for
 * them.
 */
#include "games/slots/TileCascade/Scene.h"

#include "engine/draw/Canvas.h"
#include "games/history/GameHistory.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotScene.h"

namespace gh::tile_cascade {
namespace {

constexpr float kLadderAbove = 50;
constexpr float kScoreBelow = 6;  // the step's win sits on the window's lower edge
constexpr Vec2 kSweepSize{640, 420};
constexpr Color kGoldSpotlight{1, 1, 0};
constexpr Vec2 kTeaseFrameRim{56, 56};  // round the reels' own frame
constexpr float kTeaseShadeAlpha = 0.6f;
constexpr float kTeaseShadeCorner = 8;
// Of a list's row of 125, the round in play's held-back record leaves 55 below the rows.
constexpr float kHeldBackRoom = 55;

// The free spins' box takes these two positions, without the 1.1 scale, when the layout sets
// `freeBoxAtBuy`, so moving the button moves the box too.
constexpr Placement kBuyLying{{-kSideColumnX, -90}, 1.1f};
constexpr Placement kBuyUpright{{-250, 400}, 1.1f};

void AddBuy(Node& scene, TileCascadeGame& game) {
    game.buyPanel = BuyPanel::AddTo(scene, game, {});
    game.buyPanel->formatPrice = game.edition.formatBuyPrice;
    game.buyPanel->staysThroughPurchase = game.edition.buyPanelStaysThroughShow;
    game.buyPanel->leavesBetPlane = game.edition.buyLeavesBetPlane;
    // With no grey in the edition, the panel keeps its own locked look and its price tint is left
    // alone.
    if (game.edition.buyLockedGrey) {
        game.buyPanel->lockedTint = Gray(*game.edition.buyLockedGrey);
        game.buyPanel->lockedTintsPrice = true;
    }
    game.buyPanel->onConfirm.Subscribe(game, &TileCascadeGame::StartIndepGame);
    game.buyPanel->onOpen.Subscribe(game, [&game] { GameAudio().PlaySound(game.edition.sounds.clickPanel); });
    game.buyPanel->onCancel.Subscribe(game, [&game] { GameAudio().PlaySound(game.edition.sounds.clickPanel); });
    PlaceByOrientation(game.buyPanel->button, kBuyLying, kBuyUpright);
}

void AddMarks(Node& stage, TileCascadeGame& game, const TileLayout& layout) {
    // The ring reaches 30 past the window on each side: a window of 820 x 470 gets a ring of 880 x
    // 530.
    Image& ring = Hidden(AddImage(stage, "BoughtRing", "BoughtRing", {}, layout.window + Vec2(60, 60)));
    ring.additive = true;
    ring.GetNode().Add<Animator>(Clip("Glow", 1.2).Looping().Pulse(0.04f));
    game.boughtMark = ring.GetNode();

    // In a game with a tease the middle reel turns gold under its own spotlight, lit yellow; otherwise under a glow of
    // its own.
    const Reel& middle = game.reels->ReelAt(game.reels->ReelCount() / 2);
    // The count is halved as a whole number: 5 reels give index 2, the true middle. An even count
    // has none, and 6 would give index 3.
    const Vec2 middleAt = middle.GetNode().position.XY();
    if (game.edition.teases) {
        // The width is the reel's but the height is the whole reel set's, so the light spans the
        // set from top to bottom.
        const Vec2 size{middle.GetNode().size.x, game.reels->GetNode().size.y};
        Image& glow = Hidden(AddImage(stage, "GoldGlow", "TeaseSpotlight", middleAt, size + Vec2(30, 30)));
        glow.additive = true;
        glow.GetNode().color = kGoldSpotlight;
        game.goldGlow = glow.GetNode();
    } else {
        Image& glow = Hidden(AddImage(stage, "GoldGlow", "GoldGlow", middleAt, middle.GetNode().size + Vec2(24, 24)));
        glow.additive = true;
        glow.GetNode().Add<Animator>(Clip("Glow", 1.6).Looping().Pulse(0.05f));
        game.goldGlow = glow.GetNode();
    }

    // Over the reels' cells and their hint frames, in the reels' own space, the whole height of the window. A reel
    // under its spotlight is drawn over the tease's shade, with its light.
    if (game.edition.teases) {
        Node& over = game.reels->GetNode();
        for (int reel = 0; reel < game.reels->ReelCount(); ++reel) {
            Node& column = game.reels->ReelAt(reel).GetNode();
            // The sorting is prepared but switched off, so the reel keeps its ordinary place in
            // the drawing until the sorting is enabled.
            SetSorting(column, kSpotlightOrder).SetEnabled(false);
            const Vec2 at = column.position.XY();
            const Vec2 size{column.size.x, over.size.y};
            Image& light = Hidden(AddImage(over, "Spotlight", "TeaseSpotlight", at, size + Vec2(30, 30)));
            light.additive = true;
            light.GetNode().color = kWhite;
            SetSorting(light, kSpotlightOrder).SetEnabled(false);
            // Pushed in reel order, so `spotlights[reel]` belongs to that reel; the loop below
            // relies on it.
            game.spotlights.push_back(light.GetNode());
        }
        // The first reel is drawn last and the last first, each with its light just over it: where a reel, or the
        // light fading out beside it, reaches over a neighbour, the reel to the left lies on top.
        int place = 0;
        // With 5 reels, reel 4 takes place 0 and its light 1, reel 3 takes 2 and 3, and so on to
        // reel 0 at 8 and 9. Places are filled from the lowest up, so a later move doesn't disturb
        // those already set.
        for (int reel = game.reels->ReelCount() - 1; reel >= 0; --reel) {
            game.reels->ReelAt(reel).GetNode().SetSiblingIndex(place++);
            game.spotlights[reel]->SetSiblingIndex(place++);
        }
    }

    game.columns = TileColumns::AddTo(*game.reels);
    Node& reelSet = game.reels->GetNode();
    if (game.edition.teases) {
        // The tease's shade lies over the whole window, and the frame lights up over it.
        Image& shade = Hidden(AddBox(*reelSet.Parent(), "TeaseShade", kBlack.WithAlpha(kTeaseShadeAlpha),
                                     reelSet.position.XY(), layout.window, kTeaseShadeCorner));
        game.teaseShade = shade.GetNode();
        // Added after the shade, as its later sibling, so that it is drawn on top. The rim adds 28
        // on each side.
        Image& frame = Hidden(AddImage(*reelSet.Parent(), "TeaseFrame", "TeaseFrame", reelSet.position.XY(),
                                       layout.window + kTeaseFrameRim));
        frame.additive = true;
        frame.GetNode().Add<Animator>(Clip("Throb", 0.8).Looping().Blink(1, 0.55f));
        // ShowStep may light this frame round a winning step too. It tests the reference first,
        // which stays empty in a game without teases.
        game.teaseFrame = frame.GetNode();
    }
    // Lies exactly where the reel set does, under the same parent, because ShowStep places each
    // burst by the reels' own cell positions; an offset here would shift the bursts off their
    // tiles.
    game.bursts = AddNode(*reelSet.Parent(), "TileBursts", reelSet.position.XY());

    // Both are measured from the stage's origin, the middle of the reels: in a window 470 high the
    // ladder stands at 285 and the step's win at -241.
    game.ladder = MultiplierLadder::AddTo(stage, {0, layout.window.y / 2 + kLadderAbove}, game.edition.ladderLitAlone);
    game.stepScore = StepScore::AddTo(stage, {0, -layout.window.y / 2 - kScoreBelow});
}

void AddCovers(Node& scene, TileCascadeGame& game) {
    // One below the bet bar, so that the button stretched over the screen doesn't cover the bar.
    constexpr int kUnderBetBar = kBetBarOrder - 1;
    Node& celebration = AddCanvas(scene, "Celebration", SortingLayer::UI, kUnderBetBar);
    Button& close = Hidden(AddButton(celebration, "CelebrateCloseButton", ""));
    close.GetNode().Stretch();
    // A tap only hides the button. Celebration passes this same button to CelebrateUntilClosed.
    close.onClick.Subscribe(close, [&close] { close.SetActive(false); });
    game.closeCelebration = close;

    // Only the canvas is hidden; what lies in it stays active, so showing this one node brings up
    // the shade and the effect together.
    Node& fireworks = Hidden(AddCanvas(scene, "Fireworks", SortingLayer::Interact));
    AddShade(fireworks, "FireworksShade", kBlack.WithAlpha(0.3f));
    if (game.edition.buyShowWhirls) {
        constexpr float kWhirlSize = 900;
        constexpr double kWhirlTurn = 0.6;  // seconds
        constexpr float kWhirlStrength = 0.35f;
        Image& whirl = AddImage(fireworks, "Tornado", "Rays", {}, {kWhirlSize, kWhirlSize});
        whirl.additive = true;
        whirl.GetNode().color = kWhite.WithAlpha(kWhirlStrength);
        whirl.GetNode().Add<Animator>(Clip("Whirl", kWhirlTurn).Looping().Spin(-1));
    } else {
        FireWorkBox& box = AddNode(fireworks, "FireWorkBox").Add<FireWorkBox>();
        box.interval = {0.12f};
        box.reach = {340, 220};
    }
    game.fireworks = fireworks;

    // One above the banners' order, so that the sweep passes over a banner in this layer.
    Node& sweep = AddCanvas(scene, "SweepLayer", SortingLayer::Default, kBannerOrder + 1);
    game.sweep = Hidden(AddImage(sweep, "Sweep", "Sweep", {}, kSweepSize).GetNode());
}

}  // namespace

// Once this returns, the ladder, step's win, buy panel and gold glow are on the game, and a game
// can restyle them or hang its own pieces on them.
Node& BuildTileScene(Node& scene, TileCascadeGame& game, const TileLayout& layout) {
    const TileSet& tiles = game.edition.tiles;
    const ReelLayout reels{.grid = tiles.grid, .size = layout.window, .plainSymbols = tiles.plainTiles};
    Node& stage = BuildSlotScene(
        scene, game,
        {.reels = reels,
         .offset = layout.offset,
         .panel = {.extraBet = layout.extraBet, .turboLevels = kSpeedLevels},
         .freeBox = layout.freeBoxAtBuy ? std::optional(Placement{kBuyLying.at}) : std::nullopt,
         .freeBoxUpright = layout.freeBoxAtBuy ? std::optional(Placement{kBuyUpright.at}) : std::nullopt});
    game.winShow->dims = true;
    AddMarks(stage, game, layout);
    AddBuy(scene, game);
    AddCovers(scene, game);
    // The reader holds the edition by reference, so the edition must live as long as the history
    // may read a record.
    HistoryDescriptor records{
        .read = [&edition = game.edition](const HistoryRow& row) { return ReadRecord(row, edition); },
        .marksTheEndReached = true,
        .busyWaitsOutTheClock = true,
        .waitsSilently = game.edition.recordsWaitSilently,
        .busyThroughClosing = game.edition.recordsBusyThroughClosing,
        .holdsFirstOfEveryPage = true,
        .heldBackRoom = kHeldBackRoom,
        .filtersResetOnOpen = true,
        .resetButton = true,
        .detailNamesNoRecord = true,
        .marksAfterAFormerList = true,
        .formerListIsTheLastReply = true};
    // Runs after the shared settings are filled in, so an edition can override any of them, and
    // before the descriptor is moved away.
    if (game.edition.tuneRecords) game.edition.tuneRecords(records);
    GameHistory::AddTo(scene, std::move(records));
    return stage;
}

}  // namespace gh::tile_cascade
