#pragma once

#include "entities/NodeAttachment.h"

namespace Cindral::Dungeon::Entities {

// The enemy cross turret's node, in its least form: a map object under the kind's own class, which the
// warning rule looks for; its record, skills and the rest come with the kinds work.
class NodeVexilTurretCross : public NodeAttachment {
public:
    std::shared_ptr<Saves::ISavedInjectable> Data() const override { return nullptr; }
    void Data(std::shared_ptr<Saves::ISavedInjectable>) override {}
};

} // namespace Cindral::Dungeon::Entities
