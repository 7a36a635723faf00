// The kings that strike no fish: their text brings the hits and the win, which they count up on a panel.
#include "engine/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/fish/FishGame.h"
#include "games/fish/awakening/AwakenKingAnimCtrl.h"
#include "games/fish/awakening/CoinRain.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/kings/KingFigures.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/seats/SeatPanel.h"

namespace gh::fish {
namespace {

// What the coins of a figure that has flown across say.
constexpr double kFlyerWin = 20;

class HitCountShow : public AwakenKingAnimCtrl {
protected:
    static constexpr float kCountingScale = 1.5f, kBeatScale = 1.7f;

    // The king's emblem comes to the middle, and waits there. Without `blasts` it grows in where the king was caught
    // with no burst around it.
    Routine BringEmblemIn(bool blasts = true) {
        AddCounter("");
        AddPicture(timesObj, FishIcon(awakening.kingType), {}, 230);
        AddHitPanel();
        if (blasts) {
            co_await ZoomInTimesObj();
        } else {
            co_await ScaleIn(timesObj, 1);
        }
        co_await MoveTimesObj();
        co_await Seconds(2);
    }

    void AddHitPanel() {
        HitObj = Hidden(AddNode(front, "HitPanel"));
        HitObj->SetScale(kCountingScale);
        AddAura(HitObj, {}, 380, theme.light);
        AddPicture(HitObj, "Show_Hits", {0, -48}, 130);
        timesText = AddNumber(HitObj, "AwakenHits", "0", {0, 14}, 92);
        KeepLabelsOff(*HitObj);
    }

    void HitObjFadeIn() {
        timesObj->SetActive(false);
        FadeIn(HitObj, 1.2);
    }

    Wait Explode() {
        Blast(front, {}, 1300, theme);
        return Seconds(kBlastTime);
    }

    // One beat of the panel, after which it shows `count`.
    Routine CountTo(int count, double beat = 0.1) {
        curTimes = count;
        co_await Throb(HitObj, kBeatScale, beat / 2, beat / 2, kCountingScale);
        ShakeLightly();
        UpdateTimesText();
    }

    // One hit for each `pulse` seconds. Where fast counts run on, it adds its hits to the count as it goes, whatever
    // else counts beside it; otherwise it counts on from where the count stood.
    Tween CountQuickly(int hits, double pulse) {
        if (Game().edition.fastHitCountsRunOn) {
            auto added = std::make_shared<int>(0);
            const auto add = [this, added](double reached) {
                const int now = static_cast<int>(reached);
                curTimes += now - std::exchange(*added, now);
                UpdateTimesText();
            };
            return Tweens::Value(*this, 0, hits, hits * pulse, add).SetEase(Ease::Linear);
        }
        const auto show = [this](double count) {
            curTimes = static_cast<int>(count);
            UpdateTimesText();
        };
        return Tweens::Value(*this, curTimes, curTimes + hits, hits * pulse, show).SetEase(Ease::Linear);
    }

    static void ShakeLightly() { CameraControl::ShakeCamera(0.1f, 0.2f, 20); }

    Routine TotalHitAnimEnd() {
        co_await Tweens::Scale(*HitObj, 1, 1.5);
        co_await Seconds(1);
    }

    Tween FinalHitAnim() {
        HitObj->SetScale(kBeatScale);
        return Tweens::Scale(*HitObj, 1, 0.5);
    }

    Tween FadeAllOut() {
        Tweens::Fade(*stage, 0, 1);
        Tweens::Fade(*BMask, 0, 1);
        return Tweens::Fade(*HitObj, 0, 1);
    }

    // Sends a figure across in four seconds. With `paysAtEnd` it leaves coins where it arrives.
    void Fly(Node& figure, Vec2 from, Vec2 to, bool paysAtEnd) {
        figure.position = from;
        Tweens::Move(figure, to, 4).OnComplete([this, &figure, to, paysAtEnd] {
            if (paysAtEnd) DisplayCoins(kFlyerWin, to);
            figure.Destroy();
        });
    }

    void RunWinText(double win, double seconds = 0.1) { Titles().AwakenKingFrameTitleRunWinText(win, seconds); }

    // Anywhere but the upper middle of the screen, and clear of the labels still showing.
    Vec2 CoinSpot() { return coinSpots_.Next(Random::Source(), Time::Now(), ScatteredCoinSpot); }

    Ref<Node> HitObj;

private:
    CoinSpread coinSpots_{kAwardTextTime};
};

class GhostShipAnimCtrl : public HitCountShow {
public:
    Routine StartAnimE() override {
        OpenTitle();
        StartMusic();
        DimTheSea(0.5f);
        co_await BringEmblemIn();
        // Where it has its cues, the panel comes without its number, which it writes as the first ships set off.
        Node& count = timesText->GetNode();
        if (Game().edition.ghostShipPanelCues) count.SetActive(false);
        HitObjFadeIn();
        FadeIn(AddScreenFrame(stage, theme), 1.2);
        MusicMessage::Boss_Explos();
        co_await Explode();
        co_await Seconds(1);
        count.SetActive(true);
        for (int flight = 0; flight < 3; ++flight) {
            BoatAnim();
            co_await Seconds(0.4);
        }
        co_await CountWaves();

        SendShip({-1500, 0}, 3, true);
        RunWinText(Plan().award);
        co_await PlayLastShipAnim();
        MusicMessage::Boss_GhostShip_AttackEnd();
        co_await Explode();
        FinalHitAnim();
        co_await Seconds(3);
        co_await FadeAllOut();
        EndMusic();
        Titles().AwakenKingFrameTitleBigWin(true);
        co_await Seconds(2.5);
        co_await CloseTitle(2.5);
    }

private:
    Routine CountWaves() {
        constexpr int kFewestWaves = 10;
        if (totalTimes == 0) co_return;
        const int waves = std::min(std::max(Random::Range(totalTimes / 18, totalTimes / 14), kFewestWaves), totalTimes);
        const int hitsEach = totalTimes / waves;
        const double pulse = hitsEach < 11 ? 0.03 : hitsEach < 46 ? 0.02 : 0.01;
        for (int wave = 1; wave <= waves; ++wave) {
            BoatAnim();
            RunWinText(Plan().award * wave / waves);
            co_await PlayAnim(hitsEach, pulse);
            co_await Seconds(0.1);
        }
        PlayAnim(totalTimes - curTimes, pulse);
    }

    // The count rises by one each `pulse` seconds. Where it beats, it swells with every hit and settles back to its
    // counting size within the hit, so that the last hit leaves it swollen until the next wave.
    Tween PlayAnim(int hits, double pulse) {
        // Every hit asks for the coin sound as the count starts, and the sound never plays over itself: the hits of
        // a wave ring as one. Asked once, a sound that finds the mixer full waits once, not once for each hit.
        if (hits > 0) MusicMessage::Boss_Coin();
        ShakeLightly();
        const bool oneDraw = Game().edition.ghostShipCoinsTakeOneDraw;
        for (int burst = 0; burst < 2; ++burst) {
            DisplayCoins(Plan().award / totalTimes, oneDraw ? ScatteredCoinSpot(Random::Source()) : CoinSpot());
        }
        // The number stands on the panel, which counts at its own counting size.
        constexpr float kSwollen = kBeatScale / kCountingScale;
        Node& count = timesText->GetNode();
        count.SetScale(1);
        const int last = curTimes + hits;
        const bool beats = Game().edition.ghostShipCountBeats;
        const auto beat = [this, &count, last, pulse, beats](double reached) {
            const int hit = static_cast<int>(reached);
            if (hit == curTimes) return;
            curTimes = hit;
            UpdateTimesText();
            if (!beats) return;
            Tweens::Kill(count);
            count.SetScale(kSwollen);
            if (hit < last) Tweens::Scale(count, 1, pulse);
        };
        return Tweens::Value(*this, curTimes, last, hits * pulse, beat).SetEase(Ease::Linear);
    }

    // The last ship's hit beats the panel in 0.04 s and shakes the sea lightly; the panel shrinks from the beat,
    // which takes the first 0.04 s of its 1.5 s.
    Routine PlayLastShipAnim() {
        constexpr double kHalfBeat = 0.02, kShrink = 1.5;
        co_await Tweens::Sequence(*this)
            .Append(Tweens::Scale(*HitObj, kBeatScale, kHalfBeat))
            .Append(Tweens::Scale(*HitObj, kCountingScale, kHalfBeat))
            .AppendCallback([this] {
                ShakeLightly();
                UpdateTimesText();
            })
            .Append(Tweens::Scale(*HitObj, 1, kShrink - 2 * kHalfBeat));
        co_await Seconds(1);
    }

    void BoatAnim() {
        for (int ship = Random::Range(2, 4); ship > 0; --ship) {
            SendShip({-Random::Range(1500, 1650), Random::Range(-300, 300)}, 1, false);
        }
    }

    void SendShip(Vec2 from, float scale, bool isLast) {
        Node& ship = AddPicture(stage, FishIcon(awakening.kingType), {}, 260 * scale).GetNode();
        ship.scale.x = -1;
        Loop(ship, Clip("Sail", 1.2).Sway(6).Blink(1, 0.6f));
        if (isLast && Game().edition.ghostShipLastShipLit) {
            AddLight(ship, "Sea_Glow", {}, Vec2(230, 230) * scale, theme.light).GetNode().name = "ShipLight";
        }
        Fly(ship, from, {-from.x, from.y}, isLast);
    }
};

class IcePhoenixAnimCtrl : public HitCountShow {
public:
    Routine StartAnimE() override {
        OpenTitle();
        StartMusic();
        DimTheSea(0.5f);
        const bool cues = Game().edition.icePhoenixPanelCues;
        co_await BringEmblemIn(!cues);
        // The panel comes without its number, which it writes as the waves begin.
        Node& count = timesText->GetNode();
        if (cues) count.SetActive(false);
        MusicMessage::Boss_icePhoenix_Shoot();
        co_await Explode();
        HitObjFadeIn();
        co_await Seconds(1);

        count.SetActive(true);
        Node& iceFrame = AddScreenFrame(stage, theme);
        for (const AwakeningPlan::Wave& wave : Plan().waves) {
            co_await (&wave == &Plan().waves.back() ? LastWave(wave) : PlayWave(wave));
        }
        co_await TotalHitAnimEnd();
        iceFrame.Destroy();
        FinalHitAnim().OnComplete([this] { Titles().AwakenKingFrameTitleBigWin(true); });
        co_await Seconds(3);
        co_await FadeAllOut();
        EndMusic();
        co_await Seconds(3.5);
        co_await CloseTitle();

        ParticleStyle& snow = AddMotes(front, theme.mote, {0, 200}, kScreen, 8).style;
        snow.direction = {250, 290};
        snow.life = {2, 4};
        if (Game().edition.icePhoenixPanelCues) AddSmokeFrame();
    }

    bool LeavesWeather() const override { return true; }

private:
    // Frost smoke drifts in along the top and bottom edges of the screen with the snow.
    void AddSmokeFrame() {
        Node& frame = AddNode(front, "SmokeFrame");
        for (const int side : {-1, 1}) {
            ParticleStyle& smoke = AddMotes(frame, "Glow", {0, side * kScreen.y / 2}, {kScreen.x, 90}, 8).style;
            smoke.size = {260, 480};
            smoke.endSize = 1.6f;
            smoke.speed = {10, 35};
            smoke.direction = side < 0 ? Span{60, 120} : Span{240, 300};
            smoke.life = {3, 5};
            smoke.fadeOut = 0.6f;
            smoke.color = Color{0.9f, 0.97f, 1, 0.75f};
            smoke.otherColor = Color{1, 1, 1, 0.5f};
        }
    }

    Routine PlayWave(AwakeningPlan::Wave wave) {
        MusicMessage::Boss_icePhoenix_Attack();
        MusicMessage::Boss_icePhoenix_Shoot();
        for (int bird = Random::Range(6, 13); bird > 0; --bird) {
            HitCount(wave.direction);
            co_await Seconds(0.1);
        }
        co_await Seconds(0.5);

        const int oneByOne = Random::Range(10, 25);
        for (int hit = 0; hit < wave.hits; ++hit) {
            IceExplode(wave);
            co_await Seconds(0.05);
            MusicMessage::Boss_icePhoenix_Explos();
            if (hit >= oneByOne) {
                hurries_.push_back(CountQuickly(wave.hits - hit, 0.02));
                break;
            }
            if (!Game().edition.fastHitCountsRunOn) FinishHurries();
            co_await CountTo(curTimes + 1);
        }
        RunWinText(totalWin += wave.win);
        co_await Seconds(1);
    }

    Routine LastWave(AwakeningPlan::Wave wave) {
        constexpr int kMostExplosions = 15;
        // The panel beats once as the great phoenix sets off, and shows the count it had.
        if (Game().edition.icePhoenixPanelCues) StartRoutine(CountTo(curTimes));
        Fly(AddPhoenix(3), {0, -850}, {0, 850}, true);
        MusicMessage::Boss_icePhoenix_Attack();
        co_await Seconds(0.5);
        MusicMessage::Boss_icePhoenix_Explos();
        for (int hit = 0; hit < std::min(wave.hits, kMostExplosions); ++hit) IceExplode(wave);
        co_await Seconds(0.2);
        // The total stands from here: a fast count still running would carry the count past it.
        FinishHurries();
        RunWinText(totalWin += wave.win);
        // The show goes on at once: the panel's last beat plays under its closing shrink.
        StartRoutine(CountTo(Plan().totalHits));
    }

    // A small phoenix and a beam, from one corner to the opposite one.
    void HitCount(int direction) {
        const Vec2 way(direction == 2 || direction == 3 ? 1 : -1, direction == 1 || direction == 2 ? -1 : 1);
        const int inner = Game().edition.icePhoenixBlastsFallFreely ? 0 : 1;
        const auto start = [way, inner] {
            return -way * Vec2(Random::Range(300 + inner, 1201), Random::Range(100 + inner, 801));
        };
        Node& bird = AddPhoenix(1);
        bird.rotation.z = way.Angle() - 90;
        const Vec2 from = start();
        Fly(bird, from, from + way * Vec2(2100, 1400), true);

        Node& beam = AddLight(stage, "Beam", start(), {70, 620}, theme.light).GetNode();
        beam.rotation.z = way.Angle() - 90;
        Tweens::Move(beam, way * 1800, 1).SetRelative();
        beam.DestroyAfter(Game().edition.icePhoenixBeamsAndBlastsStay ? 2 : 1);
    }

    // One of the flock. The great phoenix of the last wave is the same bird, `scale` times as large.
    Node& AddPhoenix(float scale) {
        constexpr float kFlockWidth = 220;
        Node& bird = AddPicture(stage, FishIcon(awakening.kingType), {}, kFlockWidth * scale).GetNode();
        Loop(bird, Clip("Soar", 0.5).Squash(0.12f));
        return bird;
    }

    void IceExplode(const AwakeningPlan::Wave& wave) {
        // Every blast's coins follow it by the same moment, so blasts kept apart keep their labels apart.
        const Edition& edition = Game().edition;
        const Vec2 at = edition.icePhoenixBlastsFallFreely    ? FreeBlastSpot(Random::Source())
                        : edition.icePhoenixBlastsTakeOneDraw ? ScatteredCoinSpot(Random::Source())
                                                              : CoinSpot();
        Blast(stage, at, 300, theme, Game().edition.icePhoenixBeamsAndBlastsStay ? kIceBlastTime : kBlastTime);
        After(0.35, [this, at, each = wave.win / wave.hits] {
            DisplayCoins(each, at);
            MusicMessage::Boss_Coin();
        });
    }

    static constexpr double kIceBlastTime = 1;

    void FinishHurries() {
        for (Tween& hurry : hurries_) hurry.Complete();
        hurries_.clear();
    }

    double totalWin = 0;
    // The fast counts of the waves.
    std::vector<Tween> hurries_;
};

class PhoenixAnimCtrl : public HitCountShow {
public:
    Routine StartAnimE() override {
        constexpr double kTimeEachHit = 0.11;
        StartAction();
        DimTheSea();
        co_await BringEmblemIn();
        // Where it has its cues, the panel comes without its number, which it writes as the hits begin.
        Node& count = timesText->GetNode();
        const bool cues = Game().edition.phoenixPanelCues;
        if (cues) count.SetActive(false);
        HitObjFadeIn();
        FadeIn(AddScreenFrame(stage, theme), 1.2);
        co_await ExplodeCrying();
        co_await Seconds(1);

        if (cues) count.SetActive(true);
        Game().mBetPlaneController->AddPowerUpScore(Seat().PlayerSeat, Plan().award, kTimeEachHit * totalTimes);
        while (curTimes < totalTimes) {
            PlayAnim(curTimes + 1);
            co_await CountTo(curTimes + 1);
        }
        MusicMessage::Boss_Phoenix_CountSingle();
        co_await TotalHitAnimEnd();

        MusicMessage::Boss_Phoenix_CountEnd();
        Node& shadow = AddFirebird(*stage, awakening.kingType, 620);
        shadow.SetScale(2);
        Tweens::Scale(shadow, 1, 1).SetEase(Ease::OutQuart);
        co_await Seconds(1.25);
        co_await ExplodeCrying();
        shadow.Destroy();
        FinalHitAnim();
        co_await Seconds(3);
        co_await FadeAllOut();
        EndMusic();
        co_await ShowWin(Plan().award);
        co_await CloseTitle();
    }

private:
    Routine ExplodeCrying() {
        MusicMessage::Boss_Phoenix_Dead();
        co_await Explode();
        MusicMessage::Boss_Phoenix_Dead();
    }

    // Across the screen in four seconds, turned by `degrees`. A lone phoenix still on its way starts over.
    void SendPhoenix(float degrees) {
        const bool alone = Game().edition.phoenixFliesAlone;
        if (!alone || !phoenix_) phoenix_ = AddFirebird(*stage, awakening.kingType, 520);
        Node& bird = *phoenix_;
        bird.rotation.z = degrees;
        if (!alone) return Fly(bird, bird.Up() * -1000, bird.Up() * 1600, false);
        Tweens::Kill(bird);
        bird.SetActive(true);
        bird.position = bird.Up() * -1000;
        Tweens::Move(bird, bird.Up() * 1600, 4).OnComplete([&bird] { bird.SetActive(false); });
    }

    void PlayAnim(int hit) {
        constexpr int kHitsToAFlight = 20;
        constexpr std::array<float, 9> kStartRot{0, 45, 90, 125, 180, 225, 270, 315, 360};
        MusicMessage::Boss_Phoenix_Count();
        if (hit % 5 == 0) MusicMessage::Boss_Phoenix_Attack();
        if (hit % kHitsToAFlight == 0 && hit / kHitsToAFlight < totalTimes / kHitsToAFlight - 1) {
            MusicMessage::Boss_Phoenix_Dead();
            SendPhoenix(Random::Source().Pick(kStartRot));
        }

        const Vec2 to(Random::Range(-600, 600), Random::Range(-340, 341));
        if (Game().edition.phoenixFeathersRest) return SendRestingFeather(to);
        Node& feather = AddPicture(stage, theme.mote, {}, 120).GetNode();
        feather.rotation.z = to.Angle() + kFeatherTurn;
        Tweens::Move(feather, to, 1).OnComplete([this, &feather, to] {
            DisplayCoins(awakening.bet * 2, to);
            Blast(stage, to, 150, kFireTheme);
            feather.Destroy();
        });
    }

    // Flies out from the middle in a second, then lies where it landed, with its coins, for a while.
    void SendRestingFeather(Vec2 to) {
        constexpr double kRestTime = 0.6;
        Node& feather = AddNode(stage, "Feather");
        feather.rotation.z = to.Angle() + kFeatherTurn;
        Node& flying = AddPicture(feather, theme.mote, {}, 120).GetNode();
        flying.name = "Flying";
        Node& landed = Hidden(AddNode(feather, "Landed"));
        // Laid down across its flight, a little smaller.
        AddPicture(landed, theme.mote, {}, 96).GetNode().rotation.z = 70;
        Tweens::Move(feather, to, 1).OnComplete([this, &feather, &flying, &landed, to] {
            flying.SetActive(false);
            landed.SetActive(true);
            Blast(landed, {}, 150, kFireTheme);
            DisplayCoins(awakening.bet * 2, to);
            feather.DestroyAfter(kRestTime);
        });
    }

    // The feather's picture points up and to the left.
    static constexpr float kFeatherTurn = 135;

    Ref<Node> phoenix_;
};

class RockSkullAnimCtrl : public HitCountShow {
public:
    Routine StartAnimE() override {
        OpenTitle();
        StartMusic();
        AddHitPanel();
        HitObj->position = {450, 60};
        co_await Intro();

        HitObj->SetActive(true);
        double totalWin = 0;
        const int first = std::exchange(curTimes, 0);
        std::vector<Tween> counting;
        Tween beating;
        for (int attack = first; attack < totalTimes; ++attack) {
            const AwakeningPlan::Wave wave = Plan().waves.at(attack);
            MusicMessage::Boss_RockSkull_3AttackHit(attack);
            StartRoutine(StrikeThrice(wave.win));
            if (!Game().edition.fastHitCountsRunOn) {
                for (Tween& count : counting) count.Complete();
                counting.clear();
            }
            beating.Kill();
            counting.push_back(CountQuickly(wave.hits, kHitTime));
            beating = BeatWhileCounting(wave.hits);
            RunWinText(totalWin += wave.win, 2);
            co_await Seconds(2.2);
        }
        // The total takes over from any count still running, which would carry the count past it.
        for (Tween& count : counting) count.Kill();
        beating.Kill();
        // The total lands with a beat of its own: the panel swells, settles at its resting size and shows it.
        HitObj->SetScale(kTotalBeat * kRestScale);
        Tweens::Scale(*HitObj, kRestScale, 0.15).OnComplete([this] {
            curTimes = Plan().totalHits;
            UpdateTimesText();
        });
        if (Game().edition.rockSkullTitleShowsTheTotal) {
            Titles().AwakenKingFrameTitleSetWinText(Plan().award);
            RunWinText(totalWin, 2);
        } else if (Game().edition.rockSkullTotalOnTheKingTitle) {
            Titles().AwakenKingTitleSetWinText(Plan().award);
            RunWinText(totalWin, 2);
        }
        EndMusic();
        Tweens::Fade(*HitObj, 0, 1.5);
        model_->Play("YaYa");
        MusicMessage::Boss_RockSkull_AwakenEnd();
        Titles().AwakenKingFrameTitleBigWin(true);
        co_await Seconds(5);
        if (Game().edition.rockSkullStageStays) {
            // The stage's lighting stays with it, and goes with the show.
            Tweens::Fade(*HitObj, 0, 1);
        } else {
            FadeAllOut();
        }
        co_await CloseTitle();
    }

private:
    // The attack ends this long after its third strike.
    static constexpr double kStrikeGap = 0.55, kHitTime = 0.02, kAttackEnd = 0.35;
    // Between its beats the panel stands swollen by `kHitBeat` over its resting size, and shrinks to it with each
    // hit; the total swells it by `kTotalBeat` and leaves it at rest.
    static constexpr float kHitBeat = 1.25f, kTotalBeat = 1.3f, kRestScale = kCountingScale / kHitBeat;

    // One beat for each hit counted, each `kHitTime` long, after which the panel stands swollen again.
    Tween BeatWhileCounting(int hits) {
        HitObj->SetScale(kCountingScale);
        if (hits <= 0) return {};
        return Tweens::Scale(*HitObj, kRestScale, kHitTime).SetEase(Ease::Linear).SetLoops(hits).OnComplete([this] {
            HitObj->SetScale(kCountingScale);
        });
    }

    Routine Intro() {
        Node& lights = Hidden(AddNode(stage, "Lights"));
        AddLights(lights);
        Node& holder = AddNode(stage, "Model", awakening.position);
        // Turned with the show, the skull is turned back to stand upright.
        if (Turned()) holder.rotation.z = 180;
        Node& skull = AddRockSkull(holder);
        model_ = skull.Add<Animator>(Clip("Catch", 1).Shake(16, 14).Pulse(0.25f));
        if (Game().edition.rockSkullLightPoint) {
            lightPoint_ = Hidden(AddNode(skull, "LightPoint", {0, 40}));
            Loop(AddLight(*lightPoint_, "Spark", {}, {170, 170}, theme.light), Clip("Shine", 0.4).Pulse(0.3f));
        }
        model_->Add(Clip("idle2", 1).Looping().Sway(6))
            .Add(Clip("Stage2_Play_Start", 2).Spin(2, Ease::InOutQuad).Pulse(-0.3f))
            .Add(Clip("Hit1", 0.6).Hop(90).Pulse(0.3f))
            .Add(Clip("Hit3", 3 * kStrikeGap).Hop(110, 3).Squash(0.1f, 3))
            .Add(Clip("YaYa", 0.5).Looping().Sway(16).Hop(30));

        MusicMessage::Boss_RockSkull_Fire();
        co_await Seconds(1);
        co_await Tweens::Move(holder, Vec2(), 1);
        model_->Play("idle2");
        MusicMessage::Boss_RockSkull_Fire();
        DimTheSea(0.6f, 1);
        FadeIn(lights, 1);
        if (Game().edition.rockSkullStageStays) BreathingLightCtrl();
        co_await Seconds(2);
        MusicMessage::Boss_RockSkull_StartHit();
        model_->Play("Stage2_Play_Start");
        co_await Seconds(2);
        MusicMessage::Boss_RockSkull_RockOn();
        model_->Play("Hit1");
        Node& logo = AddPicture(front, "Show_RockOn", {0, -110}, 620).GetNode();
        ScaleIn(logo, 0.5, Ease::OutBack);
        co_await Seconds(1);
        model_->Play("idle2");
        Tweens::Scale(holder, 1.3f, 1);
        co_await Seconds(2);
        MusicMessage::Boss_RockSkull_Collect();
        logo.Destroy();
        model_->Play("Stage2_Play_Start");
        co_await Seconds(2);
    }

    // Each group of lights breathes out four times, two seconds a breath, and then stands lit.
    void BreathingLightCtrl() {
        constexpr double kBreath = 2;
        constexpr int kBreaths = 4;
        for (const Ref<Node>& group : groups_) {
            Tweens::Kill(*group);
            group->alpha = 1;
            Tweens::Fade(*group, 0, kBreath).SetEase(LightsEase()).SetLoops(kBreaths).OnComplete([&node = *group] {
                node.alpha = 1;
            });
        }
    }

    // Four blinks in 0.6 s.
    static void BlinkLights(Node& group) {
        constexpr double kBlink = 0.15;
        constexpr int kBlinks = 4;
        group.alpha = 1;
        if (Game().edition.rockSkullLightsFadeEvenly) {
            Tweens::Fade(group, 0, kBlink).SetEase(Ease::Linear).SetLoops(kBlinks);
        } else {
            Tweens::Fade(group, 0, kBlink / 2).SetLoops(2 * kBlinks, LoopType::Yoyo);
        }
    }

    static Ease LightsEase() { return Game().edition.rockSkullLightsFadeEvenly ? Ease::Linear : Ease::OutQuad; }

    void AddLights(Node& rig) {
        constexpr std::array kColours{Rgb(0xFF3CB4), Rgb(0x3CC8FF)};
        constexpr int kLamps = 6;
        groups_ = {AddNode(rig, "LightGroupA"), AddNode(rig, "LightGroupB")};
        for (int lamp = 0; lamp < kLamps; ++lamp) {
            Node& mount = AddNode(groups_.at(lamp % 2), "Lamp", {-600 + 240 * lamp, 420});
            AddLight(mount, "Beam", {0, -420}, {230, 1000}, kColours.at(lamp % 2));
            Clip sweep("Sweep", 2 + 0.3 * lamp);
            sweep.Sway(24);
            if (!Game().edition.rockSkullStageStays) sweep.Blink(1, 0.5f);
            Loop(mount, std::move(sweep));
        }
    }

    Routine StrikeThrice(double win) {
        constexpr int kBursts = 10;
        model_->Play("Hit3");
        // The first strike blinks the one group of lights, the second the other, and the third puts both out.
        for (std::size_t strike = 0; strike < 3; ++strike) {
            co_await Seconds(kStrikeGap);
            Blast(stage, {0, -150}, 800, theme);
            LightPoint(true);
            if (strike < groups_.size()) BlinkLights(*groups_[strike]);
        }
        for (const Ref<Node>& group : groups_) {
            Tweens::Kill(*group);
            group->alpha = 1;
            Tweens::Fade(*group, 0, 0.8);
        }
        PlayCoinSound();
        const bool onTheTable = Game().edition.showCoinsOnTheTable || Game().edition.rockSkullCoinsOnTheTable;
        RainCoins(win / kBursts, onTheTable ? TableCells(kBursts) : RainCells(Random::Source(), kBursts));
        co_await Seconds(kAttackEnd);
        LightPoint(false);
    }

    // Each strike lights the point afresh.
    void LightPoint(bool lit) {
        if (!lightPoint_) return;
        lightPoint_->SetActive(false);
        if (!lit) return;
        lightPoint_->SetActive(true);
        lightPoint_->SetScale(0.4f);
        Tweens::Scale(*lightPoint_, 1, 0.2).SetEase(Ease::OutBack);
    }

    // Places of the table x from -7 to 6 and y from -5 to 4, each drawn on its own, as this seat sees them.
    std::vector<Vec2> TableCells(int count) const {
        std::vector<Vec2> cells;
        for (int cell = 0; cell < count; ++cell) {
            cells.push_back(TableSpot(Vec2(Random::Range(-7, 7), Random::Range(-5, 5))) / kUnit);
        }
        return cells;
    }

    // The coins fall on their cells. Unless the edition keeps each amount with its coins, a label that would lie
    // under a seat's plate, a title or the count shows just clear of it, and those nearest the middle keep their
    // places.
    void RainCoins(double each, std::vector<Vec2> cells) {
        if (Game().edition.rockSkullAmountsStayWithTheirCoins) {
            for (const Vec2 cell : cells) DisplayCoins(each, cell * kUnit);
            return;
        }
        std::ranges::sort(cells, {}, [](Vec2 cell) { return std::abs(cell.y); });
        std::vector<Rect> covered = CoveredAreas();
        for (const Vec2 cell : cells) {
            AwardCoinManager& burst = DisplayCoins(each, cell * kUnit);
            burst.LiftLabel(ClearShift(burst.LabelArea(), covered, kField));
            covered.push_back(burst.LabelArea());
        }
    }

    // What is drawn over the sea where the coins fall: the seats' plates and titles, and the count.
    std::vector<Rect> CoveredAreas() const {
        std::vector<Rect> covered;
        for (int seat = 1; seat <= kMaxPlayer; ++seat) {
            AddDrawnAreas(Game().mBetPlaneController->Panel(seat).GetNode(), covered);
            AddDrawnAreas(*Game().Seat(seat).awardTrans, covered);
        }
        AddDrawnAreas(*HitObj, covered, kCountingScale);
        return covered;
    }

    Ref<Animator> model_;
    Ref<Node> lightPoint_;
    std::array<Ref<Node>, 2> groups_;
};

}  // namespace

AwakenKingAnimCtrl& AddGhostShipShow(Node& node) {
    return node.Add<GhostShipAnimCtrl>();
}

AwakenKingAnimCtrl& AddIcePhoenixShow(Node& node) {
    return node.Add<IcePhoenixAnimCtrl>();
}

AwakenKingAnimCtrl& AddPhoenixShow(Node& node) {
    return node.Add<PhoenixAnimCtrl>();
}

AwakenKingAnimCtrl& AddRockSkullShow(Node& node) {
    return node.Add<RockSkullAnimCtrl>();
}

}  // namespace gh::fish
