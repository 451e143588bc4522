#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"

#include <memory>

namespace Cindral::Hub {

class SkillTreeNode;

// An armour node of the developers' tree view, coloured by its points: blue for 1, magenta for
// 2, red for 3, green for more; as it is with none.
class UISkillTreeNodeEquipment : public Brasswick::Engine::Component, public Brasswick::Engine::IPointerClickHandler {
public:
    std::shared_ptr<SkillTreeNode> node;

    void Setup(std::shared_ptr<SkillTreeNode> shown);
    void Refresh();
    void OnPointerClick(Brasswick::Engine::PointerEventData&) override {}
};

} // namespace Cindral::Hub
