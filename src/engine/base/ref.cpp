/*
 * Gives each object a slot with that slot's current generation, and raises the generation when the
 * object retires, so that handles to it stop matching. Retired slots are reused, the last freed
 * first.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/error.h"

namespace engine {
namespace {

struct Slots {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> free;

    ~Slots() { detail::sGenerations = detail::sNoGenerations; }
};

Slots& AllSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void detail::ThrowMissing(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // The type is a pointer, so its name ends in "*", which is dropped.
    name.pop_back();
    throw Error("used a {} that is missing or destroyed", name);
}

Referable::Referable() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its array, so the pointer that handles read through is
        // renewed.
        detail::sGenerations = slots.generations.data();
    }
    mHandle = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Referable::~Referable() {
    Retire();
}

void Referable::Retire() {
    // The destructor calls this again after an early retirement; freeing the slot twice would let
    // two objects share it.
    if (!IsAlive()) return;
    ++AllSlots().generations[mHandle.slot];
    AllSlots().free.push_back(mHandle.slot);
}

}  // namespace engine
