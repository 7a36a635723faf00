/*
 * The constructor reads the text of an enum's body into names and values, counting on from the
 * entry before as the language does, and the lookups scan that list from the front. The names are
 * views into the declaration.
 */
#include "base/Enum.h"

#include <algorithm>

#include "base/Strings.h"

namespace gh {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        // The last entry has no comma after it, so the cut is held to what is left.
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));

        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos) {
            const std::string value = Replace(Trim(entry.substr(equals + 1)), "'", "");
            const auto alias = ValueOf(value);
            // Base 0 lets std::stoi read hexadecimal by its 0x prefix.
            next = alias ? *alias : std::stoi(value, nullptr, 0);
        }
        entries_.push_back({Trim(entry.substr(0, equals)), next++});
    }
}

std::optional<std::string_view> EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(entries_, value, &Entry::value);
    return entry == entries_.end() ? std::nullopt : std::optional(entry->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    return entry == entries_.end() ? std::nullopt : std::optional(entry->value);
}

}  // namespace gh
