#pragma once
// A race to a target total, each turn adding 1 to `most`, played by a magician who follows
// the key totals a secret page teaches: he brings the total to the next key total when one
// move reaches it, otherwise adds 1 and waits for a slip. Worked over every reply of the
// spectator.
#include <map>
#include <vector>

namespace testsupport {

class RaceGame {
public:
    // keys: the key totals below the target. capped: no move may pass the target (the last
    // of thirty hats); otherwise a move that passes it reaches it.
    RaceGame(std::vector<int> keys, int target, int most, bool capped);

    bool isKey(int total) const;
    // What the magician adds at this total.
    int magicianAdds(int total) const;
    // Whether the magician reaches the target first in every game from this total, the
    // spectator to play.
    bool magicianAlwaysWins(int total);
    // The same with the magician to play at this total.
    bool afterSpectator(int total);
    // From a key total the spectator reached, the magician to play: the spectator who holds
    // every key total reaches the target first, and every game in which he once misses one
    // is the magician's.
    bool onlyASlipLoses(int total);

private:
    bool slipIsEnough(int total, bool* spectatorCanWin);
    int reached(int total, int move) const;

    std::vector<int> keys_;
    int target_;
    int most_;
    bool capped_;
    std::map<int, bool> memo_;
};

} // namespace testsupport
