// Turns the money of a cycle into ascension points by a cube-root rule, and keeps the running preview of them.
#pragma once

#include <string>

#include "config/Fields.h"
#include "util/HugeInt.h"

struct ConfigTransfer {
    std::string value;             // money for the first point; the k-th needs k cubed times as much
    int64_t pecentAdd = 0;         // whole percent of income per point held
    bool isGamePointOver = false;  // false: no points until the cycle is worth more than those held
    std::string point;             // this and the rest are read by no rule
    int32_t times = 0, timesAdd = 0;
    std::string valueLimit, pointLimt;
    RECORD_FIELDS(value, pecentAdd, isGamePointOver, point, times, timesAdd, valueLimit, pointLimt)

    // Derived by init.
    HugeInt int_value;

    // The preview is the only part of the tables that changes during play.
    HugeInt pointTransfer;      // points held when the preview started
    HugeInt pointTransferSelf;  // points that the cycle is worth so far
    HugeInt valueNext;          // cycle total at which the next point is reached

    void init();
    // Starts the preview of a cycle.
    void newTransfer(const HugeInt& pointsHeld);
    // Brings the preview up to the cycle's total and returns valueNext.
    const HugeInt& updateTransfer(const HugeInt& cycleTotal);
};
