/*
 * Swaps two groups of child objects by activating one and deactivating the other. Both public
 * setters go through Show, which keeps the flag and the objects in step. Loading only stores and
 * checks the paths, so the objects keep their authored state until a setter is called.
 */
#include "scene/NodeHalvanniVanguardVanthornSwitch.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Scene {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

GameObject* NodeHalvanniVanguardVanthornSwitch::ToEnable() const
{
    // Looked up by path on each call rather than cached, so callers get the object the path names
    // at that moment, or null.
    return ChildPath::FindObject(*GetGameObject(), toEnable);
}

GameObject* NodeHalvanniVanguardVanthornSwitch::ToDisable() const
{
    return ChildPath::FindObject(*GetGameObject(), toDisable);
}

void NodeHalvanniVanguardVanthornSwitch::SetVanthorn() { Show(true); }

void NodeHalvanniVanguardVanthornSwitch::SetNormal() { Show(false); }

void NodeHalvanniVanguardVanthornSwitch::Show(bool upgraded)
{
    // The flag records the requested look even when a group isn't found; each group is then
    // switched on its own, so one missing doesn't stop the other.
    vanthorn = upgraded;
    if (GameObject* parts = ToEnable()) parts->SetActive(upgraded);
    if (GameObject* parts = ToDisable()) parts->SetActive(!upgraded);
}

void NodeHalvanniVanguardVanthornSwitch::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    toEnable = fields.GetString("toEnable", toEnable);
    toDisable = fields.GetString("toDisable", toDisable);
}

void NodeHalvanniVanguardVanthornSwitch::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "toEnable", toEnable);
    ChildPath::CheckObject(fields, *GetGameObject(), "toDisable", toDisable);
}

} // namespace Cindral::Scene
