#include "Classes/UndoHistory.h"

namespace water {

void UndoHistory::record(const BallMove& move) {
    if (moves_.size() == kCapacity) moves_.pop_front();
    moves_.push_back(move);
}

std::vector<BallMove> UndoHistory::takeLastRun() {
    std::vector<BallMove> run;
    const auto continuesRun = [&](const BallMove& move) {
        return run.empty() || (move.undoFromTube == run.front().undoFromTube && move.color == run.front().color);
    };
    while (!moves_.empty() && continuesRun(moves_.back())) {
        run.push_back(moves_.back());
        moves_.pop_back();
    }
    return run;
}

}  // namespace water
