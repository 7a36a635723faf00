#include "games/slots/Wendimere/Bonus.h"
#include "games/slots/Wendimere/Manager.h"
#include "games/slots/Wendimere/Sounds.h"
#include "rooms/GameDescriptor.h"
#include "slot/Utilities.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace wendimere {
namespace {

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("slot.help.line_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("wm.wild")},
                          {{Wildx2, Wildx3, Wildx4, Wildx5}, Tr("wm.multipliers"), Tr("wm.multipliers_text")},
                          {{Cat}, Tr("slot.scatter"), Tr("wm.cat")}}),
            // The hearts and the prize menu they open, on a page of their own, as they take a few sentences each.
            FeaturesPage({{{SapphireHeart, RubyHeart, DiamondHeart}, Tr("wm.hearts"), Tr("wm.hearts_text")},
                          {{Cat, DiamondHeart}, Tr("wm.menu"), Tr("wm.menu_text")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace wendimere

GameDescriptor DescribeWendimere() {
    using namespace wendimere;
    return {.kinds = {GameKind::Wendimere},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<Wendimere_Song, Wendimere_Sound>(),
            .help = Help(),
            // Its lobby greets a reader of English or Chinese, Traditional too.
            .addToLobby = GiveGreetingInReadersLanguageTraditionalToo};
}

}  // namespace gh
