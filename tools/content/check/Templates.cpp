// Every template of the game, built as the game builds it, with what it asks for as it is built: the pictures it
// shows, the clips it plays, the rigs of its figures and the texts of its labels.

#include <regex>

#include <fmt/format.h>

#include "content/check/Checks.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"

namespace game::check {
namespace {

// The asset library names what is missing; the author's fault is that a file or a picture went, which the game's
// own code asks for.
Reading::Reword AskedBy(const Reading& reading, const std::string& asker) {
    return [&reading, asker](const std::string& line) -> std::optional<std::string> {
        static const std::regex cannotLoad("Cannot load ([^: ]+): .*");
        std::smatch found;
        if (const auto picture = Reading::MissingPicture(line)) {
            return fmt::format("{}: no sheet draws the picture {}, which the game's {} asks for",
                               reading.SourceFolder("art"), *picture, asker);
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

}  // namespace

void CheckTemplates(const Reading& reading, const Frames& frames) {
    for (const std::string& key : engine::Template::Keys()) {
        const std::string name = std::filesystem::path(key).stem().string();
        reading.Run(
            key,
            [&] {
                engine::Assets::Get<engine::Template>(key)->Instantiate().Destroy();
                frames();
            },
            AskedBy(reading, name));
    }
}

}  // namespace game::check
