// Every live fish of the table: it spawns them from the server's script, keeps them in time, applies the catches and
// answers the guns' questions.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "games/fish/GameInfoManager.h"
#include "games/fish/ObjectPool.h"
#include "games/fish/sea/Fish.h"
#include "games/fish/sea/HitGrid.h"

namespace gh {
struct FishPathInfo;
}

namespace gh::fish {

// The three parents that live fish are drawn under: fish drawn as pictures, those drawn as skeletons, and the octopus
// king. Each fish keeps its own drawing order; between two fish of one order, the later parent draws on top.
GH_ENUM(FishLayer, Picture, Skeleton, Octopus);
FishLayer FishLayerOf(EFishType type);

class FishManager : public Component {
public:
    FishManager();

    // Makes a kind spawnable, with a pool of its own. A king's pool is filled when its scene begins.
    void AddKind(FishKind kind);
    const FishKind* KindOf(EFishType type) const;
    void BossPoolChange(SceneType scene);

    // Null, with a warning, for an entry that can't be shown.
    Fish* CreateFish(const FishPathInfo& entry);
    void Tick(float dt);
    void CallDeadFish(SeatAction action);
    // Every fish that lives jumps to the end of its path, and those that have finished leave; a dying one plays on.
    void AllFishRunEnd(float dt);
    // Ends every fish at once.
    void AllClearFish();

    // A fish's node is reused, so keep its number rather than a pointer. In any state; null when it is gone.
    Fish* FindFishNo(int fishNo) const;
    // The first target of exactly this type.
    Fish* FindFishIndex(EFishType type) const;
    // The same, but any crab stands for a crab and any king for a king.
    Fish* FindFish(EFishType type) const;
    // In any state, and once for each hit area that the shape touches. The list is good until the next call.
    const std::vector<Fish*>& Touching(const PlacedShape& shape);

    const std::map<int, Ref<Fish>>& All() const { return fish_; }
    Node& Layer(FishLayer layer);

private:
    struct Stock {
        FishKind kind;
        Ref<FishingMachineObjectPool> pool;
    };
    struct PlacedArea {
        PlacedShape shape;
        Fish* fish;
    };

    std::shared_ptr<const path::Curve> PathOf(const FishKind& kind, int pathNum);
    void SpawnScript();
    void ApplyCatches();
    void ShowCredit(Fish& fish, const SeatAction& action);
    void TickFish(float dt);
    void RemoveFinished();
    Fish* FirstTarget(const std::function<bool(EFishType)>& matches) const;

    std::array<Ref<Node>, 3> layers_;
    std::map<EFishType, Stock> stocks_;
    std::map<std::string, std::shared_ptr<const path::Curve>> curves_;
    std::map<int, Ref<Fish>> fish_;
    // The fish by the place that each took as it swam in; a newcomer takes the place that was left last.
    std::vector<std::optional<int>> slots_;
    std::vector<std::size_t> leftSlots_;
    std::map<int, std::size_t> scriptIndex_;  // by fish number
    std::set<int> skipped_;                   // entries of the script that cannot be shown
    std::vector<PlacedArea> areas_;
    HitGrid grid_;  // of areas_
    bool areasAreStale_ = true;
    std::vector<Fish*> touching_;
};

// The area that a weapon strikes. It lies in its node's space.
class ColliderAreaCheck : public Component {
public:
    explicit ColliderAreaCheck(Vec2 capsuleSize, Vec2 centre = {})
        : Area(ColliderShape::Capsule(capsuleSize, centre)) {}

    ColliderShape Area;

    // The targets of these types, once for each of their hit areas that lies in it. Without a range, those that the
    // edition's area weapons may hit.
    std::vector<Fish*> CheckFishInArea(FishRange range = nullptr) const;
};

}  // namespace gh::fish
