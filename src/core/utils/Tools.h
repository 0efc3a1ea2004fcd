#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/time/DateTime.h"

namespace engine {
class Camera;
class CanvasGroup;
class ClipPlayer;
class Rect;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

// Small operations that the whole game shares. The bodies are in tools/, a file for each heading.
namespace game::Tools {

// Objects and widgets.

// These two do nothing for null.
void SetActive(Handle<SceneObject> object, bool isActive);
void SetCanvasGroup(Handle<CanvasGroup> group, bool value);
// Out of every view.
void MoveAway(SceneObject& object);
// Of the object and all below it.
void ChangeLayer(SceneObject& object, int layer);
void SetRectTransCenter(Rect& rect);
void SetRectTransAllStretch(Rect& rect);
void SetTextEnoughColor(Text& text);
void SetTextNotEnouchColor(Text& text);
void ChangeAnimtorSpeed(ClipPlayer& animator, float speed);
// Our clip players take no trigger parameters, so none is ever left set.
void ResetAllTriggers(ClipPlayer& animator);
// A renderer has one colour, "_Color"; other names change nothing.
void SetMaterialColor(SpriteRenderer& renderer, Color color, const std::string& property);
// These two replace whatever colour it had.
void SetMaterialTexture(SpriteRenderer& renderer, Asset<Sprite> texture);
void SetMaterialTC(SpriteRenderer& renderer, Asset<Sprite> texture, Color color);
// The world point under a widget's position. Canvases have no camera, so `screenCamera` may be null.
Vec2 Convert2DTo3D(Handle<Camera> screenCamera, Vec2 position);
// There are no numbered textures, so it never calls back.
inline void LoadTexture(int, const Callback<Asset<Sprite>>&) {}
// Counts the text up to "+ N Rolls" in `changeCount` steps, in place of the routine `running`.
RoutineHandle ShowDiceEx(RoutineHandle running, Handle<Text> text, int targetValue, int changeCount, float spaceTime,
                         int curValue);

// Texts and numbers.

std::string GenerateMD5(const std::string& text);
// Base64 of AES in ECB mode, AES-128, -192 or -256 as the key has 16, 24 or 32 bytes; the empty text stays empty.
std::string AesEncrypt(const std::string& text, const std::string& key);
// "mm:ss", or "hh:mm:ss" from an hour on.
std::string TimestampToString(std::int64_t seconds);
// Whole minutes and the seconds left over, each of two digits or more.
std::array<std::string, 2> TimestampToArray(std::int64_t seconds);
// The percentage of players that someone who lasted so long has outlasted.
int GetProportion(std::int64_t lifeTime);
std::int64_t TimeToMilliseconds(DateTime date);
// "1.99K", "25M": cut, not rounded.
std::string ShortInt(std::int64_t number);
// "1,000"; empty for 0 or less.
std::string LongInt(std::int64_t number);
// Halves go up.
float Round(float value, int digits);
// In ten-thousands, cut to two decimals.
float SetFloat2(double number);
// The first run of digits: 3 for "Room3". Throws when there is none.
int ExtractNum(const std::string& text);
// From "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name; white for anything else.
Color GetColor(const std::string& text);
Color GetColor(const std::string& text, float alpha);
// Keeps empty pieces.
std::vector<std::string> Split(const std::string& text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Chance. These call back inside the call, and skip an empty function.

void RandomBool(const std::function<void()>& doTrue, const std::function<void()>& doFalse);
// The small branch has one chance in `probability`.
void RandomDo(int probability, const std::function<void()>& doLargeProbability,
              const std::function<void()>& doSmallProbability);
// Cut to two decimals.
float RandomFloat(float min, float max);

// Shuffles in place.
template <class T>
std::vector<T>& RandomList(std::vector<T>& list) {
    for (T& item : list) std::swap(item, list[Random::Range(0, static_cast<int>(list.size()))]);
    return list;
}

// Geometry.

struct Circle {
    Vec2 center{0, 0};
    float radius = 0;
};

struct Segment {
    Vec2 pointA{0, 0};
    Vec2 pointB{0, 0};
};

// Degrees; negative when `to` lies clockwise of `from`.
float VectorAngle(Vec2 from, Vec2 to);
// Points that do not exist are zero. Circles with one centre do not intersect.
bool TryCircleIntersect(const Circle& a, const Circle& b, Vec2& p0, Vec2& p1);
// The number of points that the circle shares with the whole line through the segment.
int TrySegmentIntersect(const Circle& circle, const Segment& segment, Vec2& p0, Vec2& p1);

}  // namespace game::Tools
