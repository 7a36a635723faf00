// The Buddha carries a multiplier. Once caught he draws prizes from his lucky bag, wave by wave: coins and carps add to
// the win, and dragons multiply it. His winner sees that on the whole screen; the others see it at the winner's seat.
#include "engine/motion/Skeleton.h"
#include "games/fish/FishGame.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/special/SpecialFish.h"

namespace gh::fish {
namespace {

// Shared by the bag, the blasts, the coin shower and the start of a leap. It serves both as a
// place in the figure and as one in the whole show, so the two have to keep the same origin.
constexpr Vec2 kBagAt{170, -30};

// The Buddha of the show, with his three boards: the odds that he carried, the win, and the dragons' multiplier.
class PrayingBuddha : public Component {
public:
    Ref<Node> figure, board1, board2, board3;

    // Has to run before the other methods, which use the boards, the poses and the copied draw
    // that are set up here. The boards are kept out of the figure, so the figure can fade or
    // flicker alone.
    void Build(const BuddhaDraw& draw) {
        draw_ = draw;
        figure = AddNode(*this, "Figure");
        AddAura(figure, {0, 40}, 700, kGoldTheme.light);
        AddPicture(figure, "Show_Lotus", {0, -95}, 330);
        Node& body = AddPicture(figure, FishIcon(EFishType::Buddha), {0, 50}, 330).GetNode();
        bag_ = Hidden(AddPicture(figure, "Show_LuckyBag", kBagAt, 190)).GetNode();
        // The lengths of these clips come back as waits in the routines: 0.46 for getting ready to
        // dig, 1.5 for the carp, 1.73 for the wyrm, 1.17 for the coins. Change them together. The
        // turns join up too: digging holds -16, and the three prize clips start from there and
        // return to 0.
        poses_ = figure->Add<Skeleton>();
        poses_->Add(Clip("Buddha01_Pray", 0.62).On(body).Pulse(0.2f))
            .Add(Clip("Buddha02_PrayLoop", 1.92).On(body).Bob({0, 8}))
            .Add(Clip("Buddha03_LuckyBagAppear", 2.33).On(*bag_).During(1, 1.6).Pop())
            .Add(Clip("Buddha04_DanceLoop", 0.8).On(body).Sway(8).Hop(18, 2).On(*bag_).Squash())
            .Add(Clip("Buddha05_ReadyToDig", 0.46).On(body).Turn(0, -16))
            .Add(Clip("Buddha06_DigLoop", 0.48).On(body).Turn(-16, -16).Sway(4).On(*bag_).Shake(9, 4).Squash(0.14f))
            .Add(Clip("Buddha08_Carp", 1.5).On(body).Turn(-16, 0).Hop(24, 1).On(*bag_).Squash())
            .Add(Clip("Buddha09_SunWyrm", 1.73).On(body).Turn(-16, 0).Pulse(0.12f).On(*bag_).Shake(12, 6))
            .Add(Clip("Buddha11_Coin", 1.17).On(body).Turn(-16, 0).Hop(12, 2).On(*bag_).Squash(0.1f))
            .Add(Clip("Buddha10_ReadyToPray", 0.63).On(*bag_).Shrink());
        Pose("Buddha02_PrayLoop", true);

        board1 = AddBoard("BuddhaOdds", fmt::format("*{}", draw.startOdd), {0, 240}, 170, B1T);
        // The win and the multiplier stay hidden until a show fades them in.
        board2 = Hidden(AddBoard("BuddhaWin", "0", {0, -150}, 330, B2T));
        board3 = Hidden(AddBoard("BuddhaMultiplier", "*1", {200, -150}, 150, B3T));
    }

    void Pose(std::string_view clip, bool loop = false) { poses_->SetAnimation(0, clip, loop); }

    // The odds run down as the win runs up.
    void ChangeBoard() {
        // With a bet of 2 and odds of 50, the odds fall from 50 to 0 in the 1.5 s in which the win
        // climbs from 0 to 100.
        Tweens::Value(*B1T, draw_.startOdd, 0, 1.5, [this](double odds) { B1T->SetText(Times(odds)); });
        CountWin(draw_.bet * draw_.startOdd, 1.5);
    }

    void TakeOutBag() {
        Tweens::Fade(*board1, 0, 0.5);
        bag_->SetActive(true);
        Pose("Buddha03_LuckyBagAppear");
        // Queued behind the bag's 2.33 s clip, so the dance begins by itself when the bag is out.
        poses_->AddAnimation(0, "Buddha04_DanceLoop", true);
    }

    // Returns at once and finishes by itself: the bag is hidden when its shrinking clip ends, and
    // the praying clip starts then.
    void PutBagAway() {
        Pose("Buddha10_ReadyToPray");
        After(0.63, [this] {
            bag_->SetActive(false);
            Pose("Buddha01_Pray");
        });
    }

    // When another player caught him, a dragon's wave is half a second shorter.
    Routine DrawWaves(bool isOwnShow) {
        // The waves are played strictly in order. For coins and carps the value is odds, to be
        // multiplied by the bet; for a dragon it is the multiplier that the board is to show.
        for (const BuddhaDraw::Wave wave : draw_.waves) {
            MusicMessage::SpecialFish_Buddha_Dig();
            Pose("Buddha05_ReadyToDig");
            co_await Seconds(0.46);
            Pose("Buddha06_DigLoop", true);
            // Two rounds of the 0.48 s digging clip.
            co_await Seconds(0.96);
            if (isOwnShow) Blast(figure, kBagAt, 420, kGoldTheme);
            if (wave.prize == BuddhaDraw::kCoins) co_await DrawCoins(wave.value, isOwnShow);
            if (wave.prize == BuddhaDraw::kCarp) co_await DrawCarp(wave.value, isOwnShow);
            if (wave.prize == BuddhaDraw::kDragon) co_await DrawDragon(wave.value, isOwnShow);
        }
    }

    // The multiplier backs off and rams the win, which gives way and springs back.
    Routine CombineBoards() {
        // The moves are relative, so they work from wherever the boards stand. In the end the
        // multiplier is 50 - 120 + 40 = -30 from its start and the win -20 + 60 = +40.
        co_await Tweens::MoveX(*board3, 50, 1).SetRelative();
        Tweens::MoveX(*board3, -120, 0.2).SetRelative();
        co_await Seconds(0.15);
        MusicMessage::SpecialFish_Buddha_UIConmbineImpact();
        Blast(*this, board2->position.XY(), 600, kGoldTheme);
        // Replaces the sum that the waves built up with the full win of the draw.
        CountWin(draw_.Win(), 0.5);
        Tweens::MoveX(*board2, -20, 0.05).SetRelative();
        // With the 0.15 s above this completes the 0.2 s of the ram. Started sooner, the
        // multiplier's move back would run against it on the same axis.
        co_await Seconds(0.05);
        Tweens::MoveX(*board2, 60, 0.2).SetRelative();
        co_await Tweens::MoveX(*board3, 40, 0.2).SetRelative();
    }

private:
    static constexpr double kWaterTime = 0.35, kLightningTime = 1.5, kShineFade = 0.3;

    static std::string Times(double value) { return fmt::format("*{}", std::lround(value)); }

    // Rays light up behind the multiplier and turn half a circle in three seconds.
    Node& ShineBehind(Node& board) {
        Node& shine = AddLight(*this, "Rays", board.position.XY(), {260, 260}, kGoldTheme.light).GetNode();
        shine.name = "Board3Shiny";
        // Taking the board's own index pushes the board one up, so the rays end up right behind
        // it.
        shine.SetSiblingIndex(board.SiblingIndex());
        shine.alpha = 0;
        Tweens::Fade(shine, 1, kShineFade);
        Tweens::Rotate(shine, 180, 3).SetEase(Ease::Linear);
        return shine;
    }

    // The label is a child of the plate, and the plate is returned, so moving, scaling or fading a
    // board takes its figures along.
    Node& AddBoard(std::string_view name, const std::string& text, Vec2 at, float width, Ref<Text>& label) {
        label = AddNumberPlate(*this, name, text, at, {width, 76});
        return *label->GetNode().Parent();
    }

    // win_ holds the amount last counted to, not the one on display. The next count starts there
    // even if the last is still running: after 100, adding 30 counts from 100 to 130.
    void CountWin(double to, double seconds) {
        MusicMessage::CoinCount(true);
        CountUp(*B2T, std::exchange(win_, to), to, seconds).OnComplete([] { MusicMessage::CoinCount(false); });
    }

    // The winner also sees the amount jump from the board.
    void AddToWin(int odds, bool jumps) {
        // Odds of 15 at a bet of 2 add 30. The dragons' multiplier plays no part here.
        const double amount = draw_.bet * odds;
        CountWin(win_ + amount, 0.5);
        if (!jumps) return;
        Node& jump = AddNumber(board2, "BuddhaAdd", "+" + Score(amount), {35, 20}, 54).GetNode();
        jump.Add<Animator>(Clip("Jump", 1).Slide({}, {0, 60}).During(0.8, 1).FadeOut());
        jump.DestroyAfter(1);
    }

    // A prize leaps out of the bag, hangs over the Buddha, and dives into a board.
    void Leap(const std::string& sprite, float width, const Node& board, double seconds) {
        Node& prize = AddPicture(*this, sprite, kBagAt, width).GetNode();
        Clip clip("Leap", seconds);
        // The points are offsets from the bag, hence the subtraction in the last one. A board at
        // (-50, -150) gives (-220, -120). It is read once, so the board should stand still during
        // the leap.
        clip.Along({{0, 0}, {90, 190}, {-120, 250}, {-380, 130}, board.position.XY() - kBagAt}, Ease::InOutSine);
        prize.Add<Animator>(clip.Zoom({{0, 0.2}, {0.3, 1}, {0.8, 1}, {1, 0.3}}).Sway(16, 3));
        prize.DestroyAfter(seconds);
    }

    Routine DrawCoins(int odds, bool isOwnShow) {
        MusicMessage::SpecialFish_Buddha_Draw_Coin();
        Particles& coins = AddCoinShower(*this, kBagAt);
        // The node outlives the 1.17 s of pouring, which leaves coins in the air time to fall
        // after the shower has stopped.
        coins.GetNode().DestroyAfter(2.5);
        AddToWin(odds, isOwnShow);
        Pose("Buddha11_Coin");
        co_await Seconds(1.17);
        coins.Stop();
    }

    // At the winner's seat the carp's amount is on the board as it leaps.
    Routine DrawCarp(int odds, bool isOwnShow) {
        // At another seat the amount is counted before the leap, and without the figure that jumps
        // from the board.
        if (!isOwnShow) AddToWin(odds, false);
        MusicMessage::SpecialFish_Buddha_Draw_Carp(true);
        Pose("Buddha08_Carp");
        Leap("Show_Carp", 260, *board2, 1.5);
        co_await Seconds(1.5);
        if (isOwnShow) {
            // The water splashes for a moment only.
            Node& water = AddNode(*this, "Water");
            Blast(water, board2->position.XY(), 520, kSeaTheme);
            water.DestroyAfter(kWaterTime);
            AddToWin(odds, true);
            MusicMessage::SpecialFish_Buddha_Catch();
        }
        Pose("Buddha04_DanceLoop", true);
        // Two rounds of the 0.8 s dance before the next wave digs.
        co_await Seconds(1.6);
        MusicMessage::SpecialFish_Buddha_Draw_Carp(false);
    }

    // Only the winner sees the dragon strike its board.
    Routine DrawDragon(int multiplier, bool isOwnShow) {
        Pose("Buddha09_SunWyrm");
        MusicMessage::SpecialFish_Buddha_Draw_Dragon(true);
        Leap("Show_Wyrm", 380, *board3, 1.73);
        co_await Seconds(1.73);
        if (isOwnShow) {
            Node& shine = ShineBehind(*board3);
            MusicMessage::SpecialFish_Buddha_Catch();
            MusicMessage::CoinCount(true);
            // Counts from the multiplier shown so far to the new one, which replaces it: after 2,
            // a dragon of 5 runs from 2 to 5.
            Tweens::Value(*B3T, std::exchange(multiplier_, multiplier), multiplier, 0.2, [this](double odds) {
                B3T->SetText(Times(odds));
            }).OnComplete([] { MusicMessage::CoinCount(false); });
            co_await Seconds(0.5);
            // Not waited for: the bolts go on for 1.5 s, into the dance that follows.
            Thunder(*this, board3->position.XY(), 420, kGoldTheme.light, kLightningTime);
            co_await Seconds(0.4);
            Tweens::Fade(shine, 0, kShineFade);
            shine.DestroyAfter(kShineFade);
        } else {
            co_await Seconds(0.4);
        }
        Pose("Buddha04_DanceLoop", true);
        co_await Seconds(1.6);
        MusicMessage::SpecialFish_Buddha_Draw_Dragon(false);
    }

    BuddhaDraw draw_;
    // The amount that the win board was last told to reach.
    double win_ = 0;
    // Matches the "*1" that Build writes on the board.
    int multiplier_ = 1;
    Ref<Skeleton> poses_;
    Ref<Node> bag_;
    Ref<Text> B1T, B2T, B3T;
};

class Fish_Buddha : public SpecialFish {
public:
    // Set by BuildBuddha. Board() goes through it to find the plate, so it must be there before
    // Init runs.
    Ref<Text> Board1Text;

    // Paths 1 and 2 go right and the others left; the turned view swaps them.
    void Init() override {
        body->mirrored = (fishInfo.extraInfoNum > kLastRightwardPath) != CameraControl::IsReverse();
        // Both shows put the board away, one by fading it to nothing and the other by hiding it,
        // so a Buddha that swims again needs both undone.
        Board().SetActive(true);
        Board().alpha = 1;
        ReciveInfo(fishInfo.extraInfo);
    }

    // The odds are the second field: "7,50" shows "*50". A text that is already shown is skipped,
    // and after the catch the board is left to the show.
    void ReciveInfo(const std::string& info) override {
        if (isDead || info == shownInfo_) return;
        shownInfo_ = info;
        Board1Text->SetText("*" + FieldOf(info, ',', 1));
    }

    void Dead(PlayerController& seat, double caughtWin, double caughtBet, const std::string& info) override {
        if (isDead) return;
        const std::optional<BuddhaDraw> draw = ReadBuddhaDraw(info);
        TakeCatch(seat, caughtWin, caughtBet);
        // The catch stands even if the draw cannot be read. The win held is then the one that came
        // with the catch, and no show is started.
        HoldWin(draw ? draw->Win() : win);
        if (!Readable(draw.has_value(), info)) return;
        // The board is about to show the odds of the draw instead. Forgetting the text makes the
        // next Init write its own, even if it is the same as before.
        shownInfo_.reset();
        Board1Text->SetText(fmt::format("*{}", draw->startOdd));
        // The choice is made by the seat: the player's own gets the full screen, another one the
        // shorter show on the stage.
        StartShow(seat.IsMain() ? AwardShow(*draw) : OtherPlayerAwardShow(*draw));
    }

private:
    static constexpr float kSwimmingScale = 0.8f;
    static constexpr int kLastRightwardPath = 2;

    Routine Shudder() {
        MusicMessage::SpecialFish_Buddha_Catch();
        Tremble(*this, 0.5f, 1.25);
        co_await Seconds(2);
        MusicMessage::BossCoinJump();
        Game().CoinEFX->GoldenCoinEFX(Place());
        co_await Seconds(0.5);
        // Not waited for, so the praying Buddha appears while the swimming one is still fading.
        PlayFadeOut(2);
    }

    Node& Board() const { return *Board1Text->GetNode().Parent(); }

    // The winner's Buddha comes in over half a second, and his odds take a second while those on the swimming Buddha
    // fade. At another seat he flickers in over one, and the odds that he swam with stay as they are.
    PrayingBuddha& AddPrayingBuddha(Node& parent, const BuddhaDraw& draw, bool isOwnShow) {
        auto& buddha = AddNode(parent, "PrayingBuddha", Place()).Add<PrayingBuddha>();
        buddha.Build(draw);
        buddha.GetNode().SetScale(kSwimmingScale);
        if (isOwnShow) {
            FadeIn(buddha, 0.5);
            FadeIn(buddha.board1, 1);
            Tweens::Fade(Board(), 0, 1);
        } else {
            FadeIn(buddha.figure, 1).SetEase(Ease::InBounce);
            // Done after the scaling above, which would otherwise shift the board. Since the
            // swimming board is hidden at the same moment, the odds do not seem to move.
            buddha.board1->SetWorldPosition(Board1Text->GetNode().WorldPosition());
            Board().SetActive(false);
        }
        return buddha;
    }

    // Takes the draw by value: the one in Dead is a local, gone while this routine still waits.
    Routine AwardShow(BuddhaDraw draw) {
        MusicMessage::PlayBuddhaBGM(0, false);
        co_await Shudder();
        MusicMessage::SpecialFish_Buddha_Declare(true);
        // The temple and the heaven are added before the Buddha so that they lie behind him,
        // though they are shown long after.
        Node& temple = Hidden(AddNode(Overlay(), "Temple"));
        Node& heaven = Hidden(AddHeaven());
        PrayingBuddha& buddha = AddPrayingBuddha(Overlay(), draw, true);
        co_await Seconds(3.16);
        co_await Tweens::Move(buddha.GetNode(), Vec2(0, 30), 1);

        MusicMessage::AwardTitle_Buddha();
        Node& logo = AddPicture(Overlay(), NameRibbon(type), {}, 440).GetNode();
        // It opens at the winner's seat from a tenth of its size, and is fully there in a second.
        logo.SetWorldPosition(AwardPlayerCtrl->YourPosition->WorldPosition());
        logo.SetScale(0.1f);
        logo.alpha = 0;
        Tweens::Scale(logo, 1, 2);
        Tweens::Fade(logo, 1, 1);
        co_await RaiseTemple(temple);
        FadeIn(buddha.board2, 0.5);
        co_await Seconds(1);
        buddha.ChangeBoard();
        co_await Seconds(3);
        Throb(buddha.board2, 1.4f, 0.5, 0.45);
        co_await Seconds(1.5);
        // Takes twice as long as the temple's fade, which alone is waited for, so the heaven is
        // still brightening when the bag comes out.
        FadeIn(heaven, 2);
        co_await Tweens::Fade(temple, 0, 1);

        buddha.TakeOutBag();
        FadeIn(buddha.board3, 0.8);
        // Makes room for the multiplier. The win is 330 wide, so at x = 0 it reaches to 165, past
        // the multiplier's left edge at 125; at -50 it ends at 115.
        Tweens::MoveX(*buddha.board2, -50, 0.8);
        co_await Seconds(1);
        MusicMessage::SpecialFish_Buddha_ShowBag();
        // With the second above this is the 2.33 s that the bag takes to appear. The 1.6 s after
        // it are two rounds of the dance.
        co_await Seconds(1.33);
        MusicMessage::SpecialFish_Buddha_Catch();
        co_await Seconds(1.6);
        co_await buddha.DrawWaves(true);
        co_await Bless(buddha);

        // The logo stays at the winner's seat to the end.
        Tweens::Fade(heaven, 0, 1);
        Tweens::Fade(*buddha.figure, 0, 0.5);
        co_await Seconds(2);
        Tweens::MoveWorld(*buddha.board2, AwardPos, 1);
        co_await Seconds(2.5);
        MusicMessage::PlayBuddhaBGM(0, true);
    }

    Node& AddHeaven() {
        Node& heaven = AddNode(Overlay(), "Heaven");
        AddVeil(heaven, Rgb(0x5A1406, 0.85f));
        AddAura(heaven, {0, 60}, 1900, Rgb(0xFF9A2E));
        for (int cloud = 0; cloud < 9; ++cloud) {
            // Nine clouds from x = -680 to 680, lowest in the middle: the fifth lies at -330, the
            // first at -330 + 104 = -226. Odd ones sit 40 higher.
            const Vec2 at(-680 + 170 * cloud, -330 + 40 * (cloud % 2) + 26 * std::abs(cloud - 4));
            Loop(AddPicture(heaven, "Show_Cloud", at, 380), Clip("Drift", 4 + cloud % 3).Bob({26, 6}));
        }
        AddMotes(heaven, "Show_Lotus", {}, kScreen, 6);
        return heaven;
    }

    static Routine RaiseTemple(Node& temple) {
        AddVeil(temple, Gray(0, 0.55f));
        // Starts with its centre under the lower edge of the screen, which is at -384, and rises
        // from there.
        Node& hall = AddPicture(temple, "Show_Temple", {0, -425}, 720).GetNode();
        FadeIn(temple, 0.1);
        Tweens::MoveY(hall, 40, 1);
        co_await Seconds(1.5);
        for (const int side : {-1, 1}) {
            // At 950 a wyrm 420 wide begins at 740, outside the screen's edge at 683. The left one
            // is mirrored and comes first; the right one waits until it has arrived.
            Node& wyrm = AddPicture(temple, "Show_Wyrm", {side * 950, -20}, 420).GetNode();
            wyrm.scale.x = static_cast<float>(side);
            co_await Tweens::MoveX(wyrm, side * 450.f, 1);
        }
    }

    static Routine Bless(PrayingBuddha& buddha) {
        MusicMessage::SpecialFish_Buddha_UICombine();
        buddha.PutBagAway();
        co_await Seconds(0.63);
        MusicMessage::SpecialFish_Buddha_Declare(false);
        // With the 0.63 s above this covers the bag's shrinking and the 0.62 s praying clip that
        // PutBagAway starts after it.
        co_await Seconds(0.62);
        // The halo flares up to eight times its size and is gone again in 0.6 s.
        Node& halo = AddLight(buddha, "Glow", {0, 50}, {190, 190}, kGoldTheme.light).GetNode();
        halo.name = "Halo";
        halo.SetScale(0.5f);
        halo.alpha = 0;
        Tweens::Scale(halo, 8, 0.6);
        co_await Tweens::Fade(halo, 1, 0.3);
        co_await Tweens::Fade(halo, 0, 0.3);
        halo.Destroy();
        for (const Ref<Node>& board : {buddha.board2, buddha.board3}) Tweens::MoveY(*board, 20, 0.5).SetRelative();
        co_await Seconds(0.5);
        co_await buddha.CombineBoards();
        Tweens::Fade(*buddha.board3, 0, 0.5);
        co_await Seconds(3);
    }

    // Takes its own copy of the draw, like AwardShow. Everything here is on the stage, and the
    // multiplier board stays hidden, so the boards are not rammed together.
    Routine OtherPlayerAwardShow(BuddhaDraw draw) {
        co_await Shudder();
        PrayingBuddha& buddha = AddPrayingBuddha(Stage(), draw, false);
        co_await Seconds(2.2);
        MusicMessage::SpecialFish_Buddha_Declare(true);
        co_await Seconds(1);
        Tweens::Scale(buddha.GetNode(), 0.5f, 1);
        co_await Tweens::MoveWorld(buddha.GetNode(), AwardPos, 1);
        FadeIn(buddha.board2, 0.5);
        co_await Seconds(1);
        buddha.ChangeBoard();
        co_await Seconds(3);
        Tweens::Scale(*buddha.board2, 1.5f, 1.5);
        co_await Seconds(2);
        Tweens::Scale(*buddha.board2, 1, 1);
        co_await Seconds(1);
        buddha.TakeOutBag();
        // The same 2.33 s for the bag and 1.6 s of dancing as in the winner's show.
        co_await Seconds(3.93);
        co_await buddha.DrawWaves(false);
        MusicMessage::SpecialFish_Buddha_Declare(false);
        buddha.PutBagAway();
        co_await Seconds(2.6);
    }

    // Empty when no text counts as shown, which is not the same as having shown an empty text.
    std::optional<std::string> shownInfo_;
};

}  // namespace

// The seat is added before the body, so the aura and the lotus lie under him.
void BuildBuddha(Node& node) {
    auto& buddha = node.Add<Fish_Buddha>();
    Node& seat = buddha.AddUpright("Seat");
    AddAura(seat, {0, 20}, 480, kGoldTheme.light);
    AddPicture(seat, "Show_Lotus", {0, -110}, 260);
    buddha.AddBody(FishIcon(EFishType::Buddha), Gait::Scuttle, {260, 260}).sway = 0.3f;
    buddha.AddAttackPoints(70);
    buddha.Board1Text = AddNumberPlate(buddha.AddUpright("Board"), "BuddhaBoard", "", {0, 152}, {136, 56});
}

}  // namespace gh::fish
