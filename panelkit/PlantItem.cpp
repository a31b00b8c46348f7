/*
 * Fills one plant entry's picture and caption and mirrors its chosen and unlocked flags into the
 * frame through EntryMarks. The flags are stored even when the frame is unbound.
 */
#include "panelkit/PlantItem.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panelkit/EntryMarks.h"

ENGINE_REGISTER_COMPONENT(PlantItem)

void PlantItem::Fields(engine::FieldVisitor& v) {
    v("icon", icon)("iconSeleted", iconSeleted)("price", price)("id", id)("seleted", seleted)("unlock",
                                                                                              unlock);
}

void PlantItem::Init(int plantId, const engine::SpriteRef& sprite, int cost) {
    // The price becomes a caption, so both overloads share one path: a cost of 50 is shown as
    // "50". Neither overload touches the flags, which the caller sets separately.
    Init(plantId, sprite, std::to_string(cost));
}

void PlantItem::Init(int plantId, const engine::SpriteRef& sprite, const std::string& caption) {
    id = plantId;
    if (icon) icon->sprite = sprite;
    if (price) price->text = caption;
}

void PlantItem::Seleted(bool value) {
    seleted = value;
    EntryMarks::ShowMark(iconSeleted.get(), value);
}

void PlantItem::Unlock(bool value) {
    unlock = value;
    EntryMarks::ShowFrame(iconSeleted.get(), value);
}
