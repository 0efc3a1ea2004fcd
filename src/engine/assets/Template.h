#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Builder.h"

namespace engine {

// The asset behind a ".prefab" key: a build function. Instances are named after the key's file name.
class Template {
public:
    Template(std::string key, BuildFunction build) : key(std::move(key)), build(std::move(build)) {}

    static Asset<Template> Load(const std::string& key);
    static bool Exists(const std::string& key);
    // The keys of every template, in order.
    static std::vector<std::string> Keys();

    const std::string& Key() const { return key; }
    SceneObject& Instantiate(Handle<SceneObject> parent = nullptr) const;

private:
    std::string key;
    BuildFunction build;
};

// Puts templates under their keys when the program starts. Declare one beside the build functions:
//
//     const RegisterTemplates templates{{"Assets/Asset/GameComn/Prefab/Lamp.prefab", BuildLamp}};
struct RegisterTemplates {
    RegisterTemplates(std::initializer_list<Template> templates);
    explicit RegisterTemplates(const std::vector<Template>& templates);
};

}  // namespace engine
