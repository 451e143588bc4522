#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/util/Color.h"

#include <memory>

namespace Cindral::Hub {

class SkillTreeNode;

// A skill node of the developers' tree view: its image turns red once the node has points.
class UISkillTreeNodeSkill : public Brasswick::Engine::Component, public Brasswick::Engine::IPointerClickHandler {
public:
    static constexpr Brasswick::Engine::Color kBought{1.0f, 0.0f, 0.0f, 1.0f};

    std::shared_ptr<SkillTreeNode> node;

    void Setup(std::shared_ptr<SkillTreeNode> shown);
    void OnPointerClick(Brasswick::Engine::PointerEventData&) override {}
};

} // namespace Cindral::Hub
