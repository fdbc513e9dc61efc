#include "engine/scene/Director.h"

#include <utility>

namespace engine {

Director& Director::get() {
    // Never destroyed: the GL driver may be unloaded before the statics are.
    static Director& director = *new Director;
    return director;
}

void Director::setView(std::unique_ptr<View> view) {
    // What the renderer keeps of the old window goes while its GL context is still there.
    renderer_.setWindowBuffers(view.get());
    view_ = std::move(view);
}

void Director::runScene(std::shared_ptr<Scene> scene) {
    hasEnded_ = isPaused_ = false;
    replaceScene(std::move(scene));
    endFrame();
}

void Director::replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds) {
    // The new scene has set the game's globals up already, so the old one must stop writing them now.
    if (scene_) scene_->setInPlay(false);
    next_ = std::move(scene);
    nextFadeDuration_ = fadeSeconds;
}

void Director::pause() {
    isPaused_ = true;
    input_.setRoot(nullptr);
}

void Director::resume() {
    isPaused_ = false;
    input_.setRoot(scene_.get());
}

void Director::runWhilePaused() {
    if (isPaused_ && whilePaused_) whilePaused_();
}

void Director::clear() {
    input_.setRoot(nullptr);
    scene_ = next_ = outgoing_ = nullptr;
    nextFrameSteps_.clear();
    fadeTarget_.reset();
    keptPictures_.clear();
    Node::releaseRemoved();
    Texture::freeUnused();
}

void Director::advance(double seconds) {
    if (isPaused_) return runWhilePaused();
    if (beforeEachStep_) beforeEachStep_();
    // A replacement asked for since the last frame takes effect at this one's end, and the steps wait for it. A step
    // may ask for another, which waits for the frame after.
    if (!next_) {
        for (const auto& step : std::exchange(nextFrameSteps_, {})) step();
    }
    seconds = std::min(seconds, kLongestStep);
    playTime_ += seconds;
    if (outgoing_) {
        outgoing_->advance(seconds);
        fadeElapsed_ += seconds;
    }
    if (scene_) scene_->advance(seconds);
    endFrame();
}

void Director::endFrame() {
    Node::releaseRemoved();
    if (next_) {
        outgoing_ = std::exchange(scene_, std::move(next_));
        fadeDuration_ = nextFadeDuration_;
        fadeElapsed_ = 0;
        input_.setRoot(isPaused_ ? nullptr : scene_.get());
    }
    if (outgoing_ && fadeElapsed_ >= fadeDuration_ - kTimeSlack) {
        outgoing_.reset();
        fadeTarget_.reset();
        Texture::freeUnused();
    }
}

void Director::render(RenderTarget* target) {
    const Rect area{{}, designSize()};
    const Rect viewport = view_->viewport();
    const PixelSize size = target ? target->texture().pixels()
                                  : PixelSize{static_cast<int>(viewport.size.x), static_cast<int>(viewport.size.y)};
    Texture::showAt(size.width / area.size.x);
    if (outgoing_) {
        if (!fadeTarget_ || fadeTarget_->texture().pixels() != size) fadeTarget_ = std::make_unique<RenderTarget>(size);
        renderer_.beginTarget(*fadeTarget_, area, 1);
        outgoing_->render(renderer_, {});
    }

    if (target) {
        renderer_.beginTarget(*target, area, 1);
    } else {
        renderer_.beginWindow(viewport, area);
    }
    if (scene_) scene_->render(renderer_, {});

    if (outgoing_) {
        constexpr Rect kBottomRowFirst{{0, 1}, {1, -1}};
        const auto opacity = static_cast<std::uint8_t>(255 * (1 - fadeElapsed_ / fadeDuration_));
        renderer_.add(fadeTarget_->texture(), {}, {.area = area, .source = kBottomRowFirst, .opacity = opacity});
    }
    Texture::loadAhead();
}

Image Director::snapshot() {
    RenderTarget target(view_->frameSize());
    render(&target);
    renderer_.flush();
    return target.read();
}

}  // namespace engine
