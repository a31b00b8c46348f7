/*
 * Plants shooters of many kinds in an engine world stepped frame by frame and reads back what they
 * made: which shots, strikes and muzzle flashes exist, where, since when, and with what row and
 * damage. SetUp writes probe prefabs, Shooter wires a plant to them, Plant activates it, stepping
 * lets it fire, and ShotTimes or Shots then finds the results by object name. Tests that loop over
 * cases call TearDown and SetUp before each one; that destroys the old world, so pointers from an
 * earlier case must not be used afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlantFixture.h"
#include "monsters/Body.h"
#include "monsters/Movement.h"
#include "plants/ArcherFlower.h"
#include "plants/BazokaSprout.h"
#include "plants/BellDualGunner.h"
#include "plants/BellFlower.h"
#include "plants/BladeLeaf.h"
#include "plants/BlueRoseGunner.h"
#include "plants/BowGunFlower.h"
#include "plants/DefFlower.h"
#include "plants/PosionDefFlower.h"
#include "plants/RoseGunner.h"
#include "projectiles/BulletAutoDestroy.h"
#include "projectiles/BulletBase.h"

using namespace planttest;

namespace {

// One step at the default frame time. Tests that change dt must not measure with it.
constexpr double kFrame = kDt;

// Shots stand still and live until the test ends, so every one can be counted and placed in time.
class ShooterTest : public PlantWorld {
public:
    // The base set-up has to run first: it chooses the folder that Write puts these prefabs in.
    // The prefab names matter too, because Named looks the created objects up by them.
    void SetUp() override {
        PlantWorld::SetUp();
        Write("Prefabs/Shot.json", R"({"name": "Shot", "components": [{"type": "BulletBase"}, {"type": "RowProbe"}]})");
        Write("Prefabs/Muzzle.json", R"({"name": "Muzzle", "components": [{"type": "RowProbe"}]})");
        // BulletAutoDestroy has a field of its own called "type", so here the component's kind
        // stands under "component" instead of under "type" as in the other prefabs.
        Write("Prefabs/Strike.json", R"({"name": "Strike", "components": [
            {"component": "BulletAutoDestroy", "type": "Normal", "hasTakenDame": false, "auto": false},
            {"type": "RowProbe"}]})");
    }

    // A shooter of `Kind` in `row` at the origin, its projectiles and muzzle flashes the probes above.
    template <class Kind>
    Kind* Shooter(int row = 2, float range = 5) {
        // BuildPlant leaves the root inactive, so everything set below is in place before Plant
        // activates the shooter.
        Kind* k = BuildPlant<Kind>(row, range);
        k->BulletPrefab = engine::TemplateRef("Prefabs/Shot");
        // DefFlower's damage travels on its muzzle effect, so that effect has to be a prefab with
        // a BulletAutoDestroy. The other kinds only need something that can be counted and records
        // its row.
        k->softMuzzle = engine::TemplateRef(std::is_same_v<Kind, DefFlower> ? "Prefabs/Strike" : "Prefabs/Muzzle");
        // The test must be `if constexpr`: BulletPrefabUp, shoot1, shoot2 and Expo are members of
        // particular kinds, and a plain `if` would not compile for the rest. Both of BladeLeaf's
        // prefabs are Shot, so Shots finds its blades whichever one they come from.
        if constexpr (std::is_same_v<Kind, BladeLeaf>) k->BulletPrefabUp = engine::TemplateRef("Prefabs/Shot");
        if constexpr (std::is_same_v<Kind, BellDualGunner>) {
            k->shoot1 = Child(&k->gameObject(), "shoot1", {0.3f, 0.3f});
            k->shoot2 = Child(&k->gameObject(), "shoot2", {0.3f, 0.1f});
        }
        if constexpr (std::is_same_v<Kind, PosionDefFlower>) k->Expo = Child(&k->gameObject(), "Expo", {0.1f, 0.5f});
        return k;
    }
    // Gives every kind the same signature, without parameters and returning the base pointer, so
    // that one table can hold them all as member pointers. It has to be public: a test class
    // derived from this one may not form `&ShooterTest::Make` of a protected member.
    template <class Kind>
    ShooterPlant* Make() {
        return Shooter<Kind>();
    }

    // Creation times of what the plant has fired so far (projectiles, or strikes for DefFlower).
    std::vector<double> ShotTimes() const {
        // Named skips destroyed objects, so a shot that has already ended its life is no longer in
        // this list. RunUntilShots counts with it and therefore waits for n shots alive at the
        // same time.
        std::vector<double> t;
        for (const char* name : {"Shot", "Strike"})
            for (auto* o : Named(name)) t.push_back(o->GetComponent<RowProbe>()->createdAt);
        // Sorted so that neighbouring entries give the gaps between shots, whatever order the
        // world lists its objects in.
        std::sort(t.begin(), t.end());
        return t;
    }
    std::vector<BulletBase*> Shots() const {
        // Strikes are left out, which lets the DefFlower test show that no projectile was made.
        // The order is the world's, so tests with several shots compare positions as a set.
        std::vector<BulletBase*> out;
        for (auto* o : Named("Shot")) out.push_back(o->GetComponent<BulletBase>());
        return out;
    }
    // Steps until the plant has fired `n` times or `limit` seconds have passed.
    void RunUntilShots(size_t n, double limit = 20) {
        while (ShotTimes().size() < n && Now() < limit) Step();
    }
};

// Plants a shooter of each kind with a monster already in its line; its first volley leaves after
// the kind's start-up wait (a frame for most) and its volley fraction of the 0.5 s attack.
TEST_F(ShooterTest, FirstVolleyComesAfterTheStartUpWaitAndTheVolleyFraction) {
    struct Kind {
        const char* name;
        ShooterPlant* (ShooterTest::*make)();
        double startup, fraction;
    };
    // Start-up wait in seconds, then the part of the attack that passes before the volley.
    // BellFlower's 0 and 0.4 give 1/60 + 1/60 + 0.5 * 0.4, about 0.233 s after planting;
    // BazokaSprout's 2 and 0.4 give 2 + 1/60 + 0.2, about 2.217 s.
    const Kind kinds[] = {
        {"ArcherFlower", &ShooterTest::Make<ArcherFlower>, 0, 0.7},
        {"BazokaSprout", &ShooterTest::Make<BazokaSprout>, 2, 0.4},
        {"BellDualGunner", &ShooterTest::Make<BellDualGunner>, 0, 0.4},
        {"BellFlower", &ShooterTest::Make<BellFlower>, 0, 0.4},
        {"BladeLeaf", &ShooterTest::Make<BladeLeaf>, 0, 0.2},
        {"BlueRoseGunner", &ShooterTest::Make<BlueRoseGunner>, 0, 0.2},
        {"BowGunFlower", &ShooterTest::Make<BowGunFlower>, 0, 0.7},
        {"DefFlower", &ShooterTest::Make<DefFlower>, 0, 0.7},
        {"PosionDefFlower", &ShooterTest::Make<PosionDefFlower>, 0, 0.5},
        {"RoseGunner", &ShooterTest::Make<RoseGunner>, 0, 0.1},
    };
    for (const Kind& k : kinds) {
        // The framework has already set up a world before the body runs, so each round first takes
        // down the one that exists and then builds its own.
        TearDown();
        SetUp();
        Monster(3, 2);
        ShooterPlant* s = (this->*k.make)();
        // Catches a row of the table whose name and factory don't belong together.
        EXPECT_STREQ(s->TypeName(), k.name);
        double planted = Now();
        Plant(s, Record(100, 20, 1));
        EXPECT_FLOAT_EQ(s->timeAttack, kAttack) << k.name;
        EXPECT_FLOAT_EQ(s->timeBullet, kAttack * k.fraction) << k.name;
        // The timer starts out full, which is why the expected time below has no reload in it
        // although the record asks for 1 s.
        EXPECT_EQ(s->timer, s->timeReload) << k.name;
        RunUntilShots(1, 5);
        ASSERT_FALSE(ShotTimes().empty()) << k.name;
        // The start-up wait lasts at least a frame; the line is tested in the frame after it.
        double expected = planted + std::max(k.startup, kFrame) + kFrame + kAttack * k.fraction;
        EXPECT_NEAR(ShotTimes()[0], expected, 1.5 * kFrame) << k.name;
    }
}

// The reload counts from the frame the attack ended on; at every frame time the volleys are exactly the
// attack's and the reload's frames apart, or one frame more than the attack for a reload of 0.
TEST_F(ShooterTest, VolleysAreAttackPlusReloadApartAndAZeroReloadFiresInTheNextFrame) {
    // The 0.5 s attack and the reload each take whole frames. At 1/64 s the attack is 32 frames
    // and a reload of 1.3 s is 83.2, rounded up to 84, together 116; at 0.02 s it is 25 + 110 =
    // 135. With a reload of 0 the next attack still needs a new frame: 30 + 1 = 31.
    struct Case {
        double dt;
        float reload;
        long frames;  // from one volley to the next
    } cases[] = {{1.0 / 60, 1.0f, 90}, {1.0 / 60, 0.0f, 31}, {1.0 / 64, 1.3f, 116},
                 {0.01, 1.0f, 150},    {0.01, 0.6f, 110},    {0.02, 2.2f, 135}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // SetUp does not reset dt, so every case has to set it before the first step.
        dt = c.dt;
        Monster(3, 2);
        auto* s = Plant(Shooter<BellFlower>(), Record(100, 20, c.reload));
        RunUntilShots(3);
        auto t = ShotTimes();
        ASSERT_GE(t.size(), 3u);
        for (size_t i = 1; i < 3; ++i) {
            // Rounding drops the small error that adding up frame times leaves in the clock, so
            // the frame counts can be compared exactly.
            long frames = std::lround((t[i] - t[i - 1]) / dt);
            EXPECT_EQ(frames, c.frames) << "dt " << c.dt << ", reload " << c.reload;
        }
        EXPECT_EQ(s->PlantState(), BasePlant::State::Active);
    }
}

TEST_F(ShooterTest, NothingInSightMeansNoShotButTheTimerRuns) {
    Monster(3, 2, "Zombies", 1.5f);  // another lane's height: not on the line
    auto* s = Plant(Shooter<BellFlower>(), Record(100, 20, 1));
    RunUntil(3);
    EXPECT_TRUE(ShotTimes().empty());
    EXPECT_FALSE(s->check);
    // The timer begins at the reload of 1 and gains nearly 3 s, so it ends just below 4. The bound
    // of 3.5 is out of reach for a timer that began at 0 or stood still while nothing was in
    // sight.
    EXPECT_GT(s->timer, 3.5f);
}

TEST_F(ShooterTest, SingleShotPlacesMuzzleAndProjectileAndHandsThemTheRowAndDamage) {
    // The plant will stand at y = -1 and its line starts 0.2 above that, so the monster has to be
    // at -0.8 to be hit.
    Monster(3, 4, "Zombies", -0.8f);
    auto* s = Plant(Shooter<BowGunFlower>(4), Record(100, 33, 1), {1, -1, 0});
    RunUntilShots(1);
    auto shots = Shots();
    auto muzzles = Named("Muzzle");
    ASSERT_EQ(shots.size(), 1u);
    ASSERT_EQ(muzzles.size(), 1u);
    engine::Vec3 start = s->start->transform.position();
    EXPECT_EQ(shots[0]->damage, 33);
    EXPECT_EQ(shots[0]->row, 4);
    EXPECT_EQ(shots[0]->transform().position(), start);
    // With the plant at (1, -1) the start point is (1.3, -0.8), so the flash belongs at (1.1,
    // -0.8).
    EXPECT_EQ(muzzles[0]->transform.position(), (engine::Vec3{start.x - 0.2f, start.y, 0}));
    // Comparing the whole list also shows that the row was handed over exactly once.
    EXPECT_EQ(muzzles[0]->GetComponent<RowProbe>()->rows, std::vector<int>{4});
}

TEST_F(ShooterTest, PowerBuffedDamageGoesIntoTheNextShot) {
    Monster(3, 2);
    auto* s = Plant(Shooter<BellFlower>(), Record(100, 25, 1));
    // The buff comes after the record is applied but before the first volley. The expected 38 thus
    // shows that a shot takes the plant's damage at the time of firing, not the 25 from the
    // record.
    s->gameObject().GetComponent<HealPlants>()->BuffPower();
    RunUntilShots(1);
    EXPECT_EQ(Shots().at(0)->damage, 38);
}

TEST_F(ShooterTest, DoubleShotAndBurstMultiplyTheDamageOfAVolley) {
    {
        Monster(3, 2);
        // The reload of 5 s keeps the second volley far beyond the 1.5 s watched here, so all
        // shots found belong to one volley. Each carries the full 20, which makes 2 * 20 = 40 in
        // total.
        auto* s = Plant(Shooter<BellDualGunner>(), Record(100, 20, 5), {0, 0, 0});
        RunUntil(1.5);
        auto shots = Shots();
        ASSERT_EQ(shots.size(), 2u);
        auto t = ShotTimes();
        EXPECT_NEAR(t[1] - t[0], BellDualGunner::kSecondShotAfter, 1.5 * kFrame);
        int total = 0;
        for (auto* b : shots) total += b->damage;
        EXPECT_EQ(total, 40);
        std::vector<engine::Vec3> at;
        for (auto* b : shots) at.push_back(b->transform().position());
        EXPECT_NE(std::find(at.begin(), at.end(), s->shoot1->transform.position()), at.end());
        EXPECT_NE(std::find(at.begin(), at.end(), s->shoot2->transform.position()), at.end());
        EXPECT_EQ(Named("Muzzle").size(), 2u);
    }
    // A new world lets the count of the burst start from nothing. The pointers of the first block
    // end with the old one, hence the separate scopes.
    TearDown();
    SetUp();
    {
        Monster(3, 2);
        auto* s = Plant(Shooter<BlueRoseGunner>(), Record(100, 20, 5));
        RunUntil(1.5);
        auto shots = Shots();
        ASSERT_EQ(shots.size(), 4u);
        auto t = ShotTimes();
        // Each wait ends in the first frame at or after its time.
        for (size_t i = 1; i < 4; ++i) {
            EXPECT_GE(t[i] - t[i - 1], BlueRoseGunner::kShotGap - 1e-6);
            EXPECT_LE(t[i] - t[i - 1], BlueRoseGunner::kShotGap + kFrame + 1e-6);
        }
        engine::Vec3 start = s->start->transform.position();
        int total = 0;
        for (auto* b : shots) {
            total += b->damage;
            engine::Vec3 p = b->transform().position();
            // The burst scatters its shots around the start point, by up to 0.05 sideways and 0.1
            // up or down, so only the bounds can be tested. The small addition absorbs float
            // rounding.
            EXPECT_LE(std::abs(p.x - start.x), 0.05f + 1e-5f);
            EXPECT_LE(std::abs(p.y - start.y), 0.1f + 1e-5f);
        }
        EXPECT_EQ(total, 80);
        EXPECT_EQ(Named("Muzzle").size(), 4u);
    }
}

TEST_F(ShooterTest, BladesAreHalfASecondApartAndShortLived) {
    Monster(1.5f, 2);
    auto* s = Plant(Shooter<BladeLeaf>(), Record(100, 30, 5));
    RunUntilShots(1);
    double first = Now();
    ASSERT_EQ(Shots().size(), 1u);
    engine::Vec3 start = s->start->transform.position();
    engine::Vec3 p = Shots()[0]->transform().position();
    // A blade's scatter is not symmetrical in height: up to 0.1 below the start point, but up to
    // 0.15 above it.
    EXPECT_GE(p.x - start.x, -0.1f - 1e-5f);
    EXPECT_LE(p.x - start.x, 0.1f + 1e-5f);
    EXPECT_GE(p.y - start.y, -0.1f - 1e-5f);
    EXPECT_LE(p.y - start.y, 0.15f + 1e-5f);
    // The first blade must be gone before the second appears; otherwise Shots()[0] further down
    // could still be the first one.
    RunUntil(first + BladeLeaf::kFirstBladeLife + kFrame);
    EXPECT_TRUE(Shots().empty());
    RunUntil(first + BladeLeaf::kSecondBladeAfter);
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_EQ(Shots()[0]->damage, 30);
    RunUntil(first + BladeLeaf::kSecondBladeAfter + BladeLeaf::kSecondBladeLife + kFrame);
    EXPECT_TRUE(Shots().empty());
    // The plant was given a muzzle prefab like the others, so an empty list means that BladeLeaf
    // doesn't use it.
    EXPECT_TRUE(Named("Muzzle").empty());
}

TEST_F(ShooterTest, DefFlowersStrikeCarriesTheDamageItselfAndNoProjectileIsMade) {
    Monster(1, 3);
    auto* s = Plant(Shooter<DefFlower>(3), Record(400, 45, 1));
    RunUntilShots(1);
    auto strikes = Named("Strike");
    ASSERT_EQ(strikes.size(), 1u);
    auto* carrier = strikes[0]->GetComponent<BulletAutoDestroy>();
    EXPECT_EQ(carrier->damage, 45);
    EXPECT_EQ(carrier->row, 3);
    engine::Vec3 start = s->start->transform.position();
    EXPECT_EQ(strikes[0]->transform.position(), (engine::Vec3{start.x - 0.2f, start.y, 0}));
    // A projectile prefab was set as well, so this shows that the plant leaves it unused.
    EXPECT_TRUE(Shots().empty());
}

TEST_F(ShooterTest, ADeathDuringTheAttackStillReleasesTheVolleyWhileTheSkeletonIsHidden) {
    Monster(3, 2);
    auto* s = Plant(Shooter<BowGunFlower>(), Record(100, 20, 1));
    while (!s->check) Step();
    // The check flag has just turned true: the attack has begun, but its volley is still 0.7 * 0.5
    // = 0.35 s away. A hit for the full 100 health kills the plant inside that gap.
    auto* health = s->gameObject().GetComponent<HealPlants>();
    health->TakenDamage(100);
    EXPECT_EQ(s->PlantState(), BasePlant::State::Death);
    EXPECT_FALSE(s->anim->gameObject().activeSelf());
    // Hiding the skeleton must not stop the wait for the volley, so the shot is due at the same
    // moment as for a living plant.
    RunUntil(Now() + s->timeBullet + kFrame);
    EXPECT_EQ(ShotTimes().size(), 1u);
    RunUntil(Now() + 1);
    EXPECT_EQ(ShotTimes().size(), 1u);  // dead plants do not fire again
}

TEST_F(ShooterTest, ARebornPlantKeepsItsTimerAndIdles) {
    // There is no monster and the reload is long, so the plant starts no attack of its own and the
    // timer only counts, from 30 to about 31 at the time of death.
    auto* s = Plant(Shooter<BellFlower>(), Record(100, 20, 30));
    auto* health = s->gameObject().GetComponent<HealPlants>();
    health->CreateRingRebon();
    RunUntil(1);
    health->TakenDamage(100);
    double atDeath = s->timer;
    // Puts the skeleton into the attack by hand, so that the idle animation expected later must
    // have been started by the rebirth.
    s->anim->SetAnimation(0, "attack", false);
    RunUntil(Now() + HealPlants::kRebonAt - kFrame);
    EXPECT_EQ(s->timer, atDeath);
    Step(2);
    EXPECT_EQ(s->PlantState(), BasePlant::State::Active);
    EXPECT_TRUE(s->anim->gameObject().activeSelf());
    EXPECT_EQ(s->anim->CurrentAnimation(0), "idle");
    // The timer has to go on from where it stopped. Falling back to 0 or to the reload of 30 would
    // break the lower bound, and counting the time spent dead would break the upper one.
    EXPECT_GT(s->timer, atDeath);
    EXPECT_LT(s->timer, atDeath + 3 * kFrame);
}

TEST_F(ShooterTest, APlantThatDiesDuringItsStartUpDoesNotWakeWhileDead) {
    Monster(3, 2);
    auto* s = Plant(Shooter<BazokaSprout>(), Record(100, 20, 1));
    RunUntil(1.5);
    // The kind waits 2 s before it first looks along its line, so this death falls inside the
    // wait. Had the plant lived, its first shot would have left at about 2.22 s, before the check
    // at 2.5 s.
    s->gameObject().GetComponent<HealPlants>()->TakenDamage(100);
    RunUntil(2.5);  // the start-up wait has passed; the plant goes at 2.6 s
    EXPECT_EQ(s->PlantState(), BasePlant::State::Death);
    EXPECT_TRUE(ShotTimes().empty());
}

// What a first-hit shooter and the archer make of the same line.
TEST_F(ShooterTest, LineOfSightRules) {
    struct Case {
        const char* what;
        bool shieldInFront, neighbourOnLine, ownRowBehind;
        bool bellFires, archerFires;
    };
    // BellFlower goes by the first collider on its line: an untagged shield stops it, and a
    // monster of any row sets it off. ArcherFlower looks past both and fires only if a monster of
    // its own row is on the line.
    const Case cases[] = {
        {"a shield on the monsters' layer in front of a monster", true, false, true, false, true},
        {"a neighbouring row's monster crossing the line", false, true, false, true, false},
        {"a neighbouring row's monster in front of one of its own row", false, true, true, true, true},
    };
    for (const Case& c : cases) {
        for (bool archer : {false, true}) {
            TearDown();
            SetUp();
            if (c.shieldInFront) Monster(1.5f, 2, "Untagged");
            // Row and height are set separately, so this monster belongs to row 1 yet lies on the
            // line of the plant in row 2.
            if (c.neighbourOnLine) Monster(2, 1);
            if (c.ownRowBehind) Monster(4, 2);
            // One branch needs the cast because the two plant types don't convert to each other;
            // the other then converts to the shared base.
            ShooterPlant* s = archer ? static_cast<ShooterPlant*>(Shooter<ArcherFlower>()) : Shooter<BellFlower>();
            Plant(s, Record(100, 20, 1));
            // Both kinds would fire well before this, the bell at about 0.23 s and the archer at
            // about 0.38 s, so no shot means that the plant refused.
            RunUntil(1.5);
            EXPECT_EQ(!ShotTimes().empty(), archer ? c.archerFires : c.bellFires) << c.what << (archer ? ", archer" : ", bell");
        }
    }
}

// Adds monsters whose collider sits on a child object, so that the object a plant hits and the
// root it must aim at are different ones.
class LobTest : public ShooterTest {
protected:
    // A monster root at (x, y) walking at `speed`, hit through a body part two levels below it.
    engine::Object* Walker(float x, float y, float speed, engine::Object** part) {
        // Layer, tag, row and collider are on the body part alone, while the movement is on the
        // root. A root at y = -0.1 puts the part's centre at 0.2, right on the line of a plant at
        // the origin.
        engine::Object* root = world->CreateObject("Walker");
        root->transform.SetPosition({x, y, 0});
        root->AddComponent<Movement>()->speed = speed;
        engine::Object* skeleton = Child(root, "skeleton");
        *part = Child(skeleton, "body", {0, 0.3f});
        (*part)->layer = world->layers().NameToLayer("Zombies");
        (*part)->tag = "Zombies";
        (*part)->AddComponent<BaseOder>()->row = 2;
        (*part)->AddComponent<Body>();
        (*part)->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.6f};
        return root;
    }
};

TEST_F(LobTest, TheLobbedShotIsReAimedAtItsTargetsRootAfterOnePointFourSeconds) {
    struct Case {
        float speed;
        float expectedX;
    };
    // The walker moves towards smaller x, so the second case expects 3 - 0.5 * 1.4 = 2.3.
    for (Case c : {Case{0, 3}, Case{0.5f, 3 - 0.5f * 1.4f}}) {
        TearDown();
        SetUp();
        engine::Object* part = nullptr;
        engine::Object* root = Walker(3, -0.1f, c.speed, &part);
        auto* s = Plant(Shooter<PosionDefFlower>(), Record(100, 8, 5));
        RunUntilShots(1);
        // The plant remembers the part that was hit; the step from there up to the root shows only
        // in limitY below.
        EXPECT_EQ(s->target.get(), part);
        BulletBase* shot = Shots().at(0);
        EXPECT_EQ(shot->transform().position(), s->Expo->transform.position());
        float shotY = shot->transform().position().y;
        RunUntil(Now() + PosionDefFlower::kAimAfter - kFrame);
        // One frame before the aiming time the shot must be untouched. The two steps after it
        // leave room for the frame in which the wait ends.
        EXPECT_FALSE(shot->isBack);
        Step(2);
        EXPECT_TRUE(shot->isBack);
        // This is the root's height of -0.1, not the 0.2 of the part that was hit.
        EXPECT_FLOAT_EQ(shot->limitY, root->transform.position().y);
        EXPECT_NEAR(shot->transform().position().x, c.expectedX, 0.02) << c.speed;
        // Aiming moves the shot sideways only; its height stays as it was at launch.
        EXPECT_NEAR(shot->transform().position().y, shotY, 0.02);
    }
}

TEST_F(LobTest, AShotWhoseTargetIsGoneIsNotCorrected) {
    engine::Object* part = nullptr;
    engine::Object* root = Walker(3, 0.2f, 0, &part);
    Plant(Shooter<PosionDefFlower>(), Record(100, 8, 5));
    RunUntilShots(1);
    // The shot is already under way but not yet aimed. Removing the root takes its body part with
    // it, so the remembered target is gone when the aiming time comes.
    world->Destroy(root);
    RunUntil(Now() + 2);
    EXPECT_FALSE(Shots().at(0)->isBack);
}

}  // namespace
