#pragma once

#include "tasks/battle/TurnEntity.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle {

// The turn entry of one unit. Saved by the GUID text of the unit's scene node; Load finds the
// unit again through the registry. Its tasks are the unit's turn begin, the turn itself (under the
// player or the unit's behaviour tree) and the turn end, each made new on every call.
class TurnEntityControllable : public TurnEntity, public std::enable_shared_from_this<TurnEntityControllable> {
public:
    TurnEntityControllable() = default;
    // Stores the unit and its node's GUID; the initiative is the unit's initiative attribute,
    // truncated and times 100 (0 without a unit).
    explicit TurnEntityControllable(Entities::INodeControllable* unit);

    std::string nodeControllableGuid;

    Entities::INodeControllable* NodeControllable() const { return nodeControllable; }
    // Also rewrites nodeControllableGuid.
    void NodeControllable(Entities::INodeControllable* unit);
    void SetInitiative(std::int32_t value) { initiative = value; }

    // The stored initiative; for the first execution (0) of a unit not on the player's side, in
    // the battle's first full turn (or before it), the enemy's first-strike level times 50000 is
    // added, so the whole enemy side acts before (or after) the player's units.
    int GetInitiative(int nbExecution) const override;

    void Load() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Blackbox::Tasks::ITask> CreateTaskBegin() override;
    std::shared_ptr<Blackbox::Tasks::ITask> CreateTask() override;
    std::shared_ptr<Blackbox::Tasks::ITask> CreateTaskEnd() override;

private:
    // The entry as its tasks hold it: shared with its owner, or only pointed at when no shared
    // pointer owns it.
    std::shared_ptr<TurnEntityControllable> Self();

    Entities::INodeControllable* nodeControllable = nullptr;
};

} // namespace Cindral::Dungeon::Battle
