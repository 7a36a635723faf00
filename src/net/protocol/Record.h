// What the records of the protocol are made of. On the wire an absent value (null) differs from an empty one, and maps
// keep their order; the types here remember both while reading like the standard containers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"

namespace gh {

// Assign it to a text, list, map or sub-record to make that present and empty.
inline constexpr struct Present {
} kPresent;

// A container that may be absent, and then reads as empty. Assigning to it or adding an item makes it present.
template <class Container>
class Nullable : public Container {
public:
    Nullable() = default;
    Nullable(Present) : present_(true) {}
    Nullable(Container value) : Container(std::move(value)), present_(true) {}
    Nullable(std::initializer_list<typename Container::value_type> items) : Container(items), present_(true) {}
    Nullable(const char* text)
        requires std::is_same_v<Container, std::string>
        : Container(text), present_(true) {}

    bool has_value() const { return present_ || !this->empty(); }
    explicit operator bool() const { return has_value(); }
    void reset() { *this = Nullable(); }

    // The plain container, for the places where a derived type won't do.
    const Container& operator*() const { return *this; }

private:
    bool present_ = false;
};

using WireText = Nullable<std::string>;
template <class T>
using WireList = Nullable<std::vector<T>>;
template <class T>
using IntMap = Nullable<OrderedMap<int, T>>;
template <class T>
using TextMap = Nullable<OrderedMap<std::string, T>>;

[[noreturn]] void ThrowMissingRecord(std::string_view name);

// A sub-record that may be absent. Unlike std::optional, reaching into an absent one throws, which ends the one handler
// that met a malformed message.
template <class T>
class Maybe {
public:
    Maybe() = default;
    Maybe(Present) : value_(std::in_place) {}
    Maybe(T value) : value_(std::move(value)) {}

    bool has_value() const { return value_.has_value(); }
    explicit operator bool() const { return has_value(); }
    void reset() { value_.reset(); }

    // The record, created empty first if it was absent.
    T& Make() { return value_ ? *value_ : value_.emplace(); }

    const T& operator*() const {
        if (!value_) ThrowMissingRecord(T::kRecordName);
        return *value_;
    }
    T& operator*() { return const_cast<T&>(*std::as_const(*this)); }
    const T* operator->() const { return &**this; }
    T* operator->() { return &**this; }

private:
    std::optional<T> value_;
};

namespace wire {

// Members are found by the line they stand on, which gives their order too.
template <int>
struct Line {};

// How far below GH_RECORD its last member may stand.
inline constexpr int kMaxRecordLines = 96;

}  // namespace wire
}  // namespace gh

// Opens the members of a record.
#define GH_RECORD(Name)                                    \
    static constexpr std::string_view kRecordName = #Name; \
    static constexpr int kFirstLine = __LINE__

// Declares a member that travels under its own name, with an optional default. Reading and writing derive from this.
#define GH_MEMBER(Type, Name, ...)                                          \
    static_assert(__LINE__ - kFirstLine < ::gh::wire::kMaxRecordLines);     \
    template <class Self, class Visitor>                                    \
    static void Visit(::gh::wire::Line<__LINE__>, Self& self, Visitor& v) { \
        v(#Name, self.Name);                                                \
    }                                                                       \
    Type Name {                                                             \
        __VA_ARGS__                                                         \
    }
