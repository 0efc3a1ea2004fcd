#pragma once

#include "core/Prelude.h"

// Curves of the first, second ("Cubic") and third degree; t runs from 0 to 1.
namespace game::BezierUtils {

Vec2 CalculateLineBezierPoint(float t, Vec2 p0, Vec2 p1);
Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);
Vec2 CalculateThreePowerBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);

// `count` points at even steps of t, with the end but without the start. The first and the last log their points.
std::vector<Vec2> GetLineBeizerList(Vec2 start, Vec2 end, int count);
std::vector<Vec2> GetCubicBeizerList(Vec2 start, Vec2 control, Vec2 end, int count);
std::vector<Vec2> GetThreePowerBeizerList(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, int count);

Vec2 GetBetweenPoint(Vec2 start, Vec2 end, float fraction);

}  // namespace game::BezierUtils
