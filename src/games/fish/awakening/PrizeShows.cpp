// The kings whose whole win comes with the catch: they show a part of it, and then multiply that.
#include "games/fish/FishGame.h"
#include "games/fish/awakening/AwakenKingAnimCtrl.h"
#include "games/fish/kings/KingFigures.h"

namespace gh::fish {
namespace {

// The plate opens on half the win, and the doubling emblem then takes it to the whole: a win of
// 1000 reads 500 first and counts up to 1000. The waits of the routine add up to 11 seconds.
class GoldenSpiderCrabAnimCtrl : public AwakenKingAnimCtrl {
public:
    Routine StartAnimE() override {
        co_await Seconds(3);
        MusicMessage::Boss_GoldenSpiderCrab_FinalTitle();
        DimTheSea(0.5f);
        Node& crab = AddCrab();
        Text& winText = AddNumberPlate(crab, "GoldenCrabWin", Score(awakening.win / 2), {0, -120}, {460, 104});
        // The text's parent is the plate that carries it, so this call, and the switching off
        // further down, act on the whole plate and not just on its figures.
        KeepLabelsOff(*winText.GetNode().Parent());
        ScaleIn(crab, 1, Ease::OutBack);
        co_await Seconds(1);

        Node& prize = AddPicture(crab, "Show_Double", {0, -16}, 400).GetNode();
        // Six half-second passes there and back make three swells in 3 seconds. An even number of
        // passes brings the emblem back to its own size.
        Tweens::Scale(prize, 1.2f, 0.5).SetLoops(6, LoopType::Yoyo);
        Blast(stage, {}, 1300, theme);
        // The shower is made last but moved down among the crab's first children, so that the
        // claws, the body, the plate and the emblem are drawn over the coins.
        AddCoinShower(crab, {}).GetNode().SetSiblingIndex(1);
        co_await Seconds(0.5);
        CountUp(winText, awakening.win / 2, awakening.win, 1);
        // Long enough for the one-second count and the emblem's last swells to finish, and for the
        // full win to stand a while.
        co_await Seconds(4.5);
        // The crab goes out alone: its win and its emblem are gone at once.
        DimTheSea(0);
        winText.GetNode().Parent()->SetActive(false);
        prize.SetActive(false);
        Tweens::Scale(crab, 0, 1).SetEase(Ease::InBack);
        co_await Seconds(1);
        crab.SetActive(false);
        co_await Seconds(1);
    }

private:
    Node& AddCrab() {
        Node& crab = AddNode(stage, "GoldenCrab", {0, 20});
        AddAura(crab, {0, 40}, 1100, theme.light);
        for (const int side : {-1, 1}) {
            Node& claw = AddPicture(crab, "Show_GoldClaw", {side * 310, -60}, 250).GetNode();
            // The picture is mirrored for the right claw: side 1 gives a scale of -1, side -1
            // leaves it at 1. The sway takes its sign from the side too, so the claws swing
            // against each other.
            claw.scale.x = static_cast<float>(-side);
            Loop(claw, Clip("Snap", 0.7).Sway(14.f * side));
        }
        Node& body = AddPicture(crab, FishIcon(awakening.kingType), {0, 110}, 470).GetNode();
        // The crown hangs on the body and not on the crab, so it squashes and sways along with it.
        AddPicture(Loop(body, Clip("02_Loop", 1).Squash(0.05f).Sway(3)), "Show_Crown", {0, 100}, 130);
        return crab;
    }
};

// A drum of the multipliers 2 to 5.
class OddsReel : public Component {
public:
    // Stop 0 is X2 and stop 3 is X5. Positions on the drum are counted in these stops.
    static constexpr int kStops = 4, kLowest = 2;
    // The distance between two neighbouring numbers. The window that Rise masks is 200 high, so at
    // rest the neighbours' centres, 170 away, lie outside it.
    static constexpr float kPitch = 170;

    // A share of the full 14 stops a second. At zero or below, OnFrame leaves the drum alone.
    float speed = 0;

    // The four numbers are made on the same spot, and Turn spreads them. Turn finds each by its
    // child index, so they have to stay this node's first children, in this order.
    void OnCreate() override {
        for (int stop = 0; stop < kStops; ++stop) AddNumber(*this, "Odds", fmt::format("X{}", kLowest + stop), {}, 130);
        Turn(0);
    }

    void OnFrame() override {
        constexpr float kStopsASecond = 14;
        if (speed > 0) Turn(position_ + speed * kStopsASecond * Time::Delta());
    }

    Tween StopAt(int odds) {
        // OnFrame must stop turning the drum first, or it would write the position in the same
        // frames as the tween.
        speed = 0;
        // Odds of 5 give stop 3; odds outside 2 to 5 fall on stop 0.
        const int stop = odds > kLowest && odds < kLowest + kStops ? odds - kLowest : 0;
        // The next whole turn, plus the stop, so the drum runs on forwards and never back. From
        // position 30.5 with odds of 4: floor(7.625) + 1 is 8 turns, 32 stops, plus stop 2 makes
        // 34.
        const float target = (std::floor(position_ / kStops) + 1) * kStops + static_cast<float>(stop);
        const auto turn = [this](double to) { Turn(static_cast<float>(to)); };
        return Tweens::Value(*this, position_, target, 4, turn).SetEase(Ease::OutSine);
    }

private:
    void Turn(float to) {
        position_ = to;
        for (int stop = 0; stop < kStops; ++stop) {
            // The remainder wraps each number to within two stops of the middle, so four numbers
            // pass for an endless drum. At position 34, stop 2 sits at 0, stop 3 at 170 and stop 1
            // at -170; as the position grows, they all move down.
            GetNode().Child(stop).position.y = std::remainder(static_cast<float>(stop) - to, kStops * 1.f) * kPitch;
        }
    }

    // In stops, and not wrapped: it goes on growing over the turns, which StopAt counts from it.
    float position_ = 0;
};

// The plan's first multiplier decides the course: zero sends the coffin away in Fail, anything
// else brings out the lord and the reel in Rise. Both start from the title with the base win
// already counted, and both end with the title flying to the seat.
class VampireAnimCtrl : public AwakenKingAnimCtrl {
public:
    bool LeavesTitleOpen() const override { return Game().edition.vampireTitleOutlivesItsShow; }

    Routine StartAnimE() override {
        const int odds = Plan().multipliers.at(0);
        // What the win was before it was multiplied: 1200 at odds of 4 starts at 300. Odds below 1
        // take the whole win, which also avoids dividing by zero.
        const double baseWin = odds < 1 ? awakening.win : awakening.win / odds;
        OpenTitle();
        StartMusic();
        DimTheSea(0.6f);
        AddStage();
        MusicMessage::Boss_Vampire_UI(0);
        co_await Seconds(1.5);
        co_await GetTotalWin(0, baseWin, MusicMessage::Boss_Vampire_UI_Count);

        MusicMessage::Boss_Vampire_UI(1);
        Blast(stage, coffin_->position.XY(), 700, theme);
        co_await Seconds(0.5);
        // Not awaited, so the coffin goes on shaking into the wait that opens both Rise and Fail.
        Tweens::ShakeRotation(*coffin_, 12, 3, 14);
        co_await (odds != 0 ? Rise(odds, baseWin) : Fail());

        EndMusic();
        odds != 0 ? MusicMessage::Boss_Vampire_Slot(3) : MusicMessage::Boss_Vampire_UI(2);
        if (!Game().edition.vampireStageStaysToTheEnd) {
            Tweens::Fade(*stage, 0, 1);
            DimTheSea(0);
        }
        const float atSeat = Game().edition.vampireTitleKeepsItsSize ? 1 : kTitleAtSeat;
        Tweens::Scale(*title_, atSeat, 1);
        // Given the scale at the end of the flight, not the present one, since the tween above has
        // only just started.
        KeepLabelsOff(*title_, atSeat);
        co_await Tweens::MoveWorld(*title_, Seat().AwardPosition(), 1);
        Titles().AwakenKingFrameTitleBigWin(true);
        co_await Seconds(2.5);
        Titles().AwakenKingFrameTitleBigWin(false);
    }

private:
    // The title's scale once it has flown to the seat.
    static constexpr float kTitleAtSeat = 0.65f;

    // Sets the coffin, the title and its win text, which the later steps use without checking, so
    // it has to run before them. The title hangs on the front and not on the stage, and so stays
    // when the stage fades.
    void AddStage() {
        FadeIn(AddScreenFrame(stage, theme), 1);
        AddAura(stage, {0, 90}, 800, theme.light);
        coffin_ = AddPicture(stage, "Show_Coffin", {0, 130}, 340).GetNode();
        ScaleIn(coffin_, 1, Ease::OutBack);
        title_ = AddNode(front, "VampireAwardTitle", {0, -130});
        SetSorting(title_, order::kCoins);
        AddPicture(title_, NameRibbon(awakening.kingType), {0, 66}, 380);
        winText_ = AddNumberPlate(title_, "VampireWin", "0", {0, -10}, {380, 86});
        AddNumberPlate(title_, "VampireOddsText", "*" + Plan().oddsText, {190, 70}, {130, 50});
        ScaleIn(title_, 1, Ease::OutBack);
        KeepLabelsOff(*title_);
    }

    // The sound is switched on and off around the count, a tenth of a second after the figures
    // have stopped. The caller gets control back after 1.1 seconds.
    Routine GetTotalWin(double from, double to, MusicMessage::CountCue sound) {
        sound(true);
        CountUp(*winText_, from, to, 0.5).SetEase(Ease::Linear);
        co_await Seconds(0.6);
        sound(false);
        co_await Seconds(0.5);
    }

    Routine Rise(int odds, double baseWin) {
        constexpr int kBrakings = 20;
        // Twenty steps take the speed from 1 down to 0.14, about two stops a second, where StopAt
        // takes over. With steps of 0.05 or more it would reach zero, and the reel would stand
        // still before its last run.
        constexpr float kBraking = 0.043f;
        co_await Seconds(2.5);
        MusicMessage::Boss_Vampire_Slot(0);
        Tweens::Scale(*coffin_, 0, 0.3);
        Blast(stage, {0, 130}, 1000, theme);
        Node& lord = AddWingedVampire(*stage);
        lord.position = {0, 150};
        ScaleIn(lord, 0.8, Ease::OutBack);
        co_await Seconds(2);

        MusicMessage::Boss_Vampire_Slot(1);
        Tweens::Move(lord, Vec2(-400, 90), 1);
        // Below the top bar, and above the title.
        Node& slot = AddImage(stage, "Slot", "Panel", {0, 95}, {290, 220}).GetNode();
        auto& reel = AddMask(slot, "Reel", {}, {270, 200}).Add<OddsReel>();
        AddImage(slot, "Frame", "Show_ReelFrame");
        ScaleIn(slot, 0.6, Ease::OutBack);
        // Measured as it overshoots, or a label set just clear of it is covered a moment later.
        constexpr float kOutBackPeak = 1.1f;
        KeepLabelsOff(slot, kOutBackPeak);
        reel.speed = 0.1f;
        co_await Seconds(1);
        MusicMessage::Boss_Vampire_Slot(2);
        reel.speed = 1;
        co_await Seconds(2);
        for (int braking = 0; braking < kBrakings; ++braking) {
            reel.speed -= kBraking;
            co_await Seconds(0.1);
        }
        MusicMessage::Boss_Vampire_Slot(2);
        reel.StopAt(odds).OnComplete([this, &slot] {
            MusicMessage::Boss_Vampire_Slot(3);
            Throb(slot, 1.4f, 0.15, 0.6);
            Blast(stage, slot.position.XY(), 800, kGoldTheme);
        });
        // Four seconds for the reel to run out, and two to show the number it stopped at.
        co_await Seconds(6);

        co_await GetTotalWin(baseWin, awakening.win, MusicMessage::Boss_Vampire_Slot_Count);
        Throb(title_, 1.3f, 0.3, 0.9);
        AddCoinShower(stage, title_->position.XY());
        co_await Seconds(1.5);
    }

    // The win text isn't counted again here: with odds of zero, the base win was already the whole
    // win.
    Routine Fail() {
        co_await Seconds(3.5);
        MusicMessage::Boss_Vampire_UI(3);
        CameraControl::ShakeCamera(0.5f, 0.3f, 20);
        Tweens::MoveY(*coffin_, -700, 1.2).SetEase(Ease::InBack);
        co_await Seconds(1.5);
    }

    Ref<Node> coffin_, title_;
    Ref<Text> winText_;
};

}  // namespace

AwakenKingAnimCtrl& AddGoldenSpiderCrabShow(Node& node) {
    return node.Add<GoldenSpiderCrabAnimCtrl>();
}

AwakenKingAnimCtrl& AddVampireShow(Node& node) {
    return node.Add<VampireAnimCtrl>();
}

}  // namespace gh::fish
