/*
 * Computes the preview of ascension points: init parses the price, newTransfer starts a cycle, and
 * updateTransfer moves it on.
 */
#include "config/ConfigTransfer.h"

#include "util/HugeDecimal.h"
#include "util/UnitText.h"

namespace {

HugeInt cubed(const HugeInt& value) {
    return value * value * value;
}

}  // namespace

void ConfigTransfer::init() {
    int_value = UnitText::parse(value);
}

void ConfigTransfer::newTransfer(const HugeInt& pointsHeld) {
    pointTransfer = pointsHeld;
    pointTransferSelf = 0;
    // With 2 points held the threshold is 27 times int_value; a threshold of 0 lets the first
    // update compute at once.
    valueNext = isGamePointOver ? HugeInt(0) : cubed(pointsHeld + 1) * int_value;
}

const HugeInt& ConfigTransfer::updateTransfer(const HugeInt& cycleTotal) {
    // Below the threshold the preview stays as it is, which saves the root; the second test
    // prevents a division by zero.
    if (cycleTotal < valueNext || int_value <= 0) return valueNext;
    // A total of 30 times int_value gives 3 points, and the next threshold is 64 times int_value.
    pointTransferSelf = HugeDecimal::NthRoot(cycleTotal / int_value, 3, 0).WholePart();
    valueNext = cubed(pointTransferSelf + 1) * int_value;
    return valueNext;
}
