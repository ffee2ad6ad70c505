#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Job;

/// Tells an object's timers apart: a member function, or a name of the caller's choice.
class TimerKey {
public:
    TimerKey() = default;
    TimerKey(const char* name) : name_(name) {}
    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method) {
        static_assert(sizeof method == sizeof method_);
        std::memcpy(method_.data(), &method, sizeof method);
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::array<std::size_t, 2> method_{};
    std::string name_;
};

/// The base of everything that is reference counted or has timers. Game thread only.
///
/// An object starts with one reference, its creator's. `make` hands that one to the frame's pool;
/// a process-wide object simply never gives it up.
class Object {
public:
    static constexpr int kForever = -1;

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second half of construction, run by `make`, where virtual calls work.
    virtual bool init() { return true; }

    void retain() { ++references_; }
    void release();
    /// Adds a reference that lasts until the end of the frame.
    void keepThisFrame();
    int referenceCount() const { return references_; }
    static int liveCount();

    /// Calls a member every `interval` seconds (0: every step), `times` times. The member may take
    /// the seconds since its last call. Scheduling it again replaces the earlier timer.
    template <class Method, class T>
    void schedule(Method T::*method, float interval = 0, int times = kForever) {
        startTimer(method, interval, times, [self = static_cast<T*>(this), method](float seconds) {
            if constexpr (std::invocable<decltype(method), T*, float>) {
                (self->*method)(seconds);
            } else {
                (self->*method)();
            }
        });
    }
    template <class Method, class T>
    void scheduleOnce(Method T::*method, float delay) {
        schedule(method, delay, 1);
    }
    void scheduleOnce(const char* name, float delay, std::function<void()> callback);
    void startTimer(const TimerKey& key, float interval, int times, std::function<void(float)> callback);
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    /// While true the object's timers and actions stand still.
    virtual bool isResting() const;

    /// Expires when the object is destroyed.
    std::weak_ptr<void> lifetime() const;

private:
    friend class Scheduler;

    int references_ = 1;
    std::vector<Job*> jobs_;
    mutable std::shared_ptr<void> lifetime_;
};

/// Gives up the frame's references. The director calls it at the end of every step.
void drainPool();

/// Constructs and initialises a `T`, which lives to the end of the frame unless something holds it.
/// Null when its `init` fails.
template <std::derived_from<Object> T, class... Args>
T* make(Args&&... args) {
    T* const made = new T(std::forward<Args>(args)...);
    Object* const object = made;
    object->keepThisFrame();
    object->release();
    return object->init() ? made : nullptr;
}

/// An owning pointer. `T` may be incomplete where the pointer is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer), object_(pointer) { retain(); }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }
    ~Ref() {
        if (object_) object_->release();
    }

    T* get() const { return pointer_; }
    operator T*() const { return pointer_; }
    T* operator->() const { return pointer_; }

private:
    void retain() {
        if (object_) object_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
    }

    T* pointer_ = nullptr;
    Object* object_ = nullptr;
};

/// A pointer that turns null when its object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : pointer_(pointer) {
        if (pointer) lifetime_ = pointer->lifetime();
    }

    T* get() const { return lifetime_.expired() ? nullptr : pointer_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* pointer_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

/// A callback on a member that does nothing once `target` is gone. It takes the member's arguments.
template <class T, class Result, class Base, class... Args>
auto callback(T* target, Result (Base::*method)(Args...)) {
    return [weak = Weak<T>(target), method](Args... args) {
        if (T* const alive = weak.get()) (alive->*method)(std::forward<Args>(args)...);
    };
}

}  // namespace engine
