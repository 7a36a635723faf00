// The display languages. Their names go to the server in the outside-lobby requests.
#pragma once

#include "base/Enum.h"

namespace gh {

GH_ENUM(TargetLanguage, None, English, Chinese_Simple, Chinese_Traditional, Vietnamese, Thailand, Burmese, Indonesian,
        Bengali);

constexpr bool IsChinese(TargetLanguage language) {
    return language == TargetLanguage::Chinese_Simple || language == TargetLanguage::Chinese_Traditional;
}

}  // namespace gh
