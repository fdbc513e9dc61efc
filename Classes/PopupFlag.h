#pragma once

namespace brisquel {

/// Holds a global flag that says a popup is open, and lowers it if the popup is destroyed while still open.
/// The flag belongs to whoever raised it last, so a popup that fades out with an old scene leaves a newer one's alone.
class PopupFlag {
public:
    explicit PopupFlag(bool& flag) : flag_(flag) {}
    PopupFlag(const PopupFlag&) = delete;
    PopupFlag& operator=(const PopupFlag&) = delete;
    ~PopupFlag() { lower(); }

    void raise();
    void lower();

private:
    bool& flag_;
};

}  // namespace brisquel
