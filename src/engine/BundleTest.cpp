/*
 * Checks that a mounted bundle keeps its contents when its file changes, and that unusable files
 * raise BundleError. The helpers build a small zip in memory and scramble it if need be; each test
 * writes such bytes into a temporary folder and opens them with Bundle::FromFile.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/Bundle.h"
#include "engine/BundleFormat.h"
#include "platform/Files.h"
#include "platform/Zip.h"

namespace gh {
namespace {

std::string BundleWithOdds(const std::string& odds) {
    // Doubled braces are fmt's escape for single ones, so the only value filled in is the format
    // number.
    const std::string index = fmt::format(
        R"({{"format": {}, "scenes": [], "pages": [], "sprites": {{}}, "sounds": {{}}, "texts": {{}},
            "data": {{"Odds": "odds.txt"}}}})",
        kBundleFormat);
    return WriteZip({{kBundleIndexFile, index}, {"odds.txt", odds}});
}

// Exclusive-or undoes itself, so the same byte scrambles and unscrambles, and 0 leaves the bytes
// as they are.
std::string Scrambled(std::string bytes, std::uint8_t scramble) {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ scramble);
    return bytes;
}

// A bundle that is mounted from its file reads its entries there, a scrambled one unscrambling them on the way; a
// download that replaces or removes the file meanwhile must not change what the mounted one reads.
TEST(BundleFileTest, KeepsReadingTheFileItOpenedWhenItIsReplacedOrRemoved) {
    for (const std::uint8_t scramble : {0, 0x5A}) {
        SCOPED_TRACE(scramble);
        const TemporaryFolder folder;
        const auto file = folder.Path() / "odds.dat";
        WriteFileAtomically(file, Scrambled(BundleWithOdds("first"), scramble));
        const auto bundle = Bundle::FromFile(file, scramble);
        EXPECT_EQ(bundle->TryFindData("Odds"), "first");

        WriteFileAtomically(file, Scrambled(BundleWithOdds("second"), scramble));
        EXPECT_EQ(bundle->TryFindData("Odds"), "first");
        // Mounting again reads the new file, which proves that the replacement did land while the
        // first bundle kept its own.
        EXPECT_EQ(Bundle::FromFile(file, scramble)->TryFindData("Odds"), "second");
        std::filesystem::remove(file);
        EXPECT_EQ(bundle->TryFindData("Odds"), "first");
    }
}

TEST(BundleFileTest, AMissingEmptyOrForeignFileIsRefused) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "empty.dat", "");
    WriteFileAtomically(folder.Path() / "text.dat", "not an archive");
    // A well-formed zip, refused because it has no index.
    WriteFileAtomically(folder.Path() / "bare.dat", WriteZip({{"odds.txt", "1"}}));
    WriteFileAtomically(folder.Path() / "plain.dat", BundleWithOdds("1"));
    for (const char* name : {"missing.dat", "empty.dat", "text.dat", "bare.dat"}) {
        EXPECT_THROW(Bundle::FromFile(folder.Path() / name), BundleError) << name;
        EXPECT_THROW(Bundle::FromFile(folder.Path() / name, 0x5A), BundleError) << name;
    }
    // The file is readable with byte 0, but unscrambling plain bytes garbles them.
    EXPECT_THROW(Bundle::FromFile(folder.Path() / "plain.dat", 0x5A), BundleError) << "not scrambled";
    EXPECT_THROW(Bundle::FromFile(folder.Path()), BundleError) << "a folder";
}

}  // namespace
}  // namespace gh
