/*
 * Moves a projectile while it is Active and turns contact with a monster of its row into a
 * carrier. The row must be set before contact, since it decides which monsters count and is passed
 * on to the carrier. A flight can end by trigger contact or, for a Link projectile sent down by
 * Telepot, by falling below limitY. Both ways go through Explode, which leaves the damage to its
 * caller.
 */
#include "projectiles/BulletBase.h"

#include "lane/GameLayers.h"
#include "lane/BaseOder.h"
#include "lane/Messages.h"
#include "lane/RowOrder.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Translate.h"
#include "engine/physics2d/Collider2D.h"
#include "projectiles/BulletAutoDestroy.h"
#include "projectiles/MonterPart.h"
#include "services/BKMusic.h"
#include "services/GameSounds.h"

ENGINE_REGISTER_COMPONENT(BulletBase)

void BulletBase::Fields(engine::FieldVisitor& v) {
    v("softExplosion", softExplosion)("missleSoft", missleSoft)("image", image)("style", style)("state", state)(
        "oderDelta", oderDelta)("speed", speed)("expoPosition", expoPosition)("huong", huong)("damage", damage)(
        "row", row)("limitY", limitY)("isBack", isBack);
}

void BulletBase::OnEnable() {
    // A later enabling must not set Active again over a state changed since.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    state = StateBullet::Active;
}

void BulletBase::OnMessage(std::string_view name, int arg) {
    if (name == Messages::kSetRowOder) SetRowOder(arg);
}

void BulletBase::Row(int value) {
    row = value;
    // `image` acts as a switch here; the order itself is set through the BaseOder on this object.
    if (!image) return;
    if (auto* oder = gameObject().GetComponent<BaseOder>()) oder->SetBulletOderByRow(row);
}

void BulletBase::Update() {
    if (state != StateBullet::Active || style == Style::Laze) return;
    engine::TranslateSelf(transform(), huong * (speed * engine().deltaTime()));
    // With limitY at -3, a frame that ends at y -3.1 sets it off; exactly -3 does not.
    if (style == Style::Link && isBack && transform().position().y < limitY) ExpoWhenNoColli();
}

void BulletBase::Telepot(float _limitY) {
    limitY = _limitY;
    isBack = true;
    huong = {0, -1};
}

engine::Vec3 BulletBase::ExpoPoint() const {
    return expoPosition ? expoPosition->transform.position() : transform().position();
}

engine::Object* BulletBase::Explode(engine::Vec3 pos) {
    engine::Object* carrier = engine().Instantiate(softExplosion, pos);
    // The row goes by message, so Explode need not know which component the carrier has.
    if (carrier) carrier->SendMessage(Messages::kSetRowOder, row);
    BKMusic::Play(engine(), GameSounds::Hit);
    return carrier;
}

void BulletBase::ExpoWhenNoColli() {
    // Keeps an already ended projectile from leaving a second carrier.
    if (gameObject().IsDestroyed()) return;
    if (engine::Object* carrier = Explode(transform().position())) carrier->SendMessage(Messages::kSetDamage, damage);
    engine().Destroy(&gameObject());
}

void BulletBase::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& target = other.gameObject();
    // A projectile that has already ended this frame hits nothing more.
    if (target.layer != GameLayers::Of(engine()).zombies || gameObject().IsDestroyed() || style == Style::Laze) return;
    // A target without a BaseOder has no row to compare and is passed over.
    auto* targetOder = target.GetComponent<BaseOder>();
    if (!targetOder || targetOder->row != row) return;
    switch (style) {
        case Style::Basic: {
            if (engine::Object* carrier = Explode(ExpoPoint()))
                if (auto* hit = carrier->GetComponent<BulletAutoDestroy>()) hit->damage = damage;
            engine().Destroy(&gameObject());
            break;
        }
        case Style::Link: {
            // Body parts and shields sit below the root: explode at the root's height.
            float y = MonterRootOf(target).transform.position().y;
            // A projectile at x 4, y 2 that meets the shield of a monster rooted at y 1 explodes
            // at (4, 1, 0).
            engine::Vec3 point{transform().position().x, y, 0};
            transform().SetPosition(point);
            if (engine::Object* carrier = Explode(point))
                if (auto* hit = carrier->GetComponent<BulletAutoDestroy>()) hit->damage = damage;
            engine().Destroy(&gameObject());
            break;
        }
        case Style::Canon:
            // Flies on; each carrier keeps its template's damage.
            Explode(ExpoPoint());
            break;
        // Not reached, as the handler has returned above for this style; it keeps the switch
        // complete.
        case Style::Laze:
            break;
    }
}
