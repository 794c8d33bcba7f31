#pragma once
// The early prototype's bag of static helpers: device type and screen density, file-name suffixes, vectors,
// colours, rounding, text forms of vectors and time spans, box alignment, layers, a directory listing, and the
// touch-reading functions of its touch handler. The reference-screen touch scaling is inherited from the player
// ball's UtilsOld, so both games scale swipes the same way.

#include "ball/UtilsOld.h"

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class GameObject;
struct Touch;
} // namespace engine

namespace Vexa::Prototype {

/// Static helpers of the prototype.
class UtilsOld : public Vexa::UtilsOld {
public:
    /// Touch phase as the prototype reads it.
    enum class TouchState : int32_t { unknown = -1, touchNone = 0, touchBegin = 1, touchMove = 2, touchEnd = 3 };
    /// A time span with millisecond resolution (days, hours, minutes, seconds and milliseconds of it).
    using TimeSpan = std::chrono::milliseconds;

    static constexpr const char* kUnknown = "unknown";
    static constexpr const char* kIphone = "iphone";
    static constexpr const char* kIpad = "ipad";
    static constexpr const char* kIphone5 = "iphone5";
    static constexpr float ipadRatio = 1.3333334f;       ///< Width / height.
    static constexpr float iphoneRatio = 1.5f;           ///< Width / height.
    static constexpr float iphone5Ratio = 1.775f;        ///< Width / height.
    static constexpr float iphone5Ratio169 = 1.7777778f; ///< Width / height.
    static constexpr float ipadDPI = 130.0f;             ///< Dots per inch of the density ratio's base.

    /// The directory listing being built by ListDirectory.
    static inline std::string outputListDir;
    /// True when running as the engine's editor would (the debug spawn object and the gesture simulator act).
    static inline bool isEditor = false;

    // Device.
    /// "iphone", "ipad", "iphone5" or "unknown" from the screen's width / height.
    static std::string getDeviceType();
    /// A high-density screen of a known device type.
    static bool isRetinaDevice();
    /// Screen width over 1366 pixels.
    static bool isHighResDevice();
    /// Screen density, dpi; 160 when the platform's value is below 100 or above 1500.
    static float GetDPI();
    /// Density relative to 130 dpi; 160 / 130 when the platform's value is unusable.
    static float GetDPIratio();

    // File names.
    /// "~ipad", "~iphone" or "~iphone5" (empty for an unknown device) followed by "@2x" on retina screens.
    static std::string getFileNameDeviceSuffix();
    /// The name without any "@2x", "~ipad", "~iphone5" or "~iphone".
    static std::string stripFileNameDeviceSuffix(std::string fileName);
    /// The name without any "@1x", "@2x" or "@4x".
    static std::string stripFileNameMultiplierDeviceSuffix(std::string fileName);
    /// "@1x", "@2x" or "@4x" by device type and density.
    static std::string NO_USE_getFileNameMultiplierDeviceSuffix();

    // Vectors.
    /// (v.x, v.y, 0).
    static engine::Vector3 vector2ToVector3(engine::Vector2 v);
    /// Where the camera's ray through the screen point meets the plane, at the signed ray distance.
    static engine::Vector3 getScreenPointOnPlane(engine::Vector3 scrPoint, const engine::Plane& plane,
                                                 const engine::Camera& cam);
    /// Each component through RoundFloat.
    static engine::Vector3 RoundVector3(engine::Vector3 vector, int decimals);
    /// Each component through the float roundZecimals.
    static engine::Vector3 roundZecimals(engine::Vector3 vector, int zecimals);
    /// Per component: the minimum below it, else the maximum above it.
    static engine::Vector3 ClampVector3(engine::Vector3 vector, engine::Vector3 minim, engine::Vector3 maxim);
    /// Distance from the point to the line through the ray's origin along its direction, metres.
    static float DistanceToRay(engine::Vector3 X0, const engine::Ray& ray);

    // Colours.
    /// r, g, b moved toward 1 by the amount; unchanged when any channel would exceed 1.
    static engine::Color lightenColor(engine::Color col, float amount);
    /// r, g, b moved toward the grey 0.3 r + 0.6 g + 0.1 b by the amount (not clamped).
    static engine::Color DesaturateColor(engine::Color col, float amount);
    /// HSV to RGB, hue in degrees.
    static engine::Color ColorFromHSV(float h, float s, float v, float a = 1.0f);
    /// The colour with that alpha.
    static engine::Color SetAlpha(engine::Color color, float alpha);
    /// r * 65536 + g * 256 + b.
    static int ColorToInt(engine::Color32 colorRGB);
    /// The colour of r * 65536 + g * 256 + b, alpha 255.
    static engine::Color32 IntToColor(int colorINT);
    /// Six upper-case hexadecimal digits RRGGBB.
    static std::string ColorToHex(engine::Color32 color);
    /// The colour of RRGGBB, alpha 255; black for a text that is not six hexadecimal digits.
    static engine::Color32 HexToColor(std::string_view hex);

    // Rounding.
    /// Rounded to the decimals, halves to even.
    static float RoundFloat(float number, int decimals);
    /// Rounded half to even on the scale 10 x zecimals (2 gives steps of 0.05).
    static float roundZecimals(float number, int zecimals);

    // Text.
    /// "x;y;z" with fixed decimals.
    static std::string Vector3ToString(engine::Vector3 vector, int decimals);
    /// "w;x;y;z" with fixed decimals.
    static std::string QuaternionToString(engine::Quaternion quaternion, int decimals);
    /// The vector of "x;y;z"; zero with a log line for any other text.
    static engine::Vector3 StringToVector3(std::string_view text);
    /// The rotation of "w;x;y;z"; the identity with a log line for any other text.
    static engine::Quaternion StringToQuaternion(std::string_view text);
    /// "days,hours,minutes,seconds" and ",milliseconds" when they are not 0.
    static std::string EncodeTimeSpan(TimeSpan timeSpan);
    /// Reads EncodeTimeSpan's form; zero and false for a text with fewer than four parts or a non-number.
    static bool DecodeTimeSpan(std::string_view encoded, TimeSpan& timeSpan);
    /// The encoded spans joined by the separator.
    static std::string EncodeTimeSpanList(const std::vector<TimeSpan>& timeSpanList, char separator);
    /// Decodes every non-empty part; a part that fails is skipped and makes the result false.
    static bool DecodeTimeSpanList(std::string_view encoded, std::vector<TimeSpan>& timeSpanList, char separator);

    // Time.
    /// Minutes, seconds and hundredths of a time in seconds rounded to two decimals.
    static void GetSplitedTime(float time, int& minutes, int& seconds, int& hundreds);

    // Boxes.
    /// The box turned by Euler angles, its centre shifted by half a unit where the turned odd sizes call for it.
    static engine::Bounds Rotate90Bounds(engine::Bounds bounds, engine::Vector3 toRotate);
    /// Length of the box's size.
    static float GetBoundsDiagonal(const engine::Bounds& bounds);
    /// Equal centres and sizes within a squared distance of 1e-10.
    static bool AreEqualBounds(const engine::Bounds& boundsA, const engine::Bounds& boundsB);
    /// A box with the same centre and size.
    static engine::Bounds CopyOfBounds(const engine::Bounds& bounds);

    /// Axis of a box alignment.
    enum class AlignAxis { X = 0, Y = 1, Z = 2 };
    /// Where a box goes against another along one axis.
    enum class AlignMode { LeftOut, LeftIn, Center, RightIn, RightOut };
    /// align's centre with the axis coordinate placed against alignTo by the mode.
    static engine::Vector3 GetPositionAlign(const engine::Bounds& align, const engine::Bounds& alignTo, AlignAxis axis,
                                            AlignMode mode);
#define VEXA_PROTOTYPE_ALIGN(AXIS, MODE)                                                                               \
    /** align's centre placed MODE of alignTo along AXIS. */                                                           \
    static engine::Vector3 GetPositionAlign##AXIS##MODE(const engine::Bounds& align, const engine::Bounds& alignTo) {  \
        return GetPositionAlign(align, alignTo, AlignAxis::AXIS, AlignMode::MODE);                                     \
    }
#define VEXA_PROTOTYPE_ALIGN_AXIS(AXIS)                                                                                \
    VEXA_PROTOTYPE_ALIGN(AXIS, LeftOut)                                                                                \
    VEXA_PROTOTYPE_ALIGN(AXIS, LeftIn)                                                                                 \
    VEXA_PROTOTYPE_ALIGN(AXIS, Center)                                                                                 \
    VEXA_PROTOTYPE_ALIGN(AXIS, RightIn)                                                                                \
    VEXA_PROTOTYPE_ALIGN(AXIS, RightOut)
    VEXA_PROTOTYPE_ALIGN_AXIS(X)
    VEXA_PROTOTYPE_ALIGN_AXIS(Y)
    VEXA_PROTOTYPE_ALIGN_AXIS(Z)
#undef VEXA_PROTOTYPE_ALIGN_AXIS
#undef VEXA_PROTOTYPE_ALIGN

    // Layers.
    /// The object's layer bit is set in the mask (as a signed 32-bit test, so layer 31 never counts).
    static bool IsInLayerMask(const engine::GameObject* obj, int32_t mask);
    /// Sets the layer on the object and its descendants, skipping subtrees already on it.
    static void ChangeLayerRecursive(engine::GameObject* targetObject, int newLayer);

    // Files.
    /// An indented listing of the folder with the sizes of its files in megabytes.
    static std::string ListDirectory(const std::string& path);

    // Touch reading (button 0 left, 1 right).
    /// Phase of the first touch, else of the mouse button.
    static TouchState getTouchState(int mouseButton);
    /// Position of the first touch, else of the mouse while the button is involved this frame, else zero.
    static engine::Vector2 getTouchPositionVector2(int mouseButton);
    /// The same as a 3D vector (z 0).
    static engine::Vector3 getTouchPositionVector3(int mouseButton);
    /// The engine's touch count; without touches 1 while the left button is held.
    static int getTouchCount();
    /// Copies the touch of that finger into theTouch (cleared first); false when there is none.
    static bool getTouchForFingerId(int fingerId, engine::Touch& theTouch);
};

} // namespace Vexa::Prototype
