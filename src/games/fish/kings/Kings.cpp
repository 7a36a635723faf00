// How each king moves, and what it adds to the catch that they all share.
#include "base/Strings.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/kings/GoldenSpiderCrab.h"
#include "games/fish/kings/KingFigures.h"
#include "games/fish/sea/FishBody.h"
#include "games/fish/stage/Background.h"
#include "games/fish/titles/AwardTitleManager.h"

namespace gh::fish {
namespace {

using enum EFishType;

constexpr int kKingLayer = 30;

// ---- Kings on a path

// Bites once, after its first stroke.
class BitingKing : public FishKing {
public:
    // The handler goes on the animation that is current after the base's Init, so that has to run
    // first. It fires once, and the queued swim gets no handler of its own, so there is no second
    // bite.
    void Init() override {
        FishKing::Init();
        figure->Current()->onComplete.Once(*this, [this] {
            MusicMessage::Boss_Crocodile_Bite();
            figure->SetAnimation(0, "BITE", false);
            figure->AddAnimation(0, "SWIM", true);
        });
    }
};

// Spins in its shell, where nothing can hit it, for three quarters of its path.
class SpinningKing : public FishKing {
public:
    void Init() override {
        FishKing::Init();
        // Move starts a swim on track 1 when the spin is over. If one is left from an earlier run,
        // it would play on top of this spin.
        if (sheet.swimsThroughItsFire) figure->ClearTrack(1);
        figure->SetAnimation(0, "SPIN", true);
        canAttackTarget = false;
        isSpin = true;
    }

    void FishEnd() override {
        EndSpin();
        FishKing::FishEnd();
    }

private:
    // The spin is checked after the base has moved the king, so a king that ended in that move has
    // already had its flag cleared. With a speed of 20, it spins until 15 seconds have elapsed;
    // then the sound stops and the fire starts.
    void Move(float dt) override {
        constexpr float kSpinningPart = 0.75f;
        FishKing::Move(dt);
        if (!isSpin) return;
        if (moveCtrler->Elapsed() < kSpinningPart * fishInfo.speed) return MusicMessage::Boss_DragonTurtle_Spin(true);
        StopSpin();
        MusicMessage::Boss_DragonTurtle_SpinStop();
        // The turtle can be hit only when the fire is over, not as soon as the spin stops. The
        // swim then either runs beside the fire on a second track or waits for it on the first.
        figure->SetAnimation(0, "SPITFIRE", false).onComplete.Once(*this, [this] { canAttackTarget = true; });
        if (sheet.swimsThroughItsFire) {
            figure->SetAnimation(1, "SWIM", true);
        } else {
            figure->AddAnimation(0, "SWIM", true);
        }
    }

    void OnCaught() override {
        EndSpin();
        FishKing::OnCaught();
    }

    // For a king that leaves or is caught in mid-spin. If the sheet lets the sound run out, only
    // the flag is cleared and no stop is sent; the regular end in Move calls StopSpin and sends it
    // either way.
    void EndSpin() {
        if (!sheet.spinSoundRunsOut) return StopSpin();
        isSpin = false;
    }

    void StopSpin() {
        // The exchange makes the stop go out once per spin, however many of the ending paths are
        // taken.
        if (std::exchange(isSpin, false)) MusicMessage::Boss_DragonTurtle_Spin(false);
    }

    bool isSpin = false;
};

// Its lure is the only light of its dark sea.
class LanternKing : public FishKing {
    static constexpr int kLit = 1, kLightGone = 2;

    void Move(float dt) override {
        // Asked for anew on each move, and skipped while there is no background. The point at
        // index 1 is the lure, which Angler places.
        if (BackgroundControl* sea = Sea()) {
            sea->GetKingPos(Attackpiont.at(1)->WorldPosition().XY());
            sea->SetDarkScene(kLit);
        }
        FishKing::Move(dt);
        // Has to follow the base's move, which may end the king. As the light is set above, before
        // that move, taking it away is then the last word.
        if (isDestroy) TakeLightAway();
    }

    void OnCaught() override {
        TakeLightAway();
        FishKing::OnCaught();
    }

    static BackgroundControl* Sea() { return Game().backgroundManager->curBackgroundControl.Get(); }
    static void TakeLightAway() {
        if (BackgroundControl* sea = Sea()) sea->SetDarkScene(kLightGone);
    }
};

// The ghost ship, which is heard after each third of its path.
class HauntingKing : public FishKing {
public:
    void Init() override {
        FishKing::Init();
        soundTimer = 0;
        spawnTime_ = SyncValue;
    }

protected:
    virtual void PlayMoveSound() { MusicMessage::Boss_GhostShip_Move(); }

    // With a speed of 30 the sound comes about every 10 seconds. The timer restarts from zero, so
    // what a frame overshoots is not carried over. The vampire shares this code but keeps its
    // running SyncValue, which is held at the spawn time for the ship alone.
    void Move(float dt) override {
        soundTimer += dt;
        if (soundTimer >= fishInfo.speed / 3) {
            soundTimer = 0;
            PlayMoveSound();
        }
        // The ship catches up with where it was spawned, and then keeps its own time.
        if (type == King_GhostShip) SyncValue = spawnTime_;
        FishKing::Move(dt);
    }

private:
    float soundTimer = 0;
    double spawnTime_ = 0;
};

// Its script text is "level,odds": in its coffin, risen, or on the wing.
class VampireKing : public HauntingKing {
public:
    // "1,50" gives VampireType 1, the text "*50", Collider2 and the looping clip "LV2". A level
    // that can't be read counts as 0, and any number other than 0 or 1 as 2. The base's Init comes
    // first, so that the clip chosen here replaces the one it started.
    void Init() override {
        HauntingKing::Init();
        const int level = ParseInt(FieldOf(fishInfo.extraInfo, ',', 0)).value_or(0);
        VampireType = level == 0 || level == 1 ? level : 2;
        figure->Anchor("VampireOdds").Get<Text>().SetText("*" + FieldOf(fishInfo.extraInfo, ',', 1));
        figure->Anchor("Collider2").SetActive(VampireType == 1);
        figure->Anchor("Collider3").SetActive(VampireType == 2);
        figure->SetAnimation(0, fmt::format("LV{}", VampireType + 1), true);
    }

private:
    void PlayMoveSound() override { MusicMessage::Boss_Vampire_Move(VampireType == 0 ? 0 : Random::Range(1, 5)); }

    int VampireType = 0;
};

// ---- Kings that move by their own animation, turned by their path number

class RoamingKing : public FishKing {
public:
    // Move divides by this, so it must not be zero.
    float normalTimeScale = 1;
    // Heard once, after that many seconds at the normal speed.
    std::optional<MusicMessage::Cue> call;
    float callTime = 0;

    void Init() override {
        FishKing::Init();
        if (type == King_Poseidon) flashTime = 0;
        // The route moves the figure inside this node, so the node itself stays at the origin and
        // only turns. A path number thus turns the whole flight.
        GetNode().position = {};
        GetNode().rotation.z = PathRot();
        serpent_ = GetNode().FindInChildren<Serpent>(true);
        elapsed_ = 0;
        hasCalled_ = false;
        // Puts the figure at the start of its route before the first frame. A call with callTime
        // 0, such as the red dragon's, is heard right here.
        Move(0);
    }

private:
    void Move(float dt) override {
        // AnimSync is given how far the king lags behind the server and whether its time is up.
        // Dividing its answer by the normal scale keeps elapsed_ in seconds at normal speed: when
        // the answer is that scale itself, a frame adds exactly dt, at 0.5 as at 1.
        elapsed_ += dt * AnimSync(SyncValue - elapsed_, SyncValue >= fishInfo.speed, normalTimeScale) / normalTimeScale;
        // The exchange stands last, so the flag is set only once the time has come.
        if (call && elapsed_ >= callTime && !std::exchange(hasCalled_, true)) (*call)();
        // A speed below the usual flight time never shortens the flight; a greater one stretches
        // it, if the sheet says so.
        const float flight = sheet.crossesForItsWholeTime ? std::max(kKingFlightTime, fishInfo.speed) : kKingFlightTime;
        const float progress = std::min(elapsed_ / flight, 1.f);
        // A serpent is laid out along the route part by part, while any other figure is moved as a
        // whole.
        if (serpent_) {
            serpent_->Lay(flight_, progress);
        } else {
            figure->GetNode().position = flight_.At(progress);
        }
        if (progress >= 1) FishEnd();
    }

    void OnCaught() override {
        if (type == King_Phoenix) MusicMessage::Boss_Phoenix_Dead();
        FishKing::OnCaught();
        if (type == King_IceDragon) OnStarAward(*AwardPlayerCtrl, win, "");
    }

    // The thunder dragon's text has fields split by semicolons, the first of which is skipped.
    // "a;2,3;50;900" gives "2,3;50" and "900", and the flag is true because the second field isn't
    // empty.
    CatchText ReadCatch(const std::string& info) const override {
        if (type != King_ThunderDragon) return FishKing::ReadCatch(info);
        const std::string multipliers = FieldOf(info, ';', 1);
        return {multipliers + ";" + FieldOf(info, ';', 2), FieldOf(info, ';', 3), !multipliers.empty()};
    }

    // Enters at the left, loops round the middle and leaves at the right. Turned by 180, it starts
    // at {1100, 140} and runs the other way.
    const Route flight_{{{-1100, -140},
                         {-520, 70},
                         {0, 170},
                         {420, 100},
                         {400, -110},
                         {0, -150},
                         {-380, -60},
                         {-220, 110},
                         {300, 30},
                         {1100, -80}},
                        Route::Shape::Smooth};
    Ref<Serpent> serpent_;
    float elapsed_ = 0;
    bool hasCalled_ = false;
};

// ---- Kings that stay where they are until the server's time is up

// Its path number is the hole that it comes out of.
class HoleKing : public FishKing {
public:
    void Init() override {
        FishKing::Init();
        const int path = fishInfo.extraInfoNum;
        // Paths 2 and 4 put the king on layer 28, paths 5 and 6 on 26, and the others leave it on
        // 30. The hole is still asked for with the full layer.
        const int depth = path == 2 || path == 4 ? 2 : path == 5 || path == 6 ? 4 : 0;
        SetLayer(kind->layer - depth);
        GetNode().SetScale(Game().octopusRootTransCtrl->GetScale(path));
        hole_ = Game().octopusRootTransCtrl->GetTransform(path, kind->layer);
        figure->SetAnimation(0, "INTO", false);
        figure->AddAnimation(0, "SWIM", true);
        // Must come before Move, which takes a king that can't be attacked for one that is leaving
        // and ends it once its animation is complete.
        SetTarget(true);
        Move(0);
    }

private:
    // Follows its hole on each move. Being attackable doubles as the state: while it is, the king
    // waits for its time to run out; after that, it waits for LEAVE to finish.
    void Move(float) override {
        GetNode().SetWorldPosition(hole_->WorldPosition());
        GetNode().SetWorldAngle(hole_->WorldAngle());
        if (!canAttackTarget) {
            if (figure->Current()->IsComplete()) FishEnd();
        } else if (SyncValue >= fishInfo.speed) {
            figure->SetAnimation(0, "LEAVE", false);
            SetTarget(false);
        }
    }

    void OnCaught() override {
        SetTarget(false);
        FishKing::OnCaught();
    }

    // Keeps the flag and the marker in step, so the marker shows just while the king can be hit.
    void SetTarget(bool on) {
        canAttackTarget = on;
        figure->Anchor("target").SetActive(on);
    }

    Ref<Node> hole_;
};

class SkullKing : public FishKing {
public:
    void Init() override {
        FishKing::Init();
        // Its model's flash, unlike the skeletons', eases out plainly.
        flashTime = 0.35f;
        flashEase = Ease::OutQuad;
        // Across the table it is turned back as well as its place, so it stands upright at that place on every
        // seat's screen.
        GetNode().position = PathPosOnScreen();
        MusicMessage::Boss_RockSkull_Appear(true);
        figure->SetAnimation(0, "Jump", false);
        BreakGround();
        leavingFor_.reset();
    }

    void Hit() override {
        // A hit during a running flash starts no new one, so quick fire doesn't keep restarting
        // it.
        if (!hitSequence.IsActive()) FishKing::Hit();
    }

private:
    void Move(float dt) override {
        constexpr float kBreakAt = 0.5f, kGoneAt = 1.2f;
        // Empty while the king stays, and the seconds since it began to leave after that.
        if (leavingFor_) {
            const float before = std::exchange(*leavingFor_, *leavingFor_ + dt);
            // In the first way the check repeats on each move from 0.5 on and waits for the
            // earlier break to finish. A new one takes a second and the king is gone at 1.2, so it
            // isn't started twice. In the second way the break restarts at the crossing, as when
            // dt 0.03 takes 0.48 to 0.51.
            if (sheet.breaksOnlyOnceBroken) {
                if (*leavingFor_ >= kBreakAt && IsBroken()) BreakGround();
            } else if (before < kBreakAt && *leavingFor_ >= kBreakAt) {
                BreakGround();
            }
            if (*leavingFor_ >= kGoneAt) FishEnd();
        } else if (SyncValue >= fishInfo.speed) {
            leavingFor_ = 0;
            figure->SetAnimation(0, "JumpOut", false);
            MusicMessage::Boss_RockSkull_Appear(false);
        }
    }

    void BreakGround() { figure->Anchor("Broken").Get<Animator>().Play("Break"); }
    bool IsBroken() { return figure->Anchor("Broken").Get<Animator>().NormalizedTime() >= 1; }

    std::optional<float> leavingFor_;
};

// ---- The table

KingSheet SheetOf(EFishType type) {
    // Each entry names only what differs from KingSheet's defaults, which kings without an entry
    // keep whole.
    switch (type) {
        case King_SpiderCrab: return {.staysUpright = true};
        case King_FireDragon:
        case King_RedDragon: return {.kinds = "23", .hasAwardBall = false, .freezes = true};
        case King_ThunderDragon: return {.hasAwardBall = false, .awardsAtBody = true, .freezes = true};
        case King_Mermaid:
        case King_Phoenix: return {.awardsAtBody = true, .staysUpright = true, .freezes = true};
        case King_Octopus: return {.freezes = true};
        case King_RockSkull: return {.kinds = "23", .hasAwardBall = false, .freezes = true, .fades = false};
        case King_Vampire: return {.kinds = "23", .hasAwardBall = false, .diesSlowly = true, .staysUpright = true};
        case King_GhostShip: return {.kinds = "23", .hasAwardBall = false, .diesSlowly = true};
        case King_IcePhoenix:
            return {.kinds = "23", .hasAwardBall = false, .diesSlowly = true, .staysUpright = true, .freezes = true};
        case King_GoldenSpiderCrab: return {.kinds = "13", .staysUpright = true};
        case King_IceDragon: return {.kinds = "1", .hasAwardBall = false, .freezes = true};
        case King_Poseidon: return {.hasAwardBall = false, .staysUpright = true, .freezes = true, .fades = false};
        default: return {};
    }
}

FishKing& AddRoamingKing(Node& node, float speed, std::optional<MusicMessage::Cue> call = {}, float callTime = 0) {
    auto& king = node.Add<RoamingKing>();
    king.normalTimeScale = speed;
    king.call = call;
    king.callTime = callTime;
    return king;
}

FishKing& AddKing(Node& node, EFishType type) {
    switch (type) {
        case King_Crocodile: return node.Add<BitingKing>();
        case King_SpiderCrab: return node.Add<FishKing>();
        case King_DragonTurtle: return node.Add<SpinningKing>();
        case King_AnglerFish: return node.Add<LanternKing>();
        case King_GhostShip: return node.Add<HauntingKing>();
        case King_Vampire: return node.Add<VampireKing>();
        case King_GoldenSpiderCrab: return node.Add<GoldenSpiderCrab>();
        case King_Octopus: return node.Add<HoleKing>();
        case King_RockSkull: return node.Add<SkullKing>();
        case King_ThunderDragon: return AddRoamingKing(node, 0.5f);
        case King_Mermaid: return AddRoamingKing(node, 0.5f, MusicMessage::Boss_Mermaid_Kiss, 3);
        case King_Phoenix: return AddRoamingKing(node, 0.5f, MusicMessage::Boss_Phoenix_Fly, 7.6f);
        case King_RedDragon: return AddRoamingKing(node, 1, MusicMessage::Boss_RedDragon_Roar);
        default: return AddRoamingKing(node, 1);
    }
}

// Has to agree with AddKing, since each class reads its own kind of entry: the path kings a path,
// SkullKing a position and RoamingKing a turn. HoleKing needs none, as it takes its place from the
// hole with its path number. The default cases of both switches belong together.
PathRes PathsOf(EFishType type) {
    switch (type) {
        case King_Crocodile:
        case King_SpiderCrab:
        case King_DragonTurtle:
        case King_AnglerFish:
        case King_GhostShip:
        case King_Vampire:
        case King_GoldenSpiderCrab: return {.path = kKingPaths};
        case King_Octopus: return {};
        case King_RockSkull: return {.pathPos = {{0, 0}, {-4.5, 0.5}, {4.5, -0.5}, {0, 0.8}}};
        default: return {.pathRot = {0, 180, 12, 192}};
    }
}

}  // namespace

KingSheet KingSheetOf(EFishType type) {
    return SheetOf(type);
}

FishKind KingKind(EFishType type) {
    return KingKind(type, SheetOf(type));
}

FishKind KingKind(EFishType type, KingSheet sheet) {
    // Captures copies, because the function is kept in the returned kind and runs after this call
    // is over.
    const auto build = [type, sheet](Node& node) {
        FishKing& king = AddKing(node, type);
        // Before DressKing, whose builders read the sheet for shadows and smoke.
        king.sheet = sheet;
        // The sheet's speed replaces the one from AddKing, and only for a king that roams.
        if (auto* roaming = dynamic_cast<RoamingKing*>(&king); roaming && sheet.animationSpeed) {
            roaming->normalTimeScale = *sheet.animationSpeed;
        }
        DressKing(king, type);
        // The bodies exist only once the king is dressed. The crocodile's separate shadow is a
        // FishBody too and gets the same settings.
        for (FishBody* body : node.FindAllInChildren<FishBody>(true)) {
            body->hasShadow = !sheet.castsNoShadow;
            if (sheet.shadow) body->shadow = *sheet.shadow;
        }
    };
    return {.type = type, .paths = PathsOf(type), .layer = kKingLayer, .build = build};
}

}  // namespace gh::fish
