// The player preferences: small named values that outlive the run. Every change is saved at once, atomically, in a
// file that only its owner can read.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/Shared.h"

namespace gh {

class Preferences : public Shared<Preferences> {
public:
    // Loads `file` and saves to it from now on; until then values are kept in memory only. A corrupt file is set aside
    // as "<file>.corrupt".
    void Open(std::filesystem::path file);

    // A key that is missing, or holds a value of another type, gives the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

private:
    using Value = std::variant<std::string, int, float>;

    template <typename T>
    T Read(std::string_view key, T fallback) const;
    void Write(std::string_view key, Value value);
    void Save() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

inline Preferences& Prefs() {
    return Preferences::Get();
}

}  // namespace gh
