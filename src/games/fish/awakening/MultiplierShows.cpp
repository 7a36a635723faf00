// The kings whose attacks only raise a multiplier, until the last one strikes the sea. They always play from their
// first attack.
#include "games/fish/awakening/AwakenKingAnimCtrl.h"

#include <limits>

#include "games/fish/FishGame.h"

namespace gh::fish {
namespace {

// The way each of the four groups crosses: from the top down, from the left to the right, from the upper left to the
// lower right, and from the lower left to the upper right. The octopus's arms lash along the same lines, from both
// ends.
constexpr std::array<float, 4> kGroupAngles{-90, 0, -32, 32};

class MultiplierShow : public AwakenKingAnimCtrl {
protected:
    // With `orbFadeIn`, the orb comes up from transparent over that many seconds.
    Routine BringCounterIn(double orbFadeIn = 0) {
        curTimes = 0;
        DimTheSea();
        AddCounter("X1");
        if (orbFadeIn > 0) {
            orb->alpha = 0;
            Tweens::Fade(*orb, 1, orbFadeIn);
        }
        Hide(timesText);
        co_await ZoomInTimesObj();
        co_await MoveTimesObj();
        co_await ScaleIn(timesText, 1);
    }

    bool IsLastAttack() const { return curTimes == totalTimes; }

    static double OrbFadeIn() {
        constexpr double kThunderBallFadeIn = 0.2;
        return Game().edition.thunderBallFadesIn ? kThunderBallFadeIn : 0;
    }

    // With `flashes`, lightning strikes the middle at every attack, and the last bursts there too, in the editions
    // where it does, instead.
    void Attack(int multiplier, bool flashes = true) {
        Impact();
        timesText->SetText(fmt::format("X{}", multiplier));
        const bool burstsAlone = IsLastAttack() && Game().edition.lastStrikeBurstsAlone;
        if (flashes && !burstsAlone) Lightning(IsLastAttack() ? 900 : 520);
        if (!IsLastAttack()) return;
        if (flashes) Burst();
        KingAttackArea();
    }

    static bool LightsHold() { return Game().edition.strikeLightsHold; }
    virtual void Lightning(float reach) { Thunder(stage, {}, reach, theme.light); }
    virtual void Burst() { Blast(stage, {}, kBurstSize, theme); }
    static constexpr float kBurstSize = 1400;

    void FloatBonusMultipleText(int passes) {
        const std::vector<Vec3> kFigureOfEight{{26, 16}, {50, 0}, {26, -16}, {-26, 16}, {-50, 0}, {-26, -16}, {0, 0}};
        floating_ = Tweens::Path(timesText->GetNode(), kFigureOfEight, 1.5).SetEase(Ease::Linear).SetLoops(passes);
        Tweens::Fade(*orb, 0, 2);
    }

    void MoveBonusMultipleText() {
        floating_.Kill();
        Tweens::MoveWorld(timesText->GetNode(), Seat().AwardPosition(), 1);
    }

private:
    Tween floating_;
};

class OctopusAnimCtrl : public MultiplierShow {
public:
    Routine StartAnimE() override {
        const bool serversMultipliers = Game().edition.octopusWritesTheServersMultipliers;
        if (serversMultipliers) {
            StartAction();
        } else {
            ShowPowerUpFrame(true);
            OpenTitle();
        }
        co_await BringCounterIn(OrbFadeIn());
        while (curTimes < totalTimes) {
            const int attack = curTimes++;
            const float chosen = Random::Source().Pick(kGroupAngles);
            for (const float angle : kGroupAngles) {
                if (IsLastAttack() || angle == chosen) Lash(angle);
            }
            co_await Seconds(0.2);
            Attack(serversMultipliers ? Plan().multipliers.at(attack) : curTimes + 1);
            if (IsLastAttack()) {
                if (serversMultipliers) MusicMessage::Boss_Explos();
                FloatBonusMultipleText(3);
            } else if (serversMultipliers) {
                MusicMessage::Electricity();
            }
            co_await Seconds(1.2);
        }
        co_await Seconds(3);
        MoveBonusMultipleText();
        co_await Seconds(1.3);
        if (serversMultipliers) EndMusic();
        co_await ShowWin(GetCurrentWin(), serversMultipliers ? kWinTime : 2);
        co_await CloseTitle();
    }

private:
    // Where they hold, they light up as the counter has swollen, and go as it is back.
    static constexpr double kLightUp = 0.1, kLightsOut = 1;

    void Lightning(float reach) override {
        if (!LightsHold()) return MultiplierShow::Lightning(reach);
        After(kLightUp, [this, reach] { Thunder(stage, {}, reach, theme.light, kLightsOut - kLightUp); });
    }

    void Burst() override {
        if (!LightsHold()) return MultiplierShow::Burst();
        After(kLightUp, [this] { Blast(stage, {}, kBurstSize, theme, kLightsOut - kLightUp); });
    }

    // Two arms meet in the middle.
    void Lash(float angle) {
        constexpr double kLength = 1.1;
        for (const float from : {angle, angle + 180}) {
            const Vec2 way = Vec2::FromAngle(from);
            Node& arm = AddImage(stage, "Arm", "Show_Tentacle", way * 420, {520, 820}).GetNode();
            arm.rotation.z = from + 90;
            Clip clip("ATTACK", kLength);
            clip.Sway(7, 2).During(0, 0.2).Slide(way * 800, {}).During(0.7, kLength).Slide({}, way * 800, Ease::InQuad);
            arm.Add<Animator>(clip);
            arm.DestroyAfter(kLength);
        }
    }
};

class ThunderDragonAnimCtrl : public MultiplierShow {
public:
    Routine StartAnimE() override {
        StartAction();
        co_await BringCounterIn(OrbFadeIn());
        while (curTimes < totalTimes) {
            const int attack = curTimes++;
            for (const int group : ThunderDragonGroups(curTimes, Plan().patterns.at(attack))) {
                SendSerpent(*stage, awakening.kingType, kGroupAngles.at(group - 1), 0, 1.7);
            }
            co_await Seconds(0.5);
            // Only the dragons cross; the attack itself shakes the sea and swells the counter.
            Attack(Plan().multipliers.at(attack), false);
            (IsLastAttack() ? MusicMessage::Boss_ThunderDragon_ExplodeEnd : MusicMessage::Boss_ThunderDragon_Explode)();
            co_await Seconds(1.2);
        }
        FloatBonusMultipleText(3);
        co_await Seconds(4.5);
        MoveBonusMultipleText();
        co_await Seconds(1.3);
        EndMusic();
        co_await ShowWin(GetCurrentWin());
        co_await CloseTitle();
    }
};

class SpiderCrabAnimCtrl : public MultiplierShow {
public:
    Routine StartAnimE() override {
        StartAction();
        crabs_ = {AddCrab(-1), AddCrab(1)};
        co_await BringCounterIn(OrbFadeIn());
        while (curTimes < totalTimes) {
            StartRoutine(Strike(curTimes++));
            co_await Seconds(3);
        }
        co_await Seconds(3);
        MoveBonusMultipleText();
        co_await Seconds(1);
        EndMusic();
        co_await ShowWin(GetCurrentWin());
        co_await CloseTitle();
    }

private:
    static constexpr float kOutside = 1220, kInside = 350;
    static constexpr double kClawsLandAt = 0.35;
    // The last strike's crabs wait this long in place, and take this long to leave.
    static constexpr double kLastStay = 2, kLeave = 1;

    // Where the lights hold, a strike's lightning takes the place of the one before and stays on.
    void Lightning(float reach) override {
        if (!LightsHold()) return MultiplierShow::Lightning(reach);
        if (lightning_) lightning_->Destroy();
        lightning_ = Thunder(stage, {}, reach, theme.light, std::numeric_limits<double>::infinity());
    }

    // It lasts until the crabs have left.
    void Burst() override {
        if (!LightsHold()) return MultiplierShow::Burst();
        Blast(stage, {}, kBurstSize, theme, kLastStay - kClawsLandAt + kLeave);
    }

    // The crabs are gone by then; the lightning stays until the end.
    void ClearStage() override {
        if (!LightsHold()) return MultiplierShow::ClearStage();
        for (const Ref<Node>& crab : crabs_) Tweens::Fade(*crab, 0, 1);
    }
    static constexpr const char* kTogether = "SpiderCarbAttack_TwoHand";

    static bool SwapsLooks() { return Game().edition.spiderCrabsSwapLooks; }

    Node& AddCrab(float side) {
        constexpr double kStrikeLength = 0.9;
        Node& crab = AddNode(stage, "Crab", {side * kOutside, 0});
        const Vec2 drawnAt{Game().edition.spiderCrabsDrawnWhereTheyStand ? 0 : side * 110, 0};
        Node& body = AddPicture(crab, FishIcon(awakening.kingType), drawnAt, 640).GetNode();
        body.rotation.z = side * 90;
        Loop(body, Clip("Swim", 0.6).Sway(3));
        Clip strike("SpiderCarbAttack", kStrikeLength);
        Clip together(kTogether, kStrikeLength);
        if (SwapsLooks()) {
            // Rearing up, claws out, and still.
            body.name = "SwimLook";
            Node& attack = AddPicture(crab, FishIcon(awakening.kingType), drawnAt, 660).GetNode();
            attack.name = "AttackLook";
            attack.rotation.z = side * 90;
            Hide(attack);
            for (Clip* clip : {&strike, &together}) clip->Call(kStrikeLength, [this] { BackToSwimLooks(); });
        }
        if (Game().edition.spiderCrabsDrawnWhereTheyStand) {
            // They lunge inwards, and so stay whole on the screen as they strike.
            strike.Along({{}, {-side * 90, 0}, {}});
            together.Along({{}, {-side * 150, 0}, {}});
        } else {
            strike.Bob({side * 90, 0});
            together.Bob({side * 150, 0});
        }
        crab.Add<Animator>(Clip("Swim", 1)).Add(strike.Pulse(0.16f)).Add(together.Pulse(0.24f).Sway(6));
        return crab;
    }

    static void ShowLook(Node& crab, bool attacking) {
        crab.FindChild("AttackLook")->SetActive(attacking);
        crab.FindChild("SwimLook")->SetActive(!attacking);
    }

    // Once an attack has played through, both crabs swim again.
    void BackToSwimLooks() {
        for (const Ref<Node>& each : crabs_) ShowLook(*each, false);
    }

    Routine Strike(int attack) {
        const bool isLast = IsLastAttack();
        const bool nextIsLast = totalTimes - curTimes == 1;
        Node& crab = *crabs_.at(attack % 2);
        co_await Tweens::MoveX(crab, std::copysign(kInside, crab.position.x), 1);

        const bool twoHanded = isLast && Game().edition.spiderCrabsStrikeTwoHanded;
        for (const Ref<Node>& each : crabs_) {
            if (!isLast && each.Get() != &crab) continue;
            if (SwapsLooks()) ShowLook(*each, true);
            each->Get<Animator>().Play(twoHanded ? kTogether : "SpiderCarbAttack");
        }
        co_await Seconds(kClawsLandAt);
        Attack(Plan().multipliers.at(attack));
        if (isLast) {
            MusicMessage::Boss_Explos();
            FloatBonusMultipleText(4);
        } else {
            MusicMessage::Electricity();
        }
        co_await Seconds((isLast ? kLastStay : 1) - kClawsLandAt);

        if (nextIsLast) co_return;
        for (const Ref<Node>& each : crabs_) {
            if (isLast || each.Get() == &crab) Tweens::MoveX(*each, std::copysign(kOutside, each->position.x), kLeave);
        }
    }

    std::array<Ref<Node>, 2> crabs_;
    Ref<Node> lightning_;
};

}  // namespace

AwakenKingAnimCtrl& AddOctopusShow(Node& node) {
    return node.Add<OctopusAnimCtrl>();
}

AwakenKingAnimCtrl& AddSpiderCrabShow(Node& node) {
    return node.Add<SpiderCrabAnimCtrl>();
}

AwakenKingAnimCtrl& AddThunderDragonShow(Node& node) {
    return node.Add<ThunderDragonAnimCtrl>();
}

}  // namespace gh::fish
