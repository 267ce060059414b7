#pragma once
// The table's number labels: the tray chips' values (whole millions with "M" above 999999,
// whole thousands with "K" above 999, else the decimal value: 2500 is "2K"; stacks use
// ToBetString instead) and the running total ("N0": group separators, no decimals).
#include <cstdint>
#include <string>

namespace game {

std::string TrayLabel(int32_t value);
std::string TotalBetText(int64_t total);

}  // namespace game
