/*
 * Allows an import when none is logged or a new day has begun.
 */
#include "state/DataSave.h"

#include "platform/Clock.h"
#include "util/VKUtils.h"

bool DataSaveLog::FreeRead() const {
    return save_count <= 0 || VKUtils::NewDayDateTime(save_time, Clock::Now());
}
