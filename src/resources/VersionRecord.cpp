/*
 * Reads and writes through the preferences each time and caches nothing, so the next read sees a
 * version just recorded.
 */
#include "resources/VersionRecord.h"

#include "platform/Preferences.h"

namespace gh {

std::string LocalVersion(GameKind kind) {
    if (Prefs().GetString(EnumName(kind)).empty()) {
        RecordVersion(kind, kNoVersion);
    }
    return Prefs().GetString(EnumName(kind));
}

void RecordVersion(GameKind kind, std::string_view version) {
    if (!version.empty()) {
        Prefs().SetString(EnumName(kind), version);
    }
}

bool IsCurrentVersion(std::string_view local, std::string_view server) {
    return local == server && !local.empty() && local != kNoVersion;
}

std::string VersionIn(const IntMap<std::string>& versions, int key) {
    if (!versions.contains(key)) {
        return {};
    }
    const std::string& entry = versions.at(key);
    // Without a semicolon, find gives npos and the whole entry is returned: "1.2;x" gives "1.2",
    // and "1.2" stays "1.2".
    return entry.substr(0, entry.find(';'));
}

}  // namespace gh
