// The jackpots of a fish table: the player's own fills the screen, and another seat's shows as a title there.
#pragma once

#include <deque>
#include <string>

#include "engine/Node.h"

namespace gh {
class Image;
class Text;
struct GameData;
}  // namespace gh

namespace gh::fish {

// The picture that names the jackpot. What has none of its own shows MAJOR.
std::string JpAwardTextChoose(int kind, double money);

// The framed kind and amount.
class JpAwardTitle : public Component {
public:
    static constexpr double kRunMoneyTime = 2;

    // A seat's whole show.
    void JpAwardTitleShow(int kind, double money);
    bool IsShowing() const { return title_->ActiveSelf(); }

    void OnCreate() override;

private:
    friend class JPAward;

    Routine PlayAtSeat(int kind, double money);
    Routine Open(int kind, double money, float size);
    void RunMoney(double money, float pulse);
    Routine Sink(double seconds);
    void StartFlicker();
    void Flicker() const;

    Ref<Node> title_, frame_, lights_;
    Ref<Image> kindImage_;
    Ref<Text> money_;
    bool isAtSeat_ = true;  // otherwise the player's own big show
    Vec2 moneyPlace_;
};

class JPAward : public Component {
public:
    // Asks the server for the amount, plays the show, and tells the server that it has been shown.
    void GetJpAward(int kind, int fishNo);
    bool IsShowing() const { return !owed_.empty(); }

    void OnCreate() override;

private:
    struct Owed {
        int kind;
        int fishNo;
    };

    Routine PayOut();
    void GetJPCompletedHandler(const GameData& reply);
    Routine FlyBall(Vec2 from);
    Routine ShowTitle(int kind, double money);

    std::deque<Owed> owed_;
    bool hasReply_ = false;
    Ref<JpAwardTitle> title_;
};

}  // namespace gh::fish
