// What the client holds of a game's sound and bundles once the player is back in the hall, played on SDL's dummy card
// so that effects are decoded as on a player's machine.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "core/audio/SysAudioHelper.h"
#include "core/traits/Families.h"
#include "engine/Presenter.h"
#include "resources/QvGameAssetBundle.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class AudioHeld : public ClientTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        StartClient();
        Presenter::Get().OpenAudio();
        ASSERT_NE(Presenter::Get().Audio(), nullptr) << "SDL's dummy sound driver would not open";
    }

    static std::size_t Held() { return Presenter::Get().Audio()->HeldBytes(); }

    // The card plays in real time, and so voices end: steps frames, each with a little of it, until `done` holds or
    // some eight seconds have passed. Returns what is held then.
    std::size_t HeldWhen(const std::function<bool(std::size_t)>& done) {
        for (int frame = 0; frame < 320 && !done(Held()); ++frame) {
            Wait(0.025);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return Held();
    }
    // Once the effects asked for have been decoded.
    std::size_t Settled() {
        HeldWhen([frames = 0](std::size_t) mutable { return ++frames > 12; });
        return Held();
    }
};

std::string FirstBuiltSlot() {
    for (const auto& dealer : server::BuiltDealers()) {
        if (kSlotGames.Contains(dealer.kinds.front())) return EnumName(dealer.kinds.front());
    }
    return "";
}

TEST_F(AudioHeld, AGamesEffectsAndBundlesGoAsThePlayerIsBackInTheHallAndComeBackWithIt) {
    const std::string game = FirstBuiltSlot();
    if (game.empty()) GTEST_SKIP() << "needs a slot";
    SignIn();
    Enter(game);
    Deal("win");
    Play();
    const std::size_t inGame = Settled();
    EXPECT_TRUE(GameAudio().IsLoaded());

    Leave();
    // The hall's song and the effects it plays as it comes back are a small part of that.
    EXPECT_LT(HeldWhen([&](std::size_t held) { return held < inGame / 2; }), inGame / 2);
    EXPECT_FALSE(GameAudio().IsLoaded());
    EXPECT_TRUE(QvGameAssetBundle::Get().scenePaths.empty());
    EXPECT_TRUE(QvGameAssetBundle::Get().ScenceName.empty());

    const std::size_t inHall = Held();
    Enter(game);
    Deal("win");
    Play();
    EXPECT_GT(HeldWhen([&](std::size_t held) { return held > inHall; }), inHall) << "read and decoded again";
}

}  // namespace
}  // namespace gh
