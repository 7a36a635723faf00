/*
 * Runs the life of the fish from script entry to pool. Tick spawns what the script newly lists,
 * applies the catches, steps the fish, and then hands the nodes of finished ones back. A fish
 * leaves in two stages: FishEnd marks it, and RemoveFinished later takes it out of fish_ and its
 * slot, so the loops over fish_ can run undisturbed. Hit queries go through a grid that is rebuilt
 * on the first question after the fish have moved. Calls into a fish's own code are guarded, and
 * one that fails ends that fish alone.
 */
#include "games/fish/sea/FishManager.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/store/FishGameInfoGlobal.h"
#include "engine/Build.h"
#include "games/fish/FishGame.h"
#include "games/fish/awards/Banners.h"
#include "games/fish/seats/BetPlaneController.h"

namespace gh::fish {
namespace {

// A fish with no more than this left to run is not worth showing.
constexpr double kLeastTimeLeft = 3;
// Where a fish waits for its first step.
constexpr Vec2 kOutOfSight{0, -600 * kUnit};
// Cells of about a bullet's net, so that a shot looks at a few fish however crowded the sea.
constexpr int kGridColumns = 16, kGridRows = 9;

// Their catches add up in the power-up score.
bool PowersUp(WeaponType gun) {
    // This compares by position in the enum, so the order of WeaponType decides which guns count.
    return (gun >= WeaponType::Crocodile && gun <= WeaponType::Octopus) || gun == WeaponType::Poseidon;
}

}  // namespace

FishLayer FishLayerOf(EFishType type) {
    using enum EFishType;
    // The default splits the enum at GaintPufferFish, and the cases named before it are the
    // exceptions. A new type therefore gets its layer from its place in the enum unless it is
    // named here.
    switch (type) {
        case KillerWhale:
        case GoldenWhale:
        case GeneralLobster:
        case CritKingSquid: return FishLayer::Skeleton;
        case JellyFish:
        case King_SpiderCrab:
        case King_Mermaid:
        case King_Phoenix:
        case Special_Vortex:
        case Special_LigntningChain: return FishLayer::Picture;
        case King_Octopus: return FishLayer::Octopus;
        default: return type <= GaintPufferFish ? FishLayer::Picture : FishLayer::Skeleton;
    }
}

FishManager::FishManager() : grid_(kField, kGridColumns, kGridRows) {}

void FishManager::AddKind(FishKind kind) {
    // Fish::kind points into this map. Adding other kinds leaves the address as it is, since a
    // std::map doesn't move its entries.
    Stock& stock = stocks_[kind.type];
    stock.kind = std::move(kind);
    // A kind that is added again replaces the old record but keeps the pool node.
    if (!stock.pool)
        stock.pool = AddNode(GetNode(), EnumName(stock.kind.type) + "Pool").Add<FishingMachineObjectPool>();
    stock.pool->PoolStart(stock.kind.build, BossRange(stock.kind.type) ? 0 : stock.kind.poolSize);
}

const FishKind* FishManager::KindOf(EFishType type) const {
    const auto stock = stocks_.find(type);
    return stock == stocks_.end() ? nullptr : &stock->second.kind;
}

void FishManager::BossPoolChange(SceneType scene) {
    const auto stock = stocks_.find(KingOf(scene));
    if (stock == stocks_.end()) return LogWarning("Not found {}boss", scene);
    FishingMachineObjectPool& pool = *stock->second.pool;
    // Copies in use count too, so a repeated call doesn't pile up more. With a poolSize of 3, one
    // idle and one in use, it adds 1.
    pool.AddPoolCount(stock->second.kind.poolSize - pool.IdleCount() - pool.UsedCount());
}

Node& FishManager::Layer(FishLayer layer) {
    // All layers are made together on first use, in enum order, because their order as children
    // decides which draws on top.
    if (!layers_[0]) {
        for (const FishLayer each : EnumValues<FishLayer>())
            layers_.at(ToInt(each)) = AddNode(GetNode(), EnumName(each) + "Layer");
    }
    return *layers_.at(ToInt(layer));
}

std::shared_ptr<const path::Curve> FishManager::PathOf(const FishKind& kind, int pathNum) {
    const PathSet& set = kind.paths.path;
    if (set.count == 0) return nullptr;
    // A number out of range is reported but still gets a path: with a count of 12, path 15 becomes
    // 12 and path 0 becomes 1.
    if (pathNum < 1 || pathNum > set.count) LogWarning("{} 超出{}路線範圍", pathNum, kind.type);
    const std::string name = fmt::format("Path_{}_{}", set.name, std::clamp(pathNum, 1, set.count));
    // Fish on the same path share one parsed curve, and the data is read only while the entry is
    // still null.
    auto& curve = curves_[name];
    if (curve == nullptr) curve = std::make_shared<path::Curve>(path::ParseBin2Curve(FindData(name)));
    return curve;
}

Fish* FishManager::CreateFish(const FishPathInfo& entry) {
    const Numbering& numbering = Game().edition.numbering;
    const EFishType type = numbering.Fish(entry.FishType);
    // A vortex or chain fish looks and moves like the carrier that its text names.
    const EFishType looks = SpecialRange(type) ? numbering.Fish(ParseInt(*entry.Info).value_or(0)) : type;
    const FishKind* kind = KindOf(looks);
    // A carrier has to be an ordinary fish, up to Shark in the enum. Text that isn't a number
    // counts as fish 0 of the numbering.
    const bool canCarry = looks == type || looks <= EFishType::Shark;
    // These checks come before PoolUse, so a refused entry takes no node from the pool.
    if (kind == nullptr || KindOf(type) == nullptr || !canCarry || fish_.contains(entry.No)) {
        LogWarning("{} 不存在魚池範圍 (fish {}, type {})", type, entry.No, entry.FishType);
        return nullptr;
    }

    const auto curve = PathOf(*kind, entry.PathType);
    // The node comes from the pool of the type itself, while path, layer and ease come from the
    // kind it looks like. RemoveFinished relies on this when it picks the pool by fish.type.
    Node& node = stocks_.at(type).pool->PoolUse(Layer(FishLayerOf(type)));
    node.name = EnumName(type);
    node.position = curve != nullptr ? kOutOfSight : Vec2();
    node.rotation = {};
    node.SetScale(1);
    node.alpha = 1;
    SetSorting(node, kind->layer);

    Fish& fish = node.Get<Fish>();
    fish.uuid = entry.No;
    fish.type = type;
    fish.kind = kind;
    fish.fishInfo = {static_cast<float>(entry.TotalTime), entry.PathType, *entry.Info};
    fish.moveCtrler.emplace(node, curve, fish.fishInfo.speed).animCurve = kind->paths.ease;
    fish.SyncValue = entry.SyncValue;
    // The node may have served an earlier fish, so whatever a catch changed is set back before
    // Init runs.
    fish.isDead = fish.isDestroy = false;
    fish.canAttackTarget = fish.updateCredit = true;
    fish.AwardPlayerCtrl = {};
    if (fish.body) fish.body->thrashes = false;
    fish_[entry.No] = fish;
    if (leftSlots_.empty()) {
        slots_.emplace_back(entry.No);
    } else {
        slots_.at(leftSlots_.back()) = entry.No;
        leftSlots_.pop_back();
    }
    areasAreStale_ = true;
    // The fish is already in fish_ at this point, so if Init fails, FishEnd is enough for
    // RemoveFinished to return the node.
    if (!Guarded("Fish::Init", [&] { fish.Init(); })) fish.FishEnd();
    return &fish;
}

// The order matters: spawning first lets a catch find a fish that arrived in the same frame, and
// catches come before the step so that a caught fish takes that step as a dying one.
void FishManager::Tick(float dt) {
    SpawnScript();
    ApplyCatches();
    TickFish(dt);
    areasAreStale_ = true;
}

void FishManager::SpawnScript() {
    auto& store = FishGameInfoGlobal::Get();
    // Taking the flag down here makes each update of the script count once.
    if (!std::exchange(store.updatefishinfo, false)) return;
    scriptIndex_.clear();
    for (std::size_t index = 0; index < store.mAllFishPathInfo.size(); ++index) {
        const FishPathInfo& entry = store.mAllFishPathInfo[index];
        scriptIndex_.emplace(entry.No, index);
        const bool isNews = !fish_.contains(entry.No) && !skipped_.contains(entry.No);
        // With a total of 20 seconds, an entry at 17 is passed over and one at 16.5 still swims
        // in. An entry passed over this way isn't put in skipped_.
        if (!isNews || entry.TotalTime - entry.SyncValue <= kLeastTimeLeft) continue;
        const Fish* fish = CreateFish(entry);
        if (fish == nullptr) {
            // Remembering the refusal keeps the same warning from coming back with each new
            // script.
            skipped_.insert(entry.No);
        } else if (Game().edition.tipsWeaponFish && (CrabRange(fish->type) || fish->type == EFishType::JellyFish)) {
            Game().tipControl->OpenTip(fish->type);
        }
    }
    // A number that has left the script is forgotten, so it can be tried afresh if it is used
    // again.
    std::erase_if(skipped_, [this](int fishNo) { return !scriptIndex_.contains(fishNo); });
}

void FishManager::ApplyCatches() {
    const std::vector<SeatAction> catches = GameInfoManager::ReciveChooseAllGunActions(CommandType::GetWin);
    for (const SeatAction& action : catches) {
        CallDeadFish(action);
        if (Game().Seat(action.Seat).IsMain()) Game().UpdateEnergyAndGameRedEnvelope(action);
    }
    const bool refreshes = !catches.empty() ||
                           (Game().edition.energyButtonEveryFrame && GameInfoManager::HasSeatList(CommandType::GetWin));
    // One refresh serves the whole batch of catches.
    if (refreshes) Game().能量條.更新能量條內容();
}

// The action is taken by value because its Info is rewritten on the way to Dead.
void FishManager::CallDeadFish(SeatAction action) {
    Fish* fish = FindFishNo(action.FishNo);
    // A catch for a fish that is already gone ends here, before any credit or score is touched.
    if (fish == nullptr) return;
    if (BossRange(fish->type)) action.Info = Game().edition.numbering.KindedCatch(fish->type, action.Info);
    // A weapon's kill takes the place of the text; a king reads it in the same form, as the award that it is.
    const auto weaponKill = [&fish](const std::string& kill) {
        return BossRange(fish->type) ? Game().edition.numbering.KindedCatch(fish->type, kill) : kill;
    };
    PlayerController& seat = Game().Seat(action.Seat);
    BetPlaneController& panel = *Game().mBetPlaneController;
    if (seat.IsMain()) {
        // The account takes the server's credit at once, while what the panel shows is decided
        // separately below.
        MainUser().SetCurCredit(action.Credit);
        Game().NoteCatch(action);
    }

    if (Accumulates(action.GunType)) {
        // The win goes to a running score instead, so the landing coins must not tell the seat's
        // credit.
        fish->updateCredit = false;
        action.Info = weaponKill("0");
        panel.AddAccumulateScore(action.Seat, action.Win);
    } else if (PowersUp(action.GunType)) {
        fish->updateCredit = false;
        action.Info = weaponKill("1");
        panel.AddPowerUpScore(action.Seat, action.Win);
    } else if (action.GunType == WeaponType::BuddhaPalm) {
        Game().onPalmWin.Raise(seat, action.Win);
    } else if (action.GunType == WeaponType::DragonBoat) {
        panel.AddExtraScore(action.Seat, action.Win);
    } else {
        ShowCredit(*fish, action);
    }
    // This comes last, because Dead must see the updateCredit and the Info settled above.
    if (!Guarded("Fish::Dead", [&] { fish->Dead(seat, action.Win, action.BetCoin, action.Info); })) fish->FishEnd();
}

// A win that a show is going to reveal is kept out of the credit until then.
void FishManager::ShowCredit(Fish& fish, const SeatAction& action) {
    using enum EFishType;
    const bool isLateKing = fish.type >= King_RockSkull && fish.type <= King_GoldenSpiderCrab;
    double credit = action.Credit;
    if (fish.type == WheelCrab || fish.type == Buddha || fish.type == Activy_MoonRabbit) {
        // The server's credit already includes the win: 1500 with a win of 300 shows as 1200 for
        // now.
        credit -= action.Win;
    } else if (isLateKing) {
        if (action.Info.empty()) return;
        // For most of these kings the text "2", an awakening, holds the win back. For
        // King_GoldenSpiderCrab it is "1" that does.
        const std::string_view shownLater = fish.type == King_GoldenSpiderCrab ? "1" : "2";
        if (Split(action.Info, ';').front() == shownLater) credit -= action.Win;
    } else {
        fish.updateCredit = true;
        if (Game().IsBossAnim && Game().Seat(action.Seat).IsMain()) credit = MainUser().ArtCredit() + action.Win;
    }
    const bool writesBet =
        Game().edition.catchWritesItsBet || (fish.type == WheelCrab && Game().edition.wheelCatchWritesItsBet);
    Game().mBetPlaneController->UpdatePlayerInfo(action.Seat, credit, writesBet ? action.BetCoin : 0);
}

void FishManager::TickFish(float dt) {
    const auto& script = FishGameInfoGlobal::Get().mAllFishPathInfo;
    for (const auto& [fishNo, handle] : fish_) {
        Fish& fish = *handle;
        if (fish.isDestroy) continue;
        const auto listed = scriptIndex_.find(fishNo);
        const auto step = [&] {
            if (listed != scriptIndex_.end()) {
                // SpawnScript rebuilds these indices earlier in the same Tick whenever the update
                // flag is up, so a change to the list has to raise that flag.
                const FishPathInfo& entry = script.at(listed->second);
                fish.SyncValue = entry.SyncValue;
                fish.ReciveInfo(*entry.Info);
            } else if (!script.empty() && !fish.isDead) {
                // A living fish that the script no longer lists is sent to the end of its path. An
                // empty script leaves the fish as they are.
                fish.SyncValue = fish.fishInfo.speed;
            }
            fish.Tick(dt);
        };
        if (!Guarded("Fish::Tick", step)) fish.FishEnd();
    }
    RemoveFinished();
}

void FishManager::AllFishRunEnd(float dt) {
    for (const auto& [fishNo, handle] : fish_) {
        Fish& fish = *handle;
        if (fish.isDestroy) continue;
        if (!fish.isDead) fish.SyncValue = fish.fishInfo.speed;
        if (!Guarded("Fish::Tick", [&] { fish.Tick(dt); })) fish.FishEnd();
    }
    RemoveFinished();
    areasAreStale_ = true;
}

void FishManager::AllClearFish() {
    for (const auto& [fishNo, handle] : fish_) {
        // If a fish's own FishEnd fails, the base version is called by name, so that the fish
        // still leaves.
        if (!Guarded("Fish::FishEnd", [&] { handle->FishEnd(); })) handle->Fish::FishEnd();
    }
    RemoveFinished();
    // Both lists are emptied together, since leftSlots_ holds indices into slots_, and only after
    // RemoveFinished, which still writes to them.
    slots_.clear();
    leftSlots_.clear();
    areasAreStale_ = true;
}

// Slots are freed first, while fish_ can still look the numbers up. A slot is blanked rather than
// erased, or the indices of those behind it would shift. Callers must mark the areas stale
// afterwards, because areas_ keeps plain pointers to fish.
void FishManager::RemoveFinished() {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        const Fish* fish = slots_[slot] ? FindFishNo(*slots_[slot]) : nullptr;
        if (fish == nullptr || !fish->isDestroy) continue;
        slots_[slot].reset();
        leftSlots_.push_back(slot);
    }
    std::erase_if(fish_, [this](const auto& entry) {
        Fish& fish = *entry.second;
        if (fish.isDestroy) stocks_.at(fish.type).pool->PoolRecovery(fish.GetNode());
        // The flag is read again after PoolRecovery, so recovering a node must leave it set;
        // CreateFish clears it.
        return fish.isDestroy;
    });
}

Fish* FishManager::FirstTarget(const std::function<bool(EFishType)>& matches) const {
    const auto isFound = [&](const Fish& fish) { return matches(fish.type) && fish.IsTarget(); };
    // The two orders can differ: if fish 30 took over slot 0 while fish 12 sits in slot 1, the map
    // gives 12 first and the slots give 30.
    if (!Game().edition.findsFishInSpawnOrder) {
        for (const auto& [fishNo, fish] : fish_) {
            if (isFound(*fish)) return fish.Get();
        }
        return nullptr;
    }
    for (const std::optional<int>& fishNo : slots_) {
        Fish* fish = fishNo ? FindFishNo(*fishNo) : nullptr;
        if (fish != nullptr && isFound(*fish)) return fish;
    }
    return nullptr;
}

Fish* FishManager::FindFishNo(int fishNo) const {
    const auto found = fish_.find(fishNo);
    return found == fish_.end() ? nullptr : found->second.Get();
}

Fish* FishManager::FindFishIndex(EFishType type) const {
    return FirstTarget([type](EFishType each) { return each == type; });
}

Fish* FishManager::FindFish(EFishType type) const {
    // Crabs are tested first, so a type in both ranges would count as a crab.
    const FishRange group = CrabRange(type) ? CrabRange : BossRange(type) ? BossRange : nullptr;
    if (group == nullptr) return FindFishIndex(type);
    return FirstTarget(group);
}

const std::vector<Fish*>& FishManager::Touching(const PlacedShape& shape) {
    // Areas and grid are filled side by side, so an entry's number in the grid is its index in
    // areas_. Several shots between two steps share one build.
    if (std::exchange(areasAreStale_, false)) {
        areas_.clear();
        grid_.Clear();
        for (const auto& [fishNo, fish] : fish_) {
            for (const Fish::HitArea& area : fish->hitAreas) {
                if (!area.node->ActiveInHierarchy()) continue;
                areas_.push_back({{area.shape, area.node->WorldTransform()}, fish.Get()});
                grid_.Add(areas_.back().shape.bounds);
            }
        }
    }
    touching_.clear();
    for (const std::uint32_t index : grid_.Near(shape.bounds)) {
        const PlacedArea& area = areas_[index];
        // The cheap test of the bounds spares most candidates the exact one, as sharing a cell
        // doesn't yet mean touching.
        if (area.shape.bounds.Overlaps(shape.bounds) && area.shape.Overlaps(shape)) touching_.push_back(area.fish);
    }
    return touching_;
}

std::vector<Fish*> ColliderAreaCheck::CheckFishInArea(FishRange range) const {
    if (range == nullptr) range = Game().edition.groups.area;
    // The list is copied, because it is filtered here and the manager's own is overwritten by the
    // next call.
    std::vector<Fish*> found = Game().fishManager->Touching({Area, GetNode().WorldTransform()});
    std::erase_if(found, [range](const Fish* fish) { return !range(fish->type) || !fish->IsTarget(); });
    return found;
}

}  // namespace gh::fish
