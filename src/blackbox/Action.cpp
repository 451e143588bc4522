/*
 * Shared base of the actions: derived classes implement the two manage methods and use Apply and
 * AppendStep from here to carry them out. The parameters gathered in customParams go along with
 * the appended steps.
 */
#include "blackbox/Action.h"

#include "blackbox/GameEffect.h"
#include "blackbox/IStep.h"
#include "platform/core/Log.h"

#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Blackbox::Actions {

using Brasswick::Engine::Log;

Action::Action() = default;

Action::~Action() = default;

std::string Action::ToString() const
{
    // The class is polymorphic, so typeid on the object gives the derived type's name.
    return BlackboxText::TypeName(typeid(*this)) + "\ncreator:" + creator;
}

Action& Action::AddParam(BlackboxConfig::PARAMS name, std::any param)
{
    customParams[name] = std::move(param);
    // Lets calls be chained, as in AddParam(a, x).AddParam(b, y).
    return *this;
}

void Action::CreateBy(std::string value)
{
    creator = std::move(value);
}

void Action::Apply(const std::shared_ptr<GameEffects::GameEffect>& gameEffect)
{
    // A null is logged and skipped, so the effects after it are still applied.
    if (!gameEffect) {
        Log::Warning("[Action] a null game effect was applied; ignored");
        return;
    }
    gameEffect->Apply();
}

void Action::AppendStep(std::shared_ptr<Steps::IStep> step, std::optional<LAYER> layer,
                        std::optional<SUB_LAYER> subLayer)
{
    BlackboxParams::AppendStep(customParams, std::move(step), layer, subLayer);
}

} // namespace Cindral::Dungeon::Blackbox::Actions
