/*
 * Switches a child object on when the panel opens and off when it closes, by the path LoadFields
 * read and Created resolved.
 */
#include "ui/UIPanelActiveEffect.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ChildPath.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIPanelActiveEffect::LoadFields(const FieldReader& fields) { targetPath = fields.GetString("target", targetPath); }

void UIPanelActiveEffect::CheckFieldPaths(const FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "target", targetPath);
}

void UIPanelActiveEffect::Created()
{
    // An empty path leaves the target unset; the first state change then warns and changes
    // nothing.
    if (!targetPath.empty()) target = GetGameObject()->FindChild(targetPath);
}

void UIPanelActiveEffect::OnChangeState(UIPanel::STATE state, bool)
{
    GameObject* shown = target.Get();
    if (!shown) {
        WarnMissing("no target");
        return;
    }
    shown->SetActive(state == UIPanel::STATE::OPEN);
}

} // namespace Cindral::Dungeon::UI
