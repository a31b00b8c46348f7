/*
 * Takes a carrier's row and damage by message and tells its subclasses whether a strike may reach
 * a target. The row should arrive before contact, since the area rule compares it at that moment.
 * Timed removal is scheduled on the first enabling.
 */
#include "projectiles/DamageCarrier.h"

#include "lane/BaseOder.h"
#include "lane/Messages.h"
#include "engine/Engine.h"
#include "engine/Object.h"

void DamageCarrier::Fields(engine::FieldVisitor& v) {
    v("minOderRow1", minOderRow1)("minOderRow2", minOderRow2)("minOderRow3", minOderRow3)(
        "minOderRow4", minOderRow4)("minOderRow5", minOderRow5)("addOderByType", addOderByType)(
        "hasTakenDame", hasTakenDame)("type", type)("damage", damage)("auto", auto_)("time", time)("row", row);
}

void DamageCarrier::OnEnable() {
    // Enabling it again must not schedule a second removal.
    if (lifeStarted_) return;
    lifeStarted_ = true;
    if (auto_) engine().Destroy(&gameObject(), time);
}

void DamageCarrier::OnMessage(std::string_view name, int arg) {
    if (name == Messages::kSetRowOder) SetRowOder(arg);
    else if (name == Messages::kSetDamage) SetDamage(arg);
}

void DamageCarrier::SetRowOder(int _row) {
    // The row is stored even if it has no draw order, and the area rule then compares that value.
    row = _row;
    SetCarrierRowOrder(gameObject(), Bases(), addOderByType, _row);
}

void DamageCarrier::setOderAll(int oder) { SetParticleOrders(gameObject(), oder); }
void DamageCarrier::setOderSprite(int oder) { SetSpriteOrdersInHierarchy(transform(), oder); }
void DamageCarrier::FindChild(engine::Transform& tran, int oder) { SetSpriteOrdersInHierarchy(tran, oder); }

bool DamageCarrier::RowRuleAllows(const engine::Object& other) const {
    switch (type) {
        case ExploType::Single:
        case ExploType::MutilRow: {
            // A target without a BaseOder is out of reach here, though MutilAll would allow it.
            auto* oder = other.GetComponent<BaseOder>();
            return oder && oder->row == row;
        }
        case ExploType::MutilAll:
            return true;
        default:
            return false;
    }
}
