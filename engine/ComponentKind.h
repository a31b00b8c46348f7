#pragma once
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/Component.h"

namespace engine {

// Small numbers for component classes, so that "is this component a T" is an array look-up instead of a
// cast through the class hierarchy. Each class's answer for T is worked out by one cast the first time a
// component of that class is asked, then kept. Battles on several threads share the numbers and answers:
// a class's answer is the same on every thread, so it is stored and read as a relaxed atomic.
class ComponentKind {
public:
    // The number of a class, from 1; the same class always gets the same number.
    static uint32_t Of(const std::type_info& type);
    // Classes numbered from here on are answered by a cast each time.
    static constexpr uint32_t kKept = 4096;

    // Whether the component is a T (a component class or an interface it implements).
    template <class T>
    static bool Is(const Component& c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            static const uint32_t kind = Of(typeid(T));
            return c.kind() == kind;
        } else {
            static std::atomic<int8_t> answers[kKept];  // by kind: 0 not asked yet, 1 is a T, -1 is not
            const uint32_t k = c.kind();
            if (k >= kKept) return dynamic_cast<const T*>(&c) != nullptr;
            int8_t answer = answers[k].load(std::memory_order_relaxed);
            if (!answer) {
                answer = dynamic_cast<const T*>(&c) ? 1 : -1;
                answers[k].store(answer, std::memory_order_relaxed);
            }
            return answer > 0;
        }
    }

    // The component as a T, or null. A component class is reached by a plain downcast; an interface,
    // which sits beside Component in the class, by a cast only once the kind says it is there.
    template <class T>
    static T* Cast(Component* c) {
        if (!c || !Is<T>(*c)) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
        else return dynamic_cast<T*>(c);
    }
};

}  // namespace engine
