#pragma once
// Weak handles to scene objects and components: they read as null once the target is destroyed.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

struct Liveness {
    void* target = nullptr;  // the Trackable base of the object
    bool alive = true;
};

// Base of everything a Ref can point at: scene objects and components.
class Trackable {
public:
    Trackable() : _token(std::make_shared<Liveness>(Liveness{this, true})) {}
    // Copies get an identity of their own.
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { _token->alive = false; }

    const std::shared_ptr<Liveness>& Token() const { return _token; }
    bool IsAlive() const { return _token->alive; }

    // Handles read as null from now on; the memory itself is released later by the world.
    void Invalidate() { _token->alive = false; }

private:
    std::shared_ptr<Liveness> _token;
};

// Thrown when a null or destroyed handle is dereferenced; the engine logs it per callback.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RefBase {
public:
    // Copies made while an object tree is being cloned are remembered, so they can be re-pointed into the copy.
    RefBase() = default;
    RefBase(const RefBase& other);
    RefBase& operator=(const RefBase& other) = default;
    RefBase(RefBase&&) noexcept = default;
    RefBase& operator=(RefBase&&) noexcept = default;
    ~RefBase() = default;

    std::shared_ptr<Liveness> token;
    void* ptr = nullptr;
};

// T may be a component type or an interface that components implement: a Ref<IFoo> reaches the
// implementing component without a cast at each use, and reads null once that component is destroyed.
template <typename T>
class Ref : private RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    Ref(T& p) { Reset(&p); }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        if (U* u = other.Get()) {
            token = other.Base().token;
            ptr = static_cast<void*>(static_cast<T*>(u));
        }
    }

    T* Get() const { return (token && token->alive) ? static_cast<T*>(ptr) : nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) throw NullReferenceError("a destroyed or missing object was used");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    void Reset(T* p = nullptr) {
        if (!p) {
            token.reset();
            ptr = nullptr;
            return;
        }
        const Trackable* t = nullptr;
        if constexpr (std::is_base_of_v<Trackable, T>) {
            t = static_cast<const Trackable*>(p);
        } else {
            t = dynamic_cast<const Trackable*>(p);
        }
        if (!t) throw std::logic_error("Ref to an object that is not tracked");
        token = t->Token();
        ptr = static_cast<void*>(p);
    }

    // Cross-casts to another interface of the same object, null when it has none.
    template <typename U>
    Ref<U> As() const {
        if (T* p = Get()) {
            if (U* u = dynamic_cast<U*>(p)) return Ref<U>(u);
        }
        return {};
    }

    const RefBase& Base() const { return *this; }

private:
    template <typename>
    friend class Ref;
};

}  // namespace engine
