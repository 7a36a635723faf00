/*
 * Builds a JsonValue tree in one pass from the events of the nlohmann parser, without that
 * library's own tree. Each value is appended to the innermost open container, and a member's name
 * waits in key_ until its value arrives.
 */
#include "net/protocol/JsonValue.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace gh::wire {
namespace {

// The 32nd nested container still opens; the 33rd throws.
constexpr std::size_t kMaxDepth = 32;
// Far beyond any real message, and it keeps a frame of bare commas and zeros from taking gigabytes.
constexpr std::size_t kMaxValues = 500'000;

class TreeBuilder : public nlohmann::json::json_sax_t {
public:
    JsonValue root;

    bool null() override {
        Add(JsonValue::Type::Null);
        return true;
    }
    bool boolean(bool value) override {
        // Stored as 1 or 0, while isWhole stays false.
        Add(JsonValue::Type::Bool).whole = value;
        return true;
    }
    bool number_integer(std::int64_t value) override {
        JsonValue& added = Add(JsonValue::Type::Number);
        added.isWhole = true;
        added.whole = value;
        added.number = static_cast<double>(value);
        return true;
    }
    bool number_unsigned(std::uint64_t value) override {
        // Integers without a minus sign arrive here. From 9223372036854775808 on they don't fit
        // int64, so they are kept as a double with isWhole false.
        if (std::in_range<std::int64_t>(value)) return number_integer(static_cast<std::int64_t>(value));
        return number_float(static_cast<double>(value), {});
    }
    bool number_float(double value, const std::string&) override {
        Add(JsonValue::Type::Number).number = value;
        return true;
    }
    bool string(std::string& value) override {
        Add(JsonValue::Type::Text).text = std::move(value);
        return true;
    }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Open(JsonValue::Type::Object); }
    bool start_array(std::size_t) override { return Open(JsonValue::Type::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Returning false makes sax_parse fail, and the library's message, which can quote the input,
    // goes no further.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    JsonValue& Add(JsonValue::Type type) {
        if (++count_ > kMaxValues) throw std::runtime_error("the text holds too many values");
        // Growing items may move its elements, yet the pointers in open_ stay valid: only the
        // innermost container grows, and its elements are closed by then.
        JsonValue& added = open_.empty() ? root : open_.back()->items.emplace_back();
        added.type = type;
        // Emptying key_ keeps a name from sticking to later array elements.
        added.key = std::exchange(key_, {});
        return added;
    }
    bool Open(JsonValue::Type type) {
        if (open_.size() == kMaxDepth) throw std::runtime_error("the text is nested too deeply");
        open_.push_back(&Add(type));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<JsonValue*> open_;
    std::string key_;
    std::size_t count_ = 0;
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view name) const {
    for (auto member = items.rbegin(); member != items.rend(); ++member) {
        if (member->key == name) return &*member;
    }
    return nullptr;
}

JsonValue ParseJson(std::string_view text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) throw std::runtime_error("the text is not JSON");
    // root is a member, so without the move the whole tree would be copied.
    return std::move(builder.root);
}

}  // namespace gh::wire
