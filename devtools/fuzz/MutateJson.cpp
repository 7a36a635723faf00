/*
 * Makes one small change to a JSON text while keeping it JSON, so that the change gets past the
 * parser to the code behind it. The text is parsed into a tree, pointers to the values that may
 * change are gathered, one is picked and changed in place, and the tree is written out again.
 * Where there is nothing to pick, the bytes are changed instead.
 */
#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "devtools/fuzz/Targets.h"

namespace gh {
namespace {

using Json = nlohmann::ordered_json;

// Kept as text because they serve twice: spliced into strings as they are, and parsed as JSON
// numbers, so each has to be a valid JSON number.
constexpr const char* kEdgeNumbers[] = {"0",     "-1",         "1",           "2",    "3",    "4",
                                        "5",     "7",          "16",          "99",   "1000", "100000",
                                        "0.001", "2147483647", "-2147483648", "1e18", "1e300"};

// The pointers lead into the tree itself and hold only until it changes, which is why one call
// makes one change. For {"a":["b",1]} it finds four values, or just "b" with textsOnly; keys are
// not gathered.
void Collect(Json& value, bool textsOnly, std::vector<Json*>& found) {
    if (value.is_string() || !textsOnly) found.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& item : value) Collect(item, textsOnly, found);
}

// Packed texts are mostly numbers between separators, which changing single bytes is slow to stress.
void ReplaceANumber(std::string& text, Chance& chance) {
    constexpr std::string_view kDigits = "0123456789";
    // Starts from a random place, so it may hit the tail of a number: from index 1 of "100;25" it
    // replaces "00" and keeps the "1". With no digit further on, the text stays as it is.
    const std::size_t from = text.find_first_of(kDigits, chance.Range(0, static_cast<int>(text.size())));
    if (from == std::string::npos) return;
    // In a number that ends the text, the second search gives npos; the length is then far too
    // large, and replace() cuts it to what is left.
    text.replace(from, text.find_first_not_of(kDigits, from) - from, chance.Pick(kEdgeNumbers));
}

void MutateValue(Json& value, Chance& chance, const TextMutator& mutateText) {
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        chance.OneIn(2) ? ReplaceANumber(text, chance) : mutateText(text);
    } else if (value.is_null() || chance.OneIn(10)) {
        // A null becomes something else, and about one in ten of the other values that are not
        // strings becomes null.
        value = value.is_null() ? Json::parse(chance.Pick(std::array{"{}", "[]", "\"1\"", "1"})) : Json();
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        value = chance.OneIn(2) ? Json::parse(chance.Pick(kEdgeNumbers)) : Json(chance.Range(0, 130));
    } else if (!value.empty()) {
        const auto item = std::next(value.begin(), chance.Range(0, static_cast<int>(value.size())));
        if (value.is_array() && chance.OneIn(2)) {
            // The item is copied before the array grows, since growing may move the items.
            value.push_back(Json(*item));
        } else {
            value.erase(item);
        }
    }
}

}  // namespace

std::string MutateJson(std::string json, bool textsOnly, Chance& chance, const TextMutator& mutateText) {
    Json root = Json::parse(json, nullptr, false);
    std::vector<Json*> values;
    if (!root.is_discarded()) Collect(root, textsOnly, values);
    // Reached by text that doesn't parse, which gives a discarded value instead of an exception,
    // and with textsOnly by JSON that holds no string.
    if (values.empty()) {
        mutateText(json);
        return json;
    }
    MutateValue(*chance.Pick(values), chance, mutateText);
    // Changed bytes may no longer be UTF-8, on which dump() would throw by default; here they are
    // replaced.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace gh
