#pragma once

#include "Classes/Screen.h"

namespace brisquel {

/// A layer of ready-made effects: pulses, pointing hands, sparkles and praise.
class GameHelper : public Layer, public Screen<GameHelper> {
public:
    static void Tap_sound();

    /// Each stops the node's other actions first. The first two dip once, the others for ever.
    static void Scale_in_out_once(Node* node);
    static void Scale_in_out_once_2(Node* node, float scale);
    static void Scale_in_out(Node* node);
    static void Scale_in_out_2(Node* node, float scale);

    /// Makes the two hands and the ring, which the other hint operations need.
    void Hint_main();
    void show_hint();
    void hide_hint();
    void start_hint() {}
    /// The hand goes to and fro between two points, and is seen after `delay`.
    void one_way_hint(float duration, float x1, float y1, float x2, float y2, float delay, float rotation);
    /// The other hand blinks at a point.
    void Blink_Hint(float delay, float x, float y, float rotation);
    /// The ring pulses at a point.
    void Blink_Hint_2(float delay, float x, float y);

    /// A small burst after `delay`, in place of one that is still waiting.
    void parti_main(Vec2 point, float delay);
    /// The same over the whole screen.
    void parti_full_main(float delay);
    /// A voice of praise, which cuts the last one off.
    void Appri_Sound();

private:
    Sprite* addHidden(const std::string& picture);
    void reset_parti();
    void reset_parti_full();

    Sprite* hintHand = nullptr;
    Sprite* blinkHand = nullptr;
    Sprite* ring = nullptr;
    Particles* smallEmitter = nullptr;
    Particles* fullEmitter = nullptr;
    EffectId lastAppreciation = 0;
};

}  // namespace brisquel
