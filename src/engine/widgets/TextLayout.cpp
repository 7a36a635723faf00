/*
 * Turns a string into glyphs placed in a box. Tags are stripped into a colour for each byte, the
 * plain text is shaped paragraph by paragraph into items that know where a line may begin, and
 * Fitter breaks these into lines, at smaller and smaller sizes if the style lets the text shrink.
 * Widths stay in ems until the end, so the shaping is done once and only the breaking is repeated.
 * Lines point into the paragraphs, which must outlive them; the finished layout holds copies.
 */
#include "engine/widgets/TextLayout.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "base/Strings.h"
#include "platform/ThaiWords.h"

namespace gh {
namespace {

constexpr float kLinePitch = 1.22f;
constexpr float kTallLinePitch = 1.6f;  // scripts that stack marks above and below
constexpr float kTallLineHeight = 1.3f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 4;
constexpr std::size_t kLongestLetter = 4;  // bytes
// A word too long for a line first shrinks the text, down to this share of its size, and is only then broken.
constexpr float kSmallestShareForWholeWords = 0.6f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSlack = 0.01f;  // a box made from the text's own measure must hold it

constexpr std::u32string_view kNeverStartALine = U"，。、；：？！）」』】》〉”’…％,.;:?!)%";
// Besides opening brackets, these are the Thai vowels written before their consonant and the
// Burmese sign that stacks the next one, both of which need what follows.
constexpr std::u32string_view kNeverEndALine = U"（「『【《〈“‘(เแโใไ\u1039";

struct NamedColor {
    std::string_view name;
    Color color;
};
constexpr std::array<NamedColor, 10> kNamedColors = {{{"white", kWhite},
                                                      {"black", kBlack},
                                                      {"grey", Gray(0.6f)},
                                                      {"red", Rgb(0xFF4040)},
                                                      {"orange", Rgb(0xFFA500)},
                                                      {"yellow", Rgb(0xFFEB04)},
                                                      {"green", Rgb(0x40D040)},
                                                      {"lime", Rgb(0x00FF00)},
                                                      {"cyan", Rgb(0x00FFFF)},
                                                      {"blue", Rgb(0x4080FF)}}};

struct Item {
    Glyph glyph;
    char32_t letter = 0;  // the first of its cluster
    bool startsCluster = true;
    bool startsSyllable = false;  // in a script without spaces: a line may begin here
    std::optional<Color> color;
};
using Paragraph = std::vector<Item>;

struct Line {
    const Item* first = nullptr;
    const Item* last = nullptr;  // one past the end
    float width = 0;             // in ems
};

struct Lines {
    std::vector<Line> lines;
    float width = 0;
    bool brokeAWord = false;
};

struct PlainText {
    std::string text;
    std::vector<std::optional<Color>> colors;  // by byte
};

std::optional<Color> ParseColor(std::string_view value) {
    // Quotes around the value are optional, as in color="red".
    if (value.size() > 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) return named.color;
    }
    // Six digits are a colour, eight have the opacity last: #FF000080 is FF0000 at 128 / 255,
    // about half.
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = value.data() + value.size();
    // The parser stops at the first character that is no hex digit, so all of them are good only
    // if it got to the end.
    if (std::from_chars(value.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    return value.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, static_cast<float>(hex & 0xFF) / 255);
}

// Applies a tag to the stack of colours. False if it is no tag that we know, and so belongs to the text.
bool ApplyTag(std::string_view tag, std::vector<Color>& open) {
    constexpr std::string_view kOpenColor = "color=";
    if (tag == "/color") {
        // A closing tag with nothing open is still swallowed.
        if (!open.empty()) open.pop_back();
        return true;
    }
    if (tag.starts_with(kOpenColor)) {
        const std::optional<Color> color = ParseColor(tag.substr(kOpenColor.size()));
        if (color) open.push_back(*color);
        // A colour that can't be read leaves its tag visible in the text.
        return color.has_value();
    }
    // These are taken out of the text but change nothing.
    return tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag.starts_with("size=") || tag == "/size";
}

PlainText StripTags(std::string_view text, bool readTags) {
    PlainText plain;
    std::vector<Color> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (readTags && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            // An unknown tag, or a '<' with no '>' after it, falls through and is kept as ordinary
            // letters.
            if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1), open)) {
                i = close;
                continue;
            }
        }
        if (text[i] == '\r') continue;
        plain.text += text[i] == '\t' ? ' ' : text[i];
        // Text and colours grow together, one entry for each byte, because ShapeParagraphs looks
        // colours up by byte offset.
        plain.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
    return plain;
}

bool IsIdeograph(char32_t letter) {
    // The first range also holds kana and CJK punctuation, the second the full-width forms. Hangul
    // syllables are in neither, so Korean breaks at its spaces.
    return (letter >= 0x2E80 && letter <= 0x9FFF) || (letter >= 0xFF00 && letter <= 0xFFEF);
}

bool IsThai(char32_t letter) {
    return letter >= 0x0E00 && letter <= 0x0E7F;
}

bool IsBurmese(char32_t letter) {
    return letter >= 0x1000 && letter <= 0x109F;
}

bool IsTall(char32_t letter) {
    return IsThai(letter) || IsBurmese(letter) || (letter >= 0x0980 && letter <= 0x09FF);
}

bool IsSpace(char32_t letter) {
    // The zero-width space allows a break without showing a gap. A no-break space is left out on
    // purpose of its meaning: no line ends at it.
    return letter == U' ' || letter == U'\u200B' || letter == U'\u3000';
}

// Thai consonants and leading vowels, where a line may begin when no word list tells the words apart.
bool MayStartThaiSyllable(char32_t letter) {
    return (letter >= U'ก' && letter <= U'ฮ') || (letter >= U'เ' && letter <= U'ไ');
}

// A Burmese syllable begins with a consonant that is neither stacked under the one before (after the virama) nor
// killed (followed by the asat or the virama, and so the end of the syllable before), or with an independent vowel,
// a digit or a symbol word.
bool StartsBurmeseSyllable(std::u32string_view letters, std::size_t at) {
    constexpr char32_t kVirama = U'\u1039';
    constexpr char32_t kAsat = U'\u103A';
    const char32_t letter = letters[at];
    const char32_t next = at + 1 < letters.size() ? letters[at + 1] : 0;
    // In U+1019 U+103C U+1014 U+103A U+1019 U+102C, the first letter starts a syllable, U+1014
    // doesn't because the asat follows it, and the second U+1019 does.
    if (letter >= U'\u1000' && letter <= U'\u1021') {
        return (at == 0 || letters[at - 1] != kVirama) && next != kAsat && next != kVirama;
    }
    return (letter >= U'\u1023' && letter <= U'\u102A') || letter == U'\u103F' ||
           (letter >= U'\u1040' && letter <= U'\u1049') || (letter >= U'\u104C' && letter <= U'\u104F');
}

// Thai and Burmese write no spaces between words: the bytes of a line at which one of their words or syllables
// begins, so that a line may end there.
std::vector<bool> SyllableStarts(std::string_view line) {
    std::vector<bool> starts(line.size() + 1, false);
    // Plain ASCII holds neither script, so it skips the decoding.
    if (std::ranges::all_of(line, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) return starts;
    std::u32string letters;
    std::vector<std::size_t> bytes;  // of each letter
    for (std::size_t byte = 0; byte < line.size();) {
        const std::string_view rest = line.substr(byte);
        const char32_t letter = DecodeUtf8(rest.substr(0, kLongestLetter)).front();
        letters += letter;
        bytes.push_back(byte);
        // Encoding the letter again tells how many bytes it took. The lists of letters and bytes
        // stay in step, since the word starts are counted in letters and the result in bytes.
        const std::string encoded = EncodeUtf8(std::u32string_view(&letter, 1));
        byte += rest.starts_with(encoded) ? encoded.size() : 1;  // a bad byte reads as one replacement letter
    }
    const std::optional<std::vector<std::size_t>> thaiWords = ThaiWordStarts(letters);
    for (std::size_t at = 0; at < letters.size(); ++at) {
        if (IsBurmese(letters[at])) starts[bytes[at]] = StartsBurmeseSyllable(letters, at);
        if (IsThai(letters[at]) && !thaiWords) starts[bytes[at]] = MayStartThaiSyllable(letters[at]);
    }
    for (const std::size_t at : thaiWords.value_or(std::vector<std::size_t>())) {
        // Word starts at letters of other scripts are ignored, so the word list can't open a break
        // inside a Latin word.
        if (IsThai(letters[at])) starts[bytes[at]] = true;
    }
    return starts;
}

std::vector<Paragraph> ShapeParagraphs(Fonts& fonts, const PlainText& plain, Font font) {
    std::vector<Paragraph> paragraphs;
    // The <= gives a text that ends in a newline one more, empty paragraph, and an empty text one
    // as well. There is therefore at least one paragraph, and later at least one line, which
    // Extent counts on.
    for (std::size_t start = 0; start <= plain.text.size();) {
        const std::size_t end = std::min(plain.text.find('\n', start), plain.text.size());
        const std::string_view line = std::string_view(plain.text).substr(start, end - start);
        const std::vector<bool> syllables = SyllableStarts(line);
        Paragraph& paragraph = paragraphs.emplace_back();
        for (const Glyph& glyph : fonts.Shape(line, font)) {
            const char32_t letter = DecodeUtf8(line.substr(glyph.cluster, kLongestLetter)).front();
            // Glyphs that share a cluster, such as a letter and its marks, must stay on one line,
            // so only the first of them may begin one.
            const bool starts = paragraph.empty() || paragraph.back().glyph.cluster != glyph.cluster;
            paragraph.push_back({glyph, letter, starts, syllables[glyph.cluster], plain.colors[start + glyph.cluster]});
        }
        start = end + 1;
    }
    return paragraphs;
}

bool MayBreakBetween(const Item& before, const Item& after) {
    // A space stays at the end of the line before, so a line doesn't begin with one by wrapping.
    if (!after.startsCluster || IsSpace(after.letter)) return false;
    // After a space a break is allowed whatever the letter, so the two tables matter only where no
    // space stands between.
    if (IsSpace(before.letter)) return true;
    if (kNeverStartALine.find(after.letter) != std::u32string_view::npos) return false;
    if (kNeverEndALine.find(before.letter) != std::u32string_view::npos) return false;
    return IsIdeograph(before.letter) || IsIdeograph(after.letter) || after.startsSyllable;
}

void AddLine(Lines& result, const Item* first, const Item* last) {
    Line line{first, last};
    for (const Item* item = first; item != last; ++item) line.width += item->glyph.advance;
    result.width = std::max(result.width, line.width);
    result.lines.push_back(line);
}

// Fills each line as far as it goes and returns to the last opening when it is full. With a limit
// of 5 and letters 1 wide, "abc defg" overflows at the e: the line becomes "abc", its space
// trimmed, and the next starts again from the d.
Lines BreakLines(const std::vector<Paragraph>& paragraphs, float limit) {
    Lines result;
    for (const Paragraph& paragraph : paragraphs) {
        const Item* start = paragraph.data();
        const Item* const end = start + paragraph.size();
        const Item* opening = nullptr;
        float width = 0;
        for (const Item* item = start; item != end;) {
            if (item != start && MayBreakBetween(item[-1], *item)) opening = item;
            width += item->glyph.advance;
            // The first glyph is taken however wide, or the loop would not advance. Spaces may
            // hang over the edge, and without an opening the line runs on to the end of the
            // cluster.
            if (width <= limit || item == start || IsSpace(item->letter) || (!opening && !item->startsCluster)) {
                ++item;
                continue;
            }
            // No opening since the start of the line means that the break falls inside a word,
            // which Fits may refuse.
            result.brokeAWord = result.brokeAWord || !opening;
            if (opening) item = opening;
            const Item* last = item;
            while (last != start && IsSpace(last[-1].letter)) --last;
            AddLine(result, start, last);
            start = item;
            opening = nullptr;
            width = 0;
        }
        // Also gives an empty paragraph its line, so blank lines keep their height.
        AddLine(result, start, end);
    }
    return result;
}

class Fitter {
public:
    Fitter(const std::vector<Paragraph>& paragraphs, const TextStyle& style, Vec2 box)
        : paragraphs_(paragraphs), style_(style), box_(box) {
        // One tall letter anywhere spaces all the lines alike.
        const bool tall = std::ranges::any_of(paragraphs, [](const Paragraph& paragraph) {
            return std::ranges::any_of(paragraph, IsTall, &Item::letter);
        });
        pitch_ = (tall ? kTallLinePitch : kLinePitch) * style.lineSpacing;
        lineHeight_ = tall ? kTallLineHeight : 1;
    }

    TextLayout Fit() const {
        float size = style_.size;
        Lines lines = LinesAt(size);
        // Each step breaks the lines anew, since smaller glyphs may need fewer of them. At the
        // smallest size the text is accepted even if it overflows.
        while (style_.shrink && size > kSmallestSize && !Fits(lines, size)) {
            size *= kShrinkStep;
            lines = LinesAt(size);
        }
        return Place(lines, size);
    }

private:
    // In ems of the full size, and used at each smaller size as it is, so the outline shrinks
    // along with the text.
    float Margin() const { return style_.outline / style_.size; }

    Lines LinesAt(float size) const {
        const bool wraps = style_.wrap && box_.x > 0;
        // In ems: a box 200 wide at size 40, with an outline of 4, leaves 5 - 2 * 0.1 = 4.8 for
        // the glyphs.
        return BreakLines(paragraphs_, wraps ? (box_.x + kSlack) / size - 2 * Margin() : kUnlimited);
    }

    Vec2 Extent(const Lines& lines, float size) const {
        // The pitch counts between lines only: three lines of pitch 1.22 and height 1 take 2 *
        // 1.22 + 1 = 3.44 ems, or 137.6 at size 40.
        return Vec2(lines.width + 2 * Margin(), static_cast<float>(lines.lines.size() - 1) * pitch_ + lineHeight_) *
               size;
    }

    bool Fits(const Lines& lines, float size) const {
        // At a style size of 40 a broken word is refused above 24 and accepted from there down, if
        // the rest fits. A number is refused at any size, until Fit stops shrinking.
        if (lines.brokeAWord && (IsOneNumber() || size > style_.size * kSmallestShareForWholeWords)) return false;
        const Vec2 extent = Extent(lines, size);
        // LinesAt already lets a line run over by kSlack, so the width is given twice that to
        // leave room for rounding.
        return (box_.x <= 0 || extent.x <= box_.x + 2 * kSlack) && (box_.y <= 0 || extent.y <= box_.y + kSlack);
    }

    // An amount broken over two lines would be misread.
    bool IsOneNumber() const {
        return paragraphs_.size() == 1 && std::ranges::all_of(paragraphs_[0], [](const Item& item) {
                   // The range runs from '!' to '9', so it takes in digits with their signs and
                   // separators, as in +1,250 or 50%, but no space and no letter.
                   return item.letter > U' ' && item.letter <= U'9';
               });
    }

    TextLayout Place(const Lines& lines, float size) const {
        TextLayout layout{size, Extent(lines, size), {}};
        const float margin = Margin() * size;
        float baseline =
            -(box_.y - layout.extent.y) * ShareBefore(style_.valign) - (lineHeight_ + kCapHeight) / 2 * size;
        for (const Line& line : lines.lines) {
            // Each line is aligned by its own width, inside margins that keep room for the
            // outline. If the text is wider than the box the free room is negative, and a centred
            // line sticks out equally on both sides.
            float x = margin + (box_.x - 2 * margin - line.width * size) * ShareBefore(style_.align);
            for (const Item* item = line.first; item != line.last; ++item) {
                layout.glyphs.push_back({item->glyph, {x, baseline}, item->color});
                x += item->glyph.advance * size;
            }
            baseline -= pitch_ * size;
        }
        return layout;
    }

    const std::vector<Paragraph>& paragraphs_;
    const TextStyle& style_;
    Vec2 box_;
    float pitch_ = 0;
    float lineHeight_ = 0;
};

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    // Margin divides by the style's size, so a size of 0 must not get as far as Fitter.
    if (text.empty() || style.size <= 0) return {style.size, {}, {}};
    const std::vector<Paragraph> paragraphs = ShapeParagraphs(fonts, StripTags(text, style.tags), style.font);
    return Fitter(paragraphs, style, box).Fit();
}

}  // namespace gh
