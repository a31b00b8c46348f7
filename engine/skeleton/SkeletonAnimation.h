#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class MeshRenderer;

// Plays a skeleton file's animations on tracks in scaled game time (engine delta times timeScale).
// The MeshRenderer on the same object draws it and holds its sorting order (one is added if the
// template has none). The skeleton loads on first use, so durations can be read before it wakes.
class SkeletonAnimation final : public Component {
public:
    ENGINE_COMPONENT_TYPE(SkeletonAnimation)

    std::string skeleton;   // resource path, e.g. "skeletons/archer"
    std::string animation;  // played on track 0 when the skeleton loads; may be empty
    bool loop = true;
    float timeScale = 1;

    void Fields(FieldVisitor& v) override;
    void StateNeeds(ComponentNeeds& needs) const override;
    void Awake() override;
    void Update() override;

    // From the skeleton data; 0 and a log line when the animation is unknown.
    float Duration(std::string_view name) const;
    bool HasAnimation(std::string_view name) const;
    // Whether the skeleton file loads (it is read on the first call that needs it).
    bool Loads() const { return EnsureLoaded(); }

    // Starts `name` on the track now, dropping whatever was queued there.
    void SetAnimation(int track, std::string_view name, bool loop);
    // Like SetAnimation, but an animation already current on the track keeps playing unchanged.
    void PlayAnimation(int track, std::string_view name, bool loop);
    // Queues `name` after the track's last entry (AnimationState::Add says when it starts).
    void AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // Name of the track's current animation, "" when the track is empty.
    std::string CurrentAnimation(int track = 0) const;
    // Seconds the track's current entry has played (not wrapped by looping); 0 when empty.
    float TrackTime(int track = 0) const;

    // Shows an attachment of the slot; an empty name clears the slot.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    void ClearAttachment(std::string_view slot);
    // What the slot shows now, "" for nothing.
    std::string Attachment(std::string_view slot) const;

    // The posed skeleton for drawing; null when the skeleton file could not be loaded.
    const Skeleton* Pose();
    MeshRenderer* meshRenderer() const;

private:
    bool EnsureLoaded() const;
    const SkeletonData::Animation* Find(std::string_view name, const char* what) const;

    // What each frame's step reads lies together, right after timeScale.
    mutable bool loadTried_ = false;
    bool poseDirty_ = true;
    mutable std::shared_ptr<const SkeletonData> data_;
    mutable AnimationState state_;
    mutable std::unique_ptr<Skeleton> pose_;
    mutable std::string loadedPath_;
};

}  // namespace engine
