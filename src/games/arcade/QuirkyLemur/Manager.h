// QuirkyLemur's manager. Between the table's betting and its result the monkeys climb, and the result board's end
// lets the win be counted:
//
//     State_BetTime -> QuirkyLemur_OpenAward (3 s after the finish) -> State_RelutCalculation
//
// The round's odds come as steps and are turned into multipliers a tenth of a second after they arrive; the stakes
// wait for them.
#pragma once

#include <vector>

#include "games/arcade/QuirkyLemur/Climb.h"
#include "games/arcade/QuirkyLemur/Rules.h"
#include "games/arcade/TableGame.h"
#include "net/protocol/GameData.h"

namespace gh::quirky_lemur {

// The round decoder's result step: first and second places, the fallen, the others, the jackpot multiple and the
// eagle's mark, from the fight-move, icon and multiplier lists.
void StoreResult(const GameData& round);
// The share of its laid-out size that a money text of the screen's foot takes: 36, 33 or 30 of 36 as its amount grows.
// In scores the text is the amount, stepping down from 1,000,000 and 1,000,000,000; in money the amount after the first
// "$" (none counts as 0), from 10,000 and 10,000,000. None for a text that reads no number: it keeps its size.
std::optional<float> MoneyTextShare(std::string_view text, bool inScores);
// The race as the round store holds it, numbers off the race left out.
Placings RoundPlacings();

class ClimbView;
class QuirkyLemur_ResultEditor;
class LemurBetPlane;
class LemurHistory;
class LemurScoreBoard;

class QuirkyLemurGM : public TableGame {
public:
    static constexpr float kOddsSettle = 0.1f;  // seconds from the odds' arrival to the stakes
    static constexpr float kResultShow = 6;     // seconds of the result board before its end
    static constexpr float kShakeEvery = 0.5f;  // seconds between two vibrations

    QuirkyLemurGM();

    ClimbRace race;
    Ref<ClimbView> view;
    Ref<LemurBetPlane> betPlane;
    Ref<LemurHistory> history;
    Ref<LemurScoreBoard> scoreBoard;
    Ref<QuirkyLemur_ResultEditor> mResultEditor;

    // The race of this round, once its show has begun; the last race until then.
    RaceAward award;
    // The result board's end has come: the win may be counted.
    bool IsEnd = false;
    // The status board has asked for the race's start.
    bool IsOpenGame = false;
    bool oddsApplied = false;

    void ResetArt() override;
    void ShowHistory(const std::vector<HistoryInfo>& recent) override;
    void OnBetTime() override;
    void OnBetFrame() override;
    // The count sounds once the round's odds are taken, from the second it has then reached.
    bool SoundsTheCount() const override { return oddsApplied; }
    void OpenAward() override;
    std::vector<int> WinningFields() const override;
    void OnResult() override;
    bool ReadyToCount(float waited) const override;
    void OnAfterCount(float waited) override;
    void OpenJackpot() override;
    double WorkOutWin() const override;

    // The race show begins: the race and its event, from the round's placings and the odds.
    void BeginRace();
    // The result board's end clip has ended.
    void ResultEnd();
    void StartShake();
    void StopShake();

    void OnCreate() override;
    void OnFrame() override;

private:
    void FollowOdds(float dt);
    void ChangeCreditUIFontSize();
    void EndOfResult();
    QuirkyLemur_HistoryObj FinishedRace() const;

    std::vector<QuirkyLemur_HistoryObj> recent_;
    std::vector<float> laidOutSizes_;  // of the foot's money texts
    std::map<int, int> converted_;
    float oddsWait_ = 0;
    std::optional<float> resultFor_;
    bool boardEnding_ = false;
    bool shaking_ = false;
    float shakeClock_ = 0;
};

// The race show, from the start of the climb until 3 s after the finish.
class QuirkyLemur_OpenAward : public State {
public:
    QuirkyLemur_OpenAward(StateManager& manager, QuirkyLemurGM& game) : State(manager), game_(game) {}
    void Start() override;
    void Update(float dt) override;

private:
    QuirkyLemurGM& game_;
};

void BuildScene(Node& scene);

}  // namespace gh::quirky_lemur
