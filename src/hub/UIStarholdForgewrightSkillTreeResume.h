#pragma once

#include "ui/UIPrefabContainer.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Scrollbar;
}

namespace Cindral::Hub {

class ForgewrightData;

// The summary of a commander's bought skills: one discipline block per branch of its tree with
// a bought skill node, in branch order (whatever the branch's availability).
// Scene fields: "branchPrefab" (template path of a discipline block; unset, the summary warns
// and stays empty), "scrollbar" (path of the list's scrollbar below the nearest ancestor of the list that holds
// it, optional).
class UIStarholdForgewrightSkillTreeResume : public Dungeon::UI::UIPrefabContainer {
public:
    std::string branchPrefab;
    std::string scrollbar;

    // Empties the list, then fills it for the commander; none leaves it empty.
    void Populate(const std::shared_ptr<ForgewrightData>& forgewright);
    // Whether some branch of the commander's tree has a bought skill node.
    static bool HasUnlockedSkills(const std::shared_ptr<ForgewrightData>& forgewright);

    Brasswick::Engine::Scrollbar* Scrollbar() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Hub
