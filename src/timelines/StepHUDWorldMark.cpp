/*
 * Runs the shared course of the world HUD steps: Start finds the HUD and calls the derived Play,
 * and a false result goes to Report. Report sets `missing`, which Update uses to hold the step
 * back.
 */
#include "timelines/StepHUDWorldMark.h"

#include "blackbox/BlackboxText.h"
#include "entities/NodeHUD.h"
#include "framework/rendering/Engine3D.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "ui/hud/HUDManager.h"

#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::Timelines {

StepHUDWorldMark::StepHUDWorldMark(const char* elementName, int index) : index(index), elementName(elementName)
{
    // Done in its first frame; a miss holds it one frame more.
    SetInstant();
}

Brasswick::Engine::Camera* StepHUDWorldMark::MainCamera()
{
    Brasswick::Rendering::Engine3D* view = Battle::BattleManager::engine3D;
    return view ? view->MainCamera() : nullptr;
}

void StepHUDWorldMark::Start()
{
    missing = false;
    // Outside a battle view there is no board to mark.
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    if (!world) return;
    // Play returns false only for a missing element; a step that reports another problem itself
    // must return true to keep it to one error.
    if (!Play(*world)) Report("the world HUD has no " + std::string(elementName) + " " + std::to_string(index));
}

void StepHUDWorldMark::Report(const std::string& what)
{
    // typeid on the object itself yields the derived step's type, so the log names the concrete
    // step.
    Brasswick::Engine::Log::Error("[" + Blackbox::BlackboxText::TypeName(typeid(*this)) + "] " + what + ": nothing shown");
    missing = true;
    SetInstant(false);
}

bool StepHUDWorldMark::Update(float)
{
    // After a miss the first call clears the flag and returns false; the next returns true.
    if (!missing) return true;
    missing = false;
    return false;
}

} // namespace Cindral::Dungeon::Timelines
