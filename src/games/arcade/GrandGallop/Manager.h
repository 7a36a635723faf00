// GrandGallop's manager. Between the table's betting and its result it runs the race, and the camera decides when
// the win may be counted:
//
//     State_BetTime (the race starts a second after the count ends) -> State_Race -> State_RelutCalculation
#pragma once

#include <vector>

#include "base/Shared.h"
#include "games/arcade/GrandGallop/Camera.h"
#include "games/arcade/GrandGallop/Race.h"
#include "games/arcade/GrandGallop/View.h"
#include "games/arcade/TableGame.h"
#include "net/protocol/GameData.h"
#include "slot/jackpot/State_JPAward.h"

namespace gh::grand_gallop {

// The round's result as the room keeps it: horse numbers by place, the jackpot multiple and the race song.
struct GallopRoom : Shared<GallopRoom> {
    std::vector<int> Horse_1St, Horse_2Nd, Horse_Fall, horseRest;
    int JackPot = 0;
    int MusicNo = 0;

    Placings AsPlacings() const { return {Horse_1St, Horse_2Nd, Horse_Fall, horseRest}; }
};

// The round decoder's result step.
void StoreResult(const GameData& round);

class GallopBetPlane;
class UnderBar;

class GrandGallopGM : public TableGame {
public:
    GrandGallopGM();

    Race race;
    Ref<RaceCamera> camera;
    Ref<RaceView> view;
    Ref<LatestRounds> latest;
    Ref<LatestRounds> resultRounds;
    Ref<ResultSeats> resultSeats;
    Ref<ResultLevels> resultLevels;
    Ref<ResultViews> resultViews;
    Ref<GallopBetPlane> betPlane;
    Ref<UnderBar> bar;

    // Flags that the round, the camera and the race pass each other.
    bool resetGame = false;
    bool jpOff = false;
    bool joinMidway = false;
    bool bet_NotEnough = false;
    // Raised by the first bet time the client sees, and kept while it runs: until then the race is silent.
    static inline bool noBetMusic = false;

    void OnCreate() override;
    void ResetArt() override;
    void ShowHistory(const std::vector<HistoryInfo>& recent) override;
    bool HoldsBetTime() override;
    void OnBetTime() override;
    void OnBetFrame() override;
    void OnBettingClosed() override;
    void OpenAward() override;
    std::vector<int> WinningFields() const override;
    void OnResult() override;
    bool ReadyToCount(float) const override { return resetGame; }
    void OnCountUp() override { resetGame = false; }
    void OpenJackpot() override;
    double WorkOutWin() const override;

    // The bar has seen the winners at the finish: the result plane, still out of sight, starts their odds blinking and
    // writes its row. Once a round; the result does it itself where no race ran.
    void ReportWinners();

    void OnFrame() override;

private:
    void WatchJoining();
    // With TsetStaticVar on, the board deals the ladder out over the pairs itself, in place of the server's steps.
    void DealTestOdds();

    std::vector<LatestRounds::Round> recent_;
    bool oddsShown_ = false;
    bool waitingMusic_ = true;
    bool inJackpot_ = false;
    bool winnersReported_ = false;
    float delayStartTime_ = -1;
};

// The jackpot show. Its frames are counted from its start, so that while the room waits for every player's game end,
// the report goes out at once if the show is more than 50 frames old, and every 51 frames after that.
// Meanwhile the waiting panel stands in the middle of the screen.
class GallopJPAward : public State_JPAward {
public:
    GallopJPAward(StateManager& manager, GrandGallopGM& game) : State_JPAward(manager), game_(game) {}

protected:
    void KeepTableGoing() override;
    bool LocksToolButtons() const override { return false; }

private:
    GrandGallopGM& game_;
};

// From the race's start until the camera begins its ending pan.
class State_Race : public State {
public:
    State_Race(StateManager& manager, GrandGallopGM& game) : State(manager), game_(game) {}
    void Update(float dt) override;

private:
    GrandGallopGM& game_;
};

void BuildScene(Node& scene);

}  // namespace gh::grand_gallop
