#pragma once
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/Refs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

// Draws a picture (or a plain colour when no sprite is set) stretched over its rectangle. A filled
// image shows only fillAmount of it: a bar growing from one side, or a clock sweep (Radial360).
class Image : public Graphic {
public:
    ENGINE_COMPONENT_TYPE(Image)
    enum class Type { Simple, Filled };
    using FillMethod = uigeom::FillMethod;

    SpriteRef sprite;
    Type imageType = Type::Simple;  // "type" names the component in templates
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;

    void Fields(FieldVisitor& v) override;
    void SetFillAmount(float amount);
    // The visible part as triangles in local units; empty when nothing shows.
    void FillGeometry(std::vector<uigeom::FillVertex>& out) const;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Image::Type, "Simple", "Filled");
ENGINE_ENUM_NAMES(engine::uigeom::FillMethod, "Horizontal", "Vertical", "Radial360");
