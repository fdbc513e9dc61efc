/*
 * Imitates, on the one real window framebuffer, what a device's buffers hold after a present. Each
 * present records the damage it was told. The silent kind then covers the viewport with noise,
 * while the aged kind saves the window into the current slot of the chain and brings the next
 * slot's picture back.
 */
#include "tests/harness/FakeWindowBuffers.h"

#include <GLES3/gl3.h>

namespace brisquel {
namespace {

/// Pixels that no frame draws, where a buffer holds nothing known.
void fillWithNoise(const Rect& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear heeds the scissor box but not the GL viewport, so without this the noise would also
    // cover the window around the game.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(viewport.left()), static_cast<int>(viewport.bottom()), static_cast<int>(viewport.size.x),
              static_cast<int>(viewport.size.y));
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

FakeWindowBuffers::FakeWindowBuffers(Kind kind, int buffers, bool takesDamage)
    : kind_(kind), takesDamage_(takesDamage), shownAt_(kind == Kind::Aged ? buffers : 0, -1) {}

FakeWindowBuffers::~FakeWindowBuffers() = default;

int FakeWindowBuffers::age() const {
    // With 3 buffers shown at presents 0, 1 and 2, presents_ is 3 and the first buffer is current
    // again, with age 3 - 0 = 3. Zero means that its pixels are unknown.
    return shownAt_.empty() || shownAt_[current_] < 0 ? 0 : presents_ - shownAt_[current_];
}

void FakeWindowBuffers::present(std::span<const Rect> damage) {
    told.emplace_back(damage.begin(), damage.end());
    const Rect viewport = Director::get().view()->viewport();
    const int x = static_cast<int>(viewport.left());
    const int y = static_cast<int>(viewport.bottom());
    const PixelSize size{static_cast<int>(viewport.size.x), static_cast<int>(viewport.size.y)};
    if (kind_ == Kind::Silent) fillWithNoise(viewport);
    if (kind_ != Kind::Aged) return;
    // The buffer drawn into is shown, and the next of the chain comes back as it was when it was last shown.
    chain_.resize(shownAt_.size());
    auto& shown = chain_[current_];
    if (!shown || shown->texture().pixels() != size) shown = std::make_unique<RenderTarget>(size);
    shown->bind();
    // Only the reading side goes back to the window, so that the blit copies from the window into
    // the target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(x, y, x + size.width, y + size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    shownAt_[current_] = presents_++;
    current_ = (current_ + 1) % static_cast<int>(chain_.size());
    // A buffer that was never shown has no render target in its slot yet, so this must return
    // before the slot is used.
    if (shownAt_[current_] < 0) return fillWithNoise(viewport);
    chain_[current_]->showInWindow(x, y);
}

}  // namespace brisquel
