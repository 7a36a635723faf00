// The client's real sockets.
#pragma once

#include "net/protocol/Transport.h"

namespace gh {

// They are served by one I/O thread, which lives as long as the transport.
std::shared_ptr<Transport> MakeTcpTransport();

}  // namespace gh
