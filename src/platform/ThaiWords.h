// Where the words of a Thai text begin. Thai puts no spaces between words, so a line may only end where a word list
// says that one word ends and the next begins.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace gh {

// The offsets, in letters and in rising order, at which a word begins after the first letter: between two Thai
// words, and where Thai meets other letters. Empty for a text without Thai; none when the word list is not
// installed.
std::optional<std::vector<std::size_t>> ThaiWordStarts(std::u32string_view text);

}  // namespace gh
