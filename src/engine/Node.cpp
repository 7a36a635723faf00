/*
 * Implements the tree of nodes: ownership, search, showing and hiding, destruction, and placement.
 * A parent owns its children and a node its components, while parent_ only points back. Each node
 * caches in shown_ whether it and all its ancestors are active, so a change of parent or active
 * flag has to go through RefreshShown. Positions are offsets from an anchor point in the parent's
 * rect, so world places are worked out from the root down.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/World.h"

namespace gh {

Node::~Node() {
    // Newest first and one at a time, so that a destructor finds the rest of the node in order.
    while (!children_.empty()) children_.back()->Detach();
    while (!components_.empty()) {
        const auto last = std::move(components_.back());
        // Removed from the list before `last` goes at the end of the block, so a component's
        // destructor no longer finds itself on the node.
        components_.pop_back();
    }
}

Node& Node::AddChild(std::string childName, Vec3 childPosition, Vec2 childSize) {
    Node& child = *children_.emplace_back(new Node);
    child.name = std::move(childName);
    child.position = childPosition;
    child.size = childSize;
    child.parent_ = this;
    // Taking over the parent's state is enough here, as a new node has no components to tell.
    child.shown_ = shown_;
    return child;
}

Node& Node::Instantiate(const Template& from) {
    if (!from) throw std::invalid_argument(fmt::format("the template \"{}\" for {} is empty", from.name, Path()));
    Node& clone = AddChild(from.name + "(Clone)");
    // Components added by the builder are created only when it is done, with the whole clone in
    // place.
    BuildTogether([&] { from.build(clone); });
    return clone;
}

void Node::SetParent(Node& parent, bool keepWorld) {
    if (parent.IsUnder(*this)) throw std::invalid_argument(fmt::format("{} can't be put under itself", Path()));
    // World values are read first, because they change as soon as parent_ does.
    const Vec3 worldPosition = keepWorld ? WorldPosition() : Vec3();
    const float worldAngle = WorldAngle();
    const Vec2 worldScale = WorldScale();

    auto self = Detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    if (keepWorld) {
        SetWorldPosition(worldPosition);
        SetWorldAngle(worldAngle);
        const Vec2 outer = parent.WorldScale();
        // Under an outer scale of 0 no local scale could bring the old size back, so that axis
        // keeps what it has.
        if (outer.x != 0) scale.x = worldScale.x / outer.x;
        if (outer.y != 0) scale.y = worldScale.y / outer.y;
    }
    RefreshShown();
}

// The node must have a parent. parent_ is left as it was, which SetSiblingIndex relies on to put
// the node back.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

// A node counts as under itself, so SetParent refuses the node itself as well as its descendants.
bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsUnder(ancestor));
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *children_[index];
}

Node& Node::Child(std::string_view path) const {
    Node* child = FindChild(path);
    if (child == nullptr) throw std::out_of_range(fmt::format("{} has no child \"{}\"", Path(), path));
    return *child;
}

Node* Node::FindChild(std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& child : children_) {
        if (child->name != first) continue;
        // Equal lengths mean that this was the last part of the path. If the rest isn't found
        // below this child, the loop goes on to the next sibling of the same name.
        Node* found = first.size() == path.size() ? child.get() : child->FindChild(path.substr(first.size() + 1));
        if (found != nullptr) return found;
    }
    return nullptr;
}

// Unlike FindChild, the path may begin at any depth. Each child is tried and then searched below
// before its next sibling.
Node* Node::FindDescendant(std::string_view wanted, bool hiddenToo) const {
    const std::string_view first = wanted.substr(0, wanted.find('/'));
    for (const auto& child : children_) {
        if (!hiddenToo && !child->activeSelf_) continue;
        if (child->name == first) {
            Node* found = first == wanted ? child.get() : child->FindChild(wanted.substr(first.size() + 1));
            // FindChild ignores hiding, so this catches a hidden node further along the path.
            if (found != nullptr && (hiddenToo || found->shown_ == shown_)) return found;
        }
        if (Node* found = child->FindDescendant(wanted, hiddenToo)) return found;
    }
    return nullptr;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    int index = parent_->ChildCount() - 1;  // the newest are asked for most
    while (parent_->children_[index].get() != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto self = Detach();
    auto& siblings = parent_->children_;
    // The count is taken after Detach. With three siblings, SetAsLastSibling passes 3, which is
    // clamped to 2, the end of the remaining two.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent_ != nullptr) SetSiblingIndex(parent_->ChildCount());
}

std::string Node::Path() const {
    // The root's name is left out unless the path is that of the root itself.
    return parent_ != nullptr && parent_->parent_ != nullptr ? parent_->Path() + "/" + name : name;
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshShown();
}

void Node::RefreshShown() {
    // Flags first and callbacks after, since a callback may show, hide or move any of these nodes.
    std::vector<Component*> affected;
    SpreadShown(affected);
    for (Component* component : affected) component->Refresh();
}

void Node::SpreadShown(std::vector<Component*>& affected) {
    const bool shown = activeSelf_ && (parent_ == nullptr || parent_->shown_);
    // An unchanged node ends the descent, since nothing below it can change either: a child that
    // is inactive itself stays hidden when its parent is shown.
    if (shown == shown_) return;
    shown_ = shown;
    for (const auto& component : components_) {
        // Hiding ends routines for good; showing the node again doesn't restart them.
        if (!shown) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->SpreadShown(affected);
}

void Node::Destroy() {
    // The flag lets only the first call through, so a node is doomed once however often this is
    // called.
    if (!std::exchange(doomed_, true)) World::Current().Doom(*this, 0);
}

void Node::DestroyAfter(double seconds) {
    // Leaves doomed_ alone, so a plain Destroy can still come first.
    seconds > 0 ? World::Current().Doom(*this, seconds) : Destroy();
}

void Node::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

bool Node::IsBeingDestroyed() const {
    return doomed_ || (parent_ != nullptr && parent_->IsBeingDestroyed());
}

void Node::Attach(Component* component, unsigned phases) {
    // The node owns the component from here on.
    components_.emplace_back(component);
    component->node_ = this;
    component->wants_ |= phases;
    World::Current().Hold(*component);
    component->Refresh();
}

void* Node::Search(Caster cast, Reach reach) const {
    for (const auto& component : components_) {
        if (void* match = cast(component.get())) return match;
    }
    if (reach == Reach::Self) return nullptr;
    if (reach == Reach::Parents) return parent_ != nullptr ? parent_->Search(cast, reach) : nullptr;
    for (const auto& child : children_) {
        // Looks at the children's own flags only, so a search that starts at a hidden node still
        // finds what is active below it.
        if (reach == Reach::ShownChildren && !child->activeSelf_) continue;
        if (void* match = child->Search(cast, reach)) return match;
    }
    return nullptr;
}

std::vector<Component*> Node::ComponentsBelow(bool hiddenToo) const {
    std::vector<Component*> found;
    CollectComponents(found, hiddenToo);
    return found;
}

void Node::CollectComponents(std::vector<Component*>& found, bool hiddenToo) const {
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : children_) {
        if (hiddenToo || child->activeSelf_) child->CollectComponents(found, hiddenToo);
    }
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), ReadableTypeName(type.name())));
}

Node& Node::Stretch(float margin) {
    anchors = Anchors::Stretch();
    position = {};
    // Takes the margin off both sides: a margin of 10 gives a size of -20.
    size = {-2 * margin, -2 * margin};
    return *this;
}

Node& Node::PinTo(Vec2 point) {
    anchors = Anchors::At(point);
    // With pivot and anchor at the same point, position is the offset from the parent's corner to
    // the node's own.
    pivot = point;
    return *this;
}

Vec3 Node::LocalPosition() const {
    return position + AnchorPointIn(ParentRect());
}

void Node::SetLocalPosition(Vec3 local) {
    position = local - AnchorPointIn(ParentRect());
}

Vec3 Node::WorldPosition() const {
    Vec3 world = WorldTransform().origin;
    // The transform is flat, so depth is simply the sum of the z positions up to the root,
    // unaffected by scale or rotation.
    for (const Node* node = this; node != nullptr; node = node->parent_) world.z += node->position.z;
    return world;
}

void Node::SetWorldPosition(Vec3 world) {
    if (parent_ == nullptr) return;
    Vec3 local = parent_->ToLocal(world.XY());
    local.z = world.z;
    // Takes off the ancestors' depth: for a world z of 10 under a parent at 7, the local z is 3.
    for (const Node* node = parent_; node != nullptr; node = node->parent_) local.z -= node->position.z;
    SetLocalPosition(local);
}

float Node::WorldAngle() const {
    return rotation.z + (parent_ != nullptr ? parent_->WorldAngle() : 0);
}

void Node::SetWorldAngle(float degrees) {
    rotation.z = degrees - (parent_ != nullptr ? parent_->WorldAngle() : 0);
}

Vec2 Node::WorldScale() const {
    return parent_ != nullptr ? scale.XY() * parent_->WorldScale() : scale.XY();
}

Affine Node::WorldTransform() const {
    // A node's place depends on its parent's rect, which depends on the rect above it. Carrying
    // both down from the root gets the result in one pass.
    struct Placed {
        Affine world;
        Rect rect;

        static Placed Of(const Node* node) {
            if (node == nullptr) return {};
            const Placed outer = Of(node->parent_);
            return {outer.world * node->LocalTransformIn(outer.rect), node->LocalRectIn(outer.rect)};
        }
    };
    return Placed::Of(this).world;
}

Vec2 Node::ToLocal(Vec2 world) const {
    const auto inverse = WorldTransform().Inverse();
    // A node flattened to zero on an axis has no inverse, and every point then maps to its origin.
    return inverse ? inverse->Apply(world) : Vec2();
}

Affine Node::LocalTransformIn(const Rect& parentRect) const {
    const Vec2 turn = rotation.z == 0 ? Vec2(1, 0) : Vec2::FromAngle(rotation.z);
    // The y axis is the x axis turned a quarter further. At 90 degrees, turn is (0, 1) and the y
    // axis (-1, 0).
    Affine local{turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position.XY() + AnchorPointIn(parentRect)};
    if (rotation.x != 0 || rotation.y != 0) {
        // Turns about x and y are seen from the front as a narrowing: 180 degrees about y gives a
        // cosine of -1 and mirrors x, and 90 flattens it. It applies along the parent's axes,
        // after the z turn.
        const Vec2 flip(std::cos(rotation.y * kRadiansPerDegree), std::cos(rotation.x * kRadiansPerDegree));
        local.xAxis = local.xAxis * flip;
        local.yAxis = local.yAxis * flip;
    }
    return local;
}

void BuildTogether(const std::function<void()>& build) {
    World::Current().BuildTogether(build);
}

}  // namespace gh
