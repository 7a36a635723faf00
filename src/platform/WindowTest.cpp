#include "platform/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace gh {
namespace {

std::ptrdiff_t ThreadsRunning() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

// An offscreen window has the GL driver started on a thread of its own while it waits for its first frame. A process
// may end just after its window goes, and its libraries are torn down as it ends: a thread still starting the driver
// would run on among them and corrupt the heap.
TEST(WindowTest, AnOffscreenWindowThatGoesBeforeItsFirstFrameLeavesNoThreadRunning) {
    const std::ptrdiff_t before = ThreadsRunning();
    {
        const Window window;
    }
    EXPECT_EQ(ThreadsRunning(), before);
}

}  // namespace
}  // namespace gh
