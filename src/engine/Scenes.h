// One scene at a time stands in the tree, beside the persistent roots. A scene is a function that builds nodes.
#pragma once

#include "engine/Node.h"

namespace gh::Scenes {

// Gets the scene's root, which fills the screen.
using Builder = std::function<void(Node& scene)>;

// A bundled scene loads only while a mounted bundle lists it.
enum class Source { Packaged, Bundled };

void Register(std::string name, Builder builder, Source source = Source::Packaged);
// Lists a bundled scene for as long as `bundle` exists.
void List(const Object& bundle, std::string name);
bool CanLoad(std::string_view name);

// Replaces the scene at the start of the next frame; of several requests the last holds. One that can't be loaded
// is logged as an error, and gives false.
bool Load(std::string_view name);
bool IsLoading();
// Empty before the first load.
const std::string& CurrentName();
// The root of the current scene.
Node& Current();
// Raised with the name once the scene's components are created, before they start.
Event<const std::string&>& Loaded();

// The parent of the current scene and of the persistent roots. Its size is the design size of the screen.
Node& Root();
// A node that fills the screen and outlives scenes. Persistent roots come after the scene in the tree.
Node& AddPersistent(std::string name);
void MakePersistent(Node& node);

// Anywhere in the tree; null when there is none. A name may go on as a path: "Panel/Close".
Node* FindNode(std::string_view name, bool hiddenToo = false);
std::vector<Node*> FindTagged(std::string_view tag, bool hiddenToo = false);
template <class T>
T* Find(bool hiddenToo = false) {
    return Root().FindInChildren<T>(hiddenToo);
}

}  // namespace gh::Scenes
