// What is written at one seat: name, credit, bet, and the two running scores. Its node stands where the gun does.
#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "games/fish/ObjectPool.h"
#include "games/fish/rules/Types.h"

namespace gh {
class Image;
class Text;
}  // namespace gh

namespace gh::fish {

// An amount in a frame, which counts up to what is added.
class RunningScore : public Component {
public:
    Ref<Image> icon;

    double Value() const { return value_; }
    void Add(double win, double seconds);
    void Reset();
    // Stops counting and goes back to 0, its text left as it stands.
    void ResetKeepingText();
    // Writes 0, whatever it holds and shows; a count-up goes on from what it showed.
    void WriteZero();
    // Stops counting, and shows the whole.
    void Finish();
    void Build(std::string_view iconSprite);

private:
    void Show(double amount);

    double value_ = 0;
    double shown_ = 0;
    Tween counting_;
    Ref<Text> text_;
};

class SeatPanel : public Component {
public:
    Ref<RunningScore> accumulate, powerUp;
    Ref<Node> betPlate;

    void SetPlayer(PlayerType type, const std::string& name);
    void SetCredit(double credit);
    double Credit() const { return credit_; }
    void SetBet(double bet);
    // Where coins fly to.
    Vec2 CreditPosition() const;
    // They have landed: "+win" rises from the credit, which swells.
    void UpdateScore(double win);
    void CreditAddShow();

    void OnCreate() override;

private:
    double credit_ = 0;
    float inward_ = 1;
    Ref<Node> taken_, waiting_;
    Ref<Image> creditBox_;
    Ref<Text> name_, creditText_, betText_;
    Ref<FishingMachineObjectPool> plusTexts_;
    Tween pulse_;
};

}  // namespace gh::fish
