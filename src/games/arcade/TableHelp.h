// Help pages that every table has.
#pragma once

#include <functional>
#include <string>

#include "core/text/Phrase.h"
#include "engine/Node.h"

namespace gh {

// This round's odds: a card for each bet field, three to a column, with its picture and its odds ("-" where the pay
// table has none), and a note under them.
void AddOddsCards(Node& page, int fields, const std::function<std::string(int field)>& picture, const Phrase& note,
                  Vec2 card = {220, 134}, float pitch = 230);

}  // namespace gh
