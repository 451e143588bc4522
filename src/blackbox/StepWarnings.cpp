/*
 * Builds the warning from the step's runtime type and two phrases.
 */
#include "blackbox/StepWarnings.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/Step.h"
#include "platform/core/Log.h"

#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::Blackbox::Steps {

void StepWarnings::Missing(const Step& step, std::string_view subject, std::string_view outcome)
{
    // typeid on a polymorphic reference gives the derived class, so the prefix names the concrete
    // step.
    Brasswick::Engine::Log::Warning("[" + BlackboxText::TypeName(typeid(step)) + "] the " + std::string(subject) +
                                    " is missing or destroyed; " + std::string(outcome));
}

} // namespace Cindral::Dungeon::Blackbox::Steps
