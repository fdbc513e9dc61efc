#include "Classes/TubeRack.h"

#include "Classes/Screen.h"

namespace brisquel {
namespace {

constexpr const char* kWaterSound = "wtr_sfx.mp3";
constexpr int kBehindGlassZ = -3;
constexpr int kStandingZ = 0;
constexpr int kLiftedZ = 1;
constexpr float kLiftSeconds = 0.05f;
constexpr float kUndoBeat = 0.3f;
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kTopLeft{0, 1};

/// How far the middle of the stream lies below the top of its tube, by tube height.
constexpr std::array<float, water::kMaxHeight + 1> kStreamOffset{0, 0, 0, 64, 102, 130, 162};

std::string tubePicture(int theme, int maxStack) {
    return format("tube_%d_%d.png", theme + 1, maxStack);
}

std::string slotPicture(int theme, int maxStack, int slot) {
    return format("tube_%d_%d_color_%d.png", theme + 1, maxStack, slot + 1);
}

ProgressBar* addBar(Sprite* tube, const std::string& picture, ProgressBar::Grows direction, float height) {
    ProgressBar* bar = tube->addChild(create<ProgressBar>(picture, direction), kBehindGlassZ);
    bar->setPosition({tube->width() / 2, height});
    return bar;
}

/// Takes a node by another anchor and leaves it where it is seen.
void regrip(Node* node, Vec2 anchor) {
    node->setPosition(node->toParent().apply(anchor * node->size()));
    node->setAnchor(anchor);
}

void clink() {
    playEffect("tap button.mp3");
    vibrate();
}

}  // namespace

void TubeRack::build(Layer* screen, const water::Level& level, std::vector<Color> colors, int theme) {
    screen_ = screen;
    level_ = level;
    colors_ = std::move(colors);
    for (int tube = 0; tube < level.index; ++tube) glasses_.push_back(addGlass(theme));
    reset();
    // Loads the sound now, so that the first pour does not stutter.
    Audio::get().stopEffect(playEffect(kWaterSound));
}

TubeRack::Glass TubeRack::addGlass(int theme) {
    const int height = level_.maxStack;
    Sprite* tube = screen_->add<Sprite>(tubePicture(theme, height));
    tube->setAnchor(kTopRight);
    Glass glass{.tubeSpr = tube};
    glass.streamBar = addBar(tube, "w_line.png", ProgressBar::Grows::Down, tube->height() - kStreamOffset[height]);
    glass.streamBar->setScale({1, tube->height() + 67});
    glass.tubeFx = addStoppedParticles(tube, format("particle_texture%d.plist", height),
                                       tube->middle() - Vec2(0, height == 3 ? 25 : 10));
    for (int slot = 0; slot < height; ++slot) {
        glass.ballBar.push_back(addBar(tube, slotPicture(theme, height, slot), ProgressBar::Grows::Up, 35 + 62 * slot));
    }
    return glass;
}

void TubeRack::reset() {
    contents_ = level_.tubes();
    x_.reset();
    for (int tube = 0; tube < level_.index; ++tube) {
        Glass& glass = glasses_[tube];
        glass.tubeSpr->setPosition(level_.tubePos[tube]);
        glass.tubeSpr->setZOrder(kStandingZ);
        glass.doneTag = false;
        for (ProgressBar* slot : glass.ballBar) slot->setPercentage(0);
        for (int slot = 0; slot < balls(tube).size(); ++slot) {
            glass.ballBar[slot]->setPercentage(100);
            glass.ballBar[slot]->setColor(colors_[balls(tube)[slot]]);
        }
        showState(tube);
    }
}

void TubeRack::reskin(int theme) {
    for (const Glass& glass : glasses_) {
        glass.tubeSpr->setPicture(tubePicture(theme, level_.maxStack));
        for (int slot = 0; slot < level_.maxStack; ++slot) {
            glass.ballBar[slot]->setPicture(slotPicture(theme, level_.maxStack, slot));
        }
    }
}

// A tube's opacity tells its state: one step below full for each ball, and one more once it is completed.
void TubeRack::showState(int tube) {
    tubeSpr(tube)->setOpacity(kReady - balls(tube).size() - (isCompleted(tube) ? 1 : 0));
}

std::optional<int> TubeRack::touchedTube() const {
    for (int tube = 0; tube < level_.index; ++tube) {
        if (isTouched(tubeSpr(tube))) return tube;
    }
    return std::nullopt;
}

bool TubeRack::canPourInto(int tube) const {
    return x_ && x_ != tube && water::ballsToPour(balls(*x_), balls(tube), level_.maxStack) > 0;
}

bool TubeRack::isBusy() const {
    return std::ranges::any_of(glasses_, [](const Glass& glass) { return !glass.tubeSpr->isIdle(); });
}

void TubeRack::lift(int tube) {
    sendLiftedHome();
    x_ = tube;
    tubeSpr(tube)->run(moveBy(kLiftSeconds, {0, 50}));
    tubeSpr(tube)->setZOrder(kLiftedZ);
    clink();
}

void TubeRack::putDown() {
    sendLiftedHome();
    clink();
}

void TubeRack::sendLiftedHome() {
    if (!x_) return;
    tubeSpr(*x_)->run(moveTo(kLiftSeconds, level_.tubePos[*x_]));
    tubeSpr(*x_)->setZOrder(kStandingZ);
    x_.reset();
}

std::vector<water::BallMove> TubeRack::pourInto(int target, const Pace& pace, std::function<void()> onEnd) {
    const int source = x_.value();
    const int color = balls(source).top();
    const int pourCount = water::ballsToPour(balls(source), balls(target), level_.maxStack);
    x_.reset();

    playEffect("pop.mp3");
    playWater(pace, pourCount);
    tilt(source, target, pace, pourCount, std::move(onEnd));
    for (int ball = 0; ball < pourCount; ++ball) moveBall(source, target, pace.beat * (ball + 1), pace.beat);

    ProgressBar* stream = glasses_[target].streamBar;
    stream->setColor(colors_[color]);
    stream->run(sequence(wait(pace.beat), progressTo(0.01f, 100), wait(pourCount * pace.streamBeat - pace.streamCut),
                         progressTo(0.01f, 0)));
    return std::vector(pourCount, water::BallMove{source, target, color});
}

void TubeRack::moveBall(int from, int to, float delay, float seconds) {
    const int color = contents_[from].pop();
    ProgressBar* left = glasses_[from].ballBar[balls(from).size()];
    ProgressBar* entered = glasses_[to].ballBar[balls(to).size()];
    contents_[to].push(color);
    entered->setColor(colors_[color]);
    left->run(sequence(wait(delay), progressTo(seconds, 0)));
    entered->run(sequence(wait(delay), progressTo(seconds, 100)));
    showState(from);
    showState(to);
}

// The tube leans in from the middle of the screen, where there is room for its length.
void TubeRack::tilt(int source, int target, const Pace& pace, int ballCount, std::function<void()> onEnd) {
    Sprite* tube = tubeSpr(source);
    const Vec2 corner = level_.tubePos[target];
    const bool tiltsRight = corner.x >= kCentre.x;
    const Vec2 mouth = corner + Vec2(tiltsRight ? -pace.mouthGap : -57, 46);
    const auto swingTo = [](float seconds, Vec2 position, float angle) {
        return together(moveTo(seconds, position), rotateTo(seconds, angle));
    };
    const auto letGo = [tube] { regrip(tube, kTopRight); };
    const auto stand = [tube, source] {
        tube->setZOrder(kStandingZ);
        logDebug(format("tmp=%d", source));
    };
    regrip(tube, tiltsRight ? kTopRight : kTopLeft);
    tube->run(sequence(swingTo(pace.beat, mouth, tiltsRight ? 90 : -90), wait(ballCount * pace.beat), call(letGo),
                       swingTo(0.3f, level_.tubePos[source], 0), call(stand), call(std::move(onEnd))));
}

void TubeRack::playWater(const Pace& pace, int ballCount) {
    screen_->run(sequence(wait(pace.soundBeat), call([this] { sfxId_ = playEffect(kWaterSound); }),
                          wait(ballCount * pace.soundBeat), call([this] { Audio::get().stopEffect(sfxId_); })));
}

void TubeRack::takeBack(const std::vector<water::BallMove>& moves, std::function<void()> onEnd) {
    sendLiftedHome();
    int returned = 0;
    for (const water::BallMove& move : moves) {
        moveBall(move.undoToTube, move.undoFromTube, kUndoBeat * returned++, kUndoBeat);
    }
    screen_->run(sequence(wait(kUndoBeat * returned), call(std::move(onEnd))));
}

int TubeRack::completeTubes() {
    int completed = 0;
    for (int tube = 0; tube < level_.index; ++tube) {
        if (isCompleted(tube) || !water::isComplete(balls(tube), level_.maxStack)) continue;
        ++completed;
        glasses_[tube].doneTag = true;
        showState(tube);
        playEffect("particle.mp3");
        glasses_[tube].tubeFx->restart();
    }
    return completed;
}

}  // namespace brisquel
