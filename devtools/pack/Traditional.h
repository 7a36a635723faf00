// Traditional Chinese lettering, made from the Simplified that recipes are written in.
#pragma once

#include <string>

namespace gh::pack {

// The text in Traditional characters as Taiwan writes them; what is not Chinese stays as it is. The same text always
// gives the same result.
std::string ToTraditional(const std::string& simplified);

}  // namespace gh::pack
