#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// A revival: the melee death first, the downed effect for 2 s when the model can be revived,
// then the named animation held to three loops. Field: "name".
class AnimViewerEventSimpleReanimate : public AnimViewerEvent {
public:
    AnimViewerEventSimpleReanimate() = default;
    AnimViewerEventSimpleReanimate(std::string showName, std::string name);

    std::string name;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
