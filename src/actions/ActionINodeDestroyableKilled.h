#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Actions {

// The death of one destroyable: unless the death keeps them (SetWalkable false), the unit's
// cells are freed with a grid rescan, then the unit dies (INodeDestroyable::Die). No steps of
// its own; the kinds' deaths add their presentation.
class ActionINodeDestroyableKilled : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    explicit ActionINodeDestroyableKilled(Entities::INodeDestroyable* node);

    Entities::INodeDestroyable* GetNode() const { return item; }
    void ManageGameEffects() override;
    void ManageSteps() override {}
    // Whether the death frees the unit's cells.
    virtual bool SetWalkable() { return true; }

protected:
    // The waits and steps the deaths share, all on the action's own lane: the end of the dying
    // hurt animation (left out, with one warning, for a unit without a Node); the death trigger,
    // held until the animation state ends; the selection marker hidden.
    void AppendWaitDeathEnd();
    void AppendDeathTrigger();
    void AppendUnselect(Entities::INode* node);
    // The three above in that order: the default death's presentation.
    void AppendDefaultDeathSteps();
};

} // namespace Cindral::Dungeon::Actions
