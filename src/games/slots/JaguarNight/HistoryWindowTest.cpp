// JaguarNight's records window keeps the search busy through a closing; the rest of its window is tested with
// HarborSkipper's, which it shares.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class JaguarNightHistoryClosing : public HistoryWindowTest {};

TEST_F(JaguarNightHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("JaguarNight");
}

}  // namespace
}  // namespace gh
