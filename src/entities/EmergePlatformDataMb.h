#pragma once

#include "entities/PlatformDataMb.h"
#include "framework/Triggers/ISetupable.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Entities {

class EmergePlatform;

// The placement component of an emerging platform.
//
// Scene fields, beside the shared ones: "node" (path of the platform's object below this one,
// "." for this object; none: no platform).
class EmergePlatformDataMb : public PlatformDataMb, public Brasswick::Triggers::ISetupable {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Nothing without a platform; otherwise the platform takes this placement's settings and
    // carries the set-up-able objects placed below it.
    void Setup() override;
    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }

    EmergePlatform* GetNode() const;
    void SetNode(EmergePlatform* value);

private:
    Brasswick::Engine::GameObject* FindBelow(const std::string& path) const;

    mutable Brasswick::Engine::ObjectRef<EmergePlatform> node;
    std::string nodePath;
};

} // namespace Cindral::Dungeon::Entities
