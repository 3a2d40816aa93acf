#pragma once
// The two routines that write the system on show (Model::shown). A builder
// (the multi-coupon and conditional builders, the smart reduction, the load)
// puts a complete new system on show through PutSystemOnShow; every road that
// empties or replaces it lets it go through SystemGoes first or instead. Both
// price it, count a new generation and have the windows' texts drawn from it
// anew, and whatever was computed from another system (the grading, the
// payout estimate's system side) is emptied at once.

#include "model/ShownSystem.h"

class Model;

void PutSystemOnShow(Model& m, ShownSystem s);

// What a going may keep: the coupon system's shares, which a condition
// switch and the smart reduction keep for comparison while no coupon system
// is on show.
enum class KeepShares { None, MultiCoupon };
void SystemGoes(Model& m, KeepShares keep = KeepShares::None);
