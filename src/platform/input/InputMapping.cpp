/*
 * Loads the action map from JSON and answers queries about actions by id from the keyboard, mouse
 * and pads. LoadFile hands the text to LoadText, which checks each entry, skips the bad ones and
 * returns the problems as messages. The queries keep no input state of their own: they look the
 * action up and ask the devices, so their edges last as long as the devices' edges do. Unknown
 * names and ids are logged once each and read as not pressed.
 */
#include "platform/input/InputMapping.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/input/Gamepads.h"
#include "platform/input/KeyCodeTable.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Brasswick::Engine {

InputMapping::InputMapping(const Keyboard& keyboard, const Mouse& mouse, const Gamepads& pads)
    : keyboard(keyboard), mouse(mouse), pads(pads)
{
}

std::vector<std::string> InputMapping::LoadFile(const std::filesystem::path& file)
{
    const auto read = FileSystem::ReadFile(file, kMaxFileBytes);
    if (!read.ok) {
        // A failed read drops the earlier map as well, so the outcome matches a failed parse: no
        // actions and not ready.
        actions.clear();
        ready = false;
        return {"Input actions: " + read.error};
    }
    return LoadText(read.text, file.filename().string());
}

namespace {

// Reads a list of key names (or one name) into `out`; false on any bad entry.
bool ReadKeys(const nlohmann::json* value, std::vector<KeyCode>& out, std::vector<std::string>& problems,
              const std::string& where)
{
    // A missing binding is no error; the action just has no keys there.
    if (!value) return true;
    // A single name is wrapped in a list, so "Space" and ["Space"] take the same path.
    const nlohmann::json list = value->is_array() ? *value : nlohmann::json::array({*value});
    if (list.size() > InputMapping::kMaxBindings) {
        problems.push_back(where + "too many keys");
        return false;
    }
    for (const auto& key : list) {
        // KeyCode::None doubles as the failure value, so an entry that isn't a string is reported
        // like an unknown name.
        const KeyCode code = key.is_string() ? KeyCodeTable::Parse(key.get<std::string>()) : KeyCode::None;
        if (code == KeyCode::None) {
            problems.push_back(where + "unknown key " + key.dump().substr(0, 60));
            return false;
        }
        // Keys read before a bad entry stay in the output; the caller discards the whole action
        // when this returns false.
        out.push_back(code);
    }
    return true;
}

const nlohmann::json* Member(const nlohmann::json& object, const char* key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

} // namespace

// Replaces the whole map, keys changed through SetKey included. A bad entry costs only itself,
// while text without an "actions" list leaves the map empty and not ready.
std::vector<std::string> InputMapping::LoadText(std::string_view text, std::string_view source)
{
    actions.clear();
    ready = false;
    std::vector<std::string> problems;
    const std::string where = "Input actions " + std::string(source) + ": ";
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so ends in the "no actions list" message.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json* list = root.is_object() ? Member(root, "actions") : nullptr;
    if (!list || !list->is_array()) {
        problems.push_back(where + "no \"actions\" list");
        return problems;
    }
    for (const auto& entry : *list) {
        // Counts accepted actions, so skipped entries don't use up the limit.
        if (actions.size() >= kMaxActions) {
            problems.push_back(where + "more than " + std::to_string(kMaxActions) + " actions; the rest are ignored");
            break;
        }
        const nlohmann::json* id = entry.is_object() ? Member(entry, "id") : nullptr;
        const nlohmann::json* name = entry.is_object() ? Member(entry, "name") : nullptr;
        // The id is compared as a 64-bit number before it is narrowed to int below, so a huge
        // value is refused instead of wrapping into range. Since negative ids are refused, -1 is
        // free to mean "no action" in ActionId.
        if (!id || !id->is_number_integer() || id->get<long long>() < 0 || id->get<long long>() > kMaxId || !name
            || !name->is_string() || name->get<std::string>().empty() || name->get<std::string>().size() > 64) {
            problems.push_back(where + "an action without a valid id (0.." + std::to_string(kMaxId)
                               + ") and name: " + entry.dump().substr(0, 120));
            continue;
        }
        InputAction action;
        action.id = id->get<int>();
        action.name = name->get<std::string>();
        const std::string at = where + "'" + action.name + "': ";
        bool ok = true;
        const std::string type = entry.value("type", std::string("button"));
        if (type == "axis") {
            action.type = InputAction::Type::Axis;
        } else if (type != "button") {
            problems.push_back(at + "unknown type '" + type.substr(0, 40) + "'");
            // The entry is still read to its end after an error, so that problems in its other
            // bindings are reported too.
            ok = false;
        }
        if (const nlohmann::json* keyboardBinding = Member(entry, "keyboard")) {
            // Only an object can give an axis both directions; a plain name or list on an axis
            // falls to the other branch and fills the positive keys alone.
            if (action.type == InputAction::Type::Axis && keyboardBinding->is_object()) {
                // Once something has failed, the && skips the remaining key lists, so at most one
                // key problem is reported per action.
                ok = ok && ReadKeys(Member(*keyboardBinding, "positive"), action.keys, problems, at)
                     && ReadKeys(Member(*keyboardBinding, "negative"), action.negativeKeys, problems, at);
            } else {
                ok = ok && ReadKeys(keyboardBinding, action.keys, problems, at);
            }
        }
        if (const nlohmann::json* mouseBinding = Member(entry, "mouse")) {
            const nlohmann::json buttons = mouseBinding->is_array() ? *mouseBinding : nlohmann::json::array({*mouseBinding});
            for (const auto& button : buttons) {
                // The size is tested before the push, so the list can reach kMaxBindings but not
                // pass it.
                if (!button.is_number_integer() || button.get<int>() < 0 || button.get<int>() >= Mouse::kButtons
                    || action.mouseButtons.size() >= kMaxBindings) {
                    problems.push_back(at + "bad mouse button " + button.dump().substr(0, 40));
                    ok = false;
                    break;
                }
                action.mouseButtons.push_back(button.get<int>());
            }
        }
        if (const nlohmann::json* padBinding = Member(entry, "gamepad")) {
            const std::string element = padBinding->is_string() ? padBinding->get<std::string>() : std::string();
            // The same name can be a button or an axis, as "LeftTrigger" is, so the action's type
            // decides which table it is looked up in and how the number must be cast later.
            action.gamepad = action.type == InputAction::Type::Axis ? Gamepad::ParseAxis(element) : Gamepad::ParseButton(element);
            if (action.gamepad < 0) {
                problems.push_back(at + "unknown gamepad element " + padBinding->dump().substr(0, 40));
                ok = false;
            }
        }
        if (!ok) {
            problems.push_back(at + "skipped");
            continue;
        }
        // The first entry with an id keeps it; later ones are reported and dropped.
        if (actions.count(action.id) != 0) {
            problems.push_back(at + "id " + std::to_string(action.id) + " is taken; skipped");
            continue;
        }
        // Copied before the move below, and the only place the defaults are set, so
        // RestoreDefaultKeys goes back to the loaded keys however often SetKey ran.
        action.defaultKeys = action.keys;
        actions.emplace(action.id, std::move(action));
    }
    // Set even when some entries were skipped, or when the list was empty; ready means the list
    // was read, not that it had no problems.
    ready = true;
    return problems;
}

// Walks all actions comparing names, so a caller that asks often does better to keep the id. Names
// aren't checked for duplicates on loading; of two alike, the first one met is returned.
int InputMapping::ActionId(std::string_view name) const
{
    for (const auto& [id, action] : actions) {
        if (action.name == name) return id;
    }
    // The insert succeeds only for a name not seen before, which keeps a query made every frame
    // from filling the log.
    if (warnedNames.insert(std::string(name)).second) {
        Log::Warning("Input: no action named '" + std::string(name) + "'; it reads as never pressed");
    }
    return -1;
}

const InputAction* InputMapping::Find(int id) const
{
    const auto it = actions.find(id);
    return it == actions.end() ? nullptr : &it->second;
}

// Find with a warning, for the input queries. A negative id stays silent, because ActionId has
// already warned about the name that gave it.
const InputAction* InputMapping::Lookup(int id) const
{
    const InputAction* action = Find(id);
    if (!action && id >= 0 && warnedIds.insert(id).second) {
        Log::Warning("Input: no action with id " + std::to_string(id) + "; it reads as never pressed");
    }
    return action;
}

// Uses Find, so asking for the label of an unknown action logs nothing. An empty result means
// there is no binding for that device.
std::string InputMapping::ElementName(int id, InputDeviceKind device) const
{
    const InputAction* action = Find(id);
    if (!action) return {};
    if (device == InputDeviceKind::Gamepad) {
        if (action->gamepad < 0) return {};
        return std::string(action->type == InputAction::Type::Axis ? Gamepad::AxisName(static_cast<GamepadAxis>(action->gamepad))
                                                                 : Gamepad::ButtonName(static_cast<GamepadButton>(action->gamepad)));
    }
    // Touch ends up here along with the mouse. A key goes before a mouse button, and only the
    // first binding is named: keys {Space, Return} give the name of Space.
    if (!action->keys.empty()) return std::string(KeyCodeTable::Name(action->keys.front()));
    if (!action->mouseButtons.empty()) return "Mouse" + std::to_string(action->mouseButtons.front());
    return {};
}

// True when any one binding shows the edge, with no view of the action as a whole. With two keys
// bound, pressing the second while the first is held is a new Down, and letting go of either is an
// Up though the other is still held.
bool InputMapping::Button(int id, Edge edge) const
{
    const InputAction* action = Lookup(id);
    // An axis action answers false here, just as a button action gives 0 in GetAxis; the stored
    // gamepad number would otherwise be read as the wrong enum.
    if (!action || action->type != InputAction::Type::Button) return false;
    for (const KeyCode key : action->keys) {
        if (edge == Edge::Down ? keyboard.GetKeyDown(key) : edge == Edge::Held ? keyboard.GetKey(key) : keyboard.GetKeyUp(key)) {
            return true;
        }
    }
    for (const int button : action->mouseButtons) {
        if (edge == Edge::Down ? mouse.GetButtonDown(button) : edge == Edge::Held ? mouse.GetButton(button) : mouse.GetButtonUp(button)) {
            return true;
        }
    }
    if (action->gamepad >= 0) {
        const auto button = static_cast<GamepadButton>(action->gamepad);
        // Covers pads removed this frame too, whose releases still have to be seen as Up.
        for (std::size_t i = 0; i < pads.Listed(); ++i) {
            const Gamepad& pad = pads.At(i);
            if (edge == Edge::Down ? pad.GetButtonDown(button) : edge == Edge::Held ? pad.GetButton(button) : pad.GetButtonUp(button)) {
                return true;
            }
        }
    }
    return false;
}

bool InputMapping::GetButtonDown(int id) const { return Button(id, Edge::Down); }
bool InputMapping::GetButton(int id) const { return Button(id, Edge::Held); }
bool InputMapping::GetButtonUp(int id) const { return Button(id, Edge::Up); }

float InputMapping::GetAxis(int id) const
{
    const InputAction* action = Lookup(id);
    if (!action || action->type != InputAction::Type::Axis) return 0.0f;
    if (action->gamepad >= 0) {
        for (std::size_t i = 0; i < pads.Listed(); ++i) {
            const float value = pads.At(i).GetAxis(static_cast<GamepadAxis>(action->gamepad));
            // The first pad outside its dead zone wins outright; keys count only while all pads
            // read 0, so the two are never added together.
            if (value != 0.0f) return value;
        }
    }
    float value = 0.0f;
    // Held keys give full deflection, and several on one side still count once. A positive and a
    // negative key held together cancel to 0.
    if (std::any_of(action->keys.begin(), action->keys.end(), [this](KeyCode k) { return keyboard.GetKey(k); })) value += 1.0f;
    if (std::any_of(action->negativeKeys.begin(), action->negativeKeys.end(), [this](KeyCode k) { return keyboard.GetKey(k); })) {
        value -= 1.0f;
    }
    return value;
}

// Lets an axis step through choices, one step per push. A stick needs half of its raw travel here,
// so at raw 0.3 GetAxis already gives about 0.125 while this stays false.
bool InputMapping::GetAxisButtonDown(int id, bool positive) const
{
    const InputAction* action = Lookup(id);
    if (!action || action->type != InputAction::Type::Axis) return false;
    const std::vector<KeyCode>& keys = positive ? action->keys : action->negativeKeys;
    if (std::any_of(keys.begin(), keys.end(), [this](KeyCode k) { return keyboard.GetKeyDown(k); })) return true;
    if (action->gamepad < 0) return false;
    for (std::size_t i = 0; i < pads.Listed(); ++i) {
        if (pads.At(i).GetAxisButtonDown(static_cast<GamepadAxis>(action->gamepad), positive)) return true;
    }
    return false;
}

// Looks at pads alone, keys and mouse buttons left out, and doesn't ask whether an action uses the
// button.
bool InputMapping::GetAnyButton() const
{
    for (std::size_t i = 0; i < pads.Listed(); ++i) {
        if (pads.At(i).AnyButtonHeld()) return true;
    }
    return false;
}

// Replaces all keys of a button action with this one, so two bound keys become one; KeyCode::None
// leaves it without keys. Mouse and pad bindings stay as they were, and a key that another action
// uses is accepted.
bool InputMapping::SetKey(int id, KeyCode key)
{
    const auto it = actions.find(id);
    if (it == actions.end() || it->second.type != InputAction::Type::Button) return false;
    it->second.keys.clear();
    if (key != KeyCode::None) it->second.keys.push_back(key);
    return true;
}

// Takes axis actions too, though SetKey refuses them; negativeKeys needs no restoring because
// nothing changes it after loading.
bool InputMapping::RestoreDefaultKeys(int id)
{
    const auto it = actions.find(id);
    if (it == actions.end()) return false;
    it->second.keys = it->second.defaultKeys;
    return true;
}

} // namespace Brasswick::Engine
