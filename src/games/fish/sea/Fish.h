// The base of everything that swims, and the record that tells the fish manager how to make one of a kind.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "games/fish/path/PathMoveByCurve.h"
#include "games/fish/rules/PathSets.h"
#include "games/fish/rules/Types.h"
#include "games/fish/sea/FishBody.h"

namespace gh::fish {

class Fish;
class PlayerController;

// Where a kind of fish goes, by the script's path number.
struct PathRes {
    PathSet path{};               // none: the fish stands still, at the origin unless its Init places it
    std::vector<Vec2> pathPos{};  // in world units
    std::vector<float> pathRot{};
    std::optional<Curve> ease{};
};

// The picture "Fish_<name of the type>", which lock icons, auto fishing, help and history show.
std::string FishIcon(EFishType type);

// The hit area of a picture of this size.
ColliderShape BodyShape(Gait gait, Vec2 size);

struct FishKind {
    EFishType type = EFishType::None;
    PathRes paths{};
    int layer = 10;    // its drawing order while it lives
    int poolSize = 1;  // copies made beforehand
    // Gives the node its Fish, its art and its hit areas. The node is pooled, so Fish::Init must undo a catch.
    std::function<void(Node&)> build{};
};

struct FishInfo {
    float speed = 0;       // the path's total time in seconds
    int extraInfoNum = 0;  // the path number
    std::string extraInfo;
};

class Fish : public Component {
public:
    // Where bullets, taps and area weapons find it, for as long as the node is shown.
    struct HitArea {
        Ref<Node> node;
        ColliderShape shape;
    };

    // ---- Set by the template
    Ref<FishBody> body;  // optional
    std::vector<HitArea> hitAreas;
    // The points to aim at; with none, the node itself.
    std::vector<Ref<Node>> Attackpiont;

    // ---- Set by the manager before Init, which also finds the node upright, opaque, at scale 1 and in its layer
    int uuid = 0;
    EFishType type = EFishType::None;
    const FishKind* kind = nullptr;
    FishInfo fishInfo;
    std::optional<PathMoveByCurve> moveCtrler;
    double SyncValue = 0;
    bool isDead = false;
    bool isDestroy = false;
    bool canAttackTarget = true;
    bool updateCredit = true;  // its coins tell the seat's credit when they land

    // ---- Set by TakeCatch
    Ref<PlayerController> AwardPlayerCtrl;
    Vec2 AwardPos;
    double win = 0;
    double bet = 0;

    virtual void Init() {}
    // By default it swims to the end of its path.
    virtual void Tick(float dt);
    // The server's catch. It may come more than once.
    virtual void Dead(PlayerController& AwardPlayer, double win, double bet, const std::string& info) = 0;
    virtual void Hit();
    // Its text in the latest script, every frame.
    virtual void ReciveInfo(const std::string& /*info*/) {}
    // Hides it, and lets the manager take it back.
    virtual void FishEnd();

    // The first aim point that is on the field, or else the first.
    Vec2 GetPosition() const;
    // No aim point is on the field.
    virtual bool OutBound() const;
    bool IsTarget() const { return !isDead && canAttackTarget && !OutBound(); }

    // Gives it a swimming picture with a hit area to match.
    FishBody& AddBody(std::string_view sprite, Gait gait, Vec2 size = {});

protected:
    // One step along the path. False once that has ended.
    bool Swim(float dt);
    // Notes winner and amounts, and marks it dead.
    void TakeCatch(PlayerController& winner, double caughtWin, double caughtBet);
    void SetLayer(int layer);
    void PlayFadeOut(double time);
    // To the winner's award point, in half a second.
    void MoveToPlayer();
    // The entries of the kind's PathRes for its path number, in the view.
    Vec2 PathPos() const;
    float PathRot() const;
    // The position entry as a place on the screen, the same for every seat: a king that the table turns back for
    // seats 3 and 4 stands there.
    Vec2 PathPosOnScreen() const;
};

}  // namespace gh::fish
