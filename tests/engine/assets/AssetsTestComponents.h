/*
 * Gives the assets tests types whose field lists name what is stored and copied, while members
 * left off the lists record what happened to a particular copy. A fixture calls
 * RegisterTestComponents before it reads or copies templates, so that the type names in them can
 * be resolved.
 */
#pragma once
// Small components and records for the assets tests: references of every form, a shared mesh-like asset, and
// hooks that show when Awake ran relative to the fields being set.

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldList.h"

#include <memory>
#include <vector>

namespace assetstest {

struct TestMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;
    static engine::FieldList<TestMesh> Fields() {
        return engine::FieldList<TestMesh>("TestMesh")
            .Add("vertices", &TestMesh::vertices)
            .Add("indices", &TestMesh::indices);
    }
};

// A plain record inside a component's list, so a reference here is reached only by going through
// the list's elements.
struct Waypoint {
    engine::Ref<engine::GameObject> target;
    float wait = 0; // seconds
    static engine::FieldList<Waypoint> Fields() {
        return engine::FieldList<Waypoint>("Waypoint").Add("target", &Waypoint::target).Add("wait", &Waypoint::wait);
    }
};

class Follower : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<Follower> partner;
    engine::Transform* anchor = nullptr;
    engine::Ref<engine::GameObject> outside;
    std::vector<Waypoint> route;
    float speed = 1; // m/s
    // -1 means Awake has not run. After Awake, 7 for a stored speed of 7 shows that the fields
    // were set first; the default of 1 would show that they were not.
    float speedAtAwake = -1;
    int enables = 0;

    void Awake() override { speedAtAwake = speed; }
    void OnEnable() override { ++enables; }

    // speedAtAwake and enables stay off the list: a copy must start at -1 and 0, not with its
    // source's values.
    static engine::FieldList<Follower> Fields() {
        return engine::FieldList<Follower>("Follower")
            .Add("target", &Follower::target)
            .Add("partner", &Follower::partner)
            .Add("anchor", &Follower::anchor)
            .Add("outside", &Follower::outside)
            .Add("route", &Follower::route)
            .Add("speed", &Follower::speed);
    }
};

class MeshHolder : public engine::Component {
public:
    std::shared_ptr<TestMesh> mesh;
    static engine::FieldList<MeshHolder> Fields() {
        return engine::FieldList<MeshHolder>("MeshHolder").Add("mesh", &MeshHolder::mesh);
    }
};

/// A component without a field list.
class Marker : public engine::Component {};

/// A component nobody registers.
class Unlisted : public engine::Component {};

// Unlisted must stay out, since a test expects a copy to drop it.
inline void RegisterTestComponents() {
    engine::ComponentRegistry::Register<Follower>();
    engine::ComponentRegistry::Register<MeshHolder>();
    engine::ComponentRegistry::Register<Marker>();
}

} // namespace assetstest
