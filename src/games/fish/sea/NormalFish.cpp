/*
 * Takes a fish from its swim to its payout and removal, including the two special catches that
 * take others along. Tick moves it along its path until Dead takes over and picks one routine by
 * type and catch text. A special catch parses its text and calls Dead on the listed fish with a
 * text of its own, so that they join its show instead of dying plainly. state_ keeps the routines
 * from crossing, and the shows end through FadeAway, which calls FishEnd. Init must undo whatever
 * a show changed before the fish swims again.
 */
#include "games/fish/sea/NormalFish.h"

#include <span>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "games/fish/Effects.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/sea/FishManager.h"

namespace gh::fish {
namespace {

using enum EFishType;

// SheetOf finds a row by its distance from the first one, so the rows of both tables must follow
// the order of EFishType without a gap.
struct Sheet {
    EFishType type;
    Gait gait;
    float beat;
    int poolSize;
};
// Each is drawn over those before it.
constexpr Sheet kSheets[] = {
    {Gurnard, Gait::Swim, 2.6f, 20},
    {ClownFish, Gait::Swim, 2.4f, 16},
    {WingdancerFish, Gait::Swim, 2.1f, 12},
    {PufferFish, Gait::Swim, 1.9f, 6},
    {LionFish, Gait::Swim, 1.5f, 6},
    {FlatFish, Gait::Swim, 1.4f, 4},
    {Lobster, Gait::Glide, 1.8f, 4},
    {SailFish, Gait::Swim, 1.7f, 4},
    {Octopus, Gait::Drift, 0.9f, 3},
    {AnglerFish, Gait::Swim, 1.2f, 3},
    {SeaTurtle, Gait::Glide, 0.7f, 3},
    {SawtoothShark, Gait::Swim, 1.1f, 2},
    {MantaRay, Gait::Glide, 0.6f, 2},
    {GoldenClownFish, Gait::Swim, 1.3f, 2},
    {GoldenWingdancerFish, Gait::Swim, 1.2f, 2},
    {GoldenPufferFish, Gait::Swim, 1.2f, 2},
    {Shark, Gait::Swim, 0.8f, 2},
};
// Where the giants are plain fish.
constexpr Sheet kGiantSheets[] = {
    {GaintClownFish, Gait::Swim, 1.1f, 2},
    {GaintWingdancerFish, Gait::Swim, 1, 2},
    {GaintPufferFish, Gait::Swim, 0.9f, 2},
};

constexpr double kThrashTime = 1;
constexpr double kFadeTime = 0.5;
constexpr double kLingerTime = 1.5;
constexpr double kVortexTime = 5;
constexpr float kVortexSpin = 150;  // degrees a second
constexpr double kChargeTime = 1;
constexpr double kLightningTime = 3;
constexpr double kChainRest = 2;
constexpr float kStrikeSpeed = 10 * kUnit;
// A bolt whose tip is nearer than this to its target counts as having struck.
constexpr float kStrikeReach = 0.5f * kUnit;
// The share of the remaining way that a striking fish drifts in a second: a frame of 0.02 s covers
// 1% of it.
constexpr float kDriftRate = 0.5f;
// A fish that waits longer than this for its chain or its free bullet pays out by itself.
constexpr double kChainPatience = 90, kBulletPatience = 8;
constexpr Color kBallAtRest = Rgb(0x6CD4FF), kBallCharged = Rgb(0xFFE86A);

const Sheet& SheetOf(EFishType type) {
    // Giants are tested first, since their numbers lie past the end of kSheets;
    // GaintWingdancerFish, one after the first giant, gets row 1.
    if (type >= GaintClownFish) return kGiantSheets[ToInt(type) - ToInt(GaintClownFish)];
    return kSheets[ToInt(type) - 1];
}

void AddSheets(FishManager& manager, std::span<const Sheet> sheets) {
    const auto build = [](Node& node) { node.Add<NormalFish>(); };
    for (const Sheet& sheet : sheets) {
        manager.AddKind({.type = sheet.type,
                         .paths = {.path = sheet.type == Shark ? kBigPaths : kSmallPaths},
                         .layer = ToInt(sheet.type),
                         .poolSize = sheet.poolSize,
                         .build = build});
    }
}

// Finds dead fish too, which the chain needs: its members have been through Dead before the first
// bolt flies. A number held by another class of fish gives null.
NormalFish* FindInAnyState(int fishNo) {
    return dynamic_cast<NormalFish*>(Game().fishManager->FindFishNo(fishNo));
}

}  // namespace

// An entry such as 12_3_40 gives fish 12 at odds 40; the middle part is not read. One bad entry
// refuses the whole list, but a `first` past the last field gives an empty list, which callers
// must test for themselves.
std::optional<std::vector<ListedFish>> ReadFishList(const std::vector<std::string>& fields, std::size_t first) {
    std::vector<ListedFish> list;
    for (std::size_t index = first; index < fields.size(); ++index) {
        const std::vector<std::string> parts = Split(fields[index], '_');
        const auto fishNo = ParseInt(parts.front());
        const auto odds = parts.size() > 2 ? ParseInt64(parts[2]) : std::nullopt;
        if (!fishNo || !odds) return std::nullopt;
        list.push_back({*fishNo, static_cast<double>(*odds)});
    }
    return list;
}

NormalFish* NormalFish::FindAlive(int fishNo) {
    NormalFish* fish = FindInAnyState(fishNo);
    return fish != nullptr && !fish->isDead ? fish : nullptr;
}

void NormalFish::OnCreate() {
    vortexMark_ = AddImage(GetNode(), "Vortex", "Sea_Vortex").GetNode();
    KeepSpinning(vortexMark_, -0.6f);
    AddBody(FishIcon(Gurnard), Gait::Swim);
    ball_ = AddLight(GetNode(), "LightningBall", "Sea_LightningBall", {}).GetNode();
    KeepSpinning(ball_, 1.3f);
    beam_ = AddLightningBeam(GetNode(), "Lightning");
}

// The body comes from kind->type, but the vortex mark and the ball go by type, so a special fish
// can wear an ordinary body.
void NormalFish::Init() {
    const Sheet& sheet = SheetOf(kind->type);
    body->sprite = FindSprite(FishIcon(sheet.type));
    body->gait = sheet.gait;
    body->beat = sheet.beat;
    body->SetActive(true);
    const Vec2 size = body->sprite.size;
    body->GetNode().size = size;
    body->GetNode().rotation = {};
    hitAreas.front().shape = BodyShape(sheet.gait, size);

    // The marks are square on the longer side: a body of 200 by 80 gets a vortex mark of 400 and a
    // ball of 280.
    const float width = std::max(size.x, size.y);
    vortexMark_->size = Vec2(width, width) * 2;
    vortexMark_->SetActive(type == Special_Vortex);
    // A scale tween left from an earlier strike would go on resizing the ball and colour it as
    // charged at its end.
    Tweens::Kill(*ball_);
    ball_->size = Vec2(width, width) * 1.4f;
    ball_->SetScale(1);
    ball_->color = kBallAtRest;
    ball_->SetActive(type == Special_LigntningChain);
    beam_->SetActive(false);
    state_ = State::Move;
    chainAction_ = false;
}

void NormalFish::Tick(float dt) {
    // A fish waiting for its chain or bullet still travels on, but the end of its path no longer
    // sends it away.
    if (state_ == State::Waiting) moveCtrler->Update(dt);
    if (state_ != State::Move || Swim(dt)) return;
    if (Game().edition.fishLeaveAtTheirPathsEnd) return FishEnd();
    // Set before the routine starts, so that the next Tick does not start Leave again. The fish
    // can still be caught while it lingers.
    state_ = State::Dying;
    StartRoutine(Leave(), "Leave");
}

Routine NormalFish::Leave() {
    co_await Seconds(kLingerTime);
    FishEnd();
}

void NormalFish::Dead(PlayerController& AwardPlayer, double caughtWin, double caughtBet, const std::string& info) {
    if (isDead) return;
    // Otherwise the FishEnd in Leave would cut the death show short.
    StopRoutine("Leave");
    TakeCatch(AwardPlayer, caughtWin, caughtBet);
    state_ = State::Dying;
    SetLayer(order::kDeadFish);
    const bool isGiant = type >= EFishType::GaintClownFish && type <= EFishType::GaintPufferFish;
    if (!isGiant || Game().edition.hasGiantCatchSound) MusicMessage::Dead(type);

    // These texts come from a catch already under way. A special fish caught by one follows it
    // instead of starting its own show, as the text holds no list to parse.
    const bool isTakenAlong = info == kVortexDead || info == kLightningChainDead || info == kFreeGunAttack;
    if (SpecialRange(type) && !isTakenAlong) {
        StartSpecialCatch(info);
    } else if (info == kVortexDead) {
        StartRoutine(MoveToVortex());
    } else if (isTakenAlong) {
        // Replaces the Dying set above: Tick keeps the fish moving, and FreeGunHitDead will accept
        // it.
        state_ = State::Waiting;
        StartRoutine(WaitToBeFinished(info == kFreeGunAttack ? kBulletPatience : kChainPatience), "Wait");
    } else {
        StartRoutine(DiePlainly(info));
    }
}

void NormalFish::PlayDeadAnim() {
    body->thrashes = true;
}

void NormalFish::PayOut(double amount, bool tellsCredit, AwardText text) {
    AwardPlayerCtrl->CoinEFX(amount, GetPosition(), tellsCredit, text);
}

Routine NormalFish::DiePlainly(std::string info) {
    constexpr float kArrival = 0.1f * kUnit;
    PlayDeadAnim();
    if (!updateCredit) {
        PayOut(win, false, info == "1" ? AwardText::Pulse : AwardText::None);
    } else if (Game().edition.groups.flyToSeat(type)) {
        MoveToPlayer();
        MusicMessage::CoinJump(1);
        // The coins start from the fish's own position, so the payout waits until it has reached
        // the seat.
        co_await Until([this] { return Distance(GetPosition(), AwardPos) < kArrival; });
        PayOut(win, true, AwardText::CountUp);
    } else {
        PayOut(win, true, AwardText::Pulse);
        MusicMessage::CoinJump(1);
    }
    co_await FadeAway(kThrashTime);
}

// With a delay of 1 s a plain fish is gone after 1.5 s and a special one after 3 s, its last 1.5 s
// unseen. The main player's seat reports the special catch just before the end.
Routine NormalFish::FadeAway(double delay) {
    co_await Seconds(delay);
    PlayFadeOut(kFadeTime);
    co_await Seconds(kFadeTime);
    if (SpecialRange(type)) {
        co_await Seconds(kLingerTime);
        const WeaponType gun = type == Special_Vortex ? WeaponType::Vortex : WeaponType::LigntningChain;
        if (AwardPlayerCtrl->IsMain()) GameInfoManager::SendSFOk(gun, type);
    }
    FishEnd();
}

Routine NormalFish::WaitToBeFinished(double patience) {
    co_await Seconds(patience);
    FreeGunHitDead();
}

void NormalFish::FreeGunHitDead() {
    // The bullet and the patience timer both come here, and the second finds the state changed. A
    // fish the chain has begun to charge is Striking, so it is left to the chain.
    if (state_ != State::Waiting) return;
    state_ = State::Dying;
    PlayDeadAnim();
    PayOut(win, false, AwardText::Pulse);
    StartRoutine(FadeAway(kThrashTime));
}

// ---- The special catches. Their text is the bet, a count, and the list, which begins with the special fish itself.

void NormalFish::StartSpecialCatch(const std::string& info) {
    const std::vector<std::string> fields = Split(info, ',');
    const auto listBet = ParseDouble(fields.front());
    // In 100,2,7_1_30,9_1_5 the bet is 100, this fish is 7 at odds 30, and fish 9 comes along at
    // odds 5. The count is skipped; the list's own length decides.
    const auto list = ReadFishList(fields, 2);
    if (!listBet || !list || list->empty()) {
        LogWarning("{} : {}", type, info);
        // Without a usable list there is no show and no payout, but the fish must still leave the
        // sea.
        StartRoutine(FadeAway(0));
        return;
    }
    bet = *listBet;
    StartRoutine(type == Special_Vortex ? Vortex(*list) : LightningChainFlow(*list));
}

// Starts at 1 because entry 0 is the special fish itself. Each listed fish still alive is caught
// for the same player: a bet of 100 at odds 5 gives it a win of 500. The others are left out of
// the result.
std::vector<int> NormalFish::TakeAlong(const std::vector<ListedFish>& list, const char* how) {
    std::vector<int> taken;
    for (std::size_t index = 1; index < list.size(); ++index) {
        NormalFish* fish = FindAlive(list[index].fishNo);
        if (fish == nullptr) continue;
        fish->Dead(*AwardPlayerCtrl, bet * list[index].odds, bet, how);
        taken.push_back(fish->uuid);
    }
    return taken;
}

Routine NormalFish::Vortex(std::vector<ListedFish> list) {
    constexpr Vec2 kWhirlpool{380, 380};
    Game().CoinEFX->GoldenCoinEFX(GetPosition());
    body->SetActive(false);
    // One layer below the caught fish, so that they are drawn over the whirlpool.
    SetLayer(order::kDeadFish - 1);
    GetNode().position = AwardPos;
    vortexMark_->size = kWhirlpool;
    MusicMessage::SpecialFish_Vortex_Main();
    AwardPlayerCtrl->awardTitleControler->AwardSpecialTitleCtrl(type, FormatNumber(kVortexTime), win, bet);
    MusicMessage::BossCoinJump();
    TakeAlong(list, kVortexDead);
    // The fish drawn in turn for 5 s and thrash for 1 s, so they and the whirlpool start to fade
    // together.
    co_await FadeAway(kVortexTime + kThrashTime);
}

Routine NormalFish::MoveToVortex() {
    const Vec2 offset = Vec2(Random::Between(-1, 1), Random::Between(-1, 1)) * kUnit;
    Node& node = GetNode();
    Tweens::Sequence(node)
        .Append(Tweens::Move(node, AwardPos + offset, 0.5))
        .Append(Tweens::Move(node, AwardPos - offset / 2, 2));
    // The body makes 750 degrees in 5 s, while the node's swing past the seat is over after 2.5 s.
    // The payout waits for the turn.
    co_await Tweens::Rotate(body->GetNode(), kVortexSpin * kVortexTime, kVortexTime).SetEase(Ease::Linear);
    MusicMessage::BossCoinJump();
    PlayDeadAnim();
    PayOut(win, false, AwardText::None);
    co_await FadeAway(kThrashTime);
}

// With A, B and C in the chain, A charges and strikes B, B charges and strikes C, C charges, and
// then all three pay. Fish are looked up by number again after the waits, because one may have
// gone meanwhile.
Routine NormalFish::LightningChainFlow(std::vector<ListedFish> list) {
    const Ref<SpecialTitle> title = AwardPlayerCtrl->awardTitleControler->AwardSpecialTitleCtrl(type, "", win, bet);
    TitleHold hold(title);
    std::vector<int> chain = TakeAlong(list, kLightningChainDead);
    chain.insert(chain.begin(), uuid);
    for (std::size_t link = 0; link < chain.size(); ++link) {
        const Ref<NormalFish> fish = FindInAnyState(chain[link]);
        if (!fish) continue;
        fish->LightningBall();
        co_await Seconds(kChargeTime);
        if (link + 1 == chain.size()) break;
        fish->StartRoutine(fish->LightningChain(chain[link + 1]), "Strike");
        // Ends when the bolt lands, not when it goes out, so the next fish charges while still
        // held. isDestroy covers a striker that goes before its bolt lands.
        co_await While([fish] { return fish->chainAction_ && !fish->isDestroy; });
    }
    MusicMessage::SpecialFish_LightningChain_Circ(true);
    co_await Seconds(0.5);
    MusicMessage::BossCoinJump();
    MusicMessage::SpecialFish_LightningChain_Circ(false);
    for (const int fishNo : chain) {
        NormalFish* fish = FindInAnyState(fishNo);
        if (fish != nullptr) fish->LightningChainFinished(fish == this ? bet * list.front().odds : fish->win);
    }
    co_await Seconds(0.5);
    if (title) title->AwardSpecialTitleCtrl("IsEnd");
    hold.Release();
}

void NormalFish::LightningBall() {
    // Striking stops the fish on its path and puts it out of reach of its patience timer.
    state_ = State::Striking;
    ball_->SetActive(true);
    ball_->SetScale(2);
    Tweens::Scale(*ball_, 1, kChargeTime).OnComplete([this] { ball_->color = kBallCharged; });
    MusicMessage::SpecialFish_LightningChain_Shoot(false);
}

// It drifts towards the winner while its bolt runs to the next fish and holds it.
Routine NormalFish::LightningChain(int targetNo) {
    const Vec2 goal = AwardPos + ToView({Random::Between(-3, 3), Random::Between(-1, 2)});
    MusicMessage::SpecialFish_LightningChain_Shoot(true);
    chainAction_ = true;
    beam_->SetActive(true);
    beam_->to = GetPosition();
    // held counts from the moment the bolt lands, so a distant target is held for the full 3 s as
    // well.
    for (double held = 0; held < kLightningTime;) {
        const Fish* target = Game().fishManager->FindFishNo(targetNo);
        // Leaving the loop clears chainAction_, which lets the flow go on to the next link.
        if (target == nullptr) break;
        const float dt = Time::Delta();
        GetNode().position = Lerp(GetPosition(), goal, Clamp01(kDriftRate * dt));
        beam_->from = GetPosition();
        beam_->to =
            chainAction_ ? MoveTowards(beam_->to, target->GetPosition(), kStrikeSpeed * dt) : target->GetPosition();
        if (Distance(beam_->to, target->GetPosition()) < kStrikeReach) chainAction_ = false;
        if (!chainAction_) held += dt;
        co_await NextFrame();
    }
    chainAction_ = false;
    beam_->SetActive(false);
}

void NormalFish::LightningChainFinished(double amount) {
    // A running bolt sets the position each frame and would fight the move to the seat below.
    StopRoutine("Strike");
    state_ = State::Dying;
    beam_->SetActive(false);
    ball_->SetActive(false);
    PlayDeadAnim();
    PayOut(amount, false, AwardText::Pulse);
    Game().CoinEFX->GoldenCoinEFX(GetPosition());
    Tweens::Move(GetNode(), AwardPos + Vec2(0, Random::Between(-1, 1) * kUnit), 1);
    StartRoutine(FadeAway(kChainRest));
}

void AddNormalFish(FishManager& manager) {
    AddSheets(manager, kSheets);
    for (const EFishType type : {Special_Vortex, Special_LigntningChain})
        manager.AddKind({.type = type, .build = [](Node& node) { node.Add<NormalFish>(); }});
}

void AddGiantFish(FishManager& manager) {
    AddSheets(manager, kGiantSheets);
}

}  // namespace gh::fish
