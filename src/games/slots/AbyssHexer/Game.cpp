/*
 * Ties the game's parts together for the rooms: how a server round is decoded, how the scene is
 * built, and which sounds and help pages belong to it. DecodeRound fills the shared round store,
 * from which the manager that BuildScene creates takes its values during play. BuildScene also
 * hands the manager its views, and some views need others that were built before them.
 */
#include "games/slots/AbyssHexer/History.h"
#include "games/slots/AbyssHexer/Manager.h"
#include "games/slots/AbyssHexer/Sounds.h"
#include "games/slots/ring/RingViews.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace abyss_hexer {
namespace {

constexpr Vec2 kWindow{970, 498};

// The cells' multipliers and the extra reel's values come before the cells.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    // The store's names are one step off the message's: LeftWild_X takes the cells' multipliers,
    // and RightWild_X takes the extra reel's values, which arrive as LeftWild_X.
    Round().LeftWild_X = decode::Sent(info.WildMultiplier, "WildMultiplier");
    Round().RightWild_X = decode::Sent(info.LeftWild_X, "LeftWild_X");
    decode::LogFreeGame(round);
    decode::FreeGame(round, decode::kFull.WithBetCheck());
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<AbyssHexer_QvGM>(scene);
    Node& stage =
        BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .size = kWindow, .plainSymbols = Wild}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    AbyssHexer_PanelControl& panel = AbyssHexer_PanelControl::AddTo(stage, kWindow);
    // The panel goes on in two steps, its base before the ring front and the rest after it.
    ring::AddRingFront(stage, game);
    panel.AddOverFront(stage);
    panel.frame = ring::ReelFrameOf(stage);
    // Without this sprite no purple backdrop is made and panel.purpleScenery is not assigned.
    if (TryFindSprite("PurpleBackdrop")) {
        Image& purple = Hidden(AddBackdrop(scene, "PurpleBackdrop", "PurpleBackdrop"));
        const Node* below = scene.FindChild("FreeBackdrop");
        below = below != nullptr ? below : scene.FindChild("Backdrop");
        // Goes directly after the free game's backdrop, or after the usual one if there is none,
        // or first of all if both are missing. It starts fully transparent.
        purple.GetNode().SetSiblingIndex(below != nullptr ? below->SiblingIndex() + 1 : 0);
        purple.GetNode().alpha = 0;
        panel.purpleScenery = purple.GetNode();
    }
    game.crl_Panel = panel;
    game.freeCounter = panel.free_Text;
    game.addSlot = AbyssHexer_AddRoulette::AddTo(stage, {});
    // Takes references to the reels, win show, panel and extra reel, so all of them must exist by
    // now.
    game.bingoArtController = AbyssHexer_BingoArtControl::AddTo(stage, *game.reels, *game.winShow, panel, *game.addSlot,
                                                                *game.mBigWinArtController);
    // A record of several rounds pages through them, one a panel, dragged or stepped.
    GameHistory::AddTo(scene, Records());
}

std::vector<HelpPage> Help() {
    // The figures in the texts come from the rules, so the help follows a change there. The orb
    // text names the smallest count that starts the feature, one above kMostPlainOrbs.
    return {PayTablePage(kPays),
            FeaturesPage({{{BBall, PBall}, Tr("ah.help.orbs"), Tr("ah.help.orbs_text", kMostPlainOrbs + 1)},
                          {{Scatter},
                           Tr("slot.scatter"),
                           Tr("ah.help.scatter_text", FreeSpinsFor(3), FreeSpinsFor(4), FreeSpinsFor(5))},
                          {{Wild}, Tr("slot.wild"), Tr("ah.help.wild_text")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace abyss_hexer

GameDescriptor DescribeAbyssHexer() {
    using namespace abyss_hexer;
    return {.kinds = {GameKind::AbyssHexer},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<AbyssHexer_Song, AbyssHexer_Sound>(),
            .help = Help()};
}

}  // namespace gh
