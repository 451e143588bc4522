#pragma once

#include "data/SkillBehaviour.h"

#include <optional>
#include <string>

namespace Cindral::Dungeon::Data {

// The skill's icon (a sprite path).
class SkillBehaviourIcons : public SkillBehaviour {
public:
    std::string icon;

    // `icon` when set; else the big icon of the skill's equipment when that has an icon
    // behaviour; else none.
    std::optional<std::string> GetIcon() const;

    // "icon": a picture path inside the content folder, which must exist there.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
