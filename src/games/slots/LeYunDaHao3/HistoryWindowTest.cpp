// The record page of this game, as its players open it.
#include "tests/support/HistoryWindowTest.h"

namespace gh::le_yun {
namespace {

class LeYunDaHao3RecordsWindow : public HistoryWindowTest {};

TEST_F(LeYunDaHao3RecordsWindow, OpeningPutsPickedDatesBackToToday) {
    SignIn();
    Enter("LeYunDaHao3");
    ExpectOpeningPutsPickedDatesBackToToday();
}

TEST_F(LeYunDaHao3RecordsWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    SignIn();
    Enter("LeYunDaHao3");
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind::LeYunDaHao3);
}

}  // namespace
}  // namespace gh::le_yun
