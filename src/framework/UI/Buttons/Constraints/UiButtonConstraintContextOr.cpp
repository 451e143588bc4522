/*
 * Looks for the first authored context that GameContextSystem reports, asking afresh on each call
 * and caching nothing.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContextOr.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "platform/content/ContentAsset.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::UI {

using GameSystems::Contexts::GameContextSystem;
using GameSystems::Contexts::IGameContext;

bool UiButtonConstraintContextOr::IsValid()
{
    for (const auto& asset : contexts) {
        auto* listed = dynamic_cast<IGameContext*>(asset.get());
        // One match settles the answer and later entries are not asked; an empty list falls
        // through to false.
        if (listed && GameContextSystem::HasContext(listed, -1)) return true;
    }
    return false;
}

void UiButtonConstraintContextOr::LoadFields(const Engine::FieldReader& fields)
{
    contexts = fields.GetAssetList("contexts");
    for (const auto& asset : contexts) {
        // Null entries pass here, and IsValid skips them because its cast gives null too.
        if (asset && !dynamic_cast<IGameContext*>(asset.get())) {
            fields.Fail("contexts", "lists something that is not a context");
        }
    }
}

} // namespace Brasswick::UI
