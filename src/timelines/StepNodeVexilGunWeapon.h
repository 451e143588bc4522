#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

namespace Brasswick::Rendering {
class NodeRenderer3D;
}

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
class NodeRendererMaterialVexilGun;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// What the gun platforms' weapon steps share: when the step starts, the kind's gun material part
// on the unit's renderer loads (glow up, charge effects on) or unloads (glow down, effects off);
// done at once, the glow tweens on. A unit gone, without a renderer or without the part: one
// error, done the frame after.
class StepNodeVexilGunWeapon : public Blackbox::Steps::Step {
public:
    Entities::Node* GetUnit() const { return unit.Get(); }
    bool IsLoad() const { return load; }

protected:
    StepNodeVexilGunWeapon(Entities::INode* node, bool load);

    // The kind's own gun part on the renderer; null when it has none.
    virtual Entities::NodeRendererMaterialVexilGun* FindGun(const Brasswick::Rendering::NodeRenderer3D& renderer) const = 0;

    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::Node> unit;
    bool load;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
