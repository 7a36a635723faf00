// Texts in a language other than the current one, for matching what a server sends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gh {

// Nothing when the text has no translation into that language, such as "zh".
std::optional<std::string> TryFindTextIn(std::string_view code, std::string_view key);

}  // namespace gh
