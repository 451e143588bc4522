/*
 * Looks up and resets the shared variables of one tree instance.
 */
#include "platform/behaviour/ExternalBehaviour.h"

#include "platform/behaviour/BehaviourNode.h"
#include "platform/behaviour/SharedVariable.h"

namespace Brasswick::Engine {

// Defined here because destroying root needs the complete BehaviourNode type, which the header
// only declares.
ExternalBehaviour::ExternalBehaviour() = default;
ExternalBehaviour::~ExternalBehaviour() = default;

std::shared_ptr<SharedVariable> ExternalBehaviour::GetVariable(std::string_view variableName) const
{
    // With duplicate names the first variable is returned.
    for (const auto& variable : variables) {
        if (variable->Name() == variableName) {
            return variable;
        }
    }
    return nullptr;
}

void ExternalBehaviour::ResetValues()
{
    for (const auto& variable : variables) {
        variable->Reset();
    }
}

} // namespace Brasswick::Engine
