// The centred option list. Its object holds nothing but the buttons it makes, which stay until the next set.
#pragma once

#include "engine/scene/Template.h"
#include "framework/Basics.h"
#include "game/dialogue/DialogOption.h"

#include <span>

namespace Orvane {

class CenterOptions : public Component {
public:
    /// Shows those that are available.
    void ShowOptions(std::span<const DialogOption> options);
    void HideOptions() const { Object().SetActive(false); }

    std::shared_ptr<Engine::Template> choiceButtonTemplate;

    REFLECT(CenterOptions, (), choiceButtonTemplate);
};

} // namespace Orvane
