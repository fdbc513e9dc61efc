#include "Classes/StoreNotice.h"

#include "Classes/Screen.h"

namespace brisquel {
namespace {

/// Over every popup and overlay of every screen.
constexpr int kNoticeZ = 10'000;
constexpr int kNoticeTag = 0x5702;
constexpr float kShownSeconds = 4;
constexpr Color kInk{92, 52, 30};

Sprite* shownNotice(Scene& scene) {
    for (const auto& child : scene.children()) {
        if (child->tag() == kNoticeTag) return static_cast<Sprite*>(child.get());
    }
    return nullptr;
}

Sprite* addNotice(Scene& scene, engine::Store::Refusal why) {
    Sprite* notice = addSprite(&scene, "store_notice.png", {384, 880}, kNoticeZ);
    notice->setTag(kNoticeTag);
    const Vec2 middle = notice->middle() + Vec2(40, 0);
    const bool isForRoom = why == engine::Store::Refusal::NoRoom;
    addLabel(notice, "Oops! That was not saved.", 32, middle + Vec2(0, 24), kInk);
    addLabel(notice, isForRoom ? "Ask a grown-up to make room." : "Ask a grown-up for help.", 26, middle - Vec2(0, 24),
             kInk);
    return notice;
}

/// Shows the notice, or keeps the one shown up longer.
void showNotice(engine::Store::Refusal why) {
    Scene* scene = Director::get().scene();
    if (!scene) return;
    Sprite* notice = shownNotice(*scene);
    if (!notice) {
        notice = enter(addNotice(*scene, why), popIn(0));
        playEffect(kPopupOpenSound);
    }
    notice->scheduleOnce("leave", kShownSeconds, [notice] {
        // A refusal from now on brings a notice of its own.
        notice->setTag(0);
        notice->run(sequence(popOut(0), removeSelf()));
    });
}

}  // namespace

void tellStoreRefused(engine::Store::Refusal why) {
    // The write may be one of the next screen's set-up, which the child will see while this one fades out.
    Director::get().beforeNextStep([why] { showNotice(why); });
}

}  // namespace brisquel
