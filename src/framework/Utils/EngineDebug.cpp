/*
 * Writes the loaded scenes as indented text. GetHierarchy walks the scenes and hands each root
 * object to GetGameObjectHierarchy, which writes the object, then its components, then calls
 * itself for the children. The small helpers above them format type names, flags and positions.
 * Without a running application the result is empty.
 */
#include "framework/Utils/EngineDebug.h"

#include "framework/Utils/NumberText.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Brasswick::Utils {

namespace {

// Component is polymorphic, so typeid on the reference yields the type of the actual object, not
// Component. When demangling fails, the raw name is returned.
std::string TypeName(const Engine::Component& component)
{
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc that the caller owns, hence std::free as the
    // deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string Flag(bool value) { return value ? "True" : "False"; }

std::string Position(const glm::vec3& position)
{
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "(" + string at -O2.
    std::string text = "(";
    text += NumberText::Of(position.x);
    text += ", ";
    text += NumberText::Of(position.y);
    text += ", ";
    text += NumberText::Of(position.z);
    text += ")";
    return text;
}

} // namespace

std::string EngineDebug::GetHierarchy()
{
    std::string text;
    Engine::Application* app = Engine::Application::Current();
    if (!app) return text;
    for (Engine::Scene* scene : app->Scenes().LoadedScenes()) {
        if (!scene || !scene->IsLoaded()) continue;
        text += "Scene: " + scene->Name() + "\n";
        for (Engine::GameObject* root : scene->GetRootGameObjects()) text += GetGameObjectHierarchy(root, 0);
        text += "\n";
    }
    return text;
}

// An object "Box" at level 1 starts its line with one tab, its components use that same indent and
// its children get two tabs. A null object adds nothing, so the callers pass roots and children
// unchecked.
std::string EngineDebug::GetGameObjectHierarchy(const Engine::GameObject* object, int level)
{
    if (!object) return {};
    // A negative level counts as 0; cast directly to size_t it would become a huge length.
    const std::string tabs(static_cast<std::size_t>(level > 0 ? level : 0), '\t');
    std::string text = tabs + object->Name() + " active: " + Flag(object->ActiveSelf()) +
                       " position: " + Position(object->GetTransform().Position()) + "\n";
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        const Engine::Component* component = object->GetComponentAt(i);
        if (!component) continue;
        const std::string type = TypeName(*component);
        text += tabs + "Component: " + type + " enabled: " + Flag(component->Enabled()) + " data: " + object->Name() +
                " (" + type + ")\n";
    }
    for (std::size_t i = 0; i < object->ChildCount(); ++i) text += GetGameObjectHierarchy(object->GetChild(i), level + 1);
    return text;
}

} // namespace Brasswick::Utils
