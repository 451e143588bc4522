#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <memory>

namespace Brasswick::Engine {
class Image;
class Label;
}

namespace Cindral::Hub {

class SkillTreeBranch;

// The hover of a skill-tree column: under the pointer the shared label reads the discipline's
// description at full strength and the banner shows white; away, the label goes back to the
// idle hint, faint, and the banner to grey.
class UIStarholdSkillTreeDescription : public Brasswick::Engine::Component,
                                       public Brasswick::Engine::IPointerEnterHandler,
                                       public Brasswick::Engine::IPointerExitHandler {
public:
    static constexpr float kGrey = 0.75f;

    std::shared_ptr<SkillTreeBranch> skillTreeBranch;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> branchIcon;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> description;
    bool unlockedBranch = false;

    void Populate(std::shared_ptr<SkillTreeBranch> branch, Brasswick::Engine::Image* icon, Brasswick::Engine::Label* label,
                  bool unlocked);
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
};

} // namespace Cindral::Hub
