// A page of a game's information panel: a heading, a row of the game's pictures and a few words, on the game's
// "BannerPanel" or, without one, the stock panel.
#pragma once

#include "core/text/Phrase.h"
#include "engine/Build.h"

namespace gh {

Template InformationPage(std::string name, std::vector<std::string> sprites, Phrase title, Phrase text);

}  // namespace gh
