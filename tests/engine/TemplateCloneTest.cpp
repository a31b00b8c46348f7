#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../TempDir.h"
#include "LogCapture.h"
#include "TestComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Resources.h"

// Instantiating a template copies a prototype built once from its file; these tests compare such
// copies with builds from the file (a scene that nests the template is always built from the file).

namespace clonetest {

enum class Loudness { Quiet, Loud };

struct Link {
    engine::ObjRef to;
    int weight = 0;
    void Fields(engine::FieldVisitor& v) { v("to", to)("weight", weight); }
};

// One field of every kind a template can set.
class Wiring : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(Wiring)
    engine::CompRef<enginetest::Recorder> recorder;
    std::vector<engine::ObjRef> objects{engine::ObjRef()};  // a default the template replaces
    std::vector<Link> links;
    Link main;
    std::string text;
    float scale = 1;
    engine::Vec3 offset;
    engine::Color colour;
    Loudness loudness = Loudness::Quiet;
    engine::TemplateRef spawn;
    static inline int fileReads = 0;
    void Fields(engine::FieldVisitor& v) override {
        if (v.mode() == engine::FieldVisitor::Mode::Load) ++fileReads;
        v("recorder", recorder)("objects", objects)("links", links)("main", main)("text", text)("scale", scale)(
            "offset", offset)("colour", colour)("loudness", loudness)("spawn", spawn);
    }
};

// Visits a field only when a later one is set, which a field-by-field copy into a fresh instance
// cannot follow: templates holding it are built from the file every time.
class Lookahead : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(Lookahead)
    int extra = 0;
    int size = 0;
    void Fields(engine::FieldVisitor& v) override {
        if (size > 0 || v.mode() == engine::FieldVisitor::Mode::Load) v("extra", extra);
        v("size", size);
    }
};

}  // namespace clonetest

ENGINE_ENUM_NAMES(clonetest::Loudness, "Quiet", "Loud");

namespace clonetest {
ENGINE_REGISTER_COMPONENT(Wiring)
ENGINE_REGISTER_COMPONENT(Lookahead)
}  // namespace clonetest

namespace {

using namespace engine;
using clonetest::Wiring;
using enginetest::Recorder;
using enginetest::Trace;
using json = nlohmann::json;

constexpr float kDt = 1.0f / 60;

class TemplateClone : public ::testing::Test {
protected:
    void SetUp() override {
        Trace().clear();
        Write("layers.json", R"({"layers": {"9": "Friends", "10": "Enemies"}})");
        Write("Prefabs/Part.json", R"({"name": "Part", "components": [{"type": "Recorder", "label": "part", "target": "Tip"}],
          "children": [{"name": "Tip", "layer": "Enemies"}]})");
        Write("Prefabs/Thing.json", R"({"name": "Thing", "layer": "Friends", "tag": "Friends",
          "components": [
            {"type": "Recorder", "label": "root", "value": 3, "target": "Arm/Hand"},
            {"type": "Wiring", "enabled": false, "recorder": "Arm/Hand", "objects": ["Arm", null, "Left/Tip"],
             "links": [{"to": "", "weight": 2}, {"to": null, "weight": 5}], "main": {"to": "Part/Tip", "weight": 7},
             "text": "hi", "scale": 2.5, "offset": [1, 2, 3], "colour": "#ff000080", "loudness": "Loud",
             "spawn": "Prefabs/Part"}],
          "children": [
            {"name": "Arm", "position": [1, 0], "rotation": 30, "scale": [2, 2],
             "children": [{"name": "Hand", "active": false, "components": [{"type": "Recorder", "label": "hand"}]}]},
            {"template": "Prefabs/Part", "name": "Left", "position": [-1, 0], "active": false},
            {"template": "Prefabs/Part", "tag": "Extra"}]})");
        Write("scenes/Holder.json", R"({"objects": [{"template": "Prefabs/Thing"}]})");
    }
    void Write(const std::string& rel, const std::string& text) {
        auto p = temp.path() / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // Everything a build decides about a tree, references as paths, serials counted from the root's.
    static json Describe(const Object& o, uint64_t firstSerial) {
        const Transform& t = o.transform;
        json j = {{"name", o.name}, {"tag", o.tag}, {"layer", o.layer}, {"active", o.activeSelf()},
                  {"serial", o.serial() - firstSerial}, {"position", {t.localPosition.x, t.localPosition.y}},
                  {"rotation", t.localRotation}, {"scale", {t.localScale.x, t.localScale.y}}};
        for (auto& c : o.components()) {
            json fields = json::object();
            FieldVisitor dump(FieldVisitor::Mode::Dump, fields);
            c->Fields(dump);
            j["components"].push_back({{"class", c->TypeName()}, {"enabled", c->enabled()}, {"fields", fields}});
        }
        for (Transform* child : t.children()) j["children"].push_back(Describe(child->object(), firstSerial));
        return j;
    }
    static json Describe(const Object& root) { return Describe(root, root.serial()); }
    // A live world object below `root` (or root itself).
    static bool Inside(const Object* o, const Object* root) {
        if (!o || o->detached()) return false;
        while (o->transform.parent()) o = &o->transform.parent()->object();
        return o == root;
    }
    TempDir temp;
};

TEST_F(TemplateClone, CopiesMatchABuildFromTheFileAndLinkIntoThemselves) {
    Engine fromFile{{temp.path()}};
    ASSERT_TRUE(fromFile.LoadSceneNow("Holder"));
    Object* built = fromFile.Find("Thing");
    ASSERT_NE(built, nullptr);
    std::vector<std::string> wakes = Trace();
    Trace().clear();

    Engine e{{temp.path()}};
    int reads = Wiring::fileReads;
    Object* first = e.Instantiate(TemplateRef("Prefabs/Thing"));
    Object* second = e.Instantiate(TemplateRef("Prefabs/Thing"), {4, 5, 0}, 90);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Wiring::fileReads, reads + 1);  // once, for the prototype
    json expected = Describe(*built);
    EXPECT_EQ(Describe(*first), expected);
    // The second copy is placed; the rest of it is the same tree again, created right after the first.
    EXPECT_FLOAT_EQ(second->transform.position().x, 4);
    EXPECT_FLOAT_EQ(second->transform.rotation(), 90);
    json placed = Describe(*second);
    placed["position"] = expected["position"];
    placed["rotation"] = expected["rotation"];
    EXPECT_EQ(placed, expected);
    EXPECT_EQ(second->serial(), first->serial() + 7);
    // Woken in the same order as the build from the file; the inactive hand and part did not wake.
    EXPECT_EQ(wakes, (std::vector<std::string>{"root.Awake", "root.OnEnable", "part.Awake", "part.OnEnable"}));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"root.Awake", "root.OnEnable", "part.Awake", "part.OnEnable",
                                                 "root.Awake", "root.OnEnable", "part.Awake", "part.OnEnable"}));

    // Every reference points into its own copy, never at the prototype or the other copy.
    for (Object* root : {first, second}) {
        auto* w = root->GetComponent<Wiring>();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->enabled());
        Object* hand = &root->transform.Find("Arm/Hand")->object();
        EXPECT_EQ(root->GetComponent<Recorder>()->target.get(), hand);
        EXPECT_EQ(w->recorder.get(), hand->GetComponent<Recorder>());
        ASSERT_EQ(w->objects.size(), 3u);
        EXPECT_TRUE(Inside(w->objects[0].get(), root));
        EXPECT_EQ(w->objects[1].get(), nullptr);
        EXPECT_TRUE(Inside(w->objects[2].get(), root));
        ASSERT_EQ(w->links.size(), 2u);
        EXPECT_EQ(w->links[0].to.get(), root);
        EXPECT_EQ(w->links[1].to.get(), nullptr);
        EXPECT_EQ(w->main.to.get(), &root->transform.Find("Part/Tip")->object());
        // A nested template's references are relative to its own root.
        Object* left = &root->transform.Find("Left")->object();
        EXPECT_EQ(left->GetComponent<Recorder>()->target.get(), &left->transform.Find("Tip")->object());
    }
}

TEST_F(TemplateClone, PrototypesStayOutOfTheWorld) {
    Engine e{{temp.path()}};
    Object* o = e.Instantiate(TemplateRef("Prefabs/Thing"));
    ASSERT_NE(o, nullptr);
    // The prototype took no serials and is not among the objects, found, updated or woken.
    EXPECT_EQ(o->serial(), 1u);
    EXPECT_EQ(e.objects().size(), 7u);
    EXPECT_EQ(e.Find("Thing"), o);
    EXPECT_EQ(e.Find("Part"), nullptr);
    o->GetComponent<Recorder>()->value = 99;
    e.Destroy(o);
    e.Step(kDt);
    EXPECT_TRUE(e.objects().empty());
    EXPECT_EQ(e.Find("Thing"), nullptr);
    // A change to a copy or its end leaves the prototype as it was.
    Trace().clear();
    Object* again = e.Instantiate(TemplateRef("Prefabs/Thing"));
    EXPECT_EQ(again->GetComponent<Recorder>()->value, 3);
    e.Step(kDt);
    EXPECT_EQ(again->GetComponent<Recorder>()->updates, 1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"root.Awake", "root.OnEnable", "part.Awake", "part.OnEnable",
                                                 "root.Start", "part.Start"}));
    // A scene load replaces the world; no prototype is part of it.
    Write("scenes/Empty.json", R"({"objects": []})");
    ASSERT_TRUE(e.LoadSceneNow("Empty"));
    EXPECT_TRUE(e.objects().empty());
}

TEST_F(TemplateClone, TemplatesThatCannotBeCopiedAreBuiltFromTheFileEachTime) {
    Write("Prefabs/Broken.json", R"({"name": "Broken", "components": [{"type": "Recorder", "value": "x"}]})");
    Write("Prefabs/Ahead.json", R"({"name": "Ahead", "components": [{"type": "Lookahead", "extra": 4, "size": 2}]})");
    Engine e{{temp.path()}};
    enginetest::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(e.Instantiate(TemplateRef("Prefabs/Broken")), nullptr);
        EXPECT_EQ(e.Instantiate(TemplateRef("Prefabs/Missing")), nullptr);
        Object* ahead = e.Instantiate(TemplateRef("Prefabs/Ahead"));
        ASSERT_NE(ahead, nullptr);
        EXPECT_EQ(ahead->GetComponent<clonetest::Lookahead>()->extra, 4);
        EXPECT_EQ(ahead->GetComponent<clonetest::Lookahead>()->size, 2);
    }
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0], "Prefabs/Broken.json: Broken Recorder: field \"value\": expected an integer, found string");
    EXPECT_EQ(log.lines[2], log.lines[0]);
    EXPECT_NE(log.lines[1].find("Prefabs/Missing"), std::string::npos);
    EXPECT_EQ(log.lines[3], log.lines[1]);
}

TEST_F(TemplateClone, ClearingTheResourceCacheRebuildsFromTheFiles) {
    Engine e{{temp.path()}};
    EXPECT_EQ(e.Instantiate(TemplateRef("Prefabs/Part"))->GetComponent<Recorder>()->label, "part");
    Write("Prefabs/Part.json", R"({"name": "Part", "components": [{"type": "Recorder", "label": "changed"}]})");
    EXPECT_EQ(e.Instantiate(TemplateRef("Prefabs/Part"))->GetComponent<Recorder>()->label, "part");
    e.resources().ClearCache();
    EXPECT_EQ(e.Instantiate(TemplateRef("Prefabs/Part"))->GetComponent<Recorder>()->label, "changed");
}

TEST_F(TemplateClone, WrongTypesForNameAndActiveAreReportedNotThrown) {
    Write("Prefabs/Odd.json", R"({"name": 5, "active": "yes"})");
    Engine e{{temp.path()}};
    enginetest::LogCapture log;
    Object* o = e.Instantiate(TemplateRef("Prefabs/Odd"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name, "Object");
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Prefabs/Odd.json: Object: field \"name\": expected a string, found number",
                                                   "Prefabs/Odd.json: Object: field \"active\": expected true or false, found string"}));
}

}  // namespace
