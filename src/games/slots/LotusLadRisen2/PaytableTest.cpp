#include <gtest/gtest.h>

#include "games/slots/LotusLadRisen2/Paytable.h"
#include "games/slots/LotusLadRisen2/Rules.h"

namespace gh::lotus_lad_risen2 {
namespace {

// Worked from the pays: at a total bet of 1.5 Lotuslad's all-of-a-kind pays 2500 x 1.5, the wild's 6000 x 1.5.
TEST(LotusLadRisen2Paytable, AmountsFromAThousandReadInThousands) {
    EXPECT_EQ(KMark(kPays.Pay(Lotuslad, kAllOfAKind) * 1.5), "3.75K");
    EXPECT_EQ(KMark(kPays.Pay(Wild, kAllOfAKind) * 1.5), "9K");
    EXPECT_EQ(KMark(1000 * 0.1), "100");
    EXPECT_EQ(KMark(2 * (0.15 / 15)), "0.02");
    EXPECT_EQ(KMark(1234.5678), "1.235K");
    EXPECT_EQ(KMark(999.5), "999.5");
}

}  // namespace
}  // namespace gh::lotus_lad_risen2
