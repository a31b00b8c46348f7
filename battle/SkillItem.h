#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A skill card of the HUD: which skill, its picture, the count the player owns, the figure dragged
// from it and its reload time. The card's drag and reload belong to the skills.
class SkillItem : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(SkillItem)

    int id = -1;
    engine::CompRef<engine::Image> Sprite;
    engine::CompRef<engine::Text> Txtprice;
    engine::TemplateRef itemDragPrefab;
    float timeReload = 5;

    void Fields(engine::FieldVisitor& v) override;
};
