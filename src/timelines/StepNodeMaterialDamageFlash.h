#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Dungeon::Timelines {

// The hit flash of a unit's model: its material part's DamageFlash ("_DamageFlash" from 0 to 1,
// restarted by a second flash); done at once, the flash runs on. The part is the renderer's
// plain model material part, or else its first material part of any kind (the enemy and squad
// parts flash the same way). Nothing, silently, without a unit, a renderer or a material part.
class StepNodeMaterialDamageFlash : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    explicit StepNodeMaterialDamageFlash(Entities::Node* node);

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
