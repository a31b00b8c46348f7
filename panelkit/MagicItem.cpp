/*
 * Stores the state of one selection entry and mirrors it into the entry's widgets. Each setter
 * records its value first and then updates its widget if there is one, so the getters answer
 * correctly even on an entry with unbound references. Frame and mark switching goes through
 * EntryMarks.
 */
#include "panelkit/MagicItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panelkit/EntryMarks.h"

ENGINE_REGISTER_COMPONENT(MagicItem)

void MagicItem::Fields(engine::FieldVisitor& v) {
    v("icon", icon)("iconSelected", iconSelected)("values", values)("id", id)("unlock", unlock)(
        "selected", selected)("sprite", sprite)("number", number);
}

void MagicItem::Unlock(bool value) {
    unlock = value;
    EntryMarks::ShowFrame(iconSelected.get(), value);
}

void MagicItem::Selected(bool value) {
    selected = value;
    EntryMarks::ShowMark(iconSelected.get(), value);
}

void MagicItem::Sprite(const engine::SpriteRef& value) {
    sprite = value;
    if (!icon) return;
    icon->sprite = value;
    // Without a picture the entry shows its plain back, not a blank square.
    icon->gameObject().SetActive(!value.empty());
}

void MagicItem::Number(const std::string& value) {
    number = value;
    if (values) values->text = value;
}
