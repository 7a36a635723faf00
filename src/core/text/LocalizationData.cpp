/*
 * Turns localization JSON into tables and help-page layouts, and picks the pictures of a page for
 * a language. Both readers treat a file as a whole: any JSON exception, even from a nested item,
 * drops what was read so far and returns an empty result.
 */
#include "core/text/LocalizationData.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"

namespace gh {
namespace {

using Json = nlohmann::json;

// A missing section gives an empty list, and an item with only a Name sits at 0, 0 with scale 1.
// An item without a Name throws, which ReadHelpLayout catches.
LocalizationGameInfoItem::Context ReadContext(const Json& page, const char* name) {
    LocalizationGameInfoItem::Context context;
    for (const Json& item : page.value(name, Json::array())) {
        context.push_back({item.at("Name").get<std::string>(), item.value("pos_x", 0.f), item.value("pos_y", 0.f),
                           item.value("scale_x", 1.f), item.value("scale_y", 1.f)});
    }
    return context;
}

}  // namespace

std::map<int, std::string> ReadLocalizationTable(std::string_view json) {
    std::map<int, std::string> table;
    try {
        const Json file = Json::parse(json);
        for (const Json& item : file.at("items")) {
            // With emplace the first of two items with the same key wins.
            table.emplace(item.at("key").get<int>(), item.at("value").get<std::string>());
        }
    } catch (const Json::exception& error) {
        LogWarning("A localization table is malformed: {}", error.what());
        return {};
    }
    return table;
}

const LocalizationGameInfoItem::Context& LocalizationGameInfoItem::ContextFor(TargetLanguage language) const {
    const Context* context = &Context_EN;
    if (IsChinese(language)) {
        context = &Context_CN;
    } else if (language == TargetLanguage::Vietnamese) {
        context = &Context_VN;
    } else if (language == TargetLanguage::Thailand) {
        context = &Context_TH;
    }
    // The result refers into this item and must not outlive it. It may still be empty, when the
    // page has no English pictures either.
    return context->empty() ? Context_EN : *context;
}

LocalizationGameInfoData ReadHelpLayout(std::string_view json) {
    LocalizationGameInfoData layout;
    try {
        const Json file = Json::parse(json);
        for (const Json& page : file.at("Pages")) {
            layout.Pages.push_back({page.value("PageIndex", 0), page.at("BackgroundName").get<std::string>(),
                                    ReadContext(page, "Context_CN"), ReadContext(page, "Context_EN"),
                                    ReadContext(page, "Context_VN"), ReadContext(page, "Context_TH")});
        }
    } catch (const Json::exception& error) {
        LogWarning("A help-page layout is malformed: {}", error.what());
        return {};
    }
    return layout;
}

}  // namespace gh
