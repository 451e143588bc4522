#include "ui/hud/HUDTacticalPointGain.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/hud/HUDRequiredPart.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDTacticalPointGain::LoadFields(const FieldReader& fields) { txtGainPath = fields.GetString("txtGain", txtGainPath); }

void HUDTacticalPointGain::CheckFieldPaths(const FieldReader& fields) const
{
    RequirePart<Label>(fields, *GetGameObject(), "txtGain", txtGainPath, "label");
}

void HUDTacticalPointGain::Awake() { Find(); }

void HUDTacticalPointGain::Find()
{
    if (!txtGain) txtGain = ChildPath::Find<Label>(*GetGameObject(), txtGainPath);
}

void HUDTacticalPointGain::Show(int number)
{
    Find();
    GetGameObject()->SetActive(true);
    if (Label* label = txtGain.Get()) label->SetText("+ " + std::to_string(number));
}

void HUDTacticalPointGain::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
