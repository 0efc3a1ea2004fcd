/*
 * Shows a form that loads a test record, edits it in place, and saves, backs up or restores it.
 * Before the first load it holds only the load button; Load() keeps the record in testData and
 * builds the form again with its fields. Typing changes the record in memory without marking it
 * dirty, which is left to the save button.
 */
#include "core/saves/example/SaveExamlpe.h"

#include <charconv>

#include "core/saves/SaveDataMgr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/UiBuilder.h"
#include "engine/ui/widgets/TextField.h"

namespace game {
namespace {

constexpr float RowWidth = 700;
constexpr float RowHeight = 90;

void AddButton(const UiBuilder& form, const std::string& caption, Callback<> onClick) {
    const UiBuilder button = form.Button(caption, Hue::Blue).Size(RowWidth, 120);
    button.Label("Caption").Says(caption);
    button.Get<Button>().onClick.Add(std::move(onClick));
}

void AddCaption(const UiBuilder& form, const std::string& caption) {
    form.Label(caption).Says(caption).Size(RowWidth, RowHeight);
}

// What does not read as a number leaves a number as it is.
template <class T>
void AddField(const UiBuilder& form, T& value) {
    auto& field = form.Field("Field").Size(RowWidth, RowHeight).Get<TextField>();
    field.text = fmt::to_string(value);
    // The handler holds a reference into the record, so the record must outlive the field;
    // testData keeps it alive.
    field.onEdited.Add({field, [&value](std::string text) {
                            if constexpr (std::is_arithmetic_v<T>) {
                                // Leading digits are enough: for an int, "12abc" stores 12, while
                                // a number out of range changes nothing.
                                std::from_chars(text.data(), text.data() + text.size(), value);
                            } else {
                                value = text;
                            }
                        }});
}

}  // namespace

void SaveExamlpe::OnCreate() {
    // Must precede the first Instance() call, which Load() makes, or the callback misses the
    // version check.
    SaveDataMgr::Initialize({this, &SaveExamlpe::onSaveDataVersionChanged});
    ShowForm();
}

void SaveExamlpe::onSaveDataVersionChanged(const std::string& oldVersion, const std::string& newVersion) {
    Log::Info(fmt::format("存档版本号变化: {} => {}", oldVersion, newVersion));
}

void SaveExamlpe::Load() {
    testData = SaveDataMgr::Instance().LoadData<TestData>();
    ShowForm();
}

void SaveExamlpe::ShowForm() {
    // The old fields point into the old record.
    if (form) form->Destroy();
    Rect::Of(Object()).Stretch();
    form = Scene::Build("Form", std::bind_front(&SaveExamlpe::BuildForm, this), Object());
}

void SaveExamlpe::BuildForm(UiBuilder root) {
    root.With<Canvas>().Column(16, Padding::All(40));
    AddButton(root, "加载测试存档", {this, &SaveExamlpe::Load});
    if (!testData) return;
    AddCaption(root, "test_field1:");
    AddField(root, testData->test_field1);
    AddCaption(root, "test_field2:");
    AddField(root, testData->test_field2);
    AddCaption(root, "test_field3:");
    // Taken by reference because each field goes on writing to its entry; a copy would be gone
    // after the loop step.
    for (auto& entry : testData->test_field3) AddField(root, entry.tc_field);

    const auto backUp = [] {
        if (SaveDataMgr::Instance().BackUp()) Log::Info("备份存档成功");
    };
    const auto restore = [this] {
        // Fields take their text only when built, so restored values appear once Load() has
        // rebuilt the form.
        if (SaveDataMgr::Instance().LoadBackUp()) Load();
    };
    AddButton(root, "保存测试存档", {this, [] { SaveDataMgr::Instance().SaveData<TestData>(); }});
    AddButton(root, "备份测试存档", {this, backUp});
    AddButton(root, "加载备份存档", {this, restore});
}

}  // namespace game
