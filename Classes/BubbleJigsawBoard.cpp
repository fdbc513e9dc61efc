// The bubble tangram's board: setting a level up, and moving pieces between tray and outline.

#include <algorithm>

#include "Classes/BubbleJigsaw.h"
#include "Classes/TangramLevels.h"

namespace brisquel {
namespace {

// A board cell carries its state in its opacity. Those outside the outline keep 255 and are never seen.
constexpr int kOutlineCell = 100;
// One step from kOutlineCell: the eye can't tell the two apart, but the code can. It is the colour
// that shows the player a fit.
constexpr int kMarkedCell = 101;

}  // namespace

void BubbleJigsaw::lvl() {
    level = tangram::levelAt(whichBblLevel, whichSubLevel);
    for (std::size_t p = 0; p < level.size(); ++p) {
        // Entry p of pieces belongs to entry p of level, which the later steps rely on. Colour 0
        // gives b_big_1 and colour 7 gives b_big_8, so a level can have at most eight pieces.
        pieces.push_back({.colourName = format("b_big_%d", colourIndex[p] + 1),
                          .trayOrigin = tangram::trayOriginOf(level[p], isIphoneX),
                          .bubbleOffset = tangram::bubbleOffsets(level[p])});
        totalBubbles += static_cast<int>(level[p].cells.size());
    }
}

void BubbleJigsaw::buildBoard() {
    // A cell's place in boardCell is the index by which levels and outlines name it, so the cells
    // outside the outline are made too.
    for (int index = 0; index < tangram::kCellCount; ++index) {
        Sprite* cell = boardCell.emplace_back(addSprite(this, "b_big_1.png", tangram::cellPlace(index)));
        cell->setColor(kBlack);
        cell->setScale(0);
    }
}

void BubbleJigsaw::funHintPoint() {
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const Sprite* solutionCell = boardCell[level[p].cells.front()];
        // The piece's first cell fixes where it goes, and its offsets give the rest. These places
        // don't include the centring shift yet.
        pieces[p].solutionPos = tangram::placesAround(solutionCell->position(), pieces[p].bubbleOffset);
    }
    freeEdges = tangram::freeEdges(tangram::outlineOf(level));
}

void BubbleJigsaw::buildPieces() {
    const Vec2 shift = tangram::centringShift(freeEdges);
    for (Sprite* cell : boardCell) cell->setPosition(cell->position() + shift);
    for (int index : tangram::outlineOf(level)) {
        boardCell[index]->setOpacity(kOutlineCell);
        boardCell[index]->setScale(1);
    }
    for (TangramPiece& piece : pieces) {
        piece.addBubbles(this);
        // The solution places were taken before the cells moved, so the guides need the shift
        // handed to them.
        piece.addGuides(this, shift);
        piece.addShadows(this);
    }
}

void BubbleJigsaw::pickPiece(const Touch& touch) {
    if (selectedPiece != kNoPiece || pieceHold.isHeld()) return;
    const auto piece = std::ranges::find_if(pieces, [](const TangramPiece& each) {
        // A piece already on the board can be taken up again, unless it has been fixed.
        return each.anchor()->opacity() == TangramPiece::kFree && std::ranges::any_of(each.pieceBubble, isTapped);
    });
    if (piece == pieces.end()) return;
    pieceHold.begin(touch);
    clickedSound();
    selectedPiece = static_cast<int>(piece - pieces.begin());
    for (Sprite* cell : boardCell) cell->setPicture(piece->picture());
    piece->lift();
    piece->moveAnchorTo(location + kLift);
}

void BubbleJigsaw::dragPiece() {
    if (selectedPiece == kNoPiece) return;
    const TangramPiece& piece = pieces[selectedPiece];
    piece.moveAnchorTo(location + kLift);
    // A piece that doesn't fit leaves its cells marked but black; the next call clears those
    // marks.
    if (!markCellsUnder(piece)) return;
    for (Sprite* cell : boardCell) {
        if (cell->opacity() == kMarkedCell) cell->setColor(kWhite);
    }
}

void BubbleJigsaw::dropPiece() {
    if (!isPlacing() || selectedPiece == kNoPiece) return;
    const TangramPiece& piece = pieces[selectedPiece];
    selectedPiece = kNoPiece;
    pieceHold.release();
    const bool fits = markCellsUnder(piece);
    unmarkCells();
    if (fits) {
        settle(piece);
    } else {
        reject(piece);
    }
}

bool BubbleJigsaw::markCellsUnder(const TangramPiece& piece) {
    unmarkCells();
    std::size_t coverCount = 0;
    for (Sprite* cell : boardCell) {
        if (cell->opacity() != kOutlineCell || !piece.reaches(cell->position())) continue;
        cell->setOpacity(kMarkedCell);
        ++coverCount;
    }
    // A piece of four bubbles with one off the outline covers three cells and doesn't fit. The
    // search includes the piece itself, which therefore must not count as bumping into itself.
    return coverCount == piece.pieceBubble.size() &&
           std::ranges::none_of(pieces, [&](const TangramPiece& other) { return piece.bumpsInto(other); });
}

void BubbleJigsaw::unmarkCells() {
    for (Sprite* cell : boardCell) {
        if (cell->opacity() == kMarkedCell) cell->setOpacity(kOutlineCell);
        cell->setColor(kBlack);
    }
}

void BubbleJigsaw::settle(const TangramPiece& piece) {
    vibrate();
    playEffect("put.mp3");
    replayButton->setOpacity(kReady);
    // Snaps the piece to the cell's exact place. cellUnder must find a cell here, so settle is
    // only for a piece that has passed markCellsUnder.
    piece.moveAnchorTo(cellUnder(piece)->position());
    for (Sprite* bubble : piece.pieceBubble) bubble->setZOrder(TangramPiece::kRestingZ);
    // A hinted piece that lies where its guide shows is fixed there; one placed without a hint
    // stays movable.
    if (piece.isHinted() && piece.anchor()->position() == piece.guideBubble.front()->position()) piece.fix();
    if (!stored::tangramTutorialDone.get()) {
        aimHand(pieces[1], 1);
        pieces[1].anchor()->setOpacity(TangramPiece::kFree);
    }
    // Comes last, since in the tutorial the hand aimed above has to give way to the one that
    // teaches popping.
    if (std::ranges::all_of(pieces, [this](const TangramPiece& each) { return cellUnder(each); })) startPopping();
}

void BubbleJigsaw::reject(const TangramPiece& piece) {
    piece.returnToTray(TangramPiece::kRestingZ);
    if (!stored::tangramTutorialDone.get()) {
        // Free means that the first piece has been placed once, so the hand shows the second step
        // again.
        if (pieces[1].anchor()->opacity() == TangramPiece::kFree) {
            aimHand(pieces[1], 1);
        } else {
            aimHand(pieces[0], 2);
        }
    }
    if (std::ranges::none_of(pieces, [this](const TangramPiece& each) { return cellUnder(each); })) {
        replayButton->setOpacity(kDimmed);
    }
}

const Sprite* BubbleJigsaw::cellUnder(const TangramPiece& piece) const {
    const auto cell = std::ranges::find_if(boardCell, [&](const Sprite* each) {
        return tangram::withinReach(each->position(), piece.anchor()->position());
    });
    return cell == boardCell.end() ? nullptr : *cell;
}

void BubbleJigsaw::pressReplay() {
    clickedSound();
    // The closing wait keeps the button busy after the reset, so it can't be pressed again at
    // once.
    replayButton->run(sequence(press(), call([this] { resetPieces(); }), fadeTo(0, kDimmed), wait(2.0f)));
}

void BubbleJigsaw::putBackPiece() {
    if (!isPlacing() || selectedPiece == kNoPiece) return;
    const TangramPiece& piece = pieces[selectedPiece];
    selectedPiece = kNoPiece;
    pieceHold.release();
    unmarkCells();
    reject(piece);
}

void BubbleJigsaw::resetPieces() {
    if (!isPlacing()) return;  // The last piece went in during the button's press.
    // A piece may be held when the button's press ends. It goes back with the others, so the
    // finger has to lose it.
    selectedPiece = kNoPiece;
    pieceHold.release();
    unmarkCells();
    for (const TangramPiece& piece : pieces) {
        piece.returnToTray(TangramPiece::kTrayZ);
        piece.resetGuides();
    }
}

}  // namespace brisquel
