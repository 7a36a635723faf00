// The errors that the player can be told of. Each has the text "ErrorTip.<name>".
#pragma once

#include "base/Enum.h"

namespace gh {

GH_ENUM(ErrorMessage, None, AccountPasswordNoneInsert, AccountError, PasswordError, AccountPasswordError,
        AccountPasswordRepeat, TotalBetNotEnough, TotalBetOver, PleaseFindOtherSeat, ConnetError, BlockPlayer,
        ConnectTimeout, ServerBusy, DownloadError, ConnetLoading, DayCheckError, PlatformVersionError,
        InvitationCodeError, ReferError, AccountAlreadyUsed, ConfirmPasswordError, AccountEmpty, AccountTooShort,
        AccountTooLong, PasswordEmpty, PasswordTooShort, PasswordTooLong, AccountFormatError, PasswordFormatError,
        PlayerReferError, ReferEmpty);

}  // namespace gh
