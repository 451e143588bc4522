#include "ui/hud/HUDReanimate.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/hud/HUDRequiredPart.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDReanimate::LoadFields(const FieldReader& fields) { txtCountdownPath = fields.GetString("txtCountdown", txtCountdownPath); }

void HUDReanimate::CheckFieldPaths(const FieldReader& fields) const
{
    RequirePart<Label>(fields, *GetGameObject(), "txtCountdown", txtCountdownPath, "label");
}

void HUDReanimate::Awake() { Find(); }

void HUDReanimate::Find()
{
    if (!txtCountdown) txtCountdown = ChildPath::Find<Label>(*GetGameObject(), txtCountdownPath);
}

void HUDReanimate::Show(int countdown)
{
    Find();
    GetGameObject()->SetActive(true);
    if (Label* label = txtCountdown.Get()) label->SetText(std::to_string(countdown));
}

void HUDReanimate::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
