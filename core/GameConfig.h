#pragma once
// Compiled-in tuning of the ball, camera and input, the names of the engine layers the game uses with their
// masks, the input sources the input kit enables, and the developer-mode switch.

#include <cstdint>

namespace Vexa {

/// Process-wide tuning; isPVPGame switches the computed camera and input values.
class GameConfig {
public:
    static inline bool isPVPGame = false;
    static inline int INPUT_TYPE = 1;
    static inline float BALL_MASS = 5.0f; ///< Kilograms.
    static inline float BALL_DRAG = 0.2f; ///< Linear drag, 1/s.
    static inline bool CAMERA_LOCK = false;
    static inline float CAMERA_DISTANCE_MAX = 2000.0f;  ///< Metres.
    static inline float CAMERA_VERTICAL_OFFSET = -0.5f; ///< Metres.
    static inline float TOPSPEED_MIN = 16.0f;           ///< Metres per second.
    static inline float TOPSPEED_MAX = 22.0f;           ///< Metres per second.
    static inline float HANDLING_MIN = 0.9f;
    static inline float HANDLING_MAX = 1.5f;
    static inline float VELOCITY_LIMIT = 30.0f;      ///< Metres per second.
    static inline float FORCE_LIMIT_GROUND = 600.0f; ///< Newtons.
    static inline float NOTHANKSDELAY = 2.0f;        ///< Seconds before "NO THANKS" buttons appear.

    /// Developer mode (--developer or a debug build): only then may the hidden developer menu open.
    static inline bool developerMode =
#ifdef NDEBUG
        false;
#else
        true;
#endif

    /// Puts every value above back to what this build starts with: a new launch in the same process (the
    /// end-to-end tests launch many times) must not play with the tuning an earlier one set, such as the
    /// play-test's.
    static void RestoreBuildValues();

    static float CAMERA_DISTANCE() {
        return isPVPGame ? 7.0f : 5.0f;
    } ///< Metres.
    static float CAMERA_ANGLE_VERTICAL() {
        return isPVPGame ? 30.0f : 26.0f;
    } ///< Degrees.
    static float INPUT_SENSITIVITY() {
        return isPVPGame ? 2.0f : 1.0f;
    }
    static float FORCE_POWER_GROUND() {
        return 3.5f * INPUT_SENSITIVITY();
    }
    static float FORCE_POWER_AIR() {
        return 0.4f * INPUT_SENSITIVITY();
    }
    static float TORQUE_POWER_AIR() {
        return 0.3f * INPUT_SENSITIVITY();
    }
    static float FORCE_POWER_SLIPPERY() {
        return 0.25f * INPUT_SENSITIVITY();
    }
    static float TORQUE_POWER_SLIPPERY() {
        return 1.5f * INPUT_SENSITIVITY();
    }
};

/// Layer numbers of the engine's layer table, looked up by name once.
class Layers {
public:
    static int Default();
    static int Obstacle();
    static int TerrainStatic();
    static int TerrainDynamic();
    static int Enemy();
    static int VexaSphere();
    static int VexaSphereUITransition();
    static int VexaSphereUIFinal();
    static int VexaSphereGhost();
    static int UI3D();
    static int UI();
    static int UIMap();
    static int UIBackground();
    static int UI3DGame();
    static int SeparatePhysics();

    static int32_t Ground();
    static int32_t MovingObjects();
    static int32_t Level();
    static int32_t UI_ONLY();
    static int32_t UI_AND_UI3D();
    static int32_t LightCullingMask();

    /// The number of a layer name in the project's layer table; -1 when absent.
    static int NameToLayer(const char* name);
};

/// Which input sources the input kit enables.
class InputConfig {
public:
    static inline bool useTouchInput = true;
    static inline bool useTrackpadTouchInput = false;
    static inline bool useMouseInput = true;
    static inline bool useKeyboardInput = false;
    static inline bool useDPadInput = false;
};

} // namespace Vexa
