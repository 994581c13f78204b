// Large numbers as text with the Chinese units, each 10,000 times the one before.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "util/HugeInt.h"

namespace UnitText {

// The name at index i stands for 10^(4i).
inline constexpr std::array<std::string_view, 51> names = {
    "",         "万",     "亿",       "兆",     "京",     "垓",       "秭",     "穰",     "沟",     "涧",       "正",
    "载",       "极",     "恒河沙",   "阿僧祗", "那由它", "不可思议", "无量",   "大数",   "无央",   "穆达瑞塔", "全仕",
    "邦达鲁卡", "萨兰南", "维加塔提", "古戈尔", "普照",   "轮回",     "矜羯罗", "涅槃",   "香农数", "婆娑",     "法界",
    "无垠",     "般若",   "菩提",     "觉者",   "如来",   "大千",     "普度",   "虚空藏", "无尽藏", "菩提树",   "太初",
    "太始",     "太一",   "归一",     "逍遥",   "坐忘",   "无己",     "无我"};

// Reads "250" or "1.5万". A prefix keeps four decimals, in single precision. Anything malformed is 0.
HugeInt parse(std::string_view text);

// Each of these cuts the digits that it does not show, and never rounds.
std::string withUnit(const HugeInt& value);    // 12.34万; scientific beyond the last unit
std::string scientific(const HugeInt& value);  // 1.23E5
std::string grouped(const HugeInt& value);     // 12,3456

}  // namespace UnitText
