/*
 * Refreshes the skill bar from the equipable component found on the unit's game object when the
 * step starts.
 */
#include "timelines/StepUISkillsRefresh.h"

#include "data/IEquipable.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillsRefresh::StepUISkillsRefresh(Entities::INode* unit) : node(unit ? unit->Get() : nullptr), unitName(Config::NodeName::Of(unit)) {}

void StepUISkillsRefresh::Start()
{
    Entities::Node* live = node.Get();
    auto* unit = live ? live->GetGameObject()->GetComponent<Data::IEquipable>() : nullptr;
    // A vanished node and a node without the component end alike here, before the bar is looked
    // up, and its contents stay unchanged.
    if (!unit) return;
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UISkills>(), "UISkills")) bar->Refresh(unit);
}

} // namespace Cindral::Dungeon::Timelines
