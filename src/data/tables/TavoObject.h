#pragma once

#include <memory>
#include <string>
#include <utility>

namespace game {

// A data asset that TavoObjectMgr keeps under its name: the summary, or a table.
class TavoObject {
public:
    explicit TavoObject(std::string objectName) : name(std::move(objectName)) {}
    TavoObject(const TavoObject&) = delete;
    TavoObject& operator=(const TavoObject&) = delete;
    virtual ~TavoObject() = default;

    // The asset is named after the key's file and read from resources/tables/. The game cannot run without its
    // tables, so a failure is fatal.
    static std::shared_ptr<const TavoObject> Load(const std::string& key);

    const std::string name;
};

}  // namespace game
