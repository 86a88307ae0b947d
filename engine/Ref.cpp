#include "engine/Ref.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int64_t> g_liveObjects{0};
}

Ref::Ref() { ++g_liveObjects; }

Ref::~Ref() { --g_liveObjects; }

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

int64_t Ref::liveObjectCount() { return g_liveObjects.load(); }

AutoreleasePool* AutoreleasePool::getInstance()
{
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) { _objects.push_back(object); }

void AutoreleasePool::clear()
{
    // A release may run a destructor that autoreleases more objects; those
    // are drained in the same pass, so nothing survives a frame unowned.
    _clearing = true;
    while (!_objects.empty()) {
        std::vector<Ref*> batch;
        batch.swap(_objects);
        for (Ref* object : batch)
            object->release();
        if (_objects.empty()) {
            // The next frame fills the same buffer rather than growing a new one.
            batch.clear();
            _objects.swap(batch);
        }
    }
    _clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const
{
    for (const Ref* o : _objects)
        if (o == object)
            return true;
    return false;
}

} // namespace engine
