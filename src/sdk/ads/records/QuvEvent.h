#pragma once

#include "sdk/ads/records/AdBase.h"

namespace game {

// The outcome of a request for a native ad. The code is one of OmbeStatus.
struct QuvEvent : AdBase {
    int code = 0;
    std::string message;

    int getCode() const { return code; }
    void setCode(int value) { code = value; }
    const std::string& getMessage() const { return message; }
    void setMessage(std::string value) { message = std::move(value); }
};

}  // namespace game
