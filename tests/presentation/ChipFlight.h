#pragma once
// Where the chips of a chip-collect group come to rest: `frame` is run for `seconds` of 30 fps
// frames, and each chip (a child of `group`) must have flown and be hidden again, as it is
// once it arrives. The places are screen pixels.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Node.h"

namespace p38test {

inline std::vector<engine::Vector3> ChipFlightEnds(engine::Node& group, double seconds,
                                                   const std::function<void()>& frame) {
    std::vector<engine::Node*> chips;
    for (const auto& child : group.children())
        chips.push_back(child.get());
    std::vector<bool> flew(chips.size(), false);
    for (double s = 0; s < seconds; s += 1.0 / 30) {
        frame();
        for (size_t i = 0; i < chips.size(); ++i)
            flew[i] = flew[i] || chips[i]->activeInHierarchy();
    }
    std::vector<engine::Vector3> ends;
    for (size_t i = 0; i < chips.size(); ++i) {
        EXPECT_TRUE(flew[i]) << chips[i]->name() << " never flew";
        EXPECT_FALSE(chips[i]->activeSelf()) << chips[i]->name() << " still flying";
        ends.push_back(chips[i]->rect().position());
    }
    return ends;
}

}  // namespace p38test
