// What the fuzzers have found, cut down. Most of it shows only under the sanitizers.
#include <gmock/gmock.h>

#include "devtools/fuzz/Targets.h"

namespace gh {
namespace {

TEST(FuzzFindings, NumbersInFilesThatFitNoInteger) {
    const auto files = MakeFilesTarget();
    files->Feed(R"(M{"AssetBundles":[{"Name":"a","Hash":"b","CRC":1e300}]})");
    files->Feed(R"(I{"format":1,"scenes":[],"pages":[],"sprites":{"a":{"page":1e300}}})");
    files->Feed(R"(I{"format":1,"scenes":[],"pages":[{"file":"page.png","width":1e18,"height":4}],)"
                R"("sprites":{"a":{"page":0,"rect":[0,0,2,2],"size":[8,8]}},"sounds":{},"texts":{},"data":{}})");
}

}  // namespace
}  // namespace gh
