/*
 * Cuts, converts and encodes text byte by byte. The number readers share the Parse template, the
 * case changers share ShiftLetters, and Replace is a Split followed by a Join. Malformed input
 * raises no error: a bad number comes back empty, bad UTF-8 as U+FFFD, and a broken percent escape
 * as it stands.
 */
#include "base/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace gh {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and therefore fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters fail the whole text: "12px" gives nothing, not 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 forever, so it skips the loop and the text
    // stays one piece. Replace with an empty `from` thus returns its text unchanged.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        if (!piece.empty()) pieces.emplace_back(piece);
        // Removes the piece and the separator after it. The last piece has none, so the minimum
        // keeps the count within the text.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = Parse<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    // The least character that needs each length, indexed by that length. It refuses overlong
    // forms: the bytes C0 80 decode to 0, which is below 0x80.
    constexpr char32_t kLeastByLength[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte. 0xE4
        // has three, so the sequence is three bytes long and the lead adds its low four bits.
        const std::size_t length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        bool valid = length >= 2 && length <= 4 && length <= text.size();
        for (std::size_t i = 1; valid && i < length; ++i) {
            valid = (text[i] & 0xC0) == 0x80;
            character = character << 6 | (text[i] & 0x3F);
        }
        // `valid` has to come first, since a lead of 0xFF has length 8, which is past the end of
        // the table. The last test refuses surrogates.
        valid = valid && character >= kLeastByLength[length] && character <= 0x10FFFF &&
                (character < 0xD800 || character > 0xDFFF);
        characters.push_back(valid || length == 0 ? character : kReplacement);
        // A bad sequence gives up only its first byte, so a good character right behind it is
        // still read: E4 41 gives U+FFFD and then "A".
        text.remove_prefix(valid ? length : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned kLeadByTail[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // The number of continuation bytes. 0x20AC passes two of the three limits, so its tail is
        // 2 and its lead byte is E0 | 2 = E2.
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text.push_back(static_cast<char>(kLeadByTail[tail] | character >> 6 * tail));
        for (int i = tail - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (character >> 6 * i & 0x3F)));
    }
    return text;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must lie within the text and both must be read: from_chars stops at the
        // first character that is not hexadecimal, so "%4G" is copied as it stands. A "+" is not
        // turned into a space.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded.push_back(static_cast<char>(byte));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

}  // namespace gh
