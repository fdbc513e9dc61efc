/*
 * Handles the tiles of a pair board from the deal to the match. A tile is just two sprite pointers
 * and its state sits on the frame, so copies of a tile agree with one another and the methods can
 * be const. A touch goes through idleTileOnTopUnder to pickUp and dragTo, and ends in rest or
 * match. The shadow waits at the parking spot until castShadow brings it under the frame, and goes
 * back there after either ending.
 */
#include "Classes/PairTile.h"

#include "Classes/Chance.h"
#include "Classes/HitDetectHelper1.h"
#include "Classes/Screen.h"

namespace brisquel {
namespace {

// Shared by frame and shadow, so that they turn in step.
constexpr float kSecondsPerTurn = 4;
constexpr float kSlideDistance = 1000;
constexpr int kShadowOpacity = 100;

PairTile addTile(Node* board, int id, const PairTile::Scales& scales) {
    const PairTile tile{addSprite(board, format("glow_%d_1.png", id), {}, PairTile::kRestingZ),
                        addSprite(board, objectPicture(id), parkingSpot(), PairTile::kShadowZ)};
    // The tag makes twins recognisable, so a picture's id must not be kMatchedTag.
    tile.frame->setTag(id);
    tile.frame->setScale(scales.placed);
    tile.frame->setRotation(randomBelow(361));
    tile.frame->setOpacity(PairTile::kIdle);
    addCentred(tile.frame, objectPicture(id));
    tile.tileShadow->setScale(scales.shadow);
    tile.tileShadow->setColor(kBlack);
    tile.tileShadow->setOpacity(kShadowOpacity);
    return tile;
}

}  // namespace

// Pictures 7 and 9 give four tiles in the order 7, 7, 9, 9, the first of each two coming from the
// right.
std::vector<PairTile> PairTile::deal(Node* board, const std::vector<int>& pictures, const Scales& scales,
                                     Scatter scatter) {
    std::vector<PairTile> tiles;
    for (const int id : pictures) {
        for (const float side : {1.0f, -1.0f}) {
            Sprite* frame = tiles.emplace_back(addTile(board, id, scales)).frame;
            scatter.posCheck(frame);
            const Vec2 aside{side * kSlideDistance, 0};
            frame->setPosition(frame->position() + aside);
            frame->setScale(scales.shown);
            // The move is relative and undoes the shift: a tile meant for x = 300 starts at 1300
            // or -700 and comes back to 300.
            frame->run(easeBackOut(moveBy(1.5f, -aside)));
        }
    }
    return tiles;
}

Vec2 PairTile::match(const PairTile& first, const PairTile& second) {
    const Vec2 matchPoint = (first.frame->position() + second.frame->position()) / 2;
    for (Sprite* frame : {first.frame, second.frame}) {
        frame->setZOrder(kShadowZ);
        // Tagged at once, so that the tile takes no touch during its flight. Matched tiles share
        // this tag, so isTwinOf must be asked before.
        frame->setTag(kMatchedTag);
    }
    for (Sprite* sprite : {first.frame, second.frame, first.tileShadow, second.tileShadow}) {
        sprite->stopAllActions();
        sprite->setRotation(0);
        sprite->run(
            sequence(fadeTo(0, kMatched), moveTo(kFlightTime, matchPoint), scaleTo(0.1f, 0), moveTo(0, parkingSpot())));
    }
    return matchPoint;
}

bool PairTile::isUnder(const Touch& touch) const {
    return !isMatched() && isTouched(frame) && HitDetectHelper1::hitTest(frame, touch, 0, 0);
}

const PairTile* idleTileOnTopUnder(std::span<const PairTile> tiles, const Touch& touch) {
    // The box test is cheap and leaves few tiles; the pixel test decides among them, the top-most first.
    std::vector<const PairTile*> under;
    for (const PairTile& tile : tiles) {
        if (tile.isIdle() && isTouched(tile.frame)) under.push_back(&tile);
    }
    if (under.empty()) return nullptr;
    const auto& drawingOrder = under.front()->frame->parent()->children();
    // A tile's rank is its index among the parent's children, where a later child covers an
    // earlier one. Depth alone would not part resting tiles, which share kRestingZ.
    const auto drawnAt = [&](const PairTile* tile) {
        return std::ranges::find(drawingOrder, tile->frame, &std::shared_ptr<Node>::get) - drawingOrder.begin();
    };
    std::ranges::sort(under, std::ranges::greater{}, drawnAt);
    const auto top = std::ranges::find_if(under, [&](const PairTile* tile) { return tile->canBePickedBy(touch); });
    return top == under.end() ? nullptr : *top;
}

void PairTile::pickUp(float scale) const {
    // The end of the slide-in would carry the tile away from the finger and from its shadow.
    frame->stopAllActions();
    frame->setScale(scale);
    frame->setOpacity(kHeld);
    frame->setZOrder(kLiftedZ);
    frame->run(spin(kSecondsPerTurn));
    // Comes last because it copies the frame's position and rotation.
    castShadow();
}

// Leaves an earlier spin of the shadow running; rest stops it before the next lift.
void PairTile::castShadow(float drop) const {
    tileShadow->setPosition(frame->position() - Vec2(0, drop));
    tileShadow->setRotation(frame->rotation());
    tileShadow->run(spin(kSecondsPerTurn));
}

void PairTile::dragTo(Vec2 position) const {
    frame->setPosition(position);
    tileShadow->setPosition(position - Vec2(0, kShadowDrop));
}

void PairTile::rest(float scale) const {
    frame->stopAllActions();
    frame->setScale(scale);
    frame->setOpacity(kIdle);
    frame->setZOrder(kRestingZ);
    tileShadow->stopAllActions();
    park(tileShadow);
}

std::string objectPicture(int id) {
    return format("%d.png", id);
}

void flyInTurn(std::span<Sprite* const> sprites, Vec2 from, Vec2 to) {
    // Counts from 1: the first sprite sets off after 0.1 seconds and the third after 0.3, hidden
    // at scale 0 until then.
    int turn = 0;
    for (Sprite* sprite : sprites) {
        // One still under way starts over; two flights would add up and carry it past the counter.
        sprite->stopAllActions();
        sprite->run(sequence(scaleTo(0, 0), moveTo(0, from), wait(0.1f * ++turn), scaleTo(0, 1), moveTo(0.1f, to),
                             wait(0.1f), scaleTo(0, 0)));
    }
}

Sprite* furnishPairBoard(Layer* board) {
    board->setScale(byDevice<Vec2>({0.9f, 0.68f}, {0.95f, 0.58f}));
    // This multiplies with the board's own scale: a width of 0.9 times 1.15 comes to 1.035.
    addSprite(board, "p_bg.png", kCentre)->setScale(byDevice<Vec2>({1.15f, 1.19f}, {1.1f, 1.32f}));
    Sprite* upPanel = addSprite(board, "p_up_panel.png", {kCentre.x, byDevice(1200, 1270)});
    upPanel->setScale({1.5f, 1});
    upPanel->setAnchor({0.5f, 0.3f});
    return upPanel;
}

}  // namespace brisquel
