#pragma once

#include "engine/storage/Store.h"

namespace brisquel {

/// Tells the child, over whatever screen is showing, that what they have just done could not be kept, and whom to ask
/// for what, by what the store refused it for. It takes no touches, so the screen below goes on as before; a second
/// refusal while it shows keeps it up a little longer.
void tellStoreRefused(engine::Store::Refusal why);

}  // namespace brisquel
