#pragma once
// The authoring kit the career levels are written with: it lays a track piece after piece, each anchored by its
// start to the end of the piece before (or, for a jump or a drop, offset from it), and places spawnpoints, coins,
// keys, portals, the start and the finish on the pieces' top surfaces. The result is an ordinary authoring tree
// under "LEVEL", written as a level source with LevelBaker::WriteSource; the sources are what the bake reads.

#include "core/CollectableTypes.h"
#include "geometry/LevelItem.h"
#include "level/TerrainAppearance.h"

#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Vexa {

class LevelTerrain;

/// Builds one level's authoring tree.
class LevelDesigner {
public:
    /// Kinds of ground a piece can be.
    enum class Ground { Normal, Slippery, Temporary };

    /// Starts a level: the root, the dummy start and a first flat piece of the length and width, metres; the
    /// first piece's open start gets a rounded cap unless capStart is false (a segment that joins another).
    LevelDesigner(float firstLength, float width, bool capStart = true);

    /// The middle of the last piece's top at its end, and the unit direction the track runs there.
    struct End {
        engine::Vector3 position;
        engine::Vector3 ahead;
    };

    /// A straight piece of the length, rising by rise metres (negative drops), continuing the track; a drop of
    /// more than a metre is laid as a ramp whose top scrolls towards the ball.
    LevelItem* Straight(float length, float rise = 0.0f, Ground ground = Ground::Normal);
    /// A bend of the angle (positive turns right), radius of the centre line, metres.
    LevelItem* Curve(float degrees, float radius, float rise = 0.0f, Ground ground = Ground::Normal);
    /// A straight of the length whose twist takes the track's sideways tilt back to level, when it is tilted by
    /// more than half a degree (a bend that climbs or drops hands on a tilt that would roll a resting ball off the
    /// low edge); null when the track is level already.
    LevelItem* Unroll(float length);
    /// Twists the last piece along its length so that it lies level across at the fraction along it (its end by
    /// default), when it ends tilted by more than half a degree; the course keeps its length.
    void LevelLastPiece(float levelAt = 1.0f);
    /// The track's sideways tilt at the end of what was laid so far, degrees (positive: its right edge is higher).
    float Roll();
    /// A width change to the new width over 2 m.
    LevelItem* Narrow(float newWidth);
    /// A straight pipe of the length (its diameter is the track width).
    LevelItem* Pipe(float length, float rise = 0.0f);
    /// The next piece starts this far ahead (gap, metres) and this much higher (negative: a drop).
    void Gap(float gap, float height);
    /// A spawnpoint on the last piece at the fraction along it.
    void Spawnpoint(float along = 0.5f);
    /// A row of collectables (coins unless the group holds another kind) along the last piece from one fraction to
    /// another, at the fraction across.
    void Coins(int count, float fromAlong, float toAlong, float across = 0.5f,
               CollectableGroups group = CollectableGroups::Group0);
    /// A key of the difficulty on the last piece.
    void Key(int difficulty, float along = 0.5f, float across = 0.5f);
    /// The place of the bonus-level portal on the last piece.
    void BonusPortal(float along = 0.5f);
    /// The place of the world gate (the environment portal) on the last piece at the fraction along it.
    void WorldGate(float along = 0.5f);
    /// The finish on the last piece's end, with a last stretch through the gate; writes the camera path. capEnd
    /// false leaves the end open (a segment that another joins); lift raises the finish point above the last
    /// piece's top, metres (a run-out laid that much lower, under the next segment's first piece).
    void Finish(bool capEnd = true, float lift = 0.0f);
    /// Ends the course at a roulette: the wheel just past the last piece's end with its top level with the
    /// track's, and the finish point on the wheel's middle; writes the camera path.
    void Roulette();

    /// Where the track laid so far ends.
    End EndOfTrack();
    /// The camera path's points so far, in laying order (four on each piece), world space.
    const std::vector<engine::Vector3>& CameraPoints() const { return cameraPoints; }

    /// The root "LEVEL".
    engine::GameObject& Root() { return *root; }
    /// Track width of the next pieces, metres.
    float width;
    /// Look of the next terrain pieces.
    TerrainAppearance appearance = TerrainAppearance::Normal;

private:
    template <class T> T* Add(const std::string& name);
    void Attach(LevelItem* item);
    /// Anchors a marker on the last piece's top and stands it upright along the path.
    void PlaceOnTop(LevelItem* marker, float along, float across, float lift = 0.0f);
    LevelItem* AddTerrain(Ground ground, float length, float rise, float degrees, float radius, float twist = 0.0f);
    void RecordCameraPoints(LevelItem* piece);
    /// A rounded cap on a piece's open end (surface 0 its start, 1 its end).
    void Cap(LevelItem* piece, int surface);
    void WriteCameraPath();

    /// A sideways tilt smaller than this is level enough, degrees.
    static constexpr float LEVEL_ENOUGH = 0.5f;

    engine::GameObject* root = nullptr;
    LevelItem* last = nullptr;
    engine::Vector3 pendingOffset;
    int nextId = 1;
    std::vector<engine::Vector3> cameraPoints;
};

} // namespace Vexa
