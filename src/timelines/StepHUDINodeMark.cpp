/*
 * Finds a unit's HUD at start and hands it to the derived step's Play, which makes the one call on
 * its mark. Start, Report and Update share the missing flag: a reported miss sets it and turns
 * instant mode off, the next Update clears it and returns false, and the one after that returns
 * true. An optional step takes none of this path.
 */
#include "timelines/StepHUDINodeMark.h"

#include "blackbox/BlackboxText.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"

#include <typeinfo>

namespace Cindral::Dungeon::Timelines {

// markName is kept as a bare pointer, so the text must outlive the step; a string literal does.
StepHUDINodeMark::StepHUDINodeMark(Entities::INode* node, const char* markName, bool optional)
    : node(node), nodeComponent(node ? node->Get() : nullptr), nodeName(Config::NodeName::Of(node)), markName(markName),
      optional(optional)
{
    // Done in its first frame; a miss holds it one frame more.
    SetInstant();
}

void StepHUDINodeMark::Start()
{
    missing = false;
    // The raw pointer is only tested for null; the reference tells whether the unit still exists.
    Entities::Node* live = node ? nodeComponent.Get() : nullptr;
    if (!live) {
        Report(node ? "the unit is gone" : "no unit");
        return;
    }
    Entities::NodeHUD* hud = live->GetHud();
    if (!hud) {
        Report("no node HUD");
        return;
    }
    if (!Play(*hud)) Report(std::string("no ") + markName);
}

void StepHUDINodeMark::Report(const std::string& what)
{
    // Leaving before the flag is set lets an optional step finish in its first frame.
    if (optional) return;
    // typeid on the object itself yields the derived step, so the log names the concrete class and
    // not this base.
    Brasswick::Engine::Log::Error("[" + Blackbox::BlackboxText::TypeName(typeid(*this)) + "] \"" + nodeName + "\": " + what +
                                  ": nothing shown");
    missing = true;
    SetInstant(false);
}

bool StepHUDINodeMark::Update(float)
{
    // After a miss the lane goes on from the next frame.
    if (!missing) return true;
    missing = false;
    return false;
}

} // namespace Cindral::Dungeon::Timelines
