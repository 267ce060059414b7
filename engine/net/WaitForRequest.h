#pragma once
// Awaiting a web request from a routine:  co_await engine::WaitForRequest(request);
//
// Use this rather than writing the wait's lambda inside the co_await expression: g++ 12
// destroys a lambda temporary with by-value captures twice when it stands inside co_await
// (a shared_ptr capture then frees the request early). The predicate is built here instead.
#include <memory>

#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

namespace engine {

inline WaitAwaiter WaitForRequest(std::shared_ptr<WebRequest> request) {
    return WaitUntil([request = std::move(request)] { return request->Done(); });
}

}  // namespace engine
