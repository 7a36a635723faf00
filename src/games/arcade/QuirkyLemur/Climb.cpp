/*
 * Moves six monkeys up their vines frame by frame to an outcome that is already known. Begin
 * stores the placings and the award, MonkeyClimb sets the Start stage, and Update then moves
 * heights, refreshes the board's icons and advances the stage as the scroll passes checkpoints. At
 * the second checkpoint SpecialEventRunFlow either lets the race run on or halts it; raising
 * specialAniEnd_ then lets GameTypeControll play the event until SpecialEventEndNextState resumes
 * the climb. Placings hold monkey numbers from 1, while heights, flyers and ranks use indexes from
 * 0, so conversions happen wherever the two meet.
 */
#include "games/arcade/QuirkyLemur/Climb.h"

#include <algorithm>

namespace gh::quirky_lemur {
namespace {

using enum QuirkyLemur_GameType;

template <class T>
bool Among(T value, std::initializer_list<T> values) {
    return std::ranges::find(values, value) != values.end();
}

bool IsMultiKind(QuirkyLemur_GameType kind) {
    return Among(kind, {ApeRegentMulti, ApeRegentJPMulti, ApeRegentMultiFall, ApeRegentJPMultiFall});
}

// Leaves the list as it is when the value is absent, so callers need not check first.
void RemoveFirst(std::vector<int>& list, int value) {
    const auto found = std::ranges::find(list, value);
    if (found != list.end()) list.erase(found);
}

std::vector<int> Indexes(const std::vector<int>& numbers) {
    std::vector<int> indexes;
    for (const int number : numbers) indexes.push_back(number - 1);
    return indexes;
}

}  // namespace

// Needed before each new race: Begin leaves heights, scroll, stage and counters alone, and
// MakeEagles appends to whatever eagles are still there. The placings, winners and stakes stay
// until Begin replaces them.
void ClimbRace::Reset() {
    heights_.fill(layout.startHeight);
    stage_ = LampState::None;
    rank_.clear();
    scroll_ = 0;
    scrollFactor_ = 0;
    speed_ = tempspeed_ = 1;
    cameraSize_ = layout.cameraSize;
    time_ = 0;
    icons_.fill(false);
    finishedFor_.reset();
    eagles_.clear();
    eagleGone_.clear();
    isSpecial_ = specialAniEnd_ = multiFallNextStep_ = false;
    windUp_.reset();
    end_ = end2_ = totalFlyMonkey_ = totalFallMonkey_ = 0;
    began_ = mutiMove_ = false;
    kind_ = None;
    flyers_.clear();
    for (int monkey = 0; monkey < kMonkeys; ++monkey) pose(monkey, MonkeyPose::Idle, false);
}

void ClimbRace::Begin(const Placings& placings, const std::vector<int>& firstOrder, const std::vector<int>& secondOrder,
                      const RaceAward& award) {
    placings_ = placings;
    // These orders already hold indexes from 0, unlike the placings. Anything outside 0 to 5 is
    // dropped because ranks are used directly to index heights_.
    const auto monkeys = [](const std::vector<int>& order) {
        std::vector<int> kept;
        for (const int monkey : order) {
            if (monkey >= 0 && monkey < kMonkeys) kept.push_back(monkey);
        }
        return kept;
    };
    firstOrder_ = monkeys(firstOrder);
    secondOrder_ = monkeys(secondOrder);
    winners_ = award.pairs;
    kind_ = award.kind;
    // The stakes are read once here, so the shake at the start judges the stakes as they stood
    // when the race was set up.
    staked_ = stakedPairs();
    began_ = true;
    AwardRunSetting();
}

bool ClimbRace::SeveralFirst() const {
    return placings_.first.size() > 1;
}

bool ClimbRace::Flyer(int monkey) const {
    return std::ranges::find(flyers_, monkey) != flyers_.end();
}

int ClimbRace::FallenAt(int eagle) const {
    return placings_.fallen.at(eagle) - 1;
}

// The race starts zoomed in.
void ClimbRace::AwardRunSetting() {
    cameraSize_ = layout.cameraSize - 1;
    flyers_.clear();
    if (SeveralFirst()) {
        // The last of several first places does not fly but climbs as the leader: with first
        // places 2, 4 and 6 the flyers are indexes 1 and 3, and monkey 6 climbs.
        for (std::size_t i = 0; i + 1 < placings_.first.size(); ++i) flyers_.push_back(placings_.first[i] - 1);
    }
    mutiMove_ = IsMultiKind(kind_);
    totalFallMonkey_ = static_cast<int>(placings_.fallen.size());
    if (SeveralFirst()) totalFlyMonkey_ = static_cast<int>(placings_.first.size()) - 1;
}

void ClimbRace::Update(float dt) {
    // A wind-up that runs out raises specialAniEnd_ before the check below, so the event takes its
    // first step in the same frame.
    if (windUp_ && (*windUp_ -= dt) <= 0) {
        windUp_.reset();
        specialAniEnd_ = true;
    }
    if (specialAniEnd_) GameTypeControll(dt);
    // The scroll runs downwards from 0, which is why NextStage compares it with the checkpoints by
    // <=.
    scroll_ -= layout.scrollSpeed * scrollFactor_ * dt;
    if (!began_) return;

    time_ += dt;
    if (finishedFor_) *finishedFor_ += dt;
    if (mutiMove_ && stage_ == LampState::Range_75) MoveFlyersToTheTop();
    // While isSpecial_ is up the ranks move nobody, and the event's own steps have the heights to
    // themselves.
    if (stage_ != LampState::None && stage_ != LampState::Start && !isSpecial_) RaceAniPerformance(dt);
    if (stage_ != LampState::None && time_ >= kIconRefresh) {
        icons_.fill(false);
        // Pairs with flyers are hinted from Range_50 on, after the event at the middle has sent
        // the flyers up; before that the two highest monkeys decide.
        const bool hints = Among(stage_, {LampState::Range_75, LampState::Range_50, LampState::End});
        if (mutiMove_ && hints) {
            MultiRewardIconHint();
        } else {
            DetectRanking();
        }
        time_ = 0;
    }
    NextStage(dt);
    // Finish sets speed_ to 0, so this condition lets it run once per race.
    if (stage_ == LampState::End && speed_ > 0) Finish();
}

void ClimbRace::MoveFlyersToTheTop() {
    for (const int flyer : flyers_) heights_[flyer] = MoveTowards(heights_[flyer], layout.winHeights[1], kFlyerFinal);
}

// Each order is chosen while stage_ still names the stretch just ended, so Test_RandRank has to
// come before the change of stage. The order for Range_0 is thus climbed during Range_25, and the
// one for Range_50, the final placings, during Range_75. Past the start, at most one checkpoint is
// taken per frame.
void ClimbRace::NextStage(float dt) {
    const float at = scroll_;
    const auto& points = layout.checkpoints;
    if (stage_ == LampState::Start) {
        MultiJPAwardShake();
        scrollFactor_ = 1;
        cue(ClimbCue::ScrollStarts);
        for (int monkey = 0; monkey < kMonkeys; ++monkey) pose(monkey, MonkeyPose::Climb, true);
        // Kept so that the second checkpoint can restore it after the slower or faster first half.
        tempspeed_ = speed_;
        speed_ = kSpeedBeforeTheMiddle;
        Test_RandRank();
        stage_ = LampState::Range_0;
    }
    if (stage_ == LampState::Range_0 && at <= points[0]) {
        Test_RandRank();
        stage_ = LampState::Range_25;
    } else if (stage_ == LampState::Range_25 && at <= points[1]) {
        Test_RandRank();
        speed_ = tempspeed_;
        // The camera starts one unit below its full size and grows by dt, so this branch repeats
        // for about a second before the event is asked for. It keeps repeating during a halting
        // event too, since stage_ stays at Range_25 until that ends.
        if (cameraSize_ < layout.cameraSize) {
            cameraSize_ += dt;
        } else {
            cameraSize_ = layout.cameraSize;
            SpecialEventRunFlow();
        }
    } else if (stage_ == LampState::Range_50 && at <= points[2]) {
        Test_RandRank();
        stage_ = LampState::Range_75;
    } else if (stage_ == LampState::Range_75 && at <= points[3]) {
        stage_ = LampState::End;
    }
}

void ClimbRace::Finish() {
    speed_ = 0;
    scrollFactor_ = 0;
    cue(ClimbCue::RaceEndSound);
    for (const int monkey : placings_.rest) pose(monkey - 1, MonkeyPose::Lose, false);
    for (const int monkey : placings_.second) pose(monkey - 1, MonkeyPose::Victory, false);
    // The flyers take their own end pose, and the last first place, who climbed, gets the victory
    // pose below. With a single first place that line poses the winner.
    if (SeveralFirst()) {
        for (const int flyer : flyers_) pose(flyer, MonkeyPose::Victory_fly_End, true);
    }
    if (!placings_.first.empty()) pose(placings_.first.back() - 1, MonkeyPose::Victory, false);
    // Starts the clock that Update advances from the next frame on; until then finishedFor_ is
    // empty.
    finishedFor_ = 0;
}

// --- Ranks ---

void ClimbRace::Test_RandRank() {
    rank_.clear();
    switch (stage_) {
        case LampState::Start: rank_ = firstOrder_; return;
        case LampState::Range_0: rank_ = secondOrder_; return;
        case LampState::Range_25:
            rank_ = firstOrder_;
            // Those behind a fallen monkey move up: from 0, 1, 2, 3, 4, 5 with monkey number 3
            // fallen, index 2 goes and index 3 takes slot 2.
            for (const int fallen : placings_.fallen) RemoveFirst(rank_, fallen - 1);
            return;
        case LampState::Range_50:
            rank_ = SetServerCalRank();
            if (Among(kind_, {ApeRegentMulti, ApeRegentJPMulti, ApeRegentMultiFall, ApeRegentJPMultiFall})) {
                // Flyers are taken out because MoveFlyersToTheTop moves them; the remaining first
                // place then stands in slot 0.
                for (const int flyer : flyers_) RemoveFirst(rank_, flyer);
            }
            if (Among(kind_, {EagleFall, ApeRegentJPFall, ApeRegentMultiFall, ApeRegentJPMultiFall})) {
                for (const int fallen : placings_.fallen) RemoveFirst(rank_, fallen - 1);
            }
            return;
        default: return;
    }
}

// A single second place has a slot of its own; several share the height of slot 1, marked -1 here.
std::vector<int> ClimbRace::SetServerCalRank() const {
    std::vector<int> rank = Indexes(placings_.first);
    if (placings_.second.size() == 1) {
        rank.push_back(placings_.second[0] - 1);
    } else {
        rank.insert(rank.end(), placings_.second.size(), -1);
    }
    for (const int monkey : Indexes(placings_.rest)) rank.push_back(monkey);
    return rank;
}

// Before the final stretch only the two leaders climb; the others let themselves down to their places.
void ClimbRace::RaceAniPerformance(float dt) {
    const float s = speed_;
    // Limits the loop to the shorter of the two lists, as fallen monkeys and flyers may be missing
    // from the ranks.
    const int slots = static_cast<int>(std::min(rank_.size(), layout.slots.size()));
    if (stage_ != LampState::Range_75) {
        for (int slot = 0; slot < slots; ++slot) {
            const int monkey = rank_[slot];
            if (monkey < 0) continue;
            const float target = layout.slots[slot];
            if (heights_[monkey] < target && slot <= 1) {
                heights_[monkey] += s * dt;
            } else if (heights_[monkey] > target) {
                heights_[monkey] -= s * dt;
            }
        }
        return;
    }
    // Shared second places are moved here by number, because the loop below skips their -1 marks.
    if (placings_.second.size() > 1) {
        for (const int second : placings_.second) MoveToward(second - 1, layout.slots[1], s + 1, s, dt);
    }
    for (int slot = 0; slot < slots; ++slot) {
        const int monkey = rank_[slot];
        if (monkey < 0) continue;
        const float target = layout.slots[slot];
        // In the final stretch the leader is never let down and climbs fastest. At a speed of 1 it
        // gains 2.5 a second, a single second place 1.6, shared second places 2 and the others 1.
        if (slot == 0) {
            if (heights_[monkey] < target) heights_[monkey] += (s + 1.5f) * dt;
        } else if (slot == 1) {
            MoveToward(monkey, target, s + 0.6f, s, dt);
        } else {
            MoveToward(monkey, target, s, s, dt);
        }
    }
}

// The step is not cut off at the target, so a monkey can pass it by up to one step and come back
// on the next frame.
void ClimbRace::MoveToward(int monkey, float target, float up, float down, float dt) {
    if (heights_[monkey] < target) {
        heights_[monkey] += up * dt;
    } else if (heights_[monkey] > target) {
        heights_[monkey] -= down * dt;
    }
}

// --- The board's icons ---

// Monkey numbers, the highest first; of two at one height the lower number stays in front.
std::vector<int> ClimbRace::ByHeight() const {
    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    // Sorted on a copy, with the numbers swapped in step, so the heights of the race stay
    // untouched.
    std::array<float, kMonkeys> heights = heights_;
    for (int i = 0; i < kMonkeys; ++i) {
        for (int j = i + 1; j < kMonkeys; ++j) {
            if (heights[i] < heights[j]) {
                std::swap(heights[i], heights[j]);
                std::swap(numbers[i], numbers[j]);
            }
        }
    }
    return numbers;
}

// Takes monkey numbers from 1, not indexes, and does nothing when the two form no pair.
void ClimbRace::Light(int a, int b) {
    if (const auto pair = PairOf(a, b)) icons_[BoardIconOf(*pair)] = true;
}

void ClimbRace::DetectRanking() {
    const std::vector<int> ranked = ByHeight();
    Light(ranked[0], ranked[1]);
}

// Lights the pairs still possible while flyers are at the top. With flyers 2 and 4, and 6 and 5
// leading the others, it lights 2-4, 6-5, 2-6, 4-6, 2-5 and 4-5. The last loop sets the leader's
// pairs a second time, which changes nothing.
void ClimbRace::MultiRewardIconHint() {
    std::vector<int> ranked = ByHeight();
    std::vector<int> flying;
    for (const int flyer : flyers_) flying.push_back(flyer + 1);
    for (std::size_t i = 0; i < flying.size(); ++i) {
        for (std::size_t j = i + 1; j < flying.size(); ++j) Light(flying[i], flying[j]);
    }
    std::erase_if(ranked, [&](int monkey) { return std::ranges::find(flying, monkey) != flying.end(); });
    if (ranked.empty()) return;
    const int leader = ranked[0];
    if (ranked.size() > 1) Light(leader, ranked[1]);
    for (const int flyer : flying) Light(leader, flyer);
    for (const int flyer : flying) {
        for (std::size_t other = 0; other < std::min<std::size_t>(2, ranked.size()); ++other) {
            Light(flyer, ranked[other]);
        }
    }
}

// Not for a jackpot with a fall, which has a shake of its own in the eagles.
void ClimbRace::MultiJPAwardShake() {
    if (!Among(kind_, {ApeRegentJP, ApeRegentMulti, ApeRegentJPMulti, ApeRegentMultiFall, ApeRegentJPMultiFall})) {
        return;
    }
    for (const int pair : staked_) {
        if (std::ranges::find(winners_, pair) != winners_.end()) return cue(ClimbCue::Shake);
    }
}

// --- The event at the middle ---

void ClimbRace::SpecialEventRunFlow() {
    // NextStage calls this each frame while the scroll stands at the checkpoint; without this
    // check the banner, sounds and poses would start over every time.
    if (isSpecial_) return;
    switch (kind_) {
        case Eagle:
            cue(ClimbCue::EagleEvent);
            // A count of 0 still makes one eagle, which the next lines rely on when they use
            // eagles_[0].
            MakeEagles(0);
            cue(ClimbCue::EagleSound);
            eagles_[0].at = layout.flyOverStart;
            cue(ClimbCue::FlyOver);
            // The fly-over plays while the race goes on: it returns before the halt below, so
            // scroll and ranks keep moving.
            specialAniEnd_ = true;
            stage_ = LampState::Range_50;
            return;
        case EagleFall:
            cue(ClimbCue::EagleBanner);
            for (int monkey = 0; monkey < kMonkeys; ++monkey) pose(monkey, MonkeyPose::Fear, false);
            Test_RandRank();
            cue(ClimbCue::FearSound);
            break;
        case ApeRegentMulti:
        case ApeRegentMultiFall:
        case ApeRegentJP:
        case ApeRegentJPMulti:
        case ApeRegentJPFall:
        case ApeRegentJPMultiFall:
            cue(ClimbCue::ApeRegentBanner);
            for (int monkey = 0; monkey < kMonkeys; ++monkey) pose(monkey, MonkeyPose::Wave_rod, true);
            if (kind_ == ApeRegentMulti || kind_ == ApeRegentMultiFall) Test_RandRank();
            cue(ClimbCue::SurpriseSound);
            break;
        default: stage_ = LampState::Range_50; return;
    }
    // Halts the scroll and the ranked climb. Both stay halted until SpecialEventEndNextState
    // undoes these two lines.
    scrollFactor_ = 0;
    isSpecial_ = true;
}

// Eagles and their gone flags grow together, so one index serves both lists, and eagle i belongs
// to the i-th fallen monkey.
void ClimbRace::MakeEagles(int count) {
    const int made = std::max(1, count);
    for (int eagle = 0; eagle < made; ++eagle) {
        eagles_.push_back({.at = layout.carrierStart});
        eagleGone_.push_back(false);
    }
}

std::optional<std::string_view> ClimbRace::SpecialMonkeyEvent() const {
    if (Among(kind_, {ApeRegentJP, ApeRegentJPMulti, ApeRegentJPFall, ApeRegentJPMultiFall})) return "JackpotAni";
    if (Among(kind_, {ApeRegentMulti, ApeRegentMultiFall})) return "MutiAwardAni";
    return std::nullopt;
}

void ClimbRace::MonkeyGrab() {
    for (int monkey = 0; monkey < kMonkeys; ++monkey) pose(monkey, MonkeyPose::Prep, true);
}

// Sets the stage and nothing else; the next Update after Begin starts the scroll, the climb poses
// and any shake.
void ClimbRace::MonkeyClimb() {
    stage_ = LampState::Start;
}

void ClimbRace::SpecialEventMutiMonkeyAni() {
    // Several first places are tested before the kind, so a jackpot with flyers sends them up here
    // and leaves specialAniEnd_ alone. A plain jackpot has nothing more to play and ends its event
    // on the next Update.
    if (SeveralFirst()) {
        for (const int flyer : flyers_) pose(flyer, MonkeyPose::Victory_fly, true);
    } else if (kind_ == ApeRegentJP) {
        specialAniEnd_ = true;
    } else if (kind_ == ApeRegentJPFall) {
        cue(ClimbCue::EagleBanner);
        for (int monkey = 0; monkey < kMonkeys; ++monkey) pose(monkey, MonkeyPose::Fear, false);
    }
}

void ClimbRace::SpecialEagleEvent() {
    MakeEagles(static_cast<int>(placings_.fallen.size()));
    for (EagleState& eagle : eagles_) {
        if (kind_ == EagleFall) eagle.attacks = true;
        // These eagles wait until GameTypeControll sets them flying, which for the kinds with
        // flyers happens after the rise is done.
        if (Among(kind_, {ApeRegentJPFall, ApeRegentMultiFall, ApeRegentJPMultiFall})) eagle.flying = false;
    }
    specialAniEnd_ = true;
}

void ClimbRace::SpecialEventWindUp(float seconds) {
    // Zero lets the event step on the next Update without a countdown; any other value is counted
    // down by Update first.
    if (seconds == 0) {
        specialAniEnd_ = true;
    } else {
        windUp_ = seconds;
    }
}

void ClimbRace::SpecialEventEnd() {
    if (kind_ != EagleFall) return;
    for (std::size_t i = 0; i + 1 < placings_.fallen.size(); ++i) {
        pose(placings_.fallen[i] - 1, MonkeyPose::Fall, false);
    }
}

// --- The event's steps ---

void ClimbRace::GameTypeControll(float dt) {
    switch (kind_) {
        case Eagle: return FlyOver(dt);
        case EagleFall: return CarriedFall(dt);
        case ApeRegentJP: return SpecialEventEndNextState();
        case ApeRegentMulti:
        case ApeRegentJPMulti:
            if (FlyersRise()) SpecialEventEndNextState();
            return;
        case ApeRegentJPFall:
            for (EagleState& eagle : eagles_) eagle.flying = true;
            return CarriedFall(dt);
        case ApeRegentMultiFall:
        case ApeRegentJPMultiFall:
            // The kinds with flyers and a fall have two phases. The flag turns once the flyers are
            // up, so the fear sound, banner and poses are given once and later frames go straight
            // to the fall.
            if (multiFallNextStep_) {
                for (EagleState& eagle : eagles_) eagle.flying = true;
                return CarriedFall(dt);
            }
            if (FlyersRise()) {
                cue(ClimbCue::FearSound);
                cue(ClimbCue::EagleBanner);
                for (int monkey = 0; monkey < kMonkeys; ++monkey) pose(monkey, MonkeyPose::Fear, false);
                multiFallNextStep_ = true;
            }
            return;
        default: return;
    }
}

void ClimbRace::FlyOver(float dt) {
    if (eagles_.empty() || eagleGone_[0]) return;
    EagleState& eagle = eagles_[0];
    if (eagle.at.x < layout.eagleLeavesAt) {
        eagle.at.x += kFlyOverSpeed * dt;
        return;
    }
    // The flag is lowered here, not through SpecialEventEndNextState, which would set the stage
    // back to Range_50 although the race may have moved on meanwhile.
    eagleGone_[0] = true;
    specialAniEnd_ = false;
}

// Each eagle flies to its monkey's vine, and then both go down.
void ClimbRace::CarriedFall(float dt) {
    // Counting comes before moving, so an eagle that reaches its drop height is counted on the
    // following frame. A counted eagle is skipped below, and its monkey stops with it.
    CountMonkeyFall(totalFallMonkey_);
    const int fallen = static_cast<int>(placings_.fallen.size());
    for (int i = 0; i < std::min(fallen, static_cast<int>(eagles_.size())); ++i) {
        if (eagleGone_[i]) continue;
        EagleState& eagle = eagles_[i];
        const int monkey = FallenAt(i);
        if (eagle.at.x < layout.lanes[monkey]) {
            eagle.at.x += kCarrySpeed * dt;
        } else if (heights_[monkey] > layout.fallHeight || eagle.at.y > layout.carrierDropHeight) {
            heights_[monkey] -= (kCarrySpeed + 1) * dt;
            eagle.at.y -= kCarrySpeed * dt;
        }
    }
    // With nobody fallen both counts are 0 and the event ends at once, since MakeEagles has made
    // one eagle even then.
    if (!eagles_.empty() && end_ == fallen) SpecialEventEndNextState();
}

// Only the last eagle still flying is looked at: they are counted from the last to the first.
void ClimbRace::CountMonkeyFall(int remaining) {
    if (remaining == 0) {
        end_ = static_cast<int>(placings_.fallen.size());
        return;
    }
    const int eagle = remaining - 1;
    if (eagle >= std::ssize(eagles_) || eagleGone_[eagle]) return;
    if (eagles_[eagle].at.y <= layout.carrierDropHeight) {
        ++end_;
        --totalFallMonkey_;
        cue(ClimbCue::KnockedDownSound);
        eagleGone_[eagle] = true;
    }
}

// True once every flyer has been counted at the top.
bool ClimbRace::FlyersRise() {
    // Counted before the move, so a flyer that arrives now counts from the next frame on. Without
    // flyers the count equals the empty list and the rise is done at once.
    CountMonkeyFly(totalFlyMonkey_);
    for (const int flyer : flyers_) {
        if (heights_[flyer] < layout.winHeights[0]) {
            heights_[flyer] = MoveTowards(heights_[flyer], layout.winHeights[0], kFlyerRise);
        }
    }
    return end2_ == static_cast<int>(flyers_.size());
}

// Works through the flyers from the last to the first, at most one per frame, so three flyers need
// at least three frames even if they arrive together.
void ClimbRace::CountMonkeyFly(int remaining) {
    if (remaining == 0) {
        end2_ = static_cast<int>(flyers_.size());
        return;
    }
    const int flyer = remaining - 1;
    if (flyer >= std::ssize(flyers_)) return;
    if (heights_[flyers_[flyer]] >= layout.winHeights[0]) {
        ++end2_;
        --totalFlyMonkey_;
    }
}

void ClimbRace::SpecialEventEndNextState() {
    for (int monkey = 0; monkey < kMonkeys; ++monkey) pose(monkey, MonkeyPose::Climb, true);
    // Has to follow the loop above, which puts the flyers into the climb pose as well.
    if (SeveralFirst()) {
        for (const int flyer : flyers_) pose(flyer, MonkeyPose::Victory_fly_End, true);
    }
    // The counters and the phase flag go back to their starting values, and lowering
    // specialAniEnd_ at the end keeps Update from stepping the finished event again.
    end_ = end2_ = 0;
    multiFallNextStep_ = false;
    scrollFactor_ = 1;
    isSpecial_ = false;
    stage_ = LampState::Range_50;
    specialAniEnd_ = false;
}

}  // namespace gh::quirky_lemur
