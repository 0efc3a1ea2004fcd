/*
 * Builds the matching screen, with a plate for the monsters, one for the crew and the start button
 * below. The two entry builders make inactive patterns that `UIGameMatching` copies into the
 * panels, after which `MonsterItem` and `MatchingItem` fill the copies.
 */
#include "core/ui/UIManager.h"
#include "engine/assets/Template.h"
#include "screens/matching/MatchingItem.h"
#include "screens/matching/MonsterItem.h"
#include "screens/matching/UIGameMatching.h"
#include "screens/menu/templates/MenuKit.h"
#include "screens/widgets/BtnAnim.h"
#include "screens/widgets/ShakeView.h"

namespace game {
namespace {

// Shared by the entry and its grid. Three columns with gaps of 36 take 912 of the plate's 950 free
// units, and two rows with a gap of 30 take 670 of 686, so the user and five robots just fit.
constexpr Vec2 EntrySize{280, 320};

const TermAsk New{"Matching/new", 0, "the matching screen shows on a zombie kind not met before"};
const TermAsk Title{"Matching/title", 0, "heads the matching screen"};
const TermAsk Monsters{"Matching/monsters", 0, "heads the zombies of the match on the matching screen"};
const TermAsk Crew{"Matching/crew", 0, "heads the miners of the match on the matching screen"};
const TermAsk Start{"Matching/start", 0, "the matching screen's start button shows"};
const TermAsk Loading{"Common/loading", 0, "the matching screen shows while the match loads", {}, "text/menus.csv"};

std::string Art(const std::string& name) {
    return "Menu/Sprites/UIMatching/" + name;
}

void BuildMonster(UiBuilder root) {
    // Only a starting size, since `SetMonsterId` sets it anew for the monster. The tag hangs from
    // the top edge and so follows any size.
    auto& monster = root.Size(150).Add<MonsterItem>();
    monster.uiMask = root.Picture("Lair", Art("lair"));
    monster.uiMonster = root.Picture("Picture");
    const auto tag = root.Picture("New", Art("tag")).Top(0, -28);
    tag.Label("Text", Font::Small).Term(New).Fill(10, 2, 10, 2);
    monster.uiTag = tag;
}

void BuildParticipant(UiBuilder root) {
    auto& entry = root.Size(EntrySize.x, EntrySize.y).Add<MatchingItem>();
    // `SetPlayerInfo` picks from these by position: the robot's must come first.
    entry.frameSprites = {Theme::Picture(Art("frame_robot")), Theme::Picture(Art("frame_user"))};
    entry.uiFrame = root.Picture("Frame").Fill();
    entry.uiAvatar = root.Picture("Miner").Size(236).Top(0, 126);
    entry.uiPlayerName = root.Label("Name").Plain().FontSize(38).Size(244, 56).Bottom(0, 42);
    // A holder without size, so that the entry switches the marker on and off while the shaking
    // stays on the picture inside.
    const auto arrow = root.Child("Arrow").Size(0).Top(0, -20);
    arrow.Picture("Picture", Art("marker")).With<ShakeView>();
    entry.uiArrow = arrow;
}

UiBuilder Section(UiBuilder root, const char* name, Hue hue, const TermAsk& term, float top, float height) {
    // `top` is where the plate's upper edge goes, but the offset runs to its middle, hence the
    // added half height: 270 and 420 place the middle at 480 and the lower edge at 690.
    const auto plate = root.Plate(name, Skin::Panel).Size(1010, height).Top(0, top + height / 2);
    plate.Ribbon("Title", hue, term).Size(620, 126).Top(0, 4).Part("Text").FontSize(54);
    return plate;
}

void BuildMatching(UiBuilder root) {
    auto& screen = Panel<UIGameMatching>(root, PanelRoot::Normal);
    MenuKit::Backdrop(root);
    const auto content = root.Child("Content");
    screen.scaleRoot = content;
    screen.uiBack = content.RoundButton("Back", Hue::Slate, icons::Left).Size(130).TopLeft(100, 110).With<BtnAnim>();
    MenuKit::GoldLabel(content, "Heading", Font::Title).FontSize(84).Term(Title).Size(700, 120).Top(0, 106);

    const auto monsters = Section(content, "Horde", Hue::Red, Monsters, 270, 420);
    screen.uiMonsterPanel = monsters.Child("Monsters").Fill(30, 70, 30, 44).Row(0, {}, {0.5f, 0.3f});
    // The patterns hang from the root, not from the panels, because `ClearEntries` destroys
    // everything inside those.
    screen.monsterItem = root.Child("Monster", BuildMonster).Inactive();

    const auto crew = Section(content, "Crew", Hue::Blue, Crew, 790, 830);
    screen.uiPlayerPanel = crew.Child("Participants").Fill(30, 104, 30, 40).Grid(3, EntrySize, {36, 30});
    screen.item = root.Child("Participant", BuildParticipant).Inactive();

    screen.uiStart = MenuKit::StartButton(content, Start).Bottom(0, 155);
    // Takes the start button's place; `ShowLoading` shows one and hides the other.
    const auto loading = content.Child("Loading").Size(700, 130).Bottom(0, 155).Row(30).Inactive();
    MenuKit::Spinner(loading);
    loading.Label("Text", Font::Title).Term(Loading).FitWidth();
    screen.uiLoading = loading;
}

const RegisterTemplates templates{{UIManager::PathOf(typeid(UIGameMatching)), BuildMatching}};

}  // namespace
}  // namespace game
