/*
 * Opens store pages and asks for ratings; the finished review is looked up only on Android, and
 * elsewhere the native request is always made.
 */
#include "Classes/StoreLinks.h"

#include "Classes/NativeAdNetwork.h"
#include "Classes/NativeBridge.h"
#include "Classes/Stored.h"

namespace brisquel {

void requestReview() {
    if (isAndroid && NativeBridge::GetUserDefaultBool(stored::reviewDone.key)) {
        Host::get().openLink(BRISQUEL_PRODUCT_LINK);
    } else {
        NativeAdNetwork::getInstance()->Rate_Us_Native();
    }
}

void openMoreGames() {
    Host::get().openLink(BRISQUEL_DEVELOPER_LINK);
}

}  // namespace brisquel
