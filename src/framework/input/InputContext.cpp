/*
 * Builds and owns the interpreters of one context. AddInterpreter creates each class once and
 * recurses into its dependencies, so the list ends up with dependencies first, and Enable,
 * Disable, CleanEvents and Destroy walk it in that order. The map holds ownership and the list
 * holds plain pointers to the same objects, so the two are filled and emptied together.
 */
#include "framework/input/InputContext.h"

#include "framework/input/InputInterpreter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Brasswick::Input {

namespace {

// Pops the class being added on every way out, errors included.
class AddingScope {
public:
    AddingScope(std::vector<InputClass>& adding, const InputClass& type) : adding(adding) { adding.push_back(type); }
    ~AddingScope() { adding.pop_back(); }
    AddingScope(const AddingScope&) = delete;
    AddingScope& operator=(const AddingScope&) = delete;

private:
    std::vector<InputClass>& adding;
};

} // namespace

InputContext::InputContext() = default;

InputContext::~InputContext() = default;

InputInterpreter* InputContext::AddInterpreter(const InputClass& requested)
{
    const auto cached = cachedInterpreters.find(requested.Type());
    if (cached != cachedInterpreters.end()) {
        return cached->second.get();
    }
    // The map can't reveal a cycle, as an interpreter enters it only after its dependencies. If
    // Mouse needs Cell and Cell needs Mouse, adding holds Mouse, Cell when Mouse is asked for
    // again, and the message ends "Mouse -> Cell -> Mouse".
    const auto cycleStart = std::find(adding.begin(), adding.end(), requested);
    if (cycleStart != adding.end()) {
        std::string message = "[InputManager] The interpreters of ";
        message += type.Name();
        message += " depend on each other: ";
        for (auto it = cycleStart; it != adding.end(); ++it) {
            message += it->Name();
            message += " -> ";
        }
        message += requested.Name();
        throw std::invalid_argument(message);
    }
    // Null for a class that isn't an interpreter or has no default constructor, abstract ones
    // included.
    std::unique_ptr<InputInterpreter> created(requested.Create());
    if (!created) {
        std::string message = "[InputManager] ";
        message += requested.Name();
        message += " cannot be created";
        throw std::invalid_argument(message);
    }
    created->type = requested;
    // Runs before the dependencies are added, so a Get for one of them from SetupBindings throws
    // unless it was added earlier.
    created->Setup(this);
    {
        const AddingScope scope(adding, requested);
        for (const InputClass& dependency : created->GetDependencies()) {
            AddInterpreter(dependency);
        }
    }
    InputInterpreter* interpreter = created.get();
    // Recorded last: if a dependency throws, this interpreter is freed and leaves no entry, while
    // dependencies already finished stay.
    interpreters.push_back(interpreter);
    cachedInterpreters.emplace(requested.Type(), std::move(created));
    return interpreter;
}

InputInterpreter* InputContext::Get(const InputClass& requested) const
{
    const auto found = cachedInterpreters.find(requested.Type());
    if (found == cachedInterpreters.end()) {
        std::string message = "[InputManager] ";
        message += requested.Name();
        message += " doesn't exist in ";
        message += type.Name();
        throw std::invalid_argument(message);
    }
    return found->second.get();
}

void InputContext::Enable()
{
    for (InputInterpreter* interpreter : interpreters) {
        interpreter->Enable();
    }
}

void InputContext::Disable()
{
    for (InputInterpreter* interpreter : interpreters) {
        interpreter->Disable();
    }
}

void InputContext::CleanEvents()
{
    for (InputInterpreter* interpreter : interpreters) {
        interpreter->CleanEvents();
    }
}

void InputContext::Destroy()
{
    for (InputInterpreter* interpreter : interpreters) {
        interpreter->Destroy();
    }
    interpreters.clear();
    for (auto& [key, interpreter] : cachedInterpreters) {
        // Moving the unique_ptr leaves the interpreter at the same address, so pointers held by a
        // running dispatch stay valid.
        destroyed.push_back(std::move(interpreter));
    }
    cachedInterpreters.clear();
}

std::string InputContext::InterpretersToString() const
{
    std::string text;
    for (std::size_t index = 0; index < interpreters.size(); ++index) {
        text += "Interpreter ";
        text += std::to_string(index);
        text += ": ";
        text += interpreters[index]->Class().Name();
        text += "\n";
    }
    return text;
}

} // namespace Brasswick::Input
