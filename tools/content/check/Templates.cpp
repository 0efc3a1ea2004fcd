// Every template of the game, built as the game builds it, with what it asks for as it is built: the pictures it
// shows, the clips it plays, the rigs of its figures and the texts of its labels. A clip's objects are found in each
// template that plays it as its player finds them when it plays, which may be long after the template is built.

#include <regex>

#include <fmt/format.h>

#include "content/check/Checks.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/render/PictureAsk.h"

namespace game::check {
namespace {

// The asset library names what is missing; the author's fault is that a file or a picture went, which the game's
// own code asks for.
Reading::Reword AskedBy(const Reading& reading, const std::string& asker) {
    return [&reading, asker](const std::string& line) -> std::optional<std::string> {
        static const std::regex cannotLoad("Cannot load ([^: ]+): .*");
        std::smatch found;
        if (const auto picture = Reading::MissingPicture(line)) {
            return fmt::format("{}: {}, which the game's {} asks for",
                               reading.Name(engine::PictureAsk::SheetFor(*picture)),
                               engine::PictureAsk::NoPicture(*picture), asker);
        }
        if (std::regex_match(line, found, cannotLoad) && !std::filesystem::exists(engine::Assets::Path(found[1]))) {
            return fmt::format("{}: there is no such file, which the game's {} asks for", reading.Name(found[1]),
                               asker);
        }
        if (const auto term = Reading::MissingTerm(line)) {
            return fmt::format("{}: no file gives the term {}, which the game's {} asks for", reading.Name("text"),
                               *term, asker);
        }
        return std::nullopt;
    };
}

// The path of `object` below `top`, such as "Plate/Icon".
std::string PathBelow(const engine::SceneObject& top, const engine::SceneObject& object) {
    std::string path;
    for (const engine::SceneObject* at = &object; at != &top; at = &*at->Parent()) {
        path = path.empty() ? at->name : at->name + "/" + path;
    }
    return path;
}

// Every object that a clip of the instance's players animates is there.
void CheckClipObjects(const Reading& reading, const std::string& name, engine::SceneObject& instance) {
    for (const engine::Handle<engine::ClipPlayer>& player : instance.GetAllInChildren<engine::ClipPlayer>()) {
        for (const engine::Asset<engine::Clip>& clip : player->Clips()) {
            for (const engine::Clip::Part& part : clip->parts) {
                if (player->PartAt(part.path)) continue;
                const std::string where = PathBelow(instance, player->Object());
                reading.Refuse(clip->key, fmt::format("objects {} is no object {}of the template {}, which plays the "
                                                      "clip{}",
                                                      engine::Log::Quote(part.path),
                                                      where.empty() ? "" : fmt::format("below {} ", where), name,
                                                      where.empty() ? "" : " there"));
            }
        }
    }
}

}  // namespace

void CheckTemplates(const Reading& reading, const Frames& frames) {
    for (const std::string& key : engine::Template::Keys()) {
        const std::string name = std::filesystem::path(key).stem().string();
        reading.Run(
            key,
            [&] {
                engine::SceneObject& instance = engine::Assets::Get<engine::Template>(key)->Instantiate();
                CheckClipObjects(reading, name, instance);
                instance.Destroy();
                frames();
            },
            AskedBy(reading, name));
    }
}

}  // namespace game::check
