#pragma once

#include "entities/AreaTriggerDataMb.h"
#include "framework/Triggers/ISetupable.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Entities {

class AreaTriggerGroundTrap;

// The placement component of a ground trap.
//
// Scene fields, beside the shared ones: "node" (path of the trap's object below this one, "."
// for this object; none: no trap).
class AreaTriggerGroundTrapDataMb : public AreaTriggerDataMb, public Brasswick::Triggers::ISetupable {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Without a trap: a warning naming this object, and nothing else. Otherwise the trap's data
    // is set up from this component.
    void Setup() override;
    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }

    // Moves this object to the trap's position (nothing without one). An authoring aid.
    void OnInspectorGUI();

    AreaTriggerGroundTrap* GetNode() const;
    void SetNode(AreaTriggerGroundTrap* value);

private:
    mutable Brasswick::Engine::ObjectRef<AreaTriggerGroundTrap> node;
    std::string nodePath;
};

} // namespace Cindral::Dungeon::Entities
