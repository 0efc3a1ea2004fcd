#include "engine/render/Sprite.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"

namespace engine {
namespace {

// The measures of all pictures, as the build wrote them down.
struct Catalogue {
    Catalogue() {
        const std::filesystem::path file = Assets::Path("pictures.json");
        try {
            const Json document = ReadJson(Files::Read(file, JsonLimit::Picture.bytes), JsonLimit::Picture);
            for (const auto& [key, facts] : document.items()) Add(key, facts);
        } catch (const std::exception& error) {
            Fatal(fmt::format("{}: {}", file.string(), error.what()));
        }
    }

    void Add(const std::string& key, const Json& facts) {
        // A picture's file is read from its key when it is first drawn.
        if (!Assets::StaysInside(key)) throw std::runtime_error(fmt::format("the picture {:?} leads out", key));
        auto pair = [&](const char* name) {
            return Vec2(facts.at(name).at(0).get<float>(), facts.at(name).at(1).get<float>());
        };
        const auto& border = facts.at("border");
        sprites.emplace(key, Sprite{key,
                                    pair("size"),
                                    pair("pivot"),
                                    {border.at(0), border.at(1), border.at(2), border.at(3)},
                                    facts.at("density"),
                                    int(sprites.size())});
    }

    std::map<std::string, Sprite> sprites;
};

}  // namespace

Asset<Sprite> Sprite::Load(const std::string& key) {
    if (!Exists(key)) throw std::runtime_error("there is no such picture");
    return std::make_shared<Sprite>(Service<Catalogue>().sprites.at(key));
}

bool Sprite::Exists(const std::string& key) {
    return Service<Catalogue>().sprites.contains(key);
}

std::vector<std::string> Sprite::KeysStartingWith(const std::string& prefix) {
    const auto& sprites = Service<Catalogue>().sprites;
    std::vector<std::string> keys;
    for (auto entry = sprites.lower_bound(prefix); entry != sprites.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

}  // namespace engine
