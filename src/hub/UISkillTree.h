#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Cindral::Hub {

class SkillTree;
class SkillTreeData;

// A developers' view of a tree asset: a copy of it, and under itself one node view per node of
// its first branch, in order, coloured by the points spent. The game's own screens never hold it.
// Scene fields: "skillTree" (the tree asset), "nodeSkillPrefab", "nodeEquipmentPrefab"
// (template paths of the node views).
class UISkillTree : public Brasswick::Engine::Component {
public:
    std::shared_ptr<SkillTree> skillTree;
    std::shared_ptr<SkillTree> tree;
    std::shared_ptr<SkillTreeData> data;
    std::string nodeSkillPrefab;
    std::string nodeEquipmentPrefab;

    // Destroys the node views, then builds one per node of the copy's first branch.
    void Refresh();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
};

} // namespace Cindral::Hub
