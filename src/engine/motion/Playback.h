// What Animator and Skeleton share: one run of one clip, and the nodes that clips have moved.
#pragma once

#include "engine/motion/Clip.h"

namespace gh {

// Remembers where nodes rest, and sets them to rest plus pose. A value that someone else has written since the last
// frame is taken as the new rest.
class Rig {
public:
    // The pose to add this frame's motions to.
    Pose& PoseOf(Node& node, unsigned channels);
    // Writes the poses. What nothing posed since the last commit goes back to rest.
    void Commit();

private:
    template <class T>
    struct Slot {
        T rest, written;
    };
    struct Joint {
        Ref<Node> node;
        Pose pose;
        unsigned posed = 0, held = 0;  // channels of this frame, and of the last
        Slot<Vec3> position, rotation, scale;
        Slot<float> alpha;
        Slot<Color> color;
    };

    std::vector<Joint> joints_;
};

class Playback {
public:
    using Listener = std::function<void(const ClipEvent&)>;

    Playback(std::shared_ptr<const Clip> clip, bool loops, double time);

    const Clip& GetClip() const { return *clip_; }
    // Moves the time on, or back, and raises the events passed. Stops raising when `cancelled` is set meanwhile.
    void Advance(double seconds, const Listener& listener);
    void Apply(Node& root, Rig& rig);

    double time;  // seconds; it keeps growing past the clip's length
    bool loops;
    bool cancelled = false;

private:
    Node* Resolve(Node& root, std::size_t target);

    std::shared_ptr<const Clip> clip_;
    std::vector<Ref<Node>> targets_;
    bool fresh_ = true;  // an event at the very start is still to come
};

}  // namespace gh
