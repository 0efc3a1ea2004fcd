#pragma once

#include <string>

// The machine, as far as online services care.

namespace engine::Device {

// 32 hexadecimal digits that stay the same for one installation, and say nothing about the machine.
std::string UniqueId();

// Opens a web address in the browser. A simulated run only logs it.
void OpenUrl(const std::string& url);

}  // namespace engine::Device
