/*
 * Fires a shortcut when its key goes down and its constraints allow it. Loading builds the
 * constraints from content through UIConstraintRegistry, and the path check and Awake then resolve
 * the objects they name. From there Update polls the key each frame and hands over to Trigger,
 * which can also be called directly, without the key.
 */
#include "ui/UIButtonKeyboard.h"

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCodeTable.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/UIConstraint.h"
#include "ui/UIConstraintRegistry.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

// Defined here, where UIConstraint is complete: the header only forward declares it, and
// destroying the unique_ptr list needs the full type.
UIButtonKeyboard::UIButtonKeyboard() = default;
UIButtonKeyboard::~UIButtonKeyboard() = default;

void UIButtonKeyboard::Awake()
{
    // No reader is passed, so a constraint leaves out an object it can't find instead of failing.
    for (const auto& constraint : constraints) constraint->Resolve(*GetGameObject(), nullptr);
}

void UIButtonKeyboard::Update()
{
    const Engine::InputSystem* input = Engine::InputSystem::Current();
    if (input && keyCode != Engine::KeyCode::None && input->GetKeyboard().GetKeyDown(keyCode)) Trigger();
}

void UIButtonKeyboard::Trigger()
{
    // An empty list lets the shortcut through.
    for (const auto& constraint : constraints) {
        if (!constraint->IsValid()) return;
    }
    if (!triggerButtonOnClick) {
        onTrigger.Invoke();
        return;
    }
    // In this mode onTrigger is not raised, even when the object has no button.
    if (auto* button = GetGameObject()->GetComponent<Engine::Button>()) button->OnClick().Invoke();
}

namespace {

// The reader of one entry of the constraint list, its errors naming the list.
Engine::FieldReader EntryReader(const Engine::FieldReader& fields, const nlohmann::json& entry, std::size_t index)
{
    return Engine::FieldReader(entry, fields.Context() + ", constraints[" + std::to_string(index) + "]");
}

} // namespace

void UIButtonKeyboard::LoadFields(const Engine::FieldReader& fields)
{
    if (fields.Has("keyCode")) {
        const std::string name = fields.GetString("keyCode", "");
        const Engine::KeyCode parsed = Engine::KeyCodeTable::Parse(name);
        // A name that parses to None is refused, so having no key means leaving the field out.
        if (parsed == Engine::KeyCode::None) fields.Fail("keyCode", "\"" + name + "\" is not a key name");
        keyCode = parsed;
    }
    triggerButtonOnClick = fields.GetBool("triggerButtonOnClick", triggerButtonOnClick);
    onTrigger.Persistent().Load(fields, "onTrigger");
    // Without the field the present constraints stay; an empty list clears them.
    if (!fields.Has("constraints")) return;
    const nlohmann::json& list = fields.Json().at("constraints");
    if (!list.is_array()) fields.Fail("constraints", "expected a list of constraints");
    constraints.clear();
    for (std::size_t index = 0; index < list.size(); ++index) {
        const nlohmann::json& entry = list[index];
        if (!entry.is_object() || !entry.contains("type") || !entry.at("type").is_string()) {
            fields.Fail("constraints", "entry " + std::to_string(index) + " needs a \"type\" name");
        }
        const std::string type = entry.at("type").get<std::string>();
        std::unique_ptr<UIConstraint> constraint = UIConstraintRegistry::Create(type);
        if (!constraint) {
            // Fail must not return here, since the pointer is dereferenced just below.
            fields.Fail("constraints", "entry " + std::to_string(index) + ": \"" + type + "\" is not a constraint kind");
        }
        constraint->LoadFields(EntryReader(fields, entry, index));
        constraints.push_back(std::move(constraint));
    }
}

void UIButtonKeyboard::CheckFieldPaths(const Engine::FieldReader& fields) const
{
    onTrigger.Persistent().CheckTargets(fields, "onTrigger", *GetGameObject());
    if (!fields.Has("constraints")) return;
    const nlohmann::json& list = fields.Json().at("constraints");
    // Loading adds one constraint per entry in list order, so the same index pairs a constraint
    // with its JSON; an error on the third entry names constraints[2].
    for (std::size_t index = 0; index < constraints.size() && index < list.size(); ++index) {
        const Engine::FieldReader entry = EntryReader(fields, list[index], index);
        constraints[index]->Resolve(*GetGameObject(), &entry);
    }
}

} // namespace Cindral::Dungeon::UI
