#pragma once

// The ways into the app store. The two links are build settings.

namespace brisquel {

/// What every rate control does: asks for the in-app review, or opens the app's page once the review was done.
void requestReview();
/// Opens the developer's page.
void openMoreGames();

}  // namespace brisquel
