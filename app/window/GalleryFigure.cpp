/*
 * Start collects the skeleton's animation names and Update counts left_ down, moving to the next
 * name when it runs out. Without a pose or names the list stays empty and Update does nothing.
 */
#include "app/window/GalleryFigure.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(GalleryFigure)

namespace {
// Shortest time an animation stays on show, so quick ones can be seen.
constexpr float kMinShow = 1.2f;
}  // namespace

void GalleryFigure::Start() {
    anim_ = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (!anim_ || !anim_->Pose()) return;
    for (const auto& a : anim_->Pose()->data().animations) names_.push_back(a.name);
    if (names_.empty()) return;
    // Next steps before it reads, so starting on the last name makes it wrap to the first.
    index_ = names_.size() - 1;
    Next();
    anim_->SetAnimation(0, current_, true);
    left_ -= offset;
}

void GalleryFigure::Next() {
    index_ = (index_ + 1) % names_.size();
    current_ = names_[index_];
    float d = anim_->Duration(current_);
    left_ = std::max(kMinShow, 2 * d);
}

void GalleryFigure::Update() {
    if (names_.empty()) return;
    left_ -= engine().deltaTime();
    // The overshoot is carried over, and a large offset skips several animations in one frame.
    while (left_ <= 0) {
        float over = -left_;
        Next();
        anim_->SetAnimation(0, current_, true);
        left_ -= over;
    }
}
