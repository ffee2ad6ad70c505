/*
 * Keeps a list of named handlers tied to weakly held observers, and calls the matching ones in
 * order of subscription when a name is posted.
 */
#include "engine/core/Notifications.h"

namespace engine::notifications {
namespace {

struct Subscription {
    Weak<Object> observer;
    std::string name;
    std::function<void()> handler;
};

std::vector<std::shared_ptr<Subscription>> subscriptions;

}  // namespace

void observe(Object* observer, std::string_view name, std::function<void()> handler) {
    forget(observer, name);
    subscriptions.push_back(
        std::make_shared<Subscription>(Subscription{observer, std::string(name), std::move(handler)}));
}

void forget(const Object* observer, std::string_view name) {
    std::erase_if(subscriptions, [&](const auto& subscription) {
        // A notification that is being posted may still hold the subscription.
        if (subscription->observer.get() == observer && subscription->name == name)
            subscription->observer = nullptr;
        // This also sweeps out subscriptions whose observers have been destroyed.
        return !subscription->observer;
    });
}

void post(std::string_view name) {
    // Handlers may subscribe or forget while this runs, so the loop walks a copy. New
    // subscriptions wait for the next post, and forgotten ones have a null observer and are
    // skipped.
    for (const auto& subscription : std::vector(subscriptions)) {
        if (subscription->observer && subscription->name == name) subscription->handler();
    }
}

}  // namespace engine::notifications
