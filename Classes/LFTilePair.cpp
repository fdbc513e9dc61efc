#include "Classes/LFTilePair.h"

#include "Classes/RewardedVideo.h"
#include "Classes/TilePair.h"

namespace brisquel {
namespace {

constexpr int kButtonZ = 5;

struct Face {
    const char* title;
    const char* badge;
    float badgeY;
    const char* offerButton;
};

constexpr Face kTimeUp{"times_up_tex.png", "+6_second_img.png", 315, "lf_continue_btn.png"};
constexpr Face kLevelFailed{"level_failed_tex.png", "lf_faile_star.png", 325, "skip_lvl_btn2.png"};

void openBoard() {
    fadeTo(TilePair::createScene());
}

}  // namespace

bool LFTilePair::init() {
    isPushScene = true;
    playEffect("level fail_final.mp3");
    const Face& face = isTimeOver ? kTimeUp : kLevelFailed;
    addDimmer(this);
    popup = enter(addSprite(this, "level_failed_pop.png", {384, 580}), stampIn(0.3f));
    addSprite(popup, face.title, {popup->middle().x, 547})->run(pulse(1.05f, 2));
    enter(addSprite(popup, face.badge, {popup->middle().x, face.badgeY}), stampIn(0.6f));
    offerButton = enter(addSprite(this, face.offerButton, {304, 380}, kButtonZ), stampIn(1.0f));
    replayButton = enter(addSprite(this, "lf_replay_btn.png", {574, 380}, kButtonZ), stampIn(1.2f));
    listenForTouches();
    lockInput(1.0f, &LFTilePair::keyBackStart);
    return true;
}

void LFTilePair::onKeyReleased(Key key) {
    if (key == Key::Back) setKeypadEnabled(false);
}

bool LFTilePair::onTouchesBegan(const Touch&) {
    if (isTapped(offerButton)) {
        pressButton(offerButton, wait(1.0f));
        // Without the video the level is played again, which cannot be undone: a video that ends later pays nothing.
        const auto onResult = [this](bool watchedToEnd) { getReward(watchedToEnd); };
        const VideoAsk asked = showRewardedVideo(this, offerButton, onResult, VideoWait::Settles);
        if (asked == VideoAsk::Refused) setInputEnabled(true);
        if (asked == VideoAsk::NoVideo) openBoard();
    } else if (isTapped(replayButton)) {
        pressButton(replayButton, sequence(wait(1.5f), call(openBoard)));
    }
    return true;
}

void LFTilePair::pressButton(Sprite* button, Action afterwards) {
    playEffect(kButtonSound);
    setInputEnabled(false);
    button->run(sequence(press(), std::move(afterwards)));
}

void LFTilePair::getReward(bool watchedToEnd) {
    if (!watchedToEnd) return openBoard();
    // The video has earned the skip: it is stored now, not once the popup has closed, so that no kill loses it.
    if (!isTimeOver) stored::tileLevel.add(1);
    offerButton->setOpacity(kDimmed);
    replayButton->setOpacity(kDimmed);
    run(sequence(wait(0.5f), call([this] { close(); })));
}

void LFTilePair::close() {
    playEffect(kPopupCloseSound);
    for (Sprite* piece : {popup, offerButton, replayButton}) piece->run(popOut(0.1f));
    run(sequence(wait(0.4f), call([this] { grantOffer(); }), removeSelf()));
}

void LFTilePair::grantOffer() {
    // The board below takes this as its cue to run on.
    setTouchOn();
    if (!isTimeOver) openBoard();
}

}  // namespace brisquel
