// The boards that follow the lamps: the main lamp with its odds, a special prize's emblem and title, and the rolling
// digits of a linked bonus.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/text/Phrase.h"
#include "engine/Build.h"
#include "engine/motion/Clip.h"

namespace gh {

class ScoreBoardController : public Component {
public:
    struct Award {
        std::string emblem;  // empty for a round without a special prize, which has no award board
        std::string title;   // empty keeps the last one
        bool lottery = false;
        std::string caption{};  // a figure under the title
        bool mainShown = true;  // the main lamp's board beside it
        // Off: the board has the title alone, in its middle.
        bool emblemShown = true;
    };

    // The odds as two digits without a sign ("05"), in place of "×5".
    bool twoDigitOdds = false;
    // The odds as a bare number ("5", "120"), in place of "×5", never held to two digits.
    bool bareOdds = false;
    // The main lamp's board stays in the middle beside a prize's board, in place of the two sharing the middle.
    bool mainInTheMiddle = false;
    // On: once the digits have rolled, the bonus stands over the drums in a look of its own, written as the number
    // it is ("1234.5"), neither rounded nor held to five digits.
    bool bonusStandsApart = false;
    // Where the boards stand as the board opens, and the scale they take, in place of the middle shared out.
    struct Places {
        Vec2 main, award, lottery;
        float scale = 1;
    };
    std::optional<Places> places;

    // Hidden at first, over an arena of `size`.
    static ScoreBoardController& AddTo(NodeArg parent, Vec2 size, const Phrase& bonusCaption);

    // `mark` is a smaller picture beside the odds; empty for none.
    void SetMainBoard(const std::string& lamp, int odds, const std::string& mark = "");
    // The picture under the main lamp, in place of the board's own, until it is set again.
    void SetMainBase(const std::string& picture);
    void SetAwrdBoard(const Award& award, double lotteryBonus = 0);
    // Clips of the main lamp, one for each figure, that move the lamp's picture itself; and the one to play. They take
    // the place of the lamp's own pulse while they play, so that the two never scale the picture over each other.
    void AddCharacterClips(const std::vector<Clip>& clips);
    void PlayChaAnim(std::string_view clip);
    std::string_view ChaAnim() const;
    void OpenScoreBoard();
    void CloseScoreBoard();
    void SetClose() { SetActive(false); }
    // The digits on the lottery board, or the bonus where it stands apart.
    std::string LotteryText() const;

private:
    Routine RollLottery();
    void SettLotteryNumber(double number);
    void ShowBonusApart();

    Ref<Node> main_;
    Ref<Image> lamp_;
    bool hasCharacterClips_ = false;
    Ref<Image> outcome_;
    Ref<Text> odds_;
    Ref<Node> awardBoard_;
    Ref<Image> emblem_;
    Ref<Image> caption_;
    Ref<Text> figure_;
    Ref<Node> lotteryBoard_;
    std::vector<Ref<Text>> digits_;
    Ref<Text> bonus_;
    double loMoney_ = 0;
};

}  // namespace gh
