#include "data/BuffConstraintNoWeapon.h"

#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeForgewright.h"

namespace Cindral::Dungeon::Data {

bool BuffConstraintNoWeapon::CanTarget(Entities::INodeBuffable* node) const
{
    auto* commander = dynamic_cast<Entities::NodeForgewright*>(node);
    if (!commander) return false;
    for (const auto& part : commander->GetEquipments().GetEquipmentsBehaviour<EquipmentBehaviourModelCustomizeForgewright>()) {
        if (IsBarred(*part)) return false;
    }
    return true;
}

std::shared_ptr<IBuffConstraint> BuffConstraintNoWeapon::CloneConstraint() const
{
    if (auto self = std::const_pointer_cast<BuffConstraintNoWeapon>(weak_from_this().lock())) return self;
    return NewInstance();
}

} // namespace Cindral::Dungeon::Data
