/*
 * Keeps named strings, ints and floats in a map and mirrors it to a JSON file. Open replaces the
 * map with what the file holds; the getters read only the map. The setters and DeleteKey write the
 * whole file again, but only when something really changed. Without a file, Save does nothing and
 * the map alone holds the values.
 */
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "platform/Files.h"

namespace gh {

using nlohmann::json;

void Preferences::Open(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) {
        return;
    }
    // Parsing without exceptions gives a discarded value on bad text, which is not an object. A
    // file that can't be read counts as empty text and is set aside the same way.
    const json stored = json::parse(ReadFile(file_).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        const std::string aside = file_.string() + ".corrupt";
        std::filesystem::rename(file_, aside, error);
        LogWarning("The preferences could not be read and were set aside as {}", aside);
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // The JSON type picks the variant's type, so 2 comes back as an int and 2.0 as a float;
        // other kinds are skipped.
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            values_[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values_[key] = value.get<float>();
        }
    }
}

template <typename T>
T Preferences::Read(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // get_if gives null for another type, so GetFloat on a stored int returns the fallback, not a
    // converted number.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Read(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Read(key, fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Write(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) {
        Save();
    }
}

void Preferences::Write(std::string_view key, Value value) {
    // Adds a missing key, and leaves one that exists alone, so that the old value can be compared.
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    // Variants of different types are unequal: int 1 over float 1 is a change and is saved.
    if (added || entry->second != value) {
        entry->second = std::move(value);
        Save();
    }
}

void Preferences::Save() const {
    if (file_.empty()) {
        return;
    }
    json stored = json::object();
    for (const auto& entry : values_) {
        stored[entry.first] = std::visit([](const auto& value) { return json(value); }, entry.second);
    }
    try {
        // Text that isn't valid UTF-8 gets replacement characters; by default dump would throw an
        // exception that the catch below doesn't take.
        WriteFileAtomically(file_, stored.dump(2, ' ', false, json::error_handler_t::replace), FileAccess::OwnerOnly);
    } catch (const std::system_error& error) {
        // The new value stays in memory, and the next change tries to write everything again.
        LogWarning("The preferences were not saved: {}", error.what());
    }
}

}  // namespace gh
