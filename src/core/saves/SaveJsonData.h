#pragma once

#include <memory>
#include <string>

#include "engine/system/Settings.h"

namespace game {

// Base of every save record; SaveDataMgr reads and writes them. See SettingData for a small one.
class SaveJsonData {
public:
    virtual ~SaveJsonData() = default;

    // With its extension. A record without a name is never written.
    virtual std::string GetFileName() const { return ""; }
    // The record of a first run.
    virtual std::shared_ptr<SaveJsonData> GetDefault() const = 0;
    // The record's own members; the file name and isFirstLoad are taken care of. A missing member keeps its
    // constructed value; an exception while reading marks the file as damaged.
    virtual void WriteFields(engine::Json& json) const = 0;
    virtual void ReadFields(const engine::Json& json) = 0;

    // A dirty record is written in the next frame.
    void SetDirty() { isDirty = true; }
    void ResetDirty() { isDirty = false; }
    bool IsDitty() const { return isDirty; }

    bool isFirstLoad = false;

private:
    bool isDirty = false;
};

}  // namespace game
