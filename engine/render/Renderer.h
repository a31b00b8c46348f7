#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Something drawn in the world. Drawing sorts by sortingOrder, then z, then creation.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    Color color;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
