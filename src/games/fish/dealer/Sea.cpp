// The sea and its stages.
#include "games/fish/dealer/FishDealer.h"
#include "server/PracticeServer.h"

namespace gh::server::fishing {
namespace {

constexpr int kTicksPerScript = 4;
constexpr std::size_t kPopulation = 64;
constexpr int kShoalsPerScript = 2;
constexpr double kShoalGap = 0.55;  // seconds between its rows
// Paths count from 1 and fall into threes, 1 to 3, 4 to 6 and so on. Restock keeps a shoal inside
// its leader's three.
constexpr int kLanes = 3;           // small paths that run side by side
// Shares of a fish's swimming time between which it counts as in sight. A fish that takes 20
// seconds can be picked from second 5 to second 14.
constexpr double kSightFrom = 0.25, kSightUntil = 0.7;
constexpr double kKingGap = 12, kFirstNeighbourTime = 1.5;
// The commands of a change of stage come this far apart.
constexpr double kCommandGap = 1;
constexpr double kRotationTime = 20;
constexpr int kRotations = 4;

}  // namespace

bool FishDealer::HasGuests() const {
    return std::ranges::any_of(players(), [](const Player* player) { return !player->account.isBot; });
}

// An empty table's sea stands still, and is filled for the first to come.
void FishDealer::OnSeated(Player& player) {
    if (player.account.isBot || players().size() > 1) return;
    sea_.clear();
    while (sea_.size() < kPopulation) Restock(true);
    nextStageAt_ = clock().Now() + table_->stageTime;
    nextKingAt_ = clock().Now() + kKingGap;
    nextNeighbourAt_ = clock().Now() + kFirstNeighbourTime;
}

// Shots are settled on every tick, the sea on every fourth. Fish that have swum their time go
// first, so that their places can be refilled in the same pass, and FollowStages comes last
// because it sends the script of what is then in the sea.
void FishDealer::Tick() {
    if (players().empty()) return;
    PlayNeighbours();
    for (Player* player : players()) Settle(*player);
    if (++ticks_ % kTicksPerScript != 0) return;
    std::erase_if(
        sea_, [now = clock().Now()](const auto& entry) { return now >= entry.second.bornAt + entry.second.totalTime; });
    for (int shoal = 0; shoal < kShoalsPerScript && sea_.size() < kPopulation; ++shoal) Restock(false);
    FollowStages();
}

const Species& FishDealer::SpeciesOf(EFishType type) const {
    const auto found = std::ranges::find(table_->species, type, &Species::type);
    if (found == table_->species.end()) throw std::out_of_range("the table has no " + EnumName(type));
    return *found;
}

// Progress is the share of the way already swum and is turned into an earlier birth: at 0.45 a
// fish of 28 seconds was born 12.6 seconds ago. The type must be among the table's species, or
// SpeciesOf throws.
SeaFish& FishDealer::Spawn(EFishType type, double progress) {
    const Species& species = SpeciesOf(type);
    const int no = ++lastFishNo_;
    return sea_[no] = {.no = no,
                       .type = type,
                       .path = chance().Range(1, species.pathCount + 1),
                       .bornAt = clock().Now() - progress * species.time,
                       .totalTime = species.time,
                       .info = species.spawnInfo ? species.spawnInfo(*this) : ""};
}

// One fish, or one shoal in a wedge. Of the rare kinds there is one at a time.
void FishDealer::Restock(bool anywhere) {
    std::vector<int> weights;
    for (const Species& species : table_->species) {
        const bool isThere =
            std::ranges::any_of(sea_, [&](const auto& entry) { return entry.second.type == species.type; });
        // This relies on the order of EFishType, where the kinds up to MantaRay may be in the sea
        // many times over. A rarer kind that is already there gets weight 0.
        weights.push_back(isThere && species.type > EFishType::MantaRay ? 0 : species.weight);
    }
    const Species& species = table_->species.at(chance().Weighted(weights));
    const SeaFish& leader = Spawn(species.type, anywhere ? chance().Unit() * kSightUntil : 0);
    const int firstLane = (leader.path - 1) / kLanes * kLanes;
    // Range leaves out its upper end. A shoal of 9 gets 4 to 8 followers, and a shoal of 1 gets
    // none.
    const int followers = chance().Range(species.shoal / 2, species.shoal);
    for (int index = 1; index <= followers; ++index) {
        SeaFish& follower = Spawn(species.type);
        // Behind a leader on path 5 the followers take 6, 4, 5 and so on, round the same three.
        // The leader is a reference held while Spawn adds fish, so sea_ must keep its entries in
        // place when it grows.
        follower.path = firstLane + (leader.path - 1 + index) % kLanes + 1;
        follower.bornAt = leader.bornAt + kShoalGap * index;
    }
}

SeaFish* FishDealer::Find(int fishNo) {
    const auto found = sea_.find(fishNo);
    return found == sea_.end() ? nullptr : &found->second;
}

// The pointers lead into sea_ and hold until their fish is removed. The shuffle lets callers take
// the front, or the first few, as a random choice.
std::vector<SeaFish*> FishDealer::InSight(fish::FishRange range) {
    if (range == nullptr) range = table_->groups.area;
    std::vector<SeaFish*> found;
    for (auto& [no, fish] : sea_) {
        const double progress = (clock().Now() - fish.bornAt) / fish.totalTime;
        if (range(fish.type) && progress >= kSightFrom && progress <= kSightUntil) found.push_back(&fish);
    }
    chance().Shuffle(found);
    return found;
}

std::vector<FishPathInfo> FishDealer::Script() const {
    std::vector<FishPathInfo> script;
    for (const auto& [no, fish] : sea_) {
        // Followers of a shoal that starts now are born in the future. They wait here until their
        // time comes, since their SyncValue would be negative.
        if (fish.bornAt > clock().Now()) continue;
        script.push_back({.No = no,
                          .FishType = table_->numbering.Number(fish.type),
                          .PathType = fish.path,
                          .SyncValue = RoundMoney(clock().Now() - fish.bornAt),
                          .TotalTime = fish.totalTime,
                          .Info = fish.info});
    }
    return script;
}

FishCommand FishDealer::Command(std::string_view word, Stage stage) const {
    std::string text(word);
    if (word != "End") text += fmt::format(",{},{}", ToInt(stage.background), table_->numbering.Number(stage.king));
    if (word == "Start" && stage.king == EFishType::King_Octopus) {
        // The rotation follows from the clock alone, so commands sent within the same 20 seconds
        // agree: second 70 gives 3, second 90 gives 0 again.
        text += fmt::format(",{}", static_cast<int>(clock().Now() / kRotationTime) % kRotations);
    }
    return {.Command = text};
}

void FishDealer::SendScript() {
    GameData message(OperationCode::RoomBroadcastActorFishScript);
    message.mAllGameFishPathInfo = Script();
    const double left = nextStageAt_ - clock().Now();
    const Stage next = table_->stages.at((stageIndex_ + 1) % table_->stages.size());
    // With more than 2 seconds left the present stage is repeated as "Start". Between 2 and 1 it
    // is "End", and in the last second "Title" names the stage to come.
    message.mFishCommand =
        left > 2 * kCommandGap ? Command("Start", stage_) : Command(left > kCommandGap ? "End" : "Title", next);
    Broadcast(message);
}

// This moves the deadline and nothing else. FollowStages makes the change at its next pass, and
// still puts it off while a show runs.
void FishDealer::EndStageIn(double seconds) {
    nextStageAt_ = clock().Now() + seconds;
}

void FishDealer::ChangeStage(Stage stage) {
    // A change of background alone keeps the king that is swimming, and a new king clears the old
    // one out.
    if (stage.king != stage_.king)
        std::erase_if(sea_, [](const auto& entry) { return fish::BossRange(entry.second.type); });
    stage_ = stage;
    nextStageAt_ = clock().Now() + table_->stageTime;
    nextKingAt_ = clock().Now() + kKingGap / 2;
    GameData message(OperationCode::RoomBroadcastFishCommand);
    message.mFishCommand = Command("Start", stage_);
    Broadcast(message);
}

// The stage waits for shows to end, and so does the next king.
void FishDealer::FollowStages() {
    const double now = clock().Now();
    const bool isBusy = std::ranges::any_of(players(), [](Player* player) {
        const SeatState& state = player->State<SeatState>();
        return !state.shows.empty() || state.pending;
    });
    const bool hasKing =
        std::ranges::any_of(sea_, [](const auto& entry) { return fish::BossRange(entry.second.type); });
    // The deadline is pushed back and never brought forward, so a stage with more than kKingGap
    // left is not touched. The king's time restarts on each busy pass and on each pass with a king
    // in the sea, which makes the gap count from the end of either.
    if (isBusy) nextStageAt_ = std::max(nextStageAt_, now + kKingGap);
    if (isBusy || hasKing) nextKingAt_ = now + kKingGap;

    if (now >= nextStageAt_) {
        stageIndex_ = (stageIndex_ + 1) % table_->stages.size();
        ChangeStage(table_->stages[stageIndex_]);
    } else if (now >= nextKingAt_ && std::ranges::count(table_->species, stage_.king, &Species::type) > 0) {
        // The count above keeps Spawn from throwing at a table whose stage names a king that is
        // not among its species.
        Spawn(stage_.king);
    }
    SendScript();
}

}  // namespace gh::server::fishing
