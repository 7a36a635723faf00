// Turns a received message into its reply event. The message alone decides, not the link that brought it.
#pragma once

#include "net/SocketController.h"
#include "net/protocol/Message.h"

namespace gh {

void OnReceivedServerData(SocketController& controller, const AnyMessage& message);

// Games poll what the handlers store, so a frame must pass between such a message and the next.
bool MustBeSeenAlone(const AnyMessage& message);

}  // namespace gh
