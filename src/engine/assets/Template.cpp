/*
 * Keeps the templates in one table by key. RegisterTemplates objects fill it, and lookups share
 * the stored templates rather than copying them.
 */
#include "engine/assets/Template.h"

#include <map>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::map<std::string, Asset<Template>>& Registry() {
    // Built at the first call, so a RegisterTemplates object at namespace scope finds it ready in
    // whatever order the source files are initialized.
    static std::map<std::string, Asset<Template>> registry;
    return registry;
}

}  // namespace

Asset<Template> Template::Load(const std::string& key) {
    if (!Exists(key)) throw std::runtime_error("no such template");
    return Registry().at(key);
}

bool Template::Exists(const std::string& key) {
    return Registry().contains(key);
}

std::vector<std::string> Template::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : Registry()) keys.push_back(entry.first);
    return keys;
}

SceneObject& Template::Instantiate(Handle<SceneObject> parent) const {
    // The stem drops folders and ending, so "Prefab/Lamp.prefab" builds an object named "Lamp".
    return Scene::Build(std::filesystem::path(key).stem(), build, parent);
}

RegisterTemplates::RegisterTemplates(std::initializer_list<Template> templates)
    : RegisterTemplates(std::vector(templates)) {}

RegisterTemplates::RegisterTemplates(const std::vector<Template>& templates) {
    for (const Template& entry : templates) {
        // Entries ahead of the duplicate stay registered. Thrown while a namespace-scope object is
        // initialized, this ends the program.
        if (Template::Exists(entry.Key())) throw std::logic_error("two templates for " + entry.Key());
        Registry()[entry.Key()] = std::make_shared<Template>(entry);
    }
}

}  // namespace engine
