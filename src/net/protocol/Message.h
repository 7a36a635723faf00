// The codec: between a message and the encrypted JSON that a frame carries. It keeps no state and runs on any thread.
#pragma once

#include <variant>

#include "net/protocol/Cipher.h"
#include "net/protocol/GameData.h"
#include "net/protocol/Messages.h"
#include "net/protocol/Payment.h"
#include "net/protocol/VerGameData.h"

namespace gh {

// Every class that "MsgType" can name.
using AnyMessage = std::variant<GameData, VnpayInfo, VerGameData, LockGameData, GunActionInfo, HeartBeatData,
                                CommonInfoData, PhoneNumberData, VerificationData, CommonCommandData, CommonMessageData,
                                UserRegisteredData, GameServerStatusData>;

namespace Message {

// Nothing, and a warning, if the message has no JSON form: a text that is not UTF-8, a number that is not finite.
std::optional<Payload> SerializrToStream(const AnyMessage& message, const Cipher& cipher);

// Nothing if the payload names no known class; nothing, and a warning, if it can't be read.
std::optional<AnyMessage> DeserializeFromStream(std::span<const std::uint8_t> payload, const Cipher& cipher);

// The plain text of a message. Throws if it has no JSON form.
std::string ToJson(const AnyMessage& message);

// The two payment replies whose Msg is itself a JSON text. Reading gives nothing if the text doesn't fit.
std::string ToJson(const VnpayBankList& list);
std::string ToJson(const VnpayTransactionList& list);
std::optional<VnpayBankList> GetVnpayBankList(std::string_view json);
std::optional<VnpayTransactionList> GetVnpayTransactionList(std::string_view json);

// The payment texts of "label:value" items. One that can't be read gives a record of empty texts.
VnpayDepositRequest GetVnpayDepositRequest(std::string_view msg);
VnpayPayoutRequest GetVnpayPayoutRequest(std::string_view msg);
VnpayTransactionPre GetVnpayTransactionPre(std::string_view msg);

}  // namespace Message
}  // namespace gh
