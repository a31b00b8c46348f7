#pragma once
#include "engine/Transform.h"
#include "engine/render/Affine2.h"

namespace engine {

// The object's local-to-world map (its transform and all its parents').
inline Affine2 WorldMatrix(const Transform& t) {
    Affine2 local = Affine2::TRS(t.localPosition.xy(), t.localRotation, t.localScale);
    return t.parent() ? WorldMatrix(*t.parent()) * local : local;
}

}  // namespace engine
