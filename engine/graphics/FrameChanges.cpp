#include "engine/graphics/FrameChanges.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>
#include <utility>

#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// Boxes near each other drawn as one, as the cost of a pass over the batches outweighs a few pixels.
constexpr float kJoiningGap = 16;
/// More boxes than this are drawn as the one around them all.
constexpr std::size_t kMostBoxes = 8;
/// Of the frame's pixels: a frame that changes in more is drawn whole.
constexpr double kMostRedrawn = 0.5;

/// The boxes to draw for those about the quads that changed: none if none did, or the whole frame as `nullopt`.
std::optional<std::vector<Rect>> joined(std::vector<Rect> boxes, float width, float height) {
    std::erase_if(boxes, [](const Rect& box) { return box.size.x == 0; });
    if (boxes.size() > 8 * kMostBoxes) boxes = {std::accumulate(boxes.begin(), boxes.end(), boxes.front(), around)};
    for (bool hasJoined = true; hasJoined;) {
        hasJoined = false;
        for (std::size_t one = 0; one < boxes.size() && !hasJoined; ++one) {
            for (std::size_t other = one + 1; other < boxes.size() && !hasJoined; ++other) {
                const Rect& near = boxes[other];
                const Rect widened{boxes[one].origin - Vec2(kJoiningGap, kJoiningGap),
                                   boxes[one].size + Vec2(2 * kJoiningGap, 2 * kJoiningGap)};
                if (overlaps(widened, near)) {
                    boxes[one] = around(boxes[one], near);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(other));
                    hasJoined = true;
                }
            }
        }
    }
    if (boxes.size() > kMostBoxes) boxes = {std::accumulate(boxes.begin(), boxes.end(), boxes.front(), around)};
    double area = 0;
    for (const Rect& box : boxes) area += static_cast<double>(box.size.x) * box.size.y;
    if (area > kMostRedrawn * width * height) return std::nullopt;
    return boxes;
}

/// Of the quads that changed, the most that are matched with one another in order; more are drawn as if all changed.
constexpr int kMostMatched = 64;

/// Finds the longest run of `old` and `now` items that the two have in common in the same order, and clears `isOldLeft`
/// and `isNowLeft` for them; or tells that more than kMostMatched items lie outside it, and leaves them all set.
template <class Same>
bool matchInOrder(std::size_t old, std::size_t now, const Same& isSame, std::vector<bool>& isOldLeft,
                  std::vector<bool>& isNowLeft) {
    const int olds = static_cast<int>(old);
    const int nows = static_cast<int>(now);
    const int most = std::min(kMostMatched, olds + nows);
    // The furthest item of `old` reached along each diagonal, after each number of items left out.
    std::vector<int> furthest(2 * most + 3, 0);
    std::vector<std::vector<int>> trace;
    const auto at = [&](int diagonal) -> int& { return furthest[diagonal + most + 1]; };
    for (int leftOut = 0; leftOut <= most; ++leftOut) {
        trace.push_back(furthest);
        for (int diagonal = -leftOut; diagonal <= leftOut; diagonal += 2) {
            const bool isFromAbove =
                diagonal == -leftOut || (diagonal != leftOut && at(diagonal - 1) < at(diagonal + 1));
            int x = isFromAbove ? at(diagonal + 1) : at(diagonal - 1) + 1;
            int y = x - diagonal;
            while (x < olds && y < nows && isSame(x, y)) ++x, ++y;
            at(diagonal) = x;
            if (x < olds || y < nows) continue;
            // Back from the end: each step off a diagonal leaves an item out.
            for (int step = leftOut; step > 0; --step) {
                furthest = trace[step];
                const int here = x - y;
                const bool wasFromAbove = here == -step || (here != step && at(here - 1) < at(here + 1));
                const int before = wasFromAbove ? here + 1 : here - 1;
                const int beforeX = at(before);
                const int beforeY = beforeX - before;
                while (x > beforeX && y > beforeY) {
                    isOldLeft[--x] = false;
                    isNowLeft[--y] = false;
                }
                x = beforeX;
                y = beforeY;
            }
            while (x > 0 && y > 0) {
                isOldLeft[--x] = false;
                isNowLeft[--y] = false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::vector<Rect>> changedBoxes(const Frame& shown, const Frame& next) {
    if (!shown.drawsWindowAlone() || !next.drawsWindowAlone() ||
        std::get<Pass>(next.batches.front().command) != std::get<Pass>(shown.batches.front().command)) {
        return isSameFrame(shown, next) ? std::optional(std::vector<Rect>{}) : std::nullopt;
    }
    const Rect viewport = std::get<Pass>(next.batches.front().command).viewport;
    const auto width = static_cast<int>(viewport.size.x);
    const auto height = static_cast<int>(viewport.size.y);

    // Each quad as it is drawn: its batch's texture and state, and the clip that it is drawn in.
    struct Drawn {
        const Batch* batch;
        const Vertex* vertices;
        std::optional<Rect> clip;
    };
    const auto quadsOf = [](const Frame& frame) {
        std::vector<Drawn> quads;
        std::optional<Rect> clip;
        for (const Batch& batch : frame.batches) {
            if (const auto* cut = std::get_if<Clip>(&batch.command)) clip = cut->box;
            if (!batch.texture) continue;
            for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 6) {
                quads.push_back({&batch, &frame.vertices[first], clip});
            }
        }
        return quads;
    };
    const std::vector<Drawn> queued = quadsOf(next);
    const std::vector<Drawn> drawn = quadsOf(shown);
    const auto isSame = [](const Drawn& one, const Drawn& other) {
        return one.batch->texture == other.batch->texture && one.batch->level == other.batch->level &&
               one.batch->blends == other.batch->blends && one.batch->stamp == other.batch->stamp &&
               one.clip == other.clip && std::memcmp(one.vertices, other.vertices, 6 * sizeof(Vertex)) == 0;
    };

    // A pixel outside the boxes of the quads that the two frames do not have in common, in the same order, is drawn
    // by the same quads in the same order as before.
    const std::size_t fewer = std::min(queued.size(), drawn.size());
    std::size_t same = 0;
    while (same < fewer && isSame(queued[same], drawn[same])) ++same;
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < fewer - same &&
           isSame(queued[queued.size() - 1 - sameAtEnd], drawn[drawn.size() - 1 - sameAtEnd])) {
        ++sameAtEnd;
    }
    const std::span<const Drawn> queuedBetween(queued.begin() + same, queued.end() - sameAtEnd);
    const std::span<const Drawn> drawnBetween(drawn.begin() + same, drawn.end() - sameAtEnd);
    std::vector<bool> isQueuedLeft(queuedBetween.size(), true);
    std::vector<bool> isDrawnLeft(drawnBetween.size(), true);
    if (!matchInOrder(
            drawnBetween.size(), queuedBetween.size(),
            [&](std::size_t old, std::size_t now) { return isSame(drawnBetween[old], queuedBetween[now]); },
            isDrawnLeft, isQueuedLeft) &&
        queuedBetween.size() == drawnBetween.size()) {
        // Too many changes to match: those that differ from what was drawn in their place.
        for (std::size_t at = 0; at < queuedBetween.size(); ++at) {
            isQueuedLeft[at] = isDrawnLeft[at] = !isSame(queuedBetween[at], drawnBetween[at]);
        }
    }
    std::vector<Rect> boxes;
    for (const auto& [quads, isLeft] :
         {std::pair{queuedBetween, &isQueuedLeft}, std::pair{drawnBetween, &isDrawnLeft}}) {
        for (std::size_t at = 0; at < quads.size(); ++at) {
            if ((*isLeft)[at]) boxes.push_back(boxOfQuad(quads[at].vertices, width, height));
        }
    }
    return joined(std::move(boxes), viewport.size.x, viewport.size.y);
}

std::optional<std::vector<Rect>> boxesSince(std::span<const std::optional<std::vector<Rect>>> changes, Vec2 size) {
    std::vector<Rect> boxes;
    for (const std::optional<std::vector<Rect>>& change : changes) {
        if (!change) return std::nullopt;
        boxes.insert(boxes.end(), change->begin(), change->end());
    }
    return joined(std::move(boxes), size.x, size.y);
}

bool isSameFrame(const Frame& one, const Frame& other) {
    if (one.batches.size() != other.batches.size() || one.vertices.size() != other.vertices.size()) return false;
    const auto isSame = [](const Batch& queued, const Batch& drawn) {
        if (queued.texture) {
            return queued.texture == drawn.texture && queued.level == drawn.level && queued.blends == drawn.blends &&
                   queued.stamp == drawn.stamp && queued.firstVertex == drawn.firstVertex &&
                   queued.vertexCount == drawn.vertexCount;
        }
        return !drawn.texture && queued.command.index() == drawn.command.index() &&
               (std::holds_alternative<Pass>(queued.command)
                    ? std::get<Pass>(queued.command) == std::get<Pass>(drawn.command)
                : std::holds_alternative<Clip>(queued.command)
                    ? std::get<Clip>(queued.command) == std::get<Clip>(drawn.command)
                    : false);
    };
    return std::ranges::equal(one.batches, other.batches, isSame) &&
           (one.vertices.empty() ||
            std::memcmp(one.vertices.data(), other.vertices.data(), one.vertices.size() * sizeof(Vertex)) == 0);
}

Rect boxOfQuad(const Vertex* corners, int width, int height) {
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (int corner = 1; corner < 6; ++corner) {
        low = {std::min(low.x, corners[corner].position.x), std::min(low.y, corners[corner].position.y)};
        high = {std::max(high.x, corners[corner].position.x), std::max(high.y, corners[corner].position.y)};
    }
    const auto toPixel = [](float share, int pixels, bool isHigh) {
        const float place = (share + 1) / 2 * static_cast<float>(pixels);
        const int rounded = static_cast<int>(isHigh ? std::ceil(place) + 1 : std::floor(place) - 1);
        return std::clamp(rounded, 0, pixels);
    };
    const int left = toPixel(low.x, width, false);
    const int bottom = toPixel(low.y, height, false);
    const int right = toPixel(high.x, width, true);
    const int top = toPixel(high.y, height, true);
    if (right <= left || top <= bottom) return {};
    return {{left, bottom}, {right - left, top - bottom}};
}

Rect around(const Rect& one, const Rect& other) {
    const float left = std::min(one.left(), other.left());
    const float bottom = std::min(one.bottom(), other.bottom());
    return {{left, bottom}, {std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom}};
}

Rect overlap(const Rect& one, const Rect& other) {
    const float left = std::max(one.left(), other.left());
    const float bottom = std::max(one.bottom(), other.bottom());
    const float right = std::min(one.right(), other.right());
    const float top = std::min(one.top(), other.top());
    if (right <= left || top <= bottom) return {};
    return {{left, bottom}, {right - left, top - bottom}};
}

bool overlaps(const Rect& one, const Rect& other) {
    return overlap(one, other).size.x > 0;
}

}  // namespace engine
