#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
namespace detail {

/// The generation of every handle slot. A slot's generation moves on when its object dies. Slot 0 is never alive.
inline uint32_t sNoGenerations[1] = {1};
inline uint32_t* sGenerations = sNoGenerations;

struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool Alive() const { return sGenerations[slot] == generation; }
};

[[noreturn]] void ThrowMissing(const std::type_info& pointerType);

}  // namespace detail

/// The readable name of a class, for messages.
std::string TypeName(const std::type_info& type);

/// Base of whatever a `Ref` can point to, and so of whatever can own a tween, a handler or a delayed call.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    bool IsAlive() const { return mHandle.Alive(); }

protected:
    /// From now on every handle reads as none, although the memory may stay until the frame ends.
    void Retire();

private:
    template <class T>
    friend class Ref;
    detail::Handle mHandle;
};

/// A weak handle. It reads as none once its object is destroyed, and using none raises an error.
/// `T` may be an interface that is not itself `Referable`, as long as the object behind it is.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Referable>
    Ref(U* object) : mObject(object), mHandle(object != nullptr ? object->Referable::mHandle : detail::Handle{}) {}
    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Referable>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : mObject(other.Get()), mHandle(other.mHandle) {}

    /// The object, or null.
    T* Get() const { return mHandle.Alive() ? mObject : nullptr; }
    explicit operator bool() const { return mHandle.Alive(); }

    T& operator*() const {
        if (!mHandle.Alive()) [[unlikely]]
            detail::ThrowMissing(typeid(T*));
        return *mObject;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    /// The same object as a `U`, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast.mObject = dynamic_cast<U*>(Get());
        if (cast.mObject != nullptr) cast.mHandle = mHandle;
        return cast;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;
    T* mObject = nullptr;
    detail::Handle mHandle;
};

/// What a tween, handler, delayed call, routine or request belongs to, and dies with.
using Owner = Ref<const Referable>;

/// Drops the handles whose objects are gone.
template <class T>
void EraseDead(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace engine
