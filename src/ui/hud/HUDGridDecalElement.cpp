/*
 * Colours the decal of one cell highlight. LoadFields stores the child path, Awake resolves it
 * into projection, and SetColor writes through that reference.
 */
#include "ui/hud/HUDGridDecalElement.h"

#include "platform/core/Log.h"
#include "platform/render/Decal.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void HUDGridDecalElement::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    projectionPath = fields.GetString("projection", projectionPath);
}

void HUDGridDecalElement::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<Brasswick::Engine::Decal>(fields, *GetGameObject(), "projection", projectionPath,
                                                                  "Decal");
}

void HUDGridDecalElement::Awake()
{
    // projection is public, so a decal set before Awake is kept.
    if (!projection) projection = Brasswick::Engine::ChildPath::Find<Brasswick::Engine::Decal>(*GetGameObject(), projectionPath);
}

void HUDGridDecalElement::SetColor(const Brasswick::Engine::Color& color)
{
    // There is no new lookup here: a decal that Awake did not find stays missing, and the colour
    // is dropped with the warning.
    Brasswick::Engine::Decal* decal = projection.Get();
    if (!decal) {
        Brasswick::Engine::Log::Warning("HUD cell \"" + GetGameObject()->Name() + "\" has no projection decal to colour");
        return;
    }
    decal->SetColor(0, color);
    decal->ApplyNow();
}

} // namespace Cindral::Dungeon::UI
