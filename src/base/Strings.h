// Cutting, joining and reading UTF-8 text. Nothing here depends on the locale.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// Cuts at any of the separators and drops empty pieces.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators);

template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    return fmt::format("{}", fmt::join(items, separator));
}

std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// The whole text, less surrounding spaces, must be one finite number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// A byte that is no part of a valid sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// For one component of an address.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

}  // namespace gh
