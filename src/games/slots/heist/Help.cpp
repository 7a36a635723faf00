/*
 * Builds a heist game's help as three pages: the pay table, the feature symbols with their texts,
 * and the line patterns.
 */
#include "games/slots/heist/Help.h"

#include "games/slots/heist/Rules.h"
#include "slot/kit/HelpPages.h"

namespace gh::heist {

std::vector<HelpPage> HelpPages(PayTable pays, HelpSymbols symbols, const std::string& prefix) {
    // Joined without a separator, so each key brings its own dot: ".steal" is the name,
    // ".help.steal" its explanation.
    const auto text = [&prefix](const char* key) { return Tr(prefix + key); };
    return {PayTablePage(std::move(pays), text(".help.pays")),
            FeaturesPage({{{symbols.wild}, Tr("slot.wild"), text(".help.wild")},
                          {std::move(symbols.steal), text(".steal"), text(".help.steal")},
                          {{symbols.respin}, Tr("slot.respin"), text(".help.respin")},
                          {{symbols.scatter}, Tr("slot.scatter"), text(".help.scatter")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace gh::heist
