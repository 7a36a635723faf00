#include "platform/Services.h"

#include <gmock/gmock.h>

#include "platform/AppResources.h"
#include "platform/Files.h"
#include "platform/LogFile.h"
#include "platform/Preferences.h"
#include "platform/Signature.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

class Services : public testing::Test {
protected:
    void Restart() {
        DropSharedState();
        ServiceOptions options;
        options.dataFolder = data;
        options.assetsFolder = folder.Path();
        StartServices(options);
    }

    TemporaryFolder folder;
    fs::path data = folder.Path() / "data";
};

TEST_F(Services, PreferencesOutliveTheRunAndAreThePlayersAlone) {
    Restart();
    Prefs().SetString("Name", "玩家");
    Prefs().SetInt("Count", 3);
    Prefs().SetFloat("X", -300);
    Prefs().SetInt("Gone", 1);
    Prefs().DeleteKey("Gone");

    Restart();
    EXPECT_EQ(Prefs().GetString("Name"), "玩家");
    EXPECT_EQ(Prefs().GetInt("Count"), 3);
    EXPECT_EQ(Prefs().GetFloat("X"), -300);
    EXPECT_EQ(Prefs().GetInt("Name", 7), 7);
    EXPECT_FALSE(Prefs().HasKey("Gone"));
    EXPECT_EQ(fs::status(data / "preferences.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Services, CorruptPreferencesAreSetAside) {
    WriteFileAtomically(data / "preferences.json", "{\"Name\": \"cut");
    Restart();
    Prefs().SetInt("Count", 1);
    EXPECT_EQ(ReadFile(data / "preferences.json.corrupt"), "{\"Name\": \"cut");
    Restart();
    EXPECT_EQ(Prefs().GetInt("Count"), 1);
}

TEST_F(Services, AnAssetsFolderSuppliesResourcesAndSettings) {
    WriteFileAtomically(folder.Path() / "IP.txt", "\xEF\xBB\xBFTest:10.0.0.1:1");
    WriteFileAtomically(folder.Path() / "settings.json", R"({"InitPwd": "000000"})");
    Restart();
    EXPECT_EQ(TextResource("IP"), "Test:10.0.0.1:1");
    EXPECT_EQ(TextResource("Nothing"), std::nullopt);
    EXPECT_EQ(TextSetting("InitPwd"), "000000");
    EXPECT_EQ(IntSetting("Nothing", 4), 4);
    EXPECT_THROW(IntSetting("InitPwd"), std::runtime_error);

    WriteFileAtomically(folder.Path() / "settings.json", "{oops");
    EXPECT_THROW(Restart(), std::runtime_error);
}

TEST_F(Services, OnlyWebAndListedSchemesOpenAndOnlyTheHostIsLogged) {
    WriteFileAtomically(folder.Path() / "settings.json", R"({"LinkSchemes": ["tg"]})");
    Restart();
    {
        const LogFile log(data);
        for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "http://",
                                    "https://a.test/\nb", " https://a.test"}) {
            EXPECT_FALSE(OpenLink(refused)) << refused;
        }
        EXPECT_TRUE(OpenLink("HTTPS://user:secret@a.test/secret?token=secret"));
        EXPECT_TRUE(OpenLink("tg://resolve"));
    }
    EXPECT_EQ(OpenedLinks().size(), 2U);
    const std::string logged = ReadFile(data / "gamehall.log").value();
    EXPECT_THAT(logged, testing::HasSubstr("a.test"));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("secret")));
}

// The second Ed25519 example of RFC 8032.
TEST(Signature, VerifiesOnlyTheSignedBytesUnderTheRightKey) {
    const std::string key =
        "-----BEGIN PUBLIC KEY-----\nMCowBQYDK2VwAyEAPUAXw+hDiVqStwqnTRt+vJyYLM8uxJaMwM1V8Sr0Zgw=\n"
        "-----END PUBLIC KEY-----\n";
    const std::string hex =
        "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
        "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00";
    std::string signature;
    for (size_t digit = 0; digit < hex.size(); digit += 2) {
        signature += static_cast<char>(std::stoi(hex.substr(digit, 2), nullptr, 16));
    }
    EXPECT_TRUE(VerifySignature("r", signature, key));
    EXPECT_FALSE(VerifySignature("s", signature, key));
    EXPECT_FALSE(VerifySignature("r", "", key));
    EXPECT_FALSE(VerifySignature("r", signature, ""));
}

}  // namespace
}  // namespace gh
