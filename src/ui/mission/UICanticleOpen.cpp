#include "ui/mission/UICanticleOpen.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/input/InputEvents.h"

#include <string>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;

void UICanticleOpen::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    label = fields.GetString("label", label);
}

void UICanticleOpen::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "label", label, "label");
}

Brasswick::Engine::Label* UICanticleOpen::Label() const
{
    return label.empty() ? nullptr : ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), label);
}

void UICanticleOpen::Refresh(int nbCanticles)
{
    count = nbCanticles;
    disabled = nbCanticles == 0;
    if (Brasswick::Engine::Label* text = Label()) text->SetText(std::to_string(nbCanticles));
}

void UICanticleOpen::OnPointerClick(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (disabled) return;
    InputEvents::OnCanticleOpenTriggered.Dispatch();
}

} // namespace Cindral::Dungeon::UI
