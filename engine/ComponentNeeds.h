#pragma once
#include <functional>
#include <initializer_list>
#include <string_view>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {

class Component;
class SkeletonAnimation;

// What a component needs to work: the templates its fields name (each named, a field left "" makes
// nothing, and each root carrying the components its user reaches for), the files it loads, the
// animations it plays and the components that must sit beside it on its own object. Each component
// states this once (Component::StateNeeds); the content check reads the statement for every component
// of every template and scene, and the component's own code reads it when it wakes or makes the
// template, so the game and the check say the same line.
class ComponentNeeds {
public:
    // Something the made template must hold that no class name on its root says: a kind of component,
    // or one anywhere under it, or one set up a certain way. `what` names it with where it sits.
    struct Holds {
        std::string what;
        std::function<bool(const Object& root)> holds;
    };
    struct Template {
        std::string field;
        std::string path;
        std::vector<std::string> components;  // class names, on the root
        std::string role;                     // what the template is to its user, for the messages
        std::vector<Holds> holds;
    };

    ComponentNeeds& Needs(std::string field, const TemplateRef& ref, std::initializer_list<const char*> components,
                          std::string role);
    // A further need of the template stated last by Needs.
    ComponentNeeds& AndHolds(std::string what, std::function<bool(const Object& root)> holds);
    // The same for a component of kind T (its class or one derived from it) on the root.
    template <class T>
    ComponentNeeds& AndHoldsKind(std::string what) {
        return AndHolds(std::move(what) + " on its root",
                        [](const Object& root) { return root.GetComponent<T>() != nullptr; });
    }
    // The same for a component of kind T anywhere in the template, active or not.
    template <class T>
    ComponentNeeds& AndHoldsBelow(std::string what) {
        return AndHolds(std::move(what) + " anywhere in it",
                        [](const Object& root) { return root.GetComponentInChildren<T>(true) != nullptr; });
    }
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
    // What of `need` `root` lacks ("A, B on its root", then each further need), joined by ", "; empty
    // when it has it all.
    static std::string Lacking(const Object& root, const Template& need);
    // The statement for `field` of `component`, or null when it states none.
    static const Template* Find(const ComponentNeeds& needs, std::string_view field);
    // What `made` lacks of the statement for the template of `field`, as one line
    // ("field \"F\": template \"P\" lacks X on its root (role)"); empty when it lacks nothing.
    static std::string MadeProblem(const Template& need, const Object& made);
    // The same for a template `user` has just made, logged as one warning naming the user's object.
    // True when `made` has all it needs.
    static bool CheckMade(const Component& user, std::string_view field, const Object& made);
    // The same for a statement not made by a component, logged naming `user`.
    static bool CheckMade(const ComponentNeeds& needs, std::string_view field, const Object& made,
                          std::string_view user);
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
