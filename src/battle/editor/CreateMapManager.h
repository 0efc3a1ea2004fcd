#pragma once

#include "battle/map/MapManager.h"
#include "core/singletons/SingletonMono.h"
#include "core/time/NamedCallbacks.h"

namespace game {

// The entry object of the map editor's scene. Its start-up is a short form of the game's, without tables, saves or
// the tick clock, and ends on the save panel.
class CreateMapManager : public SingletonNotDestory<CreateMapManager> {
public:
    // Makes the editor's scene, with the plan of that map ("Map2" or "2") in its grid. A bad plan is fatal.
    static void BuildScene(const std::string& map);
    // The key of the plan that the editor opens for that name. Throws, in one line that quotes the name, for one
    // that is no plain file name and so would lead out of the maps.
    static std::string PlanKeyOf(const std::string& map);

    // Ignored when the name is taken.
    void RegistUpdateEvent(const std::string& name, Callback<> action) { onUpdate.Add(name, std::move(action)); }
    void UnRegistUpdateEvent(const std::string& name) { onUpdate.Remove(name); }
    void RunUpdateEvent() { onUpdate.Run(); }

    bool completeLoad = false;
    bool m_configDone = false;
    Handle<MapManager> mapManager;
    // What the save panel offers as the file's name.
    std::string openedName;

private:
    void OnStart() override { StartRoutine(this, AppStartCor()); }
    void OnUpdate() override { RunUpdateEvent(); }

    Routine AppStartCor();

    NamedCallbacks<> onUpdate;
};

}  // namespace game
