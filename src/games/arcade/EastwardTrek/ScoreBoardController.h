// The boards that follow the lamps: the main lamp with its odds, a special prize's name, and the rolling digits of the
// linked bonus.
#pragma once

#include <vector>

#include "engine/Build.h"
#include "games/arcade/lampring/rules/Results.h"

namespace gh::eastward_trek {

class ScoreBoardController : public Component {
public:
    // Hidden at first.
    static ScoreBoardController& AddTo(NodeArg parent);

    void SetMainBoard(int key, int odds, EGameResultZXH outcome);
    void SetAwrdBoard(GameType kind, double lotteryBonus);
    void OpenScoreBoard();
    void CloseScoreBoard();
    void SetClose() { SetActive(false); }

private:
    Routine RollLottery();
    void SettLotteryNumber(double number);

    Ref<Node> main_;
    Ref<Image> lamp_;
    Ref<Image> outcome_;
    Ref<Text> odds_;
    Ref<Node> awardBoard_;
    Ref<Image> emblem_;
    Ref<Image> caption_;
    Ref<Node> lotteryBoard_;
    std::vector<Ref<Text>> digits_;
    double loMoney_ = 0;
};

}  // namespace gh::eastward_trek
