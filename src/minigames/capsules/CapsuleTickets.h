// The capsule machine's tickets, kept in the saved record: their refill, the gift, the advertisements and spending.
#pragma once

#include <cstdint>

namespace CapsuleTickets {

int64_t held();
int64_t advertisementsLeft();

// Also starts a new day's advertisements. Returns the seconds until the next ticket, 0 at the cap.
int64_t refill();
// True on the first visit, which replaces the tickets with the gift.
bool giveFirstGift();
void rewardAdvertisement();
// Tickets from advertisements go first.
void spend(int64_t cost);

}  // namespace CapsuleTickets
