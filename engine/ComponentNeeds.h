#pragma once
#include <initializer_list>
#include <string_view>
#include <string>
#include <vector>

#include "engine/Refs.h"

namespace engine {

class Component;
class Object;
class SkeletonAnimation;

// What a component needs to work: the templates its fields name (each named, a field left "" makes
// nothing, and each root carrying the components its user reaches for), the files it loads, the
// animations it plays and the components that must sit beside it on its own object. Each component
// states this once (Component::StateNeeds); the content check reads the statement for every component
// of every template and scene, and the component's own code reads it when it wakes or makes the
// template, so the game and the check say the same line.
class ComponentNeeds {
public:
    struct Template {
        std::string field;
        std::string path;
        std::vector<std::string> components;  // class names, on the root
        std::string role;                     // what the template is to its user, for the messages
    };

    ComponentNeeds& Needs(std::string field, const TemplateRef& ref, std::initializer_list<const char*> components,
                          std::string role);
    // What `field` must name (`what`: "file", "text"), `value` being what it names now; `loss` says what
    // goes without it ("it draws nothing").
    ComponentNeeds& Named(std::string field, std::string value, std::string what, std::string loss);
    // An animation `skeleton` must hold, played for `role` ("its volley"). Unchecked without a skeleton
    // (nothing is played) or without its file (that is the skeleton's own need).
    ComponentNeeds& Animation(std::string field, std::string name, const SkeletonAnimation* skeleton, std::string role);
    // A component the user's own object must carry; `loss` says what goes without it.
    ComponentNeeds& Beside(std::string component, std::string loss);

    const std::vector<Template>& templates() const { return templates_; }

    // What `component` states.
    static ComponentNeeds Of(const Component& component);
    // The components of `need` that `root` lacks, joined by ", "; empty when it has them all.
    static std::string Lacking(const Object& root, const Template& need);
    // The statement for `field` of `component`, or null when it states none.
    static const Template* Find(const ComponentNeeds& needs, std::string_view field);
    // What `made` lacks of the statement for the template of `field`, as one line
    // ("field \"F\": template \"P\" lacks X on its root (role)"); empty when it lacks nothing.
    static std::string MadeProblem(const Template& need, const Object& made);
    // The same for a template `user` has just made, logged as one warning naming the user's object.
    // True when `made` has all it needs.
    static bool CheckMade(const Component& user, std::string_view field, const Object& made);
    // What the statement of `component` finds wrong without making anything: templates left unnamed,
    // files or texts left unnamed, animations missing, components missing beside it. One line each.
    static std::vector<std::string> OwnProblems(const Component& component);
    // OwnProblems, each logged as one warning naming the component's object.
    static void LogOwnProblems(const Component& component);

private:
    struct NamedNeed {
        std::string field, value, what, loss;
    };
    struct AnimationNeed {
        std::string field, name;
        const SkeletonAnimation* skeleton;
        std::string role;
    };
    struct BesideNeed {
        std::string component, loss;
    };
    std::vector<Template> templates_;
    std::vector<NamedNeed> named_;
    std::vector<AnimationNeed> animations_;
    std::vector<BesideNeed> beside_;
};

}  // namespace engine
