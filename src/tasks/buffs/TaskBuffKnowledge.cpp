/*
 * Keeps a single critical modifier in step with the holder's missing health: it is found or
 * created by guid, then overwritten with a figure worked out from current life.
 */
#include "tasks/buffs/TaskBuffKnowledge.h"

#include "data/AttributeCritical.h"
#include "data/AttributeModifierContainer.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "gameeffects/GameEffectIAttributableAddModifiers.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffKnowledge::Execute()
{
    if (!Usable()) co_return;
    auto* unit = dynamic_cast<Entities::INodeDestroyable*>(GetNodeBuffable());
    const Entities::EntityLife* life = unit ? unit->GetLife() : nullptr;
    if (!unit || !life) co_return;
    const auto buff = GetTypedBuff();
    Data::AttributeModifierContainer& attributes = GetNodeBuffable()->GetAttributes();
    std::shared_ptr<Data::Attribute> modifier = attributes.GetModifier(buff->criticalGuid);
    if (!modifier) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectIAttributableAddModifiers>(
            GetNodeBuffable(), std::vector<std::shared_ptr<Data::Attribute>>{
                                   Data::Attribute::CreateDefault<Data::AttributeCritical>(buff->criticalGuid, 0.0f)}));
        // Fetched again so that the value is written to the modifier the container holds; if there
        // is still none, the buff's figure stays as it was.
        modifier = attributes.GetModifier(buff->criticalGuid);
        if (!modifier) co_return;
    }
    using LIFE = Entities::EntityLife::TYPE;
    const float missing = static_cast<float>(life->GetMax(LIFE::HEALTH) - life->Get(LIFE::HEALTH));
    // At 2 per missing point, 30 health of 50 gives 20 * 2 = 40, while 80 missing points would
    // give 160 and are cut to 100.
    const float value = std::clamp(missing * static_cast<float>(buff->criticalPerMissingHp), 0.0f, 100.0f);
    // Set, not added, so repeated refreshes do not stack and healing lowers the bonus again.
    modifier->SetValue(value);
    buff->criticalBonus = Data::Attribute::ToInt(value);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
