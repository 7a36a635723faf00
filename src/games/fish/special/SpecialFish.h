// The base of the fish whose catch is a show of its own. A catch text is a kind, and after a ";" what that kind needs.
// A kind that a fish doesn't know leaves it swimming; a catch that it can't read ends it without a show.
#pragma once

#include "games/fish/Field.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/rules/CatchTexts.h"
#include "games/fish/sea/Fish.h"
#include "games/fish/titles/AwardTitleManager.h"

namespace gh::fish {

class SpecialFish : public Fish {
public:
    // Off: it catches up with where it was spawned, and then keeps its own time.
    bool followsScriptTime = true;

    // A child that stays upright while the fish turns.
    Node& AddUpright(std::string_view name);
    // Aim points along its length.
    void AddAttackPoints(float reach);

    void Init() override;
    void Tick(float dt) override;
    void FishEnd() override;

protected:
    // Brings it to the front, plays the show, and ends it.
    void StartShow(Routine show);
    // Stops the show that is playing, and clears its stage, without ending the fish.
    void StopShow();
    // True if there is a show to play. Otherwise the fish has ended.
    bool Readable(bool wasRead, const std::string& info);
    // Nodes at the middle of the screen that last until the fish ends: in the sea, and over the seats.
    Node& Stage();
    Node& Overlay();
    Vec2 Place() const { return GetNode().WorldPosition().XY(); }
    // The winner's client has kept this out of the shown credit. It is added, and the gun unlocked, when the fish ends.
    void HoldWin(double amount);

private:
    Routine PlayShow(Routine show);
    void ClearStage();

    std::vector<Ref<Node>> upright_;
    Ref<Node> stage_, overlay_;
    double spawnTime_ = 0;
    std::optional<double> heldWin_;
};

// The kind, with behaviour and art, of a whale, a giant fish, the lobster, the squid, the Buddha or a festival fish.
FishKind SpecialKind(EFishType type);

void BuildBuddha(Node& node);
void BuildDragonBoat(Node& node);
void BuildMoonRabbit(Node& node);

}  // namespace gh::fish
