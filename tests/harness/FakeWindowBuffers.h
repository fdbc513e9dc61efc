#pragma once

#include <memory>
#include <vector>

#include "Classes/Design.h"

namespace brisquel {

/// The window's buffers as EGL answers for them on a device of one kind, presenting as that device would: the pixels
/// kept, or lost, or each buffer of a chain back with what it held when it was last shown, and one never shown with
/// pixels that no frame draws.
class FakeWindowBuffers : public WindowBuffers {
public:
    enum class Kind {
        Keeping,  ///< Keeps its pixels from one present to the next.
        Silent,   ///< Loses them, and says nothing of its buffers.
        Aged,     ///< Has a chain of buffers and tells the age of each.
    };

    explicit FakeWindowBuffers(Kind kind, int buffers = 3, bool takesDamage = false);
    ~FakeWindowBuffers() override;

    bool keepsPixels() const override { return kind_ == Kind::Keeping; }
    bool tellsAge() const override { return kind_ == Kind::Aged; }
    int age() const override;
    bool takesDamage() const override { return takesDamage_; }
    void present(std::span<const Rect> damage) override;

    /// What each present was told, in order.
    std::vector<std::vector<Rect>> told;

private:
    Kind kind_;
    bool takesDamage_;
    std::vector<std::unique_ptr<RenderTarget>> chain_;
    std::vector<int> shownAt_;  ///< Of each buffer, the present that last showed it, or -1.
    int current_ = 0;
    int presents_ = 0;
};

}  // namespace brisquel
