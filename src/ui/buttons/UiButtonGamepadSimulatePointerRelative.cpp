/*
 * Replaces the target lookup of the simulated pointer with a child picked by index, and keeps the
 * first child found in simulateObject.
 */
#include "ui/buttons/UiButtonGamepadSimulatePointerRelative.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::UI {

Brasswick::Engine::GameObject* UiButtonGamepadSimulatePointerRelative::Target()
{
    // An object already held wins over both paths, which is why later reordering of the children
    // has no effect.
    if (Brasswick::Engine::GameObject* kept = simulateObject.Peek()) return kept;
    if (!simulateObject.path.empty()) return UiButtonGamepadSimulatePointer::Target();
    Brasswick::Engine::GameObject* reference =
        ReferenceTransform.AtPath(*this, "UiButtonGamepadSimulatePointerRelative", "ReferenceTransform");
    // With ObjectIndex 2 and two children, 2 >= 2 gives null; nothing is kept, so the next event
    // looks again.
    if (!reference || static_cast<std::size_t>(ObjectIndex) >= reference->ChildCount()) return nullptr;
    Brasswick::Engine::GameObject* child = reference->GetChild(static_cast<std::size_t>(ObjectIndex));
    simulateObject.Set(child);
    return child;
}

void UiButtonGamepadSimulatePointerRelative::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The base reads simulateObject, whose path, if given, takes precedence over
    // ReferenceTransform in Target.
    UiButtonGamepadSimulatePointer::LoadFields(fields);
    ReferenceTransform.path = ReadRequiredPath(fields, "ReferenceTransform");
    ObjectIndex = fields.GetInt("ObjectIndex", ObjectIndex);
    if (ObjectIndex < 0) fields.Fail("ObjectIndex", "a child index is 0 or more, not " + std::to_string(ObjectIndex));
}

} // namespace Cindral::Dungeon::UI
