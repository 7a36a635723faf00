// One picture or sound as its author wrote it, and the one-line notation for it.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gh::pack {

using Json = nlohmann::json;

// A fault in the content. Whoever knows the file and the entry puts them in front of the message.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The parameters that a template or a voice takes, as words.
struct Signature {
    std::string leading;  // may be given without their names, in this order
    std::string others;
    bool namesAFigure = false;  // "coin" is a template and a figure; where a figure is expected it is the figure
};

// The kind of thing a recipe makes: the member that names its template, and the templates there are.
struct Grammar {
    std::string head;
    std::function<std::optional<Signature>(std::string_view)> find;
};

class Recipe {
public:
    Recipe() = default;
    // Reads a line or an object on top of a group's defaults, and refuses unknown templates and parameters.
    Recipe(const Grammar& grammar, const Json& written, const Json& defaults = Json::object());

    bool Has(const std::string& key) const { return parameters_.contains(key); }
    bool Switch(const std::string& key, bool fallback = false) const;
    float Number(const std::string& key, float fallback) const;
    std::string Word(const std::string& key, const std::string& fallback = "") const;
    std::string Required(const std::string& key) const;
    std::vector<std::string> Words(const std::string& key) const;
    std::vector<float> Numbers(const std::string& key) const;

    const Json& Parameters() const { return parameters_; }
    void Set(const std::string& key, Json value) { parameters_[key] = std::move(value); }

private:
    Json parameters_ = Json::object();
};

// A list, or a text with commas, as a list of texts.
std::vector<std::string> WordsOf(const Json& value);

}  // namespace gh::pack
