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

// The object the field names, or the reason there is none.
engine::Object* Element(BasePanel& panel, const SimAction& a, std::string& why) {
    std::vector<engine::FieldSlot> slots;
    engine::FieldVisitor capture(slots);
    panel.Fields(capture);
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
    why = a.panel + " has no field \"" + a.field + "\"";
    return nullptr;
}

}  // namespace

std::string PanelPress::Press(engine::Engine& engine, PlayerPointer& pointer, const SimAction& a) {
    BasePanel* panel = UIManager::Find(engine, a.panel);
    if (!panel) return "no panel " + a.panel + " is up";
    std::string why;
    engine::Object* target = Element(*panel, a, why);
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
