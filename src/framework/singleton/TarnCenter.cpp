/*
 * Each centre that wakes registers a new kit, whether or not it found an older centre to destroy.
 */
#include "framework/singleton/TarnCenter.h"

namespace Orvane::Framework {

void TarnCenter::OnWake() {
    if (const Ref<TarnCenter> older = Tarn())
        older->Object().Destroy();
    else
        Service<State>().tarn = this;
    InitKits();
}

void TarnCenter::InitKits() {
    Register(std::make_unique<TransTest>());
}

} // namespace Orvane::Framework
