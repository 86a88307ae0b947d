#pragma once
// A purchase for rubies or coins as the shop dialogs make it: through the
// dialog's sale check, the dialog untappable while the server answers, and the
// reply routed by its result code (a sale change or a suspension closes the
// dialog after its message; a refusal let through is told and bought nothing;
// an accepted reply is the purchase made).

#include "Http/HttpData.h"

#include <functional>

class BaseWnd;
class EventNewlyInitiatedChecker;

class ShopPurchase
{
  public:
    /// Sends the purchase request with the completion given.
    using Send = std::function<void(const HttpData::Callback&)>;

    /// Runs `send` on the dialog once the sale check lets it; `bought` runs after an accepted reply
    /// only. Nothing for a null dialog, checker or send.
    static void buy(BaseWnd* dialog, EventNewlyInitiatedChecker* checker, const Send& send,
                    const std::function<void()>& bought);

    ShopPurchase() = delete;
};
