// A fish table of the practice server: it scripts the sea, charges shots, decides catches and plays the neighbours.
// A game says what swims there and what it pays with a Table.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "games/fish/rules/PathSets.h"
#include "games/fish/rules/Types.h"
#include "server/Dealer.h"
#include "server/ServerClock.h"

namespace gh::server::fishing {

using fish::BackgroundType;
using fish::CommandType;
using fish::EFishType;
using fish::WeaponType;

class FishDealer;

struct SeaFish {
    int no = 0;
    EFishType type = EFishType::None;
    int path = 1;
    double bornAt = 0;
    double totalTime = 0;
    std::string info;  // the script's text; call SendScript after changing it
};

// A hit that catches.
struct Shot {
    Player& player;
    SeaFish& fish;
    WeaponType gun;
    double bet;
    std::string scenario;  // empty in a random round
};

struct Catch {
    double win = 0;
    std::string info{};  // the GetWin's text
    // A show follows that ends with this gun's SFOk. Until then its hits are free and catch small fish.
    WeaponType show = WeaponType::None;
    // The client adds this win to its credit when the show ends, so reports leave it out until then.
    bool heldBack = false;
    bool staysAlive = false;
    std::string result{};  // for the history; empty: that of a plain catch
    int specialAward = 0;
};

struct Species {
    EFishType type = EFishType::None;
    int odds = 0;      // what a catch pays on average, in bets; a hit catches a little less than once in that many
    int weight = 0;    // how often it is spawned; 0 only in scenarios. A scene's king comes by itself.
    double time = 20;  // seconds on its path
    int pathCount = 1;
    int shoal = 1;
    std::function<std::string(FishDealer&)> spawnInfo{};
    // Without one it pays its odds, with an empty text.
    std::function<Catch(FishDealer&, const Shot&)> price{};
};

// It begins with the player's next shot, and that shot's hit is answered with it.
struct Scenario {
    std::string name;
    // Brought into sight and caught. A king brings its scene.
    EFishType target = EFishType::None;
    bool byNeighbour = false;
    // Runs once the target is in sight, before it is caught.
    std::function<void(FishDealer&, const SeaFish& target)> gather{};
    // Runs after the catch, if there is one, for the seat that it is about.
    std::function<void(FishDealer&, Player&, double bet)> then{};
};

struct Stage {
    EFishType king;
    BackgroundType background;
};

struct Table {
    fish::Numbering numbering{};
    fish::FishGroups groups{};
    std::vector<Species> species{};
    std::vector<Scenario> scenarios{};  // a later one replaces one of the same name
    std::vector<Stage> stages{};        // in the order in which they come round
    double stageTime = 180;             // seconds; shows in play hold a stage longer
    // Each sees every action of a player first. True: it is dealt with.
    std::vector<std::function<bool(FishDealer&, Player&, CommandType, const GunActionInfo&)>> onAction{};
    // The history's result of a plain catch.
    std::function<std::string(const Shot&, double win)> plainResult{};
};

// The normal fish, the crabs and the jellyfish, and the scenarios that every fish game has.
Table StockTable();
// Adds the giant fish as plain fish that pay 20 to 60 times the bet.
void AddGiantFish(Table& table);
// Adds the vortex, the lightning chain and the free gun.
void AddChainFish(Table& table);
DealerDescriptor DescribeTable(std::vector<GameKind> kinds, Entry entry, Table table);

// What the dealer keeps for a seat: player.State<SeatState>().
struct SeatState {
    struct Show {
        double bet = 0;
        double win = 0;   // of its hits so far
        double held = 0;  // paid, but left out of reports
    };
    struct Pending {
        const Scenario* scenario = nullptr;
        int fishNo = 0;
        double readyAt = 0;
        bool isHit = false;
    };

    WeaponType gun = WeaponType::Normal;
    double angle = 0;
    std::deque<double> shots;  // the bets that are paid and have hit nothing yet
    std::map<WeaponType, Show> shows;
    std::optional<Pending> pending;
    double palmEnergy = 0;  // from 0 to 1; every GetHit carries it
    bool creditIsStale = false;
    double lastActionAt = 0;
    double lastCatchAt = -1;
    const Session* link = nullptr;  // only compared: what was sent over an earlier one may have been lost

    // A neighbour's.
    double leavesAt = 0;
    int targetNo = 0;
};

class FishDealer : public Dealer {
public:
    FishDealer(const DealerContext& context, std::shared_ptr<const Table> table);
    ~FishDealer() override;

    const Table& table() const { return *table_; }

    // ---- The sea
    // `progress` is the part of its path that it has behind it. Call SendScript afterwards.
    SeaFish& Spawn(EFishType type, double progress = 0);
    SeaFish* Find(int fishNo);
    // Those in the middle of their paths, shuffled; without a range, what the table's area weapons may hit.
    std::vector<SeaFish*> InSight(fish::FishRange range = nullptr);
    void Remove(int fishNo) { sea_.erase(fishNo); }
    const Species& SpeciesOf(EFishType type) const;
    void SendScript();
    void ChangeStage(Stage stage);
    // The stage ends by itself this soon, with an "End" and a "Title" before the next one's "Start".
    void EndStageIn(double seconds);
    Stage stage() const { return stage_; }

    // ---- The seats
    // With the seat, its credit, energy and stars filled in; pass it to Broadcast.
    GunActionInfo Action(Player& player, CommandType kind, WeaponType gun) const;
    // The GetHit that reports credit and energy.
    void SendHit(Player& player, int fishNo = 0, const std::string& info = "");
    // Pays, records and broadcasts a catch, and takes the fish out of the sea.
    void Award(const Shot& shot, const Catch& caught, double stake = 0);
    // Lets the seat's hits with this gun catch until its SFOk.
    SeatState::Show& OpenShow(Player& player, WeaponType gun, double bet);
    void CloseShow(Player& player, WeaponType gun);
    void WinJackpot(Player& player, JpAward level, int fishNo);
    // One joins if there is none. Null when every other seat is a real player's.
    Player* Neighbour();
    // Seats a neighbour at a free seat, who fires for that long and then leaves.
    Player* InviteNeighbour(double seconds);
    // The timer ends with the dealer, and is dropped when the seat has changed hands.
    void After(double seconds, Player& player, std::function<void(Player&)> action);

    void OnSeated(Player& player) override;
    void OnLeft(Player& player) override;
    bool OnRequest(Player& player, const GameData& request) override;
    void OnJackpotShown(Player& player) override { SendHit(player); }
    void FillSeatReply(Player& player, GameData& reply) override;
    void FillRoomReply(GameData& reply) override;
    void OnReady(Player& player) override;
    void OnGunAction(Player& player, const GunActionInfo& action) override;

private:
    void Tick();
    bool HasGuests() const;
    void Restock(bool anywhere);
    void FollowStages();
    void Settle(Player& player);
    void PlayShowFor(Player& bot, WeaponType gun, double bet);
    void AnnounceJackpot(Player& winner, const GameInfo& jackpot);
    void PlayNeighbours();
    void PlayNeighbour(Player& bot);
    std::vector<FishPathInfo> Script() const;
    FishCommand Command(std::string_view word, Stage stage) const;
    void Relay(Player& player, CommandType kind, WeaponType gun, double bet, int fishNo = 0);
    void OnFire(Player& player, const GunActionInfo& action);
    void OnHit(Player& player, const GunActionInfo& action);
    void OnShowHit(Player& player, WeaponType gun, int fishNo);
    void Resolve(Player& player, WeaponType gun, double bet, int fishNo);
    Catch Price(const Shot& shot);
    void Note(const Shot& shot, const Catch& caught, double stake);
    void BeginScenario(Player& player, WeaponType gun, double bet);
    void FinishScenario(Player& player, WeaponType gun, double bet, int hitFishNo);

    std::shared_ptr<const Table> table_;
    std::map<int, SeaFish> sea_;
    int lastFishNo_ = 0;
    Stage stage_;
    std::size_t stageIndex_ = 0;
    double nextStageAt_ = 0;
    double nextKingAt_ = 0;
    double nextNeighbourAt_ = 0;
    int ticks_ = 0;
    TimerId timer_ = 0;
    std::vector<Account*> idleBots_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gh::server::fishing
