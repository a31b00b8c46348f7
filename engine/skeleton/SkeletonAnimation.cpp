/*
 * Advances animation tracks every frame but computes the skeleton's pose only when someone asks
 * for it. Calls that need the file pass through EnsureLoaded, which loads on first use and again
 * after the path changes; const queries can trigger that too, so the loaded members are mutable.
 * Update and the track calls change state_ and set poseDirty_, and Pose later applies state_ to
 * pose_ and clears the flag.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/ComponentNeeds.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkeletonAnimation)

void SkeletonAnimation::Fields(FieldVisitor& v) {
    v("skeleton", skeleton)("animation", animation)("loop", loop)("timeScale", timeScale);
    v.Refers("skeleton", skeleton, FileReference::Kind::Skeleton);
}

void SkeletonAnimation::StateNeeds(ComponentNeeds& needs) const {
    needs.Named("skeleton", skeleton, "file", "it draws nothing and its animations take no time");
}

// A failed load is remembered as well: the same path is not tried again, and its warning is not
// repeated each frame.
bool SkeletonAnimation::EnsureLoaded() const {
    if (loadTried_ && loadedPath_ == skeleton) return data_ != nullptr;
    loadTried_ = true;
    loadedPath_ = skeleton;
    data_ = nullptr;
    pose_ = nullptr;
    // Track entries refer to animations of the previous file, so a new path starts with empty
    // tracks.
    state_.ClearAll();
    if (skeleton.empty()) {
        LogWarning("skeleton animation on \"" + gameObject().name + "\" has no skeleton file");
        return false;
    }
    data_ = Skeletons(engine()).Get(engine().resources(), skeleton);
    if (!data_) return false;
    pose_ = std::make_unique<Skeleton>(data_);
    if (!animation.empty()) {
        // Find calls EnsureLoaded again; that inner call returns at once because loadTried_,
        // loadedPath_ and data_ are already set.
        if (auto* a = Find(animation, "start")) state_.Set(0, *a, loop);
    }
    return true;
}

void SkeletonAnimation::Awake() {
    // A component added from code gets its file after Awake; it loads on first use then.
    if (!skeleton.empty()) EnsureLoaded();
    if (!gameObject().GetComponent<MeshRenderer>()) gameObject().AddComponent<MeshRenderer>();
}

void SkeletonAnimation::Update() {
    // The other calls notice a new skeleton path; the step of every frame only advances what is
    // loaded, without comparing paths each time.
    if (loadTried_ ? !data_ : !EnsureLoaded()) return;
    // At timeScale 0.5 a frame of 0.02 s moves the tracks by 0.01 s.
    state_.Update(engine().deltaTime() * timeScale);
    poseDirty_ = true;
}

// Null means either that the skeleton did not load or that the name is unknown; only the second
// logs here, with `what` as the verb of the message.
const SkeletonData::Animation* SkeletonAnimation::Find(std::string_view name, const char* what) const {
    if (!EnsureLoaded()) return nullptr;
    if (auto* a = data_->FindAnimation(name)) return a;
    LogWarning(std::string("cannot ") + what + " unknown animation \"" + std::string(name) + "\" of " +
               skeleton);
    return nullptr;
}

// The length ignores timeScale: a 2 s animation at timeScale 2 is over after 1 s of game time.
float SkeletonAnimation::Duration(std::string_view name) const {
    auto* a = Find(name, "time");
    return a ? a->duration : 0;
}

// Asks the data directly instead of through Find, so testing for an unknown name logs nothing.
bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return EnsureLoaded() && data_->FindAnimation(name) != nullptr;
}

void SkeletonAnimation::SetAnimation(int track, std::string_view name, bool looping) {
    if (auto* a = Find(name, "play")) {
        state_.Set(track, *a, looping);
        poseDirty_ = true;
    }
}

// Only names are compared, so a different `looping` value does not affect an animation that is
// already current.
void SkeletonAnimation::PlayAnimation(int track, std::string_view name, bool looping) {
    if (auto* e = state_.Current(track); e && e->animation->name == name) return;
    SetAnimation(track, name, looping);
}

void SkeletonAnimation::AddAnimation(int track, std::string_view name, bool looping, float delay) {
    if (auto* a = Find(name, "queue")) {
        state_.Add(track, *a, looping, delay);
        poseDirty_ = true;
    }
}

// Clearing before the first load does not cancel the start animation, since loading puts it on
// track 0 afterwards.
void SkeletonAnimation::ClearTrack(int track) {
    state_.Clear(track);
    poseDirty_ = true;
}

void SkeletonAnimation::ClearTracks() {
    state_.ClearAll();
    poseDirty_ = true;
}

// Loads first, so the start animation is reported even before Awake; TrackTime does not load and
// gives 0 until something else has.
std::string SkeletonAnimation::CurrentAnimation(int track) const {
    EnsureLoaded();
    auto* e = state_.Current(track);
    return e ? e->animation->name : std::string();
}

float SkeletonAnimation::TrackTime(int track) const {
    auto* e = state_.Current(track);
    return e ? static_cast<float>(e->time) : 0;
}

void SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
    if (!EnsureLoaded()) return;
    int s = data_->FindSlot(slot);
    if (s < 0) {
        LogWarning("no slot \"" + std::string(slot) + "\" in " + skeleton);
        return;
    }
    int a = -1;
    if (!attachment.empty()) {
        a = data_->slots[static_cast<size_t>(s)].FindAttachment(attachment);
        if (a < 0) {
            LogWarning("no attachment \"" + std::string(attachment) + "\" in slot \"" + std::string(slot) +
                       "\" of " + skeleton);
            return;
        }
    }
    // Goes straight into the pose. ResetPose leaves attachments alone, so the choice lasts until
    // something sets this slot's attachment again.
    pose_->slots[static_cast<size_t>(s)].attachment = a;
    poseDirty_ = true;
}

void SkeletonAnimation::ClearAttachment(std::string_view slot) { SetAttachment(slot, {}); }

std::string SkeletonAnimation::Attachment(std::string_view slot) const {
    if (!EnsureLoaded()) return {};
    int s = data_->FindSlot(slot);
    if (s < 0) return {};
    // The pose may lag one frame behind an animation's attachment keys; apply it first.
    const_cast<SkeletonAnimation*>(this)->Pose();
    int a = pose_->slots[static_cast<size_t>(s)].attachment;
    // -1 stands for an empty slot and must be caught before the cast to an index.
    return a < 0 ? std::string() : data_->slots[static_cast<size_t>(s)].attachments[static_cast<size_t>(a)].name;
}

// Repeated calls between changes reuse the same pose. The component owns it and replaces it when
// the path changes, so callers should not keep the pointer.
const Skeleton* SkeletonAnimation::Pose() {
    if (!EnsureLoaded()) return nullptr;
    if (poseDirty_) {
        state_.Apply(*pose_);
        poseDirty_ = false;
    }
    return pose_.get();
}

MeshRenderer* SkeletonAnimation::meshRenderer() const { return gameObject().GetComponent<MeshRenderer>(); }

}  // namespace engine
