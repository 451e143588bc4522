/*
 * Switches its object on and off and finds its label by a child path taken from the content.
 */
#include "ui/hud/HUDText.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;

// The current path is passed as the fallback value.
void HUDText::LoadFields(const Brasswick::Engine::FieldReader& fields) { txt = fields.GetString("txt", txt); }

void HUDText::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "txt", txt, "label");
}

// Nothing is cached: each call resolves the path again, so keep the result when it is needed
// repeatedly.
Brasswick::Engine::Label* HUDText::Txt() const { return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), txt); }

void HUDText::Show(const std::string& /*text*/) { GetGameObject()->SetActive(true); }

void HUDText::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
