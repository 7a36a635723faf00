/*
 * Plays queued clips on a node, track by track. Each frame the front entry of every track is
 * advanced, a successor that has come due takes its place, and then all the front entries are
 * applied to one rig, which is committed once. An entry that leaves its queue goes to dropped_,
 * which is emptied at the start of the next frame, so a handler that replaces the clip it was
 * called for still has a valid entry. While the node is hidden, a timer does the advancing and
 * nothing is posed.
 */
#include "engine/motion/Skeleton.h"

namespace gh {
namespace {

// Summed frame times may stop just short of a boundary: with this, 1.999995 s of a 2 s clip counts
// as played through.
constexpr double kTimeTolerance = 1e-5;
constexpr const char* kUnseen = "unseen";
constexpr double kEachFrame = 1e-6;

// Overwrites the colour of the node and all its descendants, alpha included, so tints set on
// single parts are lost.
void TintBelow(Node& node, Color tint) {
    node.color = tint;
    for (const auto& child : node.ChildList()) TintBelow(*child, tint);
}

}  // namespace

SkeletonData& SkeletonData::Add(const Clip& clip) {
    clips[clip.Name()] = std::make_shared<Clip>(clip);
    return *this;
}

TrackEntry::TrackEntry(int track, std::shared_ptr<const Clip> clip, bool loop)
    : track(track), playback_(std::move(clip), loop, 0) {}

int TrackEntry::LoopsPlayed() const {
    // Rounds down to whole loops: 5 s into a 2 s clip gives 2, or 1 if it does not loop.
    const auto played = static_cast<int>((playback_.time + kTimeTolerance) / Duration());
    return Loops() ? played : std::min(played, 1);
}

Wait TrackEntry::Finished() const {
    // The Ref turns empty once a replaced entry is destroyed, so the wait ends then too and does
    // not hang.
    return Until([entry = Ref<const TrackEntry>(*this)] { return !entry || entry->IsComplete(); });
}

Skeleton::Skeleton() : Skeleton(std::make_shared<SkeletonData>()) {}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    WantAnimate();
    // The first OnEnable puts on the defaults. The data's setUp is not run on this path, only in
    // SetData.
    defaultsDue_ = true;
}

Skeleton& Skeleton::Add(const Clip& clip) {
    auto own = std::make_shared<SkeletonData>(*data_);  // others may share the old one
    own->Add(clip);
    data_ = std::move(own);
    return *this;
}

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    // Before the swap, so that the old clips' motions are undone before setUp and the new skin
    // touch the node.
    ClearTracks();
    data_ = data ? std::move(data) : std::make_shared<SkeletonData>();
    if (data_->setUp) data_->setUp(GetNode());
    ApplyDefaults();
}

void Skeleton::ApplyDefaults() {
    // Also spares a second round in OnEnable when SetData comes before the node is first enabled.
    defaultsDue_ = false;
    if (!data_->defaultSkin.empty()) SetSkin(data_->defaultSkin);
    if (!data_->defaultClip.empty()) SetAnimation(0, data_->defaultClip, true);
}

std::shared_ptr<const Clip> Skeleton::FindClip(std::string_view clip) const {
    if (const auto found = data_->clips.find(clip); found != data_->clips.end()) return found->second;
    LogError("the skeleton of {} has no clip \"{}\"", GetNode().Path(), clip);
    // Callers can use the result without a null check. It is not stored, so each lookup of the
    // name logs again.
    return std::make_shared<Clip>(std::string(clip), 0);
}

Skeleton::Queue& Skeleton::Track(int track) {
    // Track 2 on an empty list makes tracks 0 to 2. A negative number skips the resize, and at()
    // throws.
    if (track >= std::ssize(tracks_)) tracks_.resize(track + 1);
    return tracks_.at(track);
}

TrackEntry& Skeleton::SetAnimation(int track, std::string_view clip, bool loop) {
    Drop(Track(track));
    return AddAnimation(track, clip, loop);
}

TrackEntry& Skeleton::AddAnimation(int track, std::string_view clip, bool loop, double delay) {
    Queue& queue = Track(track);
    const auto entry = std::make_shared<TrackEntry>(track, FindClip(clip), loop);
    if (delay <= 0 && !queue.empty()) {
        const TrackEntry& last = *queue.back();
        // Delays count from the start of the entry before. If that one loops every 2 s and is at 3
        // s, it has played 1 loop, so a delay of 0 becomes 4, the end of the present loop, and
        // -0.5 becomes 3.5.
        delay += last.Duration() * (last.Loops() ? last.LoopsPlayed() + 1 : 1);
    }
    entry->delay_ = delay;
    queue.push_back(entry);
    // On an empty track the clip starts at once, whatever its delay. Nobody can have subscribed to
    // the entry's own onStart yet, so only the skeleton's is heard.
    if (queue.size() == 1) RaiseStart(*entry);
    return *entry;
}

TrackEntry* Skeleton::Current(int track) const {
    return track >= 0 && track < std::ssize(tracks_) && !tracks_[track].empty() ? tracks_[track].front().get()
                                                                                : nullptr;
}

std::string_view Skeleton::AnimationName(int track) const {
    const TrackEntry* entry = Current(track);
    return entry != nullptr ? std::string_view(entry->Name()) : std::string_view();
}

void Skeleton::ClearTrack(int track) {
    Drop(Track(track));
}

void Skeleton::ClearTracks() {
    for (Queue& queue : tracks_) Drop(queue);
    // Nothing has been applied since the last commit, so the figure returns to rest now.
    // ClearTrack leaves that to the next Pose.
    rig_.Commit();
}

void Skeleton::Drop(Queue& queue) {
    for (auto& entry : std::exchange(queue, {})) {
        // Tells an Advance that may be running further up the stack to raise no more completions
        // for this entry.
        entry->playback_.cancelled = true;
        dropped_.push_back(std::move(entry));
    }
}

void Skeleton::SetSkin(std::string_view skin) {
    if (const auto found = data_->skins.find(skin); found != data_->skins.end()) {
        found->second(GetNode());
    } else {
        LogError("the skeleton of {} has no skin \"{}\"", GetNode().Path(), skin);
    }
}

void Skeleton::SetTint(Color tint) {
    TintBelow(GetNode(), tint);
}

Node& Skeleton::Anchor(std::string_view name) const {
    Node* anchor = GetNode().FindDescendant(name);
    if (anchor == nullptr) throw std::out_of_range(fmt::format("{} has no anchor \"{}\"", GetNode().Path(), name));
    return *anchor;
}

void Skeleton::OnEnable() {
    if (defaultsDue_) ApplyDefaults();
    // OnAnimate takes over again; with the timer still running, tracks would advance twice a
    // frame.
    CancelInvoke(kUnseen);
}

// Events and completions still come, and queued clips still start, on a timer, which runs while the node is hidden;
// the pose waits until the figure is shown. The timer comes once a frame.
void Skeleton::OnDisable() {
    if (!IsInvoking(kUnseen)) {
        InvokeRepeating(kUnseen, kEachFrame, kEachFrame, [this] {
            dropped_.clear();
            AdvanceTracks(Time::Delta());
        });
    }
}

void Skeleton::OnAnimate() {
    // Not done in Update, which a handler may call while the entry it was given is among these.
    dropped_.clear();
    Update(Time::Delta());
}

void Skeleton::Update(double seconds) {
    if (seconds > 0) AdvanceTracks(seconds);
    Pose();
}

void Skeleton::AdvanceTracks(double seconds) {
    // The size is read anew on each pass, since handlers may add tracks.
    for (int track = 0; track < std::ssize(tracks_); ++track) {
        if (TrackEntry* entry = Current(track)) Advance(*entry, seconds);
        StartNextIfDue(track);
    }
}

void Skeleton::Pose() {
    for (int track = 0; track < std::ssize(tracks_); ++track) {
        if (TrackEntry* entry = Current(track)) entry->playback_.Apply(GetNode(), rig_);
    }
    rig_.Commit();
}

void Skeleton::Advance(TrackEntry& entry, double seconds) {
    int played = entry.LoopsPlayed();
    entry.playback_.Advance(seconds * timeScale * entry.timeScale, [&](const ClipEvent& event) {
        entry.onEvent.Raise(entry, event);
        onEvent.Raise(entry, event);
    });
    // One completion per loop passed: a looping 0.5 s clip going from 0.4 to 1.1 s raises two. The
    // conditions are checked again each time because a handler may replace the entry or set its
    // time.
    for (; played < entry.LoopsPlayed() && !entry.playback_.cancelled; ++played) {
        entry.onComplete.Raise(entry);
        onComplete.Raise(entry);
    }
}

void Skeleton::StartNextIfDue(int track) {
    Queue& queue = tracks_[track];
    // Measured in the front entry's own time, so its time scale counts. With nothing queued behind
    // it, a finished clip stays in front and goes on being posed.
    if (queue.size() < 2 || queue[0]->playback_.time + kTimeTolerance < queue[1]->delay_) return;
    dropped_.push_back(std::move(queue.front()));
    queue.pop_front();
    RaiseStart(*queue.front());
}

void Skeleton::RaiseStart(TrackEntry& entry) {
    entry.onStart.Raise(entry);
    onStart.Raise(entry);
}

AnchorFollower::AnchorFollower(const Skeleton& skeleton, std::string name)
    : skeleton_(skeleton), name_(std::move(name)) {}

void AnchorFollower::OnLateFrame() {
    // Skeleton::Add makes new data as well, so it also causes a new search. Holding boundTo_ keeps
    // the old data's address from being reused, which makes the comparison reliable. A name that
    // isn't found is looked for again each frame.
    if (skeleton_ && (!anchor || boundTo_ != skeleton_->Data())) {
        boundTo_ = skeleton_->Data();
        Node* found = skeleton_->GetNode().FindDescendant(name_);
        anchor = found != nullptr ? Ref<Node>(*found) : Ref<Node>();
    }
    if (!anchor) return;
    GetNode().SetWorldPosition(anchor->WorldPosition());
    if (followsRotation) GetNode().SetWorldAngle(anchor->WorldAngle());
}

}  // namespace gh
