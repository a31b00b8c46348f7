#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class SkeletonAnimation;
}

// Plays each animation of a gallery skeleton in turn: a looping one for two rounds, then the next.
class GalleryFigure : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(GalleryFigure)
    void Start() override;
    void Update() override;
    const std::string& current() const { return current_; }
    // Begin this far into the cycle, so crowded pages do not move in step.
    float offset = 0;

private:
    void Next();
    engine::SkeletonAnimation* anim_ = nullptr;
    std::vector<std::string> names_;
    size_t index_ = 0;
    float left_ = 0;
    std::string current_;
};
