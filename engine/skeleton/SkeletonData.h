#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Affine2.h"
#include "engine/skeleton/Keyframes.h"

namespace engine {

class VectorSprite;

// Bones, slots with their attachments, and named animations of one skeleton file
// (content/skeletons/<name>.json; format in docs/art.md). Immutable once parsed; shared by instances.
class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = -1;  // always before the bone itself
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    struct Attachment {
        std::string name;
        std::string sprite;  // a sprite resource, or empty for inline shapes
        Affine2 local;       // placement relative to the slot's bone
        // Inline shapes (null for a sprite attachment). They are checked when the file is read but
        // turned into triangles only when first drawn: a run that never draws never pays for them.
        std::shared_ptr<const VectorSprite> Shapes() const;
        std::shared_ptr<const nlohmann::json> shapeList;

    private:
        mutable std::shared_ptr<const VectorSprite> built_;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = -1;  // setup attachment, -1 none
        Color color;
        std::vector<Attachment> attachments;
        int FindAttachment(std::string_view name) const;
    };
    using Key = engine::Key;  // rotate keys use x (degrees)
    struct ColorKey {
        float time = 0;
        Color color;
        Curve curve = Curve::Linear;
    };
    struct AttachmentKey {
        float time = 0;
        int attachment = -1;
    };
    struct BoneTimeline {
        int bone = 0;
        // Offsets from the setup pose: rotation and translation add, scale multiplies.
        std::vector<Key> rotate, translate, scale;
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<AttachmentKey> attachment;
        std::vector<ColorKey> color;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
    };

    std::string file;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // draw order, back to front
    std::vector<Animation> animations;
    // Authored frame of the figure in its own units (the gallery frames figures with it).
    Vec2 boundsMin{-0.5f, -0.5f}, boundsMax{0.5f, 0.5f};

    // Every problem is one line "file: where: what"; the result is null when there was any.
    // The document is taken by value: the attachments' shapes are moved out of it.
    static std::shared_ptr<const SkeletonData> Parse(nlohmann::json root, const std::string& file,
                                                     std::vector<std::string>& errors);

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
};

}  // namespace engine
