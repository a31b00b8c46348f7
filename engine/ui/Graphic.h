#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

// Something an interface draws in its rectangle: an image or a text. Takes pointer hits when
// raycastTarget is set (whatever its alpha).
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    // Multiplied into the colour when drawn; buttons set it for their hover and press states.
    Color tint;

    void Fields(FieldVisitor& v) override;
    // Adds the rect transform every graphic needs when the template has none.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    RectTransform* rectTransform() const;
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine
