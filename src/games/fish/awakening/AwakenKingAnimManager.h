// Plays the awakenings, one at a time. However one ends, played out, replaced or never started, its ending runs once:
// the winner's client reports it, and adds what it won to the shown credit.
#pragma once

#include "games/fish/kings/FishKing.h"

namespace gh::fish {

class AwakenKingAnimCtrl;

class AwakenKingAnimManager : public Component {
public:
    // The kings whose awakening this game can show.
    std::vector<EFishType> kings;

    // Follows the game's catches and changes of scene.
    static AwakenKingAnimManager& AddTo(Node& sea, std::vector<EFishType> kings);

    void StartAction(const Awakening& awakening);
    bool IsEnd() const { return !current_; }

private:
    Routine Play(AwakenKingAnimCtrl& show);
    void ResetAnimCtrl();
    void EndAction(bool changesSong = true, bool closesTitles = true);

    std::optional<Awakening> current_;
    Ref<Node> curObj;
    Ref<AwakenKingAnimCtrl> show_;
};

}  // namespace gh::fish
