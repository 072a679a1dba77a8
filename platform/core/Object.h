#pragma once

#include <cstdint>
#include <vector>

namespace bt {

// A generational id: it reads as invalid once the object it named has been destroyed.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend bool operator==(Handle, Handle) = default;
};

// Base of everything the engine can hand out weak references to (game objects, components).
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] Handle handle() const { return handle_; }

    // The live object behind a handle, or nullptr once it has been destroyed.
    [[nodiscard]] static Object* Resolve(Handle h);

  private:
    Handle handle_;
};

// A reference that may outlive its target; it reads empty after the target is destroyed.
template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(T* target)
        : handle_(target ? target->handle() : Handle{}) {}  // NOLINT: implicit on purpose

    [[nodiscard]] T* get() const {
        return handle_.generation == 0 ? nullptr : static_cast<T*>(Object::Resolve(handle_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { handle_ = {}; }
    friend bool operator==(const Weak& a, const Weak& b) { return a.handle_ == b.handle_; }

  private:
    Handle handle_;
};

}  // namespace bt
