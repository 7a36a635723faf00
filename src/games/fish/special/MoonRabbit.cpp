// The moon rabbit. Its winner picks one of five moon cakes, which hides what the server has decided already. The catch
// text is "1;unread,multiplier," and the four multipliers that are not won.
#include "base/Numbers.h"
#include "games/fish/FishGame.h"
#include "games/fish/special/SpecialFish.h"

namespace gh::fish {
namespace {

// The one that is won and the four that are not.
constexpr int kCakes = 5;
constexpr float kCountDownTotalTime = 5;
constexpr double kLightOutTime = 0.3;
constexpr double kSwingGap = 0.25;
constexpr double kSwingRest = 0.5;

// One cake, which can be opened.
struct Cake {
    Ref<Node> root, light;
    Ref<Animator> cake;

    // The cakes of the pick swing one at a time; the one that a neighbour's seat shows swings on and on.
    Cake(Node& parent, std::string_view name, Vec2 at, float width, bool swingsOn = false)
        : root(AddNode(parent, name, at, {width, width})) {
        light = Hidden(AddAura(root, {}, width * 2.4f, kGoldTheme.light));
        cake = AddPicture(root, "Show_MoonCake", {}, width).GetNode().Add<Animator>();
        Clip swing = Clip("MoonCake_Swing", 0.5).Sway(12).Hop(16);
        if (swingsOn) swing.Looping();
        cake->Add(Clip("MoonCake_N", 1))
            .Add(Clip("MoonCake_D", 1).Tint(Gray(0.5f), Gray(0.5f)))
            .Add(swing)
            .Add(Clip("MoonCake_Flash", 0.25).Looping().Pulse().Shake(4, 3))
            .Add(Clip("MoonCake_Flash-End", 0.4).Zoom(1.3f, 1.1f));
    }

    // Returns after a second and a half. The fading light and the blast are not awaited and play
    // on beside whatever the caller does next.
    Routine Open() {
        ScaleIn(light, 0.5);
        co_await Seconds(1);
        cake->Play("MoonCake_Flash");
        co_await Seconds(0.5);
        cake->Play("MoonCake_Flash-End");
        Tweens::Fade(*light, 0, kLightOutTime);
        Blast(root, {}, 480, kGoldTheme);
    }
};

// Dead stores the multipliers and picks the show: the winner's client gets the choice of cakes,
// the others a single cake at the seat. The choice only decides which cake shows the won
// multiplier; the win itself was fixed by the catch.
class Fish_MoonRabbit : public SpecialFish {
public:
    void OnCreate() override {
        // The list belongs to the game, so the entry holds a Ref and yields null once the fish is
        // gone. While the countdown runs it offers the first cake.
        Game().awaitedButtons.push_back([self = Ref(*this)]() -> Node* {
            return self && self->isCountingDown_ ? self->cakes_.front().root.Get() : nullptr;
        });
    }

    void Dead(PlayerController& seat, double caughtWin, double caughtBet, const std::string& info) override {
        if (FieldOf(info, ';', 0) != "1" || isDead) return;
        // The text "1;0,50,10,20,30,80" gives {0, 50, 10, 20, 30, 80}: 50 is won, and the 0 in
        // front is never used. Text that is no list of numbers leaves the vector empty, which
        // fails the check below.
        values_ = ReadInts(FieldOf(info, ';', 1), ',').value_or(std::vector<int>());
        TakeCatch(seat, caughtWin, caughtBet);
        // Comes before the check because a failed check ends the fish, and FishEnd is what pays
        // out the held win and unlocks the gun.
        HoldWin(win);
        // At least six values are needed, since the shows read indices 1 to 5.
        if (Readable(values_.size() > kCakes, info)) StartShow(seat.IsMain() ? AwardShow() : OtherPlayerAwardShow());
    }

    void FishEnd() override {
        // The fish can end in the middle of the countdown. The flag must then fall too, or the
        // awaited button would still look for a cake whose overlay is being destroyed.
        isCountingDown_ = false;
        SpecialFish::FishEnd();
    }

private:
    int AwardMultValue() const { return values_.at(1); }

    Routine AwardShow() {
        MusicMessage::MoonRabbit_BGM(false);
        PlayFadeOut(0.8);
        co_await Tweens::Scale(GetNode(), 20, 0.8).SetEase(Ease::InQuad);
        // The fish is shrunk to nothing but stays, as it still runs this routine.
        GetNode().SetScale(0);
        OpenChiocePlane();
        co_await Seconds(1);
        co_await CountDown();

        // CountDown returns only after a pick, so picked_ has a value here.
        Cake& picked = cakes_.at(*picked_);
        co_await picked.Open();
        AwardMultText();
        co_await Seconds(2);
        // Only fades the overlay. FishEnd destroys it after the show.
        co_await Tweens::Fade(Overlay(), 0, 1);
        MusicMessage::MoonRabbit_BGM(true);
    }

    void OpenChiocePlane() {
        Node& plane = Overlay();
        AddShade(plane, "Night", Rgb(0x0A0830, 0.88f));
        AddMotes(plane, "Spark", {}, kScreen, 16);
        AddAura(plane, {0, 200}, 620, Rgb(0xFFF0B0));
        Image& moon = AddPicture(plane, "Show_Moon", {0, 200}, 260);
        // A dark disc over the moon that fills clockwise as the time runs out.
        countDown_ = AddImage(moon, "CountDownMoon", "Circle", {}, {212, 212});
        countDown_->GetNode().color = Gray(0.15f, 0.6f);
        countDown_->fill = Fill::Clockwise;
        countDown_->fillAmount = 0;
        countDownText_ = AddNumber(countDown_, "MoonCountDown", "5", {}, 110);
        for (const int side : {-1, 1}) {
            Node& rabbit = AddNode(plane, "Rabbit", {side * 330, 190});
            // The left rabbit is mirrored by a negative scale.
            rabbit.scale.x = static_cast<float>(side);
            AddPicture(rabbit, "Show_Cloud", {0, -80}, 260);
            Loop(AddPicture(rabbit, FishIcon(type), {}, 180), Clip("MoonRabbit", 0.8).Hop(22));
        }
        AddPicture(plane, NameRibbon(type), {0, 30}, 520);

        picked_.reset();
        cakes_.clear();
        for (int index = 0; index < kCakes; ++index) {
            // The middle cake, index 2, stands at x 0, and the row runs from -480 to 480.
            const Vec2 at((index - kCakes / 2) * 240, -150);
            // This reference holds only until the next emplace_back may move the vector's cakes,
            // so the button captures the index instead.
            const Cake& cake = cakes_.emplace_back(plane, fmt::format("MoonCake{}", index), at, 200);
            cake.root->Add<Button>().onClick.Subscribe(*this, [this, index] { ChioceCake(index); });
        }
        FadeIn(plane, 1);
    }

    Routine CountDown() {
        RoutineHandle swinging = StartRoutine(Swing());
        isCountingDown_ = true;
        // With 2.5 seconds left the disc is half full. The text cuts off the fraction, so it shows
        // 4 soon after the start and 0 through the last second.
        for (float left = kCountDownTotalTime; !picked_; left -= Time::Delta()) {
            countDown_->fillAmount = 1 - left / kCountDownTotalTime;
            countDownText_->SetText(std::to_string(static_cast<int>(left)));
            // A timeout goes through the same method as a tap, and the loop then ends at its next
            // check.
            if (left <= 0) ChioceCake(Random::Range(0, kCakes));
            co_await NextFrame();
        }
        isCountingDown_ = false;
        swinging.Stop();
        countDown_->SetActive(false);
    }

    // The cakes swing in turn, a quarter of a second apart, and half a second passes after the last before the first
    // swings again.
    Routine Swing() {
        for (int index = 0; !picked_; index = (index + 1) % kCakes) {
            cakes_.at(index).cake->Play("MoonCake_Swing");
            co_await Seconds(index == kCakes - 1 ? kSwingRest : kSwingGap);
        }
    }

    void ChioceCake(int chioceIndex) {
        // The first pick stands; later taps change nothing.
        if (picked_) return;
        picked_ = chioceIndex;
        MusicMessage::MoonRabbit_Chioce();
        for (int index = 0; index < kCakes; ++index) {
            if (index != chioceIndex) cakes_[index].cake->Play("MoonCake_D");
        }
    }

    void AwardMultText() {
        MusicMessage::MoonRabbit_Get();
        // Index 0 is unread and index 1 is the won value, so the rest start at 2. If cake 2 is
        // picked, cakes 0 and 1 show values 2 and 3, cake 2 shows value 1, and cakes 3 and 4 show
        // values 4 and 5.
        std::size_t nextUnwon = 2;
        for (int index = 0; index < kCakes; ++index) {
            const int value = index == picked_ ? AwardMultValue() : values_.at(nextUnwon++);
            Text& text =
                AddNumber(cakes_[index].root, fmt::format("CakeMult{}", index), fmt::format("{}x", value), {}, 56);
            if (index == picked_) Throb(text, 1.8f, 0.3, 0.2, 1.4f);
        }
        // The coins carry the whole win, but the credit waits for FishEnd, where HoldWin's amount
        // is added.
        AwardPlayerCtrl->CoinEFX(win, cakes_[*picked_].root->WorldPosition().XY(), false, AwardText::None);
    }

    // Nothing is asked of the viewer here: the cake swings while the fish fades, opens, and gives
    // way to a rabbit with the win.
    Routine OtherPlayerAwardShow() {
        Node& view = AddNode(Stage(), "OtherPlayerView", AwardPos);
        Cake cake(view, "MoonCake", {}, 150, true);
        cake.cake->Play("MoonCake_Swing");
        PlayFadeOut(1);
        co_await Seconds(1);
        co_await cake.Open();
        co_await Seconds(0.5);
        cake.cake->SetActive(false);
        ScaleIn(Loop(AddPicture(view, FishIcon(type), {0, 30}, 160), Clip("MoonRabbit", 0.8).Hop(16)), 0.8);
        // Written as the number it is, not as money.
        Text& winText = AddNumberPlate(view, "MoonRabbitWin", "0", {0, -56}, {210, 52});
        // Counts up in a fifth of a second, so a bet of 10 at 50 times ends at 500. The text
        // outlives the tween, as the view stays for three seconds more.
        Tweens::Value(winText, 0, bet * AwardMultValue(), 0.2,
                      [&winText](double amount) { winText.SetText(FormatNumber(amount)); });
        co_await Seconds(3);
        view.Destroy();
        co_await Seconds(1);
    }

    std::vector<int> values_;
    std::vector<Cake> cakes_;
    std::optional<int> picked_;
    bool isCountingDown_ = false;
    Ref<Image> countDown_;
    Ref<Text> countDownText_;
};

}  // namespace

void BuildMoonRabbit(Node& node) {
    auto& rabbit = node.Add<Fish_MoonRabbit>();
    rabbit.followsScriptTime = false;
    Node& sky = rabbit.AddUpright("MoonAndCloud");
    AddPicture(sky, "Show_Moon", {0, 24}, 250);
    Loop(AddPicture(sky, "Show_Cloud", {0, -72}, 230), Clip("Drift", 3).Bob({10, 0}));
    rabbit.AddBody(FishIcon(EFishType::Activy_MoonRabbit), Gait::Upright, {170, 170});
    // Hits don't redden it.
    rabbit.body = {};
}

}  // namespace gh::fish
