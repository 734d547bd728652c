// Counted objects: the base class, the strong and weak pointers that hold them, and the pool that keeps
// a new object alive until the end of the frame. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int referenceCount() const { return m_references; }

    // The timers and custom-event listeners of an object wait while this is false.
    virtual bool isAwake() const { return true; }

    // How many objects exist; leaks show as a count that keeps growing.
    static std::size_t liveCount();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void retain() const { ++m_references; }
    void release() const;
    std::shared_ptr<const bool> lifeSign() const;

    mutable int m_references = 0;
    mutable std::shared_ptr<bool> m_alive;
};

// Keeps an object alive. Converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object) { hold(); }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) { hold(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_counted) m_counted->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    void hold() const {
        if (m_counted) m_counted->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    const Object* m_counted = nullptr;  // Lets a Ref be copied and dropped where T is only declared.
};

// Points at an object without keeping it alive, and reads as null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_object(object), m_alive(object ? static_cast<const Object*>(object)->lifeSign() : nullptr) {}
    template <std::derived_from<T> U>
    Weak(const Ref<U>& other) : Weak(other.get()) {}

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};

// Keeps the object alive until the pool is next drained, which the director does after every frame.
void autorelease(const Object* object);
void drainAutoreleasePool();

// A new object that only the returned pointer holds.
template <class T, class... Args>
[[nodiscard]] Ref<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

// A new autoreleased object, from its constructor's arguments.
template <class T, class... Args>
[[nodiscard]] T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    autorelease(object);
    return object;
}

// A new autoreleased object that `init(args...)` has set up, or null when that failed.
template <class T, class... Args>
[[nodiscard]] T* create(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

// The same for an initialiser of another name: `createWith<Dialog>(&Dialog::initWithFile, path)`.
template <class T, class Init, class... Args>
[[nodiscard]] T* createWith(Init init, Args&&... args) {
    T* object = make<T>();
    return (object->*init)(std::forward<Args>(args)...) ? object : nullptr;
}

// The one instance of T, made on first use. It is never destroyed, so nothing depends on the order of exit.
template <class T>
T& immortal() {
    static T* const instance = new T;
    // A counted singleton must survive being held and let go by others.
    if constexpr (std::derived_from<T, Object>) [[maybe_unused]]
        static const auto* const hold = new Ref<T>(instance);
    return *instance;
}

}  // namespace engine
