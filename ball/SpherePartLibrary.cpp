/*
 * Builds the parts of a ball view in code from a path such as "Melon Ghost/Tire_1". The folder
 * gives the model and whether it is a ghost; the start of the part name chooses between shell,
 * body effect and empty core, while three fixed paths give the shadow and the two labels. A shell
 * is a shared sphere mesh with a texture painted by one function per model, which turns a unit
 * direction from the ball's centre into a colour. PainterFor picks that function, ShellMaterial
 * caches the resulting material, and BuildTire adds the solid extras as child objects.
 */
#include "ball/SpherePartLibrary.h"

#include "ball/SphereCopLights.h"
#include "ball/SphereLabels.h"
#include "core/GameConfig.h"
#include "core/VexaSphere.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Vexa {

using engine::Color;
using engine::Mathf;
using engine::Vector3;

namespace {

using Painter = std::function<Color(Vector3 d)>;

// Takes channels from 0 to 255 and gives an opaque colour; nothing is clamped.
Color Rgb(int r, int g, int b) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

// The angle jumps from pi to -pi at the back of the ball. Patterns built as sin(azimuth * n) close
// without a visible joint there only when n is a whole number.
float Azimuth(Vector3 d) {
    return std::atan2(d.x, d.z); // -pi .. pi, 0 facing +z
}

/// Smooth 3D value noise in [0, 1], enough for speckles and continents.
float Hash(int x, int y, int z) {
    // Unsigned arithmetic wraps, so negative cell numbers give a defined result. The low 16 bits
    // of the mixed value are divided by 65535, which makes both 0 and 1 reachable. The same cell
    // gives the same value on each call, so neighbouring cells agree on their shared corners.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 static_cast<unsigned>(z) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

float Noise(Vector3 p) {
    // Rounding must go downwards and not towards zero: p.x = -0.3 belongs to cell -1 with fraction
    // 0.7. A plain cast would give cell 0 and a negative fraction.
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y)),
              z = static_cast<int>(std::floor(p.z));
    const float fx = p.x - x, fy = p.y - y, fz = p.z - z;
    auto s = [](float t) { return t * t * (3.0f - 2.0f * t); };
    float result = 0.0f;
    // Blends the hashes of the cell's eight corners. The bits of i choose the corner, so i = 5
    // means dx = 1, dy = 0, dz = 1. The eight weights add up to 1, which keeps the result within
    // [0, 1], and the smooth curve s hides the cell borders.
    for (int i = 0; i < 8; ++i) {
        const int dx = i & 1, dy = (i >> 1) & 1, dz = (i >> 2) & 1;
        const float w = (dx ? s(fx) : 1.0f - s(fx)) * (dy ? s(fy) : 1.0f - s(fy)) * (dz ? s(fz) : 1.0f - s(fz));
        result += w * Hash(x + dx, y + dy, z + dz);
    }
    return result;
}

// Sums three layers of finer and finer noise. The weights add up to 1, so the result stays in [0,
// 1]; the averaging makes values near the ends rare, which is why thresholds around 0.7 yield
// small, scattered spots.
float Fbm(Vector3 p) {
    return 0.5f * Noise(p) + 0.3f * Noise(p * 2.1f) + 0.2f * Noise(p * 4.3f);
}

// Tests for a round patch on the sphere. cosRadius is the cosine of the patch's angular radius, so
// a larger number means a smaller patch: 0.93 is about 21.6 degrees, 0.985 about 10. d has to be
// of unit length.
bool Disc(Vector3 d, Vector3 centre, float cosRadius) {
    return Vector3::Dot(d, centre.Normalized()) > cosRadius;
}

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// Gives count stripes of each colour, so 7 means 14 stripes in all. The wobble shifts the azimuth
// with height and bends the stripes.
Color Stripes(Vector3 d, Color a, Color b, int count, float wobble) {
    const float az = Azimuth(d) + wobble * std::sin(d.y * 6.0f);
    return std::sin(az * static_cast<float>(count)) > 0.0f ? a : b;
}

/// A ring of the unit sphere: |dot(d, axis) - offset| < halfWidth.
bool Band(Vector3 d, Vector3 axis, float offset, float halfWidth) {
    // The limits are measured along the axis and not as angles: a half-width of 0.09 round the
    // equator covers heights from -0.09 to 0.09.
    return std::fabs(Vector3::Dot(d, axis.Normalized()) - offset) < halfWidth;
}

/// The 12 directions of an icosahedron's vertices: the soccer ball's black patches.
const std::vector<Vector3>& Icosahedron() {
    // Built on the first call and kept. With t the golden ratio, about 1.618, the points (±1, ±t,
    // 0) and their two cyclic shifts are the twelve corners.
    static const std::vector<Vector3> dirs = [] {
        const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
        std::vector<Vector3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                  {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
        for (Vector3& d : v) {
            d = d.Normalized();
        }
        return v;
    }();
    return dirs;
}

Color Melon(Vector3 d) {
    const Color light = Rgb(120, 190, 70), dark = Rgb(30, 95, 35);
    const float az = Azimuth(d) + 0.35f * std::sin(d.y * 9.0f) + 0.25f * (Fbm(d * 6.0f) - 0.5f);
    const float stripe = std::sin(az * 9.0f);
    // The threshold above zero makes the dark stripes narrower: sin exceeds 0.25 over about 42
    // percent of each period. Nine periods go round the ball.
    Color c = stripe > 0.25f ? dark : light;
    if (d.y > 0.96f) {
        c = Rgb(150, 130, 60);
    }
    return Mix(c, dark, 0.15f * Fbm(d * 14.0f));
}

Color Ball8(Vector3 d) {
    const Vector3 front(0, 0.15f, 1);
    // Outside this patch the ball is plain dark, so the figure's plane coordinates are worked out
    // just for directions within it.
    if (Disc(d, front, 0.93f)) {
        // The white disc with an "8": two stacked rings in its centre.
        const Vector3 f = front.Normalized();
        const Vector3 up = Vector3::Cross(f, Vector3::Right()).Normalized() * -1.0f;
        const Vector3 right = Vector3::Cross(up, f);
        const float x = Vector3::Dot(d, right), y = Vector3::Dot(d, up);
        // Draws the outline of a circle: a point belongs to it when its distance from the centre
        // is within 0.028 of r. The two circles used below meet near y = 0 and together form the
        // figure.
        auto ring = [&](float cy, float r) {
            const float dist = std::sqrt(x * x + (y - cy) * (y - cy));
            return std::fabs(dist - r) < 0.028f;
        };
        if (ring(0.075f, 0.06f) || ring(-0.075f, 0.075f)) {
            return Rgb(20, 20, 22);
        }
        return Rgb(245, 245, 240);
    }
    return Rgb(18, 18, 24);
}

Color Baseball(Vector3 d) {
    // The seam: the classic tennis-ball curve, drawn as a thin red line with stitches.
    const float az = Azimuth(d);
    // The seam swings up and down twice per turn. Its height is scaled by the ball's horizontal
    // radius at d.y, so it flattens towards the poles; the max keeps rounding from putting a
    // negative number under the root.
    const float seamY = 0.75f * std::sin(2.0f * az);
    const float gap = std::fabs(d.y - seamY * std::sqrt(std::max(0.0f, 1.0f - d.y * d.y)));
    if (gap < 0.035f) {
        return Rgb(200, 30, 35);
    }
    // Stitches are dashes in the strip just outside the line, from 0.035 to 0.075. The absolute
    // azimuth matters because fmod keeps the sign of its input, and a negative result would pass
    // the test along the whole back-left half.
    if (gap < 0.075f && std::fmod(std::fabs(az) * 30.0f, 1.0f) < 0.35f) {
        return Rgb(215, 60, 60);
    }
    return Mix(Rgb(250, 248, 238), Rgb(225, 220, 205), Fbm(d * 9.0f) * 0.5f);
}

Color Tomato(Vector3 d) {
    const Color red = Rgb(225, 45, 35);
    if (d.y > 0.8f) {
        // Green sepals: a five-pointed star around the top.
        const float az = Azimuth(d);
        // The edge of the green swings between 0.78 and 0.94 five times per turn. The test for 0.8
        // around this block cuts the lowest tips off slightly.
        const float star = 0.86f + 0.08f * std::cos(5.0f * az);
        if (d.y > star) {
            return Rgb(60, 150, 50);
        }
    }
    // The brightness stays between 0.7 and 1, so no channel leaves its range: at the top it is
    // 0.85 + 0.15 = 1, and the ribs fade out there through the factor 1 - |d.y|.
    const float shade = 0.85f + 0.15f * d.y + 0.1f * std::sin(Azimuth(d) * 6.0f) * (1.0f - std::fabs(d.y));
    return Color(red.r * shade, red.g * shade, red.b * shade, 1.0f);
}

Color RoboBall(Vector3 d, Color shell, Color eye) {
    // The visor band is tested before the seams, so the seam along the equator is hidden beneath
    // it. The eye is the part of the band near +z.
    if (Band(d, Vector3::Up(), 0.0f, 0.09f)) {
        return Disc(d, Vector3(0, 0, 1), 0.9f) ? eye : Rgb(40, 45, 55);
    }
    const float az = Azimuth(d);
    // The first term draws eight meridians, where sin(4 * azimuth) passes zero; the second draws
    // circles at latitudes 0 and 45 degrees north and south.
    const bool seam = std::fabs(std::sin(az * 4.0f)) < 0.05f || std::fabs(std::sin(std::asin(d.y) * 4.0f)) < 0.05f;
    if (seam) {
        return Rgb(60, 65, 75);
    }
    if (Disc(d, Vector3(0.7f, 0.7f, 0.1f), 0.995f) || Disc(d, Vector3(-0.7f, 0.7f, -0.1f), 0.995f)) {
        return Rgb(250, 200, 40);
    }
    return shell;
}

Color Basketball(Vector3 d) {
    const Color orange = Rgb(230, 110, 30);
    const float az = Azimuth(d);
    if (Band(d, Vector3::Up(), 0.0f, 0.02f) || std::fabs(d.x) < 0.02f) {
        return Rgb(25, 20, 20);
    }
    // The curved lines lie where |z| = 0.75 - 0.2 * y * y, for example at |z| = 0.70 when y = 0.5.
    // Taking |z| draws the same line on the front and the back.
    const float curve = std::fabs(std::fabs(d.z) - 0.75f + 0.2f * d.y * d.y);
    if (curve < 0.02f) {
        return Rgb(25, 20, 20);
    }
    (void)az;
    return Mix(orange, Rgb(200, 85, 25), Fbm(d * 40.0f) * 0.6f);
}

Color Soccer(Vector3 d) {
    for (const Vector3& v : Icosahedron()) {
        // A patch reaches about 21.6 degrees from its centre. Neighbouring corners of the
        // icosahedron are about 63 degrees apart, so two patches cannot touch.
        if (Vector3::Dot(d, v) > 0.93f) {
            return Rgb(25, 25, 30);
        }
    }
    return Rgb(248, 248, 248);
}

Color Earth(Vector3 d) {
    // The added vector only selects a region of the noise and with it the layout of the
    // continents; another offset gives another map.
    const float land = Fbm(d * 2.6f + Vector3(3.1f, 0.7f, 1.9f));
    // The ice caps come before the land test, so they cover land and sea alike.
    if (std::fabs(d.y) > 0.9f) {
        return Rgb(240, 245, 250);
    }
    if (land > 0.55f) {
        return Mix(Rgb(70, 150, 60), Rgb(160, 140, 80), (land - 0.55f) * 3.0f);
    }
    return Mix(Rgb(30, 80, 180), Rgb(50, 120, 210), land);
}

Color Eyeball(Vector3 d) {
    // The pupil lies within the iris patch and has to be tested first, otherwise the iris would
    // paint over it.
    if (Disc(d, Vector3::Forward(), 0.985f)) {
        return Rgb(15, 15, 15);
    }
    if (Disc(d, Vector3::Forward(), 0.93f)) {
        return Mix(Rgb(40, 140, 200), Rgb(20, 80, 140), Fbm(d * 30.0f));
    }
    const float vein = Fbm(d * 12.0f);
    // The veins are kept off the front, where z is 0.7 or more, so the surroundings of the iris
    // stay plain.
    return vein > 0.68f && d.z < 0.7f ? Rgb(220, 90, 90) : Rgb(245, 242, 235);
}

Color Pumpkin(Vector3 d) {
    // Ten ribs go round the ball, light where the cosine is 1 and dark in the grooves between
    // them.
    const float rib = 0.5f + 0.5f * std::cos(Azimuth(d) * 10.0f);
    if (d.y > 0.93f) {
        return Rgb(90, 120, 40);
    }
    return Mix(Rgb(170, 70, 10), Rgb(245, 135, 30), rib);
}

Color Halloween(Vector3 d) {
    // A carved face on the front.
    const float x = d.x, y = d.y;
    const bool front = d.z > 0.5f;
    // Each eye is a triangle with its point upwards, centred at x = ±0.28: the half-width is 0.12
    // at y = 0.15 and shrinks to about 0.012 at y = 0.42.
    const bool eye = front && y > 0.15f && y < 0.42f && std::fabs(std::fabs(x) - 0.28f) < 0.12f - (y - 0.15f) * 0.4f;
    const bool mouth =
        front && y < -0.05f && y > -0.35f + 0.15f * std::fabs(std::sin(x * 18.0f)) && std::fabs(x) < 0.45f;
    // The mouth has a straight upper edge at -0.05 and a lower edge that moves between -0.35 and
    // -0.20 with the sine, which leaves teeth along the bottom.
    if (eye || mouth) {
        return Rgb(255, 220, 60);
    }
    // A lantern at night: darker, redder ribs than the plain pumpkin, a black stalk.
    if (d.y > 0.93f) {
        return Rgb(30, 25, 20);
    }
    const float rib = 0.5f + 0.5f * std::cos(Azimuth(d) * 10.0f);
    return Mix(Rgb(95, 25, 5), Rgb(200, 75, 10), rib);
}

Color Apple(Vector3 d) {
    Color c = Mix(Rgb(200, 25, 35), Rgb(240, 70, 50), 0.5f + 0.5f * d.y);
    if (Fbm(d * 30.0f) > 0.72f) {
        c = Rgb(245, 210, 110);
    }
    // The stalk is decided last, so it also replaces speckles near the top.
    return d.y > 0.95f ? Rgb(110, 70, 30) : c;
}

Color Candy(Vector3 d) {
    // Adding latitude to azimuth slants the stripes, so three white and three red ones wind from
    // pole to pole.
    const float spiral = std::sin(Azimuth(d) * 3.0f + std::asin(d.y) * 8.0f);
    return spiral > 0.0f ? Rgb(250, 250, 250) : Rgb(235, 40, 90);
}

Color Lollipop(Vector3 d) {
    // r is the angle from the front point, +z. The clamp guards acos against a z that rounding has
    // pushed slightly beyond 1, which would give a value that is not a number.
    const float r = std::acos(std::clamp(d.z, -1.0f, 1.0f));
    // Swapping y and z makes Azimuth measure the turn round the front axis and not round the
    // vertical one. Together with r this gives a spiral with two arms centred on the front.
    const float swirl = std::sin(r * 10.0f + Azimuth(Vector3(d.x, d.z, d.y)) * 2.0f);
    return swirl > 0.0f ? Rgb(255, 120, 200) : Rgb(120, 220, 255);
}

Color Planet(Vector3 d) {
    // The bands follow height, and the noise bends their edges by shifting the phase by up to 1.5.
    const float band = std::sin(d.y * 14.0f + 1.5f * Fbm(d * 3.0f));
    return Mix(Rgb(220, 170, 110), Rgb(160, 100, 60), 0.5f + 0.5f * band);
}

Color Cat(Vector3 d) {
    return Stripes(d, Rgb(245, 150, 50), Rgb(180, 90, 25), 7, 0.4f);
}

Color Skull(Vector3 d) {
    // Taking |x| draws both eyes with one test; they cover |x| from 0.17 to 0.43.
    const bool eye = d.z > 0.6f && d.y > 0.05f && d.y < 0.4f && std::fabs(std::fabs(d.x) - 0.3f) < 0.13f;
    const bool nose = d.z > 0.9f && d.y < 0.0f && d.y > -0.15f && std::fabs(d.x) < 0.06f;
    if (eye || nose) {
        return Rgb(25, 20, 20);
    }
    return Mix(Rgb(240, 232, 210), Rgb(205, 195, 170), Fbm(d * 8.0f));
}

Color Bomb(Vector3 d) {
    return d.y > 0.94f ? Rgb(120, 120, 130) : Mix(Rgb(25, 25, 32), Rgb(55, 55, 70), 0.5f + 0.5f * d.x);
}

Color Cop(Vector3 d) {
    // The white band is wider than the light bar BuildTire lays round the equator: half-width 0.06
    // against 0.04 on a ball of radius 0.5.
    if (Band(d, Vector3::Up(), 0.0f, 0.12f)) {
        return Rgb(250, 250, 250);
    }
    return d.y > 0 ? Rgb(30, 60, 170) : Rgb(20, 30, 90);
}

Color Money(Vector3 d) {
    // The larger patch minus the smaller one leaves a ring on the front, between about 18 and 26
    // degrees from the centre.
    const bool dollar = Disc(d, Vector3::Forward(), 0.9f) && !Disc(d, Vector3::Forward(), 0.95f);
    return dollar ? Rgb(250, 220, 80) : Mix(Rgb(60, 150, 70), Rgb(40, 110, 50), Fbm(d * 10.0f));
}

Color Football(Vector3 d) {
    if (std::fabs(d.x) < 0.03f && d.z > 0.4f && d.y > -0.3f && d.y < 0.3f) {
        return Rgb(250, 250, 250);
    }
    // Cross laces repeat every 0.05 of height and are 0.015 thick. They reach to |x| = 0.12, four
    // times as far as the upright lace above.
    if (std::fabs(d.x) < 0.12f && d.z > 0.4f && std::fmod(std::fabs(d.y) * 20.0f, 1.0f) < 0.3f &&
        std::fabs(d.y) < 0.3f) {
        return Rgb(250, 250, 250);
    }
    return Rgb(130, 65, 30);
}

/// Polar coordinates of a face emblem: d seen on the plane facing +z (or -z for the back face).
struct Face {
    float x, y;
};

// On the back half x is mirrored, so an emblem keeps its left and right when the ball is seen from
// behind. Points with z = 0 count as front.
Face FrontFace(Vector3 d) {
    return {d.z >= 0.0f ? d.x : -d.x, d.y};
}

/// A five-pointed star of outer radius r centred on the face, one point up.
bool Star(Face f, float r) {
    const float rho = std::sqrt(f.x * f.x + f.y * f.y);
    const float sector = 2.0f * Mathf::PI / 5.0f;
    const float a = std::atan2(f.y, f.x) - Mathf::PI / 2.0f; // 0 at the top point
    // Subtracting the floor folds the angle into one of five equal sectors, also for negative
    // angles, so a single test serves the whole figure.
    const float t = a / sector - std::floor(a / sector);     // 0 and 1 at points, 0.5 between two
    const float valley = 1.0f - 2.0f * std::fabs(t - 0.5f);  // 0 at the valley, 1 at a point
    // The allowed distance runs linearly between 0.45 r and r across a sector: with r = 0.62,
    // between about 0.28 and 0.62.
    return rho < r * (0.45f + 0.55f * valley);
}

/// The triangle wave in [-1, 1] with period 1.
float Triangle(float t) {
    // Worked values: t = 0 gives 1, t = 0.25 gives 0 and t = 0.5 gives -1. Using floor keeps the
    // wave regular for negative t.
    const float f = t - std::floor(t);
    return 4.0f * std::fabs(f - 0.5f) - 1.0f;
}

Color Tolvin(Vector3 d) {
    // The house ball: glossy teal with a big yellow star on both faces and a white ring round its middle.
    if (std::fabs(d.z) > 0.4f && Star(FrontFace(d), 0.62f)) {
        return Rgb(255, 205, 30);
    }
    // Tested after the star, so the white ring seems to pass behind it.
    if (std::fabs(d.y) < 0.05f) {
        return Rgb(250, 250, 250);
    }
    return Mix(Rgb(0, 110, 135), Rgb(40, 200, 210), 0.5f + 0.5f * d.y);
}

Color OldBall(Vector3 d) {
    // Worn leather panels sewn along three great circles, scuffed in places.
    const float seam = std::min({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
    // The smallest of the three absolute coordinates is near zero just along the circles x = 0, y
    // = 0 and z = 0, so one test draws all three seams.
    if (seam < 0.018f) {
        return Rgb(60, 35, 20);
    }
    if (seam < 0.05f && std::fmod((std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z)) * 40.0f, 1.0f) < 0.3f) {
        return Rgb(230, 215, 180);
    }
    Color c = Mix(Rgb(125, 75, 38), Rgb(160, 100, 55), Fbm(d * 7.0f));
    // The offset samples another region of the noise, so the scuffs do not follow the leather
    // shading above.
    if (Fbm(d * 3.0f + Vector3(5, 1, 2)) > 0.66f) {
        c = Mix(c, Rgb(190, 160, 120), 0.6f);
    }
    return c;
}

Color OilSpill(Vector3 d) {
    // Black crude with rainbow sheen where the film thins.
    const float n = Fbm(d * 2.5f);
    // The sine turns the smooth noise into contour lines, so the sheen appears as closed, nested
    // streaks and not as blobs.
    const float film = std::sin(n * 28.0f);
    if (film > 0.55f) {
        // Adding 1 keeps the sum positive: 0.3 * d.y can be as low as -0.3, and fmod would return
        // a negative hue. The blend weight on the next line tops out at 0.45 * 2.2 = 0.99.
        const float hue = std::fmod(n * 4.0f + 0.3f * d.y + 1.0f, 1.0f);
        return Mix(Rgb(15, 15, 20), Color::HSVToRGB(hue, 0.8f, 0.9f), (film - 0.55f) * 2.2f);
    }
    return Mix(Rgb(8, 8, 12), Rgb(30, 30, 40), 0.5f + 0.5f * d.y);
}

Color Hamburger(Vector3 d) {
    // Stacked from the top: sesame bun, lettuce, cheese, patty, tomato, bottom bun.
    const float az = Azimuth(d);
    const float wave = 0.025f * std::sin(az * 14.0f);
    // The layers are tested from the top down, and each test relies on the ones before it having
    // returned. Moving one changes which heights the later layers cover.
    if (d.y > 0.24f + wave) {
        // Sesame seeds: space is cut into cubes of side 1/9 and the centre of a cube is projected
        // onto the sphere. A seed is the patch of about 2 degrees round that point, and the hash
        // lets roughly 55 percent of the cubes have one.
        const Vector3 cell(std::floor(d.x * 9.0f), std::floor(d.y * 9.0f), std::floor(d.z * 9.0f));
        const Vector3 centre = ((cell + Vector3(0.5f, 0.5f, 0.5f)) * (1.0f / 9.0f)).Normalized();
        const int hx = static_cast<int>(cell.x), hy = static_cast<int>(cell.y), hz = static_cast<int>(cell.z);
        if (d.y > 0.35f && Hash(hx, hy, hz) > 0.45f && Vector3::Dot(d, centre) > 0.9993f) {
            return Rgb(250, 240, 200);
        }
        return Mix(Rgb(190, 115, 45), Rgb(235, 165, 75), d.y);
    }
    if (d.y > 0.13f + wave) {
        return Mix(Rgb(70, 170, 40), Rgb(120, 210, 60), 0.5f + 0.5f * std::sin(az * 30.0f));
    }
    // The high power narrows the sine to four thin tongues, which lower the cheese edge from 0.04
    // to -0.02. The max drops the negative halves; with an even power they would otherwise add
    // four more tongues.
    const float drip = 0.06f * std::pow(std::max(0.0f, std::sin(az * 4.0f)), 6.0f);
    if (d.y > 0.04f - drip) {
        return Rgb(255, 200, 30);
    }
    if (d.y > -0.17f) {
        return Mix(Rgb(80, 40, 20), Rgb(120, 65, 35), Fbm(d * 25.0f));
    }
    if (d.y > -0.25f) {
        return Rgb(220, 45, 35);
    }
    return Mix(Rgb(215, 150, 70), Rgb(190, 120, 50), -d.y);
}

Color Bling(Vector3 d) {
    // Faceted gold with a row of gems around the middle.
    const float az = Azimuth(d), lat = std::asin(std::clamp(d.y, -1.0f, 1.0f));
    if (std::fabs(d.y) < 0.12f) {
        // A triangle wave that is 0 in the middle of a gem and 1 between two, with 16 gems per
        // turn. Adding 32 keeps the input of fmod positive, since the azimuth term goes down to
        // -16.
        const float cell = std::fabs(std::fmod(az * 16.0f / Mathf::PI + 32.0f, 2.0f) - 1.0f);
        // Adding the scaled height gives the gems a diamond outline: at cell = 0 a gem reaches up
        // to |y| = 0.1, and at cell = 0.8 it closes.
        const float gem = cell + std::fabs(d.y) * 8.0f;
        if (gem < 0.8f) {
            return Mix(Rgb(255, 255, 255), Rgb(120, 200, 255), gem);
        }
        return Rgb(120, 90, 20);
    }
    const float facet = std::sin(az * 20.0f) * std::cos(lat * 20.0f);
    return Mix(Rgb(190, 140, 25), Rgb(255, 220, 100), 0.5f + 0.5f * facet);
}

Color Ameoba(Vector3 d) {
    // Green slime with dark nuclei and pale bubbles.
    const float blob = Noise(d * 3.5f + Vector3(2, 7, 1));
    if (blob > 0.7f) {
        return Mix(Rgb(100, 40, 130), Rgb(60, 20, 90), (blob - 0.7f) * 5.0f);
    }
    // The nuclei above 0.7 have already returned, so the values from 0.66 to 0.70 form a thin pale
    // rim round each of them.
    if (blob > 0.66f) {
        return Rgb(200, 250, 160);
    }
    if (Noise(d * 14.0f) > 0.8f) {
        return Rgb(210, 255, 190);
    }
    return Mix(Rgb(70, 175, 60), Rgb(140, 225, 90), Fbm(d * 5.0f));
}

Color Pixel(Vector3 d) {
    // A pixel-art smiley: a coarse grid of square cells, black face on yellow.
    static const char* face[8] = {"..####..", ".#....#.", "#.#..#.#", "#......#",
                                  "#.#..#.#", "#..##..#", ".#....#.", "..####.."};
    // Divides the ball into 24 columns and 12 rows, cells of 15 degrees each way. The front,
    // azimuth 0, falls on u = 12.
    const float u = (Azimuth(d) + Mathf::PI) / (2.0f * Mathf::PI) * 24.0f;
    const float v = (std::asin(std::clamp(d.y, -1.0f, 1.0f)) + Mathf::PI / 2.0f) / Mathf::PI * 12.0f;
    const int cx = static_cast<int>(u), cy = static_cast<int>(v);
    // The first 8 percent of a cell in each direction is drawn as a grid line, also across the
    // face.
    if (u - cx < 0.08f || v - cy < 0.08f) {
        return Rgb(150, 110, 20);
    }
    // The face covers cells 8..15 around the front (u = 12) and rows 2..9.
    const int fx = cx - 8, fy = 9 - cy;
    // fy counts downwards because the strings list the top row first. Cell cx = 9, cy = 8 gives fx
    // = 1, fy = 1, which is '#' and so black. The range checks must come before the array access,
    // because most cells lie outside the face.
    if (fx >= 0 && fx < 8 && fy >= 0 && fy < 8 && face[fy][fx] == '#') {
        return Rgb(20, 20, 20);
    }
    return (cx + cy) % 2 == 0 ? Rgb(255, 215, 40) : Rgb(245, 190, 20);
}

Color Dragon(Vector3 d) {
    // Red scales in offset rows and one golden slit eye in front.
    if (Disc(d, Vector3(0, 0.25f, 1), 0.96f)) {
        const Face f = FrontFace(d);
        return std::fabs(f.x) < 0.025f ? Rgb(10, 10, 10) : Rgb(255, 200, 30);
    }
    const float u = (Azimuth(d) + Mathf::PI) / (2.0f * Mathf::PI) * 28.0f;
    const float v = (std::asin(std::clamp(d.y, -1.0f, 1.0f)) + Mathf::PI / 2.0f) / Mathf::PI * 14.0f;
    const int row = static_cast<int>(std::floor(v));
    // Odd rows are shifted by half a scale so that the scales overlap like roof tiles. The 28
    // columns are a whole number, so the pattern closes at the back.
    const float fu = u + (row % 2 ? 0.5f : 0.0f);
    const float lx = fu - std::floor(fu) - 0.5f, ly = v - row;
    // The distance is measured from the middle of the cell's lower edge, so the ring from 0.5 to
    // 0.6 below draws the arched outline of a scale.
    const float edge = std::sqrt(lx * lx + ly * ly);
    if (edge > 0.5f && edge < 0.6f) {
        return Rgb(90, 15, 10);
    }
    if (d.y < -0.75f) {
        return Rgb(230, 170, 60);
    }
    return Mix(Rgb(220, 60, 30), Rgb(150, 25, 20), ly);
}

Color Logo(Vector3 d) {
    // White with an orange band and a bold orange chevron on both faces.
    const Face f = FrontFace(d);
    if (std::fabs(d.z) > 0.5f && std::fabs(f.x) < 0.4f && f.y > -0.32f && f.y < 0.4f) {
        // The line is a V with its tip at y = -0.3 in the middle, rising on both sides to y = 0.27
        // at |x| = 0.3. The box in the condition above trims its ends.
        const float line = 1.9f * std::fabs(f.x) - 0.3f;
        if (std::fabs(f.y - line) < 0.09f) {
            return Rgb(245, 100, 20);
        }
    }
    if (std::fabs(d.y + 0.5f) < 0.06f) {
        return Rgb(245, 100, 20);
    }
    return Mix(Rgb(250, 250, 250), Rgb(225, 228, 235), 0.5f - 0.5f * d.y);
}

Color Flash(Vector3 d) {
    // Navy with a yellow lightning zigzag all round the middle.
    const float zig = 0.28f * Triangle((Azimuth(d) + Mathf::PI) / (2.0f * Mathf::PI) * 7.0f);
    // The zigzag makes seven swings per turn between -0.28 and 0.28. The gap is measured
    // vertically; up to 0.08 is yellow, and the next 0.03 forms a white rim.
    const float gap = std::fabs(d.y - zig);
    if (gap < 0.08f) {
        return Rgb(255, 225, 30);
    }
    if (gap < 0.11f) {
        return Rgb(255, 255, 255);
    }
    return Mix(Rgb(20, 25, 80), Rgb(40, 60, 150), 0.5f + 0.5f * d.y);
}

Color ChristmasGlobe(Vector3 d) {
    // A red bauble: silver cap, gold bands with a zigzag between them, white snow dots.
    if (d.y > 0.9f) {
        return Mix(Rgb(170, 170, 180), Rgb(230, 230, 240), (d.y - 0.9f) * 10.0f);
    }
    if (std::fabs(std::fabs(d.y) - 0.32f) < 0.035f) {
        return Rgb(255, 200, 50);
    }
    const float zig = 0.22f * Triangle((Azimuth(d) + Mathf::PI) / (2.0f * Mathf::PI) * 10.0f);
    // Ten swings per turn with a height of 0.22. Even with the line's own 0.03 it stays below
    // 0.285, where the straight gold bands begin.
    if (std::fabs(d.y - zig) < 0.03f) {
        return Rgb(255, 200, 50);
    }
    if (Noise(d * 18.0f) > 0.82f) {
        return Rgb(255, 255, 255);
    }
    return Mix(Rgb(150, 10, 20), Rgb(230, 30, 40), 0.5f + 0.5f * d.x);
}

Color Boss(Vector3 d) {
    // Gunmetal armour plates with rivets and a glowing red visor in front.
    const Face f = FrontFace(d);
    if (d.z > 0.3f && std::fabs(f.y - 0.12f) < 0.08f) {
        // The blend is 1 on the visor's centre line, which gives the pale tone, and falls to about
        // 0.04 at its edge, where red remains.
        return Mix(Rgb(255, 60, 30), Rgb(255, 200, 120), 1.0f - std::fabs(f.y - 0.12f) * 12.0f);
    }
    const float az = Azimuth(d);
    const float plateLine = std::fabs(std::sin(az * 3.0f));
    if (plateLine < 0.04f || std::fabs(std::fabs(d.y) - 0.55f) < 0.02f) {
        return Rgb(25, 28, 32);
    }
    // Rivets sit in the strips beside the six upright plate lines, one for each 0.1 of height. The
    // lines themselves returned above.
    if (plateLine < 0.15f && std::fmod(std::fabs(d.y) * 10.0f, 1.0f) < 0.2f) {
        return Rgb(200, 205, 210);
    }
    return Mix(Rgb(55, 60, 70), Rgb(100, 105, 118), 0.5f + 0.5f * d.y);
}

Color Plasma(Vector3 d) {
    // Deep violet crossed by bright electric veins.
    const float ridge = 1.0f - std::fabs(2.0f * Noise(d * 4.0f) - 1.0f);
    // The ridge value peaks at 1 where the noise passes 0.5, so the peaks form thin connected
    // lines. This second, finer set uses an offset so that it crosses the first.
    const float ridge2 = 1.0f - std::fabs(2.0f * Noise(d * 9.0f + Vector3(4, 4, 4)) - 1.0f);
    // The factor 0.97 keeps the finer veins a little dimmer than the main ones.
    const float vein = std::max(ridge, ridge2 * 0.97f);
    if (vein > 0.93f) {
        return Rgb(210, 250, 255);
    }
    if (vein > 0.82f) {
        // The glow spans 0.82 to 0.93, so the blend runs from 0 to 0.11 * 9 = 0.99 before the
        // bright core takes over.
        return Mix(Rgb(200, 60, 255), Rgb(120, 230, 255), (vein - 0.82f) * 9.0f);
    }
    return Mix(Rgb(30, 5, 60), Rgb(80, 20, 130), vein);
}

Color Cipcip(Vector3 d) {
    // A fluffy yellow chick: black eyes, orange beak, pink cheeks, darker wings on the sides.
    if (d.z > 0.5f) {
        const float x = d.x, y = d.y;
        // Taking |x| mirrors the eye, so one set of numbers draws both. The limit 0.0065 is a
        // squared radius of about 0.08.
        const float eyeX = std::fabs(x) - 0.22f, eyeY = y - 0.22f;
        if (eyeX * eyeX + eyeY * eyeY < 0.0065f) {
            // The glint is a smaller circle moved 0.025 up and towards the beak, with a radius of
            // about 0.028.
            const float hx = eyeX + 0.025f, hy = eyeY - 0.025f;
            return hx * hx + hy * hy < 0.0008f ? Rgb(255, 255, 255) : Rgb(15, 15, 15);
        }
        // The beak is a triangle with its point down: the half-width is 0.12 at y = 0.08 and 0 at
        // y = -0.12.
        if (y < 0.08f && y > -0.12f && std::fabs(x) < 0.6f * (y + 0.12f)) {
            return Rgb(250, 130, 20);
        }
        const float cx = std::fabs(x) - 0.36f, cy = y + 0.02f;
        if (cx * cx + cy * cy < 0.006f) {
            return Rgb(255, 150, 140);
        }
    }
    if (std::fabs(d.x) > 0.82f && d.y < 0.1f && d.y > -0.5f) {
        return std::fmod((d.y + 1.0f) * 12.0f, 1.0f) < 0.2f ? Rgb(220, 150, 20) : Rgb(245, 190, 30);
    }
    return Mix(Rgb(255, 215, 50), Rgb(255, 240, 140), Fbm(d * 22.0f));
}

Color Cake(Vector3 d) {
    // Pink frosting with sprinkles dripping over chocolate sponge with a cream layer.
    const float az = Azimuth(d);
    // Six drips per turn pull the frosting edge from 0.3 down to 0.02. The max removes the
    // negative halves of the sine, which the even power would otherwise turn into six more drips.
    const float frostingEdge = 0.3f - 0.28f * std::pow(std::max(0.0f, std::sin(az * 6.0f)), 8.0f);
    if (d.y > frostingEdge) {
        const int cx = static_cast<int>(std::floor(d.x * 14.0f)), cy = static_cast<int>(std::floor(d.y * 14.0f)),
                  cz = static_cast<int>(std::floor(d.z * 14.0f));
        const float h = Hash(cx, cy, cz);
        // The hash picks about a fifth of the cells, and the fine noise leaves small specks within
        // them. Multiplying h by 7 spreads the narrow range from 0.8 to 1 over the whole colour
        // circle: h = 0.9 gives 6.3 and so hue 0.3.
        if (h > 0.8f && Noise(d * 60.0f) > 0.6f) {
            return Color::HSVToRGB(std::fmod(h * 7.0f, 1.0f), 0.8f, 1.0f);
        }
        return Rgb(250, 160, 200);
    }
    if (std::fabs(d.y + 0.3f) < 0.06f) {
        return Rgb(255, 245, 225);
    }
    return Mix(Rgb(110, 60, 30), Rgb(140, 80, 45), Fbm(d * 18.0f));
}

Color Atom(Vector3 d) {
    // Dark space crossed by three bright orbits, each with its electron.
    static const Vector3 normals[3] = {Vector3(0, 1, 0.35f).Normalized(), Vector3(0.87f, -0.5f, 0.35f).Normalized(),
                                       Vector3(-0.87f, -0.5f, 0.35f).Normalized()};
    // A cross product with an orbit's normal is perpendicular to it, so each electron lies on its
    // own orbit. This array is built from normals and has to follow it.
    static const Vector3 electrons[3] = {
        Vector3::Cross(normals[0], Vector3::Right()).Normalized(),
        Vector3::Cross(normals[1], Vector3::Forward()).Normalized(),
        Vector3::Cross(normals[2], Vector3::Up()).Normalized() * -1.0f,
    };
    // Electrons are tested before the orbits and the nucleus, so they stay visible where these
    // overlap.
    for (int i = 0; i < 3; ++i) {
        if (Vector3::Dot(d, electrons[i]) > 0.992f) {
            return Rgb(255, 255, 255);
        }
    }
    for (const Vector3& n : normals) {
        // Directions at right angles to the normal form a great circle; 0.03 is half the line's
        // width.
        if (std::fabs(Vector3::Dot(d, n)) < 0.03f) {
            return Rgb(90, 225, 255);
        }
    }
    if (Disc(d, Vector3::Forward(), 0.9f)) {
        return Mix(Rgb(255, 120, 60), Rgb(255, 60, 90), Noise(d * 20.0f));
    }
    return Mix(Rgb(10, 15, 40), Rgb(25, 35, 80), 0.5f + 0.5f * d.y);
}

Color WreckingBall(Vector3 d) {
    // Dark cast iron with a ring of rivets round its middle.
    const float az = Azimuth(d);
    // The absolute sine peaks 24 times per turn, which gives 24 rivets round the equator.
    if (std::fabs(d.y) < 0.05f && std::fabs(std::sin(az * 12.0f)) > 0.8f) {
        return Rgb(150, 150, 160);
    }
    return Mix(Rgb(40, 42, 48), Rgb(85, 88, 96), 0.5f + 0.5f * d.y + 0.2f * (Fbm(d * 10.0f) - 0.5f));
}

Color Generic(Vector3 d) {
    // The plain base ball: pale grey with one darker band.
    if (Band(d, Vector3::Up(), 0.0f, 0.06f)) {
        return Rgb(120, 125, 135);
    }
    return Mix(Rgb(200, 205, 212), Rgb(240, 242, 245), 0.5f + 0.5f * d.y);
}

// Chooses the function that colours a model's shell; whatever matches no case gets Generic. The
// switch has no default label, so a compiler that checks switches can point out a model added
// without a painter.
Painter PainterFor(VexaSphereModels model) {
    switch (model) {
    case VexaSphereModels::Melon:
        return Melon;
    case VexaSphereModels::Ball8:
        return Ball8;
    case VexaSphereModels::Baseball:
        return Baseball;
    case VexaSphereModels::Tomato:
        return Tomato;
    case VexaSphereModels::RoboBall:
        return [](Vector3 d) { return RoboBall(d, Rgb(175, 185, 200), Rgb(80, 220, 255)); };
    case VexaSphereModels::RoboBall2:
        // The second series: black shell, red eye.
        return [](Vector3 d) { return RoboBall(d, Rgb(45, 45, 52), Rgb(255, 60, 50)); };
    case VexaSphereModels::Basketball:
        return Basketball;
    case VexaSphereModels::SoccerBall:
        return Soccer;
    case VexaSphereModels::Earth:
        return Earth;
    case VexaSphereModels::Eyeball:
        return Eyeball;
    case VexaSphereModels::Pumpkin:
        return Pumpkin;
    case VexaSphereModels::Halloween:
        return Halloween;
    case VexaSphereModels::Apple:
        return Apple;
    case VexaSphereModels::Candy:
        return Candy;
    case VexaSphereModels::Lollipop:
        return Lollipop;
    case VexaSphereModels::Planet:
        return Planet;
    case VexaSphereModels::Cat:
        return Cat;
    case VexaSphereModels::Skull:
        return Skull;
    case VexaSphereModels::Bomb:
        return Bomb;
    case VexaSphereModels::WreckingBall:
        return WreckingBall;
    case VexaSphereModels::Cop:
        return Cop;
    case VexaSphereModels::Money:
        return Money;
    case VexaSphereModels::Football:
        return Football;
    case VexaSphereModels::Tolvin:
        return Tolvin;
    case VexaSphereModels::OldBall:
        return OldBall;
    case VexaSphereModels::OilSpill:
        return OilSpill;
    case VexaSphereModels::Hamburger:
        return Hamburger;
    case VexaSphereModels::Bling:
        return Bling;
    case VexaSphereModels::Ameoba:
        return Ameoba;
    case VexaSphereModels::Pixel:
        return Pixel;
    case VexaSphereModels::Dragon:
        return Dragon;
    case VexaSphereModels::Logo:
        return Logo;
    case VexaSphereModels::Flash:
        return Flash;
    case VexaSphereModels::ChristmasGlobe:
        return ChristmasGlobe;
    case VexaSphereModels::Boss:
        return Boss;
    case VexaSphereModels::Plasma:
        return Plasma;
    case VexaSphereModels::Cipcip:
        return Cipcip;
    case VexaSphereModels::Cake:
        return Cake;
    case VexaSphereModels::Atom:
        return Atom;
    case VexaSphereModels::none:
        break;
    }
    return Generic;
}

// Turns a folder name back into a model by comparing it with each model's own text. "Generic"
// stands for none, while an unknown name gives an empty optional, so the two stay distinct. Models
// numbered above 39 are not found: the bound has to grow with the enumeration.
std::optional<VexaSphereModels> ModelFromFolder(const std::string& folder) {
    if (folder == "Generic") {
        return VexaSphereModels::none;
    }
    for (int i = 1; i <= 39; ++i) {
        const auto model = static_cast<VexaSphereModels>(i);
        if (ToString(model) == folder) {
            return model;
        }
    }
    return std::nullopt;
}

// Gives one material per pair of model and ghost flag, created on first request. Balls of the same
// model share it, so a change to the returned material shows on all of them.
std::shared_ptr<engine::Material> ShellMaterial(VexaSphereModels model, bool ghost) {
    static std::map<std::pair<int, bool>, std::shared_ptr<engine::Material>> cache;
    auto& slot = cache[{static_cast<int>(model), ghost}];
    if (slot) {
        return slot;
    }
    // Painted the first time the shell is drawn: a headless run never paints one.
    auto texture = engine::Texture2D::Deferred(256, 128, [model, ghost](engine::Texture2D& t) {
        const int width = t.Width(), height = t.Height();
        const Painter paint = PainterFor(model);
        for (int y = 0; y < height; ++y) {
            // Row and column give latitude and azimuth, taken at pixel centres. With 128 rows the
            // first lies at about -89.3 degrees, so no pixel falls exactly on a pole. The layout
            // has to agree with the sphere mesh's texture coordinates.
            const float polar = ((y + 0.5f) / height - 0.5f) * Mathf::PI;
            for (int x = 0; x < width; ++x) {
                const float azimuth = (x + 0.5f) / width * 2.0f * Mathf::PI;
                // The direction has unit length by construction, and the painters count on that in
                // their dot products and arc sines.
                const Vector3 d(std::cos(polar) * std::sin(azimuth), std::sin(polar),
                                std::cos(polar) * std::cos(azimuth));
                Color c = paint(d);
                if (ghost) {
                    c.a = 0.45f;
                }
                t.SetPixel(x, y, c);
            }
        }
    });
    slot = engine::Material::Create(ghost ? "Standard/Transparent" : "Standard");
    // If the transparent material cannot be created, a ghost falls back to the standard one.
    if (!slot) {
        slot = engine::Material::Create("Standard");
    }
    slot->SetName("Sphere_" + ToString(model));
    slot->SetMainTexture(texture);
    slot->SetFloat("_Glossiness", 0.55f);
    return slot;
}

// Makes a new material on each call, so recolouring one extra does not affect another.
std::shared_ptr<engine::Material> Flat(Color colour) {
    auto material = engine::Material::Create("Standard");
    material->SetColor(colour);
    return material;
}

engine::GameObject* AddMesh(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material) {
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

// 32 segments keep the outline of a ball 300 pixels wide (the largest a screen shows one) within a pixel of a
// circle: 960 triangles, not the 2,256 of 48 x 24. A run shows six balls at once (the player's and the five life
// balls), and a software rasterizer holds every drawn triangle's binned data until the frame is shown.
const std::shared_ptr<engine::Mesh>& ShellMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Sphere(0.5f, 32, 16);
    return mesh;
}

engine::GameObject* Child(engine::GameObject* parent, const char* name, Vector3 localPosition, Vector3 scale) {
    engine::GameObject* child = engine::GameObject::Create(name, parent->GetTransform());
    child->GetTransform()->SetLocalPosition(localPosition);
    child->GetTransform()->SetLocalScale(scale);
    return child;
}

/// A particle effect pointing up from its object, simulated in world space so a rolling ball leaves a trail.
engine::ParticleSystem* Effect(engine::GameObject* parent, const char* name, Vector3 localPosition) {
    engine::GameObject* object = Child(parent, name, localPosition, Vector3::One());
    object->GetTransform()->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f)); // the emission cone's +z points up
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles->playOnAwake = true;
    particles->looping = true;
    return particles;
}

// Puts the shell on the part itself and the extras on children. Models without a case are just the
// shell. The ghost flag changes the shell's material and leaves out the bomb's sparks; the other
// extras are built the same either way.
void BuildTire(engine::GameObject* part, VexaSphereModels model, bool ghost) {
    AddMesh(part, ShellMesh(), ShellMaterial(model, ghost));
    switch (model) {
    case VexaSphereModels::Bling: {
        // The ring the in-game controller counter-spins.
        engine::GameObject* ring = Child(part, "Ring", Vector3::Zero(), Vector3(1.12f, 0.12f, 1.12f));
        AddMesh(ring, engine::Primitives::Sphere(0.5f, 32, 8), Flat(Color(1.0f, 0.84f, 0.2f)));
        break;
    }
    case VexaSphereModels::Bomb: {
        // Child 0 the fuse (with its glowing tip), child 1 the sparks the view restarts with its effects.
        engine::GameObject* fuse = Child(part, "Fuse", Vector3(0, 0.55f, 0), Vector3(0.08f, 0.18f, 0.08f));
        AddMesh(fuse, engine::Primitives::Cube(), Flat(Color(0.55f, 0.45f, 0.3f)));
        // Position and scale are multiplied by the fuse's own. The tip becomes 0.12 by 0.119 by
        // 0.12, almost round, and sits at 0.55 + 0.18 * 0.7 = 0.676, which is where the sparks
        // start. Changing the fuse's scale distorts and moves the tip.
        engine::GameObject* tip = Child(fuse, "Tip", Vector3(0, 0.7f, 0), Vector3(1.5f, 0.66f, 1.5f));
        AddMesh(tip, engine::Primitives::Sphere(0.5f, 12, 6), Flat(Color(1.0f, 0.7f, 0.1f)));
        // A ghost bomb has no child 1, so code that reaches for the sparks has to allow for that.
        if (!ghost) {
            engine::ParticleSystem* sparks = Effect(part, "Sparks", Vector3(0, 0.68f, 0));
            sparks->startLifetime = 0.45f; // short-lived sparks: a tight burst over the fuse
            sparks->startSpeed = 1.5f;
            sparks->startSize = 0.12f;
            sparks->startColor = Color(1.0f, 0.75f, 0.2f, 1.0f);
            // With a lifetime of 0.45 seconds about 20 sparks are alive at once, well below the
            // cap of 60.
            sparks->emissionRate = 45.0f;
            sparks->shapeAngle = 55.0f;
            sparks->gravityModifier = 0.3f;
            sparks->maxParticles = 60;
        }
        break;
    }
    case VexaSphereModels::WreckingBall: {
        // An empty pivot at the ball's centre: turning it swings the weight round the ball at a
        // distance of 0.62.
        engine::GameObject* chain = Child(part, "Chain", Vector3::Zero(), Vector3::One());
        engine::GameObject* weight = Child(chain, "Weight", Vector3(0, 0.62f, 0), Vector3(0.15f, 0.25f, 0.15f));
        AddMesh(weight, engine::Primitives::Cube(), Flat(Color(0.3f, 0.3f, 0.35f)));
        break;
    }
    case VexaSphereModels::Cop: {
        // The light bar: a thin disc through the equator whose rim shows round the ball.
        engine::GameObject* bar = Child(part, "LightBar", Vector3::Zero(), Vector3(1.06f, 0.08f, 1.06f));
        AddMesh(bar, engine::Primitives::Sphere(0.5f, 32, 8), Flat(Color(0.25f, 0.25f, 0.3f)));
        auto* lights = bar->AddComponent<SphereCopLights>();
        // AddMesh above has to run first, since it adds the renderer fetched here and the grey
        // material that serves as the unlit state below.
        lights->theRenderer = bar->GetComponent<engine::MeshRenderer>();
        // The two lamp materials are created once and shared by the police balls.
        static const auto red = [] {
            auto m = engine::Material::Create("Unlit/Color");
            m->SetColor(Color(1.0f, 0.1f, 0.1f));
            return m;
        }();
        static const auto blue = [] {
            auto m = engine::Material::Create("Unlit/Color");
            m->SetColor(Color(0.15f, 0.35f, 1.0f));
            return m;
        }();
        lights->materialRed = red;
        lights->materialBlue = blue;
        lights->materialOff = lights->theRenderer->GetSharedMaterial();
        break;
    }
    case VexaSphereModels::Cake: {
        engine::GameObject* candle = Child(part, "Candle", Vector3(0, 0.58f, 0), Vector3(0.07f, 0.2f, 0.07f));
        AddMesh(candle, engine::Primitives::Cube(), Flat(Color(0.95f, 0.95f, 1.0f)));
        // The candle's scale applies here too: the flame measures about 0.084 by 0.1 by 0.084 and
        // sits at 0.58 + 0.2 * 0.7 = 0.72.
        engine::GameObject* flame = Child(candle, "Flame", Vector3(0, 0.7f, 0), Vector3(1.2f, 0.5f, 1.2f));
        AddMesh(flame, engine::Primitives::Sphere(0.5f, 10, 5), Flat(Color(1.0f, 0.8f, 0.2f)));
        break;
    }
    case VexaSphereModels::ChristmasGlobe: {
        engine::GameObject* cap = Child(part, "Cap", Vector3(0, 0.5f, 0), Vector3(0.18f, 0.1f, 0.18f));
        AddMesh(cap, engine::Primitives::Cube(), Flat(Color(0.8f, 0.8f, 0.85f)));
        // Scaled by the cap as well, which gives a flat loop of 0.108 by 0.09 by 0.045.
        engine::GameObject* loop = Child(cap, "Loop", Vector3(0, 0.9f, 0), Vector3(0.6f, 0.9f, 0.25f));
        AddMesh(loop, engine::Primitives::Sphere(0.5f, 12, 6), Flat(Color(1.0f, 0.8f, 0.3f)));
        break;
    }
    case VexaSphereModels::Atom: {
        // Three thin orbit discs through the nucleus, tilted 60 degrees apart.
        static const float tilts[3] = {0.0f, 60.0f, -60.0f};
        for (float tilt : tilts) {
            engine::GameObject* orbit = Child(part, "Orbit", Vector3::Zero(), Vector3(1.35f, 0.02f, 1.35f));
            orbit->GetTransform()->SetLocalEulerAngles(Vector3(20.0f, 0.0f, tilt));
            AddMesh(orbit, engine::Primitives::Sphere(0.5f, 32, 4), Flat(Color(0.35f, 0.85f, 1.0f)));
        }
        break;
    }
    default:
        break;
    }
}

// Adds something for two models only; for the others the body stays an empty object, which is
// still a valid part.
void BuildBody(engine::GameObject* part, VexaSphereModels model) {
    // Child 0 of the pumpkin's and the skull's body is the effect their views start (inactive until then).
    if (model == VexaSphereModels::Pumpkin) {
        engine::ParticleSystem* embers = Effect(part, "Embers", Vector3(0, 0.3f, 0));
        embers->startLifetime = 1.2f;
        embers->startSpeed = 0.6f;
        embers->startSize = 0.09f;
        embers->startColor = Color(1.0f, 0.55f, 0.1f, 1.0f);
        embers->emissionRate = 14.0f;
        embers->shapeAngle = 35.0f;
        embers->gravityModifier = -0.05f; // warm embers drift upwards
        embers->maxParticles = 40;
        embers->GetGameObject()->SetActive(false);
    } else if (model == VexaSphereModels::Skull) {
        engine::ParticleSystem* mist = Effect(part, "Mist", Vector3(0, 0.35f, 0));
        mist->startLifetime = 1.4f;
        mist->startSpeed = 0.6f;
        mist->startSize = 0.22f;
        mist->startColor = Color(0.35f, 0.95f, 0.45f, 0.85f); // ghostly green flames
        mist->emissionRate = 18.0f;
        mist->shapeAngle = 50.0f;
        mist->maxParticles = 40;
        mist->GetGameObject()->SetActive(false);
    }
}

// Imitates a shadow with a dark, see-through disc of radius 0.4. Its underside lies at -0.495,
// just above the ball's lowest point at -0.5, so it does not coincide with a floor the ball rests
// on.
engine::GameObject* ShadowCaster(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::GameObject* blob = Child(object, "Blob", Vector3(0, -0.49f, 0), Vector3(0.8f, 0.01f, 0.8f));
    auto shade = engine::Material::Create("Unlit/Transparent");
    shade->SetColor(Color(0.05f, 0.05f, 0.08f, 0.35f));
    AddMesh(blob, engine::Primitives::Sphere(0.5f, 16, 4), shade);
    return object;
}

/// The place badge: a small world-space canvas above the ball with the place, its suffix and, for the leader, the
/// crown. Sizes are UI units; the canvas is scaled so that 260 units span one metre (a ball's width).
engine::GameObject* PositionDisplay(const std::string& name) {
    constexpr float METRES_PER_UNIT = 1.0f / 260.0f;
    constexpr float HEIGHT_ABOVE_CENTRE = 0.95f; // metres: clear of the ball's top
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* display = object->AddComponent<PlayerPositionSphereDisplay>();
    engine::GameObject* root = engine::GameObject::Create("Canvas", object->GetTransform());
    root->SetLayer(Layers::UI());
    auto* rect = root->AddComponent<engine::RectTransform>();
    // At 260 units per metre the canvas measures about 0.85 by 0.42 metres.
    rect->SetSizeDelta({220.0f, 110.0f});
    root->GetTransform()->SetLocalPosition({0.0f, HEIGHT_ABOVE_CENTRE, 0.0f});
    root->GetTransform()->SetLocalScale(Vector3::One() * METRES_PER_UNIT);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    display->canvas = canvas;
    engine::GameObject* pill = UIKit::Rect(root, "Background", {0.5f, 0.5f}, {0, 0}, {200, 96});
    UIKit::Image(pill, UIStyle::SPRITE_PILL, UIKit::Hex(UIStyle::PILL));
    // The number ends and the suffix starts just right of the middle, so "1st" and "11th" both sit about centred.
    display->positionText = UIKit::Label(root, "Position", "", 80, Color::White(), {-45, -2}, {100, 96},
                                         {.align = engine::TextAnchor::MiddleRight, .outline = true});
    // The number's box ends at -45 + 50 = 5 and this one begins at 42 - 35 = 7, which leaves a gap
    // of 2 units between the texts. Moving one box means moving the other.
    display->positionSufixText = UIKit::Label(root, "Sufix", "", 40, Color::White(), {42, 14}, {70, 60},
                                              {.align = engine::TextAnchor::MiddleLeft, .outline = true});
    display->positionIcon = UIKit::Rect(root, "Crown", {0.5f, 0.5f}, {0, 86}, {96, 80});
    UIKit::Image(display->positionIcon, UIStyle::ICON_CROWN, Color::White(), UIKit::WHOLE);
    // Starts hidden to match positionIconVisible; RefreshText shows the crown once the position is
    // 1.
    display->positionIcon->SetActive(false);
    return object;
}

} // namespace

// Checks the fixed names or the folder, not the part name after the slash. "Melon/Wheel_1"
// therefore passes here, and LoadSpherePart still returns null for it.
bool SpherePartLibrary::Exists(const std::string& path) {
    if (path == "SphereShadowCaster" || path == "SpherePlayerNameDisplay" || path == "SpherePlayerPositionDisplay") {
        return true;
    }
    const size_t slash = path.find('/');
    if (slash == std::string::npos) {
        return false;
    }
    std::string folder = path.substr(0, slash);
    // Cuts the six characters of " Ghost" off the end, so "Melon Ghost" becomes "Melon". Requiring
    // more than six characters keeps a folder named just " Ghost" from turning into an empty name.
    if (folder.size() > 6 && folder.compare(folder.size() - 6, 6, " Ghost") == 0) {
        folder.resize(folder.size() - 6);
    }
    return ModelFromFolder(folder).has_value();
}

// Reports an unknown path as an error, then leaves the building to LoadSpherePart. The result can
// still be null, so callers have to check it.
engine::GameObject* SpherePartLibrary::LoadPart(const std::string& name, const std::string& path) {
    if (!Exists(path)) {
        engine::Log::Error("[SpherePartLibrary] PART '", name, "' NOT FOUND at Resources/Prefabs/_Spheres/", path);
        return nullptr;
    }
    return LoadSpherePart(name, path);
}

// Repeats the path checks because it can be called without LoadPart. Failures are logged as
// warnings and give null.
engine::GameObject* SpherePartLibrary::LoadSpherePart(const std::string& name, const std::string& path) {
    if (path == "SphereShadowCaster") {
        return ShadowCaster(name);
    }
    if (path == "SpherePlayerNameDisplay") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<PlayerNameSphereDisplay>();
        return object;
    }
    if (path == "SpherePlayerPositionDisplay") {
        return PositionDisplay(name);
    }
    const size_t slash = path.find('/');
    if (slash == std::string::npos) {
        engine::Log::Warning("[ResourceHandler] Sphere part not found: Prefabs/_Spheres/", path);
        return nullptr;
    }
    std::string folder = path.substr(0, slash);
    const std::string part = path.substr(slash + 1);
    const bool ghost = folder.size() > 6 && folder.compare(folder.size() - 6, 6, " Ghost") == 0;
    if (ghost) {
        folder.resize(folder.size() - 6);
    }
    const std::optional<VexaSphereModels> model = ModelFromFolder(folder);
    if (!model) {
        engine::Log::Warning("[ResourceHandler] Sphere part not found: Prefabs/_Spheres/", path);
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create(name);
    // rfind with position 0 tests for a prefix, so whatever follows "Tire_", "Body_" or "Core_" is
    // ignored. A core gets no content and is returned as an empty object.
    if (part.rfind("Tire_", 0) == 0) {
        BuildTire(object, *model, ghost);
    } else if (part.rfind("Body_", 0) == 0) {
        BuildBody(object, *model);
    } else if (part.rfind("Core_", 0) != 0) {
        // The object was created before the part's kind was known, so it is removed again here to
        // keep a failed load from leaving an empty object in the scene.
        engine::Object::DestroyImmediate(object);
        engine::Log::Warning("[ResourceHandler] Sphere part not found: Prefabs/_Spheres/", path);
        return nullptr;
    }
    return object;
}

} // namespace Vexa
