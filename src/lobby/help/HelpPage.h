// A page of a game's help. It is built anew each time it is shown, so it can draw from the room's pay table.
#pragma once

#include <functional>
#include <vector>

#include "core/text/Phrase.h"
#include "engine/Node.h"
#include "net/protocol/GameKind.h"

namespace gh {

struct HelpPage {
    Phrase title;
    // `page` is the room under the title, centred: page.size is 1180 x 540, or 680 x 1060 while upright.
    std::function<void(Node& page)> build;
};

// A page of short paragraphs, one under the other.
HelpPage RulesPage(Phrase title, std::vector<Phrase> paragraphs);

}  // namespace gh
