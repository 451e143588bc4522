/*
 * Keeps the node it is given and tints the image on its own object by the node's spent points;
 * Refresh can be called again when they change.
 */
#include "hub/UISkillTreeNodeEquipment.h"

#include "hub/SkillTreeNode.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Cindral::Hub {

void UISkillTreeNodeEquipment::Setup(std::shared_ptr<SkillTreeNode> shown)
{
    node = std::move(shown);
    Refresh();
}

void UISkillTreeNodeEquipment::Refresh()
{
    auto* image = GetGameObject()->GetComponent<Brasswick::Engine::Image>();
    const int points = node ? node->GetSpentPoint() : 0;
    if (!image || points <= 0) return;
    using Brasswick::Engine::Color;
    switch (points) {
    case 1: image->SetColor(Color{0.0f, 0.0f, 1.0f, 1.0f}); break;
    case 2: image->SetColor(Color{1.0f, 0.0f, 1.0f, 1.0f}); break;
    case 3: image->SetColor(Color{1.0f, 0.0f, 0.0f, 1.0f}); break;
    // From 4 points up; zero and below have returned above, without touching the colour.
    default: image->SetColor(Color{0.0f, 1.0f, 0.0f, 1.0f}); break;
    }
}

} // namespace Cindral::Hub
