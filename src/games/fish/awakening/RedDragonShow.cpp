// The red dragon's heads breathe fire at one half of the sea after the other, and last all together, while a bar
// fills. A long awakening goes on to a super attack that rains coins, and to a reward title.
#include <algorithm>

#include "games/fish/Effects.h"
#include "games/fish/FishGame.h"
#include "games/fish/GameInfoManager.h"
#include "games/fish/awakening/AwakenKingAnimCtrl.h"

namespace gh::fish {
namespace {

// Even heads on the left, odd ones on the right; the last two stand with an edition that has six.
constexpr int kMostHeads = 6;
// The sign of x tells Breathe which half of the sea a head strikes, so no place may have an x of
// 0. AddHead also takes the way out of the sea from the place, seen from the middle.
constexpr std::array<Vec2, kMostHeads> kHeadPlaces{
    {{-500, 190}, {500, 190}, {-500, -170}, {500, -170}, {-640, 10}, {640, 10}}};
// Two of these, centred at -380 and 380, meet in the middle and cover 1520 across.
constexpr Vec2 kHalfSea{760, 800};
constexpr Vec2 kBarSize{250, 24};
// Counted from the start of a breath: the fire comes at 0.7 seconds, and the heads are removed at
// 2.1.
constexpr double kFireSpurtAt = 0.7, kFireEndAt = 2.1;
// In seconds. The coin rain counts from 0 up to and including it, and so lasts seven rounds.
constexpr int kSuperAttackTime = 6;
constexpr double kFlashTime = 1;

// StartAnimE leads the show and raises curTimes; OnFrame, running beside it, looks for a higher
// score and moves the bar. They meet in curTimes, which sets how full the bar gets, and in
// curScore, which OnFrame raises and the final win and the reward title read.
class RedDragonAnimCtrl : public AwakenKingAnimCtrl {
public:
    Routine StartAnimE() override {
        const bool hasSuper = totalTimes >= kRedDragonSuperFrom;
        const int breaths = static_cast<int>(Plan().patterns.size());
        // How many attacks fill the bar. With totalTimes at 10, a show with the super attack fills
        // it at the ninth, just before that attack; one without it has 11 steps, and ends a step
        // short of full.
        barSteps_ = hasSuper ? totalTimes - 1 : totalTimes + 1;
        OpenTitle();
        StartMusic();
        DimTheSea();
        // The counter has to be there before the ball, the plate and the layers, which hide its
        // orb or take their place in the drawing order from it.
        AddCounter(std::to_string(curTimes));
        if (Game().edition.redDragonBallAtTheMiddle) {
            AddFireBall();
            co_await ScaleIn(timesObj, 1);
        } else {
            co_await ZoomInTimesObj();
        }
        // From here on OnFrame is at work, as it waits for the bar. The score is already counted
        // while its text is still hidden.
        AddPowerBar();
        if (Game().edition.redDragonBarAtTheMove) {
            GrowTimeBase();
        } else {
            ScaleIn(bar_, 1);
        }
        if (Game().edition.redDragonBreathesAsItsCounterNears) {
            Tweens::Move(*timesObj, Vec2(), 1);
            // The move isn't awaited to its end: the first breath may start once the counter is
            // within a tenth of a unit of the middle.
            co_await Until([this] { return timesObj->position.XY().Length() < 0.1f * kUnit; });
        } else {
            co_await MoveTimesObj();
        }
        // The bar writes its win once the counter is in the middle.
        score_->SetActive(true);

        while (curTimes < breaths) {
            // Patterns number the heads from 1. The count goes up before the breath, so that the
            // counter shows the attack in progress when it is updated.
            const int head = Plan().patterns.at(curTimes++) - 1;
            // The last breath is for all the heads, whichever its pattern names. With three
            // patterns, that is the one for which curTimes has become 3.
            co_await Breathe(head, curTimes == breaths);
        }
        SendCurrentWinCmd();
        if (hasSuper) {
            co_await SuperAttack();
        } else {
            MusicMessage::Boss_RedDragon_Result();
        }
        Tweens::Fade(*stage, 0, 1);
        // The bar and the plate don't hang on the stage, so each needs a fade of its own. The
        // plate exists only in the editions that give it a layer.
        if (plate_) Tweens::Fade(*plate_, 0, 1);
        co_await Tweens::Fade(*bar_, 0, 1);

        EndMusic();
        co_await ShowWin(Plan().award + curScore);
        MusicMessage::Boss_RedDragon_OutFire();
        co_await CloseTitle();
        if (hasSuper) co_await AttackTitle();
    }

    void OnFrame() override {
        if (!bar_) return;
        const auto reply = GameInfoManager::ReciveChooseGunAction(Seat().PlayerSeat, CommandType::SFRES);
        if (reply) Titles().AwakenKingTitleSetWinText(reply->Win + Plan().award);
        const double total = reply ? reply->Win : PowerUpScore();
        // Only a higher total goes on. Otherwise the tweens below would start afresh in every
        // frame. It also means that the fill follows curTimes only when the score rises.
        if (total <= curScore) return;
        // If the total rises to 250 while the text has got to 60 on its way to 100, this way
        // counts on from the 60 that is shown; the other starts again from 100, the total before.
        if (Game().edition.redDragonScoreCountsOn) {
            curScore = total;
            Tweens::Kill(*score_);
            Tweens::Value(*score_, shownScore_, total, 0.5, [this](double amount) {
                shownScore_ = amount;
                score_->SetText(Score(amount));
            });
        } else {
            CountUp(*score_, std::exchange(curScore, total), total, 0.5);
        }
        // The super attack sets curTimes one above the steps, hence the limit of 1. Three of nine
        // steps fill a third, and the spark, on the fill's edge, stands at (0.333 - 0.5) * 250,
        // about -42.
        Tweens::Fill(*fill_, std::min(static_cast<float>(curTimes) / barSteps_, 1.f), 0.5).OnUpdate([this] {
            lightPoint_->position.x = (fill_->fillAmount - 0.5f) * kBarSize.x;
        });
    }

private:
    // The ball in the middle, which the counter comes to rest on, in place of the counter's own.
    void AddFireBall() {
        orb->SetActive(false);
        // On a layer of its own the ball is spared when the stage fades; on the stage it goes with
        // it.
        fireBall_ =
            AddNode(Game().edition.redDragonBallStaysToTheEnd ? AddLayerUnderCounter("Ball") : *stage, "FireBall");
        AddAura(fireBall_, {}, 440, theme.light);
        AddPicture(fireBall_, theme.orb, {}, 200);
        Loop(AddLight(fireBall_, "Show_MagicCircle", {}, {300, 300}, kWhite), Clip("Turn", 9).Spin());
        fireBall_->SetScale(0);
        Tweens::Scale(*fireBall_, 1, 1);
        Blast(stage, {}, 620, theme);
    }

    // The fire ball swells as the sea shakes.
    void Swell() {
        // Only AddFireBall sets the ball, so without one this is an edition in which the counter
        // itself takes the impact.
        if (!fireBall_) return Impact();
        ShakeHard();
        Throb(fireBall_, 1.5f, 0.1, 0.9);
    }

    // Hung on the front, so that the stage can fade without it. The parts are drawn in the order
    // they are added: the spark over the fill, and the score over both.
    void AddPowerBar() {
        bar_ = AddNode(front, "PowerBar", {0, -112});
        AddImage(bar_, "Track", "Show_Plate", {}, kBarSize + Vec2(22, 16));
        fill_ = AddImage(bar_, "PowerFill", "Fill_Red", {}, kBarSize);
        fill_->fillAmount = 0;
        // The left end, x = -125, is where OnFrame puts the spark for an empty bar.
        lightPoint_ =
            AddLight(bar_, "Spark", {-kBarSize.x / 2, Game().edition.redDragonSparkRise}, {80, 80}, kWhite).GetNode();
        score_ = AddNumber(bar_, "PowerScore", "0", {}, 30);
        score_->SetActive(false);
        superBar_ = AddPicture(bar_, "Show_Super", {kBarSize.x / 2 + 24, 26}, 96).GetNode();
    }

    // The plate under the count grows in as the counter goes to the middle.
    void GrowTimeBase() {
        const bool inTheDisplay = Game().edition.redDragonPlateInThePowerDisplay;
        if (inTheDisplay) plate_ = AddLayerUnderCounter("PowerDisplay");
        Node& base = AddPicture(inTheDisplay ? *plate_ : *timesObj, "Show_Plate", {0, -2}, 140).GetNode();
        base.name = "TimeBase";
        // Taking the text's own index pushes the text one place up, so the plate lies under the
        // figures but over what was below them.
        if (!inTheDisplay) base.SetSiblingIndex(timesText->GetNode().SiblingIndex());
        base.SetScale(0);
        Tweens::Scale(base, 1, 1);
    }

    // Over the stage and under the counter, kept out of the stage's fades.
    Node& AddLayerUnderCounter(const char* name) {
        Node& layer = AddNode(*this, name);
        // The new layer takes the counter's place and moves the counter up by one. A second layer
        // therefore lies over the first: the plate over the ball.
        layer.SetSiblingIndex(timesObj->SiblingIndex());
        return layer;
    }

    Node& AddHead(Node& act, Vec2 at, float width, double length) {
        Node& head = AddNode(act, "Head", at);
        const Vec2 away = at.Normalized();
        // From the farthest coil to the nearest, so that each one overlaps the one behind it, and
        // the head, added last, covers them all. At a width of 360 they sit 360, 300 and so on
        // down to 60 away, on the side turned from the middle.
        for (int coil = 6; coil > 0; --coil) {
            Node& ring = AddPicture(head, "Show_Coil_red", away * (coil * width / 6), width * 0.6f).GetNode();
            ring.rotation.z = (-away).Angle();
        }
        AddAura(head, {}, width * 1.6f, theme.light);
        AddPicture(head, FishIcon(awakening.kingType), {}, width);
        Clip clip("ATTACK", length);
        // The head slides in from outside within half a second, shakes, and slides out again in
        // the last 0.3 seconds, so the length has to be well above 0.8.
        clip.During(0, 0.5).Slide(away * 620, {}, Ease::OutBack).During(0.5, length - 0.3).Shake(7, 24).Pulse();
        head.Add<Animator>(clip.During(length - 0.3, length).Slide({}, away * 620, Ease::InQuad));
        return head;
    }

    // The flames spread 20 degrees to either side of the given direction. They hang on the head,
    // and so move and vanish with it.
    static void AddFire(Node& head, float degrees, double seconds) {
        AddNode(head, "Fire", {0, -70})
            .Add<Particles>(ParticleStyle{.sprite = kFireTheme.mote,
                                          .rate = 110,
                                          .duration = static_cast<float>(seconds),
                                          .life = {0.5f, 0.75f},
                                          .speed = {500, 850},
                                          .direction = {degrees - 20, degrees + 20},
                                          .size = {50, 90},
                                          .endSize = 2.8f,
                                          .spin = {-200, 200},
                                          .additive = true});
    }

    Routine Breathe(int chosen, bool allTogether) {
        // Holds the heads and nothing else: the loop below takes a head's index among these
        // children as its index in the list of breathing heads.
        Node& act = AddNode(stage, "Breath");
        std::vector<int> breathing;
        for (int head = 0; head < std::clamp(Game().edition.redDragonHeads, 1, kMostHeads); ++head) {
            // A single breath needs a chosen head within the edition's number, or no head comes
            // out and nothing strikes.
            if (!allTogether && head != chosen) continue;
            breathing.push_back(head);
            AddHead(act, kHeadPlaces.at(head), 360, kFireEndAt);
        }
        co_await Seconds(kFireSpurtAt);

        // Each breathing head strikes on its own: all together, each of them hits both halves of the sea and swells
        // the fire ball with its own sound, unless the last breath strikes once for all of them.
        const bool strikesOnce = allTogether && Game().edition.redDragonLastBreathStrikesOnce;
        for (Node* head : act.Children()) {
            // A lone head is child 0 whatever its number, so its place has to be looked up through
            // the list: with head 3 alone, the list is {3}, and child 0 leads to place 3.
            const Vec2 at = kHeadPlaces.at(breathing.at(head->SiblingIndex()));
            // The fire aims at a quarter of the head's x and the opposite height, across its own
            // half. From (500, 190) that is towards (125, -190), an angle of about -135 degrees.
            AddFire(*head, (Vec2(at.x / 4, -at.y) - at).Angle(), 1);
            if (strikesOnce) continue;
            for (const int side : {-1, 1}) {
                // A head on the left has a negative x, so only side -1 gives a positive product,
                // and the left half is struck.
                if (allTogether || side * at.x > 0) KingAttackArea(kHalfSea, {side * kHalfSea.x / 2, 0});
            }
            MusicMessage::Boss_RedDragon_DragonBall();
            Swell();
        }
        if (strikesOnce) {
            for (const int side : {-1, 1}) KingAttackArea(kHalfSea, {side * kHalfSea.x / 2, 0});
            MusicMessage::Boss_RedDragon_DragonBall();
            Swell();
        }
        MusicMessage::Boss_RedDragon_BreatheFire();
        if (Game().edition.redDragonBreathsRingCoins) PlayCoinSound();
        Blast(stage, {}, 520, theme);
        UpdateTimesText();
        // The bar flashes once the fire ball has settled, and its "super" sign goes with the flash.
        if (allTogether) {
            After(1, [this] { BetFlashLight(); });
            // Both delays run from the strike and outlast this routine, which ends 1.4 seconds
            // after it. They may therefore use the members but none of the locals.
            After(1 + kFlashTime, [this] { superBar_->SetActive(false); });
        }
        co_await Seconds(kFireEndAt - kFireSpurtAt);
        act.Destroy();
    }

    // Waves of fire roll over the sea one after another, from the bottom up.
    Routine AttackFire_Wave() {
        // The rows are 180 apart and the waves 280 high, so they overlap and leave no gap. They
        // aren't removed here, but go when the stage fades.
        constexpr std::array<float, 4> kRows{-270, -90, 90, 270};
        for (const float row : kRows) {
            Node& wave = AddLight(stage, "FireWave", "Glow", {1700, 280}, theme.light, {0, row}).GetNode();
            Loop(wave, Clip("Burn", 0.6).Pulse(0.08f));
            co_await Seconds(0.15);
        }
    }

    // Sparks fly up here and there, one spot after another.
    Routine AttackFire_Ag() {
        constexpr std::array<Vec2, 6> kSpots{
            {{-560, -200}, {420, 160}, {-180, 240}, {600, -160}, {140, -260}, {-420, 120}}};
        for (const Vec2 spot : kSpots) {
            AddMotes(AddNode(stage, "FireSpark", spot), theme.mote, {}, {320, 320}, 40);
            co_await Seconds(0.1);
        }
    }

    // The flash of the full bar.
    void BetFlashLight() {
        if (!Game().edition.redDragonShapedFlashes) return Blast(bar_, {}, 700, kGoldTheme);
        // The light starts at 2500 by 144, closes onto the bar, spreads out again and only then
        // fades. It is destroyed at the end of the sequence, after 1.2 seconds.
        constexpr Vec3 kWide{10, 6, 1};
        Node& flash = AddLight(bar_, "BarFinishLight", "Glow", kBarSize, kWhite).GetNode();
        flash.scale = kWide;
        Tweens::Sequence(flash)
            .Append(Tweens::Scale(flash, 1, 0.2))
            .Append(Tweens::Scale(flash, kWide, 0.8))
            .Append(Tweens::Fade(flash, 0, 0.2))
            .OnComplete([&flash] { flash.Destroy(); });
    }

    Routine SuperAttack() {
        constexpr double kHitAt = 1.2, kRingTime = 0.3;
        constexpr int kBurstsEachSecond = 15;
        MusicMessage::Boss_RedDragon_FinalAttack();
        Titles().RedDragonSuperShow(true);
        std::vector<Ref<Node>> heads;
        // A length of 10 keeps the heads in place throughout. They would slide out from 9.7
        // seconds on, but the ring, the rain and the stage's fade are over by 9.5.
        for (const int side : {-1, 1}) heads.push_back(AddHead(*stage, {side * 440, 40}, 520, 10));
        co_await Seconds(kHitAt);

        // The super attack is no entry in the patterns, so the count is set to its end by hand
        // before it is shown.
        curTimes = totalTimes;
        UpdateTimesText();
        // The fire breaks out with the hit and burns through the ring, the rains and the second after them, until
        // the stage has faded.
        const bool firesFromTheHit = Game().edition.redDragonSuperFireFromTheHit;
        const auto breathe = [&heads](double seconds) {
            // The left head breathes to the right and the right one to the left, both 10 degrees
            // downwards.
            for (const Ref<Node>& head : heads) AddFire(*head, head->position.x < 0 ? -10 : 190, seconds);
        };
        // The ring's 0.3 seconds, seven rounds of rain and one second of fading make 8.3, the same
        // as this sum.
        if (firesFromTheHit) breathe(kRingTime + kSuperAttackTime + 2);
        Throb(fireBall_ ? *fireBall_ : *timesObj, 2, 0.1, 2);
        if (Game().edition.redDragonShapedFlashes) {
            // The ring grows from 200 to 1600, the size of the blast that the other editions show
            // instead, and is gone when the wait below ends.
            constexpr float kRingSize = 200, kRingGrowth = 8;
            Blast(stage, {}, 520, theme);
            Node& ring = AddLight(stage, "FirstCircle", "Ring", {kRingSize, kRingSize}, theme.light).GetNode();
            Tweens::Scale(ring, kRingGrowth, kRingTime).OnComplete([&ring] { ring.Destroy(); });
        } else {
            Blast(stage, {}, 1600, theme);
        }
        co_await Seconds(kRingTime);

        ShakeHard(kSuperAttackTime);
        if (Game().edition.redDragonShapedFlashes) {
            // Started and not awaited, so the waves and sparks break out together while the rain
            // is already falling.
            StartRoutine(AttackFire_Wave());
            StartRoutine(AttackFire_Ag());
        } else {
            FadeIn(AddScreenFrame(stage, theme), 0.6);
        }
        if (!firesFromTheHit) breathe(kSuperAttackTime);
        for (int round = 0; round <= kSuperAttackTime; ++round) {
            for (int burst = 0; burst < kBurstsEachSecond; ++burst) {
                // In units around the middle. They become a spot on the table or a point on the
                // stage, depending on the edition.
                const Vec2 at(Random::Range(-8, 8), Random::Range(-5, 5));
                DisplayCoins(awakening.bet * Random::Range(2, 7),
                             Game().edition.showCoinsOnTheTable || Game().edition.awakeningsTurnWithTheView
                                 ? TableSpot(at)
                                 : at * kUnit);
            }
            MusicMessage::GetFish_Count(1);
            co_await Seconds(1);
        }
    }

    Routine AttackTitle() {
        constexpr double kShakeAt = 0.5, kLength = 3.9;
        MusicMessage::Boss_RedDragon_Result();
        Node& title = AddNode(front, "RedDragonReward");
        AddAura(title, {0, 40}, 1000, theme.light);
        AddCoinShower(title, {});
        AddPicture(title, FishIcon(awakening.kingType), {0, 140}, 340);
        AddPicture(title, NameRibbon(awakening.kingType), {0, -10}, 520);
        Node& score = AddNumber(title, "RewardWin", Score(curScore + Plan().award), {0, -130}, 100).GetNode();
        KeepLabelsOff(title);
        title.Add<Animator>(Clip("RedDragonReward", kLength).During(0, kShakeAt).Pop().During(3.6, kLength).Shrink());
        co_await ScaleIn(score, kShakeAt);
        Blast(title, {0, -130}, 600, kGoldTheme);
        Throb(score, 1.5f, 0.5, 0.5)
            .AppendInterval(2)
            .Append(Tweens::Scale(score, 1.5f, 0.3))
            .Append(Tweens::Scale(score, 0, 0.2));
        // The rest of the clip after the score has grown in, so the show ends together with it,
        // 3.9 seconds after the title appeared.
        co_await Seconds(kLength - kShakeAt);
    }

    // Starts at 1 so that OnFrame never has a zero to divide by before StartAnimE sets it.
    int barSteps_ = 1;
    // The figure that the bar's score shows, while it counts.
    double shownScore_ = 0;
    // The ball and the plate stay unset in the editions without them, so check them before use.
    // AddPowerBar sets the others.
    Ref<Node> bar_, lightPoint_, superBar_, fireBall_, plate_;
    Ref<Image> fill_;
    Ref<Text> score_;
};

}  // namespace

AwakenKingAnimCtrl& AddRedDragonShow(Node& node) {
    return node.Add<RedDragonAnimCtrl>();
}

}  // namespace gh::fish
