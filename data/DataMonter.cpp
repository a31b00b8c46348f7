/*
 * Ties each member of a monster record to its content key.
 */
#include "data/DataMonter.h"

void DataMonter::Monter::Fields(engine::FieldVisitor& v) {
    v("name", name)("id", id)("type", type)("info", info)("healthBasic", healthBasic)("damageBasic", damageBasic)(
        "delayAttack", delayAttack)("speedBasic", speedBasic)("prefab", prefab);
}
