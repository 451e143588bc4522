#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Data {

// Forces its holder to aim at one unit, named by its GUID so the link survives a save. Held
// copies end with the holder's turn. A holder keeps at most one.
class BuffAggroTarget : public BuffClass<BuffAggroTarget>, public virtual IBuffSingleton {
public:
    std::string targetGuid;

    // The live unit registered under `targetGuid`; null when the text is absent or no GUID,
    // or when no such unit is registered: callers treat it as no target.
    Entities::INodeDestroyable* Target() const;
    // Stores the GUID text of the unit's identity; no unit stores the empty text.
    void SetTarget(const Entities::INodeDestroyable* unit);

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
