#include "data/SkillBehaviourIcons.h"

#include "data/ContentPicture.h"
#include "data/EquipmentBehaviourIcon.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::optional<std::string> SkillBehaviourIcons::GetIcon() const
{
    if (!icon.empty()) return icon;
    const ISkill* skill = GetSkill();
    const IEquipment* equipment = skill ? skill->GetEquipment() : nullptr;
    if (!equipment) return std::nullopt;
    const auto icons = equipment->Get<EquipmentBehaviourIcon>();
    if (!icons || icons->iconBig.empty()) return std::nullopt;
    return icons->iconBig;
}

void SkillBehaviourIcons::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("icon", icon);
    // A content file's icon is a picture of the content: one that is not there refuses the
    // skill instead of drawing a blank on the bar.
    CheckContentPicture(archive, "icon", icon);
}

} // namespace Cindral::Dungeon::Data
