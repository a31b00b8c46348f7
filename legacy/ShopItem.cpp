/*
 * Shows one shop entry and its selection mark. Sprite and Number keep the value in a field even
 * when there is no icon or text to show it. ShowTouch makes the mark once, keeps it in TouchObj
 * and afterwards only switches it on, while HidenTouch switches it off.
 */
#include "legacy/ShopItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(ShopItem)

void ShopItem::Fields(engine::FieldVisitor& v) {
    v("icon", icon)("values", values)("Touch", Touch)("id", id)("sprite", sprite)("number", number)("TouchObj", TouchObj);
}

void ShopItem::Sprite(const engine::SpriteRef& value) {
    sprite = value;
    if (icon) icon->sprite = value;
}

void ShopItem::Number(const std::string& value) {
    number = value;
    if (values) values->text = value;
}

void ShopItem::ShowTouch() {
    if (!TouchObj && !Touch.empty()) {
        engine::Object* mark = engine().Instantiate(Touch, {}, 0, &gameObject());
        if (mark) {
            // A mark with a RectTransform is placed relative to its anchors, another one relative
            // to the entry's origin.
            if (auto* rect = mark->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({kMarkX, kMarkY});
            else mark->transform.localPosition = {kMarkX, kMarkY, 0};
            TouchObj = engine::ObjRef(mark);
        }
    }
    if (TouchObj) TouchObj->SetActive(true);
}

void ShopItem::HidenTouch() {
    if (TouchObj) TouchObj->SetActive(false);
}
