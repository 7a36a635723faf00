/*
 * Clears the customer-service links, and takes in an announcement when its serial number is new.
 */
#include "core/store/AccountFeatures.h"

#include "base/Log.h"

namespace gh {

void CustomServiceInfomation::Reset() {
    CustomServiceInfomation emptied;
    // Saved before the assignment below, which overwrites every field.
    emptied.SignInPlaneCustomerLink = std::move(SignInPlaneCustomerLink);
    *this = std::move(emptied);
}

void AnnouncementInfo::SetAnnouncementInfo(std::string_view info, int DataSerialNumber) {
    LogDebug("AnnounceInfo {}: {} bytes", DataSerialNumber, info.size());
    if (DataSerialNumber == SerialNumber) {
        return;
    }
    SerialNumber = DataSerialNumber;
    announcePostTable = AnnouncePost::AnnoPostDecodeTest(info);
    // A text that yields no table leaves the flags and posts as they were.
    if (announcePostTable) {
        CarouseMarqueeFg = announcePostTable->Action;
        BigWinMarqueeFg = announcePostTable->BigWinBroadcastFg;
        AnnoPostInfoes = PostsByType(*announcePostTable);
    }
}

}  // namespace gh
