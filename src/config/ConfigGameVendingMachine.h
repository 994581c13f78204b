// Tuning and enemy kinds of the vending-machine defence game.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

// One row of a drop table.
struct ConfigVendingMachineBox {
    NAMED_ENUM(emCVMB, Box_exp_1, Box_exp_10, Box_hp, Box_tools, Box_collection)

    std::string key;  // the item or collection piece
    emCVMB _class = Box_exp_1;
    int32_t order = 0;
    int32_t count_min = 0, count_max = 0;  // the maximum is excluded
    RECORD_FIELDS(key, _class, order, count_min, count_max)
};
using emCVMB = ConfigVendingMachineBox::emCVMB;

// An enemy kind, or the player's machine.
struct ConfigVendingMachineCustomer {
    std::string name, icon;
    int32_t hp = 0, power = 0;
    float scale = 1, speed = 10;
    int32_t ball = 0;                           // read by no rule
    float way_touch = 200, way_touch_time = 1;  // push-back and stand-still after touching the machine
    float way_hit = 200, way_hit_time = 1;      // the same after being hit
    float time_start = 0, time_end = 0;         // first and last wave; an end of 0 means never
    float time_build = 0;                       // seconds between waves
    int32_t count_build = 1, count_max = 100;   // enemies in the first wave, and at most
    float time_change = 0;                      // seconds after which a wave holds one more
    int32_t ball_count = 1;
    int32_t weapon = 0;  // 0 none, 1 ball, otherwise the second weapon
    float speed_ball_rotate = 50;
    bool dir_rotate = true;       // clockwise
    bool rotate_reverse = false;  // its weapons reverse the machine's ring
    float time_ball_recovery = 2;
    std::vector<ConfigVendingMachineBox> lisBox;
    int64_t times_money_min = 0, times_money_max = 0;  // seconds of income per kill
    int32_t max_live_count = 0;                        // 0 means no limit
    RECORD_FIELDS(name, icon, hp, power, scale, speed, ball, way_touch, way_touch_time, way_hit, way_hit_time,
                  time_start, time_end, time_build, count_build, count_max, time_change, ball_count, weapon,
                  speed_ball_rotate, dir_rotate, rotate_reverse, time_ball_recovery, lisBox, times_money_min,
                  times_money_max, max_live_count)
};

struct ConfigVendingMachineLevel {
    int32_t expLevel = 0;
    RECORD_FIELDS(expLevel)
};

// Each add_ field is the step of one upgrade; its _max is the most upgrades of that kind.
struct ConfigGameVendingMachine {
    std::vector<ConfigVendingMachineCustomer> trees;
    ConfigVendingMachineCustomer role;
    float add_speed = 0;
    int32_t add_speed_max = 0;
    int32_t add_hpMax = 0, add_hpMax_max = 0;
    float add_weapon_rotate = 0;
    int32_t add_weapon_rotate_max = 0;
    int32_t add_power = 0, add_power_max = 0;
    int32_t add_ball_count = 0, add_ball_count_max = 0;
    float add_recovery = 0, add_look = 0;  // never offered
    int32_t add_recovery_max = 0, add_look_max = 0;
    float look = 0;                                    // pickup radius
    float radius_enemy = 600, len_radius_enemy = 200;  // the ring in which enemies appear
    float speed_box = 500;
    std::vector<ConfigVendingMachineLevel> treeLevel;
    RECORD_FIELDS(trees, role, add_speed, add_speed_max, add_hpMax, add_hpMax_max, add_weapon_rotate,
                  add_weapon_rotate_max, add_power, add_power_max, add_ball_count, add_ball_count_max, add_recovery,
                  add_look, add_recovery_max, add_look_max, look, radius_enemy, len_radius_enemy, speed_box, treeLevel)

    // Derived by init.
    RowIndex<> mapTree;

    void init() { mapTree.build(trees, &ConfigVendingMachineCustomer::name); }
    const ConfigVendingMachineCustomer* find(const std::string& name) const { return mapTree.find(trees, name); }
};
