/*
 * Turns messages into encrypted JSON and back. Outgoing records are written as text, encrypted and
 * then read back as a check; incoming payloads are decrypted and parsed, and their MsgType selects
 * the class to fill. The two stream functions turn exceptions into an empty result and a warning,
 * while ToJson lets them through.
 */
#include "net/protocol/Message.h"

#include "base/Log.h"
#include "net/protocol/Frame.h"
#include "net/protocol/RecordJson.h"

namespace gh::Message {
namespace {

using wire::JsonValue;

template <class R>
std::string WriteRecord(const R& record) {
    wire::JsonWriter writer;
    writer.Write(record);
    return std::move(writer.text);
}

// Gives nothing, without a warning, for bad JSON, for a top level that is no object and for fields
// the reader rejects.
template <class R>
std::optional<R> ReadRecord(std::string_view text) {
    try {
        const JsonValue json = wire::ParseJson(text);
        if (json.type != JsonValue::Type::Object) return std::nullopt;
        R record;
        wire::JsonReader::Read(json, record);
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Tries the alternatives of AnyMessage in order, by recursion at compile time, until a kRecordName
// equals the name. A class added to the variant is therefore found without a change here.
template <std::size_t index = 0>
std::optional<AnyMessage> ReadClass(std::string_view name, const JsonValue& json) {
    if constexpr (index == std::variant_size_v<AnyMessage>) {
        return std::nullopt;
    } else {
        if (name != std::variant_alternative_t<index, AnyMessage>::kRecordName) return ReadClass<index + 1>(name, json);
        // Constructs the chosen alternative inside the optional, so the reader fills it in place.
        std::optional<AnyMessage> message(std::in_place, std::in_place_index<index>);
        wire::JsonReader::Read(json, std::get<index>(*message));
        return message;
    }
}

}  // namespace

std::string ToJson(const AnyMessage& message) {
    return std::visit([](const auto& record) { return WriteRecord(record); }, message);
}

std::string ToJson(const VnpayBankList& list) {
    return WriteRecord(list);
}

std::string ToJson(const VnpayTransactionList& list) {
    return WriteRecord(list);
}

std::optional<VnpayBankList> GetVnpayBankList(std::string_view json) {
    return ReadRecord<VnpayBankList>(json);
}

std::optional<VnpayTransactionList> GetVnpayTransactionList(std::string_view json) {
    return ReadRecord<VnpayTransactionList>(json);
}

std::optional<Payload> SerializrToStream(const AnyMessage& message, const Cipher& cipher) {
    try {
        Payload payload = cipher.Encrypt(ToJson(message));
        // The limit applies to the encrypted size, which is what the frame carries.
        if (payload.size() > kMaxPayloadSize) throw std::runtime_error("the message is too large");
        // Reading it back is what catches a text that is not UTF-8.
        wire::ParseJson(cipher.Decrypt(payload));
        return payload;
    } catch (const std::exception& failure) {
        LogWarning("Message:Serialize Error! Message : {}", failure.what());
        return std::nullopt;
    }
}

std::optional<AnyMessage> DeserializeFromStream(std::span<const std::uint8_t> payload, const Cipher& cipher) {
    try {
        const JsonValue json = wire::ParseJson(cipher.Decrypt(payload));
        const JsonValue* type = json.Find("MsgType");
        // An array at the top level ends here too, since its elements have no names.
        if (!type || type->type == JsonValue::Type::Null) throw std::runtime_error("the message has no MsgType");
        // A MsgType that isn't a string has an empty text, so it is looked up as an empty name.
        return ReadClass(type->text, json);
    } catch (const std::exception& failure) {
        LogWarning("Message:Deserialize Error! Message : {}", failure.what());
        return std::nullopt;
    }
}

}  // namespace gh::Message
