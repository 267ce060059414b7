#pragma once
// Polling helpers for web client tests: run Poll like the frame loop does, and measure the
// longest single Poll (a frame must never wait for the network).
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/net/WebClient.h"

namespace p38test {

struct AwaitResult {
    double seconds = 0;        // until the request was done
    double longestPollMs = 0;  // the longest single Poll call
};

inline AwaitResult Await(engine::WebClient& client,
                         const std::shared_ptr<engine::WebRequest>& request,
                         double limitSeconds = 20) {
    using Clock = std::chrono::steady_clock;
    AwaitResult result;
    auto start = Clock::now();
    while (!request->Done() &&
           std::chrono::duration<double>(Clock::now() - start).count() < limitSeconds) {
        auto before = Clock::now();
        client.Poll();
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        if (ms > result.longestPollMs) result.longestPollMs = ms;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the rest of the frame
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

// A POST to an admin endpoint of p38-services, waited for; the reply text or "" on failure.
inline std::string AdminPost(engine::WebClient& client, const std::string& url,
                             const std::string& form = "x=1") {
    auto r = client.PostForm(url, form);
    Await(client, r);
    return r->Ok() ? r->Text() : "";
}

inline nlohmann::json AdminRequests(engine::WebClient& client, const std::string& url) {
    auto r = client.Get(url);
    Await(client, r);
    return nlohmann::json::parse(r->Text(), nullptr, false);
}

}  // namespace p38test
