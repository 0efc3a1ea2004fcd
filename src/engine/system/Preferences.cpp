#include "engine/system/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Settings.h"

namespace engine {
namespace {

struct Store {
    std::mutex mutex;
    Json values = Json::object();
};

std::filesystem::path File() {
    return Application::DataFolder() / "preferences.json";
}

Json Lookup(const std::string& key) {
    Store& store = Service<Store>();
    std::lock_guard lock(store.mutex);
    return store.values.value(key, Json());
}

void Change(const std::function<void(Json&)>& change) {
    Store& store = Service<Store>();
    std::lock_guard lock(store.mutex);
    const Json before = store.values;
    change(store.values);
    if (store.values == before) return;
    try {
        Files::Write(File(), store.values.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("Preferences not saved: {}", error.what()));
    }
}

}  // namespace

void Preferences::Load() {
    Json& values = Service<Store>().values;
    try {
        if (std::filesystem::exists(File())) values = Json::parse(Files::Read(File()), nullptr, false);
    } catch (const std::system_error& error) {
        Fatal(error.what());
    }
    if (!values.is_object()) Fatal(File().string() + " is damaged; removing it resets the preferences");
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
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Json value = Lookup(key);
    return value.is_number_float() ? value.get<float>() : fallback;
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
