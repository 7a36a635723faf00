/*
 * Drives a frame and keeps the lists of who is called in it. Step moves the clocks, swaps scenes,
 * runs the fixed steps and the frame's phases with the due tasks between them, and last destroys
 * what is doomed. Components enter a phase through Enlist and leave through Delist, which only
 * blanks their slot. Nodes and components are likewise doomed first and freed in DestroyDoomed, so
 * callbacks may ask for it while the lists are being walked.
 */
#include "engine/World.h"

#include <algorithm>

namespace gh {
namespace {

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;
// Added-up frames can fall a hair short of a multiple of 0.02; without this slack the step would
// slip to the next frame.
constexpr double kStepTolerance = 1e-9;

World* current = nullptr;

}  // namespace

World::World(const Engine::Options& options) : chance(options.seed), root(new Node) {
    if (current != nullptr) throw std::logic_error("there is an Engine already");
    current = this;
    clocks.startDate = options.startDate;
    root->size = kLandscapeSize;
    OpenScene("");
}

World::~World() {
    DestroyAll();
    // Freed in the body, while `current` and the lists declared after it still exist for
    // destructors that reach them.
    root.reset();
    current = nullptr;
}

World& World::Current() {
    if (current == nullptr) throw std::logic_error("there is no Engine");
    return *current;
}

void World::Step(Engine& engine, double seconds) {
    AdvanceClocks(seconds);
    LoadRequestedScene();
    engine.frameStart.Raise();
    RunFixedSteps(engine);
    engine.input.Raise();
    RunPhase(Component::kFrame, &Component::OnFrame);
    ResumeTasks(Task::Moment::Frame);
    RunPhase(Component::kAnimate, &Component::OnAnimate);
    engine.animate.Raise();
    RunPhase(Component::kLateFrame, &Component::OnLateFrame);
    engine.layout.Raise();
    ResumeTasks(Task::Moment::EndOfFrame);
    DestroyDoomed();
}

void World::AdvanceClocks(double seconds) {
    // Capped before scaling: a 2 s stall at scale 0.5 adds 1/6 s of game time but 2 s of real
    // time.
    const double delta = std::min(seconds, kLongestFrame) * clocks.scale;
    ++clocks.frame;
    clocks.real += seconds;
    clocks.game += delta;
    clocks.unscaledDelta = static_cast<float>(seconds);
    clocks.delta = static_cast<float>(delta);
}

void World::OpenScene(const std::string& name) {
    sceneName = name;
    scene = root->AddChild(name).Stretch();
    scene->SetAsFirstSibling();
}

void World::LoadRequestedScene() {
    if (requestedScene.empty()) return;
    // Cleared before building, so a scene requested by the builder stays for the next step.
    const std::string name = std::exchange(requestedScene, {});
    if (scene) scene->Destroy();
    DestroyDoomed();
    LogInfo("scene {}", name);
    OpenScene(name);
    Guarded(name.c_str(), [&] { BuildTogether([&] { scenes.at(name).builder(*scene); }); });
    sceneLoaded.Raise(name);
}

void World::Hold(Component& component) {
    if (held_ == nullptr) return;
    component.held_ = true;
    held_->push_back(component);
}

// Components held during the build are refreshed only when it is over, even if it threw; the
// exception goes on afterwards.
void World::BuildTogether(const std::function<void()>& build) {
    if (held_ != nullptr) return build();  // the outermost build creates them all

    std::vector<Ref<Component>> held;
    std::exception_ptr failure;
    held_ = &held;
    try {
        build();
    } catch (...) {
        failure = std::current_exception();
    }
    // Reset before the loop: a Refresh that makes components would otherwise grow the vector being
    // walked.
    held_ = nullptr;
    for (const auto& component : held) {
        component->held_ = false;
        component->Refresh();
    }
    if (failure) std::rethrow_exception(failure);
}

void World::Enlist(Component& component) {
    if (!component.started_) starting_.push_back(component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        if ((component.wants_ >> phase & 1) == 0) continue;
        component.slots_[phase] = static_cast<int>(phases_[phase].size());
        phases_[phase].push_back(&component);
    }
}

void World::Delist(Component& component) {
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        // A slot of -1 means not listed in that phase. The entry is blanked, not erased, since the
        // others' slots are positions in the same list.
        const int slot = std::exchange(component.slots_[phase], -1);
        if (slot >= 0) phases_[phase][slot] = nullptr;
    }
}

void World::StartPending() {
    while (!starting_.empty()) {
        // Taken out first because OnStart may enlist more, which the outer loop then starts. One
        // that is not running is dropped; Enlist adds it again as long as it has not started.
        for (const auto& component : std::exchange(starting_, {})) {
            if (!component || !component->running_ || component->started_) continue;
            component->started_ = true;
            component->Call(&Component::OnStart);
        }
    }
}

void World::RunFixedSteps(Engine& engine) {
    StartPending();
    // Time::Delta reads 0.02 during the steps. With game at 0.05 and stepped at 0, two steps run
    // and 0.01 is left for a later frame.
    const float frameDelta = std::exchange(clocks.delta, static_cast<float>(Time::kFixedStep));
    while (clocks.stepped + Time::kFixedStep <= clocks.game + kStepTolerance) {
        clocks.stepped += Time::kFixedStep;
        RunPhase(Component::kFixedStep, &Component::OnFixedStep);
        engine.physics.Raise();
        ResumeTasks(Task::Moment::FixedStep);
    }
    clocks.delta = frameDelta;
}

void World::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    StartPending();
    auto& list = phases_[phase];
    int kept = 0;
    for (Component* component : list) {
        if (component == nullptr) continue;
        // Closes the gaps Delist left: of A, null, C, the last moves to slot 1 and must know it,
        // or its Delist would miss.
        component->slots_[phase] = kept;
        list[kept++] = component;
    }
    list.resize(kept);
    // By index: a callback may add to the list, and what it adds waits for the next time.
    for (int i = 0; i < kept; ++i) {
        if (list[i] != nullptr) list[i]->Call(callback);
    }
}

RoutineHandle World::Start(std::unique_ptr<Task> task) {
    // A reference to the Task, not to its place in the vector: Resume may start others and so
    // reallocate tasks_.
    Task& started = *tasks_.emplace_back(std::move(task));
    started.Resume();
    return RoutineHandle(started);
}

void World::ResumeTasks(Task::Moment moment) {
    // The count is taken once, so tasks started meanwhile, which have already run to their first
    // wait, are left for later.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) tasks_[i]->ResumeIfDue(moment);
}

void World::SweepTasks() {
    // Moved out first: freeing a routine runs the destructors of its locals.
    std::vector<std::unique_ptr<Task>> stopped;
    for (auto& task : tasks_) {
        if (task->Stopped()) stopped.push_back(std::move(task));
    }
    if (!stopped.empty()) std::erase(tasks_, nullptr);
}

void World::Doom(Node& node, double delay) {
    if (delay > 0) {
        doomedLater_.emplace_back(clocks.game + delay, node);
    } else {
        doomedNodes_.push_back(node);
    }
}

void World::Doom(Component& component) {
    doomedComponents_.push_back(component);
}

void World::Retire(Component& component) {
    if (std::exchange(component.retired_, true)) return;
    component.Refresh();
    if (component.created_) component.Call(&Component::OnDestroy);
    // After OnDestroy, so that routines it started are stopped too.
    component.StopAllRoutines();
    component.CancelAllInvokes();
}

void World::Retire(Node& node) {
    // OnDestroy may add components to what is going; those go too.
    for (bool again = true; again;) {
        again = false;
        for (Component* component : node.ComponentsBelow(true)) {
            again = again || !component->retired_;
            Retire(*component);
        }
    }
}

void World::DestroyDoomed() {
    std::erase_if(doomedLater_, [this](const auto& entry) {
        const auto& [due, node] = entry;
        if (node && due <= clocks.game) node->Destroy();
        return !node || node->doomed_;
    });
    SweepTasks();
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            Retire(*component);
            // Frees stopped routines while the component their locals may refer to still exists.
            SweepTasks();
            auto& siblings = component->node_->components_;
            const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            const auto gone = std::move(*place);
            siblings.erase(place);
        }
        for (const auto& node : std::exchange(doomedNodes_, {})) {
            if (!node) continue;
            Retire(*node);
            SweepTasks();
            node->Detach();
        }
    }
}

void World::DestroyAll() {
    // Repeats because OnDestroy may add children to the root.
    while (root->ChildCount() > 0) {
        root->DestroyChildren();
        DestroyDoomed();
    }
    Retire(*root);
    SweepTasks();
}

}  // namespace gh
