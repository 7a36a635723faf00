/*
 * Owns the World, makes the one Engine findable, and passes frames, pauses and quitting on.
 */
#include "engine/Engine.h"

#include "engine/World.h"

namespace gh {
namespace {

Engine* current = nullptr;

template <class Callback>
void TellRunningComponents(Callback callback) {
    for (Component* component : Scenes::Root().FindAllInChildren<Component>()) {
        // Checked at each one's turn, since an earlier callback may have hidden it.
        if (component->IsRunning()) Guarded(typeid(*component).name(), [&] { callback(*component); });
    }
}

}  // namespace

Engine::Engine(const Options& options) : world_(std::make_unique<World>(options)) {
    current = this;
}

Engine::~Engine() {
    // Nodes go first, while Current() and the shared state still exist: Collider::OnDisable, for
    // one, needs CollisionWorld.
    world_->DestroyAll();
    DropSharedState();
    world_.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (current == nullptr) throw std::logic_error("there is no Engine");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Step(double seconds) {
    world_->Step(*this, seconds);
}

void Engine::Run(double seconds) {
    // Rounds to the nearest frame: 0.2 s gives 12 frames, 0.005 s none.
    for (auto frames = std::lround(seconds / Time::kFrame); frames > 0; --frames) Step();
}

void Engine::SetPaused(bool paused) {
    // The flag changes before anyone is told, and setting it to the same value tells nobody.
    if (std::exchange(paused_, paused) == paused) return;
    TellRunningComponents([paused](Component& component) { component.OnPause(paused); });
}

void Engine::Quit() {
    if (std::exchange(quit_, true)) return;
    TellRunningComponents([](Component& component) { component.OnQuit(); });
}

}  // namespace gh
