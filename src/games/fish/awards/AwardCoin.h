// Coin awards: the amount shows where the fish died, then a few coins jump up and fly to the winner's credit.
#pragma once

#include <optional>

#include "engine/Assets.h"
#include "engine/draw/Graphic.h"
#include "games/fish/ObjectPool.h"
#include "games/fish/seats/PlayerController.h"

namespace gh {
class Text;
}

namespace gh::fish {

class AwardCoinObjPool;

// How long a burst's amount shows before its coins jump.
inline constexpr double kAwardTextTime = 1.6;

// One burst. It goes back to its pool when its last coin has arrived.
class AwardCoinManager : public Graphic {
public:
    int Seat = 0;
    double win = 0;
    bool PlayCoinAnim = false;  // the coins are out

    // False lets hovering coins fly.
    void SetStay(bool stay) { isStay_ = stay; }
    // Starts outside the screen, where the edition leaves its amount.
    bool IsOutOfSight() const;
    // Where the amount shows, at its largest.
    Rect LabelArea() const;
    // How high each coin that is out stands over its start.
    std::vector<float> CoinHeights() const;
    // Of the coins that are out, those that are drawn, and those that have reached their target.
    int DrawnCoinCount() const;
    int ArrivedCoinCount() const;
    // The amount shows this much higher (lower, when negative), at once or sliding there; the coins stay where they
    // start.
    void LiftLabel(float lift, double seconds = 0);

    void OnFrame() override;
    void Draw(Painter& painter) override;

private:
    friend class AwardCoinObjPool;
    enum class Step { Jump, Landing, Move, Stay, End };
    struct Coin {
        Vec2 start, position;
        Step step = Step::Jump;
        float age = 0;
        float shrinking = -1;  // seconds since it began to
    };

    Routine Play(AwardText text);
    void Advance(Coin& coin, float dt) const;
    bool IsDrawn(const Coin& coin) const;

    Ref<AwardCoinObjPool> pool_;
    Ref<Text> text_;
    std::vector<Coin> coins_;
    int coinCount_ = 0;
    Vec2 target_;
    bool updateCredit_ = true;
    bool isStay_ = false;
    bool isGolden_ = false;
};

class AwardCoinObjPool : public Component {
public:
    // Without a target the coins fly to the seat's credit.
    AwardCoinManager& PoolUse(int seat, double win, Vec2 start, bool updateCredit, AwardText text,
                              std::optional<Vec2> target = {});
    // Ends a burst early.
    void PoolRecovery(AwardCoinManager& burst) { bursts_->PoolRecovery(burst.GetNode()); }
    // A fountain of gold that goes nowhere.
    void GoldenCoinEFX(Vec2 position, int layer = 32);
    bool IsFlyingTo(int seat) const;
    // The amounts that show on a title which has just come up slide clear of it.
    void MoveLabelsOffTitles();

    void OnCreate() override;

private:
    friend class AwardCoinManager;

    // A label that would stand on a title moves the shortest way clear of it, and lands on nothing else that is drawn
    // over the sea: the seats' panels, the top row, the jackpot bar and the other labels. The coins start where they
    // are.
    void KeepOffTitles(AwardCoinManager& burst, double slideTime = 0) const;

    Ref<FishingMachineObjectPool> bursts_, fountains_;
    std::vector<Sprite> golden_, silver_;
};

}  // namespace gh::fish
