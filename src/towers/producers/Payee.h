#pragma once

#include "core/Prelude.h"

namespace game {

class RobotController;

// Whom a tower works for. It is fixed when the tower is set up, so the towers of a robot that has died pay nobody.
class Payee {
public:
    // Nobody.
    Payee() = default;
    explicit Payee(Handle<RobotController> robot) : robot(robot) {}
    static Payee User();
    static Payee RobotOrElseUser(Handle<RobotController> robot) { return robot ? Payee(robot) : User(); }

    void AddCoins(int amount) const;
    void AddElectric(int amount) const;

private:
    Handle<RobotController> robot;
    bool isUser = false;
};

}  // namespace game
