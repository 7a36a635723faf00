/*
 * Holds the conversions of single values, on which the header's templates for lists, maps and
 * records come to rest. A value of the wrong kind ends in one exception whose text names neither
 * the member nor the value, so no payload content reaches whoever logs it.
 */
#include "net/protocol/RecordJson.h"

namespace gh::wire {

// JSON can't express NaN or infinity, so those throw before anything is appended. A double always
// shows that it is one: 100 is formatted as "100" and gets ".0", while "0.1" and "1e+20" stay as
// they are.
void JsonWriter::Write(double value) {
    if (!std::isfinite(value)) throw std::runtime_error("a number is not finite");
    const std::string digits = fmt::format("{}", value);
    text += digits;
    if (digits.find_first_of(".e") == std::string::npos) text += ".0";
}

void JsonWriter::Write(const std::string& value) {
    text += '"';
    for (const char letter : value) {
        switch (letter) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\b': text += "\\b"; break;
            case '\f': text += "\\f"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                // The cast matters where char is signed: the bytes of UTF-8 letters would be
                // negative there and be escaped as control characters.
                if (static_cast<unsigned char>(letter) < ' ') {
                    text += fmt::format("\\u{:04x}", static_cast<int>(letter));
                } else {
                    text += letter;
                }
        }
    }
    text += '"';
}

void JsonReader::Read(const JsonValue& json, bool& value) {
    if (json.type != JsonValue::Type::Bool) ThrowMisfit();
    value = json.whole != 0;
}

void JsonReader::Read(const JsonValue& json, double& value) {
    if (json.type != JsonValue::Type::Number) ThrowMisfit();
    value = json.number;
}

void JsonReader::Read(const JsonValue& json, std::int64_t& value) {
    // Up to 2^53 a double holds every whole number exactly. So 2.0 reads as 2, while 1.5 or a
    // larger number written with a fraction or exponent is refused.
    constexpr double kLargestExactWhole = 9007199254740992.0;
    if (json.type != JsonValue::Type::Number) ThrowMisfit();
    if (json.isWhole) {
        value = json.whole;
    } else if (std::abs(json.number) <= kLargestExactWhole && json.number == std::trunc(json.number)) {
        value = static_cast<std::int64_t>(json.number);
    } else {
        ThrowMisfit();
    }
}

void JsonReader::Read(const JsonValue& json, std::string& value) {
    Expect(json, JsonValue::Type::Text);
    value = json.text;
}

void JsonReader::ThrowMisfit() {
    throw std::runtime_error("a value does not fit its member");
}

void JsonReader::Expect(const JsonValue& json, JsonValue::Type type) {
    if (json.type != type && json.type != JsonValue::Type::Null) ThrowMisfit();
}

void JsonReader::ReadKey(const std::string& name, int& key) {
    const auto number = ParseInt(name);
    if (!number) ThrowMisfit();
    key = *number;
}

}  // namespace gh::wire
