#include "core/ui/Look.h"
#include "games/slots/TileCascade/Scene.h"
#include "games/slots/TileTriumph/Manager.h"
#include "games/slots/TileTriumph/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/RoundFlags.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace tile_triumph {
namespace {

constexpr Vec2 kWindow{900, 470};

// The purchase's fireworks: the bought spin goes out nine tenths of the way through them, and the dialog stays up for
// the first fifth.
constexpr float kFireworksLength = 1.2f / 0.9f;
constexpr float kDialogStays = 0.2f * kFireworksLength;

// The dialog goes while the purchase is still under way: the game stays unready for a spin of its own.
Routine CloseDialogLater(BuyPanel& panel) {
    co_await Seconds(kDialogStays);
    panel.EndPurchase();
    Flags().準備完成 = false;
}

// The free game's counts come only with a free game; its wins stay from the last one.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.LeftWild_X = decode::Sent(info.LeftWild_X, "LeftWild_X");
    if (info.FreeGameAction == 1) {
        decode::InFreeGame(round, decode::kFull.WithIndepMode());
    } else {
        store.FreeGameAction = false;
        store.IndepGameMode = 0;
        store.FreeGameRound = store.FreeGameMultiplier = store.FreeGameRoundAdd = store.FreeGameRoundTotal = 0;
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<TileTriumph_QvGM>(scene);
    tile_cascade::BuildTileScene(scene, game, {.window = kWindow, .offset = {0, -20}});
    // The step's win counts up through figures that a float holds, and ends on the win itself.
    game.stepScore->singlePrecision = true;
    // A price of seven characters or more is written at 60 %.
    game.buyPanel->priceScale = [](std::size_t length) {
        constexpr std::size_t kLongFrom = 7;
        constexpr float kLong = 0.6f;
        return length < kLongFrom ? Vec2(1, 1) : Vec2(kLong, kLong);
    };
    constexpr float kLockedGrey = 0.5f;
    game.buyPanel->lockedTint = Gray(kLockedGrey);
    game.buyPanel->lockedTintsPrice = false;
    game.buyPanel->litWhileLocked = [&game] { return game.BuyButtonLit(); };
    // A confirm clicks as a cancel does, and leaves the dialog up under the first of the fireworks.
    game.buyPanel->staysThroughPurchase = true;
    game.buyPanel->onConfirm.Subscribe(game, [&game] {
        GameAudio().PlaySound(TileTriumph_Sound::TT_snd_click_buyPanel);
        game.StartRoutine(CloseDialogLater(*game.buyPanel));
    });
    game.buttonSpins =
        Hidden(AddText(game.buyPanel->button, "BuySpins", "", {0, -18}, {132, 50}, look::kTitle.Sized(40)));
}

}  // namespace
}  // namespace tile_triumph

GameDescriptor DescribeTileTriumph() {
    using namespace tile_triumph;
    return {.kinds = {GameKind::TileTriumph},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<TileTriumph_Song, TileTriumph_Sound>(),
            .help = tile_cascade::Help(TriumphEdition())};
}

}  // namespace gh
