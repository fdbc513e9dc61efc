/*
 * Draws two cards over the game: a countdown that ends by itself or by its button, and a notice
 * that slides in and out unaided. Both are scaled to cancel the view's stretch. However the
 * countdown closes from within, it goes through end(), which passes the outcome to the callback.
 */
#include "desktop/Cards.h"

namespace brisquel::desktop {

using namespace engine;

namespace {

constexpr const char* kFont = "Jellee-Roman.ttf";
constexpr Color kNight{23, 15, 66};
constexpr int kDimmerOpacity = 225;

/// The scale that undoes the view's uneven stretch without making anything larger.
Vec2 undistorted() {
    const View& view = *Director::get().view();
    const float across = view.frameSize().width / view.designSize().x;
    const float up = view.frameSize().height / view.designSize().y;
    // Divides by the larger stretch, so neither factor exceeds 1. With a stretch of 2 across and 1
    // up, this gives (0.5, 1), and the picture shows at 1 to 1 both ways.
    return Vec2(up, across) / std::max(across, up);
}

}  // namespace

bool VideoCard::init() {
    add<ColorLayer>(kNight, kDimmerOpacity, size());
    Sprite* card = add<Sprite>("stand_in_card.png");
    card->setPosition(middle());
    card->setScale(undistorted());
    addCountdown(card);
    addCloseButton(card);
    setKeypadEnabled(true);
    return true;
}

void VideoCard::addCountdown(Node* card) {
    auto* bar = card->add<ProgressBar>("stand_in_bar.png", ProgressBar::Grows::Right);
    bar->setPosition(card->middle() + Vec2(0, -100));
    // This action decides when the video counts as watched; the label's timer below only changes
    // the text.
    bar->run(sequence(progressTo(kSeconds, 100), call([this] { end(true); })));

    auto* count = card->add<Label>(std::to_string(kSeconds), TextStyle{.font = kFont, .size = 200});
    count->setPosition(card->middle() + Vec2(0, 62));
    count->scheduleEvery("countdown", 1,
                         [count, left = kSeconds]() mutable { count->setText(std::to_string(--left)); });
}

void VideoCard::addCloseButton(Node* card) {
    Button* close = card->add<Menu>()->add<Button>("close_button.png", [this] { end(false); });
    close->setPosition(card->size() - Vec2(44, 78));
}

void VideoCard::end(bool watchedToEnd) {
    removeFromParent();
    onEnd_(watchedToEnd);
}

Notice::Notice(const std::string& text) : Sprite("stand_in_notice.png") {
    add<Label>(text, TextStyle{.font = kFont, .size = 36, .alignment = Alignment::Centre})
        ->setPosition(middle() + Vec2(50, 5));
    setScale(undistorted());
    // Takes the height after scaling. A notice 100 high starts centred at -50, just out of sight,
    // and rises by 124 to 74, which leaves 24 below its lower edge.
    const Vec2 rise{0, boundingBox().size.y + 24};
    setPosition({Director::get().designSize().x / 2, -boundingBox().size.y / 2});
    run(sequence(easeBackOut(moveBy(0.3f, rise)), wait(3), moveBy(0.2f, -rise), removeSelf()));
}

}  // namespace brisquel::desktop
