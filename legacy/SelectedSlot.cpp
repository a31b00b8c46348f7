/*
 * Keeps each shown value in a field and copies it to the widget if one is set, so the getters work
 * without widgets.
 */
#include "legacy/SelectedSlot.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SelectedSlot::Fields(engine::FieldVisitor& v) {
    v("icon", icon)("price", price)("id", id)("has", has)("sprite", sprite)("txtprice", txtprice);
}

void SelectedSlot::Sprite(const engine::SpriteRef& value) {
    sprite = value;
    if (icon) icon->sprite = value;
}

void SelectedSlot::Txtprice(const std::string& value) {
    txtprice = value;
    if (price) price->text = value;
}
