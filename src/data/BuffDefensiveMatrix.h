#pragma once

#include "data/Buff.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Data {

// Lets its holder dodge the attacks of one unit, named by its GUID so the link survives a save:
// a hit from that unit is dodged when a percentage draw is at most `dodgePercent`. Held copies
// last until the timeline takes them away.
class BuffDefensiveMatrix : public BuffClass<BuffDefensiveMatrix> {
public:
    std::string targetGuid;
    float dodgePercent = 100.0f;

    // The live unit registered under `targetGuid`; null when the text is absent or no GUID,
    // or when no such unit is registered.
    Entities::INodeSkillable* Target() const;
    // Stores the GUID text of the unit's identity; no unit stores the empty text.
    void SetTarget(const Entities::INodeSkillable* unit);

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
