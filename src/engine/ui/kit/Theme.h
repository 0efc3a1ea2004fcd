#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/text/TextStyle.h"

// The looks that all screens share. Their pictures are in assets/art/kit/.
namespace engine {

class Sprite;

enum class Skin {
    Dark,    // a see-through pill for counters and hints
    Framed,  // dark with a light rim
    Panel,   // the body of a sheet or a bar
    Card,    // a row or a tile on a panel
    Paper,   // cream, for dark lettering
    Inset,   // a well sunk into a panel
    Dialog,  // a riveted timber frame; keep 50 pixels clear of its edges, 70 at the bottom
    // These are white, to be tinted.
    Round,
    Outline,
    Disc,
    Glow,
    Rays,
};

// Of buttons, ribbons and bars.
enum class Hue { Orange, Green, Blue, Red, Purple, Slate, Yellow };

// All are light with an ink outline, except Ink, which is for paper.
enum class Font { Banner, Title, Heading, Body, Small, Ink };

// The key of a picture, from its name in a sheet ("ComnRes/Icon/coin") or from the key itself.
std::string PictureKey(const std::string& name);

namespace Theme {

Asset<Sprite> Picture(const std::string& name);
Asset<Sprite> Plate(Skin skin);
Asset<Sprite> Button(Hue hue);
Asset<Sprite> RoundButton(Hue hue);
Asset<Sprite> Ribbon(Hue hue);
Asset<Sprite> Bar(Hue hue);
TextStyle Style(Font font);

}  // namespace Theme

namespace icons {
inline constexpr const char* Coin = "ComnRes/Icon/coin";
inline constexpr const char* Electric = "ComnRes/Icon/electric";
inline constexpr const char* Gem = "ComnRes/Icon/gem";
inline constexpr const char* Video = "ComnRes/Kit/icon_video";
inline constexpr const char* Lock = "ComnRes/Kit/icon_lock";
inline constexpr const char* Check = "ComnRes/Kit/icon_check";
inline constexpr const char* Cross = "ComnRes/Kit/icon_cross";
inline constexpr const char* Plus = "ComnRes/Kit/icon_plus";
inline constexpr const char* Left = "ComnRes/Kit/icon_left";
inline constexpr const char* Right = "ComnRes/Kit/icon_right";
inline constexpr const char* Gear = "ComnRes/Kit/icon_gear";
inline constexpr const char* Clock = "ComnRes/Kit/icon_clock";
inline constexpr const char* Hammer = "ComnRes/Kit/icon_hammer";
inline constexpr const char* Skull = "ComnRes/Kit/icon_skull";
inline constexpr const char* Warning = "ComnRes/Kit/icon_warning";
inline constexpr const char* SoundOn = "ComnRes/Kit/icon_sound_on";
inline constexpr const char* SoundOff = "ComnRes/Kit/icon_sound_off";
}  // namespace icons

}  // namespace engine
