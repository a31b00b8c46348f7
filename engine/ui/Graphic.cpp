/*
 * Passes a graphic's colour and hit flag to the field visitor and gives its object a RectTransform
 * in Awake if it has none.
 */
#include "engine/ui/Graphic.h"

#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Fields(FieldVisitor& v) { v("color", color)("raycastTarget", raycastTarget); }

void Graphic::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace engine
