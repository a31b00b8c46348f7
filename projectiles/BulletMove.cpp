/*
 * Flies straight, leaves an effect at the monster it touches and ends; the row is handed on but
 * not compared. A row that arrives by message passes through SetOderByRow to Row, which tells the
 * trailing object before the picture is re-ordered.
 */
#include "projectiles/BulletMove.h"

#include "lane/GameLayers.h"
#include "lane/Messages.h"
#include "lane/RowOrder.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Translate.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(BulletMove)

void BulletMove::Fields(engine::FieldVisitor& v) {
    v("softExplosion", softExplosion)("missleSoft", missleSoft)("image", image)("style", style)("state", state)(
        "oderDelta", oderDelta)("speed", speed)("expoPosition", expoPosition)("huong", huong)("damage", damage)(
        "row", row);
}

void BulletMove::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    state = StateBullet::Active;
}

void BulletMove::OnMessage(std::string_view name, int arg) {
    if (name == Messages::kSetOderByRow) SetOderByRow(arg);
}

void BulletMove::Row(int value) {
    row = value;
    engine::Object* trail = missleSoft.get();
    // The row is stored before this test, so a call bounced back by the trail still updates it but
    // goes no further. A trail that is this very object is skipped.
    if (!trail || trail == &gameObject() || passingRow_) return;
    passingRow_ = true;
    trail->SendMessage(Messages::kSetOderByRow, row);
    passingRow_ = false;
}

void BulletMove::SetOderByRow(int _row) {
    Row(_row);
    // With oderDelta 2, row 1 gives 2 + 10 = 12; a row without an order leaves the picture as it
    // is.
    auto oder = StraightBulletOrder(oderDelta, _row);
    if (!oder || !image) return;
    if (auto* sprite = image->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = *oder;
}

void BulletMove::Update() {
    // Other styles stay where they are, even when Active.
    if (style == Style::Basic && state == StateBullet::Active)
        engine::TranslateSelf(transform(), huong * (speed * engine().deltaTime()));
}

void BulletMove::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().layer != GameLayers::Of(engine()).zombies || gameObject().IsDestroyed()) return;
    engine::Vec3 at = expoPosition ? expoPosition->transform.position() : transform().position();
    if (engine::Object* effect = engine().Instantiate(softExplosion, at))
        effect->SendMessage(Messages::kSetOderByRow, row);
    engine().Destroy(&gameObject());
}
