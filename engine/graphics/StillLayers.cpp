#include "engine/graphics/StillLayers.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/graphics/FrameChanges.h"

namespace engine {
namespace {

/// A copy grows to hold the boxes drawn near it, as a pulse's box grows and shrinks, while the box around them both
/// has at most this many times the pixels of the one asked for.
constexpr double kMostGrowth = 2;
/// Of the viewport's pixels, the most that all copies take: room for the copies under the few boxes that a screen
/// at rest draws again, such as a pulsing button's and a hopping title's.
constexpr double kMostCopied = 0.5;
/// Fewer layers than this cost less to draw than to copy.
constexpr std::size_t kFewestLayers = 2;
/// A box of fewer pixels than this costs less to draw layer by layer than to copy in, which takes GL as long as a
/// draw call that changes what it draws into, and more.
constexpr double kFewestPixels = 128 * 128;
/// A copy that no frame drew from in this many frames for the window is let go, even while it still lies beneath them:
/// about four seconds, longer than a pulse or a hop rests between its beats.
constexpr int kIdleFrames = 240;
/// The copies hold more pixels than asked for, in steps of this many on each side, so that a growing box rarely
/// needs a new picture.
constexpr int kPixelStep = 64;
/// A new copy holds this many pixels more on each side, so that the boxes of the next frames, as a pulse grows or a
/// picture hops, still fall inside it.
constexpr float kRoom = 16;

double areaOf(const Rect& box) {
    return static_cast<double>(box.size.x) * box.size.y;
}

/// `box` with room on each side, within a viewport of `width` x `height`.
Rect withRoom(const Rect& box, int width, int height) {
    const float left = std::max(0.0f, box.left() - kRoom);
    const float bottom = std::max(0.0f, box.bottom() - kRoom);
    const float right = std::min(static_cast<float>(width), box.right() + kRoom);
    const float top = std::min(static_cast<float>(height), box.top() + kRoom);
    return {{left, bottom}, {right - left, top - bottom}};
}

/// Whether a copy's picture has room for `size` pixels.
bool holds(const std::unique_ptr<RenderTarget>& pixels, Vec2 size) {
    return pixels && pixels->texture().pixels().width >= size.x && pixels->texture().pixels().height >= size.y;
}

int roundedUp(float pixels) {
    return (static_cast<int>(pixels) + kPixelStep - 1) / kPixelStep * kPixelStep;
}

}  // namespace

bool StillLayers::Layer::operator==(const Layer& other) const {
    return texture == other.texture && level == other.level && blends == other.blends && stamp == other.stamp &&
           clip == other.clip && std::memcmp(corners.data(), other.corners.data(), sizeof(corners)) == 0;
}

namespace {

/// The quads of a frame that may colour pixels of `region` of a viewport of `width` x `height`, in the order drawn,
/// each with its first vertex.
template <class Layer>
std::vector<std::pair<Layer, int>> layersOf(const Frame& frame, const Rect& region, int width, int height) {
    std::vector<std::pair<Layer, int>> layers;
    std::optional<Rect> clip;
    for (const Batch& batch : frame.batches) {
        if (const auto* cut = std::get_if<Clip>(&batch.command)) clip = cut->box;
        if (!batch.texture) continue;
        for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 6) {
            if (!overlaps(boxOfQuad(&frame.vertices[first], width, height), region)) continue;
            Layer layer{batch.texture, batch.level, batch.blends, batch.stamp, clip};
            std::memcpy(layer.corners.data(), &frame.vertices[first], sizeof(layer.corners));
            layers.emplace_back(std::move(layer), first);
        }
    }
    return layers;
}

/// Whether the quads `now` start with the layers `kept`.
template <class Layer>
bool startsWith(const std::vector<std::pair<Layer, int>>& now, const std::vector<Layer>& kept) {
    return now.size() >= kept.size() &&
           std::equal(kept.begin(), kept.end(), now.begin(),
                      [](const Layer& one, const auto& other) { return one == other.first; });
}

}  // namespace

StillLayers::Plan StillLayers::plan(const Frame& shown, const Frame& next, const Rect& box) {
    const Pass& pass = std::get<Pass>(next.batches.front().command);
    const auto width = static_cast<int>(pass.viewport.size.x);
    const auto height = static_cast<int>(pass.viewport.size.y);
    if (areaOf(box) < kFewestPixels) return {.box = box};

    const auto stillLayers = [&](const Rect& region) {
        auto now = layersOf<Layer>(next, region, width, height);
        const auto before = layersOf<Layer>(shown, region, width, height);
        std::size_t same = 0;
        while (same < std::min(now.size(), before.size()) && now[same].first == before[same].first) ++same;
        return std::pair(std::move(now), same);
    };
    const auto keeping = [&](const auto& now, std::size_t same) {
        planned_.clear();
        for (std::size_t at = 0; at < same; ++at) planned_.push_back(now[at].first);
        return now[same - 1].second + 6;
    };

    // A copy that holds the box, beneath quads that start with those it holds. Where more have stayed since it was
    // kept, it is drawn and kept again with them.
    for (std::size_t at = 0; at < copies_.size(); ++at) {
        Copy& copy = copies_[at];
        if (copy.pass != pass || copy.layers.empty() || overlap(copy.region, box) != box) continue;
        const auto [drawn, same] = stillLayers(copy.region);
        const std::size_t held = copy.layers.size();
        if (!startsWith(drawn, copy.layers)) continue;
        copy.lastFrame = frame_;
        const int copied = drawn[held - 1].second + 6;
        if (same <= held)
            return {.box = box, .isCopied = true, .copiedVertex = copied, .firstVertex = copied, .copy = at};
        return {.box = copy.region,
                .isCopied = true,
                .copiedVertex = copied,
                .keepsCopy = true,
                .firstVertex = keeping(drawn, same),
                .copy = at};
    }

    // Or a copy of the layers that stayed as they were in the last frame, over a box that may hold the next like it.
    std::optional<std::size_t> slot;
    Rect region = box;
    for (std::size_t at = 0; at < copies_.size() && !slot; ++at) {
        const Rect both = around(copies_[at].region, box);
        if (copies_[at].pass == pass && overlaps(copies_[at].region, box) &&
            areaOf(both) <= kMostGrowth * areaOf(box)) {
            region = both;
            slot = at;
        }
    }
    region = withRoom(region, width, height);
    const double most = kMostCopied * width * height;
    if (areaOf(region) > most) {
        region = box;
        slot.reset();
    }
    if (areaOf(region) > most) return {.box = box};
    const auto [now, same] = stillLayers(region);
    if (same < kFewestLayers) return {.box = box};

    // Room for it, letting go of the copies drawn from longest ago, but not of one that this frame or the last drew
    // from: two boxes that took turns at each other's room would each draw their layers and copy them out anew.
    Copy copy = slot ? std::move(copies_[*slot]) : Copy{};
    if (slot) copies_.erase(copies_.begin() + static_cast<std::ptrdiff_t>(*slot));
    // A copy is only worth what it saves while the pictures of the screen fit in their budget beside it, with room
    // left for a picture of the whole frame, as a fade to another screen takes.
    const bool hasPixels = holds(copy.pixels, region.size);
    const std::size_t bytes = 4ULL * roundedUp(region.size.x) * roundedUp(region.size.y);
    if (!Texture::fitsInBudget((hasPixels ? 0 : bytes) + 4ULL * width * height)) {
        if (copy.pixels) copies_.push_back(std::move(copy));
        return {.box = box};
    }
    std::ranges::stable_sort(copies_, std::greater{}, &Copy::lastFrame);
    double taken = areaOf(region);
    const auto overflows = [&](const Copy& other) { return (taken += areaOf(other.region)) > most; };
    const auto firstLetGo = std::find_if(copies_.begin(), copies_.end(), overflows);
    if (firstLetGo != copies_.end() && firstLetGo->lastFrame >= frame_ - 1) {
        if (copy.pixels) copies_.push_back(std::move(copy));
        return {.box = box};
    }
    copies_.erase(firstLetGo, copies_.end());
    copy.pass = pass;
    copy.layers.clear();
    copies_.push_back(std::move(copy));
    return {.box = region, .keepsCopy = true, .firstVertex = keeping(now, same), .copy = copies_.size() - 1};
}

std::pair<Texture*, Rect> StillLayers::source(const Plan& plan) {
    Copy& copy = copies_[plan.copy];
    Texture& texture = copy.pixels->texture();
    const auto [width, height] = texture.pixels();
    const Vec2 from = plan.box.origin - copy.region.origin;
    return {&texture, {{from.x / width, from.y / height}, {plan.box.size.x / width, plan.box.size.y / height}}};
}

void StillLayers::keep(const Plan& plan, int x, int y) {
    Copy& copy = copies_[plan.copy];
    const auto width = static_cast<GLint>(plan.box.size.x);
    const auto height = static_cast<GLint>(plan.box.size.y);
    if (!holds(copy.pixels, plan.box.size)) {
        copy.pixels = std::make_unique<RenderTarget>(PixelSize{roundedUp(plan.box.size.x), roundedUp(plan.box.size.y)});
    }
    GLint drawnInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    copy.pixels->bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawnInto);
    glDisable(GL_SCISSOR_TEST);
    const GLint fromX = x + static_cast<GLint>(plan.box.left());
    const GLint fromY = y + static_cast<GLint>(plan.box.bottom());
    glBlitFramebuffer(fromX, fromY, fromX + width, fromY + height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
    copy.region = plan.box;
    copy.layers = std::move(planned_);
    planned_.clear();
    copy.lastFrame = frame_;
}

void StillLayers::endFrame(const Frame& drawn, const Pass& pass) {
    ++frame_;
    const auto width = static_cast<int>(pass.viewport.size.x);
    const auto height = static_cast<int>(pass.viewport.size.y);
    // All go where the budget of the pictures no longer has room for a picture of the whole frame, as a fade takes;
    // and a copy of layers that the frame no longer starts with, as when the screen fades or gives way, is of no more
    // use.
    if (!Texture::fitsInBudget(4ULL * width * height)) copies_.clear();
    std::erase_if(copies_, [&](const Copy& copy) {
        return !copy.pixels || frame_ - copy.lastFrame > kIdleFrames || copy.pass != pass ||
               !startsWith(layersOf<Layer>(drawn, copy.region, width, height), copy.layers);
    });
}

}  // namespace engine
