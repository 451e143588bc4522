/*
 * Keeps only a pointer to the object, so a forward declaration is enough; with no steps queued,
 * the action shows nothing itself.
 */
#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Dungeon::Actions {

// Wakes an awakable object.
class ActionINodeAwakableActivate : public Blackbox::Actions::ActionItem<Entities::INodeAwakable*> {
public:
    explicit ActionINodeAwakableActivate(Entities::INodeAwakable* item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
