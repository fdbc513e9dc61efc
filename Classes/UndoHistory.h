#pragma once

#include <deque>
#include <vector>

namespace water {

/// One ball's way from the top of one tube to the top of another.
struct BallMove {
    int undoFromTube = 0;
    int undoToTube = 0;
    int color = 0;  ///< Kept here because the slot that the ball left may be filled and emptied again.
};

/// The balls that were poured, oldest first. A full history forgets its oldest.
class UndoHistory {
public:
    static constexpr std::size_t kCapacity = 50;

    void record(const BallMove& move);
    /// Removes and returns what one undo takes back, newest first: the last ball, and those just before it that had
    /// its colour and left its tube.
    std::vector<BallMove> takeLastRun();
    void clear() { moves_.clear(); }
    bool empty() const { return moves_.empty(); }

private:
    std::deque<BallMove> moves_;
};

}  // namespace water
