/*
 * Lists a graphic's saved fields, makes sure it has a rect transform and tells the interface when
 * it is switched on or off.
 */
#include "engine/ui/Graphic.h"

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::Fields(FieldVisitor& v) { v("color", color)("raycastTarget", raycastTarget); }

void Graphic::Awake() {
    // Looked up first, so a rect transform already on the object keeps its settings.
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Graphic::OnEnable() { engine().ui().InterfaceChanged(); }

void Graphic::OnDisable() { engine().ui().InterfaceChanged(); }

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace engine
