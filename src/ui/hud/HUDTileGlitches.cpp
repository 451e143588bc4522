/*
 * Spreads glitch copies over a list of cells, one per frame. StartGlitches stores the cells and
 * starts the Display routine, which calls ShowGlitch for each; that instantiates the template,
 * adds the copy to the shared list and shows it. Since the list is shared by all elements,
 * IsAlreadyDisplayed and StopGlitches work on the glitches of other elements too.
 */
#include "ui/hud/HUDTileGlitches.h"

#include "framework/Utils/CustomWaitForSeconds.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDTileGlitch.h"

#include <algorithm>
#include <string>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;

namespace {

// The glitch template, or empty with a warning naming the library field.
std::string GlitchTemplate()
{
    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    if (library && !library->prefabHUDTileGlitch.empty()) return library->prefabHUDTileGlitch;
    Brasswick::Engine::Log::Warning(std::string("HUDTileGlitches: HUDLibrary.prefabHUDTileGlitch ") +
                                    (library ? "is not set" : "has no library loaded") + "; no tile glitch shown");
    return {};
}

} // namespace

std::vector<ObjectRef<HUDTileGlitch>>& HUDTileGlitches::TileGlitches()
{
    // Handles can go empty when a glitch is destroyed elsewhere, so readers must test Get() first.
    static std::vector<ObjectRef<HUDTileGlitch>> glitches;
    return glitches;
}

void HUDTileGlitches::StartGlitches(const std::vector<Grids::GridNode*>& nodes)
{
    gridNodes.clear();
    for (Grids::GridNode* node : nodes) {
        if (node) gridNodes.push_back(node);
    }
    // Tested after the cells are stored, so GridNodes reports them even when nothing will be
    // shown.
    if (GlitchTemplate().empty()) return;
    GetGameObject()->SetActive(true);
    StartRoutine(Display());
}

Brasswick::Engine::Routine HUDTileGlitches::Display()
{
    Brasswick::Utils::CustomWaitForSeconds wait(kStartDelay);
    co_yield wait;
    // Goes by index because StartGlitches can refill the vector while this routine is suspended,
    // which would invalidate iterators.
    for (std::size_t i = 0; i < gridNodes.size(); ++i) {
        // The first failure ends the run, so a bad template does not log a warning for each
        // remaining cell.
        if (!ShowGlitch(gridNodes[i])) co_return;
        co_yield nullptr;
    }
}

HUDTileGlitch* HUDTileGlitches::ShowGlitch(Grids::GridNode* node)
{
    const std::string prefab = GlitchTemplate();
    if (prefab.empty()) return nullptr;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // This text reaches the warning when there is no application; otherwise Instantiate is given
    // the string for its own reason.
    std::string error = "no application";
    GameObject* copy = app ? app->Scenes().Instantiate(prefab, GetGameObject(), &error) : nullptr;
    HUDTileGlitch* glitch = copy ? copy->GetComponent<HUDTileGlitch>() : nullptr;
    if (!glitch) {
        Brasswick::Engine::Log::Warning("HUDTileGlitches: HUDLibrary.prefabHUDTileGlitch '" + prefab + "' " +
                                        (copy ? "holds no HUDTileGlitch" : "cannot be made: " + error));
        // A copy without the component never enters the list, so StopGlitches could not remove it
        // later.
        if (copy) GameObject::Destroy(copy);
        return nullptr;
    }
    TileGlitches().emplace_back(glitch);
    glitch->Show(node);
    return glitch;
}

// ShowGlitch does not ask this itself: a cell passed twice gets two glitches unless the caller
// checks first.
bool HUDTileGlitches::IsAlreadyDisplayed(const Grids::GridNode* node) const
{
    const auto& glitches = TileGlitches();
    return std::any_of(glitches.begin(), glitches.end(), [node](const ObjectRef<HUDTileGlitch>& held) {
        const HUDTileGlitch* glitch = held.Get();
        return glitch && glitch->GetGridNode() == node;
    });
}

void HUDTileGlitches::StopGlitches()
{
    // Stopped before the list is emptied, so this element's Display cannot add another glitch
    // afterwards.
    StopAllRoutines();
    for (const ObjectRef<HUDTileGlitch>& held : TileGlitches()) {
        if (HUDTileGlitch* glitch = held.Get()) GameObject::Destroy(glitch->GetGameObject());
    }
    TileGlitches().clear();
}

// Leaves the routine and the shared list alone; StopGlitches is what ends and removes the
// glitches.
void HUDTileGlitches::Hide() { GetGameObject()->SetActive(false); }

void HUDTileGlitches::OnDestroy()
{
    StopAllRoutines();
    // Drops the handles only; no glitch is destroyed by this call.
    TileGlitches().clear();
}

} // namespace Cindral::Dungeon::UI
