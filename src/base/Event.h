// An event that any number of owners can subscribe to. A subscription ends with its owner.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Log.h"
#include "base/Object.h"

namespace gh {

// The part of Event that doesn't depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;
    ~EventBase();

    // Ends every subscription of this owner. Harmless when it has none, and during a raise.
    void Unsubscribe(const Object& owner);
    void Clear();
    bool HasSubscribers() const;
    bool IsSubscribed(const Object& owner) const;

protected:
    using Handler = std::function<void(const void* arguments)>;

    void Add(const Object* owner, Handler handler, bool once);
    void Dispatch(const void* arguments) const;

private:
    struct Subscription;
    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

// Handlers run in the order they subscribed; one that throws is logged and doesn't starve the next. One added
// during a raise first hears the next raise. A handler takes the event's arguments, or none.
template <class... Args>
class Event : public EventBase {
public:
    template <class F>
    void Subscribe(const Object& owner, F handler) {
        Add(&owner, Wrap(std::move(handler)), false);
    }
    template <class Owner, class Class, class Method>
    void Subscribe(Owner& owner, Method Class::* method) {
        if constexpr (std::is_invocable_v<Method Class::*, Owner&, Args&...>) {
            Subscribe(owner, [&owner, method](Args&... args) { (owner.*method)(args...); });
        } else {
            Subscribe(owner, [&owner, method] { (owner.*method)(); });
        }
    }
    // For a handler that uses nothing that could die before the event does.
    template <class F>
    void Subscribe(F handler) {
        Add(nullptr, Wrap(std::move(handler)), false);
    }
    // Replaces the owner's earlier subscriptions.
    template <class Owner, class F>
    void Resubscribe(Owner& owner, F handler) {
        Unsubscribe(owner);
        Subscribe(owner, std::move(handler));
    }
    // Hears the next raise only.
    template <class F>
    void Once(const Object& owner, F handler) {
        Add(&owner, Wrap(std::move(handler)), true);
    }

    void Raise(Args... args) const {
        const Arguments arguments(args...);
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class F>
    static Handler Wrap(F handler) {
        return [handler = std::move(handler)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<F&, Args&...>) {
                std::apply(handler, *static_cast<const Arguments*>(arguments));
            } else {
                handler();
            }
        };
    }
};

}  // namespace gh
