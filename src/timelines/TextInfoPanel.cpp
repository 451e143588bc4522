/*
 * Follows a unit from its interface to its node, the node's HUD and the text panels there, giving
 * null at the first gap. The lookup logs nothing here, so a caller that gets null passes its step
 * to ReportMissing.
 */
#include "timelines/TextInfoPanel.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/Step.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "platform/core/Log.h"
#include "ui/hud/HUDTextInfo.h"

#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Timelines {

Cindral::Dungeon::UI::HUDTextInfo* TextInfoPanel::Of(Entities::INode* node)
{
    Entities::Node* component = node ? node->Get() : nullptr;
    Entities::NodeHUD* hud = component ? component->GetHud() : nullptr;
    if (!hud) return nullptr;
    // Looked up without the world HUD's own warning: the step reports the miss itself.
    const std::vector<Cindral::Dungeon::UI::HUDTextInfo*> panels = hud->GetHuds<Cindral::Dungeon::UI::HUDTextInfo>();
    // The list is local but holds pointers, so the panel outlives it.
    return panels.empty() ? nullptr : panels.front();
}

void TextInfoPanel::ReportMissing(const Blackbox::Steps::Step& step, const std::string& nodeName)
{
    // Step is polymorphic, so typeid on the reference yields the concrete step's type.
    Brasswick::Engine::Log::Error("[" + Blackbox::BlackboxText::TypeName(typeid(step)) + "] \"" + nodeName + "\" has no floating text panel: nothing shown");
}

} // namespace Cindral::Dungeon::Timelines
