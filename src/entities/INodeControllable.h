#pragma once

#include "data/IEquipable.h"
#include "entities/INodeLumivellable.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSaveable.h"
#include "entities/INodeSkillable.h"
#include "platform/util/Guid.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace Brasswick::Engine {
class Material;
class Sprite;
}
namespace Cindral::Dungeon::Battle {
class TurnEntityControllable;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

class IEntity;

// A unit that takes turns.
class INodeControllable : public virtual INodeSkillable, public virtual INodeMovable, public virtual Data::IEquipable, public virtual INodeLumivellable, public virtual INodeSaveable {
public:
    virtual IEntity* GetEntity() const override = 0;
    virtual void SetEndedTurn(bool value) = 0;
    virtual void SetAiActivated(bool value) = 0;
    virtual void SetActive(bool value) = 0;
    virtual bool IsActive() const override = 0;
    virtual bool AiActivated() const = 0;
    virtual bool HasEndedTurn() const = 0;
    // Counts one action, this turn's and the AI budget's.
    virtual void DoAction() = 0;
    virtual void ResetAction() = 0;
    virtual int GetNbAction() const = 0;
    // The cells of the player's data-net ranges; the unit holds the set objects it is given
    // (shared with whoever computed them, never copied).
    using GridNodeSet = std::unordered_set<Grids::GridNode*>;
    virtual const std::shared_ptr<GridNodeSet>& GetMainLumivellRange() const = 0;
    virtual const std::shared_ptr<GridNodeSet>& GetWeakLumivellRange() const = 0;
    virtual void SetLumivellRange(std::shared_ptr<GridNodeSet> mainNodes, std::shared_ptr<GridNodeSet> weakNodes) = 0;
    virtual Exploration::AWAKE_LEVEL GetAwakeLevel() const = 0;
    virtual Brasswick::Engine::Sprite* GetAvatarNormal() const = 0;
    virtual Brasswick::Engine::Sprite* GetAvatarDisable() const = 0;
    virtual Brasswick::Engine::Material* GetAvatarMaterial() const = 0;
    // One entry by default.
    virtual std::vector<std::shared_ptr<Battle::TurnEntityControllable>> GetTurnEntityControllables() = 0;
    // The unit record kept between missions; empty for units without one.
    virtual Brasswick::Engine::Guid GetEntityDataGuid() const = 0;
};

} // namespace Cindral::Dungeon::Entities
