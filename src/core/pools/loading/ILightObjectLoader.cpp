#include "core/pools/loading/ILightObjectLoader.h"

#include "core/pools/loading/LightObjectLoadTask.h"
#include "engine/assets/Template.h"

namespace game {
namespace {

// One template on its way. An unknown key is done at once, with nothing, and leaves the report to the pool.
class PendingLoad : public Tracked {
public:
    explicit PendingLoad(const std::string& key) : done(!Template::Exists(key)) {
        if (done) return;
        Assets::Load<Template>(key, {this, [this](Asset<Template> loaded) {
                                         asset = std::move(loaded);
                                         done = true;
                                     }});
    }

    Asset<Template> asset;
    bool done;
};

// By the task's id. It never fails: a missing template makes a pool that hands out nothing.
class DefaultObjectLoader final : public ILightObjectLoader {
public:
    Asset<Template> getAsset() const override { return request ? request->asset : nullptr; }
    void BeginTask(const LightObjectLoadTask& task) override { request = std::make_unique<PendingLoad>(task.assetID); }
    bool isComplete() const override { return request && request->done; }
    bool isError() const override { return false; }
    std::string getErrorMessage() const override { return "Unknow Error!"; }

private:
    std::unique_ptr<PendingLoad> request;
};

// By the task's path. A missing template is an error.
class AddressablesLoader final : public ILightObjectLoader {
public:
    Asset<Template> getAsset() const override { return asyncHandle ? asyncHandle->asset : nullptr; }
    void BeginTask(const LightObjectLoadTask& task) override {
        asyncHandle = std::make_unique<PendingLoad>(task.assetPath);
    }
    bool isComplete() const override { return asyncHandle && asyncHandle->done; }
    bool isError() const override { return isComplete() && !getAsset(); }
    std::string getErrorMessage() const override { return isError() ? "there is no such template" : "Unknow Error"; }

private:
    std::unique_ptr<PendingLoad> asyncHandle;
};

template <class Loader>
std::unique_ptr<ILightObjectLoader> Make() {
    return std::make_unique<Loader>();
}

}  // namespace

ILightObjectLoader::Class ILightObjectLoader::Find(const std::string& className) {
    if (className == "DefaultObjectLoader") return Make<DefaultObjectLoader>;
    if (className == "AddressablesLoader") return Make<AddressablesLoader>;
    throw std::runtime_error("unknown loader " + Log::Quote(className));
}

}  // namespace game
