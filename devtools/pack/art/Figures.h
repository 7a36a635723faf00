// The two icon sets that pictures take their figures from. Each is read when it is first needed.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace gh::pack {

struct Figure {
    std::string body;  // SVG elements
    float side = 0;    // of the square they are drawn in
    bool isGlyph = false;
};

class Figures {
public:
    // `folder` is where npm installed the sets.
    explicit Figures(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Throws ContentError, suggesting near names.
    const Figure& Find(const std::string& name) const;
    std::vector<std::string> Search(const std::string& word) const;

private:
    struct Set {
        std::once_flag read;
        std::map<std::string, Figure> figures;
    };

    const std::map<std::string, Figure>& Loaded(bool glyphs) const;

    std::filesystem::path folder_;
    mutable Set pictures_;
    mutable Set glyphs_;
};

}  // namespace gh::pack
