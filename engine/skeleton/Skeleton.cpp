/*
 * Holds the current pose of a skeleton and computes it from shared, read-only data. A frame goes
 * through ResetPose, then Apply for each animation, then UpdateWorld; the world matrices are stale
 * until that last step. Later Apply calls replace what earlier ones set for the same bone property
 * or slot.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {

// Index of the last key at or before `time`, or -1 when time is before the first key.
template <class K>
int KeyBefore(const std::vector<K>& keys, float time) {
    int lo = -1;
    for (size_t i = 0; i < keys.size() && keys[i].time <= time; ++i) lo = static_cast<int>(i);
    return lo;
}

Color SampleColor(const std::vector<SkeletonData::ColorKey>& keys, float time) {
    int i = KeyBefore(keys, time);
    if (i < 0) return keys.front().color;
    const auto& a = keys[static_cast<size_t>(i)];
    if (static_cast<size_t>(i) + 1 >= keys.size()) return a.color;
    const auto& b = keys[static_cast<size_t>(i) + 1];
    float span = b.time - a.time;
    float f = span > 0 ? ApplyCurve(a.curve, (time - a.time) / span) : 1;
    return {a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
            a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f};
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones.resize(data_->bones.size());
    slots.resize(data_->slots.size());
    // Setup attachments are put in place only here, because ResetPose leaves attachments alone.
    for (size_t i = 0; i < slots.size(); ++i) slots[i].attachment = data_->slots[i].attachment;
    ResetPose();
    UpdateWorld();
}

void Skeleton::ResetPose() {
    for (size_t i = 0; i < bones.size(); ++i) {
        const auto& b = data_->bones[i];
        bones[i].position = b.position;
        bones[i].rotation = b.rotation;
        bones[i].scale = b.scale;
    }
    for (size_t i = 0; i < slots.size(); ++i) slots[i].color = data_->slots[i].color;
}

void Skeleton::Apply(const SkeletonData::Animation& animation, float time) {
    for (const auto& tl : animation.bones) {
        const auto& setup = data_->bones[static_cast<size_t>(tl.bone)];
        BonePose& pose = bones[static_cast<size_t>(tl.bone)];
        // Keys are relative to the setup pose: a setup rotation of 30 with a key value of 15 gives
        // 45. The sample is added to the setup value, not to the current pose, so tracks replace
        // each other and do not add up.
        if (!tl.rotate.empty()) pose.rotation = setup.rotation + SampleKeys(tl.rotate, time).x;
        if (!tl.translate.empty()) pose.position = setup.position + SampleKeys(tl.translate, time);
        if (!tl.scale.empty()) {
            Vec2 s = SampleKeys(tl.scale, time);
            // Scale keys multiply the setup scale, so a key of 1 leaves it unchanged.
            pose.scale = {setup.scale.x * s.x, setup.scale.y * s.y};
        }
    }
    for (const auto& tl : animation.slots) {
        SlotPose& slot = slots[static_cast<size_t>(tl.slot)];
        if (!tl.attachment.empty()) {
            int i = KeyBefore(tl.attachment, time);
            // Before the first key its attachment already shows, just as SampleKeys and
            // SampleColor use their first key.
            slot.attachment = tl.attachment[static_cast<size_t>(i < 0 ? 0 : i)].attachment;
        }
        if (!tl.color.empty()) slot.color = SampleColor(tl.color, time);
    }
}

void Skeleton::UpdateWorld() {
    for (size_t i = 0; i < bones.size(); ++i) {
        BonePose& b = bones[i];
        Affine2 local = Affine2::TRS(b.position, b.rotation, b.scale);
        int parent = data_->bones[i].parent;
        // Needs each parent's world matrix to be done already. This holds because ReadBones
        // accepts only a parent that comes earlier in the list.
        b.world = parent < 0 ? local : bones[static_cast<size_t>(parent)].world * local;
    }
}

}  // namespace engine
