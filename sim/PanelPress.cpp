#include "sim/PanelPress.h"

#include <vector>

#include "battle/PlayerPointer.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "sim/Scenario.h"
#include "panelkit/UIManager.h"

namespace {

// `o` is `root` or lies below it.
bool Within(const engine::Object* o, const engine::Object* root) {
    // Climbs through the parents starting at `o` itself, so an object lies within itself and a
    // null `o` lies within nothing.
    for (; o; o = o->transform.parent() ? &o->transform.parent()->object() : nullptr)
        if (o == root) return true;
    return false;
}

// The object of the button or object field `name` among the components of `entry`; null when none has
// one.
engine::Object* PartOf(engine::Object& entry, const std::string& name) {
    for (const auto& component : entry.components()) {
        std::vector<engine::FieldSlot> slots;
        engine::FieldVisitor capture(slots);
        component->Fields(capture);
        for (const engine::FieldSlot& slot : slots) {
            if (name != slot.name) continue;
            if (*slot.type == typeid(engine::ObjRef)) return static_cast<const engine::ObjRef*>(slot.value)->get();
            if (*slot.type == typeid(engine::CompRef<engine::Button>)) {
                engine::Button* b = static_cast<const engine::CompRef<engine::Button>*>(slot.value)->get();
                return b ? &b->gameObject() : nullptr;
            }
        }
    }
    return nullptr;
}

// The live, shown component of type `type` (a scene's dialog rather than a panel); null when none.
engine::Component* LiveComponent(engine::Engine& engine, const std::string& type) {
    for (const auto& o : engine.objects()) {
        if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (type == c->TypeName()) return c.get();
    }
    return nullptr;
}

// The child of `root` at the '/'-separated `path`; null when there is none.
engine::Object* ChildAt(engine::Object& root, const std::string& path) {
    engine::Object* o = &root;
    size_t from = 0;
    while (o && from <= path.size()) {
        size_t to = path.find('/', from);
        std::string name = path.substr(from, to == std::string::npos ? std::string::npos : to - from);
        engine::Object* next = nullptr;
        for (auto* child : o->transform.children())
            if (child->object().name == name) next = &child->object();
        o = next;
        if (to == std::string::npos) break;
        from = to + 1;
    }
    return o;
}

// The object the field names, or the reason there is none. A component that is not a panel may also
// name a child of its object by path ("Victory/NextButton"): its buttons are bound in content.
engine::Object* Element(engine::Component& owner, const SimAction& a, std::string& why) {
    std::vector<engine::FieldSlot> slots;
    engine::FieldVisitor capture(slots);
    owner.Fields(capture);
    const std::string field = "\"" + a.panel + "/" + a.field + "\"";
    for (const engine::FieldSlot& slot : slots) {
        if (a.field != slot.name) continue;
        const std::type_info& type = *slot.type;
        engine::Object* o = nullptr;
        if (type == typeid(std::vector<engine::ObjRef>)) {
            const auto& list = *static_cast<const std::vector<engine::ObjRef>*>(slot.value);
            if (a.index < 0) {
                why = field + " is a list: name an entry, e.g. \"" + a.target + "/0\"";
                return nullptr;
            }
            if (static_cast<size_t>(a.index) >= list.size()) {
                why = field + " has " + std::to_string(list.size()) + " entries, no entry " +
                      std::to_string(a.index);
                return nullptr;
            }
            o = list[static_cast<size_t>(a.index)].get();
        } else if (a.index >= 0 &&
                   (type == typeid(engine::ObjRef) || type == typeid(engine::CompRef<engine::Button>))) {
            why = field + " is not a list";
            return nullptr;
        } else if (type == typeid(engine::ObjRef)) {
            o = static_cast<const engine::ObjRef*>(slot.value)->get();
        } else if (type == typeid(engine::CompRef<engine::Button>)) {
            engine::Button* b = static_cast<const engine::CompRef<engine::Button>*>(slot.value)->get();
            o = b ? &b->gameObject() : nullptr;
        } else {
            why = field + " is neither a button, an object nor a list of objects";
            return nullptr;
        }
        if (!o || o->IsDestroyed()) {
            why = field + (a.index >= 0 ? " entry " + std::to_string(a.index) : "") + " holds nothing";
            return nullptr;
        }
        if (a.part.empty()) return o;
        engine::Object* part = PartOf(*o, a.part);
        if (!part || part->IsDestroyed())
            why = field + " entry " + std::to_string(a.index) + " has no button or object \"" + a.part + "\"";
        return part && !part->IsDestroyed() ? part : nullptr;
    }
    if (!dynamic_cast<BasePanel*>(&owner)) {
        std::string path = a.field + (a.index >= 0 ? "/" + std::to_string(a.index) : "") +
                           (a.part.empty() ? "" : "/" + a.part);
        if (engine::Object* child = ChildAt(owner.gameObject(), path); child && !child->IsDestroyed()) return child;
        why = a.panel + " has no field or child \"" + path + "\"";
        return nullptr;
    }
    why = a.panel + " has no field \"" + a.field + "\"";
    return nullptr;
}

}  // namespace

std::string PanelPress::Press(engine::Engine& engine, PlayerPointer& pointer, const SimAction& a) {
    engine::Component* owner = UIManager::Find(engine, a.panel);
    if (!owner) owner = LiveComponent(engine, a.panel);
    if (!owner) return "no panel or live " + a.panel + " is up";
    std::string why;
    engine::Object* target = Element(*owner, a, why);
    if (!target) return why;
    // What the last frame drew is what a person aims at.
    engine.ui().Layout();
    engine::Vec2 screen;
    if (!PlayerPointer::ScreenCentre(*target, screen)) return "\"" + a.target + "\" is not on screen";

    engine::EventSystem& events = engine.ui().events();
    pointer.DownAt(screen);
    const engine::PointerEventData* e = events.pointer(engine::PointerEventData::kMouse);
    engine::Object* hit = e && e->overInterface ? e->pointerEnter.get() : nullptr;
    engine::Object* taker = e ? e->pointerPress.get() : nullptr;
    auto* button = taker ? taker->GetComponent<engine::Button>() : nullptr;
    bool interactable = button && button->IsInteractable();
    bool clicked = false;
    uint64_t listener = 0;
    if (button) listener = button->onClick.AddListener([&clicked] { clicked = true; });
    pointer.UpAt(screen);
    // Objects go at the end of the frame: the button is still there, even when its click hid it.
    if (button) button->onClick.RemoveListener(listener);

    const std::string name = "\"" + a.target + "\"";
    // The pointer found nothing, or only what lies behind the element (its panel's background).
    if (!hit || (hit != target && Within(target, hit)))
        return name + " is not under the pointer (hidden, shrunk or faded out)";
    if (!Within(hit, target)) return name + " is covered by \"" + hit->name + "\"";
    if (!taker || !Within(taker, target)) return name + " takes no press";
    if (button && !interactable) return name + " is not interactable";
    if (button && !clicked) return name + " did not react";
    return {};
}
