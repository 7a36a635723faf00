/*
 * Builds folder and music file names from the kind's own name, with a special case wherever the
 * stored files are named otherwise.
 */
#include "core/traits/Downloads.h"

#include "base/Strings.h"

namespace gh {
namespace {

// A set of kinds, so that several games can share one file, as Tidelord2 to Tidelord6 do.
struct MusicFile {
    KindSet kinds;
    const char* name;
};

// The names that are not the kind in lower case followed by "music.dat".
constexpr MusicFile kOddMusicFiles[] = {
    {{GameKind::VRQ_EastwardTrek}, "eastwardTrekmusic.dat"},
    {{GameKind::IngotStack}, "ingotstacksmusic.dat"},
    {{GameKind::AnchorOdyssey}, "anchorodysseyomusic.dat"},
    {KindSet::Range(GameKind::Tidelord2, GameKind::Tidelord6), "tidelordmusic.dat"},
    {{GameKind::FrontierGulch3H}, "frontiergulch3Hmusic.dat"},
};

}  // namespace

std::string GameFolder(GameKind kind) {
    return kind == GameKind::VRQ_EastwardTrek ? "/EastwardTrek/" : fmt::format("/{}/", kind);
}

std::string MusicFileName(GameKind kind) {
    for (const MusicFile& file : kOddMusicFiles) {
        if (file.kinds.Contains(kind)) return file.name;
    }
    // Corvane gives "corvanemusic.dat"; DazUdida, which kAllGames leaves out, gives an empty name.
    return kAllGames.Contains(kind) ? ToLower(EnumName(kind)) + "music.dat" : "";
}

}  // namespace gh
