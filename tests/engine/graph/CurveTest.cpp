/*
 * Checks the geometry behind drawn links. Curve turns a few control points into a polyline in one
 * of four styles, LineGeometry measures such polylines, and UiLineRenderer places moving markers
 * along them. Several curve tests share one set of control points whose last point is repeated, so
 * the styles must cope with a segment of no length.
 */
#include "engine/graph/Curve.h"

#include "engine/graph/LineGeometry.h"
#include "engine/graph/UiLineRenderer.h"

#include <gtest/gtest.h>

namespace Engine::Graph {
namespace {

constexpr float kNear = 1e-3f;

// From a port at the left, through its control point, to a link anchor given twice, as a graph lays its lines out.
const std::vector<Vec2> kPortToAnchor{{0, 0}, {40, 0}, {200, 100}, {200, 100}};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}

TEST(Curve, EveryStyleRunsFromTheFirstPointToTheLast) {
    for (const CurveStyle style :
         {CurveStyle::Spline, CurveStyle::Z_Shape, CurveStyle::Soft_Z_Shape, CurveStyle::Line}) {
        SCOPED_TRACE(static_cast<int>(style));
        const std::vector<Vec2> line = Curve::Make(style, kPortToAnchor);
        ASSERT_GE(line.size(), 2u);
        ExpectNear(line.front(), {0, 0});
        ExpectNear(line.back(), {200, 100});
    }
}

TEST(Curve, SoftZLeavesAndArrivesLevelAndStaysBetweenItsEnds) {
    const std::vector<Vec2> line = Curve::Make(CurveStyle::Soft_Z_Shape, kPortToAnchor);
    EXPECT_GT(line.size(), 4u);
    const Vec2 leaving = line[1] - line[0];
    const Vec2 arriving = line.back() - line[line.size() - 2];
    EXPECT_LT(std::abs(leaving.y / leaving.x), 0.05f);
    EXPECT_LT(std::abs(arriving.y / arriving.x), 0.05f);
    for (const Vec2& point : line) {
        EXPECT_GE(point.y, -kNear);
        EXPECT_LE(point.y, 100 + kNear);
    }
    // The middle sample must fall halfway between (0, 0) and (200, 100).
    ExpectNear(line[line.size() / 2], {100, 50});
}

TEST(Curve, ZShapeIsThreeStraightRunsThatTurnAtTheMiddle) {
    const std::vector<Vec2> line = Curve::Make(CurveStyle::Z_Shape, kPortToAnchor);
    // The turn is at x = (0 + 200) / 2 = 100; the control point at (40, 0) leaves no trace.
    EXPECT_EQ(line, (std::vector<Vec2>{{0, 0}, {100, 0}, {100, 100}, {200, 100}}));
}

TEST(Curve, SplinePassesThroughEveryPointAndLineJoinsThemStraight) {
    const std::vector<Vec2> spline = Curve::Make(CurveStyle::Spline, kPortToAnchor);
    EXPECT_LT(LineGeometry::DistanceTo({40, 0}, spline), kNear);
    EXPECT_GT(spline.size(), 3u);
    // The repeated anchor is dropped, which leaves three points of the four.
    EXPECT_EQ(Curve::Make(CurveStyle::Line, kPortToAnchor), (std::vector<Vec2>{{0, 0}, {40, 0}, {200, 100}}));
}

TEST(Curve, FewerThanTwoDistinctPointsAreGivenBackAsTheyAre) {
    const std::vector<Vec2> same{{5, 5}, {5, 5}};
    EXPECT_EQ(Curve::Make(CurveStyle::Soft_Z_Shape, same), (std::vector<Vec2>{{5, 5}}));
    EXPECT_TRUE(Curve::Make(CurveStyle::Spline, {}).empty());
}

TEST(LineGeometry, MeasuresTheDistanceToTheNearestSegment) {
    const std::vector<Vec2> elbow{{0, 0}, {100, 0}, {100, 100}};
    struct Case {
        Vec2 point;
        float distance;
    };
    // A point past an end is measured to that end: (-30, -40) is 50 from (0, 0), a 3-4-5 triangle.
    for (const auto& [point, distance] :
         {Case{{50, 10}, 10}, Case{{110, 50}, 10}, Case{{-30, -40}, 50}, Case{{100, 130}, 30}, Case{{100, 0}, 0}}) {
        SCOPED_TRACE(point.x);
        EXPECT_NEAR(LineGeometry::DistanceTo(point, elbow), distance, kNear);
    }
    // A segment without length is measured as a point, and a line without points is infinitely far
    // away.
    EXPECT_NEAR(LineGeometry::DistanceTo({3, 4}, std::vector<Vec2>{{0, 0}, {0, 0}}), 5, kNear);
    EXPECT_TRUE(std::isinf(LineGeometry::DistanceTo({0, 0}, {})));
}

TEST(LineGeometry, TellsWhetherTwoPolylinesCross) {
    const std::vector<Vec2> rising{{0, 0}, {100, 100}};
    struct Case {
        std::vector<Vec2> other;
        bool crosses;
    };
    // Touching at an end counts as crossing, as at (100, 100). In the last case the first piece
    // stops at x = 40, short of the rising line, and only the second piece meets it, at (40, 40),
    // so trying one segment is not enough.
    for (const auto& [other, crosses] :
         {Case{{{0, 100}, {100, 0}}, true}, Case{{{0, 10}, {100, 110}}, false}, Case{{{100, 100}, {200, 0}}, true},
          Case{{{200, 0}, {300, 0}}, false}, Case{{{-50, 50}, {40, 50}, {40, 0}}, true}}) {
        SCOPED_TRACE(other.front().x);
        EXPECT_EQ(LineGeometry::Cross(rising, other), crosses);
    }
}

TEST(UiLineRenderer, MarkersRunAlongTheLineAtItsSpeedOneSpacingApart) {
    LineGraphic line;
    line.points = {{0, 0}, {100, 0}, {100, 100}};
    line.animation = {.isActive = true, .speed = 30, .spacing = 50};

    // The line is 200 long, a whole number of spacings, so at time 0 both ends carry a marker.
    EXPECT_EQ(UiLineRenderer::MarkerPositions(line, 0),
              (std::vector<Vec2>{{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}}));
    // After one second the markers are at 30, 80, 130 and 180 along the line; the next, at 230,
    // would be past its end. The third is 30 beyond the corner at 100, thus (100, 30).
    const std::vector<Vec2> later = UiLineRenderer::MarkerPositions(line, 1);
    ASSERT_EQ(later.size(), 4u);
    ExpectNear(later[0], {30, 0});
    ExpectNear(later[2], {100, 30});

    line.animation.isActive = false;
    EXPECT_TRUE(UiLineRenderer::MarkerPositions(line, 1).empty());
}

} // namespace
} // namespace Engine::Graph
