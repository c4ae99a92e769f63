// Shows the application's version in the text on its object.
#pragma once

#include "engine/text/Text.h"
#include "framework/utility/CommonUtil.h"

namespace Orvane::Kit {

class VerText final : public Engine::Component {
private:
    void OnStart() override { Object().Get<Engine::Text>()->SetText(Utility::CommonUtil::VersionText()); }
};

} // namespace Orvane::Kit
