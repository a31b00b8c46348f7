/*
 * Passes an image's fields through the visitor and turns its rectangle and fill settings into
 * triangles.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image)

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("sprite", sprite)("imageType", imageType)("fillMethod", fillMethod)("fillOrigin", fillOrigin)(
        "fillClockwise", fillClockwise)("fillAmount", fillAmount);
    // Loading writes fillAmount directly, bypassing SetFillAmount, so the 0..1 range is restored
    // here.
    if (v.loading()) fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
}

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::FillGeometry(std::vector<uigeom::FillVertex>& out) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // A Simple image ignores fillAmount and counts as fully filled.
    uigeom::FillTriangles(r, fillMethod, fillOrigin, fillClockwise, imageType == Type::Filled ? fillAmount : 1.0f, out);
}

}  // namespace engine
