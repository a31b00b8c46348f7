#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RoutineTimers.h"
#include "engine/Signal.h"
#include "engine/TimeCounter.h"

namespace engine {

class Physics2D;
class Resources;
class Random;
class Audio;
class Prefs;
class Locale;
class Clock;
class Layers;
class TemplateRef;
class TemplateCache;
class TweenManager;
class UiSystem;

struct RoutineEntry {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    WaitKind kind = WaitKind::NextFrame;
    double wakeAt = 0;  // the earliest clock reading at which its wait counts as over
    uint64_t suspendFrame = 0;
    bool dead = false;
    bool running = false;
    // Where the frame loop keeps it while it waits: none, the next-frame list or one of the timers.
    enum class Queue { None, NextFrame, Scaled, Realtime } queue = Queue::None;
    size_t slot = 0;
};

// The world and its main loop. One Step(dt) is one frame: trigger events, interface layout and pointer
// hover, Start and Update steps, timed routines, tweens, then destruction and scene loading. The window
// loop and the simulator both call it.
class Engine {
public:
    struct Config {
        std::filesystem::path contentDir;
        uint64_t seed = 1;
    };
    explicit Engine(Config config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Step(double dt);

    // Time. timeScale 0 freezes scaled waits, movement and per-frame timers. The float frame times serve
    // movement; timers that add frames up take the double ones and compare with Reached (TimeReached.h),
    // so that they end on the frame their time names.
    float timeScale = 1;
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double preciseDeltaTime() const { return preciseDeltaTime_; }
    double preciseUnscaledDeltaTime() const { return preciseUnscaledDeltaTime_; }
    double time() const { return time_.now(); }
    double unscaledTime() const { return unscaledTime_.now(); }
    uint64_t frameCount() const { return frame_; }

    // Objects.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Creates an object tree from a template resource; null (and a log line) when it cannot.
    Object* Instantiate(const TemplateRef& ref, Vec3 position = {}, float rotation = 0, Object* parent = nullptr);
    // Takes effect at the end of the frame, or after `delay` seconds of scaled time.
    void Destroy(Object* object, double delay = -1);
    void DontDestroyOnLoad(Object* object);
    const std::vector<std::shared_ptr<Object>>& objects() const { return objects_; }
    // First live root object with this name, then a '/'-separated path below it.
    Object* Find(std::string_view path) const;

    // Scenes load at the end of the frame; objects kept across loads survive.
    void LoadScene(std::string name);
    // Loads at once (start-up, tests, simulator).
    bool LoadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    // Told the scene's name after each load, once its objects exist (and have woken).
    Signal<const std::string&> sceneLoaded;

    // Runs `callback` at the start of the next frame, on the main loop: an answer of an outside service
    // never arrives inside the call that asked for it. Callbacks posted while those run wait a frame.
    void Post(std::function<void()> callback) { posted_.push_back(std::move(callback)); }

    Physics2D& physics() { return *physics_; }
    // The layer names: the engine's own and those of the content's layer table.
    Layers& layers() { return *layers_; }
    Resources& resources() { return *resources_; }
    Random& random() { return *random_; }
    // Clips and the back end sources play through; the null back end until the application sets one.
    Audio& audio() { return *audio_; }
    TweenManager& tweens() { return *tweens_; }
    UiSystem& ui() { return *ui_; }
    const std::filesystem::path& contentDir() const { return config_.contentDir; }

    // State of the game's that lives exactly as long as this engine (the controller's instance, caches,
    // observers), made on first use: two engines in one process never share it. T is built with this
    // engine when it takes one. Contexts outlive every object, so a component's OnDestroy may use them.
    template <class T>
    T& Context() {
        auto& slot = contexts_[&kContextKey<T>];
        if (!slot) {
            if constexpr (std::is_constructible_v<T, Engine&>)
                slot = std::make_shared<T>(*this);
            else
                slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

    // Services the application provides; the engine owns none of them.
    Prefs* prefs = nullptr;
    Locale* locale = nullptr;
    Clock* clock = nullptr;

    // Internal: used by Object and Component.
    void OnComponentAdded(Component* component);
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(Component* owner);
    // Runs Awake/OnEnable on the subtree as it becomes active, or OnDisable as it becomes inactive.
    void ActivateTree(Object& root);
    void DeactivateTree(Object& root);
    // A component was enabled: if it waits for its Start, it may be ready now.
    void OnComponentEnabled(Component* component);
    // Template instantiation builds a whole tree before anything wakes.
    bool instantiating = false;
    // Prototypes of the templates instantiated so far.
    TemplateCache& templates() { return *templates_; }
    // One counter for every transform of this world, so that a revision never repeats, even along a new
    // chain of parents (see Transform::PlaneRevision).
    uint64_t NextTransformRevision() { return ++transformRevisions_; }

private:
    // A list for one walk over a subtree, taken from spares and given back: a callback during the walk
    // may start another walk, which takes a list of its own.
    struct ObjectList {
        explicit ObjectList(Engine& engine);
        ~ObjectList();
        ObjectList(const ObjectList&) = delete;
        ObjectList& operator=(const ObjectList&) = delete;
        std::vector<Object*> items;
    private:
        Engine& engine_;
    };
    void MarkActive(Object& object, bool parentActive, std::vector<Object*>& list);
    void RunStartsAndUpdates();
    void RunRoutines();
    void Resume(RoutineEntry& entry);
    void Enqueue(RoutineEntry& entry);
    void Dequeue(RoutineEntry& entry);
    void Kill(RoutineEntry& entry);
    void RunDestruction();
    void RemoveObject(Object& object);
    void Compact();

    Config config_;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double preciseDeltaTime_ = 0, preciseUnscaledDeltaTime_ = 0;
    TimeCounter time_, unscaledTime_;
    uint64_t frame_ = 0;
    uint64_t nextSerial_ = 1;
    uint64_t nextRoutineId_ = 1;
    uint64_t transformRevisions_ = 0;

    std::vector<std::shared_ptr<Object>> objects_;
    std::vector<Component*> starting_;  // added since the last look for Start, in creation order
    std::vector<Component*> woken_;     // activated or enabled since then, maybe waiting for Start
    std::vector<Component*> pass_;      // the look's candidates, in creation order
    std::vector<std::vector<Object*>> spareLists_;
    std::vector<Component*> updating_;  // started and maybe wanting Update, in creation order
    uint64_t nextComponentOrder_ = 1;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<RoutineEntry*> nextFrame_, due_;
    RoutineTimers scaledTimers_, realtimeTimers_;
    bool routinesEnded_ = false;
    std::vector<Object*> destroyQueue_;
    struct Delayed {
        ObjRef object;
        double at;  // as RoutineEntry::wakeAt
    };
    std::vector<Delayed> delayed_;
    std::vector<ObjRef> keptAcrossLoads_;
    std::string sceneName_;
    std::string pendingScene_;
    std::vector<std::function<void()>> posted_;
    bool compactPending_ = false;
    uint64_t firstRemovedSerial_ = UINT64_MAX, firstDestroyedOrder_ = UINT64_MAX;  // the oldest since then

    // A context's slot is keyed by an object of its own, not by its type's name: clang names two
    // same-named types of unnamed namespaces alike, so by name they would share one slot.
    template <class T>
    static inline constexpr char kContextKey = 0;
    std::unordered_map<const void*, std::shared_ptr<void>> contexts_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Layers> layers_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<TemplateCache> templates_;  // last: prototypes go first, before what they use
};

}  // namespace engine
