// Rapidora's records window, as its player opens it from the tool plane.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class RapidoraRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Rapidora");
    }
};

TEST_F(RapidoraRecords, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::Rapidora);
}

TEST_F(RapidoraRecords, AHeldBackPageWritesItsNumber) {
    ExpectAHeldBackPageWritesItsNumber(GameKind::Rapidora);
}

TEST_F(RapidoraRecords, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::Rapidora);
}

}  // namespace
}  // namespace gh
