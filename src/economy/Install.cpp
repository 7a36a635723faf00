/*
 * Touches the stored-value setting first, so that a malformed one throws before the lottery page's
 * builder is registered.
 */
#include "economy/Install.h"

#include "economy/lottery/UserLottery.h"
#include "economy/payments/StoredValueSetting.h"
#include "player/ChangePageController.h"

namespace gh {

void InstallEconomy() {
    StoredValueSetting::Get();
    ChangePageController::Instance()->Pages[ChangePageController::kLottery] = UserLottery::Build;
}

}  // namespace gh
