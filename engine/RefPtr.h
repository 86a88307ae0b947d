/*
 * Holds one reference to a Ref for as long as the pointer points at it.
 */
#pragma once
// A strong pointer to a Ref: retains on copy, releases on destruction.

#include "engine/Ref.h"

#include <utility>

namespace engine {

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds an owner and leaves the creator's reference in place, so code wrapping a new object
    // must still release that one.
    RefPtr(T* p) : _ptr(p) { if (_ptr) _ptr->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o._ptr) {}
    RefPtr(RefPtr&& o) noexcept : _ptr(std::exchange(o._ptr, nullptr)) {}
    ~RefPtr() { if (_ptr) _ptr->release(); }

    RefPtr& operator=(const RefPtr& o) { reset(o._ptr); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept
    {
        // Without this check a self-move would release the object and then keep pointing at it.
        if (this != &o) {
            if (_ptr) _ptr->release();
            _ptr = std::exchange(o._ptr, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* p) { reset(p); return *this; }

    void reset(T* p = nullptr)
    {
        // Retaining first keeps the object alive when p is already held with a count of 1.
        if (p) p->retain();
        if (_ptr) _ptr->release();
        _ptr = p;
    }

    T* get() const { return _ptr; }
    T* operator->() const { return _ptr; }
    T& operator*() const { return *_ptr; }
    explicit operator bool() const { return _ptr != nullptr; }
    operator T*() const { return _ptr; }

private:
    T* _ptr = nullptr;
};

} // namespace engine
