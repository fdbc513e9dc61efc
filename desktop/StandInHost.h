#pragma once

#include "engine/host/Host.h"
#include "engine/scene/Node.h"

namespace brisquel::desktop {

/// Plays the host app's part on a desktop, with cards in place of the phone's services.
class StandInHost final : public engine::Host {
public:
    /// Shows its cards on `overlay`, which must outlive every call.
    explicit StandInHost(engine::Node& overlay) : overlay_(overlay) {}

    engine::HostAnswer callStatic(const engine::HostMethod& method, const std::string& text) override;
    /// Opens a web address in the browser; any other link shows a notice.
    void openLink(const std::string& link) override;

private:
    void showVideo();
    void showNotice(const std::string& text);

    engine::Node& overlay_;
    std::weak_ptr<engine::Node> notice_;
    std::weak_ptr<engine::Node> videoCard_;
};

}  // namespace brisquel::desktop
