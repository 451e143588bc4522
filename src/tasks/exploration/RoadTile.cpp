/*
 * Shows or hides one road cell's surface by switching its renderer's object on or off, and sets
 * its brightness through a float in its material. Loading keeps only the child path; the renderer
 * is looked up when Focus or Blur first needs it, then kept in meshArea.
 */
#include "tasks/exploration/RoadTile.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::MeshRenderer;

void RoadTile::Setup(Map* /*map*/, glm::vec2 cell)
{
    position = cell;
    // The cell is appended to the current name, so a second call would leave two suffixes.
    if (GameObject* object = GetGameObject()) object->SetName(object->Name() + " " + Saves::SaveChecks::Show(cell));
}

void RoadTile::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    meshAreaPath = fields.GetString("meshArea", meshAreaPath);
}

void RoadTile::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // An empty path passes this check; it surfaces only as the error Surface logs.
    if (meshAreaPath.empty()) return;
    GameObject* found = GetGameObject()->FindChild(meshAreaPath);
    // The next check dereferences found, so it relies on Fail leaving the function.
    if (!found) fields.Fail("meshArea", "no object '" + meshAreaPath + "' below '" + GetGameObject()->Name() + "'");
    if (!found->GetComponent<MeshRenderer>()) fields.Fail("meshArea", "object '" + meshAreaPath + "' has no mesh renderer");
}

MeshRenderer* RoadTile::Surface()
{
    if (!meshArea && !meshAreaPath.empty()) {
        if (GameObject* found = GetGameObject()->FindChild(meshAreaPath)) meshArea = found->GetComponent<MeshRenderer>();
    }
    // Focus and Blur both come through here, so the flag keeps a tile without a surface to one log
    // entry.
    if (!meshArea && !reportedMissing) {
        reportedMissing = true;
        Brasswick::Engine::Log::Error("Road " + GetGameObject()->Name() + " has no meshArea: its surface is not shown");
    }
    return meshArea;
}

void RoadTile::SetSurface(bool shown, float intensity)
{
    MeshRenderer* surface = Surface();
    if (!surface) return;
    surface->GetGameObject()->SetActive(shown);
    if (auto material = surface->GetMaterial()) material->SetFloat(kGlobalIntensity, intensity);
}

void RoadTile::Focus()
{
    SetSurface(true, kIntensityFocus);
}

void RoadTile::Blur(bool isVisited)
{
    SetSurface(isVisited, kIntensityBlur);
}

} // namespace Cindral::Dungeon::Exploration
