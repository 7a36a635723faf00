// The boards of Rapidora's show. The spin-award board circles the prizes while the main run goes on and stops on the
// round's; the bonus boards light the lucky seats of a bingo or a lottery and spin its ladder of prizes; the score
// board sums the round up; and on the bet panel the bonus and the jackpot multiple flicker until the result comes.
#pragma once

#include <optional>
#include <vector>

#include "engine/Build.h"
#include "games/arcade/Rapidora/Rules.h"

namespace gh::rapidora {

// Slots, from the left: the shoot light, the bonus prizes, the big three, the big four and the grand prize.
class SpinAwardBoard : public Component {
public:
    enum class State { Wait, OpenBoard, CloseBoard, Start, Spin, End };

    static constexpr float kRndTime = 0.04f;  // a fast step
    static constexpr int kSlots = 5;

    static SpinAwardBoard& AddTo(NodeArg parent, Vec2 at);

    // Raised once the board is open, a frame before it spins: the main run may go on.
    bool startSpin = false;
    bool IsSpin = false;
    // Slows the spin to a stop on the round's prize.
    bool IsEnd = false;
    bool IsOpenAnimEnd = false;
    bool IsCloseAnimEnd = false;

    // Shown, and opening for the prize 2 s later.
    void ControllerOpen(GameType kind);
    void SpinAwardEnd();
    void CloseSpinBoard();
    State state() const { return state_; }
    // The slot that is highlighted, if one is.
    std::optional<int> Highlighted() const;

    // Called by the opening and the closing clip at their ends.
    void OpenBoardEndAnimationEvent() { IsOpenAnimEnd = true; }
    void CloseBoardEndAnimationEvent();

    void OnFrame() override;

private:
    void Step(bool slow);
    void ShowFrame(int slot);

    State state_ = State::Wait;
    GameType kind_ = GameType::None;
    float time_ = 0;
    float slowTime_ = 0.05f;
    int frame_ = 0;
    int awardIndex_ = 0;
    bool isSlow_ = false;
    Ref<Node> body_;
    std::vector<Ref<Node>> frames_;
};

// The slot of a prize on the spin-award board; the other kinds keep the last.
std::optional<int> SpinAwardSlotOf(GameType kind);

// The bingo's or the lottery's board: sixteen seats, of which the candidates flicker until the winners light, then a
// ladder of prizes that spins to the one won, while a voice calls the winning seats. It runs by itself once opened.
class BonusBoard : public Component {
public:
    enum class State { Wait, Start, OpenBoard, CloseBoard, SpinSeat, SpinScore, Award, End };

    static BonusBoard& AddTo(NodeArg parent, Vec2 at);

    bool IsOpenAnimEnd = false;
    bool IsEnd = false;
    bool IsCloseAnimEnd = false;

    // `kind` is Bingo or Lottery; the ladder comes from the round store. Seats that are not 1 to 16 are left out.
    void ControllerOpen(GameType kind, std::vector<int> candidates, std::vector<int> winners, double score);
    // Both boards put away, with their voices.
    void Stop();
    State state() const { return state_; }
    int AwardIndex() const { return awardIndex_; }
    float VocalWaitTime() const { return vocalWaitTime_; }
    bool SeatLit(int seat) const;

    void OnFrame() override;

private:
    struct Board {
        Ref<Node> node;
        std::vector<Ref<Node>> seats;  // lit, candidate frame, unlit candidate
        std::vector<Ref<Node>> prizes;
        std::vector<Ref<Text>> prizeTexts;
        std::vector<int> ladder;
    };

    static Board AddBoard(NodeArg parent, std::string_view name, GameType kind, std::vector<int> ladder);
    Board& Open() { return kind_ == GameType::Lottery ? lottery_ : bingo_; }
    void ResetSeatsAndPrizes();
    void RandomSeats();
    void ShowWinners();
    void PrizeStep(bool slow);
    void Award();
    Routine Vocal(std::vector<int> winners, GameType kind);

    Board bingo_;
    Board lottery_;
    GameType kind_ = GameType::Bingo;
    std::vector<int> candidates_;
    std::vector<int> winners_;
    State state_ = State::Wait;
    bool slowing_ = false;
    float spinTimer_ = 0;
    float waitTimer_ = 0;
    float slowTime_ = 0.05f;
    float vocalWaitTime_ = 7;
    int awardFrame_ = 0;
    int awardIndex_ = 0;
    bool awardIsSlow_ = false;
    bool awardIsSlowEnd_ = false;
};

// Sums the round up: the main lamp with its odds, the prize with the bonus, the bingo's and the lottery's seats and
// amounts, and the jackpot multiple.
class ScoreBoard : public Component {
public:
    static ScoreBoard& AddTo(NodeArg parent);

    int BoardCount = 1;

    void SetClose();
    void SetAwrdBoard(GameType kind);
    // Without odds (a key missing from the table) the odds read "-".
    void SetMainBoard(int key, std::optional<int> odds, int jackpot);
    void SetBonusBoard(double bonus);
    void SetBonusBoard_Bingo(double bonus, std::vector<int> bingoSeats, double bingo);
    void SetBonusBoard_Lottery(double bonus, std::vector<int> bingoSeats, double bingo, std::vector<int> lotterySeats,
                               double lottery);
    // Lays the boards out for the kind and the multiple, and counts them.
    void OpenScoreBoard();
    void CloseScoreBoard();

private:
    struct Holder {
        Ref<Node> node;
        std::vector<Ref<Image>> seats;
    };

    static Holder AddHolder(NodeArg parent, std::string_view name, Vec2 at, int seats, float pitch);
    static void Fill(const Holder& holder, const std::vector<int>& seats);
    void SetBonusScore(double bonus, double bingo, double lottery);

    GameType kind_ = GameType::None;
    int jackpot_ = 0;
    Ref<Node> main_;
    Ref<Image> mainBase_;
    Ref<Image> logo_;
    Ref<Text> odds_;
    Ref<Node> award_;
    Ref<Image> prize_;
    Ref<Text> bonus_;
    Ref<Node> bingo_;
    Ref<Text> bingoAmount_;
    Holder bingoLarge_;
    Holder bingoSmall_;
    Ref<Node> lottery_;
    Ref<Text> lotteryAmount_;
    Holder lotterySeats_;
    Ref<Node> jackpotBoard_;
    Ref<Text> jackpotText_;
};

// The bonus and the jackpot multiple on the bet panel: they flicker ten times a second while bets are taken, and show
// the round's once it has come.
class BonusDisplay : public Component {
public:
    static BonusDisplay& AddTo(NodeArg parent, Vec2 at);

    void StartFlicker() { flickering_ = true; }
    // The round's multiple, and its bonus unless that is 0. A multiple without a picture leaves the last one.
    void ShowRound(int jackpot, double bonus);
    void SetBonusText(double amount);
    void SetJackpotMulit(int multiple);

    void OnFrame() override;

private:
    Ref<Text> bonus_;
    Ref<Image> jackpot_;
    bool flickering_ = false;
    float sinceChange_ = 0;
};

// The jackpot multiple's picture: "JackpotX1" for 0 and 1, up to "JackpotX4"; none above.
std::string JackpotPicture(int multiple);

}  // namespace gh::rapidora
