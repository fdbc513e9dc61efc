/*
 * Decides pours and wins and sets up boards, all on plain data. ballsToPour holds the rule for a
 * move and pour carries out its answer, so asking first and then pouring agree. A Level is worked
 * out in a fixed order: the strings give the height and colours, the height gives the number of
 * extra tubes, and the total picks the rows and spacing of the layout.
 */
#include "Classes/WtrSortRules.h"

#include <algorithm>
#include <utility>

namespace water {
namespace {

/// Tubes in each row, top row first, by the number of tubes on the board.
const std::vector<std::vector<int>> kRows = {
    {},     {1},    {2},    {3},       {4},       {5},       {3, 3},    {4, 3},    {4, 4},    {5, 4},
    {5, 5}, {6, 5}, {6, 6}, {4, 5, 4}, {5, 4, 5}, {5, 5, 5}, {5, 6, 5}, {6, 6, 5}, {6, 6, 6},
};

/// Tubes are placed by their right edge, so a centred row lies to the right of the screen's centre.
constexpr int kRowCentre = 438;

int tubeSpacing(int tubeCount, int tubesInRow) {
    // A board of 11 has rows of 6 and 5; the second test gives the row of 5 the same spacing as
    // the row of 6.
    if (tubesInRow == 6 || tubeCount == 11) return 128;
    const bool isRoomy = tubesInRow <= 3 || tubeCount == 7 || tubeCount == 8;
    return isRoomy ? 192 : 148;
}

// Has to return one height for each row in kRows, because tubeLayout uses the same index for both.
std::vector<int> rowHeights(int tubeCount, int maxStack) {
    const std::size_t rows = kRows[tubeCount].size();
    if (rows == 3) return {1030, 665, 295};
    if (maxStack <= 4 && rows == 1) return {720};
    if (maxStack <= 3) return {820, 430};
    if (maxStack == 4) return {860, 380};
    const int rise = maxStack == 5 ? 0 : 10;
    if (rows == 1) return {775 + rise};
    return {915 + rise, (tubeCount == 12 ? 405 : 385) + rise};
}

int colorIndex(char ball) {
    // Letters come after '9' in the character set, so '3' gives 3 and 'c' gives 2.
    return ball - (ball <= '9' ? '0' : 'a');
}

}  // namespace

int Tube::topRun() const {
    // In an empty tube the first test fails, so top() is not called without a ball.
    int run = 0;
    while (run < count && balls[count - 1 - run] == top()) ++run;
    return run;
}

int Tube::pop() {
    // Free slots are kept at 0 so that tubes with the same balls compare equal.
    return std::exchange(balls[--count], 0);
}

bool isComplete(const Tube& tube, int maxStack) {
    return tube.size() == maxStack && tube.topRun() == maxStack;
}

bool isWon(std::span<const Tube> tubes, int maxStack) {
    return std::ranges::all_of(tubes, [=](const Tube& tube) { return tube.empty() || isComplete(tube, maxStack); });
}

int ballsToPour(const Tube& from, const Tube& to, int maxStack) {
    if (from.empty() || (!to.empty() && to.top() != from.top()) || isComplete(from, maxStack)) return 0;
    // At height 4, a source of 1 0 0 0 and a target of 2 0 give min(3, 2) = 2, and one 0 stays
    // behind. A full target gives 0.
    return std::min(from.topRun(), maxStack - to.size());
}

int pour(Tube& from, Tube& to, int maxStack) {
    // Fixed before the loop, since each pop changes the run and the free space it was worked out
    // from.
    const int balls = ballsToPour(from, to, maxStack);
    for (int i = 0; i < balls; ++i) to.push(from.pop());
    return balls;
}

int lockedTubeCount(int maxStack) {
    return maxStack <= 4 ? 1 : 2;
}

int extraTubeCount(int maxStack) {
    // Height 3 gets 0 + 1 extra tubes, height 4 gets 2 + 1, and heights 5 and 6 get 0 + 2.
    const int open = maxStack == 4 ? 2 : 0;
    return open + lockedTubeCount(maxStack);
}

std::vector<engine::Vec2> tubeLayout(int tubeCount, int maxStack) {
    if (tubeCount <= 0 || tubeCount >= std::ssize(kRows)) return {};
    const std::vector<int> heights = rowHeights(tubeCount, maxStack);
    std::vector<engine::Vec2> positions;
    for (std::size_t row = 0; row < heights.size(); ++row) {
        const int tubes = kRows[tubeCount][row];
        const int spacing = tubeSpacing(tubeCount, tubes);
        const int centre = tubes == 6 ? kRowCentre + 1 : kRowCentre;
        // The upper row of a 7-tube board has 4 tubes 192 apart: 438 - 576 / 2 = 150, so they
        // stand at 150, 342, 534 and 726.
        const int left = centre - spacing * (tubes - 1) / 2;
        for (int i = 0; i < tubes; ++i) positions.emplace_back(left + spacing * i, heights[row]);
    }
    return positions;
}

Level::Level(Entry entry) : Entry(std::move(entry)), indexBall(static_cast<int>(tubeStr.size())) {
    for (const std::string& balls : tubeStr) {
        ballCount.push_back(static_cast<int>(balls.size()));
        // The new array starts as zeros, which leaves free slots at 0. A string may have at most
        // kMaxHeight characters, or this would write past its end.
        std::ranges::transform(balls, ballColor.emplace_back().begin(), colorIndex);
        maxStack = std::max(maxStack, ballCount.back());
        // The highest index plus one, so the colours of an entry must be numbered without gaps.
        // The zeros of free slots cannot raise it.
        colorCount = std::max(colorCount, std::ranges::max(ballColor.back()) + 1);
    }
    // Five filled tubes of height 4 and no empty ones of their own make 5 + 0 + 3 = 8.
    index = indexBall + lvlEmpty + extraTubeCount(maxStack);
    ballCount.resize(index);
    ballColor.resize(index);
    tubePos = tubeLayout(index, maxStack);
}

std::vector<Tube> Level::tubes() const {
    std::vector<Tube> all(index);
    for (int i = 0; i < indexBall; ++i) {
        for (int slot = 0; slot < ballCount[i]; ++slot) all[i].push(ballColor[i][slot]);
    }
    return all;
}

std::vector<Tube> Level::openTubes() const {
    std::vector<Tube> open = tubes();
    // The locked tubes are last, so cutting the end removes them. A default Level would give 0 -
    // 1, which the limit keeps from becoming a huge size.
    open.resize(std::max(0, index - lockedTubeCount(maxStack)));
    return open;
}

}  // namespace water
