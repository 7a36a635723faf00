// What the fuzzers have found, cut down. Most of it shows only under the sanitizers.
#include <gmock/gmock.h>

#include "account/LoginReply.h"
#include "core/Stores.h"
#include "devtools/fuzz/Targets.h"
#include "engine/Engine.h"

namespace gh {
namespace {

TEST(FuzzFindings, NumbersInFilesThatFitNoInteger) {
    const auto files = MakeFilesTarget();
    files->Feed(R"(M{"AssetBundles":[{"Name":"a","Hash":"b","CRC":1e300}]})");
    files->Feed(R"(I{"format":1,"scenes":[],"pages":[],"sprites":{"a":{"page":1e300}}})");
    files->Feed(R"(I{"format":1,"scenes":[],"pages":[{"file":"page.png","width":1e18,"height":4}],)"
                R"("sprites":{"a":{"page":0,"rect":[0,0,2,2],"size":[8,8]}},"sounds":{},"texts":{},"data":{}})");
}

// A sign-in reply whose display settings ask for -2 money decimals; every money text then read the back of an empty
// fraction.
TEST(FuzzFindings, SignInSettingsThatCountBelowNothing) {
    Engine engine;
    GameData reply;
    reply.userData = UserData{.memberUniquelID = 1, .memberID = "a", .NewPW = "1;2;3;4"};
    reply.userData->ExtInfo = "100;0;1;100;-2;0;1;1000;0#";
    ASSERT_TRUE(StoreLoginReply(reply));
    EXPECT_EQ(UserInterfaceInfo().DecimalPlaces, 0);
    EXPECT_EQ(UserInterfaceInfo().ScoreConvertRatioForText(1234.56), "1,234");
}

}  // namespace
}  // namespace gh
