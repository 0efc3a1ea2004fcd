#pragma once

#include <string>
#include <vector>

namespace game {

// Status lines that are written over every frame. Only the first GetIndex() of them are current.
class RobotAIDebugInfo {
public:
    void AddInfo(std::string info) {
        if (idx == info_list.size()) info_list.emplace_back();
        info_list[idx++] = std::move(info);
    }
    void ResetIndex() { idx = 0; }
    int GetIndex() const { return static_cast<int>(idx); }

    std::vector<std::string> info_list;

private:
    size_t idx = 0;
};

}  // namespace game
