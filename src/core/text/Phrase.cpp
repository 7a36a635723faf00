/*
 * Turns phrases into words and keeps shown texts in step with the language. Phrase::Str looks up
 * the pattern for a key and hands it to FillIn, which calls Str on the arguments, so an argument
 * can itself be a translated phrase. For a keyed phrase SetPhrase puts a PhraseBinding on the
 * text's node, which writes the words again when the language changes.
 */
#include "core/text/Phrase.h"

#include "base/Strings.h"
#include "core/text/LocalizationManager.h"
#include "engine/Node.h"
#include "engine/widgets/Text.h"

namespace gh {
namespace {

// Rewrites its node's text after a change of language. A hidden one catches up when it is shown, by which time the
// bundle that holds its key is mounted.
class PhraseBinding : public Component {
public:
    void Show(Text& text, Phrase phrase) {
        text_ = text;
        phrase_ = std::move(phrase);
        Write();
    }

    void OnEnable() override {
        Localization().TheEvent.Subscribe(*this, &PhraseBinding::FollowLanguage);
        FollowLanguage();
    }

    void OnDisable() override { Localization().TheEvent.Unsubscribe(*this); }

private:
    void FollowLanguage() {
        // text_ is still empty if the component is enabled before its first Show. Words that
        // differ from written_ came from other code and are kept.
        if (text_ && language_ != Localization().currentLanguage && text_->GetText() == written_) {
            Write();
        }
    }

    void Write() {
        language_ = Localization().currentLanguage;
        written_ = phrase_.Str();
        text_->SetText(written_);
    }

    Ref<Text> text_;
    Phrase phrase_;
    std::string written_;
    TargetLanguage language_ = TargetLanguage::None;
};

// One pass, so that braces inside an argument stay as they are.
std::string FillIn(std::string_view pattern, const std::vector<Phrase>& arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // With "{0} spins left" and the argument 5, close is 2 and the index 0; "5" is appended
        // and the loop goes on at the space. A "{7}" without such an argument is copied character
        // by character.
        const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        const auto index =
            close == std::string_view::npos ? std::nullopt : ParseInt(pattern.substr(at + 1, close - at - 1));
        if (index && *index >= 0 && *index < std::ssize(arguments)) {
            text += arguments[*index].Str();
            at = close;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

}  // namespace

Phrase Phrase::Keyed(std::string_view key, std::vector<Phrase> arguments) {
    Phrase phrase(key);
    phrase.keyed_ = true;
    phrase.arguments_ = std::move(arguments);
    return phrase;
}

std::string Phrase::Str() const {
    if (!keyed_) {
        return text_;
    }
    const std::optional<std::string> pattern = TryFindText(text_);
    if (!pattern) {
        if (Localization().gameTextsMissing) {
            LogWarning("There is no text with the key \"{}\"", text_);
        } else {
            LogError("There is no text with the key \"{}\"", text_);
        }
        return text_;
    }
    return FillIn(*pattern, arguments_);
}

void SetPhrase(Text& text, Phrase phrase) {
    Node& node = text.GetNode();
    // A literal also goes through an existing binding. Otherwise the binding would keep its old
    // key, and a literal equal to its last words would be translated at the next change of
    // language.
    if (phrase.IsKeyed() || node.Find<PhraseBinding>()) {
        node.GetOrAdd<PhraseBinding>().Show(text, std::move(phrase));
    } else {
        text.SetText(phrase.Str());
    }
}

}  // namespace gh
