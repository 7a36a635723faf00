// The engine's private bookkeeping: the tree, the clocks, and who is to be called when.
#pragma once

#include <array>
#include <map>

#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/Task.h"

namespace gh {

class World {
public:
    explicit World(const Engine::Options& options);
    ~World();
    static World& Current();

    void Step(Engine& engine, double seconds);
    void DestroyAll();

    void Enlist(Component& component);
    void Delist(Component& component);
    void Hold(Component& component);
    void BuildTogether(const std::function<void()>& build);
    // The delay is in game seconds, so a scale of 0 puts it off; 0 or less means the next
    // DestroyDoomed.
    void Doom(Node& node, double delay);
    void Doom(Component& component);
    RoutineHandle Start(std::unique_ptr<Task> task);

    struct Clocks {
        double game = 0, real = 0;
        double stepped = 0;  // the game time up to which fixed steps have run
        // While fixed steps run, delta holds the step instead of the frame's time.
        float delta = 0, unscaledDelta = 0, scale = 1;
        std::int64_t frame = 0;
        DateTime startDate;
    } clocks;
    Chance chance;

    struct SceneEntry {
        Scenes::Builder builder;
        Scenes::Source source;
    };
    // std::less<> allows a lookup by string_view without making a string.
    std::map<std::string, SceneEntry, std::less<>> scenes;
    std::vector<std::pair<Life, std::string>> listedScenes;
    // An empty requestedScene means that nothing is to be loaded.
    std::string sceneName, requestedScene;
    Event<const std::string&> sceneLoaded;
    std::unique_ptr<Node> root;
    Ref<Node> scene;

private:
    void AdvanceClocks(double seconds);
    void LoadRequestedScene();
    void OpenScene(const std::string& name);
    void StartPending();
    void RunFixedSteps(Engine& engine);
    void RunPhase(Component::Phase phase, void (Component::*callback)());
    void ResumeTasks(Task::Moment moment);
    void SweepTasks();
    void DestroyDoomed();
    void Retire(Component& component);
    void Retire(Node& node);

    // A component's slots_ hold its position in each list, so whatever moves an entry must update
    // them, as RunPhase does.
    std::array<std::vector<Component*>, Component::kPhaseCount> phases_;  // null where one has left
    // May hold a component twice, or one that has stopped running; StartPending skips those.
    std::vector<Ref<Component>> starting_;
    // Null outside BuildTogether; it points to a local of the outermost call, which nested ones
    // share.
    std::vector<Ref<Component>>* held_ = nullptr;  // of the innermost build under way
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<std::pair<double, Ref<Node>>> doomedLater_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace gh
