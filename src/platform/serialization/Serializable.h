#pragma once

namespace Brasswick::Engine {

class Archive;

// Base of every record that is written by reference (std::shared_ptr) and may be polymorphic.
// A record declares its fields once in Serialize; the same code writes and reads.
// Records kept by value need not derive from it: any type with `void Serialize(Archive&)`
// will do, and its OnBeforeSerialize / OnAfterDeserialize are called when it has them.
class Serializable {
public:
    virtual ~Serializable() = default;

    virtual void Serialize(Archive& archive) = 0;
    // Called before the record's fields are written.
    virtual void OnBeforeSerialize() {}
    // Called once the record's fields (and everything it owns) have been read.
    virtual void OnAfterDeserialize() {}
};

} // namespace Brasswick::Engine
