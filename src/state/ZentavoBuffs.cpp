// Starting, finding and ending timed buffs.
#include <algorithm>

#include "state/RecordLists.h"
#include "state/TableNumbers.h"
#include "state/Zentavo.h"

// Keeps each timed buff in two places: listRoleBuffer, which the clock and income sums walk, and
// mapRoleBuffer, which finds a running buff by name. Starting one extends the entry found by name
// or creates it in both, then raises resetUpdateMoney so that income is recomputed later. Ending
// one zeroes its time and drops it from the map and the shortcut slots, so a restart under that
// name gets a fresh object.
BuffPtr Zentavo::addGameBuffer(const std::string& name, double time) {
    const ConfigGameBufferItem* row = config->configBuffer.find(name);
    if (!row) return nullptr;
    BuffPtr buff = findGameBuffer(name);
    if (!buff) {
        buff = mapRoleBuffer[name] = listRoleBuffer.emplace_back(std::make_shared<RoleItemBuffer>());
        buff->name = name;
        buff->configGameBufferItem = row;
    }
    // Time left is kept and extended: 30 seconds left plus a table value of 60 give 90, and a row
    // limit of 80 then cuts that to 80.
    buff->time = std::max(buff->time, 0.0) + (time > 0 ? time : tableNumber<double>(row->value));
    if (row->limit > 0) buff->time = std::min(buff->time, static_cast<double>(row->limit));
    buff->timeMax = buff->time;
    ++bufferChange;
    resetUpdateMoney = true;
    listRoleBufferChangeDelegate.emit(buff);
    if (name == config->configAD.buffHomeAD && buff->time > 0) roleItemBufferAD = buff;
    return buff;
}

// Leaves the buff in the list, from which the buff clock takes it.
void Zentavo::endBuff(const BuffPtr& buff) {
    buff->time = 0;
    // The name may already belong to a newer buff, which must stay findable.
    if (findGameBuffer(buff->name) == buff) mapRoleBuffer.erase(buff->name);
    for (BuffPtr* slot : {&roleItemBufferAD, &roleStreetMiniGameBuffer, &roleStreetMiniGameBufferSpeed,
                          &roleStreetMiniGameBufferSpeedX2}) {
        if (*slot == buff) slot->reset();
    }
}

BuffPtr Zentavo::findGameBuffer(const std::string& name) const {
    return findIn(mapRoleBuffer, name);
}

// Returns the first match in the order the buffs were added, or null; ended buffs still waiting in
// the list are passed over.
BuffPtr Zentavo::findGameBufferForClass(emGameBufferItem em) const {
    for (const BuffPtr& buff : listRoleBuffer) {
        if (buff->time > 0 && buff->checkClass(em)) return buff;
    }
    return nullptr;
}

// True just for a running buff whose row sets noRepeat; a repeatable one yields false even while
// it runs.
bool Zentavo::CheckBuffExist(const std::string& name) const {
    const BuffPtr buff = findGameBuffer(name);
    return buff && buff->configGameBufferItem->noRepeat && buff->time > 0;
}

Subscription Zentavo::addBuffChangeEvent(Signal<const BuffPtr&>::Listener callback) {
    return listRoleBufferChangeDelegate.subscribe(std::move(callback));
}
