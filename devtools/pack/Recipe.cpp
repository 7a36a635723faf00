/*
 * Turns a recipe, written as a line or as an object, into named parameters that its template or
 * voice is known to accept. A line is split into words, its head is taken off or borrowed from the
 * group, and the bare words are assigned to parameters by the signature. The group's defaults then
 * fill the gaps, and the merged keys are checked. Values stay JSON until a getter converts them,
 * so a malformed number is reported only when it is asked for. Faults are thrown as ContentError.
 */
#include "devtools/pack/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include "base/Strings.h"

namespace gh::pack {
namespace {

// Bare words that turn a parameter on, provided the signature accepts it; otherwise they are
// placed like other words.
constexpr std::string_view kSwitches = "flip blurred rays flat gloss neon studs sweep plain filled";

struct LineWord {
    std::string key;  // empty for a bare word
    std::string value;
    // Set by any quote in the word. As a bare word it is then never taken for a head, a size or a
    // switch.
    bool quoted = false;
};

bool Lists(std::string_view words, std::string_view word) {
    // The spaces around both sides allow whole words only, so "ray" is not found in "rays".
    return fmt::format(" {} ", words).find(fmt::format(" {} ", word)) != std::string::npos;
}

bool Accepts(const Signature& signature, std::string_view key) {
    return Lists(signature.leading, key) || Lists(signature.others, key);
}

std::vector<LineWord> SplitLine(const std::string& line) {
    std::vector<LineWord> words;
    LineWord word;
    bool inQuotes = false;
    // The added space ends the last word.
    for (const char c : line + ' ') {
        if (c == '\'') {
            inQuotes = !inQuotes;
            word.quoted = true;
        } else if (c == ' ' && !inQuotes) {
            // Keeps an empty quoted word but drops the nothing between two spaces.
            if (word.quoted || !word.key.empty() || !word.value.empty()) words.push_back(word);
            word = {};
        } else if (c == '=' && !word.quoted && word.key.empty()) {
            // Only the first '=' separates: a=b=c has the key a and the value b=c.
            word.key.swap(word.value);
        } else {
            word.value += c;
        }
    }
    if (inQuotes) throw ContentError("a quote is not closed");
    return words;
}

// A lone number is the side of a square, except where it could be lettering.
bool IsSize(const std::string& word, bool textIsDue) {
    // "40x30" has two sides and is a size anywhere; "8" has one and may be lettering.
    const size_t sides = SplitNonEmpty(word, "x").size();
    return word.find_first_not_of("0123456789x") == std::string::npos && (sides == 2 || (sides == 1 && !textIsDue));
}

Signature SignatureOf(const Grammar& grammar, const std::string& name) {
    if (name.empty()) throw ContentError(fmt::format("no {} is named", grammar.head));
    const auto signature = grammar.find(name);
    if (!signature) throw ContentError(fmt::format("unknown {} '{}'", grammar.head, name));
    return *signature;
}

// Takes the template's name off the front of a line, unless the line leaves that to its group.
std::string TakeHead(const Grammar& grammar, std::vector<LineWord>& words, const std::string& groupHead) {
    if (words.empty() || !words.front().key.empty() || words.front().quoted) return groupHead;
    const std::string first = words.front().value;
    if (!groupHead.empty()) {
        const auto own = grammar.find(first);
        // A word that is both a template and a figure stays in the line as the figure if the
        // group's template starts with one.
        if (!own || (own->namesAFigure && SignatureOf(grammar, groupHead).leading.starts_with("figure"))) {
            return groupHead;
        }
    }
    words.erase(words.begin());
    return first;
}

Json ParseLine(const Grammar& grammar, const std::string& line, const std::string& groupHead) {
    auto words = SplitLine(line);
    Json parameters = {{grammar.head, TakeHead(grammar, words, groupHead)}};
    const Signature signature = SignatureOf(grammar, parameters[grammar.head]);
    // Named values go in first, so bare words fill only what is left, wherever the names stand.
    // With the leading parameters a, b, c, the line "b=2 1 3" gives a=1 and c=3.
    for (const LineWord& word : words) {
        if (!word.key.empty()) parameters[word.key] = word.value;
    }
    const auto leading = SplitNonEmpty(signature.leading, " ");
    for (const LineWord& word : words) {
        if (!word.key.empty()) continue;
        const auto next = std::ranges::find_if(leading, [&](const auto& key) { return !parameters.contains(key); });
        if (!word.quoted && IsSize(word.value, next != leading.end() && *next == "text")) {
            parameters["size"] = Replace(word.value, "x", ",");
        } else if (!word.quoted && Lists(kSwitches, word.value) && Accepts(signature, word.value)) {
            parameters[word.value] = true;
        } else if (next != leading.end()) {
            parameters[*next] = word.value;
        } else {
            throw ContentError(fmt::format("what is '{}' for? Write it as key=value", word.value));
        }
    }
    return parameters;
}

// Strings come without their JSON quotes, other values as JSON text, such as 12 or true.
std::string WordOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

float NumberOf(const std::string& key, const std::string& word) {
    float number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word has to be a finite number: "8px", an empty word and "inf" are refused.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) {
        throw ContentError(fmt::format("{} needs a number, not '{}'", key, word));
    }
    return number;
}

}  // namespace

Recipe::Recipe(const Grammar& grammar, const Json& written, const Json& defaults) {
    if (!written.is_string() && !written.is_object()) throw ContentError("a recipe is a line or an object");
    const std::string groupHead = defaults.value(grammar.head, "");
    parameters_ = written.is_string() ? ParseLine(grammar, written, groupHead) : written;

    // An object may leave out its head too; the loop below then copies it in from the group.
    const std::string head = Word(grammar.head, groupHead);
    const Signature signature = SignatureOf(grammar, head);
    for (const auto& [key, value] : defaults.items()) {
        // An entry with a template of its own takes from its group only what that template can use.
        if (!Has(key) && (head == groupHead || Accepts(signature, key))) parameters_[key] = value;
    }
    // Runs after the merge, so a group's default that its own template does not know is refused as
    // well.
    for (const auto& [key, value] : parameters_.items()) {
        if (key != grammar.head && !Accepts(signature, key)) {
            throw ContentError(fmt::format("{} '{}' has no parameter '{}'", grammar.head, head, key));
        }
    }
}

bool Recipe::Switch(const std::string& key, bool fallback) const {
    // Any word but "false" counts as on.
    return Has(key) ? Word(key) != "false" : fallback;
}

float Recipe::Number(const std::string& key, float fallback) const {
    return Has(key) ? NumberOf(key, Word(key)) : fallback;
}

std::string Recipe::Word(const std::string& key, const std::string& fallback) const {
    return Has(key) ? WordOf(parameters_.at(key)) : fallback;
}

std::string Recipe::Required(const std::string& key) const {
    if (!Has(key)) throw ContentError(fmt::format("'{}' is missing", key));
    return Word(key);
}

std::vector<std::string> Recipe::Words(const std::string& key) const {
    return Has(key) ? WordsOf(parameters_.at(key)) : std::vector<std::string>{};
}

std::vector<float> Recipe::Numbers(const std::string& key) const {
    std::vector<float> numbers;
    for (const std::string& word : Words(key)) {
        // "40x30" and "40,30" both give 40 and 30.
        for (const std::string& side : SplitNonEmpty(word, "x")) numbers.push_back(NumberOf(key, side));
    }
    return numbers;
}

std::vector<std::string> WordsOf(const Json& value) {
    // Only text is split at commas; an array's items may contain them.
    if (!value.is_array()) return SplitNonEmpty(WordOf(value), ",");
    std::vector<std::string> words;
    for (const Json& item : value) words.push_back(WordOf(item));
    return words;
}

}  // namespace gh::pack
