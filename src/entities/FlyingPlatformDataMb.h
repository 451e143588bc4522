#pragma once

#include "entities/PlatformDataMb.h"
#include "framework/Triggers/ISetupable.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Entities {

class FlyingPlatform;

// The placement component of a flying platform.
//
// Scene fields, beside the shared ones: "node" (path of the platform's object below this one,
// "." for this object; none: no platform),
// "pathContainer" (path of the object holding the route points, below this one; none: no
// routes), "activateEveryFullTurn" (bool).
class FlyingPlatformDataMb : public PlatformDataMb, public Brasswick::Triggers::ISetupable {
public:
    // Resolved at set-up.
    Brasswick::Engine::Transform* pathContainer = nullptr;
    bool activateEveryFullTurn = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Nothing without a platform; otherwise the platform takes this placement's settings and
    // carries the set-up-able objects placed below it.
    void Setup() override;
    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }

    FlyingPlatform* GetNode() const;
    void SetNode(FlyingPlatform* value);

private:
    Brasswick::Engine::GameObject* FindBelow(const std::string& path) const;

    mutable Brasswick::Engine::ObjectRef<FlyingPlatform> node;
    std::string nodePath;
    std::string pathContainerPath;
};

} // namespace Cindral::Dungeon::Entities
