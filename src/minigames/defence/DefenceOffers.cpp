/*
 * Offers up to three random upgrades for the machine and applies the one chosen. OpenStore builds
 * a view of the five tracks from the machine's present figures, drops those at their maximum level
 * and shows a random few; UpgradeWeapon then raises the track whose code it is given. The steps
 * shown and the steps applied come from the same table fields, so a change to one side must be
 * made on the other.
 */
#include "minigames/defence/DefenceOffers.h"

#include "ui/Game.h"
#include "util/Random.h"

REGISTER_COMPONENT(DefenceOffers);

namespace {

constexpr size_t kMostOffers = 3;

// Two decimals and thousands separators.
std::string figure(float value) {
    std::string text = fmt::format("{:.2f}", value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Starts before the three digits ahead of the point and moves left: 1234567.89 gains commas at
    // 4 and then at 1, giving 1,234,567.89. Stopping at firstDigit keeps a comma from following
    // the minus sign, as in -123,456.00.
    for (int at = static_cast<int>(text.size()) - 6; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
    return text;
}

// The overload is picked by the track's value type; integers get neither decimals nor separators.
std::string figure(int32_t value) {
    return std::to_string(value);
}

struct TrackView {
    template <class Value>
    TrackView(int code, const char* name, int32_t level, int32_t maxLevel, Value now, Value added)
        : code(code),
          isEligible(level < maxLevel),
          title(fmt::format("{}:{}", name, level)),
          step(fmt::format("{}+{}", name, figure(added))),
          change(fmt::format("{}:{}-{}", name, figure(now), figure(now + added))) {}

    int code;
    bool isEligible;
    std::string title, step, change;
};

std::vector<TrackView> tracksOf(const RoleVendingMachine& machine) {
    const ConfigGameVendingMachine& table = tables().configGameVendingMachine;
    const RoleVendingMachine::Upgrades& taken = machine.upgrades;
    return {
        {DefenceOffers::kSpeed, "速度", taken.add_speed_move_level, table.add_speed_max, machine.speed(),
         table.add_speed},
        {DefenceOffers::kWeaponCount, "武器数", taken.add_ball_count_level, table.add_ball_count_max,
         machine.GetWeaponCount(), table.add_ball_count},
        {DefenceOffers::kAttack, "攻击力", taken.add_power_level, table.add_power_max, machine.damage(),
         table.add_power},
        {DefenceOffers::kHealth, "生命", taken.add_hp_max_level, table.add_hpMax_max, machine.maxHealth(),
         table.add_hpMax},
        {DefenceOffers::kAttackSpeed, "攻速", taken.add_weapon_rotate_speed_level, table.add_weapon_rotate_max,
         machine.ringSpeed(), table.add_weapon_rotate},
    };
}

}  // namespace

bool DefenceOffers::OpenStore(const RoleVendingMachine& machine) {
    std::vector<RandWeaponKind> listOpenRand;
    for (const TrackView& track : tracksOf(machine)) {
        Node* button = buttonOf(track.code);
        button->setActive(false);
        if (!track.isEligible) continue;
        button->find<Text>("level")->setText(track.title);
        button->find<Text>("step")->setText(track.step);
        button->find<Text>("change")->setText(track.change);
        listOpenRand.push_back({button, track.code});
    }
    listOpen.clear();
    while (!listOpenRand.empty() && listOpen.size() < kMostOffers) {
        // Drawing without putting back keeps a track from being offered twice.
        const auto drawn = listOpenRand.begin() + Random::Range(0, static_cast<int>(listOpenRand.size()));
        drawn->button->setActive(true);
        listOpen.push_back(*drawn);
        // Last, because erasing invalidates the iterator used above.
        listOpenRand.erase(drawn);
    }
    // With no track left to raise, the panel stays hidden and the caller gets false.
    node.setActive(!listOpen.empty());
    return node.isActive();
}

// The code must come from the current offers, since the level limit is checked in OpenStore and
// not here.
void DefenceOffers::UpgradeWeapon(int code, RoleVendingMachine& machine) {
    const ConfigGameVendingMachine& table = tables().configGameVendingMachine;
    RoleVendingMachine::Upgrades& taken = machine.upgrades;
    switch (code) {
        case kSpeed:
            ++taken.add_speed_move_level;
            taken.add_speed_move += table.add_speed;
            break;
        case kWeaponCount:
            ++taken.add_ball_count_level;
            machine.addWeapons(table.add_ball_count);
            break;
        case kAttack:
            ++taken.add_power_level;
            taken.add_power += table.add_power;
            break;
        case kHealth:
            ++taken.add_hp_max_level;
            taken.add_hp_max += table.add_hpMax;
            // Fills health up to the raised maximum, but leaves a machine at zero hp as it is.
            if (machine.hp > 0) machine.hp = machine.maxHealth();
            break;
        case kAttackSpeed:
            ++taken.add_weapon_rotate_speed_level;
            taken.add_weapon_rotate_speed += table.add_weapon_rotate;
            break;
    }
}
