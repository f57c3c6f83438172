#include "support/racegame.h"
#include <algorithm>

namespace testsupport {

RaceGame::RaceGame(std::vector<int> keys, int target, int most, bool capped)
    : keys_(std::move(keys)), target_(target), most_(most), capped_(capped)
{
    keys_.push_back(target_);
}

bool RaceGame::isKey(int total) const { return std::find(keys_.begin(), keys_.end(), total) != keys_.end(); }

int RaceGame::magicianAdds(int total) const
{
    for (int key : keys_)
        if (key > total && key - total <= most_)
            return key - total;
    return 1;
}

int RaceGame::reached(int total, int move) const { return std::min(total + move, target_); }

bool RaceGame::magicianAlwaysWins(int total)
{
    if (const auto known = memo_.find(total); known != memo_.end())
        return known->second;
    bool wins = true;
    for (int m = 1; m <= most_ && wins; ++m) {
        if (capped_ && total + m > target_)
            break;
        const int after = reached(total, m);
        wins = after < target_ && afterSpectator(after);
    }
    return memo_[total] = wins;
}

bool RaceGame::afterSpectator(int total)
{
    const int after = reached(total, magicianAdds(total));
    return after == target_ || magicianAlwaysWins(after);
}

bool RaceGame::onlyASlipLoses(int total)
{
    bool spectatorCanWin = false;
    return slipIsEnough(total, &spectatorCanWin) && spectatorCanWin;
}

bool RaceGame::slipIsEnough(int total, bool* spectatorCanWin)
{
    const int magician = reached(total, magicianAdds(total));
    if (magician == target_)
        return true;
    for (int m = 1; m <= most_; ++m) {
        if (capped_ && magician + m > target_)
            break;
        const int after = reached(magician, m);
        if (after == target_)
            *spectatorCanWin = true;
        else if (!isKey(after) && !afterSpectator(after))
            return false;
        else if (isKey(after) && !slipIsEnough(after, spectatorCanWin))
            return false;
    }
    return true;
}

} // namespace testsupport
