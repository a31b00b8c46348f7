/*
 * Parses a skeleton's JSON into bones, slots and animations that refer to each other by index, and
 * offers lookups by name. Parse runs the read functions in a fixed order, because slots name bones
 * and animations name both. They share a Reader, which gathers problems and lets reading go on
 * past them. Any problem makes Parse return null, so the posing code can use the stored indexes
 * without checking them again.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ColorJson.h"
#include "engine/vector/VectorSprite.h"

namespace engine {

using json = nlohmann::json;

// Builds the sprite on the first call and hands out the same one afterwards, so attachments that
// are never shown cost no building. Without a shape list nothing is built.
std::shared_ptr<const VectorSprite> SkeletonData::Attachment::Shapes() const {
    if (!built_ && shapeList) {
        // Checked when the file was read, so building cannot report anything.
        std::vector<std::string> none;
        built_ = VectorSprite::FromShapes(*shapeList, "", "shapes", none);
    }
    return built_;
}

// Linear search for the first match. The result is an index into this slot's own list and means
// nothing in another slot.
int SkeletonData::Slot::FindAttachment(std::string_view n) const {
    for (size_t i = 0; i < attachments.size(); ++i)
        if (attachments[i].name == n) return static_cast<int>(i);
    return -1;
}

// Also used while the bones are still being read, when it sees only those added so far; the
// duplicate and parent checks depend on that.
int SkeletonData::FindBone(std::string_view n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the animations vector, so it is good only while this data lives and the
// vector does not change.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view n) const {
    for (auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

namespace {

// Collects problems as "file: where: what" while reading one skeleton file.
struct Reader {
    // The file name and the error list are references, so both must outlive the reader.
    const std::string& file;
    std::vector<std::string>& errors;
    // Must stay declared after errors, since members are initialized in declaration order and this
    // one reads it.
    size_t before = errors.size();

    void Error(const std::string& where, const std::string& what) { errors.push_back(file + ": " + where + ": " + what); }
    // Compares with the count at the start, because the caller's list may already hold other
    // problems: with 3 entries before and 3 now, this file is fine; with 4 it is not.
    bool ok() const { return errors.size() == before; }

    // A missing number quietly takes the fallback. One of the wrong type takes it as well but is
    // reported, so the caller can carry on in both cases.
    float Number(const json& node, const char* key, float fallback, const std::string& where) {
        auto it = node.find(key);
        if (it == node.end()) return fallback;
        if (!it->is_number()) {
            Error(where + "." + key, "expected a number");
            return fallback;
        }
        return it->get<float>();
    }
    // A null counts as missing. The result is empty after any problem, so callers treat an empty
    // string as no name.
    std::string String(const json& node, const char* key, const std::string& where, bool required) {
        auto it = node.find(key);
        if (it == node.end() || it->is_null()) {
            if (required) Error(where + "." + key, "missing");
            return {};
        }
        if (!it->is_string()) {
            Error(where + "." + key, "expected a string");
            return {};
        }
        return it->get<std::string>();
    }
    // Reports keys outside the list, so that a misspelt optional field does not silently fall back
    // to its default.
    void Unknown(const json& node, std::initializer_list<const char*> known, const std::string& where) {
        for (auto& item : node.items()) {
            const std::string& k = item.key();  // a name of its own: lambdas may not capture bindings in clang 14
            if (std::none_of(known.begin(), known.end(), [&](const char* n) { return k == n; }))
                Error(where + "." + k, "unknown key");
        }
    }
    Curve CurveOf(const json& node, const std::string& where) { return ReadCurve(node, file, where, errors); }
    bool KeyTime(const json& key, float duration, float previous, float& time, const std::string& where) {
        return ReadKeyTime(key, duration, previous, time, file, where, errors);
    }
    // "scale" is the default for both axes and each axis can override it: scale 2 with scaleX 3
    // gives 3 by 2.
    Affine2 Placement(const json& node, const std::string& where) {
        float x = Number(node, "x", 0, where), y = Number(node, "y", 0, where);
        float r = Number(node, "rotation", 0, where);
        float s = Number(node, "scale", 1, where);
        float sx = Number(node, "scaleX", s, where), sy = Number(node, "scaleY", s, where);
        return Affine2::TRS({x, y}, r, {sx, sy});
    }
};

// Reads the bones in file order. That order becomes their index, which slots, timelines and child
// bones use.
void ReadBones(Reader& r, const json& root, SkeletonData& data) {
    auto it = root.find("bones");
    if (it == root.end() || !it->is_array() || it->empty()) return r.Error("bones", "expected a non-empty list");
    for (size_t i = 0; i < it->size(); ++i) {
        const json& b = (*it)[i];
        std::string where = "bones[" + std::to_string(i) + "]";
        if (!b.is_object()) {
            r.Error(where, "expected an object");
            // Skipping an entry shifts the indexes after it, which does no harm because the
            // reported error already makes Parse return null.
            continue;
        }
        r.Unknown(b, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}, where);
        SkeletonData::Bone bone;
        bone.name = r.String(b, "name", where, true);
        // Must come before the push_back below, or each bone would find itself as its own
        // duplicate.
        if (data.FindBone(bone.name) >= 0) r.Error(where + ".name", "duplicate bone \"" + bone.name + "\"");
        std::string parent = r.String(b, "parent", where, false);
        if (!parent.empty()) {
            // Finds only bones already added, so a parent's index is lower than its child's. This
            // rules out cycles and lets UpdateWorld work in one forward pass.
            bone.parent = data.FindBone(parent);
            if (bone.parent < 0) r.Error(where + ".parent", "no earlier bone \"" + parent + "\"");
        } else if (i > 0) {
            r.Error(where + ".parent", "only the first bone may have no parent");
        }
        bone.position = {r.Number(b, "x", 0, where), r.Number(b, "y", 0, where)};
        bone.rotation = r.Number(b, "rotation", 0, where);
        bone.scale = {r.Number(b, "scaleX", 1, where), r.Number(b, "scaleY", 1, where)};
        data.bones.push_back(std::move(bone));
    }
}

// Takes the attachments' shape lists out of `root` rather than copying them.
void ReadSlots(Reader& r, json& root, SkeletonData& data) {
    // Slots are optional, unlike bones: a skeleton without them can still be posed.
    auto it = root.find("slots");
    if (it == root.end()) return;
    if (!it->is_array()) return r.Error("slots", "expected a list");
    for (size_t i = 0; i < it->size(); ++i) {
        json& s = (*it)[i];
        std::string where = "slots[" + std::to_string(i) + "]";
        if (!s.is_object()) {
            r.Error(where, "expected an object");
            continue;
        }
        r.Unknown(s, {"name", "bone", "attachment", "color", "attachments"}, where);
        SkeletonData::Slot slot;
        slot.name = r.String(s, "name", where, true);
        if (data.FindSlot(slot.name) >= 0) r.Error(where + ".name", "duplicate slot \"" + slot.name + "\"");
        std::string bone = r.String(s, "bone", where, true);
        slot.bone = data.FindBone(bone);
        if (slot.bone < 0) {
            // A missing name was already reported by String, so only a name that matches no bone
            // is reported here.
            if (!bone.empty()) r.Error(where + ".bone", "no bone \"" + bone + "\"");
            // A valid index lets the rest of the slot be read and checked.
            slot.bone = 0;
        }
        if (auto c = s.find("color"); c != s.end() && !ReadColor(*c, slot.color))
            r.Error(where + ".color", "expected #rrggbb, #rrggbbaa or [r, g, b, a]");
        if (auto a = s.find("attachments"); a != s.end()) {
            if (!a->is_object()) {
                r.Error(where + ".attachments", "expected an object of named attachments");
            } else {
                // The JSON object keeps its members sorted by name, so attachment indexes follow
                // the names and not the order in the file.
                for (auto& [name, node] : a->items()) {
                    std::string aw = where + ".attachments." + name;
                    if (!node.is_object()) {
                        r.Error(aw, "expected an object");
                        continue;
                    }
                    r.Unknown(node, {"sprite", "shapes", "x", "y", "rotation", "scale", "scaleX", "scaleY"}, aw);
                    SkeletonData::Attachment att;
                    att.name = name;
                    att.sprite = r.String(node, "sprite", aw, false);
                    // The list is checked first and moved second, since the move empties the node.
                    // Shapes that fail the check leave shapeList null.
                    if (auto sh = node.find("shapes"); sh != node.end())
                        if (VectorSprite::CheckShapes(*sh, r.file, aw + ".shapes", r.errors))
                            att.shapeList = std::make_shared<const json>(std::move(*sh));
                    // True when both or neither are present. With only a sprite the sides are
                    // false and true, which passes; with both they are false and false, which is
                    // an error.
                    if (att.sprite.empty() == !att.shapeList) r.Error(aw, "needs exactly one of \"sprite\" or \"shapes\"");
                    att.local = r.Placement(node, aw);
                    slot.attachments.push_back(std::move(att));
                }
            }
        }
        // The setup attachment can be resolved only now, after the slot's attachments have been
        // collected. Without one the slot keeps its default index.
        std::string setup = r.String(s, "attachment", where, false);
        if (!setup.empty()) {
            slot.attachment = slot.FindAttachment(setup);
            if (slot.attachment < 0) r.Error(where + ".attachment", "no attachment \"" + setup + "\" in this slot");
        }
        data.slots.push_back(std::move(slot));
    }
}

// Turns one named animation into timelines. Bones and slots must be complete by now, because their
// names are replaced by indexes here.
void ReadAnimation(Reader& r, const std::string& name, const json& a, SkeletonData& data) {
    std::string where = "animations." + name;
    if (!a.is_object()) return r.Error(where, "expected an object");
    r.Unknown(a, {"duration", "bones", "slots"}, where);
    SkeletonData::Animation anim;
    anim.name = name;
    // Read before the timelines, because every key time is checked against it. A bad duration is
    // reported and the default stays in place while the keys are read.
    auto d = a.find("duration");
    if (d == a.end() || !d->is_number() || d->get<float>() < 0)
        r.Error(where + ".duration", "missing or not a number of seconds >= 0");
    else
        anim.duration = d->get<float>();
    if (auto bones = a.find("bones"); bones != a.end()) {
        if (!bones->is_object()) r.Error(where + ".bones", "expected an object by bone name");
        else
            for (auto& [boneName, tl] : bones->items()) {
                std::string bw = where + ".bones." + boneName;
                SkeletonData::BoneTimeline timeline;
                timeline.bone = data.FindBone(boneName);
                if (timeline.bone < 0) {
                    r.Error(bw, "no such bone");
                    // The timeline is dropped, so a negative bone index never gets into the
                    // animation.
                    continue;
                }
                if (!tl.is_object()) {
                    r.Error(bw, "expected an object");
                    continue;
                }
                r.Unknown(tl, {"rotate", "translate", "scale"}, bw);
                // Rotation keys carry one number, "value", which lands in x. Missing numbers
                // become 0 here and in translate, meaning no offset from the setup pose.
                if (auto k = tl.find("rotate"); k != tl.end()) ReadKeys(*k, anim.duration, "value", 0, timeline.rotate, r.file, bw + ".rotate", r.errors);
                if (auto k = tl.find("translate"); k != tl.end()) ReadKeys(*k, anim.duration, nullptr, 0, timeline.translate, r.file, bw + ".translate", r.errors);
                // The fallback is 1 because Skeleton::Apply multiplies by scale keys: a key with
                // only x = 2 doubles the width and leaves the height alone.
                if (auto k = tl.find("scale"); k != tl.end()) ReadKeys(*k, anim.duration, nullptr, 1, timeline.scale, r.file, bw + ".scale", r.errors);
                anim.bones.push_back(std::move(timeline));
            }
    }
    if (auto slots = a.find("slots"); slots != a.end()) {
        if (!slots->is_object()) r.Error(where + ".slots", "expected an object by slot name");
        else
            for (auto& [slotName, tl] : slots->items()) {
                std::string sw = where + ".slots." + slotName;
                SkeletonData::SlotTimeline timeline;
                timeline.slot = data.FindSlot(slotName);
                if (timeline.slot < 0) {
                    r.Error(sw, "no such slot");
                    continue;
                }
                if (!tl.is_object()) {
                    r.Error(sw, "expected an object");
                    continue;
                }
                r.Unknown(tl, {"attachment", "color"}, sw);
                // Attachment names are looked up in this slot alone. The reference stays good
                // because no slots are added while animations are read.
                const auto& slot = data.slots[static_cast<size_t>(timeline.slot)];
                if (auto k = tl.find("attachment"); k != tl.end()) {
                    if (!k->is_array()) r.Error(sw + ".attachment", "expected a list of keys");
                    float previous = 0;
                    // The array test is repeated in the condition because a JSON object also has a
                    // size, and its members cannot be reached by number.
                    for (size_t i = 0; k->is_array() && i < k->size(); ++i) {
                        std::string kw = sw + ".attachment[" + std::to_string(i) + "]";
                        SkeletonData::AttachmentKey key;
                        // Also makes sure that the key is an object before its fields are read. A
                        // key that fails leaves the previous time as it was.
                        if (!r.KeyTime((*k)[i], anim.duration, previous, key.time, kw)) continue;
                        previous = key.time;
                        r.Unknown((*k)[i], {"time", "name"}, kw);
                        std::string att = r.String((*k)[i], "name", kw, false);
                        // A key without a name is valid and hides the slot from that time on. Only
                        // a name that is given but not found is an error.
                        key.attachment = att.empty() ? -1 : slot.FindAttachment(att);
                        if (!att.empty() && key.attachment < 0) r.Error(kw + ".name", "no attachment \"" + att + "\" in this slot");
                        timeline.attachment.push_back(key);
                    }
                }
                if (auto k = tl.find("color"); k != tl.end()) {
                    if (!k->is_array()) r.Error(sw + ".color", "expected a list of keys");
                    float previous = 0;
                    for (size_t i = 0; k->is_array() && i < k->size(); ++i) {
                        std::string kw = sw + ".color[" + std::to_string(i) + "]";
                        SkeletonData::ColorKey key;
                        if (!r.KeyTime((*k)[i], anim.duration, previous, key.time, kw)) continue;
                        previous = key.time;
                        // Colour keys accept a curve because they are blended; attachment keys do
                        // not, because an index can only switch.
                        r.Unknown((*k)[i], {"time", "color", "curve"}, kw);
                        auto c = (*k)[i].find("color");
                        // A key with a bad colour is still added with its default colour, which no
                        // one sees since Parse then returns null.
                        if (c == (*k)[i].end() || !ReadColor(*c, key.color)) r.Error(kw + ".color", "expected a colour");
                        key.curve = r.CurveOf((*k)[i], kw);
                        timeline.color.push_back(key);
                    }
                }
                anim.slots.push_back(std::move(timeline));
            }
    }
    data.animations.push_back(std::move(anim));
}

}  // namespace

// The JSON is taken by value so that ReadSlots can move the shape lists out of it; a caller that
// still needs its document must pass a copy.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(json root, const std::string& file,
                                                        std::vector<std::string>& errors) {
    Reader r{file, errors};
    auto data = std::make_shared<SkeletonData>();
    data->file = file;
    if (!root.is_object()) {
        r.Error("(top)", "expected an object");
        // The readers below search by key, which needs an object, so nothing further can be
        // checked.
        return nullptr;
    }
    r.Unknown(root, {"bones", "slots", "animations", "bounds"}, "(top)");
    // Bones come first, then slots, then animations: each step looks up names that the earlier
    // ones have stored. In another order valid names would be reported as unknown.
    ReadBones(r, root, *data);
    ReadSlots(r, root, *data);
    if (auto b = root.find("bounds"); b != root.end()) {
        // The types are checked before the conversion because get<float> throws on a string. The
        // size must be exactly four, two numbers for each corner.
        if (b->is_array() && b->size() == 4 && std::all_of(b->begin(), b->end(), [](const json& e) { return e.is_number(); })) {
            data->boundsMin = {(*b)[0].get<float>(), (*b)[1].get<float>()};
            data->boundsMax = {(*b)[2].get<float>(), (*b)[3].get<float>()};
        } else {
            r.Error("bounds", "expected [minX, minY, maxX, maxY]");
        }
    }
    if (auto a = root.find("animations"); a != root.end()) {
        if (!a->is_object()) r.Error("animations", "expected an object by animation name");
        else
            for (auto& [name, node] : a->items()) ReadAnimation(r, name, node, *data);
    }
    // Everything has been read by now, so the caller gets the problems of all sections together,
    // and the partly filled data is released here.
    if (!r.ok()) return nullptr;
    return data;
}

}  // namespace engine
