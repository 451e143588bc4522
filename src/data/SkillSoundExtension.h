#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Cindral::Dungeon::Data {

class IEquipment;
class Skill;

// The selection and use sounds of a skill asset; none without a sound behaviour.
class SkillSoundExtension {
public:
    static std::optional<std::string> GetSelectionSound(const std::shared_ptr<Skill>& skill);
    static std::optional<std::string> GetUseSound(const std::shared_ptr<Skill>& skill);
};

// An item's selection sound: its main skill's; none without a skills behaviour or main skill.
class EquipmentSoundExtension {
public:
    static std::optional<std::string> GetSelectionSound(const IEquipment& equipment);
};

} // namespace Cindral::Dungeon::Data
