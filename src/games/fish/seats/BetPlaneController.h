// The panels of the four seats (name, credit, bet and running scores), and the player's bet and weapon buttons.
// Seats count from 1.
#pragma once

#include <array>
#include <string>

#include "engine/Node.h"
#include "games/fish/rules/Types.h"

namespace gh {
class Text;
class Toggle;
}  // namespace gh

namespace gh::fish {

class BetList;
class SeatPanel;

class BetPlaneController : public Component {
public:
    int MultBetIndex = 2;             // the lock gun's multiple
    bool IsWeaponButtonOpen = false;  // the lightning or lock gun was chosen here
    bool AIFishingState = false;

    // Builds the panels, once the seats have their places.
    void Init();
    void SetMainPlayerButton(int seat);
    void SetPlayer(int seat, PlayerType type, const std::string& name);
    // For the player's own seat the credit also becomes the shown credit. A bet of 0 leaves the bet as it is.
    void UpdatePlayerInfo(int seat, double credit, double bet = 0);
    // The amount behind the seat's credit text.
    double ShownCredit(int seat) const;
    SeatPanel& Panel(int seat) const { return *panels_.at(seat - 1); }

    // ---- What crab weapons catch. The frame's icon is the bomb (0) or the drill (1).
    void AccumulateScoreFrameControl(int seat, bool state, int type);
    void ResetAccumulateScore(int seat);
    void AddAccumulateScore(int seat, double win);
    void UpdateEndAccumulateScore(int seat);
    double GetAccumulateScore(int seat) const;

    // ---- What awakened kings catch
    void PowerUpScoreFrameControl(int seat, bool state);
    void PowerUpScoreReset(int seat);
    void AddPowerUpScore(int seat, double win, double time = 0.2);
    double GetPowerUpScore(int seat) const;

    // ---- What the dragon boat catches; never shown
    void ResetExtraScore(int seat) { extraScores_.at(seat - 1) = 0; }
    void AddExtraScore(int seat, double win) { extraScores_.at(seat - 1) += win; }
    double GetExtraScore(int seat) const { return extraScores_.at(seat - 1); }

    // ---- The bet
    void PressBet(int index);
    void PressIncreaseBet();
    void PressReduceBet();
    // Moves a bet that lies outside the room's limits into them.
    double CurrentTotalBet();
    // The bet at this index, or the nearest within the room's limits: raised to the least, then lowered to the most.
    int LimitedBetIndex(int index) const;
    // The drop-down list of bets, where the edition has one, closes on a release elsewhere.
    void CloseBetList();
    void MultBetButton();

    // ---- Weapons. The first three do nothing while a special weapon runs.
    void LighttingWeapon();
    void LockWeapon();
    void ChangeWeapon();
    void Auto();
    void OpenAIFishing();
    void StopAIFishingState();

    void OnLateFrame() override;

private:
    void AddSideButtons();
    void ChooseGun(WeaponType gun);

    std::array<Ref<SeatPanel>, kMaxPlayer> panels_;
    std::array<double, kMaxPlayer> extraScores_{};
    int mainSeat_ = 0;
    WeaponType chosenGun_ = WeaponType::Normal;
    Ref<Toggle> lock_, lightning_, auto_, aiFishing_;
    Ref<Node> multButton_;
    Ref<BetList> betList_;
    Ref<Text> multBetText_;
};

}  // namespace gh::fish
