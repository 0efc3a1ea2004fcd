#pragma once

#include <string>

namespace game {

// Where a transport sends to, and how patient it is.
struct NetworkConfig {
    std::string server_url;
    double connectionTimeOut = 3;
    double transmissionTimeOut = 5;
    // A request is given up at this many time-outs and connection errors.
    int retryTimes = 2;
};

}  // namespace game
