/*
 * Populates the buff list from a unit whose buffable component is looked up only when the step
 * starts.
 */
#include "timelines/StepUISkillsBuffRefresh.h"

#include "entities/INode.h"
#include "entities/INodeBuffable.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "ui/mission/UIBuffInfoContainer.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillsBuffRefresh::StepUISkillsBuffRefresh(Entities::INode* unit) : node(unit ? unit->Get() : nullptr), unitName(Config::NodeName::Of(unit)) {}

void StepUISkillsBuffRefresh::Start()
{
    Entities::Node* live = node.Get();
    // The component comes from the live node's game object; a null or vanished node, or one
    // without the component, leaves the list as it was.
    auto* unit = live ? live->GetGameObject()->GetComponent<Entities::INodeBuffable>() : nullptr;
    if (!unit) return;
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UIBuffInfoContainer>(), "UIBuffInfoContainer")) bar->Populate(unit);
}

} // namespace Cindral::Dungeon::Timelines
