// VenomFruit's records window keeps the search busy through closing while a query is out.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class VenomFruitHistoryWindow : public HistoryWindowTest {};

TEST_F(VenomFruitHistoryWindow, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("VenomFruit");
}

}  // namespace
}  // namespace gh
