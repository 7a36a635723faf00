// Writes and reads any record as JSON, from its GH_MEMBER lines. For the codec only: it is slow to compile.
#pragma once

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "base/Strings.h"
#include "net/protocol/JsonValue.h"
#include "net/protocol/Record.h"

namespace gh::wire {

// GH_RECORD defines kRecordName, so a struct that opens with it is picked up by the record
// overloads below.
template <class T>
concept Record = requires { T::kRecordName; };

// Lines without a member, such as comments and blanks, have no matching Visit and compile to
// nothing.
template <int line, class R, class Visitor>
void VisitLine(R& record, Visitor& visitor) {
    if constexpr (requires { R::Visit(Line<line>{}, record, visitor); }) R::Visit(Line<line>{}, record, visitor);
}

// Calls visitor(name, member) in the order of declaration.
template <class R, class Visitor>
void VisitMembers(R& record, Visitor visitor) {
    // Tries every line from the one of GH_RECORD on. The fold over the comma runs from left to
    // right, which makes the order of the lines the order on the wire.
    [&]<int... offset>(std::integer_sequence<int, offset...>) {
        (VisitLine<R::kFirstLine + offset>(record, visitor), ...);
    }(std::make_integer_sequence<int, kMaxRecordLines>{});
}

// Builds the JSON by appending to one string, with one Write overload for each kind of value;
// lists, maps and records call back into Write for what they hold.
class JsonWriter {
public:
    std::string text;

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(double value);
    void Write(const std::string& value);

    // Enums travel as their number. A bool is integral too, but the plain overload above wins for
    // it, so it goes out as true or false and not as 1 or 0.
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    void Write(T value) {
        text += std::to_string(static_cast<std::int64_t>(value));
    }

    // For a Nullable this overload beats the one for its base container. Passing on *value, the
    // plain container, then selects the other one; passing the Nullable itself would recurse for
    // ever.
    template <class T>
    void Write(const Nullable<T>& value) {
        WriteIfPresent(value);
    }

    template <class T>
    void Write(const Maybe<T>& value) {
        WriteIfPresent(value);
    }

    template <class T>
    void Write(const std::vector<T>& items) {
        text += '[';
        for (const T& item : items) {
            Separate();
            Write(item);
        }
        text += ']';
    }

    template <class Key, class T>
    void Write(const OrderedMap<Key, T>& entries) {
        text += '{';
        // JSON keys must be texts, so the number 9 goes out as "9".
        for (const auto& [key, value] : entries) WriteMember(fmt::to_string(key), value);
        text += '}';
    }

    template <Record R>
    void Write(const R& record) {
        text += '{';
        VisitMembers(record, [this](const char* name, const auto& member) { this->WriteMember(name, member); });
        text += '}';
    }

private:
    // Needs a non-empty text, which holds because callers have written a bracket before. Looking
    // at the last character is enough, since no finished value ends in an opening bracket: a text
    // that does still ends in its quote.
    void Separate() {
        if (text.back() != '[' && text.back() != '{') text += ',';
    }

    template <class T>
    void WriteMember(const std::string& name, const T& value) {
        Separate();
        Write(name);
        text += ':';
        Write(value);
    }

    template <class T>
    void WriteIfPresent(const T& value) {
        if (value) {
            Write(*value);
        } else {
            text += "null";
        }
    }
};

// Each Read throws std::runtime_error if the value doesn't fit. A member that the JSON lacks keeps its default.
struct JsonReader {
    static void Read(const JsonValue& json, bool& value);
    static void Read(const JsonValue& json, double& value);
    static void Read(const JsonValue& json, std::int64_t& value);
    static void Read(const JsonValue& json, std::string& value);

    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    static void Read(const JsonValue& json, T& value) {
        std::int64_t wide = 0;
        Read(json, wide);
        // An enum is checked against the range of int and not against its named values, so 999 is
        // kept as an operation code. For a 16-bit member, 40000 is refused here instead of
        // wrapping to a negative number.
        if (!std::in_range<std::conditional_t<std::is_enum_v<T>, int, T>>(wide)) ThrowMisfit();
        value = static_cast<T>(wide);
    }

    template <class T>
    static void Read(const JsonValue& json, Nullable<T>& value) {
        // Clears what an earlier read left, so that null really ends as absent.
        value.reset();
        if (json.type == JsonValue::Type::Null) return;
        // Marked present before reading, otherwise "" or [] would look absent afterwards. The cast
        // to the base picks the container's overload and not this one again.
        value = kPresent;
        Read(json, static_cast<T&>(value));
    }

    template <class T>
    static void Read(const JsonValue& json, Maybe<T>& value) {
        value.reset();
        if (json.type != JsonValue::Type::Null) Read(json, value.Make());
    }

    template <class T>
    static void Read(const JsonValue& json, std::vector<T>& items) {
        Expect(json, JsonValue::Type::Array);
        items.clear();
        for (const JsonValue& item : json.items) Read(item, items.emplace_back());
    }

    template <class Key, class T>
    static void Read(const JsonValue& json, OrderedMap<Key, T>& entries) {
        Expect(json, JsonValue::Type::Object);
        // Remembers where each key stands, so that a repeated key overwrites its first entry. From
        // {"b":1,"a":2,"b":3}, b gets position 0 and a position 1; the second b finds 0 again,
        // giving b:3, a:2.
        std::unordered_map<Key, std::ptrdiff_t> positions;
        for (const JsonValue& item : json.items) {
            Key key{};
            ReadKey(item.key, key);
            const auto [known, isNew] = positions.emplace(key, std::ssize(entries));
            if (isNew) entries.Append(key, T{});
            Read(item, entries.begin()[known->second].second);
        }
    }

    template <Record R>
    static void Read(const JsonValue& json, R& record) {
        Expect(json, JsonValue::Type::Object);
        // The record's members drive the search, so JSON members that the record doesn't know are
        // never looked at.
        VisitMembers(record, [&json](const char* name, auto& member) {
            if (const JsonValue* value = json.Find(name)) Read(*value, member);
        });
    }

private:
    [[noreturn]] static void ThrowMisfit();
    // A null passes too, and reads as empty.
    static void Expect(const JsonValue& json, JsonValue::Type type);
    static void ReadKey(const std::string& name, std::string& key) { key = name; }
    static void ReadKey(const std::string& name, int& key);
};

}  // namespace gh::wire
