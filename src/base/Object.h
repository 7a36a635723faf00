// Objects with a checkable life, and the handle that everything but their owner holds to them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace gh {

// Tells whether one particular Object still exists. Copies are free.
class Life {
public:
    bool Alive() const { return cell_ != nullptr && *cell_ == generation_; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;

    // Cells are reused but never freed; a cell's number grows when its object dies.
    std::uint64_t* cell_ = nullptr;
    std::uint64_t generation_ = 0;
};

// The base of whatever can be pointed to by a Ref or can own a subscription. It may also be a plain member.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Life GetLife() const { return life_; }

private:
    Life life_;
};

struct DeadHandle : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType);
// "gh::Node" as "Node". Text that is no mangled name comes back as it is.
std::string ReadableTypeName(const char* mangled);

// A checked handle: it tests as empty once its object is destroyed, and using it then throws DeadHandle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : object_(&object), life_(object.GetLife()) {}
    Ref(T* object) : object_(object), life_(object ? object->GetLife() : Life()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return life_.Alive(); }
    T* Get() const { return life_.Alive() ? object_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.Alive()) ThrowDeadHandle(typeid(T*));
        return object_;
    }

    // Empty when the object is of another type.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    Life life_;
};

}  // namespace gh
