// The JSON files of the localization: numbered tables, and the layout of a game's help pages.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/TargetLanguage.h"

namespace gh {

// Reads {"items": [{"key": 1, "value": "..."}]}. A malformed file is logged and gives an empty table.
std::map<int, std::string> ReadLocalizationTable(std::string_view json);

// A lettered picture on a help page.
struct LocalizationGameInfoTextItem {
    std::string Name;
    float pos_x = 0;
    float pos_y = 0;
    float scale_x = 1;
    float scale_y = 1;
};

struct LocalizationGameInfoItem {
    using Context = std::vector<LocalizationGameInfoTextItem>;

    int PageIndex = 0;
    std::string BackgroundName;
    Context Context_CN;
    Context Context_EN;
    Context Context_VN;
    Context Context_TH;

    // English where the language has none.
    const Context& ContextFor(TargetLanguage language) const;
};

struct LocalizationGameInfoData {
    std::vector<LocalizationGameInfoItem> Pages;
};

// A malformed file is logged and gives no pages.
LocalizationGameInfoData ReadHelpLayout(std::string_view json);

}  // namespace gh
