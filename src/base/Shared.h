// State of which a running client has exactly one. It belongs to the main thread.
#pragma once

#include "base/Object.h"

namespace gh {

// Drops every Shared value, the newest first. The Engine does this when it ends.
void DropSharedState();
void RegisterSharedState(void (*drop)());

// `struct Store : Shared<Store>` is made on the first `Store::Get()` and lives until the client ends, so that the
// next client in the same process starts afresh.
template <class T>
class Shared {
public:
    static T& Get() {
        if (instance_ == nullptr) {
            instance_ = new T();
            RegisterSharedState([] {
                delete instance_;
                instance_ = nullptr;
            });
        }
        return *instance_;
    }

private:
    static inline T* instance_ = nullptr;
};

// `class Panel : public Component, public Singleton<Panel>` can be reached as `Panel::Instance()`: the newest one
// that exists, or an empty handle.
template <class T>
class Singleton {
public:
    static Ref<T> Instance() { return static_cast<T*>(newest_); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() : older_(newest_) { newest_ = this; }
    ~Singleton() {
        Singleton** link = &newest_;
        while (*link != this) link = &(*link)->older_;
        *link = older_;
    }

private:
    static inline Singleton* newest_ = nullptr;
    Singleton* older_;
};

}  // namespace gh
