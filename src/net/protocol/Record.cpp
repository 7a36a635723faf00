/*
 * Keeps the throw for absent sub-records out of the header's templates.
 */
#include "net/protocol/Record.h"

#include <stdexcept>

namespace gh {

void ThrowMissingRecord(std::string_view name) {
    throw std::runtime_error("the message has no " + std::string(name));
}

}  // namespace gh
