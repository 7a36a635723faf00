/*
 * Round trips through WriteZip and ZipReader, checking what extraction leaves on disk for good
 * entries, for names that point outside the folder and for damaged archives.
 */
#include "platform/Zip.h"

#include <gtest/gtest.h>

#include "platform/Files.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

TEST(Zip, ExtractsFilesEmptyFilesAndFolders) {
    // Larger than three 65,536-byte buffers, so the entry has to be put together from several
    // pieces.
    const std::string large(200'000, 'x');
    const std::vector<ZipEntry> entries{{"Game/Android/scean", large}, {"Game/empty", ""}, {"Game/folder/"}};
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "a.zip", WriteZip(entries));

    const auto zip = ZipReader::FromFile(folder.Path() / "a.zip");
    ASSERT_EQ(zip.Names().size(), entries.size());
    for (size_t index = 0; index < entries.size(); ++index) {
        EXPECT_TRUE(zip.Extract(index, folder.Path()));
    }
    EXPECT_EQ(ReadFile(folder.Path() / "Game/Android/scean"), large);
    EXPECT_EQ(ReadFile(folder.Path() / "Game/empty"), "");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "Game/folder"));
}

TEST(Zip, NamesThatLeaveTheFolderAreNotWritten) {
    const TemporaryFolder root;
    const fs::path inside = root.Path() / "inside";
    // Covers climbing directly, climbing after a step down, backslashes, a drive letter and an
    // absolute path.
    const auto zip = ZipReader::FromBytes(WriteZip({{"../up", "x"},
                                                    {"a/../../up", "x"},
                                                    {"..\\up", "x"},
                                                    {"C:\\up", "x"},
                                                    {(root.Path() / "absolute").string(), "x"}}));
    for (size_t index = 0; index < zip.Names().size(); ++index) {
        EXPECT_FALSE(zip.Extract(index, inside)) << zip.Names()[index];
    }
    // Not even `inside` may have been created, since the name is checked before any folder is
    // made.
    EXPECT_TRUE(fs::is_empty(root.Path()));
    // Dots within a longer name are ordinary characters, not a step up.
    EXPECT_EQ(PathInside(inside, "a..b/..c"), inside / "a..b/..c");
}

TEST(Zip, DamageIsReportedAndLeavesNoFile) {
    std::string bytes = WriteZip({{"file", "some stored text", false}});
    // Cuts into the 22-byte end record, without which the archive cannot be opened.
    EXPECT_THROW(ZipReader::FromBytes(bytes.substr(0, bytes.size() - 10)), ZipError);
    EXPECT_THROW(ZipReader::FromBytes(""), ZipError);
    EXPECT_THROW(ZipReader::FromFile("/nonexistent.zip"), ZipError);

    // The entry is stored uncompressed, so its text can be found in the archive. Changing one
    // letter leaves the structure and sizes intact: opening succeeds, and only the checksum at the
    // end of reading fails.
    bytes[bytes.find("stored")] = 'S';
    const auto zip = ZipReader::FromBytes(bytes);
    const TemporaryFolder folder;
    EXPECT_THROW(zip.Read("file"), ZipError);
    EXPECT_THROW(zip.Extract(0, folder.Path()), ZipError);
    // The partial file had been written by the time the checksum failed, so this also checks its
    // removal.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
}  // namespace gh
