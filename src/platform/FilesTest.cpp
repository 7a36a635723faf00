#include "platform/Files.h"

#include <gtest/gtest.h>

namespace gh {
namespace {

// A picture of an advert is read from its file whenever it is decoded, and a new download may replace or remove the
// file meanwhile.
TEST(HeldFileTest, ReadsTheFileAsItWasWhenOpenedAfterItIsReplacedOrRemoved) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "advert.png";
    EXPECT_FALSE(HeldFile(file)) << "missing";
    WriteFileAtomically(file, "first");
    const auto read = HeldFile(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read(), "first");
    WriteFileAtomically(file, "second, longer");
    EXPECT_EQ(read(), "first");
    EXPECT_EQ(HeldFile(file)(), "second, longer");
    std::filesystem::remove(file);
    EXPECT_EQ(read(), "first");
}

}  // namespace
}  // namespace gh
