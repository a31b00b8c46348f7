#include "sim/SimRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>

#include "battle/AutoPlayer.h"
#include "battle/GamePlantItem.h"
#include "battle/GameScene.h"
#include "legacy/GameManager.h"
#include "battle/PlayerActions.h"
#include "battle/SkillItem.h"
#include "lane/BaseOder.h"
#include "legacy/LoadManager.h"
#include "lane/Cell.h"
#include "lane/Sun.h"
#include "data/Catalogues.h"
#include "engine/Engine.h"
#include "engine/FixedClock.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/MemoryPrefs.h"
#include "engine/Resources.h"
#include "engine/render/ArtLibrary.h"
#include "engine/ui/UiSystem.h"
#include "monsters/Boss.h"
#include "monsters/MonterBase.h"
#include "monsters/MonterHealth.h"
#include "plants/BasePlant.h"
#include "plants/HealPlants.h"
#include "profile/BrawnManager.h"
#include "profile/StoredKeys.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "sim/ErrorText.h"
#include "sim/PanelPress.h"
#include "sim/WatchedPrefs.h"
#include "panelkit/PanelEvents.h"
#include "panelkit/UIManager.h"
#include "ui/BackKey.h"
#include "ui/ServiceScreens.h"

using nlohmann::ordered_json;

namespace {

// Slack for comparing times built up from frame steps. Adding 0.1 ten times gives
// 0.9999999999999999, so without it an action at 1.0 would run one frame late.
constexpr double kTimeEpsilon = 1e-9;

// Positions and times are written rounded to 4 decimals: stable text, no float noise.
double Round4(double v) { return std::round(v * 10000.0) / 10000.0; }

// The "reason" of a refused placement.
const char* RefusalText(PlayerActions::Refusal why) {
    switch (why) {
        case PlayerActions::Refusal::NoCell: return "no cell there";
        case PlayerActions::Refusal::CellTaken: return "the cell is taken";
        case PlayerActions::Refusal::LaneClosed: return "the lane is closed";
        case PlayerActions::Refusal::NotPaid: return "not enough sun";
        // Neither value names a cause that the player could see, so both fall through to the
        // general text below.
        case PlayerActions::Refusal::NotPlaced:
        case PlayerActions::Refusal::None: break;
    }
    return "the plant could not be placed";
}

// The value of the first field called `name` among the object's components (a boss's mana, its attack
// in progress), as their field lists write it; none when no component has one.
std::optional<nlohmann::json> DumpedField(const engine::Object& object, const char* name) {
    // Each component writes into a fresh object, so a hit belongs to that component alone.
    // Components are asked in order and the first match wins; the value is returned as a copy,
    // because `fields` goes away with the loop.
    for (const auto& component : object.components()) {
        nlohmann::json fields = nlohmann::json::object();
        engine::FieldVisitor v(engine::FieldVisitor::Mode::Dump, fields);
        component->Fields(v);
        if (auto it = fields.find(name); it != fields.end()) return *it;
    }
    return std::nullopt;
}

// A stored value as the dump writes it: a single key's value, a family's values by index, or for a family
// whose size the content decides, its stored members by index ({"3": 2}: absent ones read as the default).
nlohmann::ordered_json StoredState(engine::Prefs& store, const StoredKey& key) {
    auto one = [&](int index) -> ordered_json {
        switch (key.type) {
            case engine::PrefType::Float: return Round4(key.ReadFloat(store, index));
            case engine::PrefType::String: return key.ReadString(store, index);
            default: return key.ReadInt(store, index);
        }
    };
    if (!key.IsFamily()) return one(-1);
    if (key.family == StoredKey::kOpen) {
        std::vector<int> indices;
        for (const std::string& k : store.Keys()) {
            std::string_view rest = std::string_view(k).substr(std::min(k.size(), key.name.size()));
            if (k.compare(0, key.name.size(), key.name) != 0 || rest.empty() || rest.size() > 9 ||
                (rest.size() > 1 && rest[0] == '0') ||
                rest.find_first_not_of("0123456789") != std::string_view::npos)
                continue;
            indices.push_back(std::stoi(std::string(rest)));
        }
        std::sort(indices.begin(), indices.end());
        ordered_json members = ordered_json::object();
        for (int i : indices) members[std::to_string(i)] = one(i);
        return members;
    }
    ordered_json list = ordered_json::array();
    for (int i = 0; i < key.family; ++i) list.push_back(one(i));
    return list;
}

// The profile as the game would read it now: every stored key that has a name in the dump, then the
// level chosen for the next battle. Profile writes go through to the store, so the store is read; a
// dump must not change the game, and reading the store fills no cache.
ordered_json ProfileState(engine::Engine& engine) {
    ordered_json state = ordered_json::object();
    if (engine::Prefs* store = engine.prefs)
        for (const StoredKey* key : StoredKeys::All())
            if (!key->stateName.empty()) {
                std::string_view name = key->stateName;
                size_t slash = name.find('/');
                ordered_json& into = slash == std::string_view::npos ? state : state[std::string(name.substr(0, slash))];
                into[std::string(slash == std::string_view::npos ? name : name.substr(slash + 1))] = StoredState(*store, *key);
            }
    state["tempLevelId"] = BrawnManager::Instance(engine).tempLevelId;
    return state;
}

// Restores the previous log sink when the run ends, also by an exception.
struct SinkScope {
    // Scopes must close in the reverse order of opening, since each puts back the sink it found.
    // Begin's short capture scope therefore ends before the run's own sink is installed.
    engine::LogSink previous;
    explicit SinkScope(engine::LogSink sink) : previous(engine::SetLogSink(std::move(sink))) {}
    ~SinkScope() { engine::SetLogSink(std::move(previous)); }
};

}  // namespace

// Everything one run keeps from Begin to Finish: the engine and what it is given. An attached run's
// engine is the caller's, which gets its own stored settings and clock back when the run is over.
struct SimRunner::World {
    World(const std::filesystem::path& content, const Scenario& s)
        : owned(std::in_place, engine::Engine::Config{content, s.seed}),
          engine(*owned),
          locale(s.language == "zh" ? engine::Language::Chinese : engine::Language::English) {}
    explicit World(engine::Engine& e) : engine(e), attached(true), callerPrefs(e.prefs), callerClock(e.clock) {}
    ~World() {
        if (screens) ChannelService::Of(engine).presenter = nullptr;
        if (!attached) return;
        engine.prefs = callerPrefs;
        engine.clock = callerClock;
    }
    std::optional<engine::Engine> owned;
    engine::Engine& engine;
    bool attached = false;
    engine::Prefs* callerPrefs = nullptr;
    engine::Clock* callerClock = nullptr;
    std::vector<engine::Connection> heard;  // the menus' events the run writes
    engine::MemoryPrefs prefs;            // the scenario's "prefs" go in untold
    std::optional<WatchedPrefs> watched;  // what the game writes is told
    engine::Locale locale;
    engine::FixedClock clock;  // the scenario's date, or the same one on every run, moving on with the frames
    std::optional<SinkScope> sink;
    std::unique_ptr<AutoPlayer> autoplayer;
    std::optional<ServiceScreens> screens;  // the channel service's screens, as in a window
    bool quit = false;                      // the game quit through them
    float timeScale = 1;  // as last told
    size_t next = 0;  // the next action
    size_t nextInput = 0;
    uint64_t frame = 0;
    size_t frameRun = 0;  // the recorded frames: the run under way and the frames of it stepped
    uint64_t inRun = 0;
};

SimRunner::SimRunner(const Scenario& scenario, std::ostream& out, std::filesystem::path defaultContent)
    : scenario_(scenario), out_(out), defaultContent_(std::move(defaultContent)) {}

// The pointer works on the engine: it goes first.
SimRunner::~SimRunner() { pointer_.reset(); }

namespace {
// A name as JSON: quoted as it is when nothing in it needs escaping (the names of this program's lines).
void AppendName(std::string& out, std::string_view name) {
    bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) {
        out += ordered_json(name).dump();
        return;
    }
    out += '"';
    out += name;
    out += '"';
}
}  // namespace

void SimRunner::Emit(const char* ev, ordered_json fields) {
    if (ended_) return;
    char t[32];
    double at = endedAt_ >= 0 ? endedAt_ : engine_ ? engine_->unscaledTime() : 0.0;
    // As printf's "%.4f" would write it.
    auto written = std::to_chars(t, t + sizeof t, at, std::chars_format::fixed, 4);
    buffer_ += "{\"t\":";
    buffer_.append(t, written.ptr);
    buffer_ += ",\"ev\":";
    AppendName(buffer_, ev);
    for (auto& [k, v] : fields.items()) {
        buffer_ += ',';
        AppendName(buffer_, k);
        buffer_ += ':';
        buffer_ += v.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    }
    buffer_ += "}\n";
    bool byDefault = scenario_.until == Scenario::Until::Default && (std::string_view(ev) == "victory" || std::string_view(ev) == "defeat");
    if (byDefault) {
        End(ev);
    } else if (scenario_.until == Scenario::Until::Event && scenario_.untilEvent == ev) {
        End("event");
    }
    if (!holding_ && buffer_.size() > (1 << 16)) Flush();
}

void SimRunner::End(const char* reason) {
    ended_ = true;
    endReason_ = reason;
    endedAt_ = engine_ ? engine_->unscaledTime() : 0.0;
}

void SimRunner::Flush() {
    out_ << buffer_;
    buffer_.clear();
}

void SimRunner::CheckAgainstContent(engine::Engine& engine) {
    GameScene* scene = GameScene::Instance(engine);
    auto* cat = Catalogues::Shared(engine);
    int plants = static_cast<int>(cat->plants.plants.size());
    int monsters = static_cast<int>(cat->monters.monters.size());
    // Columns are known only when the run starts in the battle; one that walks there through the menus
    // meets its cells when it gets there, and an action on a cell the board lacks is refused then.
    int columns = 0;
    const bool boardKnown = scene != nullptr;
    if (scene)
        for (auto& ref : scene->GridCell)
            if (auto* cell = ref ? ref->GetComponent<Cell>() : nullptr) columns = std::max(columns, cell->colum + 1);
    const int skills = static_cast<int>(cat->shop.itemsShop.size());
    // A position the content does not have names the range it does have.
    auto check = [](const std::string& field, int value, int count, const char* what) {
        if (value < count) return;
        std::string range = count > 0 ? "must be 0 to " + std::to_string(count - 1) : std::string("has no valid value");
        throw ScenarioError("field \"" + field + "\": " + range + " (the content has " + std::to_string(count) + " " +
                            what + "), found " + std::to_string(value));
    };
    for (const SimAction& a : scenario_.actions) {
        switch (a.kind) {
            case SimAction::Kind::StartGame:
                for (size_t i = 0; i < a.plants.size(); ++i)
                    check(a.where + ".startGame.plants[" + std::to_string(i) + "]", a.plants[i], plants, "plants");
                for (size_t i = 0; i < a.skills.size(); ++i)
                    check(a.where + ".startGame.skills[" + std::to_string(i) + "]", a.skills[i], skills, "skills");
                break;
            case SimAction::Kind::Place:
                check(a.where + ".place.plant", a.plant, plants, "plants");
                if (boardKnown) check(a.where + ".place.col", a.col, columns, "board columns");
                break;
            case SimAction::Kind::Spawn:
                check(a.where + ".spawn.monster", a.monster, monsters, "monsters");
                break;
            case SimAction::Kind::Damage:
                if (boardKnown) check(a.where + ".damage.col", a.col, columns, "board columns");
                break;
            case SimAction::Kind::Plant:
                if (boardKnown) check(a.where + ".plant.col", a.col, columns, "board columns");
                break;
            case SimAction::Kind::Skill:
                if (a.skillTarget == SimAction::SkillTarget::Plant && boardKnown)
                    check(a.where + ".skill.col", a.col, columns, "board columns");
                break;
            case SimAction::Kind::Dump:
            case SimAction::Kind::Collect:
            case SimAction::Kind::Pointer:
            case SimAction::Kind::Press:
            case SimAction::Kind::AdvanceClock:
                break;
        }
    }
}

void SimRunner::Run() {
    engine::Engine& engine = Begin();
    while (BeforeFrame()) {
        engine.Step(FrameDt());
        AfterFrame();
    }
    Finish();
}

engine::Engine& SimRunner::Begin() {
    std::filesystem::path content = scenario_.content.empty() ? defaultContent_ : scenario_.content;
    world_ = std::make_unique<World>(content, scenario_);
    engine::Engine& engine = world_->engine;
    BattleEvents::Of(engine).Subscribe(*this);
    // Content does not change during a run: art is read once.
    engine::Skeletons(engine).watchFiles = false;
    engine::VectorSprites(engine).watchFiles = false;
    CheckScenario(engine);
    engine_ = &engine;
    for (auto& [k, v] : scenario_.prefs.items()) {
        if (v.is_number_integer()) world_->prefs.SetInt(k, v.get<int>());
        else if (v.is_number()) world_->prefs.SetFloat(k, v.get<float>());
        else world_->prefs.SetString(k, v.get<std::string>());
    }
    Watch(world_->prefs);
    engine.locale = &world_->locale;
    Start(engine);
    return engine;
}

engine::Engine& SimRunner::Attach(engine::Engine& engine) {
    world_ = std::make_unique<World>(engine);
    BattleEvents::Of(engine).Subscribe(*this);
    CheckScenario(engine);
    engine_ = &engine;
    if (engine.prefs) Watch(*engine.prefs);
    Start(engine);
    return engine;
}

void SimRunner::Watch(engine::Prefs& store) {
    world_->watched.emplace(store, [this](std::string_view key, const nlohmann::json& value) {
        Emit("prefs", {{"key", std::string(key)}, {"value", value}});
    });
    world_->engine.prefs = &*world_->watched;
}

void SimRunner::CheckScenario(engine::Engine& engine) {
    std::vector<std::string> problems;
    Catalogues* cat = nullptr;
    {
        // The loader logs each problem; the first one makes the error line. It reads through the
        // engine's resources, which keep the templates it checks for the battle.
        SinkScope capture([&](std::string_view line) { problems.emplace_back(line); });
        cat = Catalogues::Shared(engine);
    }
    if (!cat) {
        // The first problem as `lanehold validate` words it; the count tells how many it would list.
        std::string first = problems.empty() ? std::string("the catalogues did not load") : Shown(problems.front(), 300);
        size_t more = problems.size() > 1 ? problems.size() - 2 : 0;  // the last line is the summary
        throw ScenarioError("field \"content\": " + first +
                            (more ? " (and " + std::to_string(more) + " more; lanehold validate lists them)" : ""));
    }
    {
        std::string why;
        if (!engine.resources().RegularFile("scenes/" + scenario_.scene + ".json", &why)) {
            // Absent, or there but not to be read (a link out of content/, a FIFO): the reason names which.
            if (why == "does not exist")
                throw ScenarioError("field \"scene\": no scene \"" + Shown(scenario_.scene) + "\" in the content");
            throw ScenarioError("field \"scene\": scenes/" + Shown(scenario_.scene) + ".json " + why);
        }
    }
    if (scenario_.level > static_cast<int>(cat->levels.levels.size()))
        throw ScenarioError("field \"level\": must be 1 to " + std::to_string(cat->levels.levels.size()) +
                            " (the content's levels), found " + std::to_string(scenario_.level));
}

void SimRunner::Start(engine::Engine& engine) {
    if (scenario_.clockStart) world_->clock.Set(*scenario_.clockStart);
    engine.clock = &world_->clock;
    ListenToMenus(engine);
    // An attached run's lines still reach the caller's log.
    world_->sink.emplace([this](engine::Severity severity, std::string_view line) {
        Emit("log", {{"text", std::string(line)}});
        if (world_->attached && world_->sink->previous) world_->sink->previous(severity, line);
    });

    // What the start scene leaves behind for every battle: the audio player.
    engine.CreateObject("BKMusic")->AddComponent<BKMusic>();
    BrawnManager::Instance(engine).tempLevelId = scenario_.level;
    engine.LoadSceneNow(scenario_.scene);
    CheckAgainstContent(engine);
    {
        // The scene's first lines belong after its "scene" line.
        std::string early;
        early.swap(buffer_);
        Emit("scene", {{"name", engine.sceneName()}});
        buffer_ += early;
    }
    holding_ = false;
    Flush();
    pointer_ = std::make_unique<PlayerPointer>(engine);
    if (scenario_.autoplay) world_->autoplayer = std::make_unique<AutoPlayer>(engine);
}

double SimRunner::FrameDt() const {
    const std::vector<SimFrames>& frames = scenario_.frames;
    if (frames.empty()) return scenario_.dt;
    return world_ && world_->frameRun < frames.size() ? frames[world_->frameRun].dt : frames.back().dt;
}

void SimRunner::Feed(engine::Engine& engine, const SimInput& in) {
    if (in.key) BackKey::Press(engine);
    else in.pointer.ApplyTo(engine.ui().events());
}

const char* SimRunner::EndDue() const {
    const engine::Engine& engine = world_->engine;
    double end = scenario_.until == Scenario::Until::Time ? scenario_.untilTime : kDefaultEnd;
    bool byTime = scenario_.until != Scenario::Until::Event;
    // The frames are counted as well as the engine's time: a run ends at the limit whatever its scenes do.
    const double shortest = scenario_.frames.empty() ? scenario_.dt : kSimMinDt;
    const uint64_t lastFrame = static_cast<uint64_t>(std::ceil(kSimTimeLimit / shortest - kTimeEpsilon));
    double now = engine.unscaledTime();
    if (world_->quit) return "closed";
    if (byTime && now + kTimeEpsilon >= end) return "time";
    if (world_->frame >= lastFrame || now + kTimeEpsilon >= kSimTimeLimit) return "limit";
    if (!scenario_.frames.empty() && world_->frameRun >= scenario_.frames.size()) return "closed";
    return nullptr;
}

bool SimRunner::BeforeFrame() {
    engine::Engine& engine = world_->engine;
    double now = engine.unscaledTime();
    // A person's input came before the frame, ahead of anything the window's own players did.
    while (world_->nextInput < scenario_.input.size() && scenario_.input[world_->nextInput].frame <= world_->frame &&
           !ended_) {
        Feed(engine, scenario_.input[world_->nextInput++]);
        TellTimeScale();
    }
    if (carried_.action) Release(engine);
    // Actions behind a card that is being carried wait for its release.
    while (world_->next < scenario_.actions.size() &&
           scenario_.actions[world_->next].at <= now + kTimeEpsilon && !ended_ && !carried_.action) {
        Perform(engine, scenario_.actions[world_->next++]);
        TellTimeScale();
    }
    // Once the run has ended nothing more is told, also while a window plays on.
    if (const char* reason = ended_ ? nullptr : EndDue()) End(reason);
    if (ended_) return false;
    if (world_->autoplayer) world_->autoplayer->Tick();
    return true;
}

void SimRunner::AfterFrame() {
    world_->clock.Advance(FrameDt());
    ++world_->frame;
    if (world_->frameRun < scenario_.frames.size() && ++world_->inRun >= scenario_.frames[world_->frameRun].count) {
        ++world_->frameRun;
        world_->inRun = 0;
    }
    TellTimeScale();
}

void SimRunner::ListenToMenus(engine::Engine& engine) {
    auto& heard = world_->heard;
    heard.push_back(PanelEvents::Of(engine).changed.Connect([this](std::string_view name, bool shown) {
        Emit("panel", {{"name", std::string(name)}, {"shown", shown}});
    }));
    // The first scene's line is written once the run is checked, before what the scene said on loading.
    heard.push_back(engine.sceneLoaded.Connect([this](const std::string& name) {
        if (!holding_) Emit("scene", {{"name", name}});
    }));
    heard.push_back(BKMusic::Played(engine).Connect([this](const BKMusic::Request& r) {
        nlohmann::ordered_json fields = {{"name", std::string(r.res)}, {"volume", Round4(r.volume)}};
        if (r.music) fields["music"] = true;
        Emit("sound", std::move(fields));
    }));
    ChannelService& service = ChannelService::Of(engine);
    // An attached run's service answers as its caller set it.
    if (!world_->attached) {
        service.config = scenario_.service;
        if (scenario_.serviceScreens) {
            world_->screens.emplace(engine, [this] { world_->quit = true; });
            service.presenter = &*world_->screens;
        }
    }
    heard.push_back(service.requested.Connect([this](std::string_view kind, std::string_view arg) {
        Emit("ad", {{"kind", std::string(kind)}, {"arg", std::string(arg)}});
        if (kind == "alert") Emit("alert", {{"text", std::string(arg)}});
    }));
}

// Writes a line only when the scale differs from the last one told; several calls within a frame
// are harmless.
void SimRunner::TellTimeScale() {
    float now = world_->engine.timeScale;
    if (now == world_->timeScale) return;
    world_->timeScale = now;
    Emit("timeScale", {{"value", Round4(now)}});
}

void SimRunner::Finish() {
    if (!world_) return;
    // A window may stop on the very frame at which the run would have ended, or play on after it.
    if (const char* reason = ended_ ? nullptr : EndDue()) End(reason);
    ended_ = false;
    // A run that did not end by itself was closed with its window.
    Emit("end", {{"reason", endReason_.empty() ? std::string("closed") : endReason_}});
    ended_ = true;
    Flush();
    out_.flush();
    pointer_.reset();
    engine_ = nullptr;
    pointer_.reset();
    world_.reset();
}

void SimRunner::Refuse(const SimAction& a, const std::string& why) {
    Emit("refused", {{"action", a.where}, {"reason", why}});
}

// Turns a remembered serial back into an object, or null when the object is gone or marked
// destroyed. The maps hold serials rather than pointers, so an entry that outlives its object
// cannot dangle.
engine::Object* SimRunner::Live(engine::Engine& engine, uint64_t serial) {
    for (auto& o : engine.objects())
        if (o->serial() == serial) return o->IsDestroyed() ? nullptr : o.get();
    return nullptr;
}

engine::Object* SimRunner::PlantAt(engine::Engine& engine, int row, int col) const {
    // A match whose object is no longer alive does not end the search: a newer plant may stand on
    // the same cell under another serial.
    for (auto& [serial, info] : plants_)
        if (info.row == row && info.col == col)
            if (engine::Object* o = Live(engine, serial)) return o;
    return nullptr;
}

// Carries out one action. What cannot be done is reported through Refuse and the run goes on.
// Plant and Skill only begin here; their outcome is known in Release.
void SimRunner::Perform(engine::Engine& engine, const SimAction& a) {
    // The menus' actions and the pointer work in any scene; the rest need a battle.
    switch (a.kind) {
        case SimAction::Kind::Dump:
            return Dump(engine);
        case SimAction::Kind::Press:
            // Press answers with the reason for a failure; an empty string means it worked.
            if (std::string why = PanelPress::Press(engine, *pointer_, a); !why.empty()) Refuse(a, why);
            return;
        case SimAction::Kind::AdvanceClock:
            world_->clock.Advance(a.seconds);
            return;
        case SimAction::Kind::Pointer: {
            engine::Vec2 at{static_cast<float>(a.x), static_cast<float>(a.y)};
            if (a.press == SimAction::Press::Down) pointer_->Down(at);
            else if (a.press == SimAction::Press::Up) pointer_->Up(at);
            else pointer_->Move(at);
            return;
        }
        default:
            break;
    }
    GameScene* scene = GameScene::Instance(engine);
    if (!scene) return Refuse(a, "no battle controller in this scene");
    switch (a.kind) {
        case SimAction::Kind::StartGame:
            scene->StartGame(a.plants, a.skills);
            break;
        case SimAction::Kind::Place: {
            PlayerActions::Refusal why;
            // Begin has compared this index with the number of plants. Place goes through
            // PlayerActions directly, with no card and no pointer, so it is complete when this
            // call returns.
            const DataPlants::Plant& record = scene->dataPlants->plants[static_cast<size_t>(a.plant)];
            if (!PlayerActions(*scene).Place(record, scene->CellAt(a.row, a.col), why)) return Refuse(a, RefusalText(why));
            break;
        }
        case SimAction::Kind::Spawn:
            // The runner adds the new monster to the controller's list itself; Dump reads its
            // monsters from that list.
            if (engine::Object* m = scene->SpawnMonter(a.monster, a.row)) scene->montersList.emplace_back(m);
            else Refuse(a, "the monster could not be created");
            break;
        case SimAction::Kind::Damage: {
            engine::Object* plant = PlantAt(engine, a.row, a.col);
            if (!plant) return Refuse(a, "no plant there");
            auto* health = plant->GetComponent<HealPlants>();
            if (!health) return Refuse(a, "the plant has no HealPlants");
            health->TakenDamage(a.amount);
            break;
        }
        case SimAction::Kind::Plant: {
            engine::Object* cell = scene->CellAt(a.row, a.col);
            if (!cell) return Refuse(a, "no cell there");
            engine::Vec2 screen;
            // Has to come before the card is looked up by index below, as that lookup makes no
            // check of its own. Up to here nothing in carried_ has changed, so a refusal leaves no
            // card in the hand.
            if (!pointer_->CardCentre(a.card, screen)) return Refuse(a, "no plant card " + std::to_string(a.card) + " on screen");
            auto* item = scene->plantSeleted[static_cast<size_t>(a.card)]->GetComponent<GamePlantItem>();
            // Noted before the drag, because the sun count may have changed by the time Release
            // explains a failure. An unaffordable card is still dragged, so the game's own answer
            // decides.
            carried_.affordable = item && item->CheckSun();
            // Release compares this count with the later one: 3 at the press and 4 after the drop
            // means that the plant was placed.
            carried_.planted = plantedCount_;
            carried_.at = cell->transform.position().xy();
            carried_.action = &a;
            pointer_->PressCard(a.card);
            pointer_->DragTo(carried_.at);
            break;
        }
        case SimAction::Kind::Skill:
            CarrySkill(engine, *scene, a);
            break;
        case SimAction::Kind::Collect:
            pointer_->PassOverSuns();
            break;
        case SimAction::Kind::Dump:
        case SimAction::Kind::Press:
        case SimAction::Kind::AdvanceClock:
        case SimAction::Kind::Pointer:
            break;
    }
}

// Finds the target first, then the card, and starts the drag only when both exist. Like Plant, it
// leaves the result to Release.
void SimRunner::CarrySkill(engine::Engine& engine, GameScene& scene, const SimAction& a) {
    engine::Object* target = nullptr;
    switch (a.skillTarget) {
        case SimAction::SkillTarget::Plant:
            if (!(target = PlantAt(engine, a.row, a.col))) return Refuse(a, "no plant there");
            break;
        case SimAction::SkillTarget::Cannon:
            if (a.row < static_cast<int>(scene.CanonList.size()))
                target = scene.CanonList[static_cast<size_t>(a.row)].get();
            // An inactive cannon counts as none, and so does a row beyond the end of the list.
            if (!target || !target->activeInHierarchy()) return Refuse(a, "no cannon in that row");
            break;
        case SimAction::SkillTarget::Monster: {
            // The frontmost: nearest the players' end of the lane. Every monster on the board counts,
            // also one the controller's list does not hold.
            for (auto& object : engine.objects()) {
                engine::Object* m = object.get();
                auto* order =
                    !m->IsDestroyed() && m->activeInHierarchy() ? m->GetComponent<BaseOder>() : nullptr;
                auto* health = m ? m->GetComponent<MonterHealth>() : nullptr;
                if (!order || order->row != a.row || !health || health->isDead) continue;
                // The smallest x wins: of monsters at 3.2 and 1.5 the one at 1.5 is taken. On a
                // tie the first one found stays.
                if (!target || m->transform.position().x < target->transform.position().x) target = m;
            }
            if (!target) return Refuse(a, "no living monster in that row");
            break;
        }
    }
    engine::Vec2 screen;
    if (!pointer_->SkillCardCentre(a.card, screen))
        return Refuse(a, "no skill card " + std::to_string(a.card) + " on screen");
    auto* item = scene.magicSeleted[static_cast<size_t>(a.card)]->GetComponent<SkillItem>();
    // Cleared first, or the reason of an earlier card could be reported for this one. The reason
    // is only noted: the card is still carried, and Release uses the text only if no skill was
    // used.
    carried_.skillRefusal.clear();
    if (!item)
        carried_.skillRefusal = "the card is no skill card";
    else if (BrawnManager::Instance(engine).SkillCount(item->id) <= 0)
        carried_.skillRefusal = "no item left";
    else if (item->lockClick)
        carried_.skillRefusal = "the card is reloading";
    carried_.at = PlayerPointer::TargetPoint(*target);
    carried_.skillsUsed = skillsUsedCount_;
    carried_.action = &a;
    pointer_->PressSkillCard(a.card);
    pointer_->DragTo(carried_.at);
}

// Drops the carried card and judges the result by counters, which relies on OnPlanted or
// OnSkillUsed being called from within Up.
void SimRunner::Release(engine::Engine& engine) {
    const SimAction& a = *carried_.action;
    // Cleared so that BeforeFrame can go on to the next actions; `a` still refers to the
    // scenario's own list.
    carried_.action = nullptr;
    pointer_->Up(carried_.at);
    if (a.kind == SimAction::Kind::Skill) {
        if (skillsUsedCount_ != carried_.skillsUsed) return;
        return Refuse(
            a, carried_.skillRefusal.empty() ? "the target does not take the skill" : carried_.skillRefusal);
    }
    if (plantedCount_ != carried_.planted) return;
    // The game places nothing without a word; the run says why.
    GameScene* scene = GameScene::Instance(engine);
    PlayerActions::Refusal why = PlayerActions::CheckCell(scene ? scene->CellAt(a.row, a.col) : nullptr);
    // Lack of sun is named before a problem with the cell, so when both apply only the first is
    // reported.
    if (!carried_.affordable) Refuse(a, "not enough sun");
    else if (why != PlayerActions::Refusal::None) Refuse(a, RefusalText(why));
    else Refuse(a, "the plant could not be placed");
}

void SimRunner::Dump(engine::Engine& engine) {
    ordered_json f;
    GameScene* scene = GameScene::Instance(engine);
    f["sunNumber"] = scene ? scene->SunNumber() : 0;
    f["monterCount"] = scene ? scene->monterCount : 0;
    f["timeScale"] = Round4(engine.timeScale);
    ordered_json plants = ordered_json::array();
    for (auto& [serial, info] : plants_) {
        engine::Object* o = Live(engine, serial);
        if (!o) continue;
        ordered_json p;
        p["plant"] = info.record;
        auto* base = o->GetComponent<BasePlant>();
        auto* health = o->GetComponent<HealPlants>();
        p["kind"] = base ? base->TypeName() : "";
        p["row"] = info.row;
        p["col"] = info.col;
        p["health"] = health ? health->currentHealth : 0;
        p["shield"] = health && health->hasSeld ? health->currentSeld : 0;
        p["state"] = base ? engine::EnumNames<BasePlant::State>::names()[static_cast<size_t>(base->PlantState())] : "None";
        plants.push_back(p);
    }
    f["plants"] = plants;
    ordered_json monsters = ordered_json::array();
    if (scene)
        for (auto& ref : scene->montersList) {
            engine::Object* m = ref.get();
            if (!m || m->IsDestroyed()) continue;
            ordered_json j;
            auto it = monsters_.find(m->serial());
            j["monster"] = it == monsters_.end() ? -1 : it->second;
            auto* base = m->GetComponent<MonterBase>();
            auto* boss = m->GetComponent<Boss>();
            auto* health = m->GetComponent<MonterHealth>();
            auto* order = m->GetComponent<BaseOder>();
            j["kind"] = base ? base->TypeName() : boss ? boss->TypeName() : "";
            j["row"] = order ? order->row : -1;
            j["x"] = Round4(m->transform.position().x);
            j["health"] = health ? health->currentHealth : 0;
            MonterState state = base ? base->state : boss ? boss->state : MonterState::None;
            j["state"] = engine::EnumNames<MonterState>::names()[static_cast<size_t>(state)];
            if (auto mana = DumpedField(*m, "mana")) j["mana"] = *mana;
            if (auto skill = DumpedField(*m, "skill")) j["skill"] = *skill;
            monsters.push_back(j);
        }
    f["monsters"] = monsters;
    static constexpr const char* kSunStates[] = {"new", "gliding", "resting", "flying", "finished"};
    ordered_json suns = ordered_json::array();
    for (auto& o : engine.objects()) {
        auto* sun = o->IsDestroyed() ? nullptr : o->GetComponent<Sun>();
        if (!sun || sun->state < 0 || sun->state > 4) continue;
        auto kind = sunKinds_.find(o->serial());
        ordered_json j;
        j["kind"] = kind == sunKinds_.end() ? "" : kind->second == 0 ? "sky" : "plant";
        j["x"] = Round4(o->transform.position().x);
        j["y"] = Round4(o->transform.position().y);
        j["state"] = kSunStates[sun->state];
        suns.push_back(j);
    }
    f["suns"] = suns;
    f["panels"] = UIManager::Registered(engine);
    // The older battle's gold: won in this battle, and the player's stored total.
    if (GameManager* older = GameManager::instance(engine))
        f["gold"] = {{"battle", older->gold},
                     {"total", engine.prefs ? StoredKeys::kPlayerGold.ReadInt(*engine.prefs) : 0}};
    // The older flow's loading bar, while its loading scene runs.
    if (LoadManager* loader = LoadManager::instance(engine)) f["loading"] = Round4(loader->time);
    f["profile"] = ProfileState(engine);
    Emit("state", std::move(f));
}

void SimRunner::OnMonsterSpawned(engine::Object& m, int record, int row) {
    // Entries are kept after death and removal, because OnMonsterDied, OnMonsterRemoved and Dump
    // still look the record up.
    monsters_[m.serial()] = record;
    Emit("spawn", {{"monster", record}, {"row", row}, {"x", Round4(m.transform.position().x)}});
}

void SimRunner::OnPlanted(engine::Object& p, int record, int row, int col) {
    // Stored under the serial because later plant events bring only the object; PlantEvent gets
    // record, row and column from here.
    plants_[p.serial()] = {record, row, col};
    ++plantedCount_;
    Emit("planted", {{"plant", record}, {"row", row}, {"col", col}});
}

void SimRunner::OnSunChanged(int value) { Emit("sun", {{"value", value}}); }

void SimRunner::OnSunSpawned(engine::Object& sun, int type, int row, float x, float y) {
    sunKinds_[sun.serial()] = type;
    Emit("sunSpawned", {{"kind", type == 0 ? "sky" : "plant"}, {"row", row}, {"x", Round4(x)}, {"y", Round4(y)}});
}

void SimRunner::OnSunCollected(engine::Object&, int value) { Emit("sunCollected", {{"value", value}}); }

void SimRunner::PlantEvent(const char* ev, engine::Object& p) {
    auto it = plants_.find(p.serial());
    // A plant that was never reported as planted is written with -1 in all three fields.
    PlantInfo info = it == plants_.end() ? PlantInfo{-1, -1, -1} : it->second;
    Emit(ev, {{"plant", info.record}, {"row", info.row}, {"col", info.col}});
}

void SimRunner::OnPlantDied(engine::Object& p) { PlantEvent("plantDied", p); }
void SimRunner::OnPlantReborn(engine::Object& p) { PlantEvent("plantReborn", p); }
void SimRunner::OnPlantRemoved(engine::Object& p) {
    // The event must come before the erase, or it would find no entry and write -1 for everything.
    PlantEvent("plantRemoved", p);
    plants_.erase(p.serial());
}

void SimRunner::OnMonsterDied(engine::Object& m) {
    auto it = monsters_.find(m.serial());
    auto* order = m.GetComponent<BaseOder>();
    Emit("monsterDied", {{"monster", it == monsters_.end() ? -1 : it->second},
                         {"row", order ? order->row : -1},
                         {"x", Round4(m.transform.position().x)}});
}

// `m` may be null; the line is still written, with -1 as the monster, so the count in `left` is
// not lost.
void SimRunner::OnMonsterRemoved(engine::Object* m, int left) {
    int record = -1;
    if (m)
        if (auto it = monsters_.find(m->serial()); it != monsters_.end()) record = it->second;
    Emit("removed", {{"monster", record}, {"left", left}});
}

void SimRunner::OnVictory() {
    Emit("victory");
}
void SimRunner::OnDefeat() {
    Emit("defeat");
}
void SimRunner::OnCannonFired(engine::Object&, int row) {
    Emit("cannonFired", {{"row", row}});
}
void SimRunner::OnCannonReloaded(engine::Object&, int row) {
    Emit("cannonReloaded", {{"row", row}});
}
void SimRunner::OnSkillUsed(int skill, int left) {
    // Counted before the line is written; Release reads the change as proof that the carried card
    // worked.
    ++skillsUsedCount_;
    Emit("skillUsed", {{"skill", skill}, {"left", left}});
}
void SimRunner::OnGateOpened(engine::Object& gate, int row) {
    Emit("gate", {{"row", row}, {"x", Round4(gate.transform.position().x)}});
}
void SimRunner::OnBossAttacked(engine::Object& boss, int attack) {
    auto* kind = boss.GetComponent<Boss>();
    Emit("bossAttack", {{"kind", kind ? kind->TypeName() : ""}, {"attack", attack}});
}

// Returns 0 when the run reached its end, whatever the reason, a defeat included, and 2 when the
// scenario could not run. Other exceptions are passed on to the caller.
int RunScenarioFile(const std::string& file, const std::filesystem::path& defaultContent, std::ostream& out,
                    std::ostream& err) {
    try {
        Scenario s = LoadScenario(file);
        SimRunner runner(s, out, defaultContent);
        runner.Run();
        return 0;
    } catch (const ScenarioError& e) {
        err << Shown(file, 300) << ": " << OneLine(e.what()) << "\n";
        return 2;
    }
}
