/*
 * Registers the builder of the editor's save panel under its prefab path, during static
 * initialisation and so before any panel is asked for.
 */
#include "battle/editor/UITest.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Template.h"
#include "engine/ui/kit/UiBuilder.h"
#include "engine/ui/widgets/TextField.h"

namespace game {
namespace {

const TermAsk Title{"Editor/title", 0, "the editor's save panel shows on its ribbon"};
const TermAsk FileName{"Editor/file_name", 0, "the editor's save panel shows in its empty name field"};
const TermAsk Save{"Editor/save", 0, "the editor's save button shows"};

void BuildSavePanel(UiBuilder root) {
    // The two handles filled below are what UITest::SetData works on: it writes the file name into
    // input and hangs the save on saveBtn.
    auto& panel = Panel<UITest>(root, PanelRoot::Normal);
    const auto dialog = root.Dialog("Dialog", Title).Size(1000, 320).Bottom(0, 190);
    panel.input = dialog.Field("Input", Localization::Get(FileName)).Size(520, 110).Left(330, -10);
    panel.saveBtn = dialog.Button("Save", Hue::Green, Save).Size(310, 130).Right(225, -10);
}

const RegisterTemplates templates{{"Assets/Asset/Menu/Prefabs/UITest.prefab", BuildSavePanel}};

}  // namespace
}  // namespace game
