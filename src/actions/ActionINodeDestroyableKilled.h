#pragma once

#include "blackbox/Action.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Actions {

// The action that kills one destroyable: the unit dies (INodeDestroyable::Die). Kinds hand out
// their own (a kind that frees its cells, plays its own death). Noted as
// "<action class> <unit>"; the death presentation comes with the unit actions work.
class ActionINodeDestroyableKilled : public Blackbox::Actions::Action {
public:
    explicit ActionINodeDestroyableKilled(Entities::INodeDestroyable* node) : node(node) {}

    Entities::INodeDestroyable* GetNode() const { return node; }
    void ManageGameEffects() override;
    void ManageSteps() override {}

protected:
    virtual std::string Kind() const { return "ActionINodeDestroyableKilled"; }

private:
    Entities::INodeDestroyable* node = nullptr;
};

} // namespace Cindral::Dungeon::Actions
