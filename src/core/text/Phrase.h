// Words for the player: either a literal, or the key of a translated text from the "texts" of a recipe.
//
//     SetPhrase(title, Tr("hall.recent"));          // follows the language from now on
//     SetPhrase(note, Tr("free.left", spins));      // "{0} spins left"
//     const std::string words = Tr("ok").Str();     // in the language of the moment
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

class Text;

class Phrase {
public:
    Phrase() = default;
    Phrase(const char* literal) : text_(literal) {}
    Phrase(std::string_view literal) : text_(literal) {}
    Phrase(const std::string& literal) : text_(literal) {}

    static Phrase Keyed(std::string_view key, std::vector<Phrase> arguments);

    bool IsKeyed() const { return keyed_; }
    bool IsEmpty() const { return text_.empty(); }
    // In the current language. A key that no mounted bundle has logs an error and reads as itself.
    std::string Str() const;

    bool operator==(const Phrase&) const = default;

private:
    std::string text_;
    bool keyed_ = false;
    std::vector<Phrase> arguments_;
};

// The arguments, phrases or anything fmt can print, replace "{0}", "{1}" and so on.
template <class... Args>
Phrase Tr(std::string_view key, const Args&... args) {
    [[maybe_unused]] const auto toPhrase = []<class T>(const T& value) -> Phrase {
        if constexpr (std::convertible_to<const T&, Phrase>) {
            return value;
        } else {
            return fmt::format("{}", value);
        }
    };
    return Phrase::Keyed(key, {toPhrase(args)...});
}

// Shows the phrase, and again after each change of language until the text is given other words.
void SetPhrase(Text& text, Phrase phrase);

}  // namespace gh
