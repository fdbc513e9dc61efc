/*
 * Sorts frames by what their batches hold, without looking at the vertices. A pass whose target is
 * null draws to the window.
 */
#include "engine/graphics/Frame.h"

#include <algorithm>
#include <ranges>

namespace engine {

bool Frame::drawsWindow() const {
    return std::ranges::any_of(batches, [](const Batch& batch) {
        const auto* pass = std::get_if<Pass>(&batch.command);
        return pass && !pass->target;
    });
}

bool Frame::drawsWindowAlone() const {
    const auto* pass = batches.empty() ? nullptr : std::get_if<Pass>(&batches.front().command);
    // The window's pass has to come first. A second pass, a function or an empty command after it
    // gives false, and so does an empty frame.
    return pass && !pass->target && std::ranges::all_of(batches | std::views::drop(1), [](const Batch& batch) {
               return batch.texture || std::holds_alternative<Clip>(batch.command);
           });
}

bool Frame::runsFunctions() const {
    return std::ranges::any_of(
        batches, [](const Batch& batch) { return std::holds_alternative<std::function<void()>>(batch.command); });
}

}  // namespace engine
