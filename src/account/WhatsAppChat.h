// Registration by referral and password recovery both go on in a WhatsApp chat, whose number the login server names.
#pragma once

#include <string_view>

#include "net/protocol/GameData.h"

namespace gh {

// Opens the chat that a group lookup's reply names, with `command` prepared. False when the lookup found no number, or
// the link could not be opened. The service's address is the setting "WhatsAppAddress".
bool OpenWhatsAppChat(const GameData& lookupReply, std::string_view command);

}  // namespace gh
