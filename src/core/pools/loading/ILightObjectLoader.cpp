#include "core/pools/loading/ILightObjectLoader.h"

#include "core/pools/loading/LightObjectLoadTask.h"
#include "engine/assets/Template.h"

namespace game {
namespace {

// What both loaders share. An unknown key completes with nothing and leaves the report to the pool.
class TemplateLoader : public ILightObjectLoader, public Tracked {
public:
    Asset<Template> getAsset() const override { return asset; }
    bool isComplete() const override { return done; }

protected:
    void Begin(const std::string& key) {
        done = !Template::Exists(key);
        if (done) return;
        Assets::Load<Template>(key, {this, [this](Asset<Template> loaded) {
                                         asset = std::move(loaded);
                                         done = true;
                                     }});
    }

private:
    Asset<Template> asset;
    bool done = false;
};

// By the task's id. It never fails: a missing template makes a pool that hands out nothing.
class DefaultObjectLoader final : public TemplateLoader {
    void BeginTask(const LightObjectLoadTask& task) override { Begin(task.assetID); }
    bool isError() const override { return false; }
    std::string getErrorMessage() const override { return "Unknow Error!"; }
};

// By the task's path. A missing template is an error.
class AddressablesLoader final : public TemplateLoader {
    void BeginTask(const LightObjectLoadTask& task) override { Begin(task.assetPath); }
    bool isError() const override { return isComplete() && !getAsset(); }
    std::string getErrorMessage() const override { return isError() ? "there is no such template" : "Unknow Error"; }
};

}  // namespace

std::unique_ptr<ILightObjectLoader> ILightObjectLoader::Create(const std::string& className) {
    if (className == "DefaultObjectLoader") return std::make_unique<DefaultObjectLoader>();
    if (className == "AddressablesLoader") return std::make_unique<AddressablesLoader>();
    throw std::runtime_error("unknown loader " + className);
}

}  // namespace game
