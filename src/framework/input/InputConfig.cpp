/*
 * Keeps one context per class in an owning map, with a separate list for the order of adding.
 * Destroy moves the contexts to another list that keeps them alive until the configuration goes.
 */
#include "framework/input/InputConfig.h"

#include "framework/input/InputContext.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Brasswick::Input {

InputConfig::InputConfig() = default;

InputConfig::~InputConfig() = default;

void InputConfig::Setup()
{
    SetupContexts();
    contextAllType = SetupContextAll();
}

InputContext* InputConfig::AddContext(std::unique_ptr<InputContext> context, const InputClass& type)
{
    if (!context) {
        return nullptr;
    }
    // Set before Setup, since errors raised while interpreters are added name the context by this
    // type.
    context->type = type;
    context->Setup();
    // On a duplicate the throw frees the new context and the first stays registered.
    if (contexts.contains(type.Type())) {
        std::string message = "[InputManager] The context ";
        message += type.Name();
        message += " is registered twice";
        throw std::invalid_argument(message);
    }
    InputContext* added = context.get();
    contexts.emplace(type.Type(), std::move(context));
    order.push_back(type);
    return added;
}

InputContext* InputConfig::GetContext(const InputClass& type) const
{
    const auto found = contexts.find(type.Type());
    return found == contexts.end() ? nullptr : found->second.get();
}

void InputConfig::Destroy()
{
    for (auto& [key, context] : contexts) {
        context->Destroy();
        destroyed.push_back(std::move(context));
    }
    contexts.clear();
    order.clear();
}

} // namespace Brasswick::Input
