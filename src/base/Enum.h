// Enums that know their names, for the wire, for sound and text keys, and for the log.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an `enum class` at namespace scope: GH_ENUM(Suit, None = -1, Hearts, Spades = 10);
// A value is a whole number in decimal or hexadecimal, or an earlier name.
#define GH_ENUM(Name, ...)                                              \
    enum class Name : int;                                              \
    [[maybe_unused]] inline const ::gh::EnumTable& DescribeEnum(Name) { \
        static const ::gh::EnumTable table(#__VA_ARGS__);               \
        return table;                                                   \
    }                                                                   \
    enum class Name : int { __VA_ARGS__ }

namespace gh {

class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    // `declaration` is the text between the braces, and must outlive the table.
    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return entries_; }
    std::optional<std::string_view> NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

// The first name with this value, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto name = DescribeEnum(value).NameOf(ToInt(value));
    return name ? std::string(*name) : std::to_string(ToInt(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto value = DescribeEnum(E()).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Empty for a number that has no name.
template <NamedEnum E>
std::optional<E> EnumFromInt(int value) {
    return DescribeEnum(E()).NameOf(value) ? std::optional(static_cast<E>(value)) : std::nullopt;
}

// In the order they are declared.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : DescribeEnum(E()).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace gh

template <gh::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(gh::EnumName(value), context);
    }
};
