/*
 * Keeps a set of hidden coins that burst out to scattered spots and then gather at a counter. The
 * order is build, posCheck, fly: without spots no coin flies, though the sounds and onLanded still
 * come.
 */
#include "Classes/CoinFlight.h"

#include "Classes/Scatter.h"
#include "Classes/Screen.h"

namespace brisquel {

void CoinFlight::build(Node* layer, const std::string& picture, int count, int zOrder) {
    layer_ = layer;
    for (int i = 0; i < count; ++i) {
        coins_.push_back(addSprite(layer, picture, parkingSpot(), zOrder));
        coins_.back()->setScale(0);
    }
}

void CoinFlight::posCheck(const Rect& box) {
    Scatter scatter(box);
    for (Sprite* coin : coins_) {
        coin->stopAllActions();
        coin->setScale(0);
        scatter.posCheck(coin);
    }
    spots_ = scatter.spots();
}

void CoinFlight::fly(Vec2 from, Vec2 counter, std::function<void()> onLanded) {
    for (std::size_t i = 0; i < spots_.size(); ++i) {
        // Coins still under way from the last flight start over.
        coins_[i]->stopAllActions();
        coins_[i]->run(sequence(scaleTo(0, 0), moveTo(0, from), wait(0.5f + 0.01f * i), scaleTo(0, 1),
                                moveTo(0.1f, spots_[i]), wait(0.4f), moveTo(0.1f, counter), scaleTo(0.1f, 0)));
    }
    // The second sound falls at 1.1 seconds, when the first coin reaches the counter. onLanded
    // follows at 1.4 by the clock alone; a coin with index 30 would arrive just then.
    layer_->run(sequence(wait(0.3f), sound("coin go effect.mp3"), wait(0.8f), sound("buy_dressup_coin.mp3"), wait(0.3f),
                         call(std::move(onLanded))));
}

}  // namespace brisquel
