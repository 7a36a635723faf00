#include "games/slots/HoardOfTolan/Manager.h"
#include "games/slots/HoardOfTolan/Opening.h"
#include "games/slots/HoardOfTolan/Sounds.h"
#include "games/slots/TopReelCascade/Scene.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace hoard_of_tolan {
namespace {

constexpr int kOpeningOrder = 100;

// Outside a free game the counts end and the bought mode with them; the wins stay, and so does the bet check.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    if (round.gameInfo->FreeGameAction == 1) {
        decode::InFreeGame(round, decode::kFull);
    } else {
        decode::OutOfFreeGame(decode::kCounting.WithIndepMode());
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

void BuildScene(Node& scene) {
    const OpeningKeys keys{.skip = "HOT_OpeningAnimSwitch", .player = "HOT_PlayerID", .date = "HOT_LastResetDate"};
    auto& game = AddGameManager<HoardOfTolan_QvGM>(scene);
    top_reel_cascade::BuildCascadeScene(scene, game, keys, PlayOpening);
    // The opening covers everything, the floating button and the marquee too.
    SetSorting(game.opening->GetNode(), SortingLayer::Sys, kOpeningOrder);
    // The bought level's multiple stands over the buy button.
    game.levelTag = AddText(game.buyPanel->button, "BuyLevelTag", "", {0, 74}, {140, 44}, look::kTitle.Sized(36));
    // Upright the free game's panels are drawn a quarter larger.
    game.banner->upright.card = 1.25f;
    // The purchase sounds its own bell, and its fireworks go off without a bang.
    game.Fireworks->Child("FireWorkBox").Get<FireWorkBox>().sounds = false;
    game.buyPanel->opensWhenShort = true;
    game.buyPanel->staysThroughPurchase = true;  // until the fireworks are over
    // A big win's celebration greys the buy button out, the free game's closing one too.
    game.buyPanel->offered = [&game] { return !game.CloseCelebrate_Button->GetNode().ActiveSelf(); };
}

}  // namespace
}  // namespace hoard_of_tolan

GameDescriptor DescribeHoardOfTolan() {
    using namespace hoard_of_tolan;
    return {.kinds = {GameKind::HoardOfTolan},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<HoardOfTolan_Song, HoardOfTolan_Sound>(),
            .help = top_reel_cascade::Help(TolanEdition())};
}

}  // namespace gh
