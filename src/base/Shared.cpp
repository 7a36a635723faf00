/*
 * Keeps a stack of clean-up functions and runs them in the reverse order of their registration.
 */
#include "base/Shared.h"

#include <vector>

namespace gh {
namespace {

std::vector<void (*)()> droppers;

}  // namespace

void RegisterSharedState(void (*drop)()) {
    droppers.push_back(drop);
}

void DropSharedState() {
    while (!droppers.empty()) {
        const auto drop = droppers.back();
        // Popped before the call, so that a drop which registers new state just lengthens the
        // loop.
        droppers.pop_back();
        drop();
    }
}

}  // namespace gh
