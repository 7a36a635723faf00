// The big-win celebration that all slots share. It stays up until it is stopped, and takes no taps.
#pragma once

#include <array>
#include <optional>

#include "base/Enum.h"
#include "engine/Node.h"
#include "engine/motion/Particles.h"

namespace gh {

class Animator;
class FireWorkBox;
class Image;
class Text;

// A celebration type, less one.
GH_ENUM(WinKind, None, YouWin_Silver, YouWin_Golden, BigWin, MegaWin, SuperWin);

// The coins of a tier: a fountain from below, a rain from above, or both.
enum class CelebrationCoins { None, Fountain, Rain, Both };

// What a tier brings besides its title: coins, the most fireworks alive at once, and the money and jackpot-light
// loops.
struct CelebrationTier {
    CelebrationCoins coins = CelebrationCoins::None;
    int fireWorks = 0;
    bool moneyLoop = false;
    bool jackpotLoop = false;
};

// How the show looks. A slot's darkens the screen, names the tier with its word, emblem and rays, and writes the
// amount whole from the first frame; a game that titles the win itself may leave the title out.
struct CelebrationLook {
    bool shade = true;
    bool tierTitle = true;
    // Off: the title is the word and its rays, without the emblem above them.
    bool emblem = true;
    // On: the amount counts up from 0 over 1.5 s instead.
    bool countsUp = false;
    float fireWorkLife = 2;  // seconds
    // The amount's plate, from the middle of the screen; and whether the show stands lower on an upright screen,
    // where the plate then stands at `moneyAtUpright`.
    Vec2 moneyAt{0, -140};
    float moneyScale = 1;
    bool lowerUpright = true;
    Vec2 moneyAtUpright{0, -230};
    // Where the coins come from, from the middle of the screen: the fountain on a wide and on an upright screen, and
    // the rain, which without a place falls from the top edge.
    Vec2 fountainAt{0, -180};
    Vec2 fountainAtUpright{0, -460};
    std::optional<Vec2> rainAt = Vec2{0, 70};
    // From YouWin_Golden on.
    std::array<CelebrationTier, 4> tiers{{
        {CelebrationCoins::Fountain, 0, true, false},
        {CelebrationCoins::None, 10, false, false},
        {CelebrationCoins::Rain, 10, true, false},
        {CelebrationCoins::Rain, 20, true, false},
    }};
};

class Slot_ArtWinController : public Component {
public:
    // Adds "BingoAwardShow", closed.
    static Slot_ArtWinController& AddTo(Node& scene, const CelebrationLook& look = {});

    // A silver win is not celebrated. `ultra` is a wilder entrance.
    void PlayAward(WinKind kind, double win, bool ultra = false);
    void StopShow();

    bool IsOpen = false;
    WinKind _WinKind = WinKind::None;

    void OnFrame() override;

private:
    void Build();
    void CountUp(double win);
    void VerticalSetting();

    CelebrationLook look_;
    Ref<Node> show_;
    Ref<Node> stage_;
    Ref<Node> rays_;
    Ref<Image> emblem_;
    Ref<Image> word_;
    Ref<Text> money_;
    Ref<Node> plate_;
    Ref<Node> coinFountain_;
    ParticleStyle wideFountain_;
    Ref<Node> coinRain_;
    Ref<FireWorkBox> fireWorks_;
};

}  // namespace gh
