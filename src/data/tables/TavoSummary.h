#pragma once

#include <string>
#include <vector>

#include "data/tables/TavoObject.h"

namespace game {

// The list of tables that start-up loads.
class TavoSummary final : public TavoObject {
public:
    static constexpr const char* ObjectName = "TavoSummary";

    enum class ResourcesPosition { Invalid = 0, Internal = 1, External = 2 };

    // Throws when the JSON text is not a summary.
    explicit TavoSummary(const std::string& json);

    ResourcesPosition TavoObjectPosition = ResourcesPosition::Invalid;
    std::vector<std::string> TavoObjectsPath;
};

}  // namespace game
