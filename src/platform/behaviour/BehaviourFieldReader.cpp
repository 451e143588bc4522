/*
 * Resolves the shared-variable fields of a node by name against the variables of its behaviour.
 * The Bind templates call Lookup and check the variable's type, and the Fail helpers report faults
 * through the field reader, which throws.
 */
#include "platform/behaviour/BehaviourFieldReader.h"

#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/behaviour/SharedVariable.h"

#include <nlohmann/json.hpp>

namespace Brasswick::Engine {

BehaviourFieldReader::BehaviourFieldReader(const nlohmann::json& fields, std::string context,
                                           const ExternalBehaviour& behaviour)
    : reader(fields, std::move(context)), behaviour(behaviour)
{
}

std::shared_ptr<SharedVariable> BehaviourFieldReader::Lookup(std::string_view field) const
{
    // Null means just one thing, that the field was left out; Bind then makes a fresh variable. A
    // field that is present but wrong throws instead.
    if (!reader.Has(field)) {
        return nullptr;
    }
    const nlohmann::json& value = reader.Json()[std::string(field)];
    const auto name = value.is_object() ? value.find("variable") : value.end();
    // A plain value such as 3 is refused too: it is not taken as a constant.
    if (!value.is_object() || name == value.end() || !name->is_string()) {
        reader.Fail(field, "must name a shared variable, as { \"variable\": \"<name>\" }");
    }
    std::shared_ptr<SharedVariable> variable = behaviour.GetVariable(name->get<std::string>());
    if (!variable) {
        reader.Fail(field, "names unknown variable '" + name->get<std::string>() + "'");
    }
    return variable;
}

void BehaviourFieldReader::FailKind(std::string_view field, const SharedVariable& variable) const
{
    reader.Fail(field, "names variable '" + variable.Name() + "' of kind " + variable.Kind()
                           + ", which this field cannot hold");
}

void BehaviourFieldReader::FailUnbound(std::string_view field) const
{
    reader.Fail(field, "must be bound to a shared variable, as { \"variable\": \"<name>\" }");
}

} // namespace Brasswick::Engine
