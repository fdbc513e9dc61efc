#pragma once

namespace brisquel {

/// Tells the child, over whatever screen is showing, that what they have just done could not be kept. It takes no
/// touches, so the screen below goes on as before; a second refusal while it shows keeps it up a little longer.
void tellStoreRefused();

}  // namespace brisquel
