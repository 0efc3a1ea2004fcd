/*
 * Computes points on Bezier curves, each degree as a blend of two curves of the degree below, down
 * to the straight line. The list functions pass such a curve to Sampled as a function of t, and
 * some send the result through Logged.
 */
#include "core/utils/BezierUtils.h"

namespace game::BezierUtils {
namespace {

template <class Curve>
std::vector<Vec2> Sampled(int count, Curve curve) {
    std::vector<Vec2> points;
    // Counting from 1 leaves out the start: a count of 4 gives t = 0.25, 0.5, 0.75 and 1. The cast
    // prevents integer division, and a count of 0 or less gives an empty list.
    for (int i = 1; i <= count; ++i) points.push_back(curve(static_cast<float>(i) / count));
    return points;
}

std::vector<Vec2> Logged(std::vector<Vec2> points) {
    for (const Vec2 point : points) Log::Info(fmt::format("({}, {})", point.x, point.y));
    return points;
}

}  // namespace

Vec2 CalculateLineBezierPoint(float t, Vec2 p0, Vec2 p1) {
    return (1 - t) * p0 + t * p1;
}

Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    // For (0, 0), (2, 4), (4, 0) and t = 0.5 the inner blends are (1, 2) and (3, 2), and the
    // result is (2, 2).
    return CalculateLineBezierPoint(t, CalculateLineBezierPoint(t, p0, p1), CalculateLineBezierPoint(t, p1, p2));
}

Vec2 CalculateThreePowerBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    return CalculateLineBezierPoint(t, CalculateCubicBezierPoint(t, p0, p1, p2),
                                    CalculateCubicBezierPoint(t, p1, p2, p3));
}

std::vector<Vec2> GetLineBeizerList(Vec2 start, Vec2 end, int count) {
    return Logged(Sampled(count, [&](float t) { return CalculateLineBezierPoint(t, start, end); }));
}

std::vector<Vec2> GetCubicBeizerList(Vec2 start, Vec2 control, Vec2 end, int count) {
    return Sampled(count, [&](float t) { return CalculateCubicBezierPoint(t, start, control, end); });
}

std::vector<Vec2> GetThreePowerBeizerList(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, int count) {
    return Logged(
        Sampled(count, [&](float t) { return CalculateThreePowerBezierPoint(t, start, control1, control2, end); }));
}

Vec2 GetBetweenPoint(Vec2 start, Vec2 end, float fraction) {
    return Distance(start, end) <= 1e-5f ? start : Lerp(start, end, fraction);
}

}  // namespace game::BezierUtils
