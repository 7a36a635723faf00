// Parsed JSON for the codec. Members stay in their order, nesting is bounded, and parsing takes linear time whatever
// a peer sends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gh::wire {

struct JsonValue {
    enum class Type { Null, Bool, Number, Text, Array, Object };

    Type type = Type::Null;
    bool isWhole = false;  // the number was written as an integer, and `whole` holds it exactly
    std::int64_t whole = 0;
    double number = 0;
    std::string text;
    std::string key;  // its name, as a member of an object
    std::vector<JsonValue> items;

    // The last member of that name, or none.
    const JsonValue* Find(std::string_view name) const;
};

// Throws std::runtime_error, whose text never quotes the input: that may hold a password.
JsonValue ParseJson(std::string_view text);

}  // namespace gh::wire
