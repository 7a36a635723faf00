// MiserFrostHoard's coin loop sounds while its balls climb and their total is counted, and ends with them: a big win's
// celebration after it has none.
#include "core/audio/SysAudioHelper.h"
#include "games/slots/MiserFrostHoard/Manager.h"
#include "games/slots/MiserFrostHoard/Sounds.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::miser_frost_hoard {
namespace {

class MiserFrostHoardSound : public SlotRoundTest<MiserFrostHoard_QvGM> {};

TEST_F(MiserFrostHoardSound, TheCoinLoopEndsWithTheBallsAndNotWithTheCelebration) {
    const auto looping = [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_coin_loop); };
    SignIn();
    Enter("MiserFrostHoard");
    Deal("big-win");
    Stake();
    PlayUntil("the balls' coins", looping);
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    EXPECT_FALSE(looping()) << "the coin loop sounded on into the celebration";
    PlayOut();
    EXPECT_FALSE(looping());
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::miser_frost_hoard
