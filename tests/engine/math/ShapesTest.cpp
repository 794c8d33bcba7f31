/*
 * Exercises the small geometric types and the colours on hand-computed cases, with weight on their
 * boundaries: which edges count as inside, what a ray reports when it misses, and how out-of-range
 * colour values become bytes. Each test builds its own values and shares nothing with the others.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ShapesTest, PlaneSidesProjectionAndRaycast) {
    // The normal is given with length 2 and comes back with length 1; the plane passes through y =
    // 1, so a point at y = 4 is 3 away.
    const Plane floor(Vector3(0, 2, 0), Vector3(5, 1, 5));
    EXPECT_EQ(floor.normal, Vector3::Up());
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(0, 4, 0)), 3.0f);
    EXPECT_TRUE(floor.GetSide(Vector3(0, 1.5f, 0)));
    EXPECT_FALSE(floor.GetSide(Vector3(0, 0.5f, 0)));
    EXPECT_FALSE(floor.SameSide(Vector3(0, 2, 0), Vector3(0, 0, 0)));
    EXPECT_EQ(floor.ClosestPointOnPlane(Vector3(3, 7, -2)), Vector3(3, 1, -2));

    float enter = -1;
    // The ray normalises its direction, so enter is a distance in units: from y = 5 down to y = 1
    // is 4, not 2.
    EXPECT_TRUE(floor.Raycast(Ray(Vector3(0, 5, 0), Vector3(0, -2, 0)), enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 5, 0), Vector3::Up()), enter)) << "plane behind the ray";
    // A miss still writes enter: the negative distance for a plane behind, 0 for a parallel ray.
    // The return value therefore has to be tested, not enter alone.
    EXPECT_FLOAT_EQ(enter, -4.0f);
    EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 5, 0), Vector3::Right()), enter)) << "parallel";
    EXPECT_FLOAT_EQ(enter, 0.0f);

    // Three points: the normal follows Cross(b - a, c - a).
    EXPECT_EQ(Plane(Vector3::Zero(), Vector3::Right(), Vector3::Up()).normal, Vector3::Forward());
}

TEST(ShapesTest, BoundsGrowContainAndMeetRays) {
    // The second argument is the full size, so extents hold half of it.
    Bounds box(Vector3(0, 0, 0), Vector3(2, 4, 6));
    EXPECT_EQ(box.extents, Vector3(1, 2, 3));
    EXPECT_EQ(box.Min(), Vector3(-1, -2, -3));
    EXPECT_TRUE(box.Contains(Vector3(1, 2, 3)));
    EXPECT_FALSE(box.Contains(Vector3(1.01f, 0, 0)));
    box.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(box.Max(), Vector3(5, 2, 3));
    EXPECT_EQ(box.center, Vector3(2, 0, 0));
    // This box spans x from 5 to 7 and only touches the face at x = 5, which counts as
    // intersecting.
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(6, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(7, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(8, 0, 0)), 9.0f);

    float distance = -1;
    EXPECT_TRUE(box.IntersectRay(Ray(Vector3(2, 0, -10), Vector3::Forward()), distance));
    EXPECT_FLOAT_EQ(distance, 7.0f);
    EXPECT_TRUE(box.IntersectRay(Ray(Vector3(2, 0, 0), Vector3::Forward()), distance));
    EXPECT_FLOAT_EQ(distance, 0.0f) << "from inside";
    EXPECT_FALSE(box.IntersectRay(Ray(Vector3(2, 0, -10), Vector3::Back())));
    EXPECT_FALSE(box.IntersectRay(Ray(Vector3(2, 10, -10), Vector3::Forward())));
}

TEST(ShapesTest, RectEdgesAndOverlap) {
    const Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.Contains(Vector2(10, 20)));
    EXPECT_FALSE(r.Contains(Vector2(40, 30))) << "max edge excluded";
    EXPECT_EQ(r.Center(), Vector2(25, 40));
    // The rectangle ends at x = 40 and y = 60, so a corner at (39, 59) overlaps, whereas one
    // starting at x = 40 merely shares an edge and does not.
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
    const Rect flipped(10, 10, -4, 2);
    // A width of -4 reaches back from 10 to 6, and the edges are reported in sorted order.
    EXPECT_EQ(flipped.XMin(), 6.0f);
    EXPECT_TRUE(flipped.Contains(Vector2(7, 11)));
}

TEST(ShapesTest, ColorBytesRoundAndClamp) {
    // Half is 127.5 in bytes and rounds up to 128; -1 and 2 clamp to 0 and 255.
    EXPECT_EQ(Color32(Color(1, 0.5f, -1, 2)), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color32(Color(std::nanf(""), 0, 0, 1)), Color32(0, 0, 0, 255));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    // Scaling a colour scales its alpha too.
    EXPECT_EQ(Color::Red() * 0.5f, Color(0.5f, 0, 0, 0.5f));
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(Color(0.2f, 0.8f, 0.4f), h, s, v);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(0.2f, 0.8f, 0.4f));
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).Linear().Gamma().r, 0.5f, 1e-5f);
}

TEST(ShapesTest, RayDirectionIsNormalised) {
    const Ray ray(Vector3(1, 1, 1), Vector3(0, 0, 5));
    EXPECT_EQ(ray.direction, Vector3::Forward());
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 1, 3));
}
