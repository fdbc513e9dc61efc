#pragma once

#include "Classes/GemCounter.h"
#include "Classes/VideoOffer.h"

namespace brisquel {

/// The tile-pair board's offer of gems for a rewarded video.
class FreeGemsPopup {
public:
    /// `carrier` runs the closing steps, and so is busy until the gems have arrived at `counter`.
    /// `onVideoChanged` is called whenever `isAwaitingVideo` may have changed.
    void build(Layer* board, Node* carrier, const GemCounter& counter, std::function<void()> onVideoChanged);
    void funHintPopup();
    /// Takes the offer away, unless its video has already been started.
    void withdraw();

    bool isOpen() const { return offer_.isOpen(); }
    /// From the start of the video until the popup has gone.
    bool isAwaitingVideo() const { return isAwaitingVideo_; }

private:
    void ResumeBtnClicked1();
    void cancleBtnClicked1();
    void startVideo();
    void getReward1(bool watchedToEnd);
    void closeUnrewarded(const VideoOffer::Exit& exit);
    void close(const VideoOffer::Exit& exit);
    void finishClosing();

    VideoOffer offer_;
    Layer* board_ = nullptr;
    Node* carrier_ = nullptr;
    GemCounter counter_;
    std::function<void()> onVideoChanged_;
    Sprite* gemsFly_ = nullptr;
    bool isAwaitingVideo_ = false;
};

}  // namespace brisquel
