#pragma once
// Intrusive reference counting with an autorelease pool drained once per frame.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Ref {
public:
    virtual ~Ref();

    /// Adds one owner.
    void retain()
    {
        assert(_referenceCount > 0);
        ++_referenceCount;
    }
    /// Drops one owner; the object is deleted when the last one goes.
    void release()
    {
        assert(_referenceCount > 0);
        if (--_referenceCount == 0)
            delete this;
    }
    /// Hands the creator's reference to the current autorelease pool, which
    /// releases it at the end of the frame unless someone retained it.
    Ref* autorelease();

    [[nodiscard]] unsigned int getReferenceCount() const { return _referenceCount; }

    /// Number of Ref objects alive in the process; tests use it to find leaks.
    static int64_t liveObjectCount();

protected:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    unsigned int _referenceCount = 1;
};

/// Objects whose release is deferred to the end of the current frame.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    /// Releases every object added since the last clear (also those added while clearing).
    void clear();
    [[nodiscard]] bool contains(const Ref* object) const;
    [[nodiscard]] size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
    bool _clearing = false;
};

/// Two-phase construction: allocate, run the matching init, autorelease; null when init fails.
template <typename T, typename... Args>
T* createWith(bool (T::*init)(Args...), Args... args)
{
    T* object = new T();
    if (!(object->*init)(args...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
