/*
 * Enters the component into the crowd, which drops it again after it is disabled.
 */
#include "engine/navigation/Avoidance.h"

#include "engine/base/Service.h"
#include "engine/navigation/Crowd.h"

namespace engine {

void Avoidance::OnEnable() {
    Service<Crowd>().Join(*this);
}

}  // namespace engine
