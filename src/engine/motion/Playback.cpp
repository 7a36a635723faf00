/*
 * Runs a clip over time and turns its motions into values on nodes. Advance moves the time and
 * raises the events passed; Apply adds the motions at that time to poses it gets from a Rig;
 * Commit then writes rest plus pose and clears the poses for the next frame. Commit has to follow
 * the last Apply of a frame, for what was not posed by then goes back to rest.
 */
#include "engine/motion/Playback.h"

namespace gh {
namespace {

constexpr double kTimeTolerance = 1e-5;

}  // namespace

// The reference points into joints_, so the next call for a new node may invalidate it.
Pose& Rig::PoseOf(Node& node, unsigned channels) {
    auto joint = std::ranges::find_if(joints_, [&](const Joint& known) { return known.node.Get() == &node; });
    if (joint == joints_.end()) joint = joints_.insert(joint, Joint{node});
    joint->posed |= channels;
    return joint->pose;
}

void Rig::Commit() {
    for (Joint& joint : joints_) {
        if (!joint.node) continue;
        const auto write = [&joint](unsigned channel, auto& field, auto& slot, const auto& posedValue) {
            if (((joint.posed | joint.held) & channel) == 0) return;
            // Rest 5 with an offset of 100 writes 105; if the field then reads 200, someone else
            // set it, and 200 is the new rest.
            if ((joint.held & channel) == 0 || field != slot.written) slot.rest = field;
            slot.written = field = joint.posed & channel ? posedValue(slot.rest) : slot.rest;
        };
        Node& node = *joint.node;
        const Pose& pose = joint.pose;
        write(Pose::kPosition, node.position, joint.position, [&](Vec3 rest) { return rest + pose.offset; });
        write(Pose::kRotation, node.rotation, joint.rotation, [&](Vec3 rest) { return rest + pose.turn; });
        write(Pose::kScale, node.scale, joint.scale,
              [&](Vec3 rest) { return Vec3(rest.x * pose.scale.x, rest.y * pose.scale.y, rest.z); });
        // A node may rest invisible and still be faded in.
        write(Pose::kAlpha, node.alpha, joint.alpha, [&](float rest) { return (rest > 0 ? rest : 1) * pose.alpha; });
        write(Pose::kColor, node.color, joint.color, [&](Color rest) { return rest * pose.tint; });
        joint.held = std::exchange(joint.posed, 0);
        joint.pose = {};
    }
    std::erase_if(joints_, [](const Joint& joint) { return !joint.node || joint.held == 0; });
}

Playback::Playback(std::shared_ptr<const Clip> clip, bool loops, double time)
    : time(time), loops(loops), clip_(std::move(clip)), targets_(clip_->targets_.size()) {}

void Playback::Advance(double seconds, const Listener& listener) {
    // Leaves fresh_ as it is, so an event at the very start still comes with the first real step.
    if (seconds == 0) return;
    const double before = std::exchange(time, time + seconds);
    const bool fresh = std::exchange(fresh_, false);
    const auto& cues = clip_->cues_;
    if (cues.empty()) return;

    // Measured along the direction of play, so that both directions read alike.
    const int direction = seconds > 0 ? 1 : -1;
    // The window excludes its start and includes its end, both shifted by the same tolerance, so
    // an event on the border between two steps the same way is raised once. A fresh run also takes
    // in the start itself.
    const double from = before * direction + (fresh ? -kTimeTolerance : kTimeTolerance);
    const double to = time * direction + kTimeTolerance;
    const auto loopOf = [this](double at) { return loops ? static_cast<int>(std::floor(at / clip_->length_)) : 0; };
    const int lastLoop = loopOf(to * direction) + direction;
    for (int loop = loopOf(before); loop != lastLoop; loop += direction) {
        for (std::size_t i = 0; i < cues.size() && !cancelled; ++i) {
            const Clip::Cue& cue = cues[direction > 0 ? i : cues.size() - 1 - i];
            const double at = (static_cast<double>(loop) * clip_->length_ + cue.time) * direction;
            if (at <= from || at > to) continue;
            if (cue.callback) {
                Guarded("clip event", cue.callback);
            } else {
                listener(cue.event);
            }
        }
    }
}

void Playback::Apply(Node& root, Rig& rig) {
    const double length = clip_->length_;
    // floor keeps a looping time in range when it is negative too: -0.02 in a clip of 0.1 gives
    // 0.08.
    const auto now =
        static_cast<float>(loops ? time - std::floor(time / length) * length : std::clamp(time, 0.0, length));
    for (const Clip::Switch& step : clip_->switches_) {
        Node* node = now >= step.from && now < step.until ? Resolve(root, step.target) : nullptr;
        if (node != nullptr) node->SetActive(step.active);
    }
    for (const Clip::Motion& motion : clip_->motions_) {
        Node* node = cancelled ? nullptr : Resolve(root, motion.target);
        if (node == nullptr) continue;
        // Progress is not clamped: a motion from 0.2 to 0.6 gets 0.75 at 0.5, and -0.25 at 0.1.
        motion.apply(*node, rig.PoseOf(*node, motion.channels), (now - motion.from) / (motion.to - motion.from));
    }
}

Node* Playback::Resolve(Node& root, std::size_t target) {
    const auto& [path, node] = clip_->targets_[target];
    if (node) return node->Get();
    // Found once and kept; a node that has gone is looked up again by its path.
    if (!targets_[target]) targets_[target] = path.empty() ? root : root.Child(path);
    return targets_[target].Get();
}

}  // namespace gh
