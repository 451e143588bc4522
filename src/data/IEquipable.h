#pragma once

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class IEquipment;
class ISkill;

// An owner of equipment: unit nodes and persistent unit records.
class IEquipable {
public:
    virtual ~IEquipable() = default;
    virtual std::vector<std::shared_ptr<IEquipment>> GetEquipedEquipments() const = 0;
    virtual std::vector<std::shared_ptr<ISkill>> GetEquipedSkills() const = 0;
};

} // namespace Cindral::Dungeon::Data
