#pragma once

#include "hub/IUIStarholdEntityData.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Hub {

class EntityData;
class ForgewrightData;
class UIStarholdForgewrightSkillTreeResume;

// The commander information view of the hub: shows one commander's record. Here: the record kept
// and its name on the view's title.
// Fields (child paths below the view, each may be empty): "title" (label), "skillTreeResume"
// (the summary of its bought skills) and "labelLevelUpWarning" (the hint shown, half
// transparent, while it has bought no skill).
class UIStarholdEntityInfo : public Brasswick::Engine::Component, public IUIStarholdEntityData {
public:
    std::string title;
    std::string skillTreeResume;
    std::string labelLevelUpWarning;
    std::shared_ptr<ForgewrightData> record;

    // Keeps the record, shows its name and the view.
    void Populate(std::shared_ptr<ForgewrightData> shown);
    // A commander record as above; any other record shows as none.
    void Populate(std::shared_ptr<EntityData> shown) override;
    // Hides the view; the record stays until the next Populate.
    void Hide();

    Brasswick::Engine::Label* Title() const;
    UIStarholdForgewrightSkillTreeResume* SkillTreeResume() const;
    Brasswick::Engine::Label* LabelLevelUpWarning() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
