// The whales, the giant fish, the lobster, the squid and the dancing lion.
#include "base/Strings.h"
#include "games/fish/FishGame.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/special/SpecialFish.h"

namespace gh::fish {
namespace {

using enum EFishType;

// An empty text catches it; "3" is a star award. Where every catch takes it, its text is not read. Its coins burst as
// it comes within a tenth of a unit of the seat.
class Fish_Whale : public SpecialFish {
public:
    static constexpr float kArrival = 0.1f * kUnit;

    void Dead(PlayerController& seat, double caughtWin, double caughtBet, const std::string& info) override {
        // With whalesTakeEveryCatch set, both tests on the text drop out, so even "3" catches a
        // whale that is not dead yet.
        const bool readsText = !Game().edition.whalesTakeEveryCatch;
        // A star award is not a catch: "3" is not empty, so the line below returns before the
        // catch is taken.
        if (readsText && FieldOf(info, ';', 0) == "3") StartRoutine(AwardStar(*this, seat, caughtWin));
        if ((readsText && !info.empty()) || isDead) return;
        // AwardShow is passed no seat or win. It reads win, updateCredit and AwardPos from the
        // fish, so the catch has to be taken first.
        TakeCatch(seat, caughtWin, caughtBet);
        StartShow(AwardShow());
    }

private:
    Routine AwardShow() {
        body->thrashes = true;
        MusicMessage::Dead(type);
        if (Game().edition.caughtWhalesSquareUp) GetNode().rotation.z = TurnAngle(0);
        MoveToPlayer();
        // The flight eases out, so this comes before it ends, the sooner the nearer the seat.
        co_await Until([this] { return Distance(Place(), AwardPos) < kArrival; });
        if (Game().edition.whalesFountCoins) AddCoinShower(Stage(), AwardPos);
        AwardPlayerCtrl->CoinEFX(win, Place(), updateCredit, AwardText::CountUp);
        co_await Seconds(3);
        MusicMessage::AddScore_GetWhale();
        // The fish and the stage fade over the same half second, so waiting for the stage covers
        // both.
        PlayFadeOut(0.5);
        co_await Tweens::Fade(Stage(), 0, 0.5);
    }
};

// "1;multiplier" catches it, and shows the multiplier; "3" is a star award.
class MultiplierFish : public SpecialFish {
public:
    void Dead(PlayerController& seat, double caughtWin, double caughtBet, const std::string& info) override {
        const std::string catchKind = FieldOf(info, ';', 0);
        // The squid has no star award. For it "3" falls through to the next test and is ignored.
        if (catchKind == "3" && type != CritKingSquid) StartRoutine(AwardStar(*this, seat, caughtWin));
        if (catchKind != "1" || isDead) return;
        const std::optional<int> multiplier = ParseInt(FieldOf(info, ';', 1));
        // The number is checked before the catch is taken: "1;50" starts the show with 50, while
        // "1;abc" leaves the fish uncaught.
        if (!Readable(multiplier.has_value(), info)) return;
        TakeCatch(seat, caughtWin, caughtBet);
        StartShow(AwardShow(*multiplier));
    }

protected:
    // Runs after the catch is taken. An override is handed the multiplier from the text, and reads
    // the win and the seat from the fish.
    virtual Routine AwardShow(int totalMult) = 0;

    // The squid and the lobster call this once their number is at the seat or on its way there;
    // Fish_CritFish shows a star title instead.
    void ShowTitle() { TitlesOf(*AwardPlayerCtrl).AwardSpecialTitleCtrl(type, "", win, 0); }
};

class Fish_CritFish : public MultiplierFish {
public:
    // Sparkles rather than coins, which would read as a win.
    void AddMotesOver(Vec2 area) { motes_ = AddMotes(*this, "Show_Crystal", {}, area, area.x / 32).GetNode(); }

    // AwardShow switches the motes off, so a fish that swims again needs them back. Without a call
    // to AddMotesOver there are none to switch.
    void Init() override {
        MultiplierFish::Init();
        if (motes_) motes_->SetActive(true);
    }

private:
    static constexpr int kRingBelowTheFish = 2;

    Routine AwardShow(int totalMult) override {
        body->thrashes = true;
        MusicMessage::Dead(type);
        // The blast gets a node of its own so that it can be hidden as a whole at 0.4 s, halfway
        // through its 0.8 s, in editions that end it early.
        Node& explosion = AddNode(Stage(), "FXExplos");
        Blast(explosion, Place(), 520, kGoldTheme);
        Node& circle = AddNode(Stage(), "AwardCircle", Place());
        // With the fish on layer 24 the ring sorts at 22.
        if (Game().edition.critRingUnderTheFish) SetSorting(circle, kind->layer - kRingBelowTheFish);
        AddAura(circle, {}, 420, kGoldTheme.light);
        AddPicture(circle, "Show_Medal", {}, 220);
        Text& text = AddNumber(circle, "CritMultiplier", std::to_string(totalMult), {}, 84);
        // The throb takes the ring from 0 to 1.3 at 0.2 s and back to 1 at 0.4 s. The number is
        // its child, so the scales multiply: at 0.2 s it stands at 1.6 of its own, about 2.08 in
        // all.
        circle.SetScale(0);
        Throb(circle, 1.3f, 0.2, 0.2);
        // The number swells on its own a moment after the ring, and settles with it.
        Tweens::Sequence(text.GetNode())
            .AppendInterval(0.1)
            .Append(Tweens::Scale(text.GetNode(), 1.6f, 0.1))
            .Append(Tweens::Scale(text.GetNode(), 1, 0.2));
        co_await Seconds(0.2);
        Particles& coins = AddCoinShower(circle, {});
        // Puts the coins behind the aura, the medal and the number, which were added before them.
        // As children of the ring they also shrink and fly with it.
        coins.GetNode().SetAsFirstSibling();
        co_await Seconds(0.2);
        if (Game().edition.critExplosionEndsEarly) explosion.SetActive(false);
        if (motes_) motes_->SetActive(false);
        PlayFadeOut(0.5);
        Loop(text, Clip("CritFishAwadTextLoop", 0.5).Pulse(0.15f));
        co_await Seconds(2);
        coins.Stop(true);
        TitlesOf(*AwardPlayerCtrl).AwardStarTitleCtrl(type, win);
        // These three run together and last equally long, so waiting for the flight is enough to
        // see the ring gone.
        Tweens::Scale(circle, 0, 0.25);
        Tweens::Fade(circle, 0, 0.25);
        co_await Tweens::MoveWorld(circle, AwardPos, 0.25);
    }

    Ref<Node> motes_;
};

class Fish_CritKingSquid : public MultiplierFish {
    Routine AwardShow(int totalMult) override {
        // The tremble runs beside the 2.9 s shrink and outlasts it by 0.1 s, which is just the
        // time that the fish takes to fade out below.
        Tremble(*this, 0.15f, 3, 30);
        MusicMessage::SpecialFish_CritKingSquid_ReadySpalsh();
        co_await Tweens::Scale(GetNode(), 0.9f, 2.9).SetEase(Ease::InBounce);
        PlayFadeOut(0.1);
        Blast(Stage(), Place(), 900, ThemeOf(King_Mermaid));
        Blast(Stage(), Place(), 700, kGoldTheme);
        MusicMessage::SpecialFish_CritKingSquid_Spalsh();
        co_await Seconds(0.1);
        MusicMessage::SpecialFish_CritKingSquid_Coin();
        // Together with the 0.1 s above this makes a full second, so both blasts, 0.8 s long, are
        // over before the number appears.
        co_await Seconds(0.9);

        Node& text = AddNumber(Stage(), "SquidMultiplier", fmt::format("X{}", totalMult), Place(), 120).GetNode();
        ScaleIn(text, 0.35, Ease::OutBack);
        co_await Seconds(1);
        Tweens::MoveWorld(text, AwardPos, 0.5);
        // The flight takes half of this second; for the other half the number rests at the seat
        // before it shrinks away.
        co_await Seconds(1);
        Tweens::Scale(text, 0, 0.3);
        Tweens::Fade(text, 0, 0.3);
        ShowTitle();
        co_await Seconds(1);
    }
};

class Fish_GeneralLobster : public MultiplierFish {
public:
    // Under its body, turning.
    void AddMagicCircle() {
        magicCircle_ = &Loop(AddMagicCircleTo(GetNode(), {}), Clip("Turn", 2).Spin());
        magicCircle_->SetSiblingIndex(kUnderTheBody);
    }

    // Undoes what AwardShow did to the fish's own circle, which ends at scale 0 and in front of
    // the body. Tweens still running are killed first, or they would go on overwriting the scale
    // set here.
    void Init() override {
        MultiplierFish::Init();
        if (!magicCircle_) return;
        Tweens::Kill(*magicCircle_);
        magicCircle_->SetScale(1);
        magicCircle_->SetSiblingIndex(kUnderTheBody);
    }

    // A show that is cut short may not have reached its own ReleaseCoins, and its coins would stay
    // where they are.
    void FishEnd() override {
        ReleaseCoins();
        MultiplierFish::FishEnd();
    }

private:
    static constexpr int kExplosions = 15;
    static constexpr double kExplosDuration = 0.2;
    static constexpr int kUnderTheBody = 1;  // over its aura

    static Node& AddMagicCircleTo(Node& parent, Vec2 at) {
        return AddLight(parent, "Show_MagicCircle", at, {320, 320}, kWhite).GetNode();
    }

    Routine AwardShow(int totalMult) override {
        // A lobster that swims over a circle uses that one up; otherwise a new one opens on the
        // stage, where the fish is.
        Node& circle = magicCircle_ ? *magicCircle_ : Loop(AddMagicCircleTo(Stage(), Place()), Clip("Turn", 2).Spin());
        if (magicCircle_) circle.SetAsLastSibling();
        MusicMessage::SpecialFish_GeneralLobster_Magic();
        Tweens::Scale(circle, 1.65f, 0.5);
        co_await Seconds(0.7);
        Tweens::Scale(circle, 0, 0.4);
        // Shorter than the shrink, so the number and the shake begin while the circle is in its
        // last 0.1 s.
        co_await Seconds(0.3);

        Node& fireworks = AddNode(Stage(), "Fireworks");
        Text& text = AddNumber(Stage(), "LobsterMultiplier", "1", Place(), 130);
        // Sorted over the coins, or the heaps that the explosions leave would cover it.
        SetSorting(text, order::kCoins + 1);
        ScaleIn(text, 0.35, Ease::OutBack);
        CameraControl::ShakeCamera(0.2f, 0.15f, 20);
        co_await Seconds(0.3);

        // Counts to half while the explosions go off. It lasts 14 x 0.2 = 2.8 s and so ends as the
        // fifteenth begins. A multiplier of 75 stops at 37, since the division drops the half, and
        // the last count below goes from 37 to 75.
        Count(text, 1, totalMult / 2, kExplosDuration * (kExplosions - 1));
        for (int explosion = 0; explosion < kExplosions; ++explosion) {
            FireWork(fireworks, explosion == 0 || explosion == kExplosions - 1);
            Throb(text, 1.2f, kExplosDuration / 2, kExplosDuration / 2, 1, Ease::OutBack);
            co_await Seconds(kExplosDuration);
        }
        co_await Seconds(0.5);
        Count(text, totalMult / 2, totalMult, kExplosDuration);
        co_await Throb(text, 1.2f, kExplosDuration, kExplosDuration, 1, Ease::OutBack);

        PlayFadeOut(0.5);
        co_await Seconds(0.2);
        Tweens::MoveWorld(text.GetNode(), AwardPos, 0.9);
        // The number is still flying when the title and the coins start. This wait and the next
        // make 1 s against its 0.9 s, so it has landed before it swells and fades.
        co_await Seconds(0.25);
        ShowTitle();
        ReleaseCoins();
        co_await Seconds(0.75);
        Tweens::Fade(text.GetNode(), 0, 0.3);
        Tweens::Scale(text.GetNode(), 1.5f, 0.3);
        co_await Seconds(1);
    }

    // Tweens a fraction and shows it rounded to a whole number. The callback holds the text by
    // reference, so the text has to outlive the count.
    static void Count(Text& text, int from, int to, double seconds) {
        Tweens::Value(text, from, to, seconds, [&text](double at) { text.SetText(std::to_string(std::lround(at))); });
    }

    void FireWork(Node& parent, bool atCentre) {
        // The first and the last explosion are at the centre and full size; those between are
        // scattered by up to three units each way, at a fifth of the size or more.
        const Vec2 at = Place() + (atCentre ? Vec2() : Vec2(Random::Range(-3, 3), Random::Range(-3, 3)) * kUnit);
        MusicMessage::SpecialFish_GeneralLobster_Explos();
        Blast(parent, at, 620 * (atCentre ? 1 : Random::Between(0.2f, 1)), kFireTheme);
        MusicMessage::SpecialFish_GeneralLobster_Coin();
        // The coins stay where they burst and are kept in the list, so that ReleaseCoins can let
        // all the heaps go at once.
        AwardCoinObjs.push_back(
            Game().CoinEFX->PoolUse(AwardPlayerCtrl->PlayerSeat, win, at, false, AwardText::Stay, AwardPos));
        CameraControl::ShakeCamera(0.15f, 0.15f, 20);
    }

    // The list is emptied before the loop, so a second call, as when FishEnd follows a finished
    // show, does not reach coins that were already let go.
    void ReleaseCoins() {
        for (const Ref<AwardCoinManager>& coins : std::exchange(AwardCoinObjs, {})) coins->SetStay(false);
    }

    std::vector<Ref<AwardCoinManager>> AwardCoinObjs;
    Ref<Node> magicCircle_;
};

// Its script text chooses its colour, and any text catches it.
class Fish_DanceLion : public SpecialFish {
public:
    void Init() override {
        SpecialFish::Init();
        const std::string& skin = fishInfo.extraInfo;
        body->sprite = FindSprite(skin == "0"   ? "Show_LionB"
                                  : skin == "1" ? "Show_LionW"
                                  : skin == "2" ? "Show_LionR"
                                                : "Show_LionG");
    }

    // The paths from 11 on run the other way, and so does every path in the turned view.
    void Tick(float dt) override {
        // Path 11 is mirrored in the normal view and not in the turned one; path 10 is the
        // reverse. This is set again on each tick, but not once the lion is dead, or it would undo
        // the facing that AwardShow sets.
        if (!isDead) body->mirrored = (fishInfo.extraInfoNum > kLastPathOneWay) != CameraControl::IsReverse();
        SpecialFish::Tick(dt);
    }

    void Dead(PlayerController& seat, double caughtWin, double caughtBet, const std::string&) override {
        if (isDead) return;
        TakeCatch(seat, caughtWin, caughtBet);
        StartShow(AwardShow());
    }

private:
    static constexpr int kLastPathOneWay = 10;

    Routine AwardShow() {
        body->thrashes = true;
        MusicMessage::DanceLion_Award();
        co_await Tweens::MoveWorld(GetNode(), AwardPos, 0.5);
        // The target is its own position, so it hops on the spot. That position is read after the
        // flight has ended, and is therefore the one at the seat.
        co_await Tweens::Jump(GetNode(), GetNode().position, 60, 5, 2.5);
        body->thrashes = false;
        MusicMessage::DanceLion_Award2();
        AwardPlayerCtrl->CoinEFX(win, Place(), updateCredit, AwardText::CountUp);
        co_await Seconds(2);
        // It spins away facing its own way, whichever way it swam.
        body->mirrored = false;
        // The shrink is longer than the spin and the fade, so the lion has vanished before it
        // reaches nothing, and the show ends with the fade.
        Tweens::Scale(GetNode(), 0, 0.8);
        Tweens::Rotate(GetNode(), GetNode().rotation.z + 135, 0.5);
        co_await Tweens::Fade(GetNode(), 0, 0.5);
    }
};

// Adds the aura before the body, which leaves it lowest. Sibling index 1, used for the lobster's
// circle and the lion's cloth, relies on that. The aura is 1.35 times the body: 405 for the
// lobster's 300.
template <class T>
T& Build(Node& node, EFishType type, Gait gait, float size, bool shines = true) {
    T& fish = node.Add<T>();
    if (shines) AddAura(node, {}, size * 1.35f, ThemeOf(type).light);
    fish.AddBody(FishIcon(type), gait, {size, size}).beat = 0.9f;
    return fish;
}

void BuildDanceLion(Node& node) {
    constexpr int kFolds = 4;
    auto& lion = Build<Fish_DanceLion>(node, Activy_DanceLion, Gait::Scuttle, 190);
    lion.followsScriptTime = false;
    for (int fold = 1; fold <= kFolds; ++fold) {
        // The folds trail behind the head at x = -67, -109, -151 and -193, and narrow from 146 to
        // 104. Each goes in at index 1, so it lies under the one before it. Later folds swing
        // wider and slower, which makes the cloth ripple.
        Node& cloth = AddPicture(node, "Show_Coil_red", {-25 - 42 * fold, 0}, 160.f - 14 * fold).GetNode();
        Loop(cloth, Clip("Dance", 0.8 + 0.07 * fold).Bob({0, 5 * fold})).SetSiblingIndex(1);
    }
}

void BuildSpecial(Node& node, EFishType type) {
    switch (type) {
        case KillerWhale:
        case GoldenWhale:
            return Build<Fish_Whale>(node, type, Gait::Swim, 320, type == GoldenWhale).AddAttackPoints(100);
        case GeneralLobster: {
            auto& lobster = Build<Fish_GeneralLobster>(node, type, Gait::Glide, 300);
            if (Game().edition.lobsterSwimsOverItsCircle) lobster.AddMagicCircle();
            return lobster.AddAttackPoints(90);
        }
        case CritKingSquid: {
            auto& squid = Build<Fish_CritKingSquid>(node, type, Gait::Drift, 290);
            squid.body->hasShadow = !Game().edition.squidCastsNoShadow;
            return squid.AddAttackPoints(70);
        }
        case Buddha: return BuildBuddha(node);
        case Activy_DragonBoat: return BuildDragonBoat(node);
        case Activy_MoonRabbit: return BuildMoonRabbit(node);
        case Activy_DanceLion: return BuildDanceLion(node);
        // Takes whatever type is not named above, so a new special fish without its own case is
        // built as a Fish_CritFish.
        default: {
            constexpr float kCritSize = 230;
            auto& fish = Build<Fish_CritFish>(node, type, Gait::Swim, kCritSize);
            if (Game().edition.critFishCarriesMotes) fish.AddMotesOver({kCritSize, kCritSize / 2});
        }
    }
}

}  // namespace

// The build function runs after this one has returned, so it holds the type by value.
FishKind SpecialKind(EFishType type) {
    constexpr int kLayer = 24, kBuddhaLayer = 28;
    return {.type = type,
            .paths = {.path = type == Buddha ? kKingPaths : kBigPaths},
            .layer = type == Buddha ? kBuddhaLayer : kLayer,
            .build = [type](Node& node) { BuildSpecial(node, type); }};
}

}  // namespace gh::fish
