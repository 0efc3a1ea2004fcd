#pragma once

#include <list>
#include <unordered_map>

#include "core/Prelude.h"

namespace game {

// Callbacks under unique names, run in the order of registration. The name of a dead owner is free again.
template <class... Args>
class NamedCallbacks {
public:
    // False, and nothing changes, when the name is taken.
    bool Add(const std::string& name, Callback<Args...> callback) {
        if (const auto found = byName.find(name); found != byName.end() && (*found->second)->callback) return false;
        Remove(name);
        byName[name] = ordered.insert(ordered.end(), std::make_shared<Entry>(Entry{name, std::move(callback)}));
        return true;
    }

    void Remove(const std::string& name) {
        if (const auto removed = byName.extract(name)) ordered.erase(removed.mapped());
    }

    // Reaches those registered now, even if they are removed meanwhile. An exception ends the run.
    void Run(Args... args) {
        const std::vector snapshot(ordered.begin(), ordered.end());
        for (const auto& entry : snapshot) {
            if (!entry->callback) Remove(entry->name);
        }
        for (const auto& entry : snapshot) entry->callback(args...);
    }

    int Count() const {
        return std::ranges::count_if(ordered, [](const auto& entry) { return static_cast<bool>(entry->callback); });
    }

private:
    struct Entry {
        std::string name;
        Callback<Args...> callback;
    };
    using Entries = std::list<std::shared_ptr<const Entry>>;

    Entries ordered;
    std::unordered_map<std::string, typename Entries::iterator> byName;
};

}  // namespace game
