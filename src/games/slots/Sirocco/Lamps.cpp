/*
 * Moves tall lamp sprites over the reels, keeps a row of small lamps that pop in and out, and
 * throws a glowing icon along a curve between two nodes. LampSpritePool builds a fixed set of
 * hidden sprites and passes them between an inactive and an active list; a sprite drops onto a
 * reel, steps one reel left at each ReelRoll, and returns to the inactive list once it has slid
 * past the first reel. The sprites' motions are routines, and CheckAnyCoroutine tells whether a
 * drop or a walk still runs. CollectLampPool instead advances its lamps itself in OnFrame.
 */
#include "games/slots/Sirocco/Lamps.h"

#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "engine/draw/Canvas.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "games/slots/Sirocco/Sounds.h"
#include "slot/kit/SlotLayers.h"

namespace gh::sirocco {
namespace {

// The walk is tuned in steps of 1/60 s, on a window whose reels stand 204 apart and rows 136.
constexpr double kStep = 1.0 / 60;
constexpr float kReelPitch = 204;
constexpr float kRowPitch = 136;
constexpr int kFadeSteps = 24;
// The walking flame's frames, one a step, from the first again after the last.
constexpr int kFlameFrames = 8;
// Fifteen frames of 20 make 300 at the tuned size, more than the 204 between two reels, so the
// sprite is a full reel away before it is put back.
constexpr int kSlideFrames = 15;
constexpr float kSlidePerFrame = 20;
constexpr float kMaxFall = 60;
// The appearance's clip, started this far in; a sprite put back at once shows its end.
constexpr float kAppearLength = 1;
constexpr float kAppearFrom = 0.22f;
constexpr float kWinLength = 0.8f;

// The defaults are the unhurried pace that Normal returns to. The routines read these values
// afresh as they run, so a change takes effect in the middle of a motion.
struct Tuning {
    float preFall = 0.3f;
    float fallSpeed = 15;
    float accDown = 0;
    float accLeft = 2;
    float timeScale = 0.5f;
};

}  // namespace

class LampSprite : public Component {
public:
    Ref<LampSpritePool> pool;
    Ref<Image> glow;  // the flame shown while it walks
    std::vector<Sprite> flames;
    int reel = 0;
    int row = 3;
    Tuning tuning;
    // Busy looks at these two handles only, so a routine that nothing should wait for must not be
    // stored in them.
    RoutineHandle reveal;
    RoutineHandle move;

    // Row 3 stands for the resting place, the middle of the four rows, and each row above it lifts
    // the sprite by one row: with rows 136 apart, row 1 is 272 higher. The result is relative to
    // the pool's node, the sprite's parent.
    Vec2 Place(int atReel, int atRow) const {
        const ReelSet& reels = *pool->reels_;
        const Vec2 top = reels.CellPosition(reels.grid().Cell(atReel, 0));
        const Vec2 bottom = reels.CellPosition(reels.grid().Cell(atReel, 3));
        const Vec2 middle = (top + bottom) / 2;
        const Node& window = pool->GetNode();
        return {middle.x - window.position.x,
                middle.y + reels.CellPosition(reels.grid().Cell(atReel, atRow)).y - bottom.y - window.position.y};
    }
    float Scale() const { return pool->reels_->CellSize().y / kRowPitch; }
    // Horizontal moves scale by the distance between the first two reels, vertical ones by the
    // cell height, so a window of other proportions keeps both in step with its reels.
    float ReelScale() const {
        const ReelSet& reels = *pool->reels_;
        return (reels.CellPosition(reels.grid().Cell(1, 0)).x - reels.CellPosition(0).x) / kReelPitch;
    }

    // The fall's acceleration is not part of it: a sprite falls at constant speed only until its first appearance
    // ends or the sprites are hurried.
    void Normal() {
        const float accDown = tuning.accDown;
        tuning = {};
        tuning.accDown = accDown;
    }
    // Each call doubles accLeft again, 2 to 4 to 8, until Walk or Normal puts it back to 2. The
    // zero preFall ends a wait that is already running.
    void Faster() {
        tuning.accDown = 12;
        tuning.preFall = 0;
        tuning.accLeft *= 2;
        tuning.timeScale = 2;
        GetNode().Get<Animator>().speed = tuning.timeScale;
    }

    void Show(int atReel, int atRow) {
        reel = atReel;
        row = atRow;
        GetNode().SetActive(true);
        GetNode().position = Place(reel, 3);
        Normal();
        Animator& animator = GetNode().Get<Animator>();
        animator.speed = tuning.timeScale;
        animator.Play("Appear", kAppearFrom / kAppearLength);
        reveal = StartRoutine(Reveal());
    }

    Routine Reveal() {
        GetNode().position = Place(reel, row);
        // A higher start falls faster, so that the drops last about as long: at the tuned size row
        // 0 moves 37.5 a frame, row 1 22.5 and row 2 15, which without acceleration takes 10, 12
        // and 9 frames.
        float fall = 15 * std::clamp(2.5f - row, 1.f, 3.f) * Scale();
        for (double waited = 0; waited < tuning.preFall; waited += Time::Delta()) {
            co_await NextFrame();
        }
        const float floor = Place(reel, 3).y;
        while (GetNode().position.y - floor > fall) {
            // The speed grows after the loop has compared the distance with the old one, so the
            // step can be longer than what is left; the max with the floor stops it there.
            fall = std::min(fall + tuning.accDown * Scale(), kMaxFall * Scale());
            GetNode().position.y = std::max(floor, GetNode().position.y - fall);
            co_await NextFrame();
        }
        tuning.preFall = 0.1f;
        // Normal leaves this value alone, so from its second appearance on this sprite falls with
        // acceleration.
        tuning.accDown = 5;
        GetNode().Get<Animator>().speed = 1;
        GetNode().position = Place(reel, 3);
        row = 3;
    }

    // Starts no routine: the sprite stands at rest at once and does not make Busy true.
    void Restore(int atReel) {
        reel = atReel;
        row = 3;
        GetNode().SetActive(true);
        GetNode().position = Place(reel, 3);
        Normal();
        Animator& animator = GetNode().Get<Animator>();
        animator.speed = tuning.timeScale;
        animator.Play("Appear", 1);
    }

    // The win's motion once, which also ends its loop.
    void WalkLeft() {
        GetNode().Get<Animator>().Play("Idle");
        // Changed before the walk begins, so StandsOn and PlayScoreAnimation already find the
        // sprite on the reel it is heading for.
        --reel;
        if (reel < 0) {
            // The handle is dropped on purpose of Busy, which therefore stays false during the
            // slide.
            StartRoutine(SlideOut());
        } else {
            move = StartRoutine(Walk(reel));
        }
    }

    // Speeds up from a standstill and slows into the next reel, then the flame fades. The fire slides through the
    // flame as it brightens, and on while it fades; the flame's frames play one a step while it walks, and the last
    // stays as it fades.
    Routine Walk(int target) {
        glow->GetNode().SetActive(true);
        glow->GetNode().alpha = 0;
        glow->textureOffset = {-0.82f, 0};
        std::size_t flame = 0;
        glow->SetSprite(flames[flame]);
        // The clamp below lifts this to -1 on the first step, a slight move back to the right.
        // With accLeft at 2 the speeds then run 1, 3, 5 and so on up to 15 at the ninth step;
        // hurried to 4 they run -1, 3, 7, 11, 15.
        float speed = -15;
        const float scale = ReelScale();
        const float goal = Place(target, 3).x;
        const float length = Place(target + 1, 3).x - goal;
        for (float distance = GetNode().position.x - goal; distance >= 10 * scale;
             distance = GetNode().position.x - goal) {
            flame = (flame + 1) % flames.size();
            speed = std::clamp(speed + tuning.accLeft, -1.f, 15.f);
            if (distance < 50 * scale) {
                // Replaces the clamped speed over the last 50 units: 7.7 at 50, falling to 1.7 at
                // 10. It stays above zero, so the loop reaches its end, and the last 10 units are
                // closed by setting the position.
                speed = distance / scale / 100 * 15 + 0.2f;
            }
            GetNode().position.x -= speed * scale;
            // The share of the way covered, clamped because the first step goes backwards.
            const float c = std::clamp(1 - (GetNode().position.x - goal) / length, 0.f, 1.f);
            glow->SetSprite(flames[flame]);
            // Full brightness comes at 0.4 of the way (1.4 - 0.4 = 1), and the clamp holds it
            // there up to the end.
            glow->GetNode().alpha = std::clamp(3.5f * c - 2.5f * c * c, 0.f, 1.f);
            // At the goal this gives -0.06 + 0.37 - 0.05 = 0.26, where the fade's offset takes
            // over, so the fire does not jump.
            glow->textureOffset = {-0.06f + 0.37f * c - 0.05f * c * c, 0.02f};
            co_await Seconds(kStep);
        }
        GetNode().position = Place(reel, 3);
        for (int step = 1; step <= kFadeSteps; ++step) {
            glow->GetNode().alpha = 1 - static_cast<float>(step) / kFadeSteps;
            glow->textureOffset = {0.26f + 0.03f * static_cast<float>(step) / kFadeSteps, 0.02f};
            co_await Seconds(kStep);
        }
        // Undoes Faster's doubling, which would otherwise carry over into the next walk.
        tuning.accLeft = 2;
        glow->GetNode().SetActive(false);
    }

    // Out of the reels' window, which clips it meanwhile. Not waited for: the reels may already stop meanwhile.
    Routine SlideOut() {
        Mask& window = pool->GetNode().Get<Mask>();
        window.SetEnabled(true);
        for (int frame = 0; frame < kSlideFrames; ++frame) {
            GetNode().position.x -= kSlidePerFrame * ReelScale();
            co_await NextFrame();
        }
        window.SetEnabled(false);
        // Comes last, since from here on the sprite is hidden and may be handed out for another
        // reel.
        pool->SetToInactivePool(*this);
    }

    bool Busy() const { return reveal.IsRunning() || move.IsRunning(); }
};

LampSpritePool& LampSpritePool::AddTo(ReelSet& reels) {
    // The pool covers the reels' window, whose mask clips a sprite sliding out.
    const Grid& grid = reels.grid();
    const Vec2 first = reels.CellPosition(grid.Cell(0, 0));
    const Vec2 last = reels.CellPosition(grid.Cell(grid.Reels() - 1, grid.Rows(grid.Reels() - 1) - 1));
    // The positions are cell centres, so one cell is added to their distance to reach the outer
    // edges.
    const Vec2 window{std::abs(last.x - first.x) + reels.CellSize().x, std::abs(last.y - first.y) + reels.CellSize().y};
    LampSpritePool& pool = AddNode(reels, "LampSprites", (first + last) / 2, window).Add<LampSpritePool>();
    pool.GetNode().Add<Mask>().SetEnabled(false);
    pool.reels_ = reels;
    const Vec2 size{reels.CellSize().x * 1.1f, reels.CellSize().y * reels.grid().Rows(0)};
    // One sprite for each reel is the whole supply; a request made while none is left is dropped
    // without a sound.
    for (int index = 0; index < reels.grid().Reels(); ++index) {
        Node& node = Hidden(AddNode(pool, "LampSprite", {}, size));
        LampSprite& sprite = node.Add<LampSprite>();
        sprite.pool = pool;
        sprite.glow = Hidden(AddImage(node, "Flame", "LampFlame0", {size.x * 0.45f, 0}, {size.x * 0.7f, size.y}));
        for (int frame = 0; frame < kFlameFrames; ++frame) {
            sprite.flames.push_back(FindSprite(fmt::format("LampFlame{}", frame)));
        }
        AddImage(node, "Figure", "LampSprite", {}, size);
        node.Add<Animator>()
            .Add(Clip("Idle", kWinLength).Pulse(0.08f))
            .Add(Clip("Win", kWinLength).Looping().Pulse(0.08f))
            .Add(Clip("Appear", kAppearLength).On("Figure").Zoom(0.4f, 1, Ease::OutBack).During(0, 0.6));
        pool.inactive_.emplace_back(sprite);
    }
    return pool;
}

void LampSpritePool::ReelRoll() {
    if (active_.empty()) {
        return;
    }
    GameAudio().PlaySound(Sirocco_Sound::Sirocco_LampSpriteMove);
    // Goes through a copy, because SetToInactivePool erases from active_ and would upset a loop
    // over the list itself.
    for (const Ref<LampSprite>& sprite : std::vector(active_)) {
        sprite->WalkLeft();
    }
}

void LampSpritePool::ActiveLampSprite(int reel, int row) {
    if (inactive_.empty()) {
        return;
    }
    GameAudio().PlaySound(Sirocco_Sound::Sirocco_LampSpriteExtend);
    GameAudio().PlaySound(Sirocco_Sound::Sirocco_LampSpriteExtendLaugh);
    Ref<LampSprite> sprite = inactive_.back();
    inactive_.pop_back();
    active_.push_back(sprite);
    sprite->GetNode().alpha = 1;
    sprite->Show(reel, row);
}

// Puts a lamp on a reel without the drop or the sounds of ActiveLampSprite, drawing on the same
// supply.
void LampSpritePool::DisconnectionActiveLampSprite(int reel) {
    if (inactive_.empty()) {
        return;
    }
    Ref<LampSprite> sprite = inactive_.back();
    inactive_.pop_back();
    active_.push_back(sprite);
    sprite->GetNode().alpha = 1;
    sprite->Restore(reel);
}

void LampSpritePool::PlayScoreAnimation(int reel) {
    for (const Ref<LampSprite>& sprite : active_) {
        if (sprite->reel == reel) {
            Animator& animator = sprite->GetNode().Get<Animator>();
            // A restored sprite still has its animator at half speed, and a hurried one may have
            // it at double. The loop set off here runs until WalkLeft plays "Idle".
            animator.speed = 1;
            animator.Play("Win");
        }
    }
}

void LampSpritePool::SetFaster() {
    for (const Ref<LampSprite>& sprite : active_) {
        sprite->Faster();
    }
}

// False when no sprite is active. A sprite sliding out is still in active_ but does not count.
bool LampSpritePool::CheckAnyCoroutine() const {
    return std::ranges::any_of(active_, [](const Ref<LampSprite>& sprite) { return sprite->Busy(); });
}

bool LampSpritePool::StandsOn(int reel) const {
    return std::ranges::any_of(active_, [reel](const Ref<LampSprite>& sprite) { return sprite->reel == reel; });
}

void LampSpritePool::SetToInactivePool(LampSprite& sprite) {
    // Compares addresses, as the caller passes the component itself and not the list's Ref.
    // Erasing before adding keeps a sprite in one list at a time.
    std::erase_if(active_, [&](const Ref<LampSprite>& each) { return &*each == &sprite; });
    sprite.GetNode().SetActive(false);
    inactive_.emplace_back(sprite);
}

Tween LightTrail(const Node& from, const Node& to, float seconds, float scale) {
    constexpr float kSize = 56;
    constexpr float kAcross = 200;
    constexpr float kUpDown = 50;
    const Vec2 start = from.WorldPosition().XY();
    const Vec2 end = to.WorldPosition().XY();
    // The control point of a quadratic curve, not a point on it: halfway along, the path has only
    // half of this random offset, at most 100 across and 25 up or down before scaling.
    const Vec2 middle =
        (start + end) / 2 + Vec2(Random::Between(-kAcross, kAcross), Random::Between(-kUpDown, kUpDown)) * scale;
    Node& node = AddNode(Scenes::Current(), "Flier", start);
    SetSorting(node, SortingLayer::Default, kFeatureOrder + 1);
    node.Add<Trail>(kSize / 3, 0.25f, look::kGold);
    AddImage(node, "Picture", "LampIcon", {}, {kSize, kSize}).preserveAspect = true;
    // The scene holds the node, and it lives as long as the flight lasts; the tween's function
    // keeps a reference to it.
    node.DestroyAfter(seconds);
    return Tweens::Value(node, 0, 1, seconds,
                         [&node, start, middle, end](double at) {
                             const float t = static_cast<float>(at);
                             const Vec2 place =
                                 start * ((1 - t) * (1 - t)) + middle * (2 * t * (1 - t)) + end * (t * t);
                             node.position = {place.x, place.y, node.position.z};
                         })
        .SetEase(Ease::Linear);
}

namespace {

constexpr int kPopFrames = 24;
constexpr float kPopStep = CollectLampPool::kLampSize / kPopFrames;
constexpr double kLampFrameTime = 0.125;
constexpr int kLampFrames = 15;

}  // namespace

CollectLampPool& CollectLampPool::AddTo(NodeArg parent, Vec2 at, int count, float pitch, float scale) {
    CollectLampPool& pool = AddNode(parent, "CollectedLamps", at).Add<CollectLampPool>();
    pool.GetNode().SetScale(scale);
    for (int frame = 0; frame < kLampFrames; ++frame) {
        pool.frames_.push_back(FindSprite(fmt::format("CollectLamp{}", frame)));
    }
    for (int lamp = 0; lamp < count; ++lamp) {
        // Centres the row and cancels the node's scale: three lamps with pitch 60 and scale 0.5
        // get -120, 0 and 120, which show 60 apart.
        Node& socket = AddNode(pool, "Lamp", {(lamp - (count - 1) / 2.f) * pitch / scale, 0});
        Image& image = Hidden(AddImage(socket, "On", "CollectLamp0", {}, {kLampSize, kLampSize}));
        pool.lamps_.push_back({.image = image});
    }
    return pool;
}

void CollectLampPool::AddToActivePool(int count) {
    // The lamps shown are the first shown_ of lamps_, so adding takes the next and removing the
    // last. A surplus is ignored: with 4 of 5 shown, adding 3 lights one.
    for (; count > 0 && shown_ < Count(); --count) {
        Lamp& lamp = lamps_[shown_++];
        lamp.image->GetNode().SetActive(true);
        lamp.image->GetNode().color = kWhite;
        lamp.image->GetNode().size = {0, 0};
        lamp.popping = 1;
        lamp.frames = 0;
        lamp.started = ++pops_;
    }
}

void CollectLampPool::RemoveFroActivePool(int count) {
    for (; count > 0 && shown_ > 0; --count) {
        Lamp& lamp = lamps_[--shown_];
        // Only starts the shrinking; the node stays active until OnFrame has finished the pop.
        lamp.popping = -1;
        lamp.frames = 0;
        lamp.started = ++pops_;
    }
}

void CollectLampPool::OnFrame() {
    timer_ += Time::Delta();
    if (timer_ > kLampFrameTime) {
        // Keeps the remainder, so the pictures hold their average pace at uneven frame times.
        timer_ -= kLampFrameTime;
        frame_ = (frame_ + 1) % kLampFrames;
    }
    std::vector<Lamp*> order;
    for (Lamp& lamp : lamps_) order.push_back(&lamp);
    // Oldest pop first, because frameRate_ is shared and the first lamp to finish sets it back to
    // 1 for those after it in the same pass. Pointers are sorted, since the order of lamps_ itself
    // decides each lamp's place.
    std::ranges::sort(order, {}, &Lamp::started);
    for (Lamp* each : order) {
        Lamp& lamp = *each;
        Node& node = lamp.image->GetNode();
        if (lamp.popping != 0) {
            const float side = std::max(node.size.x + lamp.popping * kPopStep * frameRate_, 0.f);
            node.size = {side, side};
            lamp.frames += frameRate_;
            // At rate 1 a pop ends on its 24th frame, at rate 2 on its 12th.
            if (lamp.frames > kPopFrames - 1) {
                // Corrects a rate that does not divide 24, which would overshoot the full size; a
                // removed lamp is hidden by the next line and grows from zero when added again.
                node.size = {kLampSize, kLampSize};
                node.SetActive(lamp.popping > 0);
                lamp.popping = 0;
                frameRate_ = 1;
            }
        }
        if (node.ActiveSelf()) lamp.image->SetSprite(frames_[frame_]);
    }
}

}  // namespace gh::sirocco
