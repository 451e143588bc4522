/*
 * Holds either a given string or an object that Str() spells on first read and then caches, so a
 * later rename does not show until SetObject is called again.
 */
#include "platform/render/DrawnObjectPath.h"

#include "platform/render/FramePipeline.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

#include <ostream>

namespace Brasswick::Engine {

DrawnObjectPath& DrawnObjectPath::operator=(std::string path)
{
    text = std::move(path);
    spelled = true;
    object = nullptr;
    life.reset();
    return *this;
}

void DrawnObjectPath::SetObject(const GameObject* source)
{
    object = source;
    // Str() tests this token before it follows the raw pointer, which the token may outlive.
    life = source ? source->LifetimeToken() : nullptr;
    spelled = false;
}

const std::string& DrawnObjectPath::Str() const
{
    if (!spelled) {
        spelled = true;
        text = life && life->IsAlive() ? FramePipeline::ObjectPath(object) : std::string();
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const DrawnObjectPath& path) { return out << path.Str(); }

} // namespace Brasswick::Engine
