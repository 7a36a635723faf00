// The kings that strike the sea with every attack, while the counter counts the attacks.
#include "games/fish/awakening/AwakenKingAnimCtrl.h"

#include "games/fish/FishGame.h"

namespace gh::fish {
namespace {

// Runs one fixed show and leaves the gaps to the kings: StartAnimE brings the counter in, calls
// Strike once for each attack still due, then shows the win and closes the title. A king must
// supply Strike and may replace the way the counter comes in, what swells and how the show ends.
class StrikeShow : public AwakenKingAnimCtrl {
public:
    Routine StartAnimE() override {
        StartAction();
        DimTheSea();
        AddCounter(std::to_string(curTimes));
        // The plate is hidden before the counter starts to move and shown again after
        // BringCounterIn, whether or not it was hidden, so a king only has to answer
        // PlateOnArrival.
        if (PlateOnArrival()) orb->SetActive(false);
        co_await BringCounterIn();
        orb->SetActive(true);
        // Amounts that came up where the counter has come, or where its plate has just appeared, slide clear of them.
        KeepLabelsOff(*timesObj);
        // With curTimes at 2 and totalTimes at 5 there are three strikes, which see curTimes as 3,
        // 4 and 5. When the two are equal from the start the show goes straight to its end.
        while (curTimes < totalTimes) {
            ++curTimes;
            co_await Strike();
        }
        co_await AnimEnd();
        co_await CloseTitle();
    }

protected:
    virtual Routine BringCounterIn() {
        co_await ZoomInTimesObj();
        co_await MoveTimesObj();
    }
    // Must wait for its own full length, since the next strike begins as soon as this one returns.
    // It calls Attack at the moment of the hit.
    virtual Routine Strike() = 0;
    // The counter's number comes in alone, and its plate appears under it once it has arrived.
    virtual bool PlateOnArrival() const { return false; }
    // What swells at each strike: the whole counter, or only the plate under its number.
    virtual Node& Pulsed() { return *timesObj; }
    // This is a plain function and not a coroutine: the music ends at the call, and the caller
    // awaits the routine that ShowWin returns.
    virtual Routine AnimEnd() {
        EndMusic();
        return ShowWin(GetCurrentWin());
    }

    // The counter swells to `peak` in a tenth of a second and settles back in `settle`.
    void Attack(float peak = 1.5f, MusicMessage::Cue sound = MusicMessage::Boss_Explos, double settle = 0.9) {
        ShakeHard();
        Throb(Pulsed(), peak, 0.1, settle);
        sound();
        KingAttackArea();
        // The loop raises curTimes when a strike begins, but the text is brought up to date only
        // here, so the number changes with the hit.
        UpdateTimesText();
    }
};

class AnglerFishAnimCtrl : public StrikeShow {
    Routine BringCounterIn() override {
        DimTheSea(0.6f);
        // The counter moves without the zoom of the default entrance.
        co_await MoveTimesObj();
        crystal_ = AddPicture(stage, "Show_Crystal", {}, 330).GetNode();
        ScaleIn(crystal_, 0.4);
        // The factor of -1 or 1 gives both the side and the mirroring, so the two anglers are
        // mirror images that come in from 950 to 420 on either side. Nobody waits for the slide:
        // it takes 1 second and is over before the first hit, 1.2 seconds into the first strike.
        for (const int side : {-1, 1}) {
            Node& angler = AddPicture(stage, FishIcon(awakening.kingType), {side * 950, -30}, 480).GetNode();
            angler.scale.x = static_cast<float>(side);
            Tweens::MoveX(Loop(angler, Clip("Lurk", 2.3).Bob({0, 16}).Squash(0.04f)), side * 420.f, 1);
        }
    }

    Routine Strike() override {
        // The crystal swells for exactly the 1.2 seconds before the hit, so it is largest when the
        // blast goes off, and it settles in the 0.3 seconds after.
        Throb(crystal_, 1.5f, 1.2, 0.3);
        Tweens::ShakeRotation(*crystal_, 8, 1.2, 24);
        co_await Seconds(1.2);
        Blast(stage, {}, 1300, theme);
        Thunder(stage, {}, 760, theme.light);
        // The crystal's plate settles back over a whole second.
        Attack(2.3f, MusicMessage::Boss_Explos, 1);
        // Matches the plate's pulse of 0.1 seconds up and 1 second back, so the next strike finds
        // the plate at rest. A whole strike takes 2.3 seconds.
        co_await Seconds(1.1);
    }

    Routine AnimEnd() override { return ShowWin(GetCurrentWin(), 2); }
    Node& Pulsed() override { return *orb; }
    bool PlateOnArrival() const override { return true; }
    // The crystal and the anglers stay until the show ends.
    void ClearStage() override {}

    Ref<Node> crystal_;
};

class CrocodileAnimCtrl : public StrikeShow {
    bool PlateOnArrival() const override { return true; }

    Routine BringCounterIn() override {
        MusicMessage::Boss_Crocodile_Splash();
        co_await MoveTimesObj();
    }

    Routine Strike() override {
        // Odd attacks come from the left and even ones from the right. On the first, side is -1:
        // the crocodile starts at -1400, bites at -500 and leaves at 1400.
        const float side = curTimes % 2 == 1 ? -1 : 1;
        Node& crocodile = AddPicture(stage, FishIcon(awakening.kingType), {side * 1400, 0}, 900).GetNode();
        crocodile.rotation.z = side * 90;
        // The clip's 2 seconds cover both crossings of 1 second each.
        crocodile.Add<Animator>(Clip("BITE_SKILL", 2).Squash(0.08f, 5).Sway(6, 4));
        AddMotes(crocodile, theme.mote, {}, {400, 800}, 70);
        MusicMessage::Boss_Crocodile_Bite();
        constexpr double kCrossing = 1;
        co_await Tweens::MoveX(crocodile, side * 500, kCrossing);
        // The burst lasts as the crocodile leaves.
        Blast(stage, {}, 1100, theme, BurstTime(kCrossing));
        Attack();
        co_await Tweens::MoveX(crocodile, -side * 1400, kCrossing);
        // Each strike makes a crocodile of its own, so without this one more would be left on the
        // stage after every attack.
        crocodile.Destroy();
        co_await Seconds(1);
        MusicMessage::Boss_Crocodile_Frog();
    }
};

// One turtle and one fire frame serve all the strikes. They are made hidden in BringCounterIn, and
// Strike switches them on and off, so BringCounterIn has to run first.
class DrangonTurtleAnimCtrl : public StrikeShow {
public:
    void OnDisable() override {
        // The turtle is active just while its spin sounds, so its state tells whether a sound has
        // to be ended when the show is cut short. The pointer is still null if that happens before
        // BringCounterIn.
        if (turtle_ && turtle_->ActiveSelf()) MusicMessage::Boss_DragonTurtle_Spin(false);
    }

private:
    Routine BringCounterIn() override {
        fireFrame_ = AddScreenFrame(stage, theme);
        fireFrame_->alpha = 0;
        turtle_ = Hidden(AddNode(stage, "Turtle"));
        AddAura(turtle_, {}, 900, theme.light);
        Loop(AddPicture(turtle_, "Show_Shell", {}, 560), Clip("SPIN", 0.35).Spin(-1));
        // The counter is neither zoomed nor moved for this king, and the empty routine leaves the
        // caller nothing to wait for.
        return {};
    }

    Routine Strike() override {
        MusicMessage::Boss_DragonTurtle_Spin(true);
        if (Game().edition.turtleStandsAtOnce) {
            turtle_->SetScale(1);
            turtle_->SetActive(true);
        } else {
            ScaleIn(turtle_, 1, Ease::OutBack);
        }
        // Burns out the fire that the strike before left at full strength. On the first strike the
        // frame is already at 0, so nothing is seen.
        Tweens::Fade(*fireFrame_, 0, 1.3);
        co_await Seconds(1);
        constexpr double kExplosion = 0.5, kFireFrame = 0.9;
        MusicMessage::Boss_DragonTurtle_Spin(false);
        turtle_->SetActive(false);
        // The blast stands where the turtle was until it spins again, or until the win is shown.
        Blast(stage, {}, 1400, theme, BurstTime(kExplosion + kFireFrame));
        Attack();
        co_await Seconds(kExplosion);
        // Comes 1.5 seconds into the strike, after the fade of 1.3 seconds is over. A longer fade
        // would still be pulling the alpha down here.
        fireFrame_->alpha = 1;
        co_await Seconds(kFireFrame);
    }

    Node& Pulsed() override { return *orb; }

    // The turtle goes, the fire of the last attack burns out while the win is shown, and the number of attacks stays
    // on without its plate until the show ends.
    void TakeCounterAway() override { orb->SetActive(false); }
    void ClearStage() override {
        turtle_->SetActive(false);
        Tweens::Fade(*fireFrame_, 0, 1.3);
    }

    Ref<Node> turtle_, fireFrame_;
};

class FireDragonAnimCtrl : public StrikeShow {
    bool PlateOnArrival() const override { return true; }

    Routine Strike() override {
        // The hit comes about 0.64 seconds after the serpents set out, and the last wait fills the
        // other 1.16, so a strike lasts exactly one crossing.
        constexpr double kCrossing = 1.8, kHitAt = 3.5 / 5.5;
        SendSerpent(*stage, awakening.kingType, 0, 190, kCrossing);
        SendSerpent(*stage, awakening.kingType, 180, 190, kCrossing);
        co_await Seconds(kHitAt);
        if (!Game().edition.fireDragonStrikesUnlit) Blast(stage, {}, 1100, theme);
        // The plain edition swells the counter to 1.5 without a coin sound, the others to 1.8 with
        // one.
        const bool isPlain = Game().edition.fireDragonStrikesPlainly;
        Attack(isPlain ? 1.5f : 1.8f);
        if (!isPlain) PlayCoinSound();
        co_await Seconds(kCrossing - kHitAt);
    }
};

class MermaidAnimCtrl : public StrikeShow {
    // Moments counted from the start of the strike. The three waits of 1.15, 0.35 and 1.1 seconds
    // add up to kLength.
    static constexpr double kHeartsAt = 1.15, kKissAt = 1.5, kLength = 2.6;

    bool PlateOnArrival() const override { return Game().edition.mermaidPlateOnArrival; }

    Routine Strike() override {
        MusicMessage::Boss_Mermaid_Kiss();
        // Mermaids and hearts hang under this one node, so destroying it at the end clears them
        // all.
        Node& act = AddNode(stage, "Kiss");
        for (const int side : {-1, 1}) {
            Node& mermaid = AddNode(act, "Mermaid", {side * 440, -10});
            AddAura(mermaid, {}, 760, theme.light);
            AddPicture(mermaid, FishIcon(awakening.kingType), {}, 560).GetNode().scale.x = static_cast<float>(side);
            Clip clip("ATK", kLength);
            // The slides are offsets from her place: the right mermaid rests at x 440 and comes in
            // from 1060. Her pulse from 1.1 to 1.7 lies around the kiss at 1.5, and she leaves in
            // the last half second.
            clip.Sway(5, 2).During(0, 0.7).Slide({side * 620, -160}, {}).During(1.1, 1.7).Pulse(0.14f);
            mermaid.Add<Animator>(clip.During(2.1, kLength).Slide({}, {side * 620, 120}, Ease::InQuad));
        }
        co_await Seconds(kHeartsAt);
        Node& hearts = AddNode(act, "Hearts");
        // Runs beside this routine. Its seven waves take about 0.14 seconds, so all 14 hearts
        // exist when they are broken 0.35 seconds later, and it has finished with the node long
        // before act is destroyed.
        StartRoutine(HeartBreakStart(hearts));
        co_await Seconds(kKissAt - kHeartsAt);
        for (Node* heart : hearts.Children()) {
            heart->Get<Image>().SetSprite("Show_BrokenHeart");
            heart->Add<Animator>(Clip("HeartBreak", 0.9).Zoom(1, 1.4f).Fade(1, 0, Ease::InQuad));
        }
        // The heart explosion lasts until her kiss has played.
        Blast(stage, {}, 1300, theme, BurstTime(kLength - kKissAt));
        Attack(4);
        MusicMessage::Boss_Mermaid_Attack();
        co_await Seconds(kLength - kKissAt);
        act.Destroy();
    }

    Routine HeartBreakStart(Node& hearts) {
        constexpr std::array kWaveCount{3, 2, 3, 3, 1, 1, 1};
        constexpr float kGoldenAngle = 137.5f;
        for (const int count : kWaveCount) {
            for (int i = 0; i < count; ++i) {
                // The number of hearts already there is the index of the new one. Each turns 137.5
                // degrees on from the last and stands farther out, from radii of 270 by 170 for
                // the first to 582 by 313 for the fourteenth, so they spread without lining up.
                const auto number = static_cast<float>(hearts.ChildCount());
                const Vec2 at = Vec2::FromAngle(number * kGoldenAngle) * Vec2(270 + number * 24, 170 + number * 11);
                Node& heart = AddPicture(hearts, theme.mote, at, 100).GetNode();
                heart.SetScale(0);
                Throb(heart, 2, 0.2, 0.1, 1.5f);
            }
            co_await Seconds(0.02);
        }
    }
};

class PoseidonAnimCtrl : public StrikeShow {
    static constexpr double kWaveAt = 0.5, kAttackAt = 1.5, kLength = 3;

    Routine BringCounterIn() override {
        // The counter and the stored awakening position are both set to the origin, and the
        // counter zooms in there without a move afterwards.
        timesObj->position = awakening.position = {};
        return ZoomInTimesObj();
    }

    Routine Strike() override {
        Node& act = AddNode(stage, "Strike");
        Node& god = AddNode(act, "Poseidon", {-360, 10});
        AddAura(god, {}, 900, theme.light);
        AddPicture(god, FishIcon(awakening.kingType), {}, 660);
        Clip rise("Attack", kLength);
        // He rises from 800 below his place, sways from 1.1 to 1.9 seconds, around the attack at
        // 1.5, and sinks again in the last half second.
        rise.During(0, 0.7).Slide({0, -800}, {}, Ease::OutBack).During(1.1, 1.9).Sway(10).Pulse();
        god.Add<Animator>(rise.During(2.5, kLength).Slide({}, {0, -800}, Ease::InQuad));
        co_await Seconds(kWaveAt);

        MusicMessage::Boss_Poseidon_Wave(1);
        Node& trident = AddPicture(act, "Show_Trident", {330, 40}, 420).GetNode();
        Clip thrust("Thrust", kLength - kWaveAt);
        // These times count from the trident's own start, half a second into the strike. Its
        // thrust from 0.8 to 1 therefore ends at 1.5, exactly at kAttackAt.
        thrust.During(0, 0.5).Pop().Turn(0, 180).During(0.8, 1).Slide({}, {0, -150}, Ease::InQuad);
        trident.Add<Animator>(thrust.During(1.6, 2.2).FadeOut());
        co_await Seconds(kAttackAt - kWaveAt);

        MusicMessage::Boss_Poseidon_Wave(3);
        Thunder(act, {330, -220}, 800, theme.light);
        Blast(act, {330, -220}, 1000, theme);
        for (int row = 0; row < 4; ++row) {
            // The rows stand at y 250, 80, -90 and -260, and every second one starts 260 farther
            // left. All reach 1000 in the same time, so the rows behind roll faster and catch up.
            Node& wave = AddPicture(act, "Show_Wave", {-1000 - row % 2 * 260, 250 - row * 170}, 520).GetNode();
            Tweens::MoveX(Loop(wave, Clip("Roll", 0.5).Squash()), 1000, kLength - kAttackAt).SetEase(Ease::Linear);
        }
        Attack(1.5f, MusicMessage::Boss_Coin_Repeat);
        co_await Seconds(kLength - kAttackAt);
        act.Destroy();
    }

    // Its win is the seat's power-up score, whatever the server has answered with so far.
    Routine AnimEnd() override { return ShowWin(PowerUpScore(), 2); }
};

}  // namespace

// The show classes are local to this file, so other code can create them only through these
// functions and sees them as the base class.
AwakenKingAnimCtrl& AddAnglerFishShow(Node& node) {
    return node.Add<AnglerFishAnimCtrl>();
}

AwakenKingAnimCtrl& AddCrocodileShow(Node& node) {
    return node.Add<CrocodileAnimCtrl>();
}

AwakenKingAnimCtrl& AddDragonTurtleShow(Node& node) {
    return node.Add<DrangonTurtleAnimCtrl>();
}

AwakenKingAnimCtrl& AddFireDragonShow(Node& node) {
    return node.Add<FireDragonAnimCtrl>();
}

AwakenKingAnimCtrl& AddMermaidShow(Node& node) {
    return node.Add<MermaidAnimCtrl>();
}

AwakenKingAnimCtrl& AddPoseidonShow(Node& node) {
    return node.Add<PoseidonAnimCtrl>();
}

}  // namespace gh::fish
