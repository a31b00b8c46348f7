#include "battle/SkillItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(SkillItem)

void SkillItem::Fields(engine::FieldVisitor& v) {
    v("id", id)("Sprite", Sprite)("Txtprice", Txtprice)("itemDragPrefab", itemDragPrefab)("timeReload", timeReload);
}
