#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"

namespace engine {

// A picture: Assets::Get<Sprite>("Assets/Asset/….png"). Loading one reads only its measures; the pixels are read
// when it is first drawn. Lengths are in pixels of its source, which are canvas pixels at a scale of 1.
class Sprite {
public:
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    static Asset<Sprite> Load(const std::string& key);
    static bool Exists(const std::string& key);
    // In alphabetical order.
    static std::vector<std::string> KeysStartingWith(const std::string& prefix);
    // The measures of every picture by its key, from the list that the build writes down as pictures.json. Throws
    // in the game's words, naming the picture and its member, for a list that is damaged or past its limits.
    static std::map<std::string, Sprite> ReadList(std::string_view text);
    // The sheet below the art sources that draws the picture, "maps/graveyard.svg", as the list writes it down. For
    // a picture that no sheet draws, the sheet that drew it before, or else the sheet that draws most of the pictures
    // in the nearest folder above its key: where it would stand. Empty where the list names no sheet there.
    static std::string SheetOf(const std::string& key);
    // The sheet that drew the picture in an earlier build and draws it no more, as the build writes it down in
    // pictures.gone.json; empty for any other.
    static std::string FormerSheetOf(const std::string& key);

    // The picture's rectangle with its pivot at the origin.
    Box Bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
    bool HasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }

    std::string key;
    std::string sheet;  // as SheetOf gives it, for a picture that is drawn
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};  // From the bottom left, as a share of the size.
    Border border;           // What nine-slicing does not stretch.
    float density = 1;       // Pixels in the file to one of the source.
    int index = 0;           // Its place among all pictures.
};

}  // namespace engine
