/*
 * Add appends subscriptions and Dispatch runs them in that order. Ending one only sets its `ended`
 * flag, which the list shares with the copy a running Dispatch works through, so an ending takes
 * effect even in the middle of a raise.
 */
#include "base/Event.h"

#include <algorithm>

namespace gh {

struct EventBase::Subscription {
    Life owner;
    const char* ownerType = nullptr;  // null when there is no owner
    Handler handler;
    bool once = false;
    bool ended = false;

    bool Live() const { return !ended && (ownerType == nullptr || owner.Alive()); }
};

EventBase::~EventBase() {
    Clear();
}

void EventBase::Unsubscribe(const Object& owner) {
    for (const auto& subscription : subscriptions_) {
        if (subscription->owner == owner.GetLife()) subscription->ended = true;
    }
}

void EventBase::Clear() {
    // Clearing the list alone would not stop a Dispatch that is working through its copy.
    for (const auto& subscription : subscriptions_) subscription->ended = true;
    subscriptions_.clear();
}

bool EventBase::HasSubscribers() const {
    return std::ranges::any_of(subscriptions_, &Subscription::Live);
}

bool EventBase::IsSubscribed(const Object& owner) const {
    return std::ranges::any_of(subscriptions_, [&](const auto& subscription) {
        return subscription->Live() && subscription->owner == owner.GetLife();
    });
}

void EventBase::Add(const Object* owner, Handler handler, bool once) {
    // Ended subscriptions and those of dead owners stay in the list until the next Add or Clear.
    std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->Live(); });
    auto subscription = std::make_shared<Subscription>();
    if (owner != nullptr) {
        subscription->owner = owner->GetLife();
        subscription->ownerType = typeid(*owner).name();
    }
    subscription->handler = std::move(handler);
    subscription->once = once;
    subscriptions_.push_back(std::move(subscription));
}

void EventBase::Dispatch(const void* arguments) const {
    // A copy, since a handler may change the list or destroy the event.
    const auto subscriptions = subscriptions_;
    for (const auto& subscription : subscriptions) {
        // Checked just before each call, since an earlier handler may have ended this one.
        if (!subscription->Live()) continue;
        // Set before the call, so that a one-time handler that raises the same event again is not
        // run twice.
        subscription->ended = subscription->once;
        Guarded(subscription->ownerType ? subscription->ownerType : "event handler",
                [&] { subscription->handler(arguments); });
    }
}

}  // namespace gh
