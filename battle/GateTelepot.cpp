/*
 * Moves a monster of the gate's row from the entrance to the exit when its collider enters, once
 * GameScene has linked the two through gateOut.
 */
#include "battle/GateTelepot.h"

#include "lane/GameLayers.h"
#include "lane/BaseOder.h"
#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "projectiles/BulletAutoDestroy.h"
#include "projectiles/MonterPart.h"

ENGINE_REGISTER_COMPONENT(GateTelepot)

void GateTelepot::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& o = other.gameObject();
    if (o.layer != GameLayers::Of(engine()).zombies || !gateOut) return;
    auto* order = o.GetComponent<BaseOder>();
    auto* life = gameObject().GetComponent<BulletAutoDestroy>();
    if (!order || !life || order->row != life->row) return;
    // A boss's part carries its whole boss: the part lands on the exit, the boss around it.
    engine::Object& root = MonterRootOf(o);
    if (&root == opener.get()) return;
    // Keeps the root's offset from the part that touched: part at x 5, root at 6 and exit at 2 put
    // the root at 3.
    root.transform.SetPosition(gateOut->transform.position() + (root.transform.position() - o.transform.position()));
}

void GateTelepot::Fields(engine::FieldVisitor& v) { v("type", type)("gateOut", gateOut); }
