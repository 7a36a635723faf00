/*
 * Registers scenes, takes requests to load them and searches the tree, with all state held in the
 * current World. Load just records a name that CanLoad accepts, and IsLoading is true while that
 * name is not empty. A bundled scene needs both a registration and a listing by a living bundle,
 * in either order.
 */
#include "engine/Scenes.h"

#include <algorithm>

#include "engine/World.h"

namespace gh::Scenes {
namespace {

void CollectTagged(const Node& parent, std::string_view tag, bool hiddenToo, std::vector<Node*>& found) {
    for (const auto& node : parent.ChildList()) {
        // Skips everything below a hidden node too, so a shown child of a hidden parent is not
        // found.
        if (!hiddenToo && !node->ActiveSelf()) continue;
        if (node->tag == tag) found.push_back(node.get());
        CollectTagged(*node, tag, hiddenToo, found);
    }
}

}  // namespace

void Register(std::string name, Builder builder, Source source) {
    // Registering a name again replaces its builder and source.
    World::Current().scenes[std::move(name)] = {std::move(builder), source};
}

void List(const Object& bundle, std::string name) {
    auto& listed = World::Current().listedScenes;
    // An entry can outlast its bundle until the next call here, so CanLoad tests Alive as well.
    std::erase_if(listed, [](const auto& entry) { return !entry.first.Alive(); });
    listed.emplace_back(bundle.GetLife(), std::move(name));
}

bool CanLoad(std::string_view name) {
    const World& world = World::Current();
    const auto scene = world.scenes.find(name);
    if (scene == world.scenes.end()) return false;
    return scene->second.source == Source::Packaged || std::ranges::any_of(world.listedScenes, [&](const auto& entry) {
               return entry.first.Alive() && entry.second == name;
           });
}

bool Load(std::string_view name) {
    if (!CanLoad(name)) {
        LogError("the scene \"{}\" is unknown, or no loaded bundle lists it", name);
        return false;
    }
    // Overwrites an earlier request: after "A" and then "B", both loadable, "B" is left.
    World::Current().requestedScene = name;
    return true;
}

bool IsLoading() {
    return !World::Current().requestedScene.empty();
}

const std::string& CurrentName() {
    return World::Current().sceneName;
}

Node& Current() {
    return *World::Current().scene;
}

Event<const std::string&>& Loaded() {
    return World::Current().sceneLoaded;
}

Node& Root() {
    return *World::Current().root;
}

Node& AddPersistent(std::string name) {
    return Root().AddChild(std::move(name)).Stretch();
}

void MakePersistent(Node& node) {
    node.SetParent(Root(), true);
}

Node* FindNode(std::string_view name, bool hiddenToo) {
    return Root().FindDescendant(name, hiddenToo);
}

std::vector<Node*> FindTagged(std::string_view tag, bool hiddenToo) {
    std::vector<Node*> found;
    CollectTagged(Root(), tag, hiddenToo, found);
    return found;
}

}  // namespace gh::Scenes
