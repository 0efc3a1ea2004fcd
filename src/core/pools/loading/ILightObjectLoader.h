#pragma once

#include "core/Prelude.h"

namespace engine {
class Template;
}

namespace game {

class LightObjectLoadTask;

// Loads the template of one load task, which polls it once a frame.
class ILightObjectLoader {
public:
    // Makes a loader of one class.
    using Class = std::unique_ptr<ILightObjectLoader> (*)();

    // "DefaultObjectLoader" or "AddressablesLoader"; any other name throws.
    static Class Find(const std::string& className);
    static std::unique_ptr<ILightObjectLoader> Create(const std::string& className) { return Find(className)(); }
    virtual ~ILightObjectLoader() = default;

    virtual Asset<Template> getAsset() const = 0;
    // The task has taken its asset.
    virtual void onLoadComplete(const LightObjectLoadTask&) {}
    virtual void BeginTask(const LightObjectLoadTask& task) = 0;
    // True after a failure, too.
    virtual bool isComplete() const = 0;
    virtual bool isError() const = 0;
    virtual std::string getErrorMessage() const = 0;
};

}  // namespace game
