#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Image;
}

// An image whose picture depends on the interface language (a title drawn with its words).
class LanguageImageComponent : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(LanguageImageComponent)

    engine::CompRef<engine::Image> mImage;  // default: the image on the same object, found at first use
    engine::SpriteRef ChineseSprite;
    engine::SpriteRef EnglishSprite;

    void OnEnable() override { Apply(); }
    void Apply();

    void Fields(engine::FieldVisitor& v) override;
};
