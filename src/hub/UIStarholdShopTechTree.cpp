/*
 * Hides the parts of the tech tree that are not available by disabling their graphics while the
 * objects stay active. Initialize() does this first for single tiles and then for the listed
 * expansion branches. It only switches graphics off, so a part hidden once is not shown again by
 * another call.
 */
#include "hub/UIStarholdShopTechTree.h"

#include "entities/CindralLibrary.h"
#include "hub/Blueprint.h"
#include "hub/UIBlueprint.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

namespace {

bool ExpansionOn()
{
    const auto state = Saves::SaveManager::Get();
    Saves::SaveDataStarhold* hub = state ? state->dataStarhold.get() : nullptr;
    // No save state or no hub data counts as the expansion being off, which hides its branches.
    return hub && hub->Settings().SchismarDlc();
}

} // namespace

void UIStarholdShopTechTree::SetGraphics(GameObject& object, bool on)
{
    // The `true` takes in inactive children, so a part activated later is covered as well.
    for (auto* graphic : object.GetComponentsInChildren<Brasswick::Engine::Graphic>(true)) graphic->SetEnabled(on);
}

void UIStarholdShopTechTree::Initialize()
{
    for (UIBlueprint* tile : GetGameObject()->GetComponentsInChildren<UIBlueprint>(true)) {
        // Tiles without a blueprint have no constraint to test and are left as they are.
        if (tile->Blueprint && !Dungeon::Entities::CindralLibrary::ConstraintIsAvailable(tile->Blueprint->contraint)) {
            SetGraphics(*tile->GetGameObject(), false);
        }
    }
    if (ExpansionOn()) return;
    for (const std::string& path : dlcSchismarTech) {
        if (GameObject* branch = ChildPath::FindObject(*GetGameObject(), path)) SetGraphics(*branch, false);
    }
}

void UIStarholdShopTechTree::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The list is replaced as a whole, and only when the field is present; otherwise the current
    // paths stay.
    if (fields.Has("dlcSchismarTech")) dlcSchismarTech = fields.GetStringList("dlcSchismarTech");
}

void UIStarholdShopTechTree::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    for (const std::string& path : dlcSchismarTech) ChildPath::CheckObject(fields, *GetGameObject(), "dlcSchismarTech", path);
}

} // namespace Cindral::Hub
