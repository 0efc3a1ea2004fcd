#pragma once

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

    const std::string name;
};

}  // namespace game
