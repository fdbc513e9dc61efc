#pragma once

#include <map>
#include <vector>

#include "Classes/Screen.h"
#include "Classes/TangramPiece.h"
#include "Classes/TangramRules.h"
#include "Classes/VideoOffer.h"

namespace brisquel {

/// Plays level `whichSubLevel` of the bubble-tangram mode `whichBblLevel`: the player fills the outline with the
/// pieces from the tray, then pops every bubble.
class BubbleJigsaw : public Layer, public Screen<BubbleJigsaw> {
public:
    /// Moves on by one level: into the next mode after a mode's last, and to the mode selection after the very last.
    static void openNextLevel();
    /// Where the hint button stands, which hints fly to.
    static Vec2 hintButtonPlace();

    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override;

private:
    static constexpr int kNoPiece = -1;
    /// A held piece floats this far above the finger, which would hide it.
    static constexpr Vec2 kLift{0, 80};

    // The scene, popping and the level's end: BubbleJigsaw.cpp
    void buildHud();
    void buildHintBadge();
    void buildTutorial();
    void buildPopBanner();
    bool isPlacing() const { return coinButton->opacity() == kReady; }
    bool isWon() const { return totalBubbles > 0 && poppedCount == totalBubbles; }
    /// Whether the scene is locked or a popup lies over it.
    bool isCovered() const;
    /// A button opens its popup only after its press, when another may have come first or the level may be won.
    bool mayOpenPopup() const { return !isCovered() && !isWon(); }
    void openSettings();
    void aimHand(const TangramPiece& piece, std::size_t bubble);
    void hideHand();
    void startPopping();
    void popUnderFinger();
    void logic();
    void endLevel();

    // The board and placing: BubbleJigsawBoard.cpp
    void lvl();
    void buildBoard();
    void funHintPoint();
    void buildPieces();
    void pickPiece(const Touch& touch);
    void dragPiece();
    void dropPiece();
    /// Returns the held piece to the tray, wherever it was.
    void putBackPiece();
    /// Marks the outline cells under the piece, and tells whether it fits there.
    bool markCellsUnder(const TangramPiece& piece);
    void unmarkCells();
    void settle(const TangramPiece& piece);
    void reject(const TangramPiece& piece);
    /// The board cell within reach of the piece's anchor, or null.
    const Sprite* cellUnder(const TangramPiece& piece) const;
    void pressReplay();
    void resetPieces();

    // Hints and skipping: BubbleJigsawHelp.cpp
    void cancel(VideoOffer& offer);
    /// The first piece that needs a hint while pieces are being placed, or null.
    const TangramPiece* pieceToHint() const;
    void showHintStock();
    void pressHint();
    /// Pays for a hint and shows it, if a piece still needs one.
    void giveHint();
    void funHintPopup();
    void ResumeBtnClicked();
    void cancleBtnClicked();
    void reward(bool watchedToEnd);
    void flyHintToButton();
    void pressSkip();
    void funSkipPopup();
    void ResumeSkipClicked();
    void cancleSkipClicked();
    void rewardSkip(bool watchedToEnd);

    Sprite* background = nullptr;
    Sprite* bottomPanel = nullptr;
    Sprite* settingsButton = nullptr;
    Sprite* replayButton = nullptr;  ///< kDimmed while no piece lies on the board.
    Sprite* skipButton = nullptr;    ///< kDimmed once a skip has been granted.
    Sprite* coinButton = nullptr;    ///< Never seen. kReady while pieces are placed, kPressed once bubbles are popped.
    Sprite* hintButton = nullptr;
    Sprite* hintBadge = nullptr;
    Label* hintCountLabel = nullptr;
    Label* hintPlusLabel = nullptr;
    Sprite* hintRewardIcon = nullptr;
    Sprite* tutorialHand = nullptr;
    Sprite* popBanner = nullptr;
    Label* bannerLabel = nullptr;
    VideoOffer hintPopup;
    VideoOffer skipPopup;

    tangram::Level level;
    tangram::FreeEdges freeEdges;
    std::vector<int> colourIndex;
    std::vector<Sprite*> boardCell;
    std::vector<TangramPiece> pieces;
    int totalBubbles = 0;

    std::map<int, Stroke> strokes;  ///< By finger: only a finger beyond the slop pops as it moves.
    Hold pieceHold;                 ///< The finger that holds the selected piece, while pieces are placed.
    int selectedPiece = kNoPiece;   ///< The piece that is held, or whose bubble is being popped.
    int selectedBubble = 0;
    int poppedCount = 0;
};

}  // namespace brisquel
