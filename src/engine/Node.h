// A place in the tree of things on screen. A node owns its children and its components.
//
// Units are design units and y points up. The world's origin is the middle of the screen.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "engine/Component.h"

namespace gh {

// Where a node hangs in its parent's rectangle, as fractions of it. Where min and max differ the node stretches.
struct Anchors {
    Vec2 min{0.5, 0.5}, max{0.5, 0.5};

    static constexpr Anchors At(Vec2 point) { return {point, point}; }
    static constexpr Anchors Stretch() { return {{0, 0}, {1, 1}}; }
};

// How to make a kind of node any number of times.
struct Template {
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

class Node final : public Object {
public:
    ~Node() override;

    std::string name;
    std::string tag;

    // Of the pivot, from the anchor point. Z is kept but not drawn.
    Vec3 position;
    // Degrees. Z turns counter-clockwise; x and y flip the node like a card.
    Vec3 rotation;
    Vec3 scale{1, 1, 1};
    // On a stretched axis, what is added to the span between the anchors.
    Vec2 size;
    Anchors anchors;
    Vec2 pivot{0.5, 0.5};
    // Tints this node's own image or text.
    Color color;
    // Fades this node and everything below it.
    float alpha = 1;

    // ---- Tree

    Node& AddChild(std::string childName, Vec3 childPosition = {}, Vec2 childSize = {});
    // Adds "<name>(Clone)" and builds it; its components are created when the build is over.
    Node& Instantiate(const Template& from);
    // Null only for the root of all.
    Node* Parent() const { return parent_; }
    // It becomes the last child. Without `keepWorld` its own position, rotation and scale stay as they are.
    void SetParent(Node& parent, bool keepWorld = false);
    // True of itself too.
    bool IsUnder(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // These two throw when there is no such child.
    Node& Child(int index) const;
    Node& Child(std::string_view path) const;
    // By "Name" or "Name/Name/...", hidden ones too; null when there is none.
    Node* FindChild(std::string_view path) const;
    // At any depth.
    Node* FindDescendant(std::string_view wanted, bool hiddenToo = true) const;
    // A copy, which stays good while the tree changes.
    std::vector<Node*> Children() const;
    // No copy: for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return children_; }
    // Later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return shown_; }
    void SetActive(bool active);

    // At the end of the frame; asking twice counts once.
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyChildren();
    bool IsBeingDestroyed() const;

    // ---- Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, PhasesOf<T>());
        return *component;
    }
    // The first of this type, or null.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Search(Cast<T>, Reach::Self));
    }
    // Throws when there is none.
    template <class T>
    T& Get() const {
        T* component = Find<T>();
        if (component == nullptr) ThrowMissing(typeid(T));
        return *component;
    }
    template <class T>
    T& GetOrAdd() {
        T* component = Find<T>();
        return component != nullptr ? *component : Add<T>();
    }
    // These three search this node too.
    template <class T>
    T* FindInParents() const {
        return static_cast<T*>(Search(Cast<T>, Reach::Parents));
    }
    template <class T>
    T* FindInChildren(bool hiddenToo = false) const {
        return static_cast<T*>(Search(Cast<T>, hiddenToo ? Reach::AllChildren : Reach::ShownChildren));
    }
    template <class T>
    std::vector<T*> FindAllInChildren(bool hiddenToo = false) const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow(hiddenToo)) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // ---- Space

    // Fills the parent, less a margin on each side.
    Node& Stretch(float margin = 0);
    // Hangs this point of the node on the same point of the parent: {0, 1} is the top left corner.
    Node& PinTo(Vec2 point);
    void SetScale(float uniform) { scale = {uniform, uniform, uniform}; }

    // The rectangle in the node's own space, stretch included.
    Rect LocalRect() const { return LocalRectIn(ParentRect()); }
    Vec2 RectSize() const { return LocalRect().Size(); }
    // Of the pivot, in the parent's space. With the usual anchors and a centred parent it equals `position`.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 local);
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    // About z.
    float WorldAngle() const;
    void SetWorldAngle(float degrees);
    Vec2 WorldScale() const;
    Affine WorldTransform() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    // The origin when a scale of 0 has flattened the node.
    Vec2 ToLocal(Vec2 world) const;
    // Its own x and y axes in the world, of length 1.
    Vec2 Right() const { return Vec2::FromAngle(WorldAngle()); }
    Vec2 Up() const { return Vec2::FromAngle(WorldAngle() + 90); }

    // For walks down the tree, which already know the parent's LocalRect.
    Rect LocalRectIn(const Rect& parentRect) const {
        const Vec2 extent = parentRect.Size() * (anchors.max - anchors.min) + size;
        return {-(extent * pivot), extent - extent * pivot};
    }
    Affine LocalTransformIn(const Rect& parentRect) const;
    void SetLocalPositionIn(const Rect& parentRect, Vec3 local) { position = local - AnchorPointIn(parentRect); }

private:
    friend class World;
    enum class Reach { Self, Parents, ShownChildren, AllChildren };
    using Caster = void* (*)(Component*);

    Node() = default;

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    // A component is called only in the phases whose callback it overrides.
    template <class T>
    static constexpr unsigned PhasesOf() {
        using Plain = void (Component::*)();
        constexpr bool noStep = requires { requires std::same_as<decltype(&T::OnFixedStep), Plain>; };
        constexpr bool noFrame = requires { requires std::same_as<decltype(&T::OnFrame), Plain>; };
        constexpr bool noLate = requires { requires std::same_as<decltype(&T::OnLateFrame), Plain>; };
        return !noStep << Component::kFixedStep | !noFrame << Component::kFrame | !noLate << Component::kLateFrame;
    }

    void Attach(Component* component, unsigned phases);
    void* Search(Caster cast, Reach reach) const;
    std::vector<Component*> ComponentsBelow(bool hiddenToo) const;
    void CollectComponents(std::vector<Component*>& found, bool hiddenToo) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void RefreshShown();
    void SpreadShown(std::vector<Component*>& affected);
    std::unique_ptr<Node> Detach();
    Rect ParentRect() const { return parent_ != nullptr ? parent_->LocalRect() : Rect(); }
    Vec2 AnchorPointIn(const Rect& parentRect) const {
        return parentRect.At(anchors.min + (anchors.max - anchors.min) * pivot);
    }

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool shown_ = true;
    bool doomed_ = false;
};

// Runs `build`, and only then creates the components it added, in order, so that they find themselves wired.
// Scenes and templates are built this way already.
void BuildTogether(const std::function<void()>& build);

}  // namespace gh
