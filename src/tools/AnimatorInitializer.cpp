/*
 * Reads a list of typed parameters from the object's fields and writes them to its animator in
 * Start. LoadFields has to come first, because Start applies whatever the list holds at that
 * moment.
 */
#include "tools/AnimatorInitializer.h"

#include "platform/animation/Animator.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

namespace Cindral::Tools {

void AnimatorInitializer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    if (!fields.Has("parameters")) return;
    const nlohmann::json& list = fields.Json().at("parameters");
    // Cleared before the null test, so an explicit null empties the list, while an absent field
    // leaves it as it was.
    parameters.clear();
    if (list.is_null()) return;
    if (!list.is_array()) fields.Fail("parameters", "expected a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "parameters[" + std::to_string(i) + "]";
        if (!list[i].is_object()) fields.Fail(field, "expected an object");
        // The index goes into the context, so an error in the third entry points to parameters[2].
        const Brasswick::Engine::FieldReader entry(list[i], fields.Context() + ", " + field);
        AnimatorParameter parameter;
        parameter.name = entry.GetString("name", "");
        // Without a type the entry stays a FLOAT.
        if (entry.Has("type")) {
            const nlohmann::json& type = list[i].at("type");
            if (type == "FLOAT" || type == 0) {
                parameter.type = AnimatorParameter::TYPE::FLOAT;
            } else if (type == "BOOL" || type == 1) {
                parameter.type = AnimatorParameter::TYPE::BOOL;
            } else {
                entry.Fail("type", "expected FLOAT or BOOL");
            }
        }
        parameter.floatValue = entry.GetFloat("floatValue", 0.0f);
        parameter.boolValue = entry.GetBool("boolValue", false);
        parameters.push_back(std::move(parameter));
    }
}

void AnimatorInitializer::Start()
{
    auto* animator = GetGameObject()->GetComponent<Brasswick::Engine::Animator>();
    if (!animator) return;
    for (const AnimatorParameter& parameter : parameters) {
        // One of the two values is used: an entry with type 1, floatValue 2 and boolValue true
        // calls SetBool with true and ignores the 2. Entries run in list order, so a later one of
        // the same name and type wins.
        if (parameter.type == AnimatorParameter::TYPE::FLOAT) {
            animator->SetFloat(parameter.name, parameter.floatValue);
        } else {
            animator->SetBool(parameter.name, parameter.boolValue);
        }
    }
}

} // namespace Cindral::Tools
