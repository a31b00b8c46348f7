#include "plants/HealPlants.h"

#include <string>

#include "lane/BaseOder.h"
#include "lane/BattleEvents.h"
#include "lane/Cell.h"
#include "lane/Messages.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "plants/BasePlant.h"
#include "services/BKMusic.h"

ENGINE_REGISTER_COMPONENT(HealPlants)

void HealPlants::Fields(engine::FieldVisitor& v) {
    v("shell", shell)("ring", ring)("deadEffect", deadEffect)("rebonEffect", rebonEffect)("powerEffect", powerEffect)(
        "speedEffect", speedEffect)("basicHealth", basicHealth)("currentHealth", currentHealth)("basicSeld", basicSeld)(
        "currentSeld", currentSeld)("isDead", isDead)("hasSeld", hasSeld)("hasRebon", hasRebon)("timeSpeed", timeSpeed)(
        "timePower", timePower);
}

void HealPlants::Awake() {
    // A plant that was given no record starts with the full health its template sets.
    if (!healthWritten_) {
        currentHealth = basicHealth;
        currentSeld = basicSeld;
    }
}

void HealPlants::BasicHealth(int value) {
    basicHealth = currentHealth = basicSeld = currentSeld = value;
    healthWritten_ = true;
}

BasePlant* HealPlants::Plant() const { return gameObject().GetComponent<BasePlant>(); }

int HealPlants::OwnRow() const {
    auto* order = gameObject().GetComponent<BaseOder>();
    return order ? order->row : 0;
}

void HealPlants::TakenDamage(int amount) {
    if (isDead) return;
    if (amount < 0) {
        // A negative blow would heal past full health; nothing in the game deals one.
        engine::LogWarning("HealPlants: ignored negative damage " + std::to_string(amount) + " on " +
                           gameObject().name);
        return;
    }
    if (hasSeld) {
        // The shield takes the whole blow, also the part that exceeds it.
        currentSeld -= amount;
        if (currentSeld <= 0) RemoveSeld();
        return;
    }
    currentHealth -= amount;
    if (currentHealth > 0) return;
    currentHealth = 0;
    Death();
}

void HealPlants::ShowPicture(const engine::ObjRef& picture, bool show) {
    engine::Object* o = picture.get();
    if (!o) return;
    // The picture's BulletAutoDestroy answers this; it only puts the picture into the row's draw order.
    if (show) o->SendMessage(Messages::kSetRowOder, OwnRow());
    o->SetActive(show);
}

void HealPlants::ReloadSeld() {
    hasSeld = true;
    currentSeld = basicSeld;
    ShowPicture(shell, true);
}

void HealPlants::RemoveSeld() {
    currentSeld = 0;
    hasSeld = false;
    ShowPicture(shell, false);
}

void HealPlants::CreateRingRebon() {
    hasRebon = true;
    ShowPicture(ring, true);
}

void HealPlants::Death() {
    BKMusic::Play(engine(), "Sounds/PlantDie");
    isDead = true;
    hasSeld = false;
    ShowPicture(ring, false);
    ShowPicture(shell, false);
    StartRoutine(DeathIE());
    BattleEvents::Of(engine()).PlantDied(gameObject());
}

void HealPlants::CreateEffect(const engine::TemplateRef& effect) {
    if (effect.empty()) return;
    engine::Object* o = engine().Instantiate(effect, transform().position(), 0);
    if (o) o->SendMessage(Messages::kSetRowOder, OwnRow());
}

engine::Routine HealPlants::DeathIE() {
    gameObject().SendMessage(Messages::kDeadthState);
    co_await engine::Wait(kDeadEffectAt);
    CreateEffect(deadEffect);
    co_await engine::Wait(kRemoveOrRebonEffectAt - kDeadEffectAt);
    if (!hasRebon) {
        BasePlant* plant = Plant();
        if (::Cell* c = plant ? plant->Cell() : nullptr) c->hasPlant = false;
        BattleEvents::Of(engine()).PlantRemoved(gameObject());
        engine().Destroy(&gameObject());
        co_return;
    }
    CreateEffect(rebonEffect);
    co_await engine::Wait(kRebonAt - kRemoveOrRebonEffectAt);
    // The ring that brought the plant back is used up here, so a ring or shield given from now on
    // (the plant looks alive again) is kept rather than silently dropped at the end of the protection.
    hasRebon = false;
    ShowPicture(ring, false);
    gameObject().SendMessage(Messages::kRebonState);
    BattleEvents::Of(engine()).PlantReborn(gameObject());
    co_await engine::Wait(kProtectedUntil - kRebonAt);
    isDead = false;
    currentHealth = basicHealth;
}

void HealPlants::BuffPower() {
    StopRoutine(attackTime);
    attackTime = StartRoutine(BuffPowerIE(timePower));
}

void HealPlants::BuffSpeed() {
    StopRoutine(speedTime);
    speedTime = StartRoutine(BuffSpeedIE(timeSpeed));
}

engine::Routine HealPlants::BuffPowerIE(float delay) {
    return BuffIE(delay, &BasePlant::BuffDamageValue, &BasePlant::DefaultDamageValue, powerEffect);
}

engine::Routine HealPlants::BuffSpeedIE(float delay) {
    return BuffIE(delay, &BasePlant::BuffSpeedValue, &BasePlant::DefaultSpeedValue, speedEffect);
}

engine::Routine HealPlants::BuffIE(float delay, PlantOperation buff, PlantOperation unbuff, engine::ObjRef picture) {
    if (BasePlant* p = Plant()) (p->*buff)();
    ShowPicture(picture, true);
    co_await engine::Wait(delay);
    if (BasePlant* p = Plant()) (p->*unbuff)();
    ShowPicture(picture, false);
}
