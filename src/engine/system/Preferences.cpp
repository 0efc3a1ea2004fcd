#include "engine/system/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/JsonField.h"
#include "engine/system/Settings.h"

namespace engine {
namespace {

struct Store {
    std::mutex mutex;
    Json values = Json::object();
    // A write failed, or is held back: the file holds older values until a later one succeeds.
    bool unsaved = false;
    bool held = false;
};

std::filesystem::path File() {
    return Application::DataFolder() / "preferences.json";
}

// Under the store's lock.
void WriteStore(Store& store) {
    store.unsaved = true;
    Files::Write(File(), store.values.dump(2, ' ', false, Json::error_handler_t::replace));
    store.unsaved = false;
}

Json Lookup(const std::string& key) {
    Store& store = Service<Store>();
    std::lock_guard lock(store.mutex);
    const auto found = store.values.find(key);
    return found == store.values.end() ? Json() : *found;
}

void Change(const std::function<void(Json&)>& change) {
    Store& store = Service<Store>();
    std::lock_guard lock(store.mutex);
    const Json before = store.values;
    change(store.values);
    if (store.values == before) return;
    if (store.held) {
        store.unsaved = true;
        return;
    }
    try {
        WriteStore(store);
    } catch (const std::system_error& error) {
        // Told to the player, and tried again, by whoever saves the player's data.
        Log::Warning(fmt::format("Preferences not saved yet: {}", error.what()));
    }
}

}  // namespace

void Preferences::Load() {
    Json& values = Service<Store>().values;
    values = Json::object();
    std::string text;
    try {
        if (!std::filesystem::exists(File())) return;
        text = Files::Read(File(), JsonLimit::Preferences.bytes);
    } catch (const std::system_error& error) {
        Fatal(error.what());
    }
    try {
        Json read = ReadJson(text, JsonLimit::Preferences);
        // Each value is asked for as some kind, and one of another kind reads as the fallback: only the whole
        // must be an object.
        if (!read.is_object()) JsonField(read).Refuse("an object");
        values = std::move(read);
    } catch (const JsonError& error) {
        Fatal(fmt::format("{} is damaged ({}); removing it resets the preferences", File().string(), error.what()));
    }
}

bool Preferences::Unsaved() {
    Store& store = Service<Store>();
    std::lock_guard lock(store.mutex);
    return store.unsaved;
}

void Preferences::Hold(bool held) {
    Store& store = Service<Store>();
    std::lock_guard lock(store.mutex);
    store.held = held;
}

void Preferences::Save() {
    Store& store = Service<Store>();
    std::lock_guard lock(store.mutex);
    if (store.unsaved) WriteStore(store);
}

bool Preferences::Has(const std::string& key) {
    return !Lookup(key).is_null();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json value = Lookup(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json value = Lookup(key);
    const auto number = WholeNumber(value);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Json value = Lookup(key);
    if (!value.is_number_float()) return fallback;
    const double number = value.get<double>();
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Change([&](Json& values) { values[key] = value; });
}

void Preferences::SetInt(const std::string& key, int value) {
    Change([&](Json& values) { values[key] = value; });
}

void Preferences::SetFloat(const std::string& key, float value) {
    Change([&](Json& values) { values[key] = value; });
}

void Preferences::Delete(const std::string& key) {
    Change([&](Json& values) { values.erase(key); });
}

}  // namespace engine
