#include "battle/editor/UITest.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Template.h"
#include "engine/ui/kit/UiBuilder.h"
#include "engine/ui/widgets/TextField.h"

namespace game {
namespace {

void BuildSavePanel(UiBuilder root) {
    auto& panel = Panel<UITest>(root, PanelRoot::Normal);
    const auto dialog = root.Dialog("Dialog", "Editor/title").Size(1000, 320).Bottom(0, 190);
    panel.input = dialog.Field("Input", Localization::Get("Editor/file_name")).Size(520, 110).Left(330, -10);
    panel.saveBtn = dialog.Button("Save", Hue::Green, "Editor/save").Size(310, 130).Right(225, -10);
}

const RegisterTemplates templates{{"Assets/Asset/Menu/Prefabs/UITest.prefab", BuildSavePanel}};

}  // namespace
}  // namespace game
