#pragma once
// Event<Args...>: synchronous multicast in subscription order. Subscribing or
// unsubscribing during a raise is safe: the raise walks the list as it was when it began
// (copy-on-write), and a handler removed meanwhile is skipped. A Subscription token
// unsubscribes in its destructor; a token that outlives its event does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

// RAII token of one subscription. Movable; Release() keeps the handler forever.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, uint64_t id)
        : core_(std::move(core)), id_(id) {}
    Subscription(Subscription&& o) noexcept : core_(std::move(o.core_)), id_(o.id_) { o.id_ = 0; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Unsubscribe();
            core_ = std::move(o.core_);
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    // Removes the handler now (no-op when already removed or the event is gone).
    void Unsubscribe() {
        if (id_ == 0) return;
        if (auto core = core_.lock()) core->Remove(id_);
        id_ = 0;
        core_.reset();
    }
    // Keeps the handler subscribed for the event's life; the token forgets it.
    void Release() {
        id_ = 0;
        core_.reset();
    }
    // Id of the subscription (0 when empty).
    uint64_t id() const { return id_; }
    bool active() const { return id_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<detail::EventCoreBase> core_;
    uint64_t id_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler at the end of the list; keep the token to stay subscribed.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        uint64_t id = core_->Add(std::move(handler));
        return Subscription(core_, id);
    }
    // Removes the handler with the token id.
    void Unsubscribe(uint64_t id) { core_->Remove(id); }
    void Unsubscribe(const Subscription& token) { core_->Remove(token.id()); }
    // Calls every handler in subscription order.
    void Raise(Args... args) const {
        auto list = core_->list;  // the list as it is now; changes during the raise make a new one
        for (const auto& entry : *list) {
            if (entry->alive) entry->fn(args...);
        }
    }
    // Removes every handler.
    void Clear() {
        for (const auto& e : *core_->list) e->alive = false;
        core_->list = std::make_shared<const List>();
    }
    size_t handlerCount() const { return core_->list->size(); }

private:
    struct Entry {
        uint64_t id;
        Handler fn;
        bool alive = true;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct Core : detail::EventCoreBase {
        std::shared_ptr<const List> list = std::make_shared<const List>();
        uint64_t nextId = 1;
        uint64_t Add(Handler fn) {
            auto copy = std::make_shared<List>(*list);
            uint64_t id = nextId++;
            copy->push_back(std::make_shared<Entry>(Entry{id, std::move(fn)}));
            list = std::move(copy);
            return id;
        }
        void Remove(uint64_t id) override {
            auto copy = std::make_shared<List>();
            copy->reserve(list->size());
            for (const auto& e : *list) {
                if (e->id == id)
                    e->alive = false;
                else
                    copy->push_back(e);
            }
            list = std::move(copy);
        }
    };
    std::shared_ptr<Core> core_;
};

}  // namespace engine
