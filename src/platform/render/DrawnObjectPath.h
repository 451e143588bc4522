#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace Brasswick::Engine {

class GameObject;
class Lifetime;

// The "Scene/Root/Child" path of the object a draw record came from. Set from an object, it
// is spelled out only when first read: most frames are drawn and dropped without anyone
// asking. Read after the object is gone, it is empty.
class DrawnObjectPath {
public:
    DrawnObjectPath() = default;
    DrawnObjectPath(std::string path) : text(std::move(path)), spelled(true) {}
    DrawnObjectPath& operator=(std::string path);
    void SetObject(const GameObject* object);

    const std::string& Str() const;
    operator const std::string&() const { return Str(); }

    friend bool operator==(const DrawnObjectPath& a, const DrawnObjectPath& b) { return a.Str() == b.Str(); }
    friend bool operator==(const DrawnObjectPath& a, const std::string& b) { return a.Str() == b; }
    friend bool operator==(const DrawnObjectPath& a, const char* b) { return a.Str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const DrawnObjectPath& path);

private:
    mutable std::string text;
    mutable bool spelled = true;
    const GameObject* object = nullptr;
    std::shared_ptr<const Lifetime> life;
};

} // namespace Brasswick::Engine
