#pragma once
// An event of a service (the purchase manager's three, the video service's playable event):
// handlers added and removed by id, raised in the order added. Raising with no handler is
// safe; a handler may remove itself (or others) while the event runs.
#include <functional>
#include <utility>
#include <vector>

namespace game {

template <class... Args>
class ServiceEvent {
  public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void Raise(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& h : snapshot)
            h.second(args...);
    }
    size_t size() const { return handlers_.size(); }

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace game
