#pragma once

#include "core/Prelude.h"
#include "core/saves/example/TestData.h"

namespace engine {
class UiBuilder;
}

namespace game {

// For a test scene: a form that loads, edits, saves, backs up and restores a TestData record.
class SaveExamlpe : public Component {
public:
    std::shared_ptr<TestData> testData;

private:
    void OnCreate() override;
    void onSaveDataVersionChanged(const std::string& oldVersion, const std::string& newVersion);
    void Load();
    void ShowForm();
    void BuildForm(UiBuilder root);

    Handle<SceneObject> form;
};

}  // namespace game
