/*
 * Hands a request's outcome to its callback: from Finish if one is registered, at once if OnDone
 * comes after the end.
 */
#include "engine/net/WebRequest.h"

namespace engine {

void WebRequest::OnDone(Callback callback) {
    if (done_) {
        if (callback) callback(*this);
        return;
    }
    callback_ = std::move(callback);
}

void WebRequest::Finish(WebError error, std::string errorText) {
    done_ = true;
    error_ = error;
    errorText_ = std::move(errorText);
    if (auto callback = std::move(callback_)) callback(*this);
}

}  // namespace engine
