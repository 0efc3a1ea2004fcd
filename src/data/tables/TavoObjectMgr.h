#pragma once

#include <map>
#include <string>

#include "core/Prelude.h"
#include "core/Singleton.h"
#include "data/tables/TavoSummary.h"

namespace game {

// Loads the summary and the tables and keeps each under its name for the whole run. A table outlives everything
// that reads it: the engine's asset library keeps every loaded table, a replaced one too, until the run ends, so
// towers and characters may keep pointers to their rows.
class TavoObjectMgr : public Singleton<TavoObjectMgr> {
public:
    // `onLoad` runs in a later frame, once the asset is stored. An asset replaces an earlier one of its name.
    static void LoadObject(const std::string& path, Callback<> onLoad = {});
    static void LoadSummary(const std::string& path, Callback<> onLoad = {}) { LoadObject(path, std::move(onLoad)); }

    // Null when nothing of that class is stored under the name.
    template <class T>
    static const T* GetObject(std::string_view name = T::ObjectName) {
        return dynamic_cast<const T*>(Find(name));
    }
    static const TavoSummary* summary() { return GetObject<TavoSummary>(); }
    // How many tables the summary lists.
    static int GetTotalObjectCount();
    // How many assets are stored, the summary among them.
    static int GetLoadadObjectCount();

private:
    static const TavoObject* Find(std::string_view name);
    void onLoadObjectS(const Asset<TavoObject>& asset, const Callback<>& onLoad);

    std::map<std::string, Asset<TavoObject>, std::less<>> loadedObjects;
};

}  // namespace game
