/*
 * Keeps the given node and tints the image on its own object once, at setup, if points have been
 * spent.
 */
#include "hub/UISkillTreeNodeSkill.h"

#include "hub/SkillTreeNode.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Cindral::Hub {

void UISkillTreeNodeSkill::Setup(std::shared_ptr<SkillTreeNode> shown)
{
    node = std::move(shown);
    auto* image = GetGameObject()->GetComponent<Brasswick::Engine::Image>();
    if (image && node && node->GetSpentPoint() > 0) image->SetColor(kBought);
}

} // namespace Cindral::Hub
