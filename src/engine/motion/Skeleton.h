// A figure that plays clips on numbered tracks, each with a queue. Tracks play together and their motions combine.
//
//     auto& hero = node.Add<Skeleton>();
//     hero.Add(Clip("idle", 2).Bob({0, 6})).Add(Clip("attack", 0.6).Hop(40).Emit(0.3, "hit"));
//     hero.SetAnimation(0, "attack", false).onComplete.Subscribe(*this, [this] { Strike(); });
//     hero.AddAnimation(0, "idle", true);
//
// While its node is hidden nothing is posed, but its clips run on unseen: what waits for one to end is not held up
// by a hidden figure.
#pragma once

#include <deque>
#include <map>

#include "engine/motion/Playback.h"

namespace gh {

// The clips and skins of a kind of figure. Many skeletons may share one.
struct SkeletonData {
    SkeletonData& Add(const Clip& clip);

    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips;
    // Each dresses the skeleton's node.
    std::map<std::string, std::function<void(Node&)>, std::less<>> skins;
    // Dresses the node when this data is swapped in; optional.
    std::function<void(Node&)> setUp;
    // What a skeleton wears and plays, looping on track 0, as soon as it has this data. Empty for nothing.
    std::string defaultSkin;
    std::string defaultClip;
};

// One clip on one track. To keep it, hold a Ref: it is gone once it has been replaced.
class TrackEntry : public Object {
public:
    TrackEntry(int track, std::shared_ptr<const Clip> clip, bool loop);

    const std::string& Name() const { return playback_.GetClip().Name(); }
    float Duration() const { return playback_.GetClip().Length(); }
    bool Loops() const { return playback_.loops; }
    void SetLoop(bool loop) { playback_.loops = loop; }
    float TrackTime() const { return static_cast<float>(playback_.time); }
    void SetTrackTime(float seconds) { playback_.time = seconds; }
    // It has played through at least once.
    bool IsComplete() const { return LoopsPlayed() > 0; }
    // Until it is complete or replaced.
    Wait Finished() const;

    const int track;
    float timeScale = 1;
    Event<TrackEntry&> onStart;     // for a queued entry
    Event<TrackEntry&> onComplete;  // at the end of each loop
    Event<TrackEntry&, const ClipEvent&> onEvent;

private:
    friend class Skeleton;
    int LoopsPlayed() const;

    Playback playback_;
    double delay_ = 0;
};

class Skeleton : public Component {
public:
    Skeleton();
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    Skeleton& Add(const Clip& clip);
    // Clears the tracks, and puts on the data's default skin and clip.
    void SetData(std::shared_ptr<const SkeletonData> data);
    // Moves every track on by `seconds` and poses the figure at once; with 0, it shows the pose that the tracks
    // have now, such as that of a clip just set.
    void Update(double seconds);
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
    bool HasAnimation(std::string_view clip) const { return data_->clips.contains(clip); }
    float Duration(std::string_view clip) const { return FindClip(clip)->Length(); }

    // Replaces what the track plays and has queued. An unknown clip is logged as an error, and stands as an empty one.
    TrackEntry& SetAnimation(int track, std::string_view clip, bool loop);
    // Starts `delay` seconds after the one before it started; for 0 or less, that much after it completes.
    TrackEntry& AddAnimation(int track, std::string_view clip, bool loop, double delay = 0);
    // Null when the track is empty.
    TrackEntry* Current(int track = 0) const;
    // Empty when the track is.
    std::string_view AnimationName(int track = 0) const;
    // What the track moved goes back to rest.
    void ClearTrack(int track);
    void ClearTracks();

    void SetSkin(std::string_view skin);
    // Tints every picture of the figure.
    void SetTint(Color tint);
    // A node of the figure, by name. Throws when there is none.
    Node& Anchor(std::string_view name) const;

    float timeScale = 1;
    // After the entry's own.
    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onComplete;
    Event<TrackEntry&, const ClipEvent&> onEvent;

private:
    using Queue = std::deque<std::shared_ptr<TrackEntry>>;  // the front one is playing

    void OnAnimate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyDefaults();
    void AdvanceTracks(double seconds);
    void Pose();
    std::shared_ptr<const Clip> FindClip(std::string_view clip) const;
    Queue& Track(int track);
    void Advance(TrackEntry& entry, double seconds);
    void StartNextIfDue(int track);
    void Drop(Queue& queue);
    void RaiseStart(TrackEntry& entry);

    std::shared_ptr<const SkeletonData> data_;
    std::deque<Queue> tracks_;
    std::vector<std::shared_ptr<TrackEntry>> dropped_;  // kept until the next frame: a caller may still be in one
    Rig rig_;
    bool defaultsDue_ = false;  // the node was not there yet to be dressed
};

// Keeps its node on another, such as a skeleton's anchor. One that follows an anchor by name finds it again when the
// skeleton's data has been swapped and the node it followed is gone.
class AnchorFollower : public Component {
public:
    explicit AnchorFollower(Ref<Node> anchor = {}) : anchor(anchor) {}
    AnchorFollower(const Skeleton& skeleton, std::string name);

    Ref<Node> anchor;
    bool followsRotation = false;

    void OnLateFrame() override;

private:
    Ref<const Skeleton> skeleton_;
    std::string name_;
    std::shared_ptr<const SkeletonData> boundTo_;
};

}  // namespace gh
